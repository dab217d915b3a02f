/*
 * Turns a print scene into a true-size picture cut to what is drawn. pictureArea picks the canvas
 * rectangle, and paintPicture paints it on white with its corner at the origin. drawingImage
 * rasterises it at up to 100 pixels to a grid square, and drawingSvg records the same painting as
 * SVG vectors. drawingMimeData offers the PNG and SVG bytes together, and each form works out the
 * area again from the scene.
 */
#include "drawingpicture.h"

#include "printpage.h"

#include <QBuffer>
#include <QFontInfo>
#include <QMimeData>
#include <QPainter>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>

namespace printing
{

namespace
{

// The SVG file's own unit: a hundredth of a millimetre, at 2540 of them to an inch.
constexpr int svgUnitsPerInch = 2540;
constexpr double svgUnitsPerCentimetre = svgUnitsPerInch / 2.54;

// The family the face really draws with: the name a window asks for may be one this
// machine only knows by a substitute, which the program reading the SVG would not.
QFont drawnFace(const QFont &face)
{
    QFont font = face;
    font.setFamilies({ QFontInfo(face).family() });
    return font;
}

void paintPicture(QPainter &painter, const PrintScene &scene, const QRectF &area, const QFont &face)
{
    // The fill comes before the translation, in the picture's own coordinates, so the white covers
    // exactly area.size() from the origin; measures use scale 1 because the picture is true size.
    painter.fillRect(QRectF(QPointF(0, 0), area.size()), Qt::white);
    painter.translate(-area.topLeft());
    paintCanvas(painter, scene, area, measureStyle(scene, face, 1));
}

} // namespace

QRectF pictureArea(const PrintScene &scene)
{
    const QRectF drawn = drawnArea(scene);
    if (drawn.isEmpty())
        return {};
    // With a 40-pixel square the margin is 10, so a drawing from x 95 to 205 gives left floor(85 /
    // 40) * 40 = 80 and right ceil(215 / 40) * 40 + 1 = 241; the extra pixel keeps the closing
    // grid line.
    const double square = pixelsPerSquare(scene);
    const double margin = square / 4;
    const double left = std::max(0.0, std::floor((drawn.left() - margin) / square) * square);
    const double top = std::max(0.0, std::floor((drawn.top() - margin) / square) * square);
    const double right = std::ceil((drawn.right() + margin) / square) * square + gridLineWidth;
    const double bottom = std::ceil((drawn.bottom() + margin) / square) * square + gridLineWidth;
    return QRectF(QPointF(left, top), QPointF(right, bottom))
        .intersected(QRectF(QPointF(0, 0), scene.canvasSize));
}

QImage drawingImage(const PrintScene &scene, const QFont &face)
{
    const QRectF area = pictureArea(scene);
    if (area.isEmpty())
        return {};
    const double square = pixelsPerSquare(scene);
    const double centimetres = std::max(area.width(), area.height()) / square;
    // The pixels per centimetre fall below 100 only when the longer side would pass 8000 pixels:
    // 4001 canvas pixels at 40 to a square is 100.025 cm, giving floor(79.98) = 79. The lower
    // bound of 1 keeps a huge drawing from a zero scale.
    const int perCentimetre = std::clamp(
        int(std::floor(maxPicturePixels / centimetres)), 1, picturePixelsPerCentimetre);
    const double scale = perCentimetre / square;
    QImage image(int(std::ceil(area.width() * scale)), int(std::ceil(area.height() * scale)),
        QImage::Format_RGB32);
    const int dotsPerMetre = perCentimetre * 100;
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    QPainter painter(&image);
    painter.scale(scale, scale);
    paintPicture(painter, scene, area, face);
    return image;
}

QByteArray drawingPng(const PrintScene &scene, const QFont &face)
{
    const QImage image = drawingImage(scene, face);
    if (image.isNull())
        return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray drawingSvg(const PrintScene &scene, const QFont &face)
{
    const QRectF area = pictureArea(scene);
    if (area.isEmpty())
        return {};
    const double square = pixelsPerSquare(scene);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setResolution(svgUnitsPerInch);
    // Width in SVG units: a 161-pixel area at 40 pixels to a square is 4.025 cm, so 4025 units,
    // while the view box keeps canvas pixels for the painting.
    generator.setSize(QSize(int(std::lround(area.width() / square * svgUnitsPerCentimetre)),
        int(std::lround(area.height() / square * svgUnitsPerCentimetre))));
    generator.setViewBox(QRectF(QPointF(0, 0), area.size()));
    QPainter painter(&generator);
    paintPicture(painter, scene, area, drawnFace(face));
    painter.end();
    return bytes;
}

std::unique_ptr<QMimeData> drawingMimeData(const PrintScene &scene, const QFont &face)
{
    const QByteArray png = drawingPng(scene, face);
    if (png.isEmpty())
        return nullptr;
    auto data = std::make_unique<QMimeData>();
    data->setData(QStringLiteral("image/png"), png);
    data->setData(QStringLiteral("image/svg+xml"), drawingSvg(scene, face));
    return data;
}

} // namespace printing

#include "printpage.h"

#include "platform/colorvalue.h"

#include <QFont>
#include <QLineF>
#include <QPageSize>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <cmath>

namespace printing
{

namespace
{

constexpr double marginMillimetres = 10;
// Room kept at the bottom of the printable area for the note of a shrunk drawing.
constexpr double noteMillimetres = 6;
constexpr double notePoints = 8;

// The height left for a shrunk drawing above its note.
double roomAboveNote(double printableHeight)
{
    return std::max(printableHeight - noteMillimetres, printableHeight / 2);
}

QRectF strokeBounds(const PrintSegment &segment)
{
    const double half = std::max(1, segment.width) / 2.0;
    return QRectF(segment.from, segment.to).normalized().adjusted(-half, -half, half, half);
}

QPen strokePen(quint32 color, int width)
{
    // Round ends where the screen puts discs on the ends of thick lines, so that the
    // sides of a thick shape meet cleanly at its corners.
    return QPen(colorvalue::toQColor(color), std::max(1, width), Qt::SolidLine,
        width > 1 ? Qt::RoundCap : Qt::FlatCap, Qt::RoundJoin);
}

void drawSegments(QPainter &painter, const std::vector<PrintSegment> &segments)
{
    for (const PrintSegment &segment : segments) {
        painter.setPen(strokePen(segment.color, segment.width));
        painter.drawLine(QLineF(segment.from, segment.to));
    }
}

// The grid as the grid picture shows it: the picture's line at x = n covers the pixel
// from n to n + 1, so the stroke runs along its middle, and the lines go to the edge
// of the visible canvas.
void drawGrid(QPainter &painter, const QRectF &visible, int pixelsPerSquare)
{
    const double middle = gridLineWidth / 2.0;
    painter.setPen(QPen(colorvalue::toQColor(gridLineColor), gridLineWidth, Qt::SolidLine,
        Qt::FlatCap, Qt::MiterJoin));
    for (double x = 0; x < visible.right(); x += pixelsPerSquare)
        painter.drawLine(QLineF(x + middle, 0, x + middle, visible.bottom()));
    for (double y = 0; y < visible.bottom(); y += pixelsPerSquare)
        painter.drawLine(QLineF(0, y + middle, visible.right(), y + middle));
}

QString shrinkNote(double percent)
{
    return QStringLiteral("%1% にちぢめています。1ますは 1cm ではありません。")
        .arg(QString::number(percent, 'g', 3));
}

} // namespace

QPageLayout defaultPageLayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
        QMarginsF(marginMillimetres, marginMillimetres, marginMillimetres, marginMillimetres),
        QPageLayout::Millimeter);
}

QRectF drawnArea(const PrintScene &scene)
{
    QRectF area;
    for (const auto *segments : { &scene.sides, &scene.protractorArms })
        for (const PrintSegment &segment : *segments)
            area |= strokeBounds(segment);
    const double half = circleWidth / 2.0;
    for (const PrintCircle &circle : scene.circles) {
        const double r = std::abs(circle.radius) + half;
        area |= QRectF(circle.centre.x() - r, circle.centre.y() - r, 2 * r, 2 * r);
    }
    return area.intersected(QRectF(QPointF(0, 0), scene.canvasSize));
}

PageFit fitToPage(const PrintScene &scene, QSizeF printableMillimetres)
{
    const QRectF drawn = drawnArea(scene);
    if (drawn.isEmpty() || scene.pixelsPerSquare <= 0)
        return {};
    const double millimetresPerPixel = 10.0 / scene.pixelsPerSquare;
    const double width = drawn.right() * millimetresPerPixel;
    const double height = drawn.bottom() * millimetresPerPixel;
    if (width <= printableMillimetres.width() && height <= printableMillimetres.height())
        return {};

    const double exact = std::min(printableMillimetres.width() / width,
        roomAboveNote(printableMillimetres.height()) / height);
    const double percent = std::floor(exact * 100);
    // Below one percent (only a canvas far larger than any screen gets there) the
    // exact scale is used and stated.
    if (percent < 1)
        return { exact, shrinkNote(exact * 100) };
    return { percent / 100, shrinkNote(percent) };
}

void paintCanvas(QPainter &painter, const PrintScene &scene, const QRectF &visible)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(visible, Qt::IntersectClip);
    painter.setBrush(Qt::NoBrush);
    if (scene.gridShown && scene.pixelsPerSquare > 0)
        drawGrid(painter, visible, scene.pixelsPerSquare);
    // As on the canvas: circles under the lines, the arms last.
    painter.setPen(strokePen(circleColor, circleWidth));
    for (const PrintCircle &circle : scene.circles)
        painter.drawEllipse(circle.centre, circle.radius, circle.radius);
    drawSegments(painter, scene.sides);
    drawSegments(painter, scene.protractorArms);
    painter.restore();
}

void renderPage(QPainter &painter, const PrintScene &scene)
{
    const QPaintDevice *device = painter.device();
    if (!device || scene.pixelsPerSquare <= 0)
        return;
    const double dotsPerMillimetreX = device->logicalDpiX() / 25.4;
    const double dotsPerMillimetreY = device->logicalDpiY() / 25.4;
    const QSizeF printable(
        device->width() / dotsPerMillimetreX, device->height() / dotsPerMillimetreY);
    const PageFit fit = fitToPage(scene, printable);

    // One square, pixelsPerSquare canvas pixels, is 10 mm times the scale.
    const double millimetresPerPixel = 10.0 / scene.pixelsPerSquare * fit.scale;
    const double unitX = dotsPerMillimetreX * millimetresPerPixel;
    const double unitY = dotsPerMillimetreY * millimetresPerPixel;
    const double drawingHeight
        = fit.note.isEmpty() ? printable.height() : roomAboveNote(printable.height());
    const QRectF visible = QRectF(QPointF(0, 0), scene.canvasSize)
                               .intersected(QRectF(0, 0, printable.width() / millimetresPerPixel,
                                   drawingHeight / millimetresPerPixel));

    painter.save();
    painter.scale(unitX, unitY);
    paintCanvas(painter, scene, visible);
    painter.restore();

    if (!fit.note.isEmpty()) {
        painter.save();
        QFont font = painter.font();
        font.setPointSizeF(notePoints);
        painter.setFont(font);
        painter.setPen(Qt::black);
        const double noteHeight = (printable.height() - drawingHeight) * dotsPerMillimetreY;
        painter.drawText(QRectF(0, device->height() - noteHeight, device->width(), noteHeight),
            Qt::AlignLeft | Qt::AlignBottom, fit.note);
        painter.restore();
    }
}

} // namespace printing

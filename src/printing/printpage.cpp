#include "printpage.h"

#include "pagefooter.h"
#include "problemlines.h"
#include "shapes/drawingpainter.h"

#include <QFont>
#include <QFontMetricsF>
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
constexpr double problemPoints = 12;
// Between the problem and the drawing, so that the grid does not touch the text.
constexpr double problemGapMillimetres = 3;
// The note of a shrunk drawing is large and in the colour of a shape's sides, where
// the eye already is, so that nobody misses it.
constexpr double notePoints = 12;
constexpr double noteGapMillimetres = 1;

// The height left for a shrunk drawing above its note; on paper too small for both,
// the drawing keeps half.
double roomAboveNote(double height, double noteHeight)
{
    return std::max(height - noteHeight, height / 2);
}

QFont fontOfSize(const QPainter &painter, double points)
{
    QFont font = painter.font();
    font.setPointSizeF(points);
    return font;
}

double lineSpacing(const QFont &font, QPaintDevice *device)
{
    return QFontMetricsF(font, device).lineSpacing();
}

void drawProblem(QPainter &painter, const QStringList &lines, const QFont &font)
{
    painter.save();
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QFontMetricsF metrics(font, painter.device());
    for (qsizetype k = 0; k < lines.size(); ++k)
        painter.drawText(
            QPointF(0, metrics.ascent() + double(k) * metrics.lineSpacing()), lines[k]);
    painter.restore();
}

// The grid as the grid picture shows it: the picture's line at x = n covers the pixel
// from n to n + 1, so the stroke runs along its middle, and the lines go to the edge
// of the visible canvas.
void drawGrid(QPainter &painter, const QRectF &visible, int pixelsPerSquare)
{
    const double middle = gridLineWidth / 2.0;
    painter.setPen(QPen(gridLineColor, gridLineWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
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

MeasureStyle measureStyle(const PrintScene &scene, const QFont &face, double scale)
{
    const double millimetresPerPixel = 10.0 / pixelsPerSquare(scene) * scale;
    MeasureStyle style;
    style.shown = scene.measures;
    style.font = measureFont(face, measurePoints * 25.4 / 72 / millimetresPerPixel);
    return style;
}

QRectF drawnArea(const PrintScene &scene)
{
    QRectF drawn = ::drawnArea(scene.drawing, *scene.kind);
    if (scene.measures.any())
        drawn |= measuresArea(scene.drawing, *scene.kind, measureStyle(scene, QFont(), 1));
    return drawn.intersected(QRectF(QPointF(0, 0), scene.canvasSize));
}

int pixelsPerSquare(const PrintScene &scene)
{
    return ::pixelsPerSquare(scene.drawing.gridSize);
}

PageFit fitToPage(const PrintScene &scene, QSizeF areaMillimetres, double noteMillimetres)
{
    const QRectF drawn = drawnArea(scene);
    if (drawn.isEmpty())
        return {};
    const double millimetresPerPixel = 10.0 / pixelsPerSquare(scene);
    const double width = drawn.right() * millimetresPerPixel;
    const double height = drawn.bottom() * millimetresPerPixel;
    if (width <= areaMillimetres.width() && height <= areaMillimetres.height())
        return {};

    const double exact = std::min(areaMillimetres.width() / width,
        roomAboveNote(areaMillimetres.height(), noteMillimetres) / height);
    const double percent = std::floor(exact * 100);
    // Below one percent (only a canvas far larger than any screen gets there) the
    // exact scale is used and stated.
    if (percent < 1)
        return { exact, shrinkNote(exact * 100) };
    return { percent / 100, shrinkNote(percent) };
}

void paintCanvas(QPainter &painter, const PrintScene &scene, const QRectF &visible)
{
    if (scene.measures.any())
        paintCanvas(painter, scene, visible, measureStyle(scene, QFont(), 1));
    else
        paintCanvas(painter, scene, visible, MeasureStyle {});
}

void paintCanvas(
    QPainter &painter, const PrintScene &scene, const QRectF &visible, const MeasureStyle &measures)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(visible, Qt::IntersectClip);
    painter.setBrush(Qt::NoBrush);
    if (scene.drawing.gridShown)
        drawGrid(painter, visible, pixelsPerSquare(scene));
    paintDrawing(painter, scene.drawing, *scene.kind, visible, measures);
    painter.restore();
}

void renderPage(QPainter &painter, const PrintScene &scene)
{
    QPaintDevice *device = painter.device();
    if (!device)
        return;
    const double dotsPerMillimetreX = device->logicalDpiX() / 25.4;
    const double dotsPerMillimetreY = device->logicalDpiY() / 25.4;

    // Top to bottom: the problem, the drawing, the note of a shrunk drawing, the
    // footer. The texts take their room from the page, never from the drawing's scale.
    const QFont problemFont = fontOfSize(painter, problemPoints);
    const QStringList problem
        = problemLines(scene.problemText, problemFont, device->width(), device);
    const double drawingTop = problem.isEmpty()
        ? 0
        : double(problem.size()) * lineSpacing(problemFont, device)
            + problemGapMillimetres * dotsPerMillimetreY;
    const double footerTop = device->height() - footerMillimetres * dotsPerMillimetreY;
    const QFont noteFont = fontOfSize(painter, notePoints);
    const double noteMillimetres
        = lineSpacing(noteFont, device) / dotsPerMillimetreY + noteGapMillimetres;
    const QSizeF area(
        device->width() / dotsPerMillimetreX, (footerTop - drawingTop) / dotsPerMillimetreY);
    const PageFit fit = fitToPage(scene, area, noteMillimetres);

    // One square, pixelsPerSquare canvas pixels, is 10 mm times the scale.
    const double millimetresPerPixel = 10.0 / pixelsPerSquare(scene) * fit.scale;
    const double drawingHeight
        = fit.note.isEmpty() ? area.height() : roomAboveNote(area.height(), noteMillimetres);
    const QRectF visible = QRectF(QPointF(0, 0), scene.canvasSize)
                               .intersected(QRectF(0, 0, area.width() / millimetresPerPixel,
                                   drawingHeight / millimetresPerPixel));

    painter.save();
    painter.translate(0, drawingTop);
    painter.scale(
        dotsPerMillimetreX * millimetresPerPixel, dotsPerMillimetreY * millimetresPerPixel);
    paintCanvas(painter, scene, visible, measureStyle(scene, painter.font(), fit.scale));
    painter.restore();

    drawProblem(painter, problem, problemFont);
    if (!fit.note.isEmpty()) {
        painter.save();
        painter.setFont(noteFont);
        painter.setPen(drawinglook::sideColor);
        const double noteTop = drawingTop + drawingHeight * dotsPerMillimetreY;
        painter.drawText(QRectF(0, noteTop, device->width(), footerTop - noteTop),
            Qt::AlignLeft | Qt::AlignBottom, fit.note);
        painter.restore();
    }
    drawFooter(painter, QRectF(0, footerTop, device->width(), device->height() - footerTop), scene);
}

} // namespace printing

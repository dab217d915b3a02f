/*
 * Paints a drawing's content with a QPainter and measures the canvas area it covers. Each paint
 * function skips what lies outside the area it is given. The overload of paintDrawing that takes a
 * style paints the measure labels before the shapes. forEachSide serves both the painting of sides
 * and drawnArea, so the measured area follows the same sides that are stroked. paintMeasures lays
 * each shown shape's labels out afresh or takes them from a cache, and with a cache it copies
 * labels on whole pixels from a picture kept in QPixmapCache.
 */
#include "drawingpainter.h"

#include "platform/linestroke.h"

#include <QLineF>
#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <cmath>

namespace
{

// The sides of shape i, each from one corner to the next.
template<typename Visit>
void forEachSide(const DrawingContent &drawing, const ShapeKind &kind, Visit visit)
{
    // The side loop is outermost and the shape loop inside it, which gives the side-by-side
    // stacking; swapping them would stack each shape whole over the earlier ones.
    for (int j = 0; j < kind.corners; ++j) {
        const auto [from, to] = kind.sides[size_t(j)];
        for (const DrawnShape &shape : drawing.shapes)
            if (shape.shown)
                visit(
                    shape, shape.corners[size_t(from)].point(), shape.corners[size_t(to)].point());
    }
}

} // namespace

DrawnShape drawinglook::openingShape(const ShapeKind &kind, float scale)
{
    DrawnShape shape;
    // Corners from kind.corners on keep their zero default; for example, scale 0.5 turns a
    // standard corner (200, 100) into (100, 50).
    for (int c = 0; c < kind.corners; ++c) {
        const QPointF corner = kind.standardCorners[size_t(c)];
        shape.corners[size_t(c)]
            = { float(double(scale) * corner.x()), float(double(scale) * corner.y()) };
    }
    shape.color = drawinglook::sideColor;
    shape.width = drawinglook::sideWidth;
    return shape;
}

void paintCircles(QPainter &painter, const std::vector<CompassCircle> &circles, const QRectF &area)
{
    painter.setPen(QPen(drawinglook::circleColor, drawinglook::circleWidth));
    painter.setBrush(Qt::NoBrush);
    for (const CompassCircle &circle : circles) {
        // The circle's bounding square, widened by 2 pixels in the test below so that a stroke
        // just beyond the area still counts.
        const QRectF box(circle.centre.x() - circle.radius, circle.centre.y() - circle.radius,
            2 * circle.radius, 2 * circle.radius);
        // A circle whose outline lies wholly outside the area, or wholly around it,
        // does not touch it.
        if (!box.adjusted(-2, -2, 2, 2).intersects(area))
            continue;
        // farthest is the greatest distance from the centre to a corner of the area: for centre
        // (0, 0), radius 100 and area (10, 10, 20, 20) it is about 42.4, below 98, so the area
        // lies inside the outline and the circle is skipped.
        double farthest = 0;
        for (const QPointF &corner :
            { area.topLeft(), area.topRight(), area.bottomLeft(), area.bottomRight() })
            farthest = std::max(farthest, QLineF(circle.centre, corner).length());
        if (farthest < circle.radius - 2)
            continue;
        painter.drawEllipse(box);
    }
}

void paintSides(
    QPainter &painter, const DrawingContent &drawing, const ShapeKind &kind, const QRectF &area)
{
    forEachSide(drawing, kind, [&](const DrawnShape &shape, QPointF from, QPointF to) {
        strokeLine(painter, from, to, shape.color, shape.width, area);
    });
}

void paintArms(QPainter &painter, const ProtractorArms &arms, const QRectF &area)
{
    if (!arms.shown)
        return;
    // Each arm runs from the shared vertex to one of the two ends.
    for (const FloatPoint &end : arms.ends)
        strokeLine(painter, arms.vertex.point(), end.point(), drawinglook::armColor,
            drawinglook::armWidth, area);
}

void paintDrawing(
    QPainter &painter, const DrawingContent &drawing, const ShapeKind &kind, const QRectF &area)
{
    paintCircles(painter, drawing.circles, area);
    paintSides(painter, drawing, kind, area);
    paintArms(painter, drawing.arms, area);
}

namespace
{

// A label as the screen shows it: its plate with the text, at the painter's pixel ratio.
QPixmap labelPicture(const MeasureLabel &label, const MeasureStyle &style, const QPainter &painter)
{
    // A painter with no device is taken at ratio 1.
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    // The key holds the text, the font, the plate's size and the ratio, so a change to any of them
    // gets its own picture.
    const QString key = QStringLiteral("miltan-label|%1|%2|%3x%4|%5")
                            .arg(label.text, style.font.key())
                            .arg(label.plate.width())
                            .arg(label.plate.height())
                            .arg(ratio);
    QPixmap picture;
    if (QPixmapCache::find(key, &picture))
        return picture;
    // Sized in device pixels, then told its ratio so that it paints at the plate's logical size: a
    // 40 by 20 plate at ratio 2 makes an 80 by 40 pixmap.
    picture = QPixmap((label.plate.size() * ratio).toSize());
    picture.setDevicePixelRatio(ratio);
    picture.fill(drawinglook::measurePlateColor);
    QPainter text(&picture);
    // The picture's text is rendered with the caller's hints, so it is antialiased the way the
    // painter's own drawing is.
    text.setRenderHints(painter.renderHints());
    text.setFont(style.font);
    text.setPen(drawinglook::measureTextColor);
    text.drawText(QRectF(QPointF(0, 0), label.plate.size()), Qt::AlignCenter, label.text);
    text.end();
    QPixmapCache::insert(key, picture);
    return picture;
}

} // namespace

void paintMeasures(QPainter &painter, const DrawingContent &drawing, const ShapeKind &kind,
    const MeasureStyle &style, const QRectF &area, MeasureLabelCache *cache)
{
    if (!style.shown.any())
        return;
    // The painter's state is saved once, and only when some label comes near the area; the restore
    // at the end pairs with it.
    bool started = false;
    MeasureLabels laidOut;
    for (int i = 0; i < int(drawing.shapes.size()); ++i) {
        const DrawnShape &shape = drawing.shapes[size_t(i)];
        if (!shape.shown)
            continue;
        // Without a cache each shape is laid out here into laidOut; labels then refers to that or
        // to the cache's entry.
        if (!cache)
            laidOut = layoutMeasureLabels(shape, kind, pixelsPerSquare(drawing.gridSize), style);
        const MeasureLabels &labels = cache ? cache->labels(drawing, kind, i, style) : laidOut;
        if (!labels.bounds.intersects(area))
            continue;
        if (!started) {
            painter.save();
            painter.setFont(style.font);
            painter.setPen(drawinglook::measureTextColor);
            started = true;
        }
        for (int k = 0; k < labels.count; ++k) {
            const MeasureLabel &label = labels.labels[size_t(k)];
            if (!label.plate.intersects(area))
                continue;
            // On screen a drag repaints a label piece by piece, many times a second:
            // its text is set once into a picture, which is then only copied.
            if (cache && label.plate.topLeft() == label.plate.topLeft().toPoint()) {
                painter.drawPixmap(label.plate.topLeft(), labelPicture(label, style, painter));
                continue;
            }
            // A plate off whole pixels, or any plate with no cache, is filled and its text drawn
            // in place.
            painter.fillRect(label.plate, drawinglook::measurePlateColor);
            painter.drawText(label.plate, Qt::AlignCenter, label.text);
        }
    }
    if (started)
        painter.restore();
}

void paintDrawing(QPainter &painter, const DrawingContent &drawing, const ShapeKind &kind,
    const QRectF &area, const MeasureStyle &measures)
{
    paintMeasures(painter, drawing, kind, measures, area);
    paintDrawing(painter, drawing, kind, area);
}

QRectF measuresArea(const DrawingContent &drawing, const ShapeKind &kind, const MeasureStyle &style)
{
    QRectF area;
    if (!style.shown.any())
        return area;
    // Every shape is laid out afresh; a deleted shape lays out no labels and so adds nothing.
    for (const DrawnShape &shape : drawing.shapes)
        area |= layoutMeasureLabels(shape, kind, pixelsPerSquare(drawing.gridSize), style).bounds;
    return area;
}

QRectF drawnArea(const DrawingContent &drawing, const ShapeKind &kind)
{
    // The stroke itself, half its width each side; the antialiasing pixel is no ink.
    const auto stroke = [](QPointF from, QPointF to, int width) {
        // A width below 1 counts as 1; width 3 gives half 1.5, so a side from (10, 10) to (30, 10)
        // covers (8.5, 8.5) to (31.5, 11.5).
        const double half = std::max(1, width) / 2.0;
        return QRectF(from, to).normalized().adjusted(-half, -half, half, half);
    };
    QRectF area;
    forEachSide(drawing, kind, [&](const DrawnShape &shape, QPointF from, QPointF to) {
        area |= stroke(from, to, shape.width);
    });
    if (drawing.arms.shown)
        for (const FloatPoint &end : drawing.arms.ends)
            area |= stroke(drawing.arms.vertex.point(), end.point(), drawinglook::armWidth);
    const double half = drawinglook::circleWidth / 2.0;
    for (const CompassCircle &circle : drawing.circles) {
        // The radius is taken whole whatever its sign, plus half the circle's stroke.
        const double r = std::abs(circle.radius) + half;
        area |= QRectF(circle.centre.x() - r, circle.centre.y() - r, 2 * r, 2 * r);
    }
    return area;
}

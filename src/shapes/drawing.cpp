/*
 * Holds one drawing of a given shape kind: its shapes, compass circles, protractor arms, grid and
 * selection. It signals each change so that views know what to repaint. Every change to a single
 * shape goes through changeShape. That method announces the shape's old sides, applies the change,
 * then announces the new sides, so a view repaints both where the shape was and where it is.
 * Replacing all shapes or all circles touches the old and the new ones in the same way. Several
 * setters return early when nothing would change, and then send no signal.
 */
#include "drawing.h"

#include "drawingpainter.h"

#include <QRectF>
#include <algorithm>

Drawing::Drawing(const ShapeKind &kind, QObject *parent)
    : QObject(parent)
    , m_kind(kind)
{
}

QPointF Drawing::corner(int i, int c) const
{
    return shape(i).corners[size_t(c)].point();
}

QPointF Drawing::centre(int i) const
{
    // The mean of the kind's corners: a triangle at (0,0), (3,0), (0,3) gives (1,1).
    double x = 0, y = 0;
    for (int c = 0; c < m_kind.corners; ++c) {
        const QPointF p = corner(i, c);
        x += p.x();
        y += p.y();
    }
    return { x / m_kind.corners, y / m_kind.corners };
}

std::vector<std::array<QPointF, 2>> Drawing::sides(int i) const
{
    std::vector<std::array<QPointF, 2>> lines;
    // One line per side, the kind's sides table naming the two corners each joins.
    for (int j = 0; j < m_kind.corners; ++j) {
        const auto [from, to] = m_kind.sides[size_t(j)];
        lines.push_back({ corner(i, from), corner(i, to) });
    }
    return lines;
}

void Drawing::touchShape(int i)
{
    const DrawnShape &s = shape(i);
    // A hidden shape sends nothing. A shown one sends each side with its width, then shapeTouched.
    if (!s.shown)
        return;
    // Every move of a drag comes here twice: the sides are read in place.
    for (int j = 0; j < m_kind.corners; ++j) {
        const auto [from, to] = m_kind.sides[size_t(j)];
        Q_EMIT strokeChanged(
            s.corners[size_t(from)].point(), s.corners[size_t(to)].point(), s.width);
    }
    Q_EMIT shapeTouched(i);
}

void Drawing::touchCircle(const CompassCircle &circle)
{
    // The rectangle is the circle's bounding box widened by 2 on every side: radius 10 at (50,50)
    // gives (38,38) with width and height 24.
    const double r = circle.radius + 2;
    Q_EMIT areaChanged(QRectF(circle.centre.x() - r, circle.centre.y() - r, 2 * r, 2 * r));
}

void Drawing::touchArms()
{
    const ProtractorArms &arms = m_content.arms;
    // Hidden arms send nothing, so hiding or showing them repaints only the shown state.
    if (!arms.shown)
        return;
    for (const FloatPoint &end : arms.ends)
        Q_EMIT strokeChanged(arms.vertex.point(), end.point(), drawinglook::armWidth);
}

template<typename Change> void Drawing::changeShape(int i, Change change)
{
    // An index that does not exist changes nothing and sends no signal.
    if (!exists(i))
        return;
    touchShape(i);
    change(m_content.shapes[size_t(i)]);
    touchShape(i);
    Q_EMIT shapeChanged(i);
}

void Drawing::setSelection(const Selection &selection)
{
    if (selection == m_selection)
        return;
    m_selection = selection;
    Q_EMIT selectionChanged();
}

void Drawing::setShapes(ShapeList shapes)
{
    // Shapes beyond maxShapes are dropped before anything is touched.
    if (shapes.size() > size_t(maxShapes))
        shapes.resize(size_t(maxShapes));
    // The old shapes are touched while they are still in place, the new ones after the swap.
    for (int i = 0; i < shapeCount(); ++i)
        touchShape(i);
    m_content.shapes = std::move(shapes);
    for (int i = 0; i < shapeCount(); ++i)
        touchShape(i);
    Q_EMIT shapesReplaced();
    // Comes after shapesReplaced; selectionChanged follows only if a selection existed.
    setSelection({});
}

void Drawing::setShape(int i, const DrawnShape &shape)
{
    changeShape(i, [&](DrawnShape &s) { s = shape; });
}

void Drawing::restore(const DrawingSnapshot &snapshot)
{
    // Shapes first, then circles; the arms and the grid are left as they were.
    setShapes(snapshot.shapes);
    setCircles(snapshot.circles);
}

void Drawing::addShape(const DrawnShape &shape)
{
    // When full, adding does nothing. Otherwise only the new shape is touched, since no other
    // shape moved.
    if (shapeCount() >= maxShapes)
        return;
    m_content.shapes.push_back(shape);
    touchShape(shapeCount() - 1);
    Q_EMIT shapeChanged(shapeCount() - 1);
}

void Drawing::setCorner(int i, int c, FloatPoint p)
{
    // Any change to a corner drops the fourth corner kept as read from the file; the same point
    // changes nothing.
    if (!exists(i) || shape(i).corners[size_t(c)] == p)
        return;
    changeShape(i, [&](DrawnShape &s) {
        s.corners[size_t(c)] = p;
        s.asRead.fourthCorner.reset();
    });
}

void Drawing::moveShape(int i, double dx, double dy)
{
    if (dx == 0 && dy == 0)
        return;
    changeShape(i, [&](DrawnShape &s) {
        for (int c = 0; c < m_kind.corners; ++c) {
            FloatPoint &p = s.corners[size_t(c)];
            // The sum is taken in double and then stored back as float.
            p = { float(double(p.x) + dx), float(double(p.y) + dy) };
        }
        s.asRead.fourthCorner.reset();
    });
}

void Drawing::setShown(int i, bool shown)
{
    // For a missing index the comparison is skipped, and changeShape then ignores the call.
    if (exists(i) && shape(i).shown == shown)
        return;
    changeShape(i, [&](DrawnShape &s) { s.shown = shown; });
}

void Drawing::setColor(int i, const QColor &color)
{
    if (exists(i) && shape(i).color == color)
        return;
    changeShape(i, [&](DrawnShape &s) { s.color = color; });
}

void Drawing::setWidth(int i, int width)
{
    // Widths below 1 become 1, so 0 gives 1. An equal width still goes through while a width as
    // read from the file is kept, and that kept value is dropped.
    if (exists(i) && shape(i).width == std::max(1, width) && !shape(i).asRead.width)
        return;
    changeShape(i, [&](DrawnShape &s) {
        s.width = std::max(1, width);
        s.asRead.width.reset();
    });
}

void Drawing::addCircle(const CompassCircle &circle)
{
    // Nothing is checked: the same circle added twice is kept twice.
    m_content.circles.push_back(circle);
    touchCircle(circle);
}

void Drawing::setCircles(std::vector<CompassCircle> circles)
{
    for (const CompassCircle &c : m_content.circles)
        touchCircle(c);
    m_content.circles = std::move(circles);
    for (const CompassCircle &c : m_content.circles)
        touchCircle(c);
}

void Drawing::setArms(const ProtractorArms &arms)
{
    touchArms();
    m_content.arms = arms;
    touchArms();
}

// The grid is painted by each view in its own way (a picture on screen, lines on
// paper); each sets it up when these signal.
void Drawing::setGridShown(bool shown)
{
    // Setting the same value again sends no gridChanged.
    if (shown == m_content.gridShown)
        return;
    m_content.gridShown = shown;
    Q_EMIT gridChanged();
}

void Drawing::setGridSize(GridSize size)
{
    if (size == m_content.gridSize)
        return;
    m_content.gridSize = size;
    Q_EMIT gridChanged();
}

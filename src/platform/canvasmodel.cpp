/*
 * Holds everything a canvas shows and reports each change as the canvas area it touched, through
 * areaChanged. reset must come first, since it creates the line arrays that every line call
 * indexes. Line and marker setters all go through changeLine or changeMarker, which report the
 * area before and after the change. touchedLine clips a line to the extent and reports it in short
 * pieces. Members above 0 are loaded as hidden copies of member 0, and unloading trims empty slots
 * from the end.
 */
#include "canvasmodel.h"

#include "segmentclip.h"

#include <algorithm>
#include <cmath>

QRectF CanvasLine::bounds() const
{
    // Half the pen width plus a pixel of antialiasing on every side.
    const qreal margin = width / 2.0 + 2.0;
    return QRectF(
        QPointF(std::min(x1, x2), std::min(y1, y2)), QPointF(std::max(x1, x2), std::max(y1, y2)))
        .adjusted(-margin, -margin, margin, margin);
}

LineArray::LineArray(const CanvasLine &first)
{
    m_members.emplace_back(first);
}

// False for a negative index, one past the end, or a slot left empty by unloadMember.
bool LineArray::exists(int index) const
{
    return index >= 0 && index < size() && m_members[size_t(index)].has_value();
}

QRectF CanvasMarker::bounds() const
{
    const qreal margin = borderWidth / 2.0 + 2.0;
    return QRectF(left, top, width, height).adjusted(-margin, -margin, margin, margin);
}

CanvasModel::CanvasModel(QObject *parent)
    : QObject(parent)
{
}

void CanvasModel::reset(const CanvasSetup &setup)
{
    m_lines.clear();
    for (const CanvasLine &first : setup.lineArrays)
        m_lines.emplace_back(first);
    m_markers = setup.markers;
    for (CanvasMarker &marker : m_markers)
        marker.visible = false;
    m_circleColor = setup.circleColor;
    m_circles.clear();
    m_background = {};
    m_cursor = Cursor::Arrow;
    // A rectangle two million pixels across covers any canvas, so the whole widget repaints.
    touched(QRectF(-1e6, -1e6, 2e6, 2e6));
    Q_EMIT cursorChanged();
}

bool CanvasModel::loadMember(int array, int index)
{
    LineArray &lines = m_lines[size_t(array)];
    // A loaded member is never replaced here, so member 0 always stays as set up. An index past
    // the end grows the array with empty slots: loading 5 into an array of size 2 leaves 2 to 4
    // unloaded.
    if (index < 0 || lines.exists(index))
        return false;
    if (index >= lines.size())
        lines.m_members.resize(size_t(index) + 1);
    // The copy is hidden, so loading reports no area.
    CanvasLine copy = lines.at(0);
    copy.visible = false;
    lines.m_members[size_t(index)] = copy;
    return true;
}

void CanvasModel::unloadMember(int array, int index)
{
    LineArray &lines = m_lines[size_t(array)];
    // Member 0 and members that are not loaded are left alone.
    if (index <= 0 || !lines.exists(index))
        return;
    if (lines.at(index).visible)
        touchedLine(lines.at(index));
    lines.m_members[size_t(index)].reset();
    // Drops trailing empty slots so size() ends just after the last loaded member; it never goes
    // below 1, since member 0 stays.
    while (lines.m_members.size() > 1 && !lines.m_members.back().has_value())
        lines.m_members.pop_back();
}

std::optional<CanvasLine> CanvasModel::member(int array, int index) const
{
    const LineArray &lines = m_lines[size_t(array)];
    return lines.exists(index) ? std::optional(lines.at(index)) : std::nullopt;
}

void CanvasModel::putMember(int array, int index, const std::optional<CanvasLine> &line)
{
    if (!line) {
        unloadMember(array, index);
        return;
    }
    // An already loaded member is simply overwritten by the change below.
    loadMember(array, index);
    changeLine(array, index, [&](CanvasLine &member) { member = *line; });
}

template<typename Change> void CanvasModel::changeLine(int array, int index, Change change)
{
    // The member must be loaded; value() throws std::bad_optional_access otherwise.
    CanvasLine &line = m_lines[size_t(array)].m_members[size_t(index)].value();
    // The copy lets both positions repaint: moving a visible line reports where it was and where
    // it is, and hiding it reports only where it was.
    const CanvasLine before = line;
    change(line);
    if (before.visible)
        touchedLine(before);
    if (line.visible)
        touchedLine(line);
}

void CanvasModel::touchedLine(const CanvasLine &line)
{
    const qreal margin = line.width / 2.0 + 2.0;
    // Only the part of the line that can be on screen needs repainting: a line
    // reaching far off the canvas would otherwise be reported in millions of pieces.
    QPointF start(line.x1, line.y1), end(line.x2, line.y2);
    // clipSegment also moves start and end to the clipped ends, so the pieces below cover only the
    // part within the extent.
    if (!m_extent.isNull()
        && !clipSegment(start, end, m_extent.adjusted(-margin, -margin, margin, margin)))
        return;
    // A long slanting side has a bounding box of a million pixels on a large
    // screen; reporting it in short pieces keeps a drag's repaint near the line.
    constexpr double piece = 48.0;
    const double dx = end.x() - start.x();
    const double dy = end.y() - start.y();
    // A segment from (0,0) to (100,30) spans 100 pixels at most, and 100/48 rounds up to 3 pieces
    // of about 33 pixels each. A zero-length line still gives one piece.
    const int pieces = std::max(1, int(std::ceil(std::max(std::abs(dx), std::abs(dy)) / piece)));
    for (int k = 0; k < pieces; ++k) {
        const QPointF a(start.x() + dx * k / pieces, start.y() + dy * k / pieces);
        const QPointF b(start.x() + dx * (k + 1) / pieces, start.y() + dy * (k + 1) / pieces);
        // normalized because a piece can run in any direction.
        touched(QRectF(a, b).normalized().adjusted(-margin, -margin, margin, margin));
    }
}

void CanvasModel::setLineStart(int array, int index, float x, float y)
{
    changeLine(array, index, [&](CanvasLine &line) {
        line.x1 = x;
        line.y1 = y;
    });
}

void CanvasModel::setLineEnd(int array, int index, float x, float y)
{
    changeLine(array, index, [&](CanvasLine &line) {
        line.x2 = x;
        line.y2 = y;
    });
}

void CanvasModel::setLineVisible(int array, int index, bool visible)
{
    changeLine(array, index, [&](CanvasLine &line) { line.visible = visible; });
}

void CanvasModel::setLineColor(int array, int index, quint32 color)
{
    changeLine(array, index, [&](CanvasLine &line) { line.color = color; });
}

void CanvasModel::setLineWidth(int array, int index, int width)
{
    changeLine(array, index, [&](CanvasLine &line) { line.width = width; });
}

template<typename Change> void CanvasModel::changeMarker(int which, Change change)
{
    CanvasMarker &marker = m_markers[size_t(which)];
    const CanvasMarker before = marker;
    change(marker);
    if (before.visible)
        touched(before.bounds());
    if (marker.visible)
        touched(marker.bounds());
}

void CanvasModel::setMarkerSize(int which, float width, float height)
{
    changeMarker(which, [&](CanvasMarker &marker) {
        marker.width = width;
        marker.height = height;
    });
}

void CanvasModel::placeMarker(int which, float left, float top)
{
    changeMarker(which, [&](CanvasMarker &marker) {
        marker.left = left;
        marker.top = top;
    });
}

void CanvasModel::setMarkerVisible(int which, bool visible)
{
    changeMarker(which, [&](CanvasMarker &marker) { marker.visible = visible; });
}

void CanvasModel::drawCircle(double x, double y, double radius)
{
    m_circles.push_back({ x, y, radius });
    // Two pixels beyond the radius on every side, matching the margin used for lines.
    touched(QRectF(x - radius - 2, y - radius - 2, 2 * radius + 4, 2 * radius + 4));
}

void CanvasModel::clearCircles()
{
    setCircles({});
}

void CanvasModel::setCircles(const std::vector<CanvasCircle> &circles)
{
    const std::vector<CanvasCircle> &before = m_circles;
    // before refers to m_circles itself, so the old circles are reported before the assignment
    // replaces them; then the new ones are reported.
    for (const std::vector<CanvasCircle> *list : { &before, &circles })
        for (const CanvasCircle &c : *list)
            touched(
                QRectF(c.x - c.radius - 2, c.y - c.radius - 2, 2 * c.radius + 4, 2 * c.radius + 4));
    m_circles = circles;
}

void CanvasModel::setBackground(const TiledPixmap &picture)
{
    // The union is taken before the old picture is replaced, so a smaller picture still repaints
    // the area it no longer covers.
    const QRectF area = QRectF(picture.rect().united(m_background.rect()));
    m_background = picture;
    touched(area);
}

void CanvasModel::setCursor(Cursor cursor)
{
    // An unchanged cursor emits nothing.
    if (cursor == m_cursor)
        return;
    m_cursor = cursor;
    Q_EMIT cursorChanged();
}

void CanvasModel::touched(const QRectF &area)
{
    Q_EMIT areaChanged(area);
}

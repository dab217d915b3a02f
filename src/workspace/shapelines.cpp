/*
 * Keeps the canvas side lines of each shape in step with the ShapeTable by index: shape i is
 * member i of each side array, and there is one array per corner. ShapeKind's cornerEnds lists the
 * line ends that meet at each corner. setCorner and translate change the lines, storeShape copies
 * corners from the lines into the table, and rebuild goes the other way for every shape up to
 * lastShape. The getters read side 0 only, while the setters give every side the same value.
 */
#include "shapelines.h"

#include "canvaslayers.h"

ShapeLines::ShapeLines(const ShapeKind &kind, ShapeTable &table, CanvasModel &canvas)
    : m_kind(kind)
    , m_table(table)
    , m_canvas(canvas)
{
}

void ShapeLines::setCorner(int i, int c, FloatPoint p)
{
    // Every line end listed for corner c is moved, so the sides that meet there stay joined.
    for (const LineEnd end : m_kind.cornerEnds[size_t(c)]) {
        if (end.start)
            m_canvas.setLineStart(end.line, i, p.x, p.y);
        else
            m_canvas.setLineEnd(end.line, i, p.x, p.y);
    }
}

void ShapeLines::storeShape(int i)
{
    for (int c = 0; c < m_kind.corners; ++c) {
        // Only the one end that storedFrom names for corner c is read back.
        const LineEnd from = m_kind.storedFrom[size_t(c)];
        const CanvasLine &line = m_canvas.line(from.line, i);
        m_table.setCorner(i, c, from.start ? line.x1 : line.x2, from.start ? line.y1 : line.y2);
    }
}

void ShapeLines::rebuild()
{
    // Each step that cannot be carried out is skipped and the rebuild goes on, so
    // that one damaged value never costs the rest of the drawing.
    for (int i = 0; i <= m_table.lastShape; ++i) {
        // With lastShape 0 nothing is loaded and only member 0 is used. Otherwise every member
        // from 0 to lastShape is loaded before it is set.
        if (m_table.lastShape != 0)
            load(i);
        for (int c = 0; c < m_kind.corners; ++c) {
            const auto [x, y] = m_table.cornerAsLineEnd(i, c);
            for (const LineEnd end : m_kind.cornerEnds[size_t(c)]) {
                const CanvasLine &line = m_canvas.line(end.line, i);
                // A coordinate left empty, from a corner-4 text that is no number, keeps the
                // line's current end.
                const float newX = x.value_or(end.start ? line.x1 : line.x2);
                const float newY = y.value_or(end.start ? line.y1 : line.y2);
                if (end.start)
                    m_canvas.setLineStart(end.line, i, newX, newY);
                else
                    m_canvas.setLineEnd(end.line, i, newX, newY);
            }
        }
        // Visibility and colour are applied to every side as stored, with no check.
        const Shape &shape = m_table[i];
        setVisible(i, shape.shown);
        setColor(i, shape.color);
        // A width the line cannot take, such as 0, leaves the width as it was.
        if (shape.width > 0)
            setWidth(i, shape.width);
    }
}

void ShapeLines::load(int i)
{
    for (int j = 0; j < m_kind.corners; ++j)
        m_canvas.loadMember(j, i);
}

void ShapeLines::unload(int i)
{
    for (int j = 0; j < m_kind.corners; ++j)
        m_canvas.unloadMember(j, i);
}

void ShapeLines::setVisible(int i, bool visible)
{
    for (int j = 0; j < m_kind.corners; ++j)
        m_canvas.setLineVisible(j, i, visible);
}

void ShapeLines::setColor(int i, quint32 color)
{
    for (int j = 0; j < m_kind.corners; ++j)
        m_canvas.setLineColor(j, i, color);
}

void ShapeLines::setWidth(int i, int width)
{
    for (int j = 0; j < m_kind.corners; ++j)
        m_canvas.setLineWidth(j, i, width);
}

void ShapeLines::translate(int i, double dx, double dy)
{
    for (int j = 0; j < m_kind.corners; ++j) {
        const CanvasLine &line = m_canvas.line(j, i);
        m_canvas.setLineStart(j, i, float(line.x1 + dx), float(line.y1 + dy));
        m_canvas.setLineEnd(j, i, float(line.x2 + dx), float(line.y2 + dy));
    }
}

bool ShapeLines::exist(int i) const
{
    // A shape counts as existing only when the member exists in every side array.
    for (int j = 0; j < m_kind.corners; ++j)
        if (!m_canvas.lines(j).exists(i))
            return false;
    return true;
}

bool ShapeLines::shown(int i) const
{
    const LineArray &firstSide = m_canvas.lines(0);
    // Only side 0 is read: it must exist and be visible.
    return firstSide.exists(i) && firstSide.at(i).visible;
}

int ShapeLines::width(int i) const
{
    return m_canvas.line(0, i).width;
}

quint32 ShapeLines::color(int i) const
{
    return m_canvas.line(0, i).color;
}

#include "shapelines.h"

#include "workspacestate.h"

bool WorkspaceState::shapeShown(int i) const
{
    const LineArray &line1 = canvas.lines(CanvasModel::Lines::Line1);
    return line1.exists(i) && line1.at(i).visible;
}

namespace shapelines
{

void setCorner(WorkspaceState &ws, int i, int c, float x, float y)
{
    for (const LineEnd end : ws.kind.cornerEnds[size_t(c)]) {
        if (end.start)
            ws.canvas.setLineStart(ws.side(end.line), i, x, y);
        else
            ws.canvas.setLineEnd(ws.side(end.line), i, x, y);
    }
}

void store_shape(WorkspaceState &ws, int i)
{
    for (int c = 0; c < ws.corners(); ++c) {
        const LineEnd from = ws.kind.storedFrom[size_t(c)];
        const CanvasLine &line = ws.canvas.line(ws.side(from.line), i);
        ws.table.setCorner(i, c, from.start ? line.x1 : line.x2, from.start ? line.y1 : line.y2);
    }
}

void set_inisya(WorkspaceState &ws)
{
    // Each step that cannot be carried out is skipped and the rebuild goes on, so
    // that one damaged value never costs the rest of the drawing.
    for (int i = 0; i <= ws.table.lastShape; ++i) {
        if (ws.table.lastShape != 0)
            loadMembers(ws, i);
        for (int c = 0; c < ws.corners(); ++c) {
            const auto [x, y] = ws.table.cornerAsLineEnd(i, c);
            for (const LineEnd end : ws.kind.cornerEnds[size_t(c)]) {
                const CanvasLine &line = ws.canvas.line(ws.side(end.line), i);
                const float newX = x.value_or(end.start ? line.x1 : line.x2);
                const float newY = y.value_or(end.start ? line.y1 : line.y2);
                if (end.start)
                    ws.canvas.setLineStart(ws.side(end.line), i, newX, newY);
                else
                    ws.canvas.setLineEnd(ws.side(end.line), i, newX, newY);
            }
        }
        setVisible(ws, i, ws.table[i].shown);
        setColor(ws, i, ws.table[i].color);
        // A width the line cannot take, such as 0, leaves the width as it was.
        if (ws.table[i].width > 0)
            setWidth(ws, i, ws.table[i].width);
    }
}

void loadMembers(WorkspaceState &ws, int i)
{
    for (int j = 0; j < ws.corners(); ++j)
        ws.canvas.loadMember(ws.side(j), i);
}

void unloadMembers(WorkspaceState &ws, int i)
{
    for (int j = 0; j < ws.corners(); ++j)
        ws.canvas.unloadMember(ws.side(j), i);
}

void setVisible(WorkspaceState &ws, int i, bool visible)
{
    for (int j = 0; j < ws.corners(); ++j)
        ws.canvas.setLineVisible(ws.side(j), i, visible);
}

void setColor(WorkspaceState &ws, int i, quint32 color)
{
    for (int j = 0; j < ws.corners(); ++j)
        ws.canvas.setLineColor(ws.side(j), i, color);
}

void setWidth(WorkspaceState &ws, int i, int width)
{
    for (int j = 0; j < ws.corners(); ++j)
        ws.canvas.setLineWidth(ws.side(j), i, width);
}

void translate(WorkspaceState &ws, int i, double dx, double dy)
{
    for (int j = 0; j < ws.corners(); ++j) {
        const CanvasLine &line = ws.canvas.line(ws.side(j), i);
        ws.canvas.setLineStart(ws.side(j), i, float(line.x1 + dx), float(line.y1 + dy));
        ws.canvas.setLineEnd(ws.side(j), i, float(line.x2 + dx), float(line.y2 + dy));
    }
}

bool exists(const WorkspaceState &ws, int i)
{
    for (int j = 0; j < ws.corners(); ++j)
        if (!ws.canvas.lines(ws.side(j)).exists(i))
            return false;
    return true;
}

} // namespace shapelines

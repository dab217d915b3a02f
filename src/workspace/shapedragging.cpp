#include "shapedragging.h"

#include "canvaslayers.h"
#include "gridsnap.h"
#include "workspace.h"

ShapeDragging::ShapeDragging(Workspace &workspace)
    : m_workspace(workspace)
{
}

void ShapeDragging::press(FloatPoint p)
{
    Workspace &ws = m_workspace;
    ws.hideMarkers();
    ws.state.selectionShown = false;
    ws.canvas.setLineVisible(canvaslayers::guides, 0, false);
    ws.canvas.setLineVisible(canvaslayers::guides, 1, false);
    m_last = p;
    m_pressedAt = p;
    m_movedX = m_movedY = 0;
    m_picked = Picked::Nothing;
    grabCorner(p);
    grabMiddle(p);
}

void ShapeDragging::cancel()
{
    m_workspace.canvas.setLineVisible(canvaslayers::guides, 0, false);
    m_workspace.canvas.setLineVisible(canvaslayers::guides, 1, false);
    m_drag = None;
}

void ShapeDragging::pick(int shape, std::optional<int> corner)
{
    Workspace &ws = m_workspace;
    cancel();
    ws.hideMarkers();
    ws.selection().shape = shape;
    ws.state.selectionShown = true;
    if (corner) {
        ws.selection().corner = *corner;
        ws.state.cornerPicked = true;
        ws.showCornerMarker(ws.table().corner(shape, *corner));
        ws.canvas.setMarkerVisible(canvaslayers::cornerMarker, true);
        m_picked = Picked::Corner;
    } else {
        ws.showCentreMarker(ws.table().centre(shape, ws.kind.corners));
        ws.canvas.setMarkerVisible(canvaslayers::centreMarker, true);
        m_picked = Picked::Middle;
    }
    ws.markWidthOption(shape);
}

void ShapeDragging::nudge(double dx, double dy)
{
    Workspace &ws = m_workspace;
    const Selection selection = ws.selection();
    if (m_picked == Picked::Nothing || !ws.state.selectionShown || !ws.lines.shown(selection.shape))
        return;
    if (m_picked == Picked::Corner) {
        const QPointF corner = ws.table().corner(selection.shape, selection.corner);
        ws.lines.setCorner(
            selection.shape, selection.corner, { float(corner.x() + dx), float(corner.y() + dy) });
    } else {
        ws.lines.translate(selection.shape, dx, dy);
    }
    ws.lines.storeShape(selection.shape);
    pick(selection.shape,
        m_picked == Picked::Corner ? std::optional(selection.corner) : std::nullopt);
}

FloatPoint ShapeDragging::cornerTarget(FloatPoint p) const
{
    const FloatPoint target { p.x - m_cornerOffset.x, p.y - m_cornerOffset.y };
    const int square = m_workspace.snapSquare();
    return square > 0 ? gridsnap::nearestGridPoint(target, square) : target;
}

void ShapeDragging::grabCorner(FloatPoint p)
{
    Workspace &ws = m_workspace;
    const ShapeTable &table = ws.table();
    const double half = 10.0 * double(ws.targetScale());
    // The test goes on after a hit: the last hit in this order is the one selected.
    for (int c = 0; c < ws.kind.corners; ++c) {
        for (int i = 0; i <= table.lastShape; ++i) {
            const QPointF corner = table.corner(i, c);
            if (!ws.hits(p, corner, half, i))
                continue;
            ws.canvas.setMarkerVisible(canvaslayers::cornerMarker, true);
            ws.state.selectionShown = true;
            ws.state.cornerPicked = true;
            ws.showCornerMarker(corner);
            m_cornerOffset
                = { float(double(m_last.x) - corner.x()), float(double(m_last.y) - corner.y()) };
            for (int g = 0; g < 2; ++g) {
                const QPointF anchor = table.corner(i, ws.kind.guideAnchors[size_t(c)][size_t(g)]);
                ws.canvas.setLineEnd(canvaslayers::guides, g, float(anchor.x()), float(anchor.y()));
            }
            ws.selection() = { i, c };
            ws.markWidthOption(i);
            m_drag = Drag(m_drag | Corner);
            m_picked = Picked::Corner;
        }
    }
}

void ShapeDragging::grabMiddle(FloatPoint p)
{
    Workspace &ws = m_workspace;
    const double half = 20.0 * double(ws.targetScale());
    for (int i = 0; i <= ws.table().lastShape; ++i) {
        const QPointF centre = ws.table().centre(i, ws.kind.corners);
        if (!ws.hits(p, centre, half, i))
            continue;
        ws.canvas.setMarkerVisible(canvaslayers::centreMarker, true);
        ws.state.selectionShown = true;
        ws.showCentreMarker(centre);
        ws.selection().shape = i;
        ws.markWidthOption(i);
        m_drag = Drag(m_drag | Middle);
        m_picked = Picked::Middle;
    }
}

void ShapeDragging::move(FloatPoint p)
{
    Workspace &ws = m_workspace;
    const int shape = ws.selection().shape;
    if (m_drag & Corner) {
        const FloatPoint target = cornerTarget(p);
        for (int g = 0; g < 2; ++g) {
            ws.canvas.setLineVisible(canvaslayers::guides, g, true);
            ws.canvas.setLineStart(canvaslayers::guides, g, target.x, target.y);
        }
    }
    if ((m_drag & Middle) && ws.lines.exist(shape)) {
        if (const int square = ws.snapSquare(); square > 0) {
            // The shape follows the pointer in whole squares from where it was grabbed.
            const double x = gridsnap::wholeSquares(double(p.x) - double(m_pressedAt.x), square);
            const double y = gridsnap::wholeSquares(double(p.y) - double(m_pressedAt.y), square);
            if (x != m_movedX || y != m_movedY) {
                ws.lines.translate(shape, x - m_movedX, y - m_movedY);
                ws.lines.storeShape(shape);
                m_movedX = x;
                m_movedY = y;
            }
        } else {
            ws.lines.translate(
                shape, double(p.x) - double(m_last.x), double(p.y) - double(m_last.y));
            ws.lines.storeShape(shape);
        }
    }
    m_last = p;
}

void ShapeDragging::release(FloatPoint p)
{
    Workspace &ws = m_workspace;
    const Selection selection = ws.selection();
    const bool usable = ws.lines.exist(selection.shape);
    if ((m_drag & Corner) && usable) {
        ws.canvas.setLineVisible(canvaslayers::guides, 0, false);
        ws.canvas.setLineVisible(canvaslayers::guides, 1, false);
        ws.lines.setCorner(selection.shape, selection.corner, cornerTarget(p));
        ws.lines.storeShape(selection.shape);
        ws.showCornerMarker(ws.table().corner(selection.shape, selection.corner));
        if (ws.lines.shown(selection.shape))
            ws.canvas.setMarkerVisible(canvaslayers::cornerMarker, true);
    }
    if ((m_drag & Middle) && usable) {
        ws.lines.storeShape(selection.shape);
        ws.showCentreMarker(ws.table().centre(selection.shape, ws.kind.corners));
        if (ws.lines.shown(selection.shape))
            ws.canvas.setMarkerVisible(canvaslayers::centreMarker, true);
    }
    m_drag = None;
}

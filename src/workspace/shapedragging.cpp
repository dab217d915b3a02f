#include "shapedragging.h"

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
    ws.selection().shown = false;
    ws.view.setGuidesVisible(false);
    m_last = p;
    m_pressedAt = p;
    m_movedX = m_movedY = 0;
    m_picked = Picked::Nothing;
    grabCorner(p);
    grabMiddle(p);
}

void ShapeDragging::cancel()
{
    m_workspace.view.setGuidesVisible(false);
    m_drag = None;
}

void ShapeDragging::pick(int shape, std::optional<int> corner)
{
    Workspace &ws = m_workspace;
    cancel();
    ws.hideMarkers();
    ws.selection().shape = shape;
    ws.selection().shown = true;
    if (corner) {
        ws.selection().corner = *corner;
        ws.state.cornerPicked = true;
        ws.showCornerMarker(ws.drawing.corner(shape, *corner));
        ws.view.setMarkerVisible(CanvasView::Marker::Corner, true);
        m_picked = Picked::Corner;
    } else {
        ws.showCentreMarker(ws.drawing.centre(shape));
        ws.view.setMarkerVisible(CanvasView::Marker::Centre, true);
        m_picked = Picked::Middle;
    }
    ws.markWidthOption(shape);
}

void ShapeDragging::nudge(double dx, double dy)
{
    Workspace &ws = m_workspace;
    const Selection selection = ws.selection();
    if (m_picked == Picked::Nothing || !selection.shown || !ws.drawing.shown(selection.shape))
        return;
    if (m_picked == Picked::Corner) {
        const QPointF corner = ws.drawing.corner(selection.shape, selection.corner);
        ws.drawing.setCorner(
            selection.shape, selection.corner, { float(corner.x() + dx), float(corner.y() + dy) });
    } else {
        ws.drawing.moveShape(selection.shape, dx, dy);
    }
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
    const Drawing &drawing = ws.drawing;
    const double half = 10.0 * double(ws.targetScale());
    // The test goes on after a hit: the last hit in this order is the one selected.
    for (int c = 0; c < ws.kind.corners; ++c) {
        for (int i = 0; i < drawing.shapeCount(); ++i) {
            const QPointF corner = drawing.corner(i, c);
            if (!ws.hits(p.point(), corner, half, i))
                continue;
            ws.view.setMarkerVisible(CanvasView::Marker::Corner, true);
            ws.selection().shown = true;
            ws.state.cornerPicked = true;
            ws.showCornerMarker(corner);
            m_cornerOffset
                = { float(double(m_last.x) - corner.x()), float(double(m_last.y) - corner.y()) };
            for (int g = 0; g < 2; ++g)
                ws.view.setGuideEnd(
                    g, drawing.corner(i, ws.kind.guideAnchors[size_t(c)][size_t(g)]));
            ws.selection().shape = i;
            ws.selection().corner = c;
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
    for (int i = 0; i < ws.drawing.shapeCount(); ++i) {
        const QPointF centre = ws.drawing.centre(i);
        if (!ws.hits(p.point(), centre, half, i))
            continue;
        ws.view.setMarkerVisible(CanvasView::Marker::Centre, true);
        ws.selection().shown = true;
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
        ws.view.setGuidesVisible(true);
        for (int g = 0; g < 2; ++g)
            ws.view.setGuideStart(g, target.point());
    }
    if ((m_drag & Middle) && ws.drawing.exists(shape)) {
        if (const int square = ws.snapSquare(); square > 0) {
            // The shape follows the pointer in whole squares from where it was grabbed.
            const double x = gridsnap::wholeSquares(double(p.x) - double(m_pressedAt.x), square);
            const double y = gridsnap::wholeSquares(double(p.y) - double(m_pressedAt.y), square);
            if (x != m_movedX || y != m_movedY) {
                ws.drawing.moveShape(shape, x - m_movedX, y - m_movedY);
                m_movedX = x;
                m_movedY = y;
            }
        } else {
            ws.drawing.moveShape(
                shape, double(p.x) - double(m_last.x), double(p.y) - double(m_last.y));
        }
    }
    m_last = p;
}

void ShapeDragging::release(FloatPoint p)
{
    Workspace &ws = m_workspace;
    const Selection selection = ws.selection();
    const bool usable = ws.drawing.exists(selection.shape);
    if ((m_drag & Corner) && usable) {
        ws.view.setGuidesVisible(false);
        ws.drawing.setCorner(selection.shape, selection.corner, cornerTarget(p));
        ws.showCornerMarker(ws.drawing.corner(selection.shape, selection.corner));
        if (ws.drawing.shown(selection.shape))
            ws.view.setMarkerVisible(CanvasView::Marker::Corner, true);
    }
    if ((m_drag & Middle) && usable) {
        // Letting go of a shape counts as taking hold of it, moved or not: a file's own
        // spelling of its corners is replaced by the drawing's.
        ws.drawing.moveShape(selection.shape, 0, 0);
        ws.showCentreMarker(ws.drawing.centre(selection.shape));
        if (ws.drawing.shown(selection.shape))
            ws.view.setMarkerVisible(CanvasView::Marker::Centre, true);
    }
    m_drag = None;
}

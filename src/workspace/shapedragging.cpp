/*
 * Carries a pointer gesture on one Workspace through press, move and then release or cancel. press
 * runs the hit test, stores the selection and keeps a copy of the grabbed shape. move shows a
 * dragged corner's guides or moves a held middle, in whole grid squares while snapping is on.
 * release puts a dragged corner at its target, and cancel puts the copy back. m_drag is the state
 * these calls share, and it is Nothing outside a drag, so move and release then leave the shapes
 * as they are. pick and nudge act on the selection without any drag.
 */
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
    // The guides are hidden at every press; only a corner drag in move shows them again.
    ws.view.setGuidesVisible(false);
    m_last = p;
    m_pressedAt = p;
    m_movedX = m_movedY = 0;
    const Selection hit = hitTest(p);
    m_drag = hit.held;
    // The copy is dropped before the hit test, so a press on empty canvas leaves nothing for
    // cancel to restore.
    m_grabbed.reset();
    if (hit.shown) {
        m_grabbed = ws.drawing.shape(hit.shape);
        m_grabbedShape = hit.shape;
        ws.markWidthOption(hit.shape);
    }
    // A miss still stores a selection, with shown false.
    ws.drawing.setSelection(hit);
    ws.view.setMarkersHidden(false);
}

Selection ShapeDragging::hitTest(FloatPoint p)
{
    Workspace &ws = m_workspace;
    const Drawing &drawing = ws.drawing;
    // The test starts from the current selection, so a miss keeps the old shape and corner
    // indices, with shown false.
    Selection hit = ws.selection();
    hit.shown = false;
    hit.held = Selection::Nothing;
    // At target scale 1 the corner box is 20 pixels wide; at 1.5 it is 30 pixels wide.
    const double cornerHalf = 10.0 * double(ws.targetScale());
    // The test goes on after a hit: the last hit in this order is the one selected.
    for (int c = 0; c < ws.kind.corners; ++c) {
        for (int i = 0; i < drawing.shapeCount(); ++i) {
            const QPointF corner = drawing.corner(i, c);
            if (!ws.hits(p.point(), corner, cornerHalf, i))
                continue;
            // The offset lets the corner keep its distance from the pointer for the whole drag
            // instead of jumping under it. It and the guide ends are written on every hit, so the
            // last hit's values remain, matching the selected corner.
            m_cornerOffset = { float(double(p.x) - corner.x()), float(double(p.y) - corner.y()) };
            // guideAnchors names, for corner c, the two corners the dotted guides run to; move
            // then sets the guides' starts at the pointer's target.
            for (int g = 0; g < 2; ++g)
                ws.view.setGuideEnd(
                    g, drawing.corner(i, ws.kind.guideAnchors[size_t(c)][size_t(g)]));
            hit.shown = true;
            hit.shape = i;
            hit.corner = c;
            hit.held = Selection::Corner;
        }
    }
    // The middle box is twice the size of the corner box: 40 pixels wide at scale 1.
    const double middleHalf = 20.0 * double(ws.targetScale());
    bool middle = false;
    for (int i = 0; i < drawing.shapeCount(); ++i) {
        if (!ws.hits(p.point(), drawing.centre(i), middleHalf, i))
            continue;
        hit.shown = true;
        hit.shape = i;
        middle = true;
    }
    // When both tests hit, held carries both bits; the shape is the last middle hit, while the
    // corner index stays from the corner test.
    if (middle)
        hit.held = Selection::Held(hit.held | Selection::Middle);
    return hit;
}

void ShapeDragging::cancel()
{
    Workspace &ws = m_workspace;
    ws.view.setGuidesVisible(false);
    // A copy exists only when the press hit a shown shape, so a drag that started on nothing
    // restores nothing.
    if (m_drag != Selection::Nothing && m_grabbed)
        ws.drawing.setShape(m_grabbedShape, *m_grabbed);
    m_drag = Selection::Nothing;
    m_grabbed.reset();
    ws.view.setMarkersHidden(false);
}

void ShapeDragging::pick(int shape, std::optional<int> corner)
{
    Workspace &ws = m_workspace;
    ws.view.setGuidesVisible(false);
    m_drag = Selection::Nothing;
    Selection picked = ws.selection();
    picked.shape = shape;
    picked.shown = true;
    // A keyboard pick holds either the corner or the middle, never both.
    picked.held = corner ? Selection::Corner : Selection::Middle;
    if (corner)
        picked.corner = *corner;
    // The width options show the picked shape's width, as they do after a press.
    ws.markWidthOption(shape);
    ws.drawing.setSelection(picked);
    ws.view.setMarkersHidden(false);
}

void ShapeDragging::nudge(double dx, double dy)
{
    Workspace &ws = m_workspace;
    const Selection selection = ws.selection();
    // Nothing happens when nothing is held, the selection is hidden, or the shape is deleted.
    if (selection.held == Selection::Nothing || !selection.shown
        || !ws.drawing.shown(selection.shape))
        return;
    // A corner and the middle held together move as the middle does.
    if (!selection.holds(Selection::Middle)) {
        const QPointF corner = ws.drawing.corner(selection.shape, selection.corner);
        ws.drawing.setCorner(
            selection.shape, selection.corner, { float(corner.x() + dx), float(corner.y() + dy) });
    } else {
        ws.drawing.moveShape(selection.shape, dx, dy);
    }
}

FloatPoint ShapeDragging::cornerTarget(FloatPoint p) const
{
    const int square = m_workspace.snapSquare();
    // A pointer that never left the press leaves the corner exactly where it is.
    if (p == m_pressedAt && square == 0) {
        const Selection &selection = m_workspace.selection();
        const QPointF corner = m_workspace.drawing.corner(selection.shape, selection.corner);
        return { float(corner.x()), float(corner.y()) };
    }
    // With the pointer at (105, 52) and an offset of (5, 2), the target is (100, 50) before any
    // snapping.
    const FloatPoint target { p.x - m_cornerOffset.x, p.y - m_cornerOffset.y };
    return square > 0 ? gridsnap::nearestGridPoint(target, square) : target;
}

void ShapeDragging::move(FloatPoint p)
{
    Workspace &ws = m_workspace;
    const int shape = ws.selection().shape;
    if (m_drag & Selection::Corner) {
        const FloatPoint target = cornerTarget(p);
        ws.view.setGuidesVisible(true);
        for (int g = 0; g < 2; ++g)
            ws.view.setGuideStart(g, target.point());
    }
    if ((m_drag & Selection::Middle) && ws.drawing.exists(shape)) {
        // Each step moves the shape by the difference from what has already been moved. The shape
        // therefore changes only when the count of whole squares changes, and no rounding builds
        // up. m_movedX and m_movedY start at 0 at each press.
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
    ws.view.setGuidesVisible(false);
    // The corner is set only if the selected shape still exists.
    if ((m_drag & Selection::Corner) && ws.drawing.exists(selection.shape))
        ws.drawing.setCorner(selection.shape, selection.corner, cornerTarget(p));
    if (m_drag != Selection::Nothing)
        ws.view.setMarkersHidden(false);
    m_drag = Selection::Nothing;
    // The copy is dropped, so a cancel after a release restores nothing.
    m_grabbed.reset();
}

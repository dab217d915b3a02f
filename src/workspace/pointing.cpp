// Pointing, selecting and dragging on the canvas: the press, move and release
// handlers and the hit tests they use.
#include "shapelines.h"
#include "workspacecontroller.h"

using Lines = CanvasModel::Lines;
using Marker = CanvasModel::Marker;

// The target is the centre of a square with sides of 2 × half, and a point counts only while the
// shape is shown, so a hidden shape can never be picked: with half 10 and a corner at (100, 100),
// x must lie strictly between 90 and 110.
bool WorkspaceController::hits(float x, float y, QPointF target, double half, int shape) const
{
    // Strict on all four sides: a point exactly half a box away is outside.
    return target.x() - half < x && x < target.x() + half && target.y() - half < y
        && y < target.y() + half && m_ws.shapeShown(shape);
}

// Only the left button does anything. The protractor's menu item and button are switched off first
// and come back only when shape1_visible hits a corner. So in protractor mode they stay off for
// the whole drag.
void WorkspaceController::press(int button, float x, float y)
{
    WorkspaceState &ws = m_ws;
    if (button != Left)
        return;
    ws.controls.setEnabled(QStringLiteral("mnubundoki"), false);
    ws.controls.setEnabled(QStringLiteral("cmdbundoki"), false);
    // In protractor mode the whole press belongs to the protractor's drag.
    if (ws.bundoki_on != 0)
        return;
    // A set compass with a radius of 0 draws no circle. The press then goes on to select like any
    // other.
    if (ws.compass_on == vbTrue && ws.program.compassRadius != 0)
        compassCircle(x, y);

    // Markers, the settings panel and both guide lines are hidden before the hit tests, so only a
    // fresh hit shows them again.
    ws.canvas.setMarkerVisible(Marker::Shape1, false);
    ws.canvas.setMarkerVisible(Marker::Shape2, false);
    ws.controls.setVisible(QStringLiteral("pictool1"), false);
    ws.controls.setEnabled(QStringLiteral("mnusettei"), false);
    ws.canvas.setLineVisible(Lines::ldummy, 0, false);
    ws.canvas.setLineVisible(Lines::ldummy, 1, false);
    // The press point is stored before the hit tests because shape1_visible reads it back to work
    // out the grab offset.
    ws.down_x = x;
    ws.down_y = y;
    shape1_visible(x, y);
    shape2_visible(x, y);
}

// Corners form the outer loop and shapes the inner one. Among all hits, the highest corner index
// wins, and for that corner the highest shape index.
void WorkspaceController::shape1_visible(float x, float y)
{
    WorkspaceState &ws = m_ws;
    const float s = ws.scale();
    // The test goes on after a hit: the last hit in this order is the one selected.
    for (int c = 0; c < ws.corners(); ++c) {
        for (int i = 0; i <= ws.table.lastShape; ++i) {
            const QPointF corner = ws.table.corner(i, c);
            if (!hits(x, y, corner, 10.0 * double(s), i))
                continue;
            ws.canvas.setMarkerVisible(Marker::Shape1, true);
            ws.controls.setVisible(QStringLiteral("pictool1"), true);
            ws.controls.setEnabled(QStringLiteral("mnusettei"), true);
            ws.controls.setEnabled(QStringLiteral("cmdbundoki"), true);
            ws.controls.setEnabled(QStringLiteral("mnubundoki"), true);
            ws.canvas.placeMarker(Marker::Shape1, float(corner.x() - 10.0 * double(s)),
                float(corner.y() - 10.0 * double(s)));
            // last_x and last_y hold the press point's offset from the corner. The drag and the
            // release subtract it from the pointer, so the corner keeps its place relative to the
            // pointer instead of jumping to it.
            ws.last_x = float(double(ws.down_x) - corner.x());
            ws.last_y = float(double(ws.down_y) - corner.y());
            // The two guide lines end at the corners that guideAnchors names for corner c; move
            // sets their starts.
            for (int g = 0; g < 2; ++g) {
                const QPointF anchor
                    = ws.table.corner(i, ws.kind.guideAnchors[size_t(c)][size_t(g)]);
                ws.canvas.setLineEnd(Lines::ldummy, g, float(anchor.x()), float(anchor.y()));
            }
            ws.cur_vertex = qint16(c);
            ws.cur_shape = qint16(i);
            markWidthOption(i);
            // One press can set both vertex_drag and shape_drag when it hits a corner and a centre
            // alike.
            ws.vertex_drag = vbTrue;
        }
    }
}

// Centres use a box twice as wide as corners (half 20 × s). As in shape1_visible, the last shape
// hit stays selected; this hit does not switch the protractor back on.
void WorkspaceController::shape2_visible(float x, float y)
{
    WorkspaceState &ws = m_ws;
    const float s = ws.scale();
    for (int i = 0; i <= ws.table.lastShape; ++i) {
        const QPointF centre = ws.table.centre(i, ws.corners());
        if (!hits(x, y, centre, 20.0 * double(s), i))
            continue;
        ws.canvas.setMarkerVisible(Marker::Shape2, true);
        ws.controls.setVisible(QStringLiteral("pictool1"), true);
        ws.controls.setEnabled(QStringLiteral("mnusettei"), true);
        ws.grab_cx = float(centre.x());
        ws.grab_cy = float(centre.y());
        // The marker's top-left corner is the centre less 20 × s on each axis, so the marker sits
        // centred on the shape.
        ws.canvas.placeMarker(Marker::Shape2, ws.grab_cx - 20 * s, ws.grab_cy - 20 * s);
        ws.cur_shape = qint16(i);
        markWidthOption(i);
        ws.shape_drag = vbTrue;
    }
}

// This is the same centre test as shape2_visible, so the custom cursor shows exactly where a press
// would grab a whole shape.
CanvasModel::Cursor WorkspaceController::pointerCursor(float x, float y) const
{
    const double half = 20.0 * double(m_ws.scale());
    for (int i = 0; i <= m_ws.table.lastShape; ++i)
        if (hits(x, y, m_ws.table.centre(i, m_ws.corners()), half, i))
            return CanvasModel::Cursor::Custom;
    return CanvasModel::Cursor::Arrow;
}

// Each option whose width equals the shape's Line1 width is clicked. If no option matches, the
// options stay as they were.
void WorkspaceController::markWidthOption(int shape)
{
    const int width = m_ws.canvas.line(Lines::Line1, shape).width;
    for (int k = 0; k < widthOptionCount; ++k)
        if (optionWidths[size_t(k)] == width)
            widthOptionClicked(k);
}

// The cursor follows every move. The drag part runs only when the buttons held are exactly the
// left one.
void WorkspaceController::move(int buttons, float x, float y)
{
    WorkspaceState &ws = m_ws;
    // The cursor is chosen against where the shapes are before this move.
    ws.canvas.setCursor(pointerCursor(x, y));
    if (buttons != Left)
        return;
    ws.canvas.setMarkerVisible(Marker::Shape1, false);
    ws.canvas.setMarkerVisible(Marker::Shape2, false);
    if (ws.bundoki_on == vbTrue) {
        lkakudo_move(x, y);
        return;
    }
    // Only the guide lines follow the pointer during a corner drag; the corner itself moves on
    // release.
    if (ws.vertex_drag == vbTrue) {
        for (int g = 0; g < 2; ++g) {
            ws.canvas.setLineVisible(Lines::ldummy, g, true);
            ws.canvas.setLineStart(Lines::ldummy, g, x - ws.last_x, y - ws.last_y);
        }
    }
    // The shape moves by the step since the last move, and down_x and down_y then take the new
    // point. A press at (100, 100) and moves to (105, 98) and then (107, 98) translate by (5, −2)
    // and then (2, 0).
    if (ws.shape_drag == vbTrue && shapelines::exists(ws, ws.cur_shape)) {
        shapelines::translate(
            ws, ws.cur_shape, double(x) - double(ws.down_x), double(y) - double(ws.down_y));
        shapelines::store_shape(ws, ws.cur_shape);
    }
    ws.down_x = x;
    ws.down_y = y;
}

// When the shape kind asks for it, any button's release ends the compass. Everything else needs
// the left button.
void WorkspaceController::release(int button, float x, float y)
{
    WorkspaceState &ws = m_ws;
    if (ws.kind.anyReleaseEndsCompass)
        ws.compass_on = vbFalse;
    if (button != Left)
        return;
    const float s = ws.scale();
    const bool usable = shapelines::exists(ws, ws.cur_shape);
    if (ws.vertex_drag == vbTrue && usable) {
        ws.canvas.setLineVisible(Lines::ldummy, 0, false);
        ws.canvas.setLineVisible(Lines::ldummy, 1, false);
        // The corner lands at the pointer less the grab offset, which is where the guide lines'
        // starts were drawn.
        shapelines::setCorner(ws, ws.cur_shape, ws.cur_vertex, x - ws.last_x, y - ws.last_y);
        shapelines::store_shape(ws, ws.cur_shape);
        const QPointF corner = ws.table.corner(ws.cur_shape, ws.cur_vertex);
        ws.canvas.placeMarker(Marker::Shape1, float(corner.x() - 10.0 * double(s)),
            float(corner.y() - 10.0 * double(s)));
        if (ws.shapeShown(ws.cur_shape))
            ws.canvas.setMarkerVisible(Marker::Shape1, true);
    }
    if (ws.shape_drag == vbTrue && usable) {
        shapelines::store_shape(ws, ws.cur_shape);
        const QPointF centre = ws.table.centre(ws.cur_shape, ws.corners());
        ws.grab_cx = float(centre.x());
        ws.grab_cy = float(centre.y());
        ws.canvas.placeMarker(Marker::Shape2, ws.grab_cx - 20 * s, ws.grab_cy - 20 * s);
        if (ws.shapeShown(ws.cur_shape))
            ws.canvas.setMarkerVisible(Marker::Shape2, true);
    }
    // These flags are cleared only on a left release. Any other button returns earlier and leaves
    // a drag running.
    ws.shape_drag = vbFalse;
    ws.vertex_drag = vbFalse;
    ws.compass_on = vbFalse;
    ws.bundoki_on = vbFalse;
}

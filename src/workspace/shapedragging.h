// Selecting and dragging shapes, as every tool that hands its press on does: a press
// selects the corner or the middle of a shape under the pointer, a drag of a corner
// shows where it would go with two dotted guides and puts it there at the release, a
// drag of the middle moves the whole shape. One exists per opening of the window and
// keeps the drag that is going, whichever tool the press went to.
#pragma once

#include "shapes/drawing.h"

#include <optional>

struct Workspace;

class ShapeDragging
{
public:
    explicit ShapeDragging(Workspace &workspace);

    void press(FloatPoint p);
    void move(FloatPoint p);
    // Commits the drag that is going, if any.
    void release(FloatPoint p);
    // Lets go of the drag that is going: the shape goes back to where the press found
    // it, and the selection shows again.
    void cancel();

    // Selects as a click on the corner (or, without one, the middle) of a shape would,
    // without dragging: the keyboard's way to a shape.
    void pick(int shape, std::optional<int> corner);
    // Moves what the selection holds by (dx, dy) pixels, as a drag would.
    void nudge(double dx, double dy);

private:
    // Where the grabbed corner goes for the pointer at p: on the nearest grid point
    // while snapping is on.
    FloatPoint cornerTarget(FloatPoint p) const;
    // The press's hit tests: what lies under p, as the selection holds it.
    Selection hitTest(FloatPoint p);

    Workspace &m_workspace;
    Selection::Held m_drag = Selection::Nothing;
    // The dragged shape as the press found it, and its index.
    std::optional<DrawnShape> m_grabbed;
    int m_grabbedShape = 0;
    FloatPoint m_last; // where the pointer was at the press or the last move
    FloatPoint m_cornerOffset; // from the grabbed corner to the pointer
    // Where the press was, and while snapping how far the shape has moved since.
    FloatPoint m_pressedAt;
    double m_movedX = 0, m_movedY = 0;
};

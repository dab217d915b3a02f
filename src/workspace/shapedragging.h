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
    // Lets go of the drag that is going without committing it.
    void cancel();

    // What a press picked last: a corner of the selected shape, its middle, or nothing.
    enum class Picked { Nothing, Corner, Middle };
    Picked picked() const { return m_picked; }
    // Selects as a click on the corner (or, without one, the middle) of a shape would,
    // without dragging: the keyboard's way to a shape.
    void pick(int shape, std::optional<int> corner);
    // Moves what is picked by (dx, dy) pixels, as a drag would.
    void nudge(double dx, double dy);

private:
    // What the press grabbed. A small shape can have a corner and its middle under
    // the pointer at once; then both are dragged.
    enum Drag : unsigned char { None = 0, Corner = 1, Middle = 2, CornerAndMiddle = 3 };

    void grabCorner(FloatPoint p);
    void grabMiddle(FloatPoint p);
    // Where the grabbed corner goes for the pointer at p: on the nearest grid point
    // while snapping is on.
    FloatPoint cornerTarget(FloatPoint p) const;

    Workspace &m_workspace;
    Drag m_drag = None;
    Picked m_picked = Picked::Nothing;
    FloatPoint m_last; // where the pointer was at the press or the last move
    FloatPoint m_cornerOffset; // from the grabbed corner to the pointer
    // While snapping: where the press was, and how far the shape has moved since.
    FloatPoint m_pressedAt;
    double m_movedX = 0, m_movedY = 0;
};

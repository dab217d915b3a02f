// Selecting and dragging shapes: a press selects the corner or the middle of a shape
// under the pointer, a drag of a corner shows where it would go with two dotted guides
// and puts it there at the release, a drag of the middle moves the whole shape.
#pragma once

#include "canvastool.h"

struct Workspace;

class PointerTool : public CanvasTool
{
public:
    explicit PointerTool(Workspace &workspace);

    void press(FloatPoint p) override;
    void move(FloatPoint p) override;
    void release(FloatPoint p) override;

private:
    // What the press grabbed. A small shape can have a corner and its middle under
    // the pointer at once; then both are dragged.
    enum Drag : unsigned char { None = 0, Corner = 1, Middle = 2, CornerAndMiddle = 3 };

    void grabCorner(FloatPoint p);
    void grabMiddle(FloatPoint p);

    Workspace &m_workspace;
    Drag m_drag = None;
    FloatPoint m_last; // where the pointer was at the press or the last move
    FloatPoint m_cornerOffset; // from the grabbed corner to the pointer
};

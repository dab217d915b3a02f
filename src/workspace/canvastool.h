// An input mode of the workspace canvas. The controller hands every press, move and
// release of the left button to the tool that is active, one at a time.
#pragma once

#include "shapes/shapetable.h"

class CanvasTool
{
public:
    virtual ~CanvasTool() = default;

    // The left button went down at p.
    virtual void press(FloatPoint p) = 0;
    // The pointer moved to p with the left button alone held.
    virtual void move(FloatPoint p) = 0;
    // The left button came up at p.
    virtual void release(FloatPoint p) = 0;
};

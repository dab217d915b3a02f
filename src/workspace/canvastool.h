// An input mode of the workspace canvas. The controller hands every press, move and
// release of the left button to the tool that is active, one at a time. A tool owns
// the gesture from its press to its release, and can be told to let go of it: then
// whatever the gesture changed goes back to how the press found it. A tool that is
// used once (the compass, the protractor) is begun by its command and ends itself,
// handing the canvas back to the pointer.
#pragma once

#include "shapes/drawing.h"

#include <Qt>

class CanvasTool
{
public:
    virtual ~CanvasTool() = default;

    // The left button went down at p.
    virtual void press(FloatPoint p) = 0;
    // The pointer moved to p with the left button alone held.
    virtual void move(FloatPoint p) = 0;
    // A button came up at p. Most tools act on the left button only.
    virtual void release(Qt::MouseButton button, FloatPoint p) = 0;
    // The gesture since the press is let go: nothing it did stays, and the tool stays
    // armed for another press.
    virtual void cancel() = 0;
};

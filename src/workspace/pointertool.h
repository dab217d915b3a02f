// The pointer, the tool the canvas belongs to unless the compass or the protractor
// was begun: it selects and drags shapes.
#pragma once

#include "canvastool.h"

class ShapeDragging;

class PointerTool : public CanvasTool
{
public:
    explicit PointerTool(ShapeDragging &dragging);

    void press(FloatPoint p) override;
    void move(FloatPoint p) override;
    void release(Qt::MouseButton button, FloatPoint p) override;
    void cancel() override;

private:
    ShapeDragging &m_dragging;
};

/*
 * Passes every canvas press, move and cancel straight to the shared shape dragging; a release
 * reaches it only when it is the left button's.
 */
#include "pointertool.h"

#include "shapedragging.h"

PointerTool::PointerTool(ShapeDragging &dragging)
    : m_dragging(dragging)
{
}

void PointerTool::press(FloatPoint p)
{
    m_dragging.press(p);
}

void PointerTool::move(FloatPoint p)
{
    m_dragging.move(p);
}

void PointerTool::cancel()
{
    m_dragging.cancel();
}

void PointerTool::release(Qt::MouseButton button, FloatPoint p)
{
    if (button == Qt::LeftButton)
        m_dragging.release(p);
}

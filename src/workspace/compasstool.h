// The compass: "コンパス" asks for a radius in grid squares; the next press on the
// canvas draws a circle of that radius around the pointer, and then selects and drags
// as the pointer does. The release of the left button ends it (in the quadrilateral
// window the release of any button). Circles stay until "円をけす".
#pragma once

#include "canvastool.h"

class Dialogs;
class ShapeDragging;
class ToolDialogs;
struct Workspace;

class CompassTool : public CanvasTool
{
public:
    CompassTool(Workspace &workspace, ShapeDragging &dragging);

    // Asks for the radius; whatever the dialog ends with, the next press draws. Text
    // that is no number, or too large a number, is refused with a message and the
    // dialog stays open; closing it keeps the radius last accepted.
    void begin(ToolDialogs &toolDialogs, Dialogs &dialogs);
    void eraseCircles();

    void press(FloatPoint p) override;
    void move(FloatPoint p) override;
    void release(Qt::MouseButton button, FloatPoint p) override;
    // Takes the press's circle away again; the compass stays armed.
    void cancel() override;

private:
    void end();

    Workspace &m_workspace;
    ShapeDragging &m_dragging;
    std::vector<CompassCircle> m_circlesBefore; // the circles when the press came
};

// The compass: "コンパス" asks for a radius in grid squares; the next press on the
// canvas draws a circle of that radius around the pointer, and then selects and drags
// as the pointer does. Circles stay until "円をけす".
#pragma once

#include "canvastool.h"

class PointerTool;
class ToolDialogs;
struct Workspace;

class CompassTool : public CanvasTool
{
public:
    CompassTool(Workspace &workspace, PointerTool &pointer);

    // Asks for the radius; whatever the dialog ends with, the next press draws.
    void start(ToolDialogs &dialogs);
    void eraseCircles();

    void press(FloatPoint p) override;
    void move(FloatPoint p) override;
    void release(FloatPoint p) override;

private:
    Workspace &m_workspace;
    PointerTool &m_pointer;
};

// The protractor: with a corner selected, "ぶんどき" asks for an angle and lays two
// arms at the corner, opened at that angle. The next drag on the canvas turns both
// arms after the pointer, keeping the angle between them; "ぶんどきをけす" removes them.
#pragma once

#include "canvastool.h"

class Dialogs;
class PointerTool;
class ToolDialogs;
struct Workspace;

class ProtractorTool : public CanvasTool
{
public:
    ProtractorTool(Workspace &workspace, PointerTool &pointer);

    // Only an angle between 0 and 180 degrees, both excluded, is taken; another is
    // refused with a message and the dialog stays open for a new one.
    static bool acceptsAngle(int angle) { return angle > 0 && angle < 180; }

    void start(ToolDialogs &toolDialogs, Dialogs &dialogs);
    void clear();

    // The press and the drag belong wholly to the protractor. The release still ends
    // whatever drag of a shape the pointer had going, as every left release does.
    void press(FloatPoint) override { }
    void move(FloatPoint p) override;
    void release(FloatPoint p) override;

private:
    void showArms();

    Workspace &m_workspace;
    PointerTool &m_pointer;
};

// The protractor: with a corner selected, "ぶんどき" asks for an angle and lays two
// arms at the corner, opened at that angle. The next drag on the canvas turns both
// arms after the pointer, keeping the angle between them; "ぶんどきをけす" removes them.
#pragma once

#include "canvastool.h"

class Dialogs;
class ToolDialogs;
struct Workspace;

class ProtractorTool : public CanvasTool
{
public:
    explicit ProtractorTool(Workspace &workspace);

    // Only an angle between 0 and 180 degrees, both excluded, is taken; another is
    // refused with a message and the dialog stays open for a new one.
    static bool acceptsAngle(int angle) { return angle > 0 && angle < 180; }

    void start(ToolDialogs &toolDialogs, Dialogs &dialogs);
    void clear();

    // The press belongs wholly to the protractor and starts no drag of a shape, so
    // there is nothing to commit at the release.
    void press(FloatPoint) override { }
    void move(FloatPoint p) override;
    void release(FloatPoint) override { }

private:
    void showArms();

    Workspace &m_workspace;
};

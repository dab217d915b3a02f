// The protractor: with a corner selected, "ぶんどき" asks for an angle and lays two
// arms at the corner, opened at that angle. The next drag on the canvas turns both
// arms after the pointer, keeping the angle between them; "ぶんどきをけす" removes them.
#pragma once

#include "canvastool.h"

class Dialogs;
class ShapeDragging;
class ToolDialogs;
struct Workspace;

class ProtractorTool : public CanvasTool
{
public:
    ProtractorTool(Workspace &workspace, ShapeDragging &dragging);

    // Only an angle between 0 and 180 degrees, both excluded, is taken; another is
    // refused with a message and the dialog stays open for a new one.
    static bool acceptsAngle(int angle) { return angle > 0 && angle < 180; }

    // Lays the arms at the selected corner and asks for the angle; the next drag on
    // the canvas turns them.
    void begin(ToolDialogs &toolDialogs, Dialogs &dialogs);
    // Takes the arms away; the next drag still belongs to the protractor.
    void clear();
    // The arms are out, or are about to be: the angle is being asked for.
    bool armsOut() const;

    // The press and the drag belong wholly to the protractor. The release of the left
    // button ends it, and still ends whatever drag of a shape was going, as every left
    // release does.
    // The press selects nothing and leaves the selection's markers as they were; the
    // drag that follows turns the arms.
    void press(FloatPoint p) override;
    void move(FloatPoint p) override;
    void release(Qt::MouseButton button, FloatPoint p) override;
    // The arms go back to where the press found them.
    void cancel() override;

private:
    void showArms();

    Workspace &m_workspace;
    ShapeDragging &m_dragging;
    ProtractorArms m_armsBefore; // the arms when the press came
    bool m_asking = false; // the angle dialog is open
};

// Where every control of a workspace window goes for a given client size. Each
// value is given in layout units at scale 1, where a client area 1016 pixels wide
// shows one unit as one pixel; it is multiplied by the scale and rounded to a whole
// pixel with halves going to the even neighbour.
//
// Two scales are at work. The canvas and everything on it (shape 0, the markers, the
// problem panel) use the window's scale s = client width / 1016. The tool column and
// everything in it use the tool scale t = min(s, client height / 680): the column
// needs 670 units of height, so on a screen wider than 4:3 it shrinks until it fits,
// and the canvas starts at its right edge and takes the rest of the width. On 4:3 and
// 5:4 screens t = s and both halves of the window scale alike.
#pragma once

#include <QRect>
#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace layout
{

// The controls of a workspace window that the layout places, in the order it places
// them.
enum class Control {
    Canvas, // picmain
    ToolColumn, // pictool
    SettingsPanel, // pictool1: the selected shape's settings
    InstrumentPanel, // pictool2: compass and protractor
    ShowProblems, // cmdmondai
    ProblemPanel, // picmondai, on the canvas
    ProblemText, // lblmondai
    ProblemHint, // lblsetumei
    NextProblem, // cmdtugi
    PreviousProblem, // cmdmodoru
    Load, // cmdyomikomi
    Save, // cmdhozon
    NewShape, // cmdsankaku
    HideGrid, // cmdhkesu
    ShowGrid, // cmdhdasu
    Colour, // cmdiro
    WidthThin, // op1_0
    WidthNormal, // op1_1
    WidthThick, // op1_2
    WidthThickest, // op1_3
    DeleteShape, // cmdkesu
    Compass, // cmdcompas
    EraseCircles, // cmdyarinaosi
    Protractor, // cmdbundoki
    ClearProtractor, // cmdclear
    RestoreShapes, // cmdmodosu
    Back, // cmdend
};
inline constexpr int controlCount = int(Control::Back) + 1;

// The name the window's design gives a control: its objectName, which those who
// script the program find it by. Set once, where the window makes the control.
QString objectName(Control control);

// The width options op1_0 … op1_3 in order.
inline constexpr std::array<Control, 4> widthOptions { Control::WidthThin, Control::WidthNormal,
    Control::WidthThick, Control::WidthThickest };

// The window's scale: client width / 1016, in single precision, times the desktop's
// scale for text and controls (1 unless the pupil's desktop asks for larger ones:
// 1.25 or 1.5 make everything of the window that much larger on screen).
float scaleFor(int clientWidth, double desktopScale = 1);

// The tool column's scale: the window's scale, or less where the client area is too
// low for the column, min(s, client height / 680), in single precision.
float toolScaleFor(int clientWidth, int clientHeight, double desktopScale = 1);

struct Placement {
    std::optional<Control> container; // empty for the window's client area
    QRect rect; // in pixels of its container
    std::optional<double> fontPoints; // for the controls whose text follows the scale
};

struct WorkspaceLayout {
    float scale = 1; // what lies on the canvas (the problem panel), desktop scale included
    float toolScale = 1; // the tool column and what lies in it
    std::array<Placement, controlCount> placements {}; // by control

    const Placement &operator[](Control control) const { return placements[size_t(control)]; }
    QRect rect(Control control) const { return (*this)[control].rect; }
};

// border is the width of the frame of the problem panel on each side, which makes
// its inner size smaller than its outer size.
WorkspaceLayout workspaceLayout(
    int clientWidth, int clientHeight, int panelBorder = 0, double desktopScale = 1);

} // namespace layout

#include "layout.h"

#include "platform/numbers.h"

#include <algorithm>

namespace layout
{

namespace
{

// The tool column is 670 units high (cmdend ends there); 680 leaves a margin of 10
// units below it, as at the top.
constexpr float toolColumnUnits = 680.0f;

} // namespace

float scaleFor(int clientWidth, double desktopScale)
{
    if (desktopScale != 1)
        return float(double(clientWidth) * desktopScale) / 1016.0f;
    return float(clientWidth) / 1016.0f;
}

float toolScaleFor(int clientWidth, int clientHeight, double desktopScale)
{
    return std::min(scaleFor(clientWidth, desktopScale), float(clientHeight) / toolColumnUnits);
}

QString objectName(Control control)
{
    static const std::array<const char *, controlCount> names { "picmain", "pictool", "pictool1",
        "pictool2", "cmdmondai", "picmondai", "lblmondai", "lblsetumei", "cmdtugi", "cmdmodoru",
        "cmdyomikomi", "cmdhozon", "cmdsankaku", "cmdhkesu", "cmdhdasu", "cmdiro", "op1_0", "op1_1",
        "op1_2", "op1_3", "cmdkesu", "cmdcompas", "cmdyarinaosi", "cmdbundoki", "cmdclear",
        "cmdmodosu", "cmdend" };
    return QString::fromLatin1(names[size_t(control)]);
}

WorkspaceLayout workspaceLayout(
    int clientWidth, int clientHeight, int panelBorder, double desktopScale)
{
    WorkspaceLayout result;
    // The problem panel lies on the canvas but is text to read: it grows with the
    // desktop's scale, as the tool column does.
    const float s = scaleFor(clientWidth, desktopScale);
    const float t = toolScaleFor(clientWidth, clientHeight, desktopScale);
    result.scale = s;
    result.toolScale = t;
    const double W = clientWidth;
    const double H = clientHeight;
    const auto px = [](double v) { return int(numbers::roundHalfEven16Clamped(v)); };
    // A row whose four values are given in pixels already (formulas in W and H).
    const auto placePixels = [&](Control control, std::optional<Control> container, double left,
                                 double top, double width, double height) {
        result.placements[size_t(control)]
            = { container, QRect(px(left), px(top), px(width), px(height)), std::nullopt };
    };
    // A row of the tool column, in layout units at the tool scale.
    const auto tool = [&](Control control, Control container, double left, double top, double width,
                          double height) {
        const double k = t;
        placePixels(control, container, k * left, k * top, k * width, k * height);
    };
    using enum Control;

    // The canvas starts at the tool column's right edge and takes the rest of the width.
    const double toolWidth = double(t) * 100;
    const int canvasLeft = px(toolWidth);
    result.placements[size_t(Canvas)]
        = { std::nullopt, QRect(canvasLeft, 0, clientWidth - canvasLeft, px(H)), std::nullopt };
    placePixels(ToolColumn, std::nullopt, 0, 0, toolWidth, H);
    tool(SettingsPanel, ToolColumn, 10, 260, 80, 200);
    tool(InstrumentPanel, ToolColumn, 10, 500, 80, 136);
    tool(ShowProblems, ToolColumn, 10, 20, 80, 30);
    // The problem panel takes the right half of the canvas.
    const double halfCanvas = (W - toolWidth) / 2;
    placePixels(ProblemPanel, Canvas, halfCanvas, 0, halfCanvas, double(s) * 200);

    const QRect panel = result.rect(ProblemPanel);
    const double innerWidth = panel.width() - 2 * panelBorder;
    const double innerHeight = panel.height() - 2 * panelBorder;
    placePixels(ProblemText, ProblemPanel, double(s) * 10, double(s) * 10,
        innerWidth - double(s) * 20, innerHeight - double(s) * 50);
    const double bottomRow = innerHeight - double(s) * 30;
    placePixels(
        ProblemHint, ProblemPanel, double(s) * 5, bottomRow, double(s) * 230, double(s) * 20);
    placePixels(
        NextProblem, ProblemPanel, double(s) * 350, bottomRow, double(s) * 100, double(s) * 26);
    placePixels(
        PreviousProblem, ProblemPanel, double(s) * 250, bottomRow, double(s) * 100, double(s) * 26);

    tool(Load, ToolColumn, 10, 55, 80, 30);
    tool(Save, ToolColumn, 10, 90, 80, 30);
    tool(NewShape, ToolColumn, 10, 125, 80, 60);
    tool(HideGrid, ToolColumn, 10, 190, 80, 30);
    tool(ShowGrid, ToolColumn, 10, 225, 80, 30);
    tool(Colour, SettingsPanel, 4, 5, 70, 30);
    tool(WidthThin, SettingsPanel, 4, 40, 70, 30);
    tool(WidthNormal, SettingsPanel, 4, 70, 70, 30);
    tool(WidthThick, SettingsPanel, 4, 100, 70, 30);
    tool(WidthThickest, SettingsPanel, 4, 130, 70, 30);
    tool(DeleteShape, SettingsPanel, 4, 165, 70, 30);
    tool(Compass, InstrumentPanel, 4, 2, 70, 30);
    tool(EraseCircles, InstrumentPanel, 4, 35, 70, 30);
    tool(Protractor, InstrumentPanel, 4, 68, 70, 30);
    tool(ClearProtractor, InstrumentPanel, 4, 101, 70, 30);
    tool(RestoreShapes, ToolColumn, 10, 465, 80, 30);
    tool(Back, ToolColumn, 10, 640, 80, 30);

    const auto font = [&](float scale, std::initializer_list<Control> controls, double units) {
        for (const Control control : controls)
            result.placements[size_t(control)].fontPoints = double(scale) * units;
    };
    font(t, { NewShape }, 13);
    font(t, { Colour, DeleteShape, RestoreShapes, Back, Load, Save, ShowProblems }, 12);
    font(s, { NextProblem, PreviousProblem, ProblemHint }, 12);
    font(t, { WidthThin, WidthNormal, WidthThick, WidthThickest }, 11);
    font(t, { HideGrid, ShowGrid, Compass, EraseCircles, Protractor, ClearProtractor }, 10);
    font(s, { ProblemText }, 20);
    return result;
}

} // namespace layout

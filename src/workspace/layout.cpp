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

float scaleFor(int clientWidth)
{
    return float(clientWidth) / 1016.0f;
}

float toolScaleFor(int clientWidth, int clientHeight)
{
    return std::min(scaleFor(clientWidth), float(clientHeight) / toolColumnUnits);
}

const Placement *WorkspaceLayout::find(const QString &control) const
{
    for (const Placement &p : placements)
        if (p.control == control)
            return &p;
    return nullptr;
}

WorkspaceLayout workspaceLayout(int clientWidth, int clientHeight, int panelBorder)
{
    WorkspaceLayout result;
    const float s = scaleFor(clientWidth);
    const float t = toolScaleFor(clientWidth, clientHeight);
    result.scale = s;
    result.toolScale = t;
    const double W = clientWidth;
    const double H = clientHeight;
    const auto px = [](double v) { return int(numbers::roundHalfEven16Clamped(v)); };
    // A row whose four values are given in pixels already (formulas in W and H).
    const auto placePixels = [&](const char *name, const char *container, double left, double top,
                                 double width, double height) {
        result.placements.push_back({ QString::fromLatin1(name), QString::fromLatin1(container),
            QRect(px(left), px(top), px(width), px(height)) });
    };
    // A row of the tool column, in layout units at the tool scale.
    const auto tool = [&](const char *name, const char *container, double left, double top,
                          double width, double height) {
        const double k = t;
        placePixels(name, container, k * left, k * top, k * width, k * height);
    };

    // The canvas starts at the tool column's right edge and takes the rest of the width.
    const double toolWidth = double(t) * 100;
    const int canvasLeft = px(toolWidth);
    result.placements.push_back({ QStringLiteral("picmain"), QString(),
        QRect(canvasLeft, 0, clientWidth - canvasLeft, px(H)) });
    placePixels("pictool", "", 0, 0, toolWidth, H);
    tool("pictool1", "pictool", 10, 260, 80, 200);
    tool("pictool2", "pictool", 10, 500, 80, 136);
    tool("cmdmondai", "pictool", 10, 20, 80, 30);
    // The problem panel takes the right half of the canvas.
    const double halfCanvas = (W - toolWidth) / 2;
    placePixels("picmondai", "picmain", halfCanvas, 0, halfCanvas, double(s) * 200);

    const QRect panel = result.placements.back().rect;
    const double innerWidth = panel.width() - 2 * panelBorder;
    const double innerHeight = panel.height() - 2 * panelBorder;
    placePixels("lblmondai", "picmondai", double(s) * 10, double(s) * 10,
        innerWidth - double(s) * 20, innerHeight - double(s) * 50);
    const double bottomRow = innerHeight - double(s) * 30;
    placePixels(
        "lblsetumei", "picmondai", double(s) * 5, bottomRow, double(s) * 230, double(s) * 20);
    placePixels(
        "cmdtugi", "picmondai", double(s) * 350, bottomRow, double(s) * 100, double(s) * 26);
    placePixels(
        "cmdmodoru", "picmondai", double(s) * 250, bottomRow, double(s) * 100, double(s) * 26);

    tool("cmdyomikomi", "pictool", 10, 55, 80, 30);
    tool("cmdhozon", "pictool", 10, 90, 80, 30);
    tool("cmdsankaku", "pictool", 10, 125, 80, 60);
    tool("cmdhkesu", "pictool", 10, 190, 80, 30);
    tool("cmdhdasu", "pictool", 10, 225, 80, 30);
    tool("cmdiro", "pictool1", 4, 5, 70, 30);
    tool("op1_0", "pictool1", 4, 40, 70, 30);
    tool("op1_1", "pictool1", 4, 70, 70, 30);
    tool("op1_2", "pictool1", 4, 100, 70, 30);
    tool("op1_3", "pictool1", 4, 130, 70, 30);
    tool("cmdkesu", "pictool1", 4, 165, 70, 30);
    tool("cmdcompas", "pictool2", 4, 2, 70, 30);
    tool("cmdyarinaosi", "pictool2", 4, 35, 70, 30);
    tool("cmdbundoki", "pictool2", 4, 68, 70, 30);
    tool("cmdclear", "pictool2", 4, 101, 70, 30);
    tool("cmdmodosu", "pictool", 10, 465, 80, 30);
    tool("cmdend", "pictool", 10, 640, 80, 30);

    const auto font = [&](float scale, std::initializer_list<const char *> names, double units) {
        for (const char *name : names)
            result.fonts.push_back({ QString::fromLatin1(name), double(scale) * units });
    };
    font(t, { "cmdsankaku" }, 13);
    font(t, { "cmdiro", "cmdkesu", "cmdmodosu", "cmdend", "cmdyomikomi", "cmdhozon", "cmdmondai" },
        12);
    font(s, { "cmdtugi", "cmdmodoru", "lblsetumei" }, 12);
    font(t, { "op1_0", "op1_1", "op1_2", "op1_3" }, 11);
    font(t, { "cmdhkesu", "cmdhdasu", "cmdcompas", "cmdyarinaosi", "cmdbundoki", "cmdclear" }, 10);
    font(s, { "lblmondai" }, 20);
    return result;
}

} // namespace layout

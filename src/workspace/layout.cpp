#include "layout.h"

#include "platform/numbers.h"

namespace layout
{

float scaleFor(int clientWidth)
{
    return float(clientWidth) / 1016.0f;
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
    result.scale = s;
    const double W = clientWidth;
    const double H = clientHeight;
    const auto px = [](double v) { return int(numbers::roundHalfEven16Clamped(v)); };
    // A row whose four values are given in pixels already (formulas in W and H).
    const auto placePixels
        = [&](const char *name, double left, double top, double width, double height) {
              result.placements.push_back(
                  { QString::fromLatin1(name), QRect(px(left), px(top), px(width), px(height)) });
          };
    // A row in design units.
    const auto place = [&](const char *name, double left, double top, double width, double height) {
        placePixels(name, double(s) * left, double(s) * top, double(s) * width, double(s) * height);
    };

    placePixels("picmain", double(s) * 100, 0, W - double(s) * 100, H);
    placePixels("pictool", 0, 0, double(s) * 100, H);
    place("pictool1", 10, 260, 80, 200);
    place("pictool2", 10, 500, 80, 136);
    place("cmdmondai", 10, 20, 80, 30);
    placePixels(
        "picmondai", (W - double(s) * 100) / 2, 0, (W - double(s) * 100) / 2, double(s) * 200);

    const QRect panel = result.placements.back().rect;
    const double innerWidth = panel.width() - 2 * panelBorder;
    const double innerHeight = panel.height() - 2 * panelBorder;
    placePixels("lblmondai", double(s) * 10, double(s) * 10, innerWidth - double(s) * 20,
        innerHeight - double(s) * 50);
    const double bottomRow = innerHeight - double(s) * 30;
    placePixels("lblsetumei", double(s) * 5, bottomRow, double(s) * 230, double(s) * 20);
    placePixels("cmdtugi", double(s) * 350, bottomRow, double(s) * 100, double(s) * 26);
    placePixels("cmdmodoru", double(s) * 250, bottomRow, double(s) * 100, double(s) * 26);

    place("cmdyomikomi", 10, 55, 80, 30);
    place("cmdhozon", 10, 90, 80, 30);
    place("cmdsankaku", 10, 125, 80, 60);
    place("cmdhkesu", 10, 190, 80, 30);
    place("cmdhdasu", 10, 225, 80, 30);
    place("cmdiro", 4, 5, 70, 30);
    place("op1_0", 4, 40, 70, 30);
    place("op1_1", 4, 70, 70, 30);
    place("op1_2", 4, 100, 70, 30);
    place("op1_3", 4, 130, 70, 30);
    place("cmdkesu", 4, 165, 70, 30);
    place("cmdcompas", 4, 2, 70, 30);
    place("cmdyarinaosi", 4, 35, 70, 30);
    place("cmdbundoki", 4, 68, 70, 30);
    place("cmdclear", 4, 101, 70, 30);
    place("cmdmodosu", 10, 465, 80, 30);
    place("cmdend", 10, 640, 80, 30);

    const auto font = [&](std::initializer_list<const char *> names, double design) {
        for (const char *name : names)
            result.fonts.push_back({ QString::fromLatin1(name), double(s) * design });
    };
    font({ "cmdsankaku" }, 13);
    font({ "cmdiro", "cmdkesu", "cmdmodosu", "cmdend", "cmdyomikomi", "cmdhozon", "cmdmondai",
             "cmdtugi", "cmdmodoru", "lblsetumei" },
        12);
    font({ "op1_0", "op1_1", "op1_2", "op1_3" }, 11);
    font({ "cmdhkesu", "cmdhdasu", "cmdcompas", "cmdyarinaosi", "cmdbundoki", "cmdclear" }, 10);
    font({ "lblmondai" }, 20);
    return result;
}

} // namespace layout

#include "workspace/layout.h"

#include <gtest/gtest.h>

namespace
{

QRect at(const layout::WorkspaceLayout &layout, const char *name)
{
    const layout::Placement *placement = layout.find(QString::fromLatin1(name));
    EXPECT_NE(placement, nullptr) << name;
    return placement ? placement->rect : QRect();
}

} // namespace

TEST(Layout, LayoutUnitsArePixelsAtWidth1016)
{
    const layout::WorkspaceLayout layout = layout::workspaceLayout(1016, 700);
    EXPECT_FLOAT_EQ(layout.scale, 1.0f);
    EXPECT_EQ(at(layout, "picmain"), QRect(100, 0, 916, 700));
    EXPECT_EQ(at(layout, "pictool"), QRect(0, 0, 100, 700));
    EXPECT_EQ(at(layout, "pictool1"), QRect(10, 260, 80, 200));
    EXPECT_EQ(at(layout, "cmdsankaku"), QRect(10, 125, 80, 60));
    EXPECT_EQ(at(layout, "op1_3"), QRect(4, 130, 70, 30));
    EXPECT_EQ(at(layout, "cmdend"), QRect(10, 640, 80, 30));
    // The problem panel takes the right half of the canvas; its children are
    // placed from its inner size.
    EXPECT_EQ(at(layout, "picmondai"), QRect(458, 0, 458, 200));
    EXPECT_EQ(at(layout, "lblmondai"), QRect(10, 10, 438, 150));
    EXPECT_EQ(at(layout, "cmdtugi"), QRect(350, 170, 100, 26));
    EXPECT_EQ(at(layout, "lblsetumei"), QRect(5, 170, 230, 20));
    ASSERT_EQ(layout.placements.size(), 27u);
    EXPECT_EQ(layout.placements.front().control, QStringLiteral("picmain"));
    EXPECT_EQ(layout.placements.back().control, QStringLiteral("cmdend"));
}

TEST(Layout, ScalesAndRoundsHalfToEven)
{
    // s = 800 / 1016: the tool column is 78.74 → 79 pixels and the canvas follows it.
    const layout::WorkspaceLayout layout = layout::workspaceLayout(800, 577);
    EXPECT_EQ(at(layout, "pictool"), QRect(0, 0, 79, 577));
    EXPECT_EQ(at(layout, "picmain"), QRect(79, 0, 721, 577));
    // cmdend's bottom lies at about 670 s.
    const QRect end = at(layout, "cmdend");
    EXPECT_NEAR(end.top() + end.height(), 670 * 800 / 1016.0, 1.0);

    // 508 pixels: s = 0.5, so lblsetumei's left at 5 layout units is 2.5 → 2 and the
    // other halfway values go to their even neighbour.
    const layout::WorkspaceLayout half = layout::workspaceLayout(508, 400);
    EXPECT_EQ(at(half, "lblsetumei").left(), 2);
    EXPECT_EQ(at(half, "pictool1"), QRect(5, 130, 40, 100));
    EXPECT_EQ(at(half, "cmdsankaku").top(), 62); // 62.5
    EXPECT_EQ(at(half, "cmdyarinaosi").top(), 18); // 17.5
    EXPECT_EQ(at(half, "cmdmodosu").top(), 232); // 232.5
    // 3048 pixels: s = 3, nothing to round.
    EXPECT_EQ(at(layout::workspaceLayout(3048, 2000), "cmdhdasu"), QRect(30, 675, 240, 90));
}

TEST(Layout, FontSizesFollowTheScaleUnrounded)
{
    const layout::WorkspaceLayout layout = layout::workspaceLayout(800, 600);
    const double s = 800 / 1016.0;
    const auto size = [&](const char *name) {
        for (const auto &font : layout.fonts)
            if (font.control == QLatin1String(name))
                return font.points;
        return -1.0;
    };
    EXPECT_NEAR(size("cmdsankaku"), 13 * s, 1e-5);
    EXPECT_NEAR(size("lblsetumei"), 12 * s, 1e-5);
    EXPECT_NEAR(size("op1_2"), 11 * s, 1e-5);
    EXPECT_NEAR(size("cmdclear"), 10 * s, 1e-5);
    EXPECT_NEAR(size("lblmondai"), 20 * s, 1e-5);
    EXPECT_EQ(layout.fonts.size(), 22u);
}

#include "workspace/layout.h"

#include <cmath>
#include <gtest/gtest.h>

namespace
{

QRect at(const layout::WorkspaceLayout &layout, const char *name)
{
    const layout::Placement *placement = layout.find(QString::fromLatin1(name));
    EXPECT_NE(placement, nullptr) << name;
    return placement ? placement->rect : QRect();
}

// A control's place in the window's client area, through its chain of containers.
// Places in the problem panel count from the inside of its border.
QRect inClientArea(const layout::WorkspaceLayout &layout, const QString &name, int panelBorder)
{
    const layout::Placement *placement = layout.find(name);
    if (!placement)
        return {};
    if (placement->container.isEmpty())
        return placement->rect;
    QPoint origin = inClientArea(layout, placement->container, panelBorder).topLeft();
    if (placement->container == QLatin1String("picmondai"))
        origin += QPoint(panelBorder, panelBorder);
    return placement->rect.translated(origin);
}

bool inToolColumn(const layout::WorkspaceLayout &layout, const QString &name)
{
    for (const layout::Placement *p = layout.find(name); p; p = layout.find(p->container))
        if (p->control == QLatin1String("pictool"))
            return true;
    return false;
}

double fontOf(const layout::WorkspaceLayout &layout, const char *name)
{
    for (const auto &font : layout.fonts)
        if (font.control == QLatin1String(name))
            return font.points;
    ADD_FAILURE() << "no font size for " << name;
    return -1.0;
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
    // 3048 pixels on a client high enough for the tool column at s = 3: nothing to round.
    EXPECT_EQ(at(layout::workspaceLayout(3048, 2100), "cmdhdasu"), QRect(30, 675, 240, 90));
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

TEST(Layout, FourByThreeAndFiveByFourClientsScaleBothHalvesAlike)
{
    // Client areas of 4:3 and 5:4 screens less a menu bar: the client is high enough
    // for the tool column, so the layout is the one an unlimited height gives, but for
    // the heights of the canvas and the tool column themselves.
    const QSize clients[] = { { 1016, 745 }, { 1024, 745 }, { 800, 577 }, { 640, 457 },
        { 1280, 1001 }, { 1016, 700 } };
    for (const QSize client : clients) {
        SCOPED_TRACE(testing::Message() << client.width() << "x" << client.height());
        const auto layout = layout::workspaceLayout(client.width(), client.height(), 1);
        const auto unlimited = layout::workspaceLayout(client.width(), 30000, 1);
        EXPECT_EQ(layout.toolScale, layout.scale);
        ASSERT_EQ(layout.placements.size(), unlimited.placements.size());
        for (size_t i = 0; i < layout.placements.size(); ++i) {
            QRect expected = unlimited.placements[i].rect;
            const QString &name = layout.placements[i].control;
            if (name == QLatin1String("picmain") || name == QLatin1String("pictool"))
                expected.setHeight(client.height());
            EXPECT_EQ(layout.placements[i].rect, expected) << name.toStdString();
        }
        for (size_t i = 0; i < layout.fonts.size(); ++i)
            EXPECT_EQ(layout.fonts[i].points, unlimited.fonts[i].points);
    }

    // 640 x 457 (a 640 x 480 screen): s = 0.62992.
    const auto small = layout::workspaceLayout(640, 457);
    EXPECT_EQ(at(small, "pictool"), QRect(0, 0, 63, 457));
    EXPECT_EQ(at(small, "picmain"), QRect(63, 0, 577, 457));
    EXPECT_EQ(at(small, "cmdsankaku"), QRect(6, 79, 50, 38));
    EXPECT_EQ(at(small, "cmdclear"), QRect(3, 64, 44, 19));
    EXPECT_EQ(at(small, "cmdend"), QRect(6, 403, 50, 19));
    EXPECT_EQ(at(small, "picmondai"), QRect(289, 0, 289, 126));
}

TEST(Layout, ToolColumnFitsWidescreenClientsAndTheCanvasKeepsTheWindowScale)
{
    // Screens wider than 4:3, each less a menu bar of a few heights. Scaled by the
    // window's scale alone, the column would run past the bottom of every one of them
    // (at 1366 x 768, "もどる" would lie at 860..900).
    const QSize screens[] = { { 1366, 768 }, { 1920, 1080 }, { 1280, 800 }, { 1536, 864 },
        { 1600, 900 }, { 1280, 720 }, { 2560, 1440 }, { 1440, 900 }, { 1680, 1050 } };
    constexpr int border = 1;
    for (const QSize screen : screens) {
        for (const int menuBar : { 18, 23, 30 }) {
            const int W = screen.width();
            const int H = screen.height() - menuBar;
            SCOPED_TRACE(testing::Message() << W << "x" << H);
            const auto layout = layout::workspaceLayout(W, H, border);
            const double s = W / 1016.0;
            const double t = H / 680.0;
            EXPECT_NEAR(layout.scale, s, 1e-6);
            EXPECT_NEAR(layout.toolScale, t, 1e-6);
            const QRect clientArea(0, 0, W, H);

            int toolControls = 0;
            for (const layout::Placement &placement : layout.placements) {
                if (!inToolColumn(layout, placement.control))
                    continue;
                ++toolControls;
                const QRect where = inClientArea(layout, placement.control, border);
                EXPECT_TRUE(clientArea.contains(where)) << placement.control.toStdString() << " at "
                                                        << where.top() << ".." << where.bottom();
            }
            EXPECT_EQ(toolControls, 21) << "the column, its two panels and 18 controls";
            const QRect column = at(layout, "pictool");
            EXPECT_EQ(column, QRect(0, 0, int(std::lround(100 * t)), H));
            const QRect end = inClientArea(layout, QStringLiteral("cmdend"), border);
            EXPECT_NEAR(end.top() + end.height(), 670 * t, 1.0);

            // The canvas starts at the column's right edge and takes the rest.
            const QRect canvas = at(layout, "picmain");
            EXPECT_EQ(canvas, QRect(column.right() + 1, 0, W - column.width(), H));

            // Everything on the canvas keeps the window's scale: the problem panel is
            // half the canvas wide and 200 s high, its children and fonts follow s.
            const QRect panel = at(layout, "picmondai");
            EXPECT_NEAR(panel.width(), canvas.width() / 2.0, 1.0);
            EXPECT_NEAR(panel.left() + panel.width(), canvas.width(), 1.0);
            EXPECT_EQ(panel.height(), int(std::lround(200 * s)));
            EXPECT_EQ(at(layout, "cmdtugi").size(),
                QSize(int(std::lround(100 * s)), int(std::lround(26 * s))));
            EXPECT_NEAR(fontOf(layout, "lblmondai"), 20 * s, 1e-5);
            EXPECT_NEAR(fontOf(layout, "cmdtugi"), 12 * s, 1e-5);
            // The column's fonts follow t.
            EXPECT_NEAR(fontOf(layout, "cmdsankaku"), 13 * t, 1e-5);
            EXPECT_NEAR(fontOf(layout, "cmdend"), 12 * t, 1e-5);
            EXPECT_NEAR(fontOf(layout, "op1_3"), 11 * t, 1e-5);
            EXPECT_NEAR(fontOf(layout, "cmdclear"), 10 * t, 1e-5);
        }
    }
}

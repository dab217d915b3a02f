#include "workspace/layout.h"

#include <cmath>
#include <gtest/gtest.h>

using layout::Control;

namespace
{

QRect at(const layout::WorkspaceLayout &layout, Control control)
{
    return layout.rect(control);
}

// A control's place in the window's client area, through its chain of containers.
// Places in the problem panel count from the inside of its border.
QRect inClientArea(const layout::WorkspaceLayout &layout, Control control, int panelBorder)
{
    const layout::Placement &placement = layout[control];
    if (!placement.container)
        return placement.rect;
    QPoint origin = inClientArea(layout, *placement.container, panelBorder).topLeft();
    if (placement.container == Control::ProblemPanel)
        origin += QPoint(panelBorder, panelBorder);
    return placement.rect.translated(origin);
}

bool inToolColumn(const layout::WorkspaceLayout &layout, Control control)
{
    for (std::optional<Control> c = control; c; c = layout[*c].container)
        if (*c == Control::ToolColumn)
            return true;
    return false;
}

double fontOf(const layout::WorkspaceLayout &layout, Control control)
{
    const std::optional<double> points = layout[control].fontPoints;
    EXPECT_TRUE(points.has_value())
        << "no font size for " << layout::objectName(control).toStdString();
    return points.value_or(-1.0);
}

std::vector<Control> allControls()
{
    std::vector<Control> controls;
    for (int c = 0; c < layout::controlCount; ++c)
        controls.push_back(Control(c));
    return controls;
}

} // namespace

TEST(Layout, LayoutUnitsArePixelsAtWidth1016)
{
    const layout::WorkspaceLayout layout = layout::workspaceLayout(1016, 700);
    EXPECT_FLOAT_EQ(layout.scale, 1.0f);
    EXPECT_EQ(at(layout, Control::Canvas), QRect(100, 0, 916, 700));
    EXPECT_EQ(at(layout, Control::ToolColumn), QRect(0, 0, 100, 700));
    EXPECT_EQ(at(layout, Control::SettingsPanel), QRect(10, 260, 80, 200));
    EXPECT_EQ(at(layout, Control::NewShape), QRect(10, 125, 80, 60));
    EXPECT_EQ(at(layout, Control::WidthThickest), QRect(4, 130, 70, 30));
    EXPECT_EQ(at(layout, Control::Back), QRect(10, 640, 80, 30));
    // The problem panel takes the right half of the canvas; its children are
    // placed from its inner size.
    EXPECT_EQ(at(layout, Control::ProblemPanel), QRect(458, 0, 458, 200));
    EXPECT_EQ(at(layout, Control::ProblemText), QRect(10, 10, 438, 150));
    EXPECT_EQ(at(layout, Control::NextProblem), QRect(350, 170, 100, 26));
    EXPECT_EQ(at(layout, Control::ProblemHint), QRect(5, 170, 230, 20));
    // Every control has a place of its own.
    for (const Control control : allControls())
        EXPECT_FALSE(at(layout, control).isEmpty()) << layout::objectName(control).toStdString();
}

TEST(Layout, ScalesAndRoundsHalfToEven)
{
    // s = 800 / 1016: the tool column is 78.74 → 79 pixels and the canvas follows it.
    const layout::WorkspaceLayout layout = layout::workspaceLayout(800, 577);
    EXPECT_EQ(at(layout, Control::ToolColumn), QRect(0, 0, 79, 577));
    EXPECT_EQ(at(layout, Control::Canvas), QRect(79, 0, 721, 577));
    // cmdend's bottom lies at about 670 s.
    const QRect end = at(layout, Control::Back);
    EXPECT_NEAR(end.top() + end.height(), 670 * 800 / 1016.0, 1.0);

    // 508 pixels: s = 0.5, so lblsetumei's left at 5 layout units is 2.5 → 2 and the
    // other halfway values go to their even neighbour.
    const layout::WorkspaceLayout half = layout::workspaceLayout(508, 400);
    EXPECT_EQ(at(half, Control::ProblemHint).left(), 2);
    EXPECT_EQ(at(half, Control::SettingsPanel), QRect(5, 130, 40, 100));
    EXPECT_EQ(at(half, Control::NewShape).top(), 62); // 62.5
    EXPECT_EQ(at(half, Control::EraseCircles).top(), 18); // 17.5
    EXPECT_EQ(at(half, Control::RestoreShapes).top(), 232); // 232.5
    // 3048 pixels on a client high enough for the tool column at s = 3: nothing to round.
    EXPECT_EQ(at(layout::workspaceLayout(3048, 2100), Control::ShowGrid), QRect(30, 675, 240, 90));
}

TEST(Layout, FontSizesFollowTheScaleUnrounded)
{
    const layout::WorkspaceLayout layout = layout::workspaceLayout(800, 600);
    const double s = 800 / 1016.0;
    const auto size = [&](Control control) { return fontOf(layout, control); };
    EXPECT_NEAR(size(Control::NewShape), 13 * s, 1e-5);
    EXPECT_NEAR(size(Control::ProblemHint), 12 * s, 1e-5);
    EXPECT_NEAR(size(Control::WidthThick), 11 * s, 1e-5);
    EXPECT_NEAR(size(Control::ClearProtractor), 10 * s, 1e-5);
    EXPECT_NEAR(size(Control::ProblemText), 20 * s, 1e-5);
    int sized = 0;
    for (const Control control : allControls())
        sized += layout[control].fontPoints.has_value();
    EXPECT_EQ(sized, 22);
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
        for (const Control control : allControls()) {
            QRect expected = unlimited.rect(control);
            if (control == Control::Canvas || control == Control::ToolColumn)
                expected.setHeight(client.height());
            EXPECT_EQ(layout.rect(control), expected) << layout::objectName(control).toStdString();
            EXPECT_EQ(layout[control].fontPoints, unlimited[control].fontPoints);
        }
    }

    // 640 x 457 (a 640 x 480 screen): s = 0.62992.
    const auto small = layout::workspaceLayout(640, 457);
    EXPECT_EQ(at(small, Control::ToolColumn), QRect(0, 0, 63, 457));
    EXPECT_EQ(at(small, Control::Canvas), QRect(63, 0, 577, 457));
    EXPECT_EQ(at(small, Control::NewShape), QRect(6, 79, 50, 38));
    EXPECT_EQ(at(small, Control::ClearProtractor), QRect(3, 64, 44, 19));
    EXPECT_EQ(at(small, Control::Back), QRect(6, 403, 50, 19));
    EXPECT_EQ(at(small, Control::ProblemPanel), QRect(289, 0, 289, 126));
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
            for (const Control control : allControls()) {
                if (!inToolColumn(layout, control))
                    continue;
                ++toolControls;
                const QRect where = inClientArea(layout, control, border);
                EXPECT_TRUE(clientArea.contains(where))
                    << layout::objectName(control).toStdString() << " at " << where.top() << ".."
                    << where.bottom();
            }
            EXPECT_EQ(toolControls, 21) << "the column, its two panels and 18 controls";
            const QRect column = at(layout, Control::ToolColumn);
            EXPECT_EQ(column, QRect(0, 0, int(std::lround(100 * t)), H));
            const QRect end = inClientArea(layout, Control::Back, border);
            EXPECT_NEAR(end.top() + end.height(), 670 * t, 1.0);

            // The canvas starts at the column's right edge and takes the rest.
            const QRect canvas = at(layout, Control::Canvas);
            EXPECT_EQ(canvas, QRect(column.right() + 1, 0, W - column.width(), H));

            // Everything on the canvas keeps the window's scale: the problem panel is
            // half the canvas wide and 200 s high, its children and fonts follow s.
            const QRect panel = at(layout, Control::ProblemPanel);
            EXPECT_NEAR(panel.width(), canvas.width() / 2.0, 1.0);
            EXPECT_NEAR(panel.left() + panel.width(), canvas.width(), 1.0);
            EXPECT_EQ(panel.height(), int(std::lround(200 * s)));
            EXPECT_EQ(at(layout, Control::NextProblem).size(),
                QSize(int(std::lround(100 * s)), int(std::lround(26 * s))));
            EXPECT_NEAR(fontOf(layout, Control::ProblemText), 20 * s, 1e-5);
            EXPECT_NEAR(fontOf(layout, Control::NextProblem), 12 * s, 1e-5);
            // The column's fonts follow t.
            EXPECT_NEAR(fontOf(layout, Control::NewShape), 13 * t, 1e-5);
            EXPECT_NEAR(fontOf(layout, Control::Back), 12 * t, 1e-5);
            EXPECT_NEAR(fontOf(layout, Control::WidthThickest), 11 * t, 1e-5);
            EXPECT_NEAR(fontOf(layout, Control::ClearProtractor), 10 * t, 1e-5);
        }
    }
}

TEST(Layout, TheDesktopScaleGrowsTheColumnAndThePanelWhileTheColumnFits)
{
    const struct {
        QSize client;
        double desktopScale;
        float toolScale; // min(desktop scale × width / 1016, height / 680)
    } cases[] = {
        { { 1016, 2000 }, 1.25, 1.25f }, { { 1016, 2000 }, 1.5, 1.5f },
        { { 1016, 745 }, 1.5, 745 / 680.0f }, // the column fills the height, no more
        { { 1920, 1057 }, 1.25, 1057 / 680.0f }, // a wide screen: the height decides already
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message()
            << c.client.width() << "x" << c.client.height() << " at " << c.desktopScale);
        const auto plain = layout::workspaceLayout(c.client.width(), c.client.height(), 1);
        const auto scaled
            = layout::workspaceLayout(c.client.width(), c.client.height(), 1, c.desktopScale);
        EXPECT_FLOAT_EQ(scaled.toolScale, c.toolScale);
        EXPECT_FLOAT_EQ(scaled.scale, float(c.desktopScale) * plain.scale);
        // The panel's text grows with it, and the canvas takes what the column leaves.
        EXPECT_NEAR(*scaled[Control::ProblemText].fontPoints,
            c.desktopScale * *plain[Control::ProblemText].fontPoints, 1e-4);
        EXPECT_EQ(scaled.rect(Control::Canvas).left(), scaled.rect(Control::ToolColumn).width());
        EXPECT_LE(inClientArea(scaled, Control::Back, 1).bottom(), c.client.height());
    }
    // At 1 nothing changes.
    const auto one = layout::workspaceLayout(1366, 743, 1, 1.0);
    const auto none = layout::workspaceLayout(1366, 743, 1);
    for (const Control control : allControls())
        EXPECT_EQ(one.rect(control), none.rect(control));
}

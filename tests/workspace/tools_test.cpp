// The grid, the compass, the protractor and the usage notice.
#include "support/openedworkspace.h"

#include <cmath>
#include <gtest/gtest.h>

namespace
{

// Which of "方眼をけす" and "方眼をだす" is offered; each is a menu item and a button.
struct GridCommands {
    bool hide, show;
    bool operator==(const GridCommands &) const = default;
};

GridCommands gridCommands(OpenedWorkspace &w)
{
    return { w.actions().hideGrid->isEnabled(), w.actions().showGrid->isEnabled() };
}

constexpr GridCommands shown { true, false };
constexpr GridCommands hidden { false, true };

} // namespace

TEST(Grid, HideShowAndSizesKeepTheirEnablingTable)
{
    OpenedWorkspace w(triangleKind());
    WorkspaceActions &a = w.actions();
    EXPECT_EQ(gridCommands(w), shown);
    const TiledPixmap large = w.view().background();
    ASSERT_FALSE(large.isNull());

    w.run(a.gridSize[2]);
    EXPECT_EQ(w.drawing().gridSize(), GridSize::Small);
    w.run(a.hideGrid);
    EXPECT_EQ(gridCommands(w), hidden);
    EXPECT_TRUE(w.view().background().isNull());
    EXPECT_EQ(w.drawing().gridSize(), GridSize::Small) << "hiding keeps the size";
    w.run(a.showGrid);
    EXPECT_EQ(gridCommands(w), shown);
    EXPECT_FALSE(w.view().background().isNull());

    w.run(a.hideGrid);
    w.run(a.gridSize[1]);
    EXPECT_EQ(gridCommands(w), shown) << "choosing a size shows a hidden grid";
    EXPECT_EQ(w.drawing().gridSize(), GridSize::Medium);
    // The pictures differ: the medium grid is not the large one.
    EXPECT_NE(w.view().background().toImage(), large.toImage());
}

TEST(Compass, RadiusIsReadRoundedAndDrawnInGridSquares)
{
    const struct {
        const char16_t *typed;
        int gridSize;
        double expectedRadius; // 0: no circle
        bool refused = false; // told to change it; closed then, the radius stays 1
    } cases[] = {
        { u"3", 0, 150 },
        { u"3", 1, 120 },
        { u"3", 2, 96 },
        { u"2.5", 0, 100 },
        { u"3.5", 0, 200 },
        { u"3abc", 2, 96 },
        { u"", 0, 50, true },
        { u"abc", 0, 50, true },
        { u" 1", 1, 40 },
        { u"-2", 0, 0 },
        { u"70000", 0, 50, true },
        { u"700", 0, 0 },
        { u"655", 0, 32750 },
        { u"1e3", 0, 50 },
    };
    for (const auto &c : cases) {
        OpenedWorkspace w(quadrilateralKind());
        const std::string typed = QString::fromUtf16(c.typed).toStdString();
        w.run(w.actions().gridSize[size_t(c.gridSize)]);
        w.dialogs.typed = { QString::fromUtf16(c.typed) };
        w.run(w.actions().compass);
        EXPECT_EQ(w.dialogs.shownText, QStringLiteral("1")) << "a fresh window shows radius 1";
        EXPECT_EQ(w.dialogs.timesTold(
                      QStringLiteral("はんけいを かえてね。"), QStringLiteral("コンパス")),
            c.refused ? 1 : 0)
            << typed;
        // A radius that draws nothing still arms the compass; only the memory shows it.
        EXPECT_EQ(w.memory.tool, ToolMode::Compass) << typed;
        w.click(500, 400);
        const auto &circles = w.drawing().circles();
        if (c.expectedRadius == 0) {
            EXPECT_TRUE(circles.empty()) << typed;
        } else {
            ASSERT_EQ(circles.size(), 1u) << typed;
            EXPECT_DOUBLE_EQ(circles[0].radius, c.expectedRadius);
            EXPECT_DOUBLE_EQ(circles[0].centre.x(), 500);
        }
        EXPECT_EQ(w.memory.tool, ToolMode::Pointer) << "the release ends the use: " << typed;
        w.click(600, 400);
        EXPECT_EQ(w.drawing().circles().size(), c.expectedRadius == 0 ? 0u : 1u)
            << "one circle per use: " << typed;
    }
}

TEST(Compass, TitleBarCloseKeepsTheRadiusAndStillArms)
{
    OpenedWorkspace w(triangleKind());
    w.dialogs.typed = { QStringLiteral("4") };
    w.run(w.actions().compass);
    w.click(300, 300);
    w.run(w.actions().compass); // nothing typed: closed from the title bar
    EXPECT_EQ(w.dialogs.shownText, QStringLiteral("4"));
    EXPECT_EQ(w.program.compassRadius, 4);
    // A press on a corner draws the circle and grabs the corner too.
    w.press(100, 400);
    ASSERT_EQ(w.drawing().circles().size(), 2u);
    EXPECT_DOUBLE_EQ(w.drawing().circles()[1].radius, 200);
    EXPECT_TRUE(w.cornerMarker().visible);
    w.move(120, 380);
    EXPECT_TRUE(w.guide(0).visible);
    w.release(120, 380);
    EXPECT_FLOAT_EQ(w.shape(0).corners[0].x, 120);

    // Erasing takes the circles and nothing else.
    w.run(w.actions().eraseCircles);
    EXPECT_TRUE(w.drawing().circles().empty());
    EXPECT_FALSE(w.view().background().isNull());
    EXPECT_TRUE(w.shape(0).shown);
}

namespace
{

// The angle between the protractor's arms, in degrees, as laid out (arm 0 points right).
double armAngle(const OpenedWorkspace &w)
{
    const OpenedWorkspace::Segment second = w.arm(1);
    return std::atan2(-(second.y2 - second.y1), second.x2 - second.x1) * 180 / 3.141593;
}

} // namespace

TEST(Protractor, AnglesAreAcceptedOrRefused)
{
    const struct {
        const char16_t *typed;
        int accepted; // 0: refused
    } cases[] = {
        { u"1", 1 },
        { u"179", 179 },
        { u"0", 0 },
        { u"180", 0 },
        { u"-5", 0 },
        { u"", 0 },
        { u"179.5", 0 },
        { u"0.5", 0 },
        { u"1.5", 2 },
        { u"45度", 45 },
        { u"99999", 0 },
        { u"200", 0 },
    };
    for (const auto &c : cases) {
        OpenedWorkspace w(triangleKind());
        const std::string typed = QString::fromUtf16(c.typed).toStdString();
        w.press(450, 400); // corner 2
        w.dialogs.typed = { QString::fromUtf16(c.typed) };
        w.run(w.actions().protractor);
        const bool refused = c.accepted == 0;
        EXPECT_EQ(w.program.protractorAngle, refused ? 10 : c.accepted) << typed;
        EXPECT_EQ(
            w.dialogs.timesTold(QStringLiteral("かくどをかえてね。"), QStringLiteral("ぶんどき")),
            refused ? 1 : 0)
            << typed;
        // Arms are shown either way; a refused value never sets their angle.
        EXPECT_TRUE(w.arm(1).visible) << typed;
        EXPECT_NEAR(armAngle(w), refused ? 10 : c.accepted, 1e-3) << typed;
    }
}

TEST(Protractor, ArmsOpenAtTheCornerAndTurnWithOneDrag)
{
    OpenedWorkspace w(triangleKind(), QSize(2032, 1200)); // s = 2, arms 400 pixels long
    const auto arm = [&](int k) {
        const OpenedWorkspace::Segment l = w.arm(k);
        return QPointF(l.x2 - l.x1, l.y2 - l.y1);
    };
    const QPointF p(200, 800); // corner 1 at s = 2
    w.click(200, 800);
    EXPECT_TRUE(w.actions().protractor->isEnabled());

    w.dialogs.typed = { QStringLiteral("90") };
    w.run(w.actions().protractor);
    EXPECT_EQ(w.dialogs.shownText, QStringLiteral("10"));
    EXPECT_TRUE(w.actions().clearProtractor->isEnabled());
    EXPECT_FALSE(w.actions().protractor->isEnabled());
    EXPECT_FLOAT_EQ(w.arm(0).x1, float(p.x()));
    EXPECT_NEAR(arm(0).x(), 400, 1e-3);
    EXPECT_NEAR(arm(1).x(), 0, 1e-3);
    EXPECT_NEAR(arm(1).y(), -400, 1e-3) << "90 degrees: straight up";

    // The press in protractor mode selects nothing and leaves the selection's signs
    // as they were; the drag turns the arms.
    w.press(600, 800);
    EXPECT_FALSE(w.actions().protractor->isEnabled());
    EXPECT_TRUE(w.settingsShown());
    EXPECT_TRUE(w.cornerMarker().visible);
    w.move(float(p.x() - 300), float(p.y())); // pointer straight left
    EXPECT_NEAR(arm(0).x(), -400, 1e-3);
    EXPECT_NEAR(arm(1).y(), 400, 1e-3) << "second arm straight down";
    EXPECT_FALSE(w.guide(0).visible);
    w.move(float(p.x() + 100), float(p.y() - 100)); // up and right at 45 degrees
    EXPECT_NEAR(arm(0).x(), 0.7071 * 400, 0.05);
    EXPECT_NEAR(arm(0).y(), -0.7071 * 400, 0.05);
    const QPointF before = arm(0);
    w.move(900, 300); // x of corner 2: ignored
    EXPECT_EQ(arm(0), before);
    w.release(250, 700);
    EXPECT_FLOAT_EQ(w.shape(0).corners[0].x, 200) << "the protractor's drag moves no shape";

    // A second drag no longer turns the arms; it works on shapes again.
    w.press(900, 800); // corner 2
    w.move(910, 820);
    EXPECT_EQ(arm(0), before);
    EXPECT_TRUE(w.guide(0).visible);
    w.release(910, 820);
    EXPECT_FLOAT_EQ(w.shape(0).corners[1].x, 910);

    w.run(w.actions().clearProtractor);
    EXPECT_FALSE(w.arm(0).visible);
    EXPECT_FALSE(w.arm(1).visible);
    EXPECT_FALSE(w.actions().clearProtractor->isEnabled());
}

TEST(Protractor, TenDegreesOpenUpwardsFromTheFirstArm)
{
    OpenedWorkspace w(quadrilateralKind());
    w.click(100, 100); // corner 4
    w.dialogs.typed = { QStringLiteral("10") };
    w.run(w.actions().protractor);
    const OpenedWorkspace::Segment second = w.arm(1);
    const double a = 10 * 3.141593 / 180;
    EXPECT_NEAR(second.x2, 100 + 200 * std::cos(a), 1e-3);
    EXPECT_NEAR(second.y2, 100 - 200 * std::sin(a), 1e-3);
}

TEST(UsageNotice, FourteenLinesJoinedByCarriageReturns)
{
    OpenedWorkspace w(quadrilateralKind());
    w.run(w.actions().notice);
    ASSERT_EQ(w.dialogs.asked.size(), 1u);
    EXPECT_EQ(w.dialogs.asked[0].kind, QStringLiteral("notify"));
    EXPECT_EQ(w.dialogs.asked[0].title, QStringLiteral("読んでね。"));
    const QString expected = QStringLiteral(
        "このソフトを使うときのちゅうい\r\r四角形は１０こまで作れます。\rけした四角形も数に入ります"
        "。\r\r"
        "四角形の形のかえ方\r角にマウスをおろすと変えられます。\r\r四角形の動かし方\r"
        "まんなかにマウスをおろすと動かせます。\r\rぶんどきの使い方\r"
        "角の大きさをはかりたいところをクリックします。\rぶんどきをおします。");
    EXPECT_EQ(w.dialogs.asked[0].text, expected);
    EXPECT_FALSE(w.dialogs.asked[0].text.contains(u'\n'));
    EXPECT_TRUE(
        OpenedWorkspace(triangleKind())
            .controller()
            .usageNotice()
            .startsWith(QStringLiteral("このソフトを使うときのちゅうい\r\r三角形は１０こまで")));
}

// The grid, the compass, the protractor and the usage notice.
#include "support/openedworkspace.h"
#include "support/scripteddialogs.h"

#include <cmath>
#include <gtest/gtest.h>

using Lines = CanvasModel::Lines;
constexpr int Left = WorkspaceController::Left;

namespace
{

struct GridControls {
    bool hideItem, showItem, hideButton, showButton;
    bool operator==(const GridControls &) const = default;
};

GridControls gridControls(OpenedWorkspace &w)
{
    return { w.enabled("mnuhkesu"), w.enabled("mnuhtukeru"), w.enabled("cmdhkesu"),
        w.enabled("cmdhdasu") };
}

constexpr GridControls shown { true, false, true, false };
constexpr GridControls hidden { false, true, false, true };

} // namespace

TEST(Grid, HideShowAndSizesKeepTheirEnablingTable)
{
    OpenedWorkspace w(triangleKind());
    WorkspaceController &c = w.controller;
    EXPECT_EQ(gridControls(w), shown);
    const QPixmap large = w.ws().canvas.background();
    ASSERT_FALSE(large.isNull());

    c.setGridSize(2);
    EXPECT_EQ(w.program.gridSize, 2);
    c.hideGrid();
    EXPECT_EQ(gridControls(w), hidden);
    EXPECT_TRUE(w.ws().canvas.background().isNull());
    EXPECT_EQ(w.program.gridSize, 2) << "hiding keeps the size";
    c.showGrid();
    EXPECT_EQ(gridControls(w), shown);
    EXPECT_FALSE(w.ws().canvas.background().isNull());

    c.hideGrid();
    c.setGridSize(1);
    EXPECT_EQ(gridControls(w), shown) << "choosing a size shows a hidden grid";
    EXPECT_EQ(w.program.gridSize, 1);
    // The pictures differ: the medium grid is not the large one.
    EXPECT_NE(w.ws().canvas.background().toImage(), large.toImage());
}

TEST(Compass, RadiusIsReadRoundedAndDrawnInGridSquares)
{
    const struct {
        const char16_t *typed;
        int gridSize;
        double expectedRadius; // 0: no circle
    } cases[] = {
        { u"3", 0, 150 },
        { u"3", 1, 120 },
        { u"3", 2, 96 },
        { u"2.5", 0, 100 },
        { u"3.5", 0, 200 },
        { u"3abc", 2, 96 },
        { u"", 0, 0 },
        { u"abc", 0, 0 },
        { u" 1", 1, 40 },
        { u"-2", 0, 0 },
        { u"70000", 0, 0 },
        { u"700", 0, 0 },
        { u"655", 0, 32750 },
        { u"1e3", 0, 50 },
    };
    for (const auto &c : cases) {
        OpenedWorkspace w(quadrilateralKind());
        ScriptedDialogs dialogs;
        w.controller.setGridSize(c.gridSize);
        dialogs.typed = { QString::fromUtf16(c.typed) };
        w.controller.startCompass(dialogs);
        EXPECT_EQ(dialogs.shownText, QStringLiteral("1")) << "a fresh window shows radius 1";
        EXPECT_EQ(w.ws().compass_on, -1);
        w.click(500, 400);
        const auto &circles = w.ws().canvas.circles();
        if (c.expectedRadius == 0) {
            EXPECT_TRUE(circles.empty()) << QString::fromUtf16(c.typed).toStdString();
        } else {
            ASSERT_EQ(circles.size(), 1u) << QString::fromUtf16(c.typed).toStdString();
            EXPECT_DOUBLE_EQ(circles[0].radius, c.expectedRadius);
            EXPECT_DOUBLE_EQ(circles[0].x, 500);
        }
        EXPECT_EQ(w.ws().compass_on, 0) << "the release ends the use";
        w.click(600, 400);
        EXPECT_EQ(w.ws().canvas.circles().size(), c.expectedRadius == 0 ? 0u : 1u)
            << "one circle per use";
    }
}

TEST(Compass, TitleBarCloseKeepsTheRadiusAndStillArms)
{
    OpenedWorkspace w(triangleKind());
    ScriptedDialogs dialogs;
    dialogs.typed = { QStringLiteral("4") };
    w.controller.startCompass(dialogs);
    w.click(300, 300);
    w.controller.startCompass(dialogs); // nothing typed: closed from the title bar
    EXPECT_EQ(dialogs.shownText, QStringLiteral("4"));
    EXPECT_EQ(w.program.compassRadius, 4);
    // A press on a corner draws the circle and grabs the corner too.
    w.controller.press(Left, 100, 400);
    EXPECT_EQ(w.ws().canvas.circles().size(), 2u);
    EXPECT_EQ(w.ws().vertex_drag, -1);
    w.controller.release(Left, 100, 400);

    // Erasing takes the circles and nothing else.
    w.controller.eraseCircles();
    EXPECT_TRUE(w.ws().canvas.circles().empty());
    EXPECT_FALSE(w.ws().canvas.background().isNull());
    EXPECT_TRUE(w.ws().canvas.line(Lines::Line1, 0).visible);
}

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
        ScriptedDialogs dialogs;
        w.controller.press(Left, 450, 400); // corner 2
        dialogs.typed = { QString::fromUtf16(c.typed) };
        w.controller.startProtractor(dialogs, dialogs);
        const bool refused = c.accepted == 0;
        EXPECT_EQ(w.program.protractorAngle, refused ? 10 : c.accepted)
            << QString::fromUtf16(c.typed).toStdString();
        const auto notices
            = std::count_if(dialogs.asked.begin(), dialogs.asked.end(), [](const auto &q) {
                  return q.kind == QStringLiteral("notify")
                      && q.text == QStringLiteral("かくどをかえてね。")
                      && q.title == QStringLiteral("ぶんどき");
              });
        EXPECT_EQ(notices, refused ? 1 : 0);
        // Arms are shown either way; a refused value never sets their angle.
        EXPECT_TRUE(w.ws().canvas.line(Lines::lkakudo, 1).visible);
    }
}

TEST(Protractor, ArmsOpenAtTheCornerAndTurnWithOneDrag)
{
    OpenedWorkspace w(triangleKind(), QSize(2032, 1200)); // s = 2, arms 400 pixels long
    ScriptedDialogs dialogs;
    WorkspaceController &c = w.controller;
    const auto arm = [&](int k) {
        const CanvasLine &l = w.ws().canvas.line(Lines::lkakudo, k);
        return QPointF(l.x2 - l.x1, l.y2 - l.y1);
    };
    const QPointF p(200, 800); // corner 1 at s = 2
    c.press(Left, 200, 800);
    c.release(Left, 200, 800);
    EXPECT_TRUE(w.enabled("cmdbundoki"));

    dialogs.typed = { QStringLiteral("90") };
    c.startProtractor(dialogs, dialogs);
    EXPECT_EQ(dialogs.shownText, QStringLiteral("10"));
    EXPECT_EQ(w.ws().bundoki_on, -1);
    EXPECT_TRUE(w.enabled("cmdclear"));
    EXPECT_FALSE(w.enabled("cmdbundoki"));
    EXPECT_FLOAT_EQ(w.ws().canvas.line(Lines::lkakudo, 0).x1, float(p.x()));
    EXPECT_NEAR(arm(0).x(), 400, 1e-3);
    EXPECT_NEAR(arm(1).x(), 0, 1e-3);
    EXPECT_NEAR(arm(1).y(), -400, 1e-3) << "90 degrees: straight up";

    // The press in protractor mode selects nothing; the drag turns the arms.
    c.press(Left, 600, 800);
    EXPECT_FALSE(w.enabled("cmdbundoki"));
    EXPECT_EQ(w.ws().vertex_drag, 0);
    c.move(Left, float(p.x() - 300), float(p.y())); // pointer straight left
    EXPECT_NEAR(arm(0).x(), -400, 1e-3);
    EXPECT_NEAR(arm(1).y(), 400, 1e-3) << "second arm straight down";
    c.move(Left, float(p.x() + 100), float(p.y() - 100)); // up and right at 45 degrees
    EXPECT_NEAR(arm(0).x(), 0.7071 * 400, 0.05);
    EXPECT_NEAR(arm(0).y(), -0.7071 * 400, 0.05);
    const QPointF before = arm(0);
    c.move(Left, 900, 300); // x of corner 2: ignored
    EXPECT_EQ(arm(0), before);
    c.release(Left, 250, 700);
    EXPECT_EQ(w.ws().bundoki_on, 0);

    // A second drag no longer turns the arms; it works on shapes again.
    c.press(Left, 900, 800); // corner 2
    c.move(Left, 910, 820);
    EXPECT_EQ(arm(0), before);
    EXPECT_EQ(w.ws().vertex_drag, -1);
    c.release(Left, 910, 820);

    c.clearProtractor();
    EXPECT_FALSE(w.ws().canvas.line(Lines::lkakudo, 0).visible);
    EXPECT_FALSE(w.enabled("cmdclear"));
}

TEST(Protractor, TenDegreesOpenUpwardsFromTheFirstArm)
{
    OpenedWorkspace w(quadrilateralKind());
    ScriptedDialogs dialogs;
    w.click(100, 100); // corner 4
    dialogs.typed = { QStringLiteral("10") };
    w.controller.startProtractor(dialogs, dialogs);
    const CanvasLine &second = w.ws().canvas.line(Lines::lkakudo, 1);
    const double a = 10 * 3.141593 / 180;
    EXPECT_NEAR(second.x2, 100 + 200 * std::cos(a), 1e-3);
    EXPECT_NEAR(second.y2, 100 - 200 * std::sin(a), 1e-3);
}

TEST(UsageNotice, FourteenLinesJoinedByCarriageReturns)
{
    OpenedWorkspace w(quadrilateralKind());
    ScriptedDialogs dialogs;
    w.controller.showNotice(dialogs);
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].title, QStringLiteral("読んでね。"));
    const QString expected = QStringLiteral(
        "このソフトを使うときのちゅうい\r\r四角形は１０こまで作れます。\rけした四角形も数に入ります"
        "。\r\r"
        "四角形の形のかえ方\r角にマウスをおろすと変えられます。\r\r四角形の動かし方\r"
        "まんなかにマウスをおろすと動かせます。\r\rぶんどきの使い方\r"
        "角の大きさをはかりたいところをクリックします。\rぶんどきをおします。");
    EXPECT_EQ(dialogs.asked[0].text, expected);
    EXPECT_FALSE(dialogs.asked[0].text.contains(u'\n'));
    EXPECT_TRUE(
        OpenedWorkspace(triangleKind())
            .controller.usageNotice()
            .startsWith(QStringLiteral("このソフトを使うときのちゅうい\r\r三角形は１０こまで")));
}

// Making shapes, colouring and thickening them, deleting and restoring them.
#include "support/openedworkspace.h"
#include "support/scripteddialogs.h"
#include "workspace/shapelines.h"

#include <functional>
#include <gtest/gtest.h>

using Lines = CanvasModel::Lines;
using Marker = CanvasModel::Marker;
constexpr int Left = WorkspaceController::Left;

TEST(NewShape, StandardPlaceShiftedPerIndexInShapeZerosLook)
{
    OpenedWorkspace w(triangleKind());
    WorkspaceController &c = w.controller;
    ScriptedDialogs dialogs;
    // Give shape 0 another colour and width first; new shapes copy its lines.
    c.press(Left, 100, 400);
    dialogs.colours = { 0x00123456 };
    c.chooseColour(dialogs);
    c.widthOptionClicked(3);
    c.release(Left, 100, 400);
    c.press(Left, 800, 600); // nothing there: the selection signs go

    c.newShape();
    const ShapeTable &t = w.ws().table;
    EXPECT_EQ(t.lastShape, 1);
    EXPECT_FLOAT_EQ(t.shapes[1].corners[0].x, 150);
    EXPECT_FLOAT_EQ(t.shapes[1].corners[0].y, 420);
    EXPECT_FLOAT_EQ(t.shapes[1].corners[1].x, 500);
    EXPECT_NEAR(t.shapes[1].corners[2].x, 325.0, 1e-3);
    EXPECT_NEAR(t.shapes[1].corners[2].y, 116.891, 1e-3);
    EXPECT_TRUE(t.shapes[1].shown);
    EXPECT_EQ(t.shapes[1].color, 0x00123456u);
    EXPECT_EQ(t.shapes[1].width, 10);
    EXPECT_TRUE(w.line(Lines::Line3, 1).visible);
    EXPECT_FALSE(w.visible("pictool1")) << "a new shape is not selected";

    OpenedWorkspace q(quadrilateralKind(), QSize(2032, 900));
    q.controller.newShape();
    q.controller.newShape();
    EXPECT_FLOAT_EQ(q.ws().table.shapes[2].corners[2].x, 2 * 500.0f);
    EXPECT_EQ(q.ws().table.shapes[2].fourthCorner.x, QStringLiteral("400"));
    EXPECT_EQ(q.ws().table.shapes[2].fourthCorner.y, QStringLiteral("280"));
    EXPECT_FLOAT_EQ(q.line(Lines::Line4, 2).x2, 400.0f) << "Line4 ends on corner 1";
}

TEST(NewShape, TenShapesAtMostDeletedOnesIncluded)
{
    OpenedWorkspace w(quadrilateralKind());
    ScriptedDialogs dialogs;
    for (int i = 0; i < 9; ++i)
        w.controller.newShape();
    EXPECT_EQ(w.ws().table.lastShape, 9);
    w.ws().cur_shape = 4;
    dialogs.yesNoAnswers = { true };
    w.controller.deleteShape(dialogs);
    w.controller.newShape();
    EXPECT_EQ(w.ws().table.lastShape, 9);
    EXPECT_FALSE(w.ws().canvas.lines(Lines::Line1).exists(10));

    // Deleting shape 0 does not stop new shapes, which still show.
    OpenedWorkspace t(triangleKind());
    dialogs.yesNoAnswers = { true };
    t.controller.deleteShape(dialogs);
    t.controller.newShape();
    EXPECT_TRUE(t.line(Lines::Line1, 1).visible);
    EXPECT_TRUE(t.ws().table.shapes[1].shown);
}

TEST(Colour, AppliesToEverySideAndCancelChangesNothing)
{
    for (const ShapeKind *kind : { &triangleKind(), &quadrilateralKind() }) {
        OpenedWorkspace w(*kind);
        ScriptedDialogs dialogs;
        w.controller.newShape();
        w.controller.press(Left, 150, 420);
        ASSERT_EQ(w.ws().cur_shape, 1);

        dialogs.colours = { 0x000000FF };
        w.controller.chooseColour(dialogs);
        for (int side = 0; side < kind->corners; ++side)
            EXPECT_EQ(w.line(Lines(side), 1).color, 0x000000FFu);
        EXPECT_EQ(w.ws().table.shapes[1].color, 0x000000FFu);
        EXPECT_EQ(w.line(Lines::Line1, 0).color, 0x00000080u) << "other shapes keep theirs";

        w.controller.chooseColour(dialogs); // no colour scripted: cancelled
        EXPECT_EQ(w.ws().table.shapes[1].color, 0x000000FFu);
        EXPECT_EQ(w.line(Lines::Line2, 1).color, 0x000000FFu);
        EXPECT_EQ(dialogs.asked.size(), 2u);
    }
}

TEST(Width, OptionsAndMenuItemsSetEverySide)
{
    OpenedWorkspace w(quadrilateralKind());
    WorkspaceController &c = w.controller;
    c.press(Left, 400, 400);
    const struct {
        int option;
        int width;
    } options[] = { { 0, 1 }, { 2, 5 }, { 3, 10 }, { 1, 3 } };
    for (const auto &o : options) {
        c.widthOptionClicked(o.option);
        EXPECT_EQ(w.line(Lines::Line4, 0).width, o.width);
        EXPECT_EQ(w.ws().table.shapes[0].width, o.width);
        EXPECT_EQ(c.checkedWidthOption(), o.option);
    }
    // The menu sets the width and leaves the options alone.
    c.setWidth(5);
    EXPECT_EQ(w.line(Lines::Line1, 0).width, 5);
    EXPECT_EQ(c.checkedWidthOption(), 1);

    // A selection presses the option that matches Line1's width; any other width
    // presses none.
    c.release(Left, 400, 400);
    c.press(Left, 400, 400);
    EXPECT_EQ(c.checkedWidthOption(), 2);
    shapelines::setWidth(w.ws(), 0, 7);
    c.press(Left, 400, 400);
    EXPECT_EQ(c.checkedWidthOption(), 2);
    EXPECT_EQ(w.line(Lines::Line1, 0).width, 7);
}

TEST(DeleteAndRestore, AskFirstHideAndBringBack)
{
    OpenedWorkspace w(triangleKind());
    ScriptedDialogs dialogs;
    WorkspaceController &c = w.controller;
    c.newShape();
    c.newShape();
    c.press(Left, 150, 420);

    c.deleteShape(dialogs); // answered No
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].text, QStringLiteral("けしていいですか。"));
    EXPECT_EQ(dialogs.asked[0].title, QStringLiteral("三角形をけす"));
    EXPECT_TRUE(w.line(Lines::Line1, 1).visible);

    dialogs.yesNoAnswers = { true };
    c.deleteShape(dialogs);
    EXPECT_FALSE(w.line(Lines::Line3, 1).visible);
    EXPECT_FALSE(w.ws().table.shapes[1].shown);
    EXPECT_FALSE(w.ws().canvas.marker(Marker::Shape1).visible);
    EXPECT_TRUE(w.visible("pictool1")) << "the panel stays";

    // A width chosen now goes to the hidden shape and shows after restoring.
    c.widthOptionClicked(2);
    dialogs.yesNoAnswers = { true };
    c.press(Left, 100, 400);
    c.deleteShape(dialogs);
    c.restoreShapes();
    for (int i = 0; i <= 2; ++i) {
        EXPECT_TRUE(w.line(Lines::Line2, i).visible) << i;
        EXPECT_TRUE(w.ws().table.shapes[i].shown) << i;
    }
    EXPECT_EQ(w.line(Lines::Line1, 1).width, 5);
    EXPECT_FLOAT_EQ(w.ws().table.shapes[1].corners[0].x, 150) << "restored with its own corners";
    EXPECT_EQ(dialogs.asked.size(), 3u) << "restoring asks nothing";
}

TEST(DeleteAndRestore, CommandsNeverActOnAShapeWithoutLines)
{
    // After a drawing with fewer shapes was loaded, cur_shape may point past the
    // new lastShape: each command drops the selection instead of acting.
    const std::function<void(WorkspaceController &, Dialogs &)> commands[] = {
        [](WorkspaceController &c, Dialogs &d) { c.chooseColour(d); },
        [](WorkspaceController &c, Dialogs &d) { c.deleteShape(d); },
        [](WorkspaceController &c, Dialogs &) { c.setWidth(10); },
        [](WorkspaceController &c, Dialogs &) { c.widthOptionClicked(0); },
    };
    for (const auto &command : commands) {
        OpenedWorkspace w(triangleKind());
        ScriptedDialogs dialogs;
        WorkspaceController &c = w.controller;
        c.newShape();
        c.newShape();
        c.press(Left, 200, 440); // corner 1 of shape 2
        ASSERT_EQ(w.ws().cur_shape, 2);
        for (int i = 2; i >= 1; --i)
            shapelines::unloadMembers(w.ws(), i);
        w.ws().table.lastShape = 0;
        const ShapeTable before = w.ws().table;

        dialogs.colours = { 0xFF };
        dialogs.yesNoAnswers = { true };
        command(c, dialogs);
        EXPECT_TRUE(dialogs.asked.empty());
        EXPECT_FALSE(w.visible("pictool1"));
        EXPECT_FALSE(w.enabled("mnusettei"));
        EXPECT_FALSE(w.enabled("cmdbundoki"));
        EXPECT_EQ(w.ws().table.shapes, before.shapes);
    }
}

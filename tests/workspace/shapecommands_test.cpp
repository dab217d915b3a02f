// Making shapes, colouring and thickening them, deleting and restoring them.
#include "support/openedworkspace.h"

#include <gtest/gtest.h>

TEST(NewShape, StandardPlaceShiftedPerIndexInShapeZerosLook)
{
    OpenedWorkspace w(triangleKind());
    // Give shape 0 another colour and width first; new shapes copy its lines.
    w.press(100, 400);
    w.dialogs.colours = { QColor(0x56, 0x34, 0x12) };
    w.run(w.actions().color);
    w.run(w.actions().widthOption[3]);
    w.release(100, 400);
    w.press(800, 600); // nothing there: the selection signs go

    w.newShape();
    EXPECT_EQ(w.drawing().shapeCount(), 2);
    const DrawnShape &t = w.shape(1);
    EXPECT_FLOAT_EQ(t.corners[0].x, 150);
    EXPECT_FLOAT_EQ(t.corners[0].y, 420);
    EXPECT_FLOAT_EQ(t.corners[1].x, 500);
    EXPECT_NEAR(t.corners[2].x, 325.0, 1e-3);
    EXPECT_NEAR(t.corners[2].y, 116.891, 1e-3);
    EXPECT_TRUE(t.shown);
    EXPECT_EQ(t.color, QColor(0x56, 0x34, 0x12));
    EXPECT_EQ(t.width, 10);
    EXPECT_FALSE(w.settingsShown()) << "a new shape is not selected";

    OpenedWorkspace q(quadrilateralKind(), QSize(2032, 900));
    q.newShape();
    q.newShape();
    EXPECT_FLOAT_EQ(q.shape(2).corners[2].x, 2 * 500.0f);
    EXPECT_EQ(q.shape(2).corners[3], (FloatPoint { 400, 280 }));
    EXPECT_EQ(q.drawing().sides(2)[3][1], q.drawing().corner(2, 0)) << "side 4 ends on corner 1";
}

TEST(NewShape, TenShapesAtMostDeletedOnesIncluded)
{
    OpenedWorkspace w(quadrilateralKind());
    for (int i = 0; i < 9; ++i)
        w.newShape();
    EXPECT_EQ(w.drawing().shapeCount(), 10);
    w.click(300, 480); // corner 1 of shape 4
    w.dialogs.yesNoAnswers = { true };
    w.run(w.actions().deleteShape);
    ASSERT_FALSE(w.shape(4).shown);
    w.newShape();
    EXPECT_EQ(w.drawing().shapeCount(), 10);

    // Deleting shape 0 does not stop new shapes, which still show.
    OpenedWorkspace t(triangleKind());
    t.dialogs.yesNoAnswers = { true };
    t.run(t.actions().deleteShape);
    ASSERT_FALSE(t.shape(0).shown);
    t.newShape();
    EXPECT_TRUE(t.shape(1).shown);
}

TEST(Colour, AppliesToTheShapeAndCancelChangesNothing)
{
    for (const ShapeKind *kind : { &triangleKind(), &quadrilateralKind() }) {
        OpenedWorkspace w(*kind);
        w.newShape();
        w.press(150, 420);
        ASSERT_TRUE(w.settingsShown());

        w.dialogs.colours = { QColor(255, 0, 0) };
        w.run(w.actions().color);
        EXPECT_EQ(w.shape(1).color, QColor(255, 0, 0));
        EXPECT_EQ(w.table()[1].color, 0x000000FFu) << "red in the lowest byte";
        EXPECT_EQ(w.shape(0).color, QColor(128, 0, 0)) << "other shapes keep theirs";

        w.run(w.actions().color); // no colour scripted: cancelled
        EXPECT_EQ(w.shape(1).color, QColor(255, 0, 0));
        EXPECT_EQ(w.dialogs.asked.size(), 2u);
    }
}

TEST(Width, OptionsAndMenuItemsSetEverySide)
{
    OpenedWorkspace w(quadrilateralKind());
    w.press(400, 400);
    const struct {
        int option;
        int width;
    } options[] = { { 0, 1 }, { 2, 5 }, { 3, 10 }, { 1, 3 } };
    for (const auto &o : options) {
        w.run(w.actions().widthOption[size_t(o.option)]);
        EXPECT_EQ(w.shape(0).width, o.width);
        EXPECT_EQ(w.pressedWidthOption(), o.option);
    }
    // The menu sets the width and leaves the options alone.
    w.run(w.actions().width[2]);
    EXPECT_EQ(w.shape(0).width, 5);
    EXPECT_EQ(w.pressedWidthOption(), 1);

    // A selection presses the option that matches side 1's width; any other width
    // presses none.
    w.release(400, 400);
    w.press(400, 400);
    EXPECT_EQ(w.pressedWidthOption(), 2);
    w.release(400, 400);
    ShapeTable drawing = w.table();
    drawing[0].width = 7; // as a drawing file may give it
    w.controller().replaceDrawing(drawing);
    w.press(400, 400);
    EXPECT_EQ(w.pressedWidthOption(), 2);
    EXPECT_EQ(w.shape(0).width, 7);
}

TEST(DeleteAndRestore, AskFirstHideAndBringBack)
{
    OpenedWorkspace w(triangleKind());
    ScriptedDialogs &dialogs = w.dialogs;
    w.newShape();
    w.newShape();
    w.press(150, 420);

    w.run(w.actions().deleteShape); // answered No
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].text, QStringLiteral("けしていいですか。"));
    EXPECT_EQ(dialogs.asked[0].title, QStringLiteral("三角形をけす"));
    EXPECT_TRUE(w.shape(1).shown);

    dialogs.yesNoAnswers = { true };
    w.run(w.actions().deleteShape);
    EXPECT_FALSE(w.shape(1).shown);
    EXPECT_FALSE(w.cornerMarker().visible);
    EXPECT_TRUE(w.settingsShown()) << "the panel stays";

    // A width chosen now goes to the hidden shape and shows after restoring.
    w.run(w.actions().widthOption[2]);
    dialogs.yesNoAnswers = { true };
    w.press(100, 400);
    w.run(w.actions().deleteShape);
    w.run(w.actions().restoreShapes);
    for (int i = 0; i <= 2; ++i) {
        EXPECT_TRUE(w.shape(i).shown) << i;
    }
    EXPECT_EQ(w.shape(1).width, 5);
    EXPECT_FLOAT_EQ(w.shape(1).corners[0].x, 150) << "restored with its own corners";
    EXPECT_EQ(dialogs.asked.size(), 3u) << "restoring asks nothing";
}

TEST(DeleteAndRestore, CommandsNeverActOnAShapeThatIsGone)
{
    // A selection whose shape is gone (left from a drawing with more shapes):
    // each command drops the selection instead of acting.
    const struct {
        const char *what;
        QAction *(*command)(WorkspaceActions &);
    } commands[] = {
        { "colour", [](WorkspaceActions &a) { return a.color; } },
        { "delete", [](WorkspaceActions &a) { return a.deleteShape; } },
        { "width menu", [](WorkspaceActions &a) { return a.width[3]; } },
        { "width option", [](WorkspaceActions &a) { return a.widthOption[0]; } },
    };
    for (const auto &c : commands) {
        OpenedWorkspace w(triangleKind());
        w.newShape();
        w.newShape();
        w.press(200, 440); // corner 1 of shape 2
        ASSERT_TRUE(w.settingsShown()) << c.what;
        // Nothing a pupil does leaves such a selection behind; only the window's
        // memory can be made to hold one.
        ShapeTable drawing = w.table();
        drawing.lastShape = 0;
        const Selection selection = w.memory.drawing.selection();
        w.controller().replaceDrawing(drawing);
        w.press(100, 400); // corner 1 of shape 0
        ASSERT_TRUE(w.settingsShown()) << c.what;
        w.memory.drawing.setSelection(selection);
        const ShapeList before = w.drawing().shapes();

        w.dialogs.colours = { QColor(255, 0, 0) };
        w.dialogs.yesNoAnswers = { true };
        w.run(c.command(w.actions()));
        EXPECT_TRUE(w.dialogs.asked.empty()) << c.what;
        EXPECT_FALSE(w.settingsShown()) << c.what;
        EXPECT_FALSE(w.actions().protractor->isEnabled()) << c.what;
        EXPECT_FALSE(w.cornerMarker().visible) << c.what;
        EXPECT_EQ(w.drawing().shapes(), before) << c.what;
        EXPECT_EQ(w.shape(0).width, 3) << c.what;
    }
}

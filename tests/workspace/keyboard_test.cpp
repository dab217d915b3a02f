// The canvas by keyboard: everything a mouse does with shapes, without a mouse.
#include "support/openedworkspace.h"

#include <gtest/gtest.h>

namespace
{

// Passes a key to the controller; the result says whether the controller used it, false meaning it
// is left to go on, as the Tab past the last target shows.
bool key(OpenedWorkspace &w, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    return w.controller().key(key, modifiers);
}

} // namespace

TEST(Keyboard, TabStepsThroughCornersAndMiddlesOfTheShownShapes)
{
    OpenedWorkspace w(triangleKind());
    w.newShape();
    w.newShape();
    // Shape 1 deleted: it is skipped, as a click cannot find it either.
    w.click(float(w.drawing().corner(1, 0).x()), float(w.drawing().corner(1, 0).y()));
    w.dialogs.yesNoAnswers = { true };
    w.run(w.actions().deleteShape);
    w.click(900, 650); // nothing

    // Tab order from nothing selected: each shown shape's three corners and then its middle
    // (corner -1), with deleted shape 1 skipped.
    const struct {
        int shape, corner; // corner -1: the middle
    } expected[]
        = { { 0, 0 }, { 0, 1 }, { 0, 2 }, { 0, -1 }, { 2, 0 }, { 2, 1 }, { 2, 2 }, { 2, -1 } };
    for (const auto &e : expected) {
        SCOPED_TRACE(testing::Message() << "shape " << e.shape << " corner " << e.corner);
        ASSERT_TRUE(key(w, Qt::Key_Tab));
        EXPECT_EQ(w.memory.drawing.selection().shape, e.shape);
        EXPECT_TRUE(w.settingsShown());
        EXPECT_EQ(w.cornerMarker().visible, e.corner >= 0);
        EXPECT_EQ(w.centreMarker().visible, e.corner < 0);
        if (e.corner >= 0) {
            EXPECT_EQ(w.memory.drawing.selection().corner, e.corner);
            EXPECT_TRUE(w.actions().protractor->isEnabled()) << "a corner, as a click picks it";
        }
        // Each Tab also shows the shape's settings with width option 1 pressed.
        EXPECT_EQ(w.pressedWidthOption(), 1);
    }
    // Past shape 2's middle Tab returns false; Shift+Tab then steps back to shape 2's last corner,
    // index 2, and Space is not used.
    EXPECT_FALSE(key(w, Qt::Key_Tab)) << "past the last, the focus moves on";
    ASSERT_TRUE(key(w, Qt::Key_Tab, Qt::ShiftModifier));
    EXPECT_EQ(w.memory.drawing.selection().corner, 2) << "back one: shape 2's corner 3";
    EXPECT_FALSE(key(w, Qt::Key_Space));
}

TEST(Keyboard, ArrowsMoveByAPixelOrASquareAndARunIsOneStep)
{
    const struct {
        const char *what;
        Qt::KeyboardModifiers modifiers;
        bool snapping;
        // A plain arrow moves 1 pixel; Shift or snapping moves 50, a grid square.
        float step;
    } cases[] = {
        { "plain", Qt::NoModifier, false, 1 },
        { "with Shift", Qt::ShiftModifier, false, 50 },
        { "while snapping", Qt::NoModifier, true, 50 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        OpenedWorkspace w(quadrilateralKind());
        if (c.snapping)
            w.run(w.actions().snap);
        const ShapeList before = w.drawing().shapes();
        const QPointF corner2 = w.drawing().corner(0, 1);
        ASSERT_TRUE(key(w, Qt::Key_Tab));
        ASSERT_TRUE(key(w, Qt::Key_Tab)); // corner 2
        for (const int arrow : { Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Up })
            ASSERT_TRUE(key(w, arrow, c.modifiers));
        // Three rights and one up: with a step of 50 the corner moves by (150, -50).
        EXPECT_EQ(w.drawing().corner(0, 1), corner2 + QPointF(3 * double(c.step), -double(c.step)));
        EXPECT_TRUE(w.cornerMarker().visible) << "the marker follows";
        // Arrow presses in a row on one selection are merged into one history step.
        ASSERT_EQ(w.memory.history.count(), 1) << "four key moves, one step";
        EXPECT_EQ(w.memory.history.undoText(), QStringLiteral("かどをうごかす"));

        // The middle next, a run of its own.
        for (int k = 0; k < 3; ++k)
            ASSERT_TRUE(key(w, Qt::Key_Tab));
        // The three Tabs above step from corner 2 past corners 3 and 4 to the middle, and its
        // arrow run is a second step.
        const QPointF centre = w.drawing().centre(0);
        ASSERT_TRUE(key(w, Qt::Key_Down, c.modifiers));
        ASSERT_TRUE(key(w, Qt::Key_Left, c.modifiers));
        EXPECT_EQ(w.drawing().centre(0), centre + QPointF(-double(c.step), double(c.step)));
        ASSERT_EQ(w.memory.history.count(), 2);
        EXPECT_EQ(w.memory.history.undoText(), QStringLiteral("うごかす"));

        // Two undos take back both runs and must restore the shapes exactly.
        w.run(w.actions().undo);
        w.run(w.actions().undo);
        EXPECT_EQ(w.drawing().shapes(), before);
    }
}

TEST(Keyboard, EnterDrawsTheArmedCompassAndEscapeLetsADragGo)
{
    OpenedWorkspace w(triangleKind());
    ASSERT_TRUE(key(w, Qt::Key_Tab)); // corner 1 of shape 0
    // Return is not used until a compass is armed.
    EXPECT_FALSE(key(w, Qt::Key_Return)) << "no compass armed";
    w.dialogs.typed = { QStringLiteral("2") };
    w.run(w.actions().compass);
    // With the typed radius 2, Return draws the circle at the selected corner 1 with a radius of
    // 100 on the canvas, and the tool goes back to the pointer.
    ASSERT_TRUE(key(w, Qt::Key_Return));
    ASSERT_EQ(w.drawing().circles().size(), 1u);
    EXPECT_EQ(w.drawing().circles()[0].centre.x(), w.drawing().corner(0, 0).x());
    EXPECT_EQ(w.drawing().circles()[0].radius, 100.0);
    EXPECT_EQ(w.memory.tool, ToolMode::Pointer) << "used once";
    EXPECT_TRUE(w.cornerMarker().visible);

    // A mouse drag let go with Escape: the corner stays where it was, and there is
    // nothing to undo for it.
    const ShapeList before = w.drawing().shapes();
    const int steps = w.memory.history.count();
    w.press(450, 400);
    w.move(520, 330);
    // Escape mid-drag cancels it: the later move and release change nothing and add no history
    // step, and the guide is hidden.
    ASSERT_TRUE(key(w, Qt::Key_Escape));
    w.move(530, 320);
    w.release(530, 320);
    EXPECT_EQ(w.drawing().shapes(), before);
    EXPECT_EQ(w.memory.history.count(), steps);
    EXPECT_FALSE(w.guide(0).visible);
    EXPECT_FALSE(key(w, Qt::Key_Escape)) << "no drag going";
}

// "方眼にあわせる": corners land on grid points, shapes move by whole squares and the
// compass is set on a grid point, at every grid size, while it is on; off, nothing
// snaps, as the program has always behaved.
#include "support/openedworkspace.h"

#include <gtest/gtest.h>

namespace
{

// The three corners of shape 0 as drawn.
std::array<FloatPoint, 3> triangleCorners(const OpenedWorkspace &w)
{
    const std::array<FloatPoint, 4> &corners = w.shape(0).corners;
    return { corners[0], corners[1], corners[2] };
}

} // namespace

TEST(GridSnap, CornersMovesAndTheCompassGoToTheGridAtEverySize)
{
    // Shape 0 of the triangle window at scale 1: (100, 400), (450, 400), (275, 96.89109).
    const struct {
        int gridSize;
        FloatPoint corner2; // corner 2 dragged from (450, 400) by (37.3, -12.8)
        FloatPoint moved; // the whole shape dragged by (37.3, 61): whole squares
        FloatPoint compass; // the compass pressed at (333.3, 222.2)
    } cases[] = {
        { 0, { 500, 400 }, { 50, 50 }, { 350, 200 } },
        { 1, { 480, 400 }, { 40, 80 }, { 320, 240 } },
        { 2, { 480, 384 }, { 32, 64 }, { 320, 224 } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "grid size " << c.gridSize);
        OpenedWorkspace w(triangleKind());
        w.run(w.actions().snap);
        ASSERT_TRUE(w.actions().snap->isChecked());
        w.run(w.actions().gridSize[size_t(c.gridSize)]);
        const std::array<FloatPoint, 3> start = triangleCorners(w);

        // The guides show the grid point while the pointer moves; the release puts the
        // corner there.
        w.press(450, 400);
        w.move(487.3f, 387.2f);
        EXPECT_EQ(w.guide(0).x1, c.corner2.x);
        EXPECT_EQ(w.guide(0).y1, c.corner2.y);
        w.release(487.3f, 387.2f);
        EXPECT_EQ(triangleCorners(w), (std::array { start[0], c.corner2, start[2] }));

        // The whole shape, from where it is now, in whole squares.
        const std::array<FloatPoint, 3> before = triangleCorners(w);
        const QPointF middle = w.drawing().centre(0);
        w.drag(middle, middle + QPointF(37.3, 61), 4);
        std::array<FloatPoint, 3> moved = before;
        for (FloatPoint &p : moved)
            p = { p.x + c.moved.x, p.y + c.moved.y };
        EXPECT_EQ(triangleCorners(w), moved);

        w.dialogs.typed = { QStringLiteral("1") };
        w.run(w.actions().compass);
        w.click(333.3f, 222.2f);
        ASSERT_EQ(w.drawing().circles().size(), 1u);
        EXPECT_EQ(w.drawing().circles()[0].centre.x(), double(c.compass.x));
        EXPECT_EQ(w.drawing().circles()[0].centre.y(), double(c.compass.y));
        // Each snapped change is one step to take back.
        EXPECT_EQ(w.memory.history.count(), 3);
    }
}

TEST(GridSnap, OffAtEveryStartThenKeptForTheRunInBothWindows)
{
    OpenedWorkspace w(triangleKind());
    EXPECT_FALSE(w.actions().snap->isChecked());
    // Off, a corner goes exactly where it is let go.
    w.drag({ 450, 400 }, { 487.25, 387.5 });
    EXPECT_EQ(w.shape(0).corners[1], (FloatPoint { 487.25f, 387.5f }));

    w.run(w.actions().snap);
    w.run(w.actions().hideGrid);
    // With the grid hidden the last size chosen counts.
    w.drag({ 487.25, 387.5 }, { 512, 377 });
    EXPECT_EQ(w.shape(0).corners[1], (FloatPoint { 500, 400 }));

    w.reopen();
    EXPECT_TRUE(w.actions().snap->isChecked()) << "the same window opened again";
    WorkspaceMemory quadrilaterals(quadrilateralKind());
    WorkspaceController other(quadrilateralKind(), quadrilaterals, w.program, w.dialogs, w.dialogs);
    other.open(QSize(1016, 700));
    EXPECT_TRUE(other.actions().snap->isChecked()) << "the other window";
    other.actions().snap->trigger();
    EXPECT_FALSE(w.program.snapToGrid);
}

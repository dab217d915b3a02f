// Pointing at shapes, selecting them and dragging corners and whole shapes.
#include "support/openedworkspace.h"
#include "support/scripteddialogs.h"
#include "workspace/shapelines.h"

#include <gtest/gtest.h>

using Lines = CanvasModel::Lines;
using Marker = CanvasModel::Marker;
constexpr int Left = WorkspaceController::Left;
constexpr int Right = WorkspaceController::Right;

TEST(Pointing, HitBoxesAreStrictAndScaled)
{
    // Corner 1 of shape 0 lies at (100 s, 400 s); its centre (mean of the
    // corners) at about (275 s, 298.964 s).
    const struct {
        int clientWidth;
        double dx, dy; // from corner 1, in design units
        bool cornerHit;
    } corners[] = {
        { 1016, 0, 0, true },
        { 1016, 9.99, -9.99, true },
        { 1016, 10, 0, false },
        { 1016, 0, -10, false },
        { 1016, -10, 0, false },
        { 2032, 9.99, 9.99, true },
        { 2032, 10, 0, false },
        { 2032, 0, 10, false },
        { 508, 9.9, 0, true },
        { 508, 10, 0, false },
    };
    for (const auto &c : corners) {
        OpenedWorkspace w(triangleKind(), QSize(c.clientWidth, 700));
        const double s = w.ws().scale();
        w.controller.press(Left, float(s * (100 + c.dx)), float(s * (400 + c.dy)));
        EXPECT_EQ(w.ws().vertex_drag == -1, c.cornerHit)
            << c.clientWidth << " " << c.dx << "," << c.dy;
        EXPECT_EQ(w.ws().canvas.marker(Marker::Shape1).visible, c.cornerHit);
    }

    OpenedWorkspace w(triangleKind(), QSize(2032, 700));
    const QPointF centre = w.ws().table.centre(0, 3);
    w.controller.press(Left, float(centre.x() + 39.9), float(centre.y()));
    EXPECT_EQ(w.ws().shape_drag, -1) << "centre box is 20 design units each way";
    w.controller.release(Left, 0, 0);
    w.controller.press(Left, float(centre.x() + 40.0), float(centre.y()));
    EXPECT_EQ(w.ws().shape_drag, 0);
    EXPECT_FALSE(w.visible("pictool1"));
}

TEST(Pointing, TheLastHitInTheOrderWins)
{
    OpenedWorkspace w(triangleKind());
    for (int i = 0; i < 5; ++i)
        w.controller.newShape();
    // Put corner 1 of shape 5 onto corner 2 of shape 0 (450, 400).
    w.controller.press(Left, 350, 500); // corner 1 of shape 5 at (350, 500)
    ASSERT_EQ(w.ws().cur_shape, 5);
    w.controller.move(Left, 450, 400);
    w.controller.release(Left, 450, 400);
    EXPECT_FLOAT_EQ(w.ws().table.shapes[5].corners[0].x, 450);

    w.controller.press(Left, 450, 400);
    EXPECT_EQ(w.ws().cur_shape, 0) << "corner 2 is tested after corner 1 of every shape";
    EXPECT_EQ(w.ws().cur_vertex, 1);
}

TEST(Pointing, OnePressCanArmBothDrags)
{
    // A small square whose corner 1 lies inside its own centre box.
    OpenedWorkspace w(quadrilateralKind());
    const float corners[4][2] = { { 100, 100 }, { 140, 100 }, { 140, 130 }, { 100, 130 } };
    for (int k = 0; k < 4; ++k)
        shapelines::setCorner(w.ws(), 0, k, corners[k][0], corners[k][1]);
    shapelines::store_shape(w.ws(), 0);
    WorkspaceController &c = w.controller;

    c.press(Left, 105, 105); // centre (120, 115)
    EXPECT_EQ(w.ws().vertex_drag, -1);
    EXPECT_EQ(w.ws().shape_drag, -1);
    EXPECT_TRUE(w.ws().canvas.marker(Marker::Shape1).visible);
    EXPECT_TRUE(w.ws().canvas.marker(Marker::Shape2).visible);
    EXPECT_EQ(w.ws().cur_vertex, 0);
    EXPECT_FLOAT_EQ(w.ws().grab_cx, 120);

    // The move shows the guides and moves the whole shape.
    c.move(Left, 115, 115);
    EXPECT_TRUE(w.line(Lines::ldummy, 0).visible);
    EXPECT_FLOAT_EQ(w.ws().table.shapes[0].corners[1].x, 150);
    // The release puts corner 1 on its grab point's travel, (125, 118) - (5, 5), and
    // the centre marker on the centre after that.
    c.release(Left, 125, 118);
    EXPECT_FLOAT_EQ(w.ws().table.shapes[0].corners[0].x, 120);
    EXPECT_FLOAT_EQ(w.ws().table.shapes[0].corners[0].y, 113);
    EXPECT_EQ(w.ws().table.shapes[0].fourthCorner.x, QStringLiteral("110"));
    EXPECT_FLOAT_EQ(w.ws().canvas.marker(Marker::Shape2).left, 132.5f - 20);
    EXPECT_FLOAT_EQ(w.ws().canvas.marker(Marker::Shape2).top, 125.75f - 20);
}

TEST(Pointing, DeletedShapesAreNeverHitNorChangeTheCursor)
{
    OpenedWorkspace w(triangleKind());
    w.controller.newShape();
    const QPointF centre = w.ws().table.centre(1, 3);
    w.controller.press(Left, float(centre.x()), float(centre.y()));
    ASSERT_EQ(w.ws().cur_shape, 1);
    w.controller.release(Left, float(centre.x()), float(centre.y()));
    w.controller.move(0, float(centre.x()), float(centre.y()));
    EXPECT_EQ(w.ws().canvas.cursor(), CanvasModel::Cursor::Custom);

    ScriptedDialogs dialogs;
    dialogs.yesNoAnswers = { true };
    w.controller.deleteShape(dialogs);
    w.controller.move(0, float(centre.x()), float(centre.y()));
    EXPECT_EQ(w.ws().canvas.cursor(), CanvasModel::Cursor::Arrow);
    w.controller.press(Left, 150, 420); // corner 1 of shape 1
    EXPECT_EQ(w.ws().vertex_drag, 0);
    EXPECT_FALSE(w.visible("pictool1"));
    EXPECT_FALSE(w.enabled("mnusettei"));
}

TEST(Dragging, CornerDragShowsGuidesAndJumpsAtRelease)
{
    for (const ShapeKind *kind : { &triangleKind(), &quadrilateralKind() }) {
        for (int width : { 1016, 1524 }) {
            OpenedWorkspace w(*kind, QSize(width, 900));
            const float s = w.ws().scale();
            WorkspaceController &c = w.controller;
            const QPointF corner2 = w.ws().table.corner(0, 1);
            const CanvasLine before = w.line(Lines::Line1, 0);

            c.press(Left, float(corner2.x() + 3), float(corner2.y() - 2));
            EXPECT_TRUE(w.visible("pictool1"));
            EXPECT_TRUE(w.enabled("cmdbundoki"));
            EXPECT_TRUE(w.enabled("mnusettei"));
            // The guides run to corner 2's neighbours: corner 3 and corner 1.
            EXPECT_FLOAT_EQ(w.line(Lines::ldummy, 0).x2, float(w.ws().table.corner(0, 2).x()));
            EXPECT_FLOAT_EQ(w.line(Lines::ldummy, 1).x2, float(w.ws().table.corner(0, 0).x()));

            c.move(Left, float(corner2.x() + 53), float(corner2.y() + 48));
            EXPECT_TRUE(w.line(Lines::ldummy, 0).visible);
            EXPECT_FLOAT_EQ(w.line(Lines::ldummy, 1).x1, float(corner2.x() + 50));
            EXPECT_FLOAT_EQ(w.line(Lines::ldummy, 1).y1, float(corner2.y() + 50));
            EXPECT_EQ(w.line(Lines::Line1, 0).x2, before.x2) << "sides stay until the release";
            EXPECT_FALSE(w.ws().canvas.marker(Marker::Shape1).visible);

            c.release(Left, float(corner2.x() + 63), float(corner2.y() + 58));
            const QPointF moved(corner2.x() + 60, corner2.y() + 60);
            EXPECT_NEAR(w.ws().table.corner(0, 1).x(), moved.x(), 1e-3);
            EXPECT_NEAR(w.ws().table.corner(0, 1).y(), moved.y(), 1e-3);
            EXPECT_NEAR(w.line(Lines::Line1, 0).x2, moved.x(), 1e-3);
            // Corner 2 is also the start of Line3 (triangle) or Line2 (quadrilateral).
            const Lines other = kind->corners == 3 ? Lines::Line3 : Lines::Line2;
            EXPECT_NEAR(w.line(other, 0).x1, moved.x(), 1e-3) << "both ends of the corner move";
            EXPECT_FALSE(w.line(Lines::ldummy, 0).visible);
            EXPECT_TRUE(w.ws().canvas.marker(Marker::Shape1).visible);
            EXPECT_NEAR(w.ws().canvas.marker(Marker::Shape1).left, moved.x() - 10 * s, 1e-3);
            EXPECT_EQ(w.ws().vertex_drag, 0);
            EXPECT_TRUE(w.visible("pictool1")) << "the selection stays after the release";
        }
    }
}

TEST(Dragging, WholeShapeFollowsEveryMove)
{
    for (const ShapeKind *kind : { &triangleKind(), &quadrilateralKind() }) {
        for (int width : { 1016, 640 }) {
            OpenedWorkspace w(*kind, QSize(width, 500));
            WorkspaceController &c = w.controller;
            const QPointF centre = w.ws().table.centre(0, kind->corners);
            const QPointF corner1 = w.ws().table.corner(0, 0);
            c.press(Left, float(centre.x()), float(centre.y()));
            ASSERT_EQ(w.ws().shape_drag, -1);
            c.move(Left, float(centre.x() + 10), float(centre.y() + 5));
            c.move(Left, float(centre.x() - 30), float(centre.y() - 15.5));
            EXPECT_NEAR(w.ws().table.corner(0, 0).x(), corner1.x() - 30, 1e-3) << "table follows";
            EXPECT_NEAR(w.line(Lines::Line1, 0).y1, corner1.y() - 15.5, 1e-3);
            // The release point is not applied: the shape stays where the last move put it.
            c.release(Left, float(centre.x() + 500), float(centre.y()));
            EXPECT_NEAR(w.ws().table.corner(0, 0).x(), corner1.x() - 30, 1e-3);
            const QPointF after = w.ws().table.centre(0, kind->corners);
            EXPECT_FLOAT_EQ(w.ws().grab_cx, float(after.x()));
            EXPECT_TRUE(w.ws().canvas.marker(Marker::Shape2).visible);
            EXPECT_FALSE(w.ws().canvas.marker(Marker::Shape1).visible);
            if (kind->corners == 4)
                EXPECT_FLOAT_EQ(float(w.ws().table.shapes[0].fourthCorner.x.toDouble()),
                    w.line(Lines::Line4, 0).x1);
        }
    }
}

TEST(Dragging, OnlyTheLeftButtonActs)
{
    OpenedWorkspace w(triangleKind());
    WorkspaceController &c = w.controller;
    const QPointF centre = w.ws().table.centre(0, 3);

    c.press(Right, float(centre.x()), float(centre.y()));
    EXPECT_EQ(w.ws().shape_drag, 0);
    EXPECT_FALSE(w.visible("pictool1"));

    c.press(Left, float(centre.x()), float(centre.y()));
    c.move(Left | Right, float(centre.x() + 40), float(centre.y()));
    EXPECT_FLOAT_EQ(w.ws().table.shapes[0].corners[0].x, 100)
        << "a move with two buttons only sets the cursor";
    EXPECT_FLOAT_EQ(w.ws().down_x, float(centre.x()));
    c.release(Right, float(centre.x() + 40), float(centre.y()));
    EXPECT_EQ(w.ws().shape_drag, -1) << "releasing another button does not end the drag";
    c.move(Left, float(centre.x() + 50), float(centre.y()));
    EXPECT_FLOAT_EQ(w.ws().table.shapes[0].corners[0].x, 150)
        << "the shape catches up by the whole travel";
    c.release(Left, float(centre.x() + 50), float(centre.y()));
    EXPECT_EQ(w.ws().shape_drag, 0);

    // The triangle window keeps a pending compass through a right-button release;
    // the quadrilateral window ends it.
    for (const ShapeKind *kind : { &triangleKind(), &quadrilateralKind() }) {
        OpenedWorkspace k(*kind);
        k.ws().compass_on = -1;
        k.click(500, 500, Right);
        EXPECT_EQ(k.ws().compass_on, kind->anyReleaseEndsCompass ? 0 : -1);
    }
}

TEST(Dragging, CursorIsCustomOnlyInsideACentreBox)
{
    OpenedWorkspace w(triangleKind());
    const QPointF centre = w.ws().table.centre(0, 3);
    const struct {
        double dx;
        CanvasModel::Cursor cursor;
    } cases[] = { { 0, CanvasModel::Cursor::Custom }, { 19.9, CanvasModel::Cursor::Custom },
        { 20, CanvasModel::Cursor::Arrow }, { -25, CanvasModel::Cursor::Arrow } };
    for (const auto &c : cases) {
        w.controller.move(0, float(centre.x() + c.dx), float(centre.y()));
        EXPECT_EQ(w.ws().canvas.cursor(), c.cursor) << c.dx;
    }
    // During a drag the cursor is tested against where the shape was before the step.
    w.controller.press(Left, float(centre.x()), float(centre.y()));
    w.controller.move(Left, float(centre.x() + 25), float(centre.y()));
    EXPECT_EQ(w.ws().canvas.cursor(), CanvasModel::Cursor::Arrow);
    w.controller.move(Left, float(centre.x() + 26), float(centre.y()));
    EXPECT_EQ(w.ws().canvas.cursor(), CanvasModel::Cursor::Custom);
}

// Pointing at shapes, selecting them and dragging corners and whole shapes.
#include "support/openedworkspace.h"

#include <gtest/gtest.h>

namespace
{

// Shape 0 of a quadrilateral window replaced by a drawing with these corners, as a
// load puts it there.
void drawQuadrilateral(OpenedWorkspace &w, const std::array<QPointF, 4> &corners)
{
    ShapeTable drawing = w.table();
    for (int c = 0; c < 4; ++c)
        drawing.setCorner(0, c, float(corners[size_t(c)].x()), float(corners[size_t(c)].y()));
    w.controller().replaceDrawing(drawing);
}

} // namespace

TEST(Pointing, HitBoxesAreStrictAndScaled)
{
    // Corner 1 of shape 0 lies at (100 s, 400 s); its centre (mean of the
    // corners) at about (275 s, 298.964 s).
    const struct {
        int clientWidth;
        double dx, dy; // from corner 1, in layout units at scale 1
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
        const double s = w.scale();
        w.press(float(s * (100 + c.dx)), float(s * (400 + c.dy)));
        EXPECT_EQ(w.cornerMarker().visible, c.cornerHit)
            << c.clientWidth << " " << c.dx << "," << c.dy;
        EXPECT_EQ(w.actions().protractor->isEnabled(), c.cornerHit);
        // Only a grabbed corner shows where it would go.
        w.move(float(s * 200), float(s * 300));
        EXPECT_EQ(w.guide(0).visible, c.cornerHit);
    }

    OpenedWorkspace w(triangleKind(), QSize(2032, 700));
    const QPointF centre = w.drawing().centre(0);
    w.press(float(centre.x() + 39.9), float(centre.y()));
    EXPECT_TRUE(w.centreMarker().visible) << "centre box is 20 layout units each way";
    w.move(float(centre.x() + 49.9), float(centre.y()));
    EXPECT_NEAR(w.shape(0).corners[0].x, 200 + 10, 1e-3) << "the whole shape follows";
    w.release(float(centre.x() + 49.9), float(centre.y()));

    const QPointF moved = w.drawing().centre(0);
    w.press(float(moved.x() + 40.0), float(moved.y()));
    EXPECT_FALSE(w.centreMarker().visible);
    EXPECT_FALSE(w.settingsShown());
    w.move(float(moved.x() + 60.0), float(moved.y()));
    EXPECT_NEAR(w.shape(0).corners[0].x, 210, 1e-3) << "nothing was grabbed";
}

TEST(Pointing, TheLastHitInTheOrderWins)
{
    OpenedWorkspace w(triangleKind());
    for (int i = 0; i < 5; ++i)
        w.newShape();
    // Put corner 1 of shape 5, at (350, 500), onto corner 2 of shape 0 (450, 400).
    w.drag({ 350, 500 }, { 450, 400 });
    ASSERT_FLOAT_EQ(w.shape(5).corners[0].x, 450);
    ASSERT_FLOAT_EQ(w.shape(5).corners[0].y, 400);

    w.drag({ 450, 400 }, { 460, 380 });
    EXPECT_FLOAT_EQ(w.shape(0).corners[1].x, 460)
        << "corner 2 is tested after corner 1 of every shape";
    EXPECT_FLOAT_EQ(w.shape(0).corners[1].y, 380);
    EXPECT_FLOAT_EQ(w.shape(5).corners[0].x, 450) << "shape 5 stays where it was put";
    EXPECT_FLOAT_EQ(w.shape(5).corners[0].y, 400);
}

TEST(Pointing, OnePressCanArmBothDrags)
{
    // A small square whose corner 1 lies inside its own centre box.
    OpenedWorkspace w(quadrilateralKind());
    drawQuadrilateral(
        w, { QPointF(100, 100), QPointF(140, 100), QPointF(140, 130), QPointF(100, 130) });

    w.press(105, 105); // centre (120, 115)
    EXPECT_TRUE(w.cornerMarker().visible);
    EXPECT_TRUE(w.centreMarker().visible);
    EXPECT_FLOAT_EQ(w.cornerMarker().box.left(), 100 - 10) << "corner 1 is the one grabbed";
    EXPECT_FLOAT_EQ(w.centreMarker().box.left(), 120 - 20);

    // The move shows the guides and moves the whole shape.
    w.move(115, 115);
    EXPECT_TRUE(w.guide(0).visible);
    EXPECT_FLOAT_EQ(w.shape(0).corners[1].x, 150);
    // The release puts corner 1 on its grab point's travel, (125, 118) - (5, 5), and
    // the centre marker on the centre after that.
    w.release(125, 118);
    EXPECT_FLOAT_EQ(w.shape(0).corners[0].x, 120);
    EXPECT_FLOAT_EQ(w.shape(0).corners[0].y, 113);
    EXPECT_EQ(w.shape(0).corners[3], (FloatPoint { 110, 140 }))
        << "the move took corner 4 along; the release moved corner 1 alone";
    EXPECT_FLOAT_EQ(w.centreMarker().box.left(), 132.5f - 20);
    EXPECT_FLOAT_EQ(w.centreMarker().box.top(), 125.75f - 20);
}

TEST(Pointing, DeletedShapesAreNeverHitNorChangeTheCursor)
{
    OpenedWorkspace w(triangleKind());
    w.newShape();
    const QPointF centre = w.drawing().centre(1);
    w.click(float(centre.x()), float(centre.y()));
    ASSERT_TRUE(w.settingsShown());
    w.move(float(centre.x()), float(centre.y()), Qt::NoButton);
    EXPECT_EQ(w.view().cursor(), CanvasScene::Cursor::Custom);

    w.dialogs.yesNoAnswers = { true };
    w.run(w.actions().deleteShape);
    w.move(float(centre.x()), float(centre.y()), Qt::NoButton);
    EXPECT_EQ(w.view().cursor(), CanvasScene::Cursor::Arrow);
    w.press(150, 420); // corner 1 of shape 1
    EXPECT_FALSE(w.cornerMarker().visible);
    EXPECT_FALSE(w.settingsShown());
    EXPECT_FALSE(w.actions().protractor->isEnabled());
    w.move(170, 440);
    EXPECT_FALSE(w.guide(0).visible);
    w.release(170, 440);
    EXPECT_FLOAT_EQ(w.shape(1).corners[0].x, 150);
}

TEST(Dragging, CornerDragShowsGuidesAndJumpsAtRelease)
{
    for (const ShapeKind *kind : { &triangleKind(), &quadrilateralKind() }) {
        for (int width : { 1016, 1524 }) {
            OpenedWorkspace w(*kind, QSize(width, 900));
            const float s = w.scale();
            const QPointF corner2 = w.drawing().corner(0, 1);
            const DrawnShape before = w.shape(0);

            w.press(float(corner2.x() + 3), float(corner2.y() - 2));
            EXPECT_TRUE(w.settingsShown());
            EXPECT_TRUE(w.actions().protractor->isEnabled());
            // The guides run to corner 2's neighbours: corner 3 and corner 1.
            EXPECT_FLOAT_EQ(w.guide(0).x2, float(w.drawing().corner(0, 2).x()));
            EXPECT_FLOAT_EQ(w.guide(1).x2, float(w.drawing().corner(0, 0).x()));

            w.move(float(corner2.x() + 53), float(corner2.y() + 48));
            EXPECT_TRUE(w.guide(0).visible);
            EXPECT_FLOAT_EQ(w.guide(1).x1, float(corner2.x() + 50));
            EXPECT_FLOAT_EQ(w.guide(1).y1, float(corner2.y() + 50));
            EXPECT_EQ(w.shape(0), before) << "the shape stays until the release";
            EXPECT_FALSE(w.cornerMarker().visible);

            w.release(float(corner2.x() + 63), float(corner2.y() + 58));
            const QPointF moved(corner2.x() + 60, corner2.y() + 60);
            EXPECT_NEAR(w.drawing().corner(0, 1).x(), moved.x(), 1e-3);
            EXPECT_NEAR(w.drawing().corner(0, 1).y(), moved.y(), 1e-3);
            // Corner 2 ends side 1 and starts side 3 (triangle) or side 2 (quadrilateral).
            const int other = kind->corners == 3 ? 2 : 1;
            EXPECT_NEAR(w.drawing().sides(0)[0][1].x(), moved.x(), 1e-3);
            EXPECT_NEAR(w.drawing().sides(0)[size_t(other)][0].y(), moved.y(), 1e-3)
                << "both sides at the corner follow it";
            EXPECT_FALSE(w.guide(0).visible);
            EXPECT_TRUE(w.cornerMarker().visible);
            EXPECT_NEAR(w.cornerMarker().box.left(), moved.x() - 10 * s, 1e-3);
            EXPECT_TRUE(w.settingsShown()) << "the selection stays after the release";

            // The release ended the drag: a move with the button held finds nothing grabbed.
            w.move(float(corner2.x() + 90), float(corner2.y() + 90));
            EXPECT_FALSE(w.guide(0).visible);
            w.release(float(corner2.x() + 90), float(corner2.y() + 90));
            EXPECT_NEAR(w.drawing().corner(0, 1).x(), moved.x(), 1e-3);
        }
    }
}

TEST(Dragging, WholeShapeFollowsEveryMove)
{
    for (const ShapeKind *kind : { &triangleKind(), &quadrilateralKind() }) {
        for (int width : { 1016, 640 }) {
            OpenedWorkspace w(*kind, QSize(width, 500));
            const QPointF centre = w.drawing().centre(0);
            const QPointF corner1 = w.drawing().corner(0, 0);
            const DrawnShape before = w.shape(0);
            w.press(float(centre.x()), float(centre.y()));
            ASSERT_TRUE(w.centreMarker().visible);
            w.move(float(centre.x() + 10), float(centre.y() + 5));
            w.move(float(centre.x() - 30), float(centre.y() - 15.5));
            for (size_t c = 0; c < size_t(kind->corners); ++c) {
                EXPECT_NEAR(w.shape(0).corners[c].x, before.corners[c].x - 30, 1e-3)
                    << "every corner follows: corner " << c + 1;
                EXPECT_NEAR(w.shape(0).corners[c].y, before.corners[c].y - 15.5, 1e-3);
            }
            // The release point is not applied: the shape stays where the last move put it.
            w.release(float(centre.x() + 500), float(centre.y()));
            EXPECT_NEAR(w.drawing().corner(0, 0).x(), corner1.x() - 30, 1e-3);
            const QPointF after = w.drawing().centre(0);
            EXPECT_FLOAT_EQ(w.centreMarker().box.left(), float(after.x()) - 20 * w.scale());
            EXPECT_TRUE(w.centreMarker().visible);
            EXPECT_FALSE(w.cornerMarker().visible);
            if (kind->corners == 4) {
                EXPECT_FLOAT_EQ(
                    float(w.table()[0].fourthCorner.x.toDouble()), w.shape(0).corners[3].x)
                    << "the file stores corner 4 where it is drawn";
            }
        }
    }
}

TEST(Dragging, OnlyTheLeftButtonActs)
{
    OpenedWorkspace w(triangleKind());
    const QPointF centre = w.drawing().centre(0);

    w.press(float(centre.x()), float(centre.y()), Qt::RightButton);
    EXPECT_FALSE(w.centreMarker().visible);
    EXPECT_FALSE(w.settingsShown());
    w.move(float(centre.x() + 10), float(centre.y()));
    EXPECT_FLOAT_EQ(w.shape(0).corners[0].x, 100) << "a right press grabs nothing";

    w.press(float(centre.x()), float(centre.y()));
    w.move(float(centre.x() + 40), float(centre.y()), Qt::LeftButton | Qt::RightButton);
    EXPECT_FLOAT_EQ(w.shape(0).corners[0].x, 100) << "a move with two buttons only sets the cursor";
    // Releasing another button does not end the drag, and the two-button move did not
    // count as a step: the shape catches up by the whole travel.
    w.release(float(centre.x() + 40), float(centre.y()), Qt::RightButton);
    w.move(float(centre.x() + 50), float(centre.y()));
    EXPECT_FLOAT_EQ(w.shape(0).corners[0].x, 150);
    w.release(float(centre.x() + 50), float(centre.y()));
    w.move(float(centre.x() + 70), float(centre.y()));
    EXPECT_FLOAT_EQ(w.shape(0).corners[0].x, 150) << "the left release ends the drag";

    // The triangle window keeps a pending compass through a right-button release;
    // the quadrilateral window ends it. (The radius dialog is closed from its title
    // bar: the radius stays 1, which draws a circle of 50 pixels.)
    for (const ShapeKind *kind : { &triangleKind(), &quadrilateralKind() }) {
        OpenedWorkspace k(*kind);
        k.run(k.actions().compass);
        k.click(500, 500, Qt::RightButton);
        k.click(600, 300);
        EXPECT_EQ(k.drawing().circles().size(), kind->anyReleaseEndsCompass ? 0u : 1u)
            << kind->texts.windowName.toStdString();
    }
}

TEST(Dragging, ALeftReleaseEndsADragAlsoWhenTheProtractorTookThePointer)
{
    // The protractor is started while the button that grabbed a corner is still down;
    // the release of that button ends the corner drag with the protractor's turn.
    OpenedWorkspace w(triangleKind());
    w.press(450, 400); // corner 2
    ASSERT_TRUE(w.actions().protractor->isEnabled());
    w.run(w.actions().protractor);
    w.release(450, 400);

    // A later press on empty canvas grabs nothing: no guides, no corner moved.
    w.press(700, 600);
    w.move(720, 620);
    EXPECT_FALSE(w.guide(0).visible);
    w.release(720, 620);
    EXPECT_FLOAT_EQ(w.shape(0).corners[1].x, 450);
    EXPECT_FLOAT_EQ(w.shape(0).corners[1].y, 400);
}

TEST(Dragging, CursorIsCustomOnlyInsideACentreBox)
{
    OpenedWorkspace w(triangleKind());
    const QPointF centre = w.drawing().centre(0);
    const struct {
        double dx;
        CanvasScene::Cursor cursor;
    } cases[] = { { 0, CanvasScene::Cursor::Custom }, { 19.9, CanvasScene::Cursor::Custom },
        { 20, CanvasScene::Cursor::Arrow }, { -25, CanvasScene::Cursor::Arrow } };
    for (const auto &c : cases) {
        w.move(float(centre.x() + c.dx), float(centre.y()), Qt::NoButton);
        EXPECT_EQ(w.view().cursor(), c.cursor) << c.dx;
    }
    // During a drag the cursor is tested against where the shape was before the step.
    w.press(float(centre.x()), float(centre.y()));
    w.move(float(centre.x() + 25), float(centre.y()));
    EXPECT_EQ(w.view().cursor(), CanvasScene::Cursor::Arrow);
    w.move(float(centre.x() + 26), float(centre.y()));
    EXPECT_EQ(w.view().cursor(), CanvasScene::Cursor::Custom);
}

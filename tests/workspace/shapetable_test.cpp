// The shapes of a workspace and the load steps that set them up.
#include "support/openedworkspace.h"
#include "workspace/gridsizes.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using Opened = OpenedWorkspace;

TEST(ShapeTable, OpeningPlacesShapeZeroAtScaleOne)
{
    Opened triangle(triangleKind());
    EXPECT_EQ(triangle.drawing().shapeCount(), 1);
    const DrawnShape &t = triangle.shape(0);
    EXPECT_FLOAT_EQ(t.corners[0].x, 100);
    EXPECT_FLOAT_EQ(t.corners[0].y, 400);
    EXPECT_FLOAT_EQ(t.corners[1].x, 450);
    EXPECT_FLOAT_EQ(t.corners[1].y, 400);
    EXPECT_NEAR(t.corners[2].x, 275.0, 1e-3);
    EXPECT_NEAR(t.corners[2].y, 96.891, 1e-3);
    EXPECT_TRUE(t.shown);
    EXPECT_EQ(t.color, QColor(128, 0, 0));
    EXPECT_EQ(t.width, 3);
    // The sides follow the side layout: side 2 runs from corner 1 to corner 3.
    const std::array<QPointF, 2> side2 = triangle.drawing().sides(0)[1];
    EXPECT_FLOAT_EQ(float(side2[0].x()), 100);
    EXPECT_FLOAT_EQ(float(side2[1].x()), t.corners[2].x);

    Opened square(quadrilateralKind());
    const DrawnShape &q = square.shape(0);
    EXPECT_FLOAT_EQ(q.corners[2].x, 400);
    EXPECT_FLOAT_EQ(q.corners[2].y, 100);
    EXPECT_EQ(q.corners[3], (FloatPoint { 100, 100 }));
    const std::array<QPointF, 2> side4 = square.drawing().sides(0)[3];
    EXPECT_EQ(side4[0], QPointF(100, 100));
    EXPECT_EQ(side4[1], QPointF(100, 400));
}

TEST(ShapeTable, OpeningScalesShapeZeroAndMarkers)
{
    Opened square(quadrilateralKind(), QSize(800, 577));
    const float s = 800.0f / 1016.0f;
    EXPECT_FLOAT_EQ(square.shape(0).corners[1].x, float(double(s) * 400));
    EXPECT_EQ(square.shape(0).corners[3].x, 78.74016f) << "corner 4 scales as the others do";
    EXPECT_FLOAT_EQ(float(square.cornerMarker().box.width()), 20 * s);
    EXPECT_FLOAT_EQ(float(square.centreMarker().box.height()), 40 * s);

    // The corner marker is a blue circle, the centre marker a green one.
    const auto markerTop = [](const Opened &window, const CanvasView::MarkerState &marker) {
        QImage canvas(1016, 700, QImage::Format_RGB32);
        canvas.fill(Qt::white);
        QPainter painter(&canvas);
        window.view().paint(painter, QRectF(canvas.rect()));
        painter.end();
        return canvas.pixelColor(int(marker.box.center().x()), int(marker.box.top()) + 1);
    };
    Opened plain(quadrilateralKind());
    plain.click(100, 400);
    ASSERT_TRUE(plain.cornerMarker().visible);
    EXPECT_EQ(markerTop(plain, plain.cornerMarker()), QColor(0, 0, 255));
    plain.click(250, 250);
    ASSERT_TRUE(plain.centreMarker().visible);
    EXPECT_EQ(markerTop(plain, plain.centreMarker()), QColor(0, 255, 0));
}

TEST(ShapeTable, GridPictureAndSizeItemsFollowTheClientWidth)
{
    const struct {
        int width;
        int size;
        int pictureWidthAtMost;
        bool sizesOffered, largeOffered;
    } cases[] = {
        { 640, 2, 640, false, true },
        { 641, 1, 641, true, false },
        { 800, 1, 800, true, false },
        { 801, 0, 801, true, true },
    };
    for (const auto &c : cases) {
        Opened window(triangleKind(), QSize(c.width, 480));
        EXPECT_EQ(window.drawing().gridSize(), gridSizes[size_t(c.size)]) << c.width;
        EXPECT_FALSE(window.view().background().isNull()) << c.width;
        EXPECT_LE(window.view().background().size.width(), c.pictureWidthAtMost);
        EXPECT_EQ(window.controller().gridSizesOffered(), c.sizesOffered) << c.width;
        EXPECT_EQ(window.actions().gridSize[0]->isEnabled(), c.largeOffered) << c.width;
    }
}

TEST(ShapeTable, MissingGridPictureLeavesAPlainCanvas)
{
    // The grid pictures are looked for beside the program, so the test runs again
    // from a copy of its program in a folder without them.
    const QString program = QCoreApplication::applicationFilePath();
    if (QFile::exists(gridsizes::picturePath(GridSize::Large))) {
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const QString copy = folder.filePath(QFileInfo(program).fileName());
        ASSERT_TRUE(QFile::copy(program, copy));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), folder.path());
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder.path());
        QProcess run;
        run.setProcessEnvironment(environment);
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start(copy,
            { QStringLiteral("--gtest_filter=ShapeTable.MissingGridPictureLeavesAPlainCanvas") });
        ASSERT_TRUE(run.waitForFinished(60000));
        const QByteArray output = run.readAll();
        EXPECT_EQ(run.exitStatus(), QProcess::NormalExit) << output.toStdString();
        EXPECT_EQ(run.exitCode(), 0) << output.toStdString();
        EXPECT_TRUE(output.contains("[  PASSED  ] 1 test.")) << output.toStdString();
        return;
    }

    // In the copy: every grid size opens without its picture, and the grid commands
    // go on without one.
    for (int width : { 1016, 800, 640 }) {
        Opened window(triangleKind(), QSize(width, 700));
        EXPECT_TRUE(window.view().background().isNull()) << width;
        EXPECT_TRUE(window.shape(0).shown) << width;
        window.run(window.actions().hideGrid);
        window.run(window.actions().gridSize[2]);
        EXPECT_TRUE(window.view().background().isNull()) << width;
        EXPECT_EQ(window.drawing().gridSize(), GridSize::Small) << width;
        EXPECT_TRUE(window.actions().hideGrid->isEnabled()) << width;
    }
}

TEST(ShapeTable, EachOpeningStartsAfresh)
{
    Opened triangle(triangleKind());
    ProblemSet &problems = triangle.program.problems;
    problems.problemMode = true;
    problems.lastIndex = 3;
    for (int i = 0; i <= 3; ++i)
        problems.texts[size_t(i)] = QStringLiteral("もんだい%1").arg(i + 1);
    triangle.reopen();

    // An opening left with four more shapes, the fourth problem shown, and the
    // protractor out at 45 degrees, waiting for its drag.
    for (int i = 0; i < 4; ++i)
        triangle.newShape();
    for (int i = 0; i < 3; ++i)
        triangle.run(triangle.actions().nextProblem);
    ASSERT_EQ(triangle.controller().problemText(), QStringLiteral("もんだい4"));
    triangle.click(100, 400);
    triangle.dialogs.typed = { QStringLiteral("45") };
    triangle.run(triangle.actions().protractor);
    ASSERT_EQ(triangle.program.protractorAngle, 45);

    triangle.reopen();
    EXPECT_EQ(triangle.drawing().shapeCount(), 1);
    EXPECT_EQ(triangle.controller().problemText(), QStringLiteral("もんだい1"));
    EXPECT_TRUE(triangle.actions().showProblems->isEnabled());
    WorkspaceActions &a = triangle.actions();
    for (const QAction *off : { a.showGrid, a.protractor, a.clearProtractor })
        EXPECT_FALSE(off->isEnabled()) << off->text().toStdString();
    EXPECT_FALSE(triangle.settingsShown());
    EXPECT_TRUE(a.hideGrid->isEnabled());
    EXPECT_EQ(triangle.pressedWidthOption(), 1);
    EXPECT_FALSE(triangle.arm(0).visible);
    // The triangle window's protractor went with the window: a press selects again.
    triangle.press(450, 400);
    EXPECT_TRUE(triangle.settingsShown());
    // The dialogs start from the radius and the angle every opening sets.
    triangle.run(a.protractor);
    EXPECT_EQ(triangle.dialogs.shownText, QStringLiteral("10"));
    triangle.run(a.compass);
    EXPECT_EQ(triangle.dialogs.shownText, QStringLiteral("1"));

    // Left with a corner held down and the compass waiting, at radius 5.
    triangle.reopen();
    triangle.press(100, 400);
    triangle.dialogs.typed = { QStringLiteral("5") };
    triangle.run(triangle.actions().compass);
    triangle.reopen();
    triangle.press(700, 600);
    EXPECT_TRUE(triangle.drawing().circles().empty()) << "the compass went with the window";
    triangle.move(720, 620);
    EXPECT_FALSE(triangle.guide(0).visible) << "so did the drag";
    triangle.release(720, 620);
    EXPECT_FLOAT_EQ(triangle.shape(0).corners[0].x, 100);

    problems.problemMode = false;
    triangle.reopen();
    EXPECT_FALSE(triangle.actions().showProblems->isEnabled());

    // Only the quadrilateral window keeps a protractor that was left waiting: the
    // first drag of the next opening turns it (its arms hidden until it is laid out
    // again) instead of selecting or moving a corner.
    Opened square(quadrilateralKind());
    square.click(100, 400);
    square.run(square.actions().protractor);
    square.reopen();
    EXPECT_FALSE(square.arm(0).visible);
    EXPECT_FALSE(square.actions().clearProtractor->isEnabled());
    const OpenedWorkspace::Segment armBefore = square.arm(0);
    square.press(400, 400); // corner 2
    EXPECT_FALSE(square.settingsShown());
    square.move(300, 450);
    EXPECT_NE(square.arm(0).x2, armBefore.x2) << "the arms turned";
    square.release(300, 450);
    EXPECT_FLOAT_EQ(square.shape(0).corners[1].x, 400);
    square.press(400, 400);
    EXPECT_TRUE(square.settingsShown()) << "one drag only";
}

TEST(ShapeTable, CornerFourIsKeptAsPlainText)
{
    Opened square(quadrilateralKind());
    square.drag({ 100, 100 }, { 101.5, -12.25 }); // corner 4, grabbed right on it
    EXPECT_EQ(square.table()[0].fourthCorner.x, QStringLiteral("101.5"));
    EXPECT_EQ(square.table()[0].fourthCorner.y, QStringLiteral("-12.25"));
    EXPECT_EQ(square.drawing().sides(0)[2][1], QPointF(101.5, -12.25));
    EXPECT_EQ(square.shape(0).width, 3) << "moving a corner leaves colour and width alone";
    EXPECT_EQ(square.shape(0).color, QColor(128, 0, 0));
}

TEST(ShapeTable, ReplacingTheDrawingKeepsWhatTheFileCannotSayAndRoundTrips)
{
    Opened square(quadrilateralKind());
    ShapeTable t = square.table();
    t.lastShape = 2;
    for (int i = 1; i <= 2; ++i) {
        t[i].corners[0].x = 10.0f * float(i);
        t[i].corners[0].y = 20;
        t[i].corners[1].x = 30;
        t[i].corners[1].y = 40;
        t[i].corners[2].x = 50;
        t[i].corners[2].y = 60;
        t[i].fourthCorner.x = QStringLiteral("70.5");
        t[i].fourthCorner.y = QStringLiteral("80");
        t[i].shown = true;
        t[i].color = 0xFF;
        t[i].width = 5;
    }
    t[2].shown = false;
    t[2].fourthCorner.x = QStringLiteral("1e39"); // a number, but beyond single precision
    t[2].fourthCorner.y = QStringLiteral("abc");
    t[2].width = 0;
    square.controller().replaceDrawing(t);

    const DrawnShape &one = square.shape(1);
    EXPECT_EQ(one.corners[3], (FloatPoint { 70.5, 80 }));
    EXPECT_TRUE(one.shown);
    EXPECT_EQ(one.color, QColor(255, 0, 0));
    EXPECT_EQ(one.width, 5);
    // Shape 2: deleted, so hidden; neither corner-4 value can be a corner, so it is
    // drawn where shape 0 has its corner 4; width 0 draws at shape 0's width.
    const DrawnShape &two = square.shape(2);
    EXPECT_FALSE(two.shown);
    EXPECT_EQ(two.corners[3], square.shape(0).corners[3]);
    EXPECT_EQ(two.width, 3);
    ASSERT_EQ(square.drawing().shapeCount(), 3);
    // What the file said stays for the save, until the pupil takes hold of the shape.
    EXPECT_EQ(square.table(), t);
    square.run(square.actions().restoreShapes);
    square.click(22, 21); // corner 1 of shape 2
    EXPECT_EQ(square.table()[2].fourthCorner, t[2].fourthCorner) << "a click moves nothing";
    EXPECT_EQ(square.table()[2].width, 0);
    square.drag(QPointF(22, 21), QPointF(23, 21));
    EXPECT_EQ(square.table()[1], t[1]) << "only the shape moved changes";
    EXPECT_EQ(square.table()[2].fourthCorner.x, QStringLiteral("100")) << "where it is drawn";
    EXPECT_EQ(square.table()[2].fourthCorner.y, QStringLiteral("100"));
    EXPECT_EQ(square.table()[2].width, 0) << "the width stays until one is chosen";
    square.run(square.actions().widthOption[1]);
    EXPECT_EQ(square.table()[2].width, 3);

    // With one shape, the drawing has one shape.
    Opened triangle(triangleKind());
    ShapeTable single = triangle.table();
    single[0].corners[0].x = 5;
    triangle.controller().replaceDrawing(single);
    EXPECT_EQ(triangle.drawing().shapeCount(), 1);
    EXPECT_EQ(triangle.drawing().sides(0)[1][0], QPointF(5, 400));
}

TEST(ShapeTable, WhatIsSavedAndHitIsWhatIsDrawn)
{
    // Shape 0 is drawn at width 3 at every opening, and a save says so too, also
    // when the window was closed from its title bar with another shape selected.
    Opened triangle(triangleKind());
    triangle.click(100, 400);
    triangle.run(triangle.actions().widthOption[3]);
    triangle.newShape();
    triangle.click(150, 420); // corner 1 of shape 1
    triangle.reopen();
    EXPECT_EQ(triangle.shape(0).width, 3);
    EXPECT_EQ(triangle.table()[0].width, 3);

    // A corner 4 that a file gives as no number is drawn where shape 0 had it, and
    // is taken hold of there.
    Opened square(quadrilateralKind());
    ShapeTable t = square.table();
    t[0].fourthCorner = { QStringLiteral("abc"), QStringLiteral("") };
    square.controller().replaceDrawing(t);
    ASSERT_EQ(square.shape(0).corners[3], (FloatPoint { 100, 100 }));
    square.click(101, 99);
    EXPECT_TRUE(square.cornerMarker().visible);
    EXPECT_EQ(square.memory.drawing.selection().corner, 3);
}

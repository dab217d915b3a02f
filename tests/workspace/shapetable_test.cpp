// The shape table of a workspace and the load steps that set it up.
#include "support/openedworkspace.h"
#include "workspace/gridsizes.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using Opened = OpenedWorkspace;

TEST(ShapeTable, OpeningPlacesShapeZeroAtScaleOne)
{
    Opened triangle(triangleKind());
    const ShapeTable &t = triangle.table();
    EXPECT_EQ(t.lastShape, 0);
    EXPECT_FLOAT_EQ(t[0].corners[0].x, 100);
    EXPECT_FLOAT_EQ(t[0].corners[0].y, 400);
    EXPECT_FLOAT_EQ(t[0].corners[1].x, 450);
    EXPECT_FLOAT_EQ(t[0].corners[1].y, 400);
    EXPECT_NEAR(t[0].corners[2].x, 275.0, 1e-3);
    EXPECT_NEAR(t[0].corners[2].y, 96.891, 1e-3);
    EXPECT_TRUE(t[0].shown);
    EXPECT_EQ(t[0].color, 0x00000080u);
    EXPECT_EQ(t[0].width, 3);
    // The lines follow the side layout: side 2 runs from corner 1 to corner 3.
    const CanvasLine &side2 = triangle.side(1, 0);
    EXPECT_FLOAT_EQ(side2.x1, 100);
    EXPECT_FLOAT_EQ(side2.x2, t[0].corners[2].x);
    EXPECT_EQ(side2.width, 3);

    Opened square(quadrilateralKind());
    const ShapeTable &q = square.table();
    EXPECT_FLOAT_EQ(q[0].corners[2].x, 400);
    EXPECT_FLOAT_EQ(q[0].corners[2].y, 100);
    EXPECT_EQ(q[0].fourthCorner.x, QStringLiteral("100"));
    EXPECT_EQ(q[0].fourthCorner.y, QStringLiteral("100"));
    const CanvasLine &side4 = square.side(3, 0);
    EXPECT_EQ(QPointF(side4.x1, side4.y1), QPointF(100, 100));
    EXPECT_EQ(QPointF(side4.x2, side4.y2), QPointF(100, 400));
}

TEST(ShapeTable, OpeningScalesShapeZeroAndMarkers)
{
    Opened square(quadrilateralKind(), QSize(800, 577));
    const float s = 800.0f / 1016.0f;
    EXPECT_FLOAT_EQ(square.table()[0].corners[1].x, float(double(s) * 400));
    EXPECT_EQ(square.table()[0].fourthCorner.x, QStringLiteral("78.74016"));
    EXPECT_FLOAT_EQ(square.cornerMarker().width, 20 * s);
    EXPECT_FLOAT_EQ(square.centreMarker().height, 40 * s);
    // The corner marker is a thin blue circle, the centre marker a thicker green one.
    EXPECT_EQ(square.cornerMarker().color, 0x00FF0000u);
    EXPECT_EQ(square.cornerMarker().borderWidth, 2);
    EXPECT_EQ(square.centreMarker().color, 0x0000FF00u);
    EXPECT_EQ(square.centreMarker().borderWidth, 3);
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
        EXPECT_EQ(window.program.gridSize, c.size) << c.width;
        EXPECT_FALSE(window.canvas().background().isNull()) << c.width;
        EXPECT_LE(window.canvas().background().size.width(), c.pictureWidthAtMost);
        EXPECT_EQ(window.actions().gridSizes->isEnabled(), c.sizesOffered) << c.width;
        EXPECT_EQ(window.actions().gridSize[0]->isEnabled(), c.largeOffered) << c.width;
    }
}

TEST(ShapeTable, MissingGridPictureLeavesAPlainCanvas)
{
    // The grid pictures are looked for beside the program, so the test runs again
    // from a copy of its program in a folder without them.
    const QString program = QCoreApplication::applicationFilePath();
    if (QFile::exists(gridsizes::picturePath(0))) {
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
        EXPECT_TRUE(window.canvas().background().isNull()) << width;
        EXPECT_TRUE(window.table()[0].shown) << width;
        EXPECT_TRUE(window.side(0, 0).visible) << width;
        window.run(window.actions().hideGrid);
        window.run(window.actions().gridSize[2]);
        EXPECT_TRUE(window.canvas().background().isNull()) << width;
        EXPECT_EQ(window.program.gridSize, 2) << width;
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
    EXPECT_EQ(triangle.table().lastShape, 0);
    EXPECT_EQ(triangle.controller().problemText(), QStringLiteral("もんだい1"));
    EXPECT_TRUE(triangle.actions().showProblems->isEnabled());
    WorkspaceActions &a = triangle.actions();
    for (const QAction *off : { a.showGrid, a.settings, a.protractor, a.clearProtractor })
        EXPECT_FALSE(off->isEnabled()) << off->text().toStdString();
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
    EXPECT_TRUE(triangle.canvas().circles().empty()) << "the compass went with the window";
    triangle.move(720, 620);
    EXPECT_FALSE(triangle.guide(0).visible) << "so did the drag";
    triangle.release(720, 620);
    EXPECT_FLOAT_EQ(triangle.table()[0].corners[0].x, 100);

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
    const CanvasLine armBefore = square.arm(0);
    square.press(400, 400); // corner 2
    EXPECT_FALSE(square.settingsShown());
    square.move(300, 450);
    EXPECT_NE(square.arm(0).x2, armBefore.x2) << "the arms turned";
    square.release(300, 450);
    EXPECT_FLOAT_EQ(square.table()[0].corners[1].x, 400);
    square.press(400, 400);
    EXPECT_TRUE(square.settingsShown()) << "one drag only";
}

TEST(ShapeTable, CornerFourIsKeptAsPlainText)
{
    Opened square(quadrilateralKind());
    square.drag({ 100, 100 }, { 101.5, -12.25 }); // corner 4, grabbed right on it
    EXPECT_EQ(square.table()[0].fourthCorner.x, QStringLiteral("101.5"));
    EXPECT_EQ(square.table()[0].fourthCorner.y, QStringLiteral("-12.25"));
    EXPECT_FLOAT_EQ(square.side(2, 0).x2, 101.5f);
    EXPECT_EQ(square.table()[0].width, 3) << "moving a corner leaves colour and width alone";
    EXPECT_EQ(square.table()[0].color, 0x00000080u);
}

TEST(ShapeTable, ReplacingTheDrawingRebuildsLinesAndSkipsWhatCannotBeApplied)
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

    const CanvasLine &l3 = square.side(2, 1);
    EXPECT_EQ(QPointF(l3.x2, l3.y2), QPointF(70.5, 80));
    EXPECT_TRUE(l3.visible);
    EXPECT_EQ(l3.color, 0xFFu);
    EXPECT_EQ(l3.width, 5);
    // Shape 2: deleted, so hidden; neither corner-4 value can become a line end, so
    // both ends that use it keep member 0's; width 0 keeps member 0's width.
    const CanvasLine &l4 = square.side(3, 2);
    EXPECT_FALSE(l4.visible);
    EXPECT_FLOAT_EQ(l4.x1, square.side(3, 0).x1);
    EXPECT_FLOAT_EQ(l4.y1, square.side(3, 0).y1);
    EXPECT_FLOAT_EQ(square.side(2, 2).y2, square.side(2, 0).y2);
    EXPECT_EQ(l4.width, 3);
    EXPECT_EQ(square.table().lastShape, 2);

    // With lastShape 0 no member is created.
    Opened triangle(triangleKind());
    ShapeTable one = triangle.table();
    one[0].corners[0].x = 5;
    triangle.controller().replaceDrawing(one);
    EXPECT_FALSE(triangle.canvas().lines(0).exists(1));
    EXPECT_FLOAT_EQ(triangle.side(1, 0).x1, 5.0f);
}

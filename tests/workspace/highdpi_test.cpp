// At a device pixel ratio of 2, a desktop set to twice the size of text and controls:
// the window answers the mouse in logical pixels and the canvas paints at full
// resolution; the tool column, its text, and the corner targets and markers are twice
// as large as at ratio 1 (where the column fits the height), while the shapes keep
// their places on the canvas.
#include "support/workspacewindowfixture.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QTest>
#include <gtest/gtest.h>

TEST(HighDpi, ControlsAndTargetsGrowWithTheDesktopScale)
{
    ASSERT_DOUBLE_EQ(qApp->devicePixelRatio(), 2.0) << "run with QT_SCALE_FACTOR=2";
    // High enough for a column twice as large: 680 layout units at scale 2.
    WorkspaceWindowFixture w(triangleKind(), 1016, 1400);
    EXPECT_DOUBLE_EQ(w.window->devicePixelRatio(), 2.0);
    EXPECT_EQ(w.controller().client().width(), 1016) << "the layout uses the logical client width";
    // At ratio 1: (10, 125, 80, 60), 13 points, and the canvas from x = 100.
    EXPECT_EQ(w.widget("cmdsankaku")->geometry(), QRect(20, 250, 160, 120));
    EXPECT_DOUBLE_EQ(w.widget("cmdsankaku")->font().pointSizeF(), 26.0);
    EXPECT_EQ(w.widget("picmain")->geometry(), QRect(200, 0, 816, 1400));

    QWidget *canvas = w.widget("picmain");
    // The canvas paints at twice the pixels: the base of the triangle, 3 pixels wide
    // at y = 400, is solid colour over its 6 device rows, not blurred by scaling.
    const QImage painted = canvas->grab().toImage();
    EXPECT_EQ(painted.size(), QSize(2 * 816, 2 * 1400));
    for (int row = 2 * 400 - 2; row <= 2 * 400 + 2; ++row)
        EXPECT_EQ(painted.pixelColor(2 * 250, row), QColor(0x80, 0, 0)) << row;
    EXPECT_NE(painted.pixelColor(2 * 250, 2 * 400 - 6), QColor(0x80, 0, 0));

    // Shape 0 keeps its place; its corner 2 at (450, 400) is grabbed 15 pixels away,
    // beyond the target of ratio 1 (10 pixels each way), and its marker is 40 wide.
    EXPECT_EQ(w.shape(0).corners[1].x, 450.0f);
    QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(465, 385));
    const CanvasView::MarkerState &marker = w.view().marker(CanvasView::Marker::Corner);
    EXPECT_TRUE(marker.visible);
    EXPECT_FLOAT_EQ(float(marker.box.width()), 40);
    EXPECT_FLOAT_EQ(float(marker.box.left()), 450 - 20);
    QTest::mouseMove(canvas, QPoint(485, 365));
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(485, 365));
    EXPECT_FLOAT_EQ(w.shape(0).corners[1].x, 470);
    EXPECT_FLOAT_EQ(w.shape(0).corners[1].y, 380);
}

// At a device pixel ratio of 2 the window is laid out and answers the mouse in
// logical pixels, exactly as at ratio 1, while the canvas paints at full resolution.
#include "support/workspacewindowfixture.h"
#include "workspace/canvaslayers.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QTest>
#include <gtest/gtest.h>

TEST(HighDpi, LayoutAndCanvasWorkInLogicalPixels)
{
    ASSERT_DOUBLE_EQ(qApp->devicePixelRatio(), 2.0) << "run with QT_SCALE_FACTOR=2";
    WorkspaceWindowFixture w(triangleKind());
    EXPECT_DOUBLE_EQ(w.window->devicePixelRatio(), 2.0);
    EXPECT_EQ(w.controller().client().width(), 1016) << "the layout uses the logical client width";
    EXPECT_EQ(w.widget("cmdsankaku")->geometry(), QRect(10, 125, 80, 60));
    EXPECT_EQ(w.widget("picmain")->geometry(), QRect(100, 0, 916, 700));

    QWidget *canvas = w.widget("picmain");
    // The canvas paints at twice the pixels: the base of the triangle, 3 pixels wide
    // at y = 400, is solid colour over its 6 device rows, not blurred by scaling.
    const QImage painted = canvas->grab().toImage();
    EXPECT_EQ(painted.size(), QSize(2 * 916, 2 * 700));
    for (int row = 2 * 400 - 2; row <= 2 * 400 + 2; ++row)
        EXPECT_EQ(painted.pixelColor(2 * 250 - 200, row), QColor(0x80, 0, 0)) << row;
    EXPECT_NE(painted.pixelColor(2 * 250 - 200, 2 * 400 - 6), QColor(0x80, 0, 0));

    QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(450, 400)); // corner 2 at s = 1
    // Corner 2 is grabbed: its marker sits around it.
    const CanvasMarker &marker = w.canvas().marker(canvaslayers::cornerMarker);
    EXPECT_TRUE(marker.visible);
    EXPECT_FLOAT_EQ(marker.left, 450 - 10);
    EXPECT_FLOAT_EQ(marker.top, 400 - 10);
    QTest::mouseMove(canvas, QPoint(470, 380));
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(470, 380));
    EXPECT_FLOAT_EQ(w.table()[0].corners[1].x, 470);
    EXPECT_FLOAT_EQ(w.table()[0].corners[1].y, 380);
}

// The workspace window on whole screens, the client area being what the window leaves
// under its menu bar: the tool column fits on widescreen screens, the canvas follows
// it, and everything on the canvas keeps the window's scale.
#include "platform/canvaswidget.h"
#include "support/workspacewindowfixture.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

TEST(WidescreenWindow, ToolColumnLiesInsideTheClientAreaOnEveryScreen)
{
    const struct {
        QSize screen;
        bool widescreen;
    } cases[] = {
        { { 1366, 768 }, true },
        { { 1920, 1080 }, true },
        { { 1280, 800 }, true },
        { { 1024, 768 }, false },
        { { 800, 600 }, false },
        { { 640, 480 }, false },
        { { 1280, 1024 }, false },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.width() << "x" << c.screen.height());
        WorkspaceWindowFixture w(triangleKind());
        delete w.window;
        w.window = new WorkspaceWindow(
            triangleKind(), w.memory, w.program, w.navigation, &w.dialogs, &w.dialogs, c.screen);
        w.window->show();
        QWidget *client = w.window->centralWidget();
        const QRect clientArea = client->rect();
        ASSERT_EQ(clientArea.size(),
            QSize(c.screen.width(), c.screen.height() - w.window->menuBar()->height()));
        ASSERT_EQ(w.controller().client(), clientArea.size());
        const double s = clientArea.width() / 1016.0;
        const double t = std::min(s, clientArea.height() / 680.0);
        EXPECT_EQ(t < s, c.widescreen);

        // Every control of the column, hidden ones included, lies wholly inside.
        QWidget *column = w.widget("pictool");
        QList<QWidget *> controls = column->findChildren<QWidget *>();
        controls.prepend(column);
        int named = 0;
        for (QWidget *control : controls) {
            if (control->objectName().isEmpty())
                continue;
            ++named;
            const QRect where(control->mapTo(client, QPoint(0, 0)), control->size());
            EXPECT_TRUE(clientArea.contains(where))
                << control->objectName().toStdString() << " at " << where.top() << ".."
                << where.bottom() << " of " << clientArea.height();
        }
        EXPECT_EQ(named, 21);
        const QWidget *back = w.widget("cmdend");
        EXPECT_NEAR(back->mapTo(client, QPoint(0, back->height())).y(), 670 * t, 1.0);
        EXPECT_NEAR(w.widget("cmdsankaku")->font().pointSizeF(), 13 * t, 1e-5);

        // The canvas starts at the column's right edge and takes the rest.
        QWidget *canvas = w.widget("picmain");
        EXPECT_EQ(canvas->geometry(),
            QRect(column->width(), 0, clientArea.width() - column->width(), clientArea.height()));

        // Shape 0 lies where the window's scale puts it on the canvas, and the mouse
        // finds its corners there.
        for (int corner = 0; corner < 3; ++corner) {
            const QPointF expected = triangleKind().standardCorners[size_t(corner)] * s;
            const QPointF actual = w.drawing().corner(0, corner);
            EXPECT_NEAR(actual.x(), expected.x(), 1e-3) << "corner " << corner + 1;
            EXPECT_NEAR(actual.y(), expected.y(), 1e-3) << "corner " << corner + 1;
        }
        const QPoint corner2 = w.drawing().corner(0, 1).toPoint();
        QTest::mousePress(canvas, Qt::LeftButton, {}, corner2);
        const CanvasView::MarkerState &marker = w.view().marker(CanvasView::Marker::Corner);
        EXPECT_TRUE(marker.visible) << "the press found corner 2";
        EXPECT_NEAR(marker.box.center().x(), w.drawing().corner(0, 1).x(), 1e-3);
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, corner2);
        EXPECT_NEAR(w.widget("lblmondai")->font().pointSizeF(), 20 * s, 1e-5);
    }
}

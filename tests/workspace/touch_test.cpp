// A finger on a touch screen drags corners and shapes as the mouse does; a second
// finger on the canvas starts no drag of its own.
#include "support/workspacewindowfixture.h"
#include "workspace/workspaceactions.h"

#include <QPointingDevice>
#include <QTest>
#include <QTouchEvent>
#include <QWindow>
#include <gtest/gtest.h>

namespace
{

QPointingDevice *touchScreen()
{
    static QPointingDevice *device
        = QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen);
    return device;
}

// Every corner of every shape of the window, for comparing whole drawings.
std::vector<QPointF> corners(WorkspaceWindowFixture &w)
{
    std::vector<QPointF> result;
    const int count = w.controller().kind().corners;
    for (int i = 0; i < w.drawing().shapeCount(); ++i)
        for (int c = 0; c < count; ++c)
            result.push_back(w.drawing().corner(i, c));
    return result;
}

QPoint cornerPoint(WorkspaceWindowFixture &w, int shape, int corner)
{
    return w.drawing().corner(shape, corner).toPoint();
}

QPoint centrePoint(WorkspaceWindowFixture &w, int shape)
{
    return w.drawing().centre(shape).toPoint();
}

// Counts the touch points that reach a window together.
struct TouchPointCounter : QObject {
    explicit TouchPointCounter(QWindow *window)
        : m_window(window)
    {
        window->installEventFilter(this);
    }
    ~TouchPointCounter() override { m_window->removeEventFilter(this); }
    bool eventFilter(QObject *, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::TouchBegin || type == QEvent::TouchUpdate || type == QEvent::TouchEnd)
            most = std::max(most, int(static_cast<QTouchEvent *>(event)->pointCount()));
        return false;
    }
    int most = 0;

private:
    QWindow *m_window;
};

void mouseDrag(QWidget *canvas, const std::vector<QPoint> &path)
{
    QTest::mousePress(canvas, Qt::LeftButton, {}, path.front());
    for (size_t k = 1; k < path.size(); ++k)
        QTest::mouseMove(canvas, path[k]);
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, path.back());
}

void fingerDrag(QWidget *canvas, const std::vector<QPoint> &path)
{
    QTest::touchEvent(canvas, touchScreen()).press(0, path.front(), canvas);
    for (size_t k = 1; k < path.size(); ++k)
        QTest::touchEvent(canvas, touchScreen()).move(0, path[k], canvas);
    QTest::touchEvent(canvas, touchScreen()).release(0, path.back(), canvas);
}

} // namespace

TEST(Touch, AFingerDragsLikeTheMouse)
{
    enum Grip { corner1, corner3, corner4, centre };
    const struct {
        const ShapeKind *kind;
        Grip grip;
        QPoint by;
    } cases[] = {
        { &triangleKind(), corner1, { 40, -30 } },
        { &triangleKind(), corner3, { -60, 25 } },
        { &triangleKind(), centre, { 70, 45 } },
        { &quadrilateralKind(), corner4, { 35, 50 } },
        { &quadrilateralKind(), centre, { -40, -20 } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(
            testing::Message() << c.kind->texts.caption.toStdString() << ", grip " << c.grip);
        struct Result {
            std::vector<QPointF> before, after;
            bool settingsShown;
        };
        // One window at a time: touch points go to the window on top.
        const auto dragIn = [&](const auto &drag) {
            WorkspaceWindowFixture w(*c.kind);
            EXPECT_TRUE(QTest::qWaitForWindowExposed(w.window));
            const QPoint from = c.grip == centre ? centrePoint(w, 0)
                                                 : cornerPoint(w, 0,
                                                     c.grip == corner1       ? 0
                                                         : c.grip == corner3 ? 2
                                                                             : 3);
            Result result { corners(w), {}, false };
            drag(w.widget("picmain"), { from, from + c.by / 3, from + c.by * 2 / 3, from + c.by });
            result.after = corners(w);
            result.settingsShown = w.widget("pictool1")->isVisible();
            return result;
        };
        const Result byMouse = dragIn(mouseDrag);
        const Result byFinger = dragIn(fingerDrag);

        EXPECT_NE(byMouse.after, byMouse.before) << "the mouse drag moved nothing";
        EXPECT_EQ(byFinger.after, byMouse.after);
        EXPECT_EQ(byFinger.settingsShown, byMouse.settingsShown);
    }
}

TEST(Touch, ASecondFingerStartsNoSecondDrag)
{
    // Finger 0 drags corner 1 of shape 0; finger 1 comes down on corner 3 (or on the
    // middle of a second shape) during that drag and moves too. Only finger 0 counts:
    // the end result is that of the one drag by finger 0 alone.
    enum Target { otherCorner, secondShape };
    for (const Target target : { otherCorner, secondShape }) {
        SCOPED_TRACE(target == otherCorner ? "other corner" : "second shape");
        const QPoint by(50, -40);
        const QPoint away(-70, 60);
        // One window at a time: touch points go to the window on top.
        const auto dragIn = [&](bool secondFinger) {
            WorkspaceWindowFixture w(triangleKind());
            EXPECT_TRUE(QTest::qWaitForWindowExposed(w.window));
            if (target == secondShape)
                w.controller().actions().newShape->trigger();
            QWidget *canvas = w.widget("picmain");
            const QPoint first = cornerPoint(w, 0, 0);
            const QPoint second = target == otherCorner ? cornerPoint(w, 0, 2) : centrePoint(w, 1);
            const std::vector<QPoint> path { first, first + by / 2, first + by * 3 / 4,
                first + by };
            if (!secondFinger) {
                fingerDrag(canvas, path);
            } else {
                // The window must see both fingers, or the case proves nothing.
                TouchPointCounter counter(w.window->windowHandle());
                const auto touch = [&] { return QTest::touchEvent(canvas, touchScreen()); };
                touch().press(0, path[0], canvas);
                touch().move(0, path[1], canvas);
                touch().stationary(0).press(1, second, canvas);
                touch().move(0, path[2], canvas).move(1, second + away / 2, canvas);
                touch().move(0, path[3], canvas).move(1, second + away, canvas);
                touch().stationary(0).release(1, second + away, canvas);
                touch().release(0, path[3], canvas);
                EXPECT_EQ(counter.most, 2);
            }
            return std::pair { corners(w), w.drawing().corner(0, 0) - QPointF(first) };
        };
        const auto [oneFinger, firstMovedOne] = dragIn(false);
        const auto [twoFingers, firstMovedTwo] = dragIn(true);

        EXPECT_NEAR(firstMovedOne.x(), by.x(), 1.0) << "the first finger drags corner 1";
        EXPECT_NEAR(firstMovedOne.y(), by.y(), 1.0);
        EXPECT_EQ(twoFingers, oneFinger);
    }
}

// A pupil's session through the real buttons and the canvas, with QTest input.
#include "platform/canvaswidget.h"
#include "support/workspacewindowfixture.h"

#include <QAbstractButton>
#include <QTest>
#include <gtest/gtest.h>

TEST(ShapesThroughTheWindow, MakeSelectThickenDeleteRestore)
{
    WorkspaceWindowFixture w(quadrilateralKind());
    auto button
        = [&](const char *name) { return w.find<QAbstractButton>(QString::fromLatin1(name)); };
    QWidget *canvas = w.widget("picmain");

    QTest::mouseClick(button("cmdsankaku"), Qt::LeftButton);
    EXPECT_EQ(w.drawing().shapeCount(), 2);

    // Corner 1 of shape 1 lies at (150, 420) on the canvas.
    QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(150, 420));
    EXPECT_TRUE(w.widget("pictool1")->isVisible());
    EXPECT_TRUE(w.action(QStringLiteral("mnusettei"))->isEnabled());
    EXPECT_TRUE(button("cmdbundoki")->isEnabled());
    EXPECT_TRUE(button("op1_1")->isChecked());
    QTest::mouseMove(canvas, QPoint(170, 450));
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(170, 450));
    EXPECT_FLOAT_EQ(w.shape(1).corners[0].x, 170);
    EXPECT_FLOAT_EQ(w.shape(1).corners[0].y, 450);

    QTest::mouseClick(button("op1_3"), Qt::LeftButton);
    EXPECT_EQ(w.drawing().shape(1).width, 10);
    EXPECT_TRUE(button("op1_3")->isChecked());
    EXPECT_FALSE(button("op1_1")->isChecked());

    w.dialogs.yesNoAnswers = { true };
    QTest::mouseClick(button("cmdkesu"), Qt::LeftButton);
    ASSERT_EQ(w.dialogs.asked.size(), 1u);
    EXPECT_EQ(w.dialogs.asked[0].title, QStringLiteral("四角形をけす"));
    EXPECT_FALSE(w.drawing().shape(1).shown);

    QTest::mouseClick(button("cmdmodosu"), Qt::LeftButton);
    EXPECT_TRUE(w.drawing().shape(1).shown);

    // A press on empty canvas takes the selection signs away.
    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(800, 650));
    EXPECT_FALSE(w.widget("pictool1")->isVisible());
    EXPECT_FALSE(w.action(QStringLiteral("mnusettei"))->isEnabled());
    EXPECT_FALSE(button("cmdbundoki")->isEnabled());

    // The menu item runs the same command as the button.
    w.action(QStringLiteral("mnusankaku"))->trigger();
    EXPECT_EQ(w.drawing().shapeCount(), 3);
}

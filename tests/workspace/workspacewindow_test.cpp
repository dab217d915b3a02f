#include "platform/canvaswidget.h"
#include "support/workspacewindowfixture.h"
#include "workspace/workspacecontroller.h"
#include "workspace/workspacewindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

using Workspace = WorkspaceWindowFixture;

TEST(WorkspaceWindow, EveryControlAndMenuCarriesItsName)
{
    for (const ShapeKind *kind : { &triangleKind(), &quadrilateralKind() }) {
        Workspace ws(*kind);
        EXPECT_EQ(ws.window->objectName(), kind->texts.windowName);
        EXPECT_EQ(ws.window->windowTitle(), kind->texts.caption);
        for (const char *name : { "pictool", "cmdsankaku", "cmdyomikomi", "cmdmondai", "cmdhozon",
                 "cmdhkesu", "cmdhdasu", "pictool1", "cmdiro", "op1_0", "op1_1", "op1_2", "op1_3",
                 "cmdkesu", "cmdmodosu", "pictool2", "cmdcompas", "cmdyarinaosi", "cmdbundoki",
                 "cmdclear", "cmdend", "picmain", "picmondai", "lblmondai", "lblsetumei",
                 "cmdmodoru", "cmdtugi" })
            EXPECT_NE(ws.widget(name), nullptr) << name;
        const QStringList items { QStringLiteral("mnufile"), QStringLiteral("mnuyomikomu"),
            QStringLiteral("mnuhozon"), QStringLiteral("mnusankaku"), QStringLiteral("mnumodoru"),
            QStringLiteral("mnuend"), kind->texts.gridMenuName, QStringLiteral("mnuhkesu"),
            QStringLiteral("mnuhtukeru"), QStringLiteral("mnuhookisa"), QStringLiteral("mnudai"),
            QStringLiteral("mnutyu"), QStringLiteral("mnusyo"), QStringLiteral("mnusettei"),
            QStringLiteral("mnucolor"), QStringLiteral("mnufutosa"), QStringLiteral("mnuwidth1"),
            QStringLiteral("mnuwidth4"), QStringLiteral("mnukesu"), QStringLiteral("mnudasu"),
            kind->texts.toolsMenuName, kind->texts.compassItemName, QStringLiteral("mnuyarinaosi"),
            QStringLiteral("mnubundoki"), QStringLiteral("mnuclear"), QStringLiteral("mnusirase") };
        for (const QString &item : items)
            EXPECT_NE(ws.action(item), nullptr) << item.toStdString();
        EXPECT_EQ(ws.action(QStringLiteral("mnusettei"))->text(), kind->texts.settingsMenu);
        EXPECT_EQ(ws.find<QAbstractButton>(QStringLiteral("cmdsankaku"))->text(),
            kind->texts.newShapeCaption);
        EXPECT_EQ(ws.find<QAbstractButton>(QStringLiteral("cmdbundoki"))->toolTip(),
            kind->texts.protractorTooltip);
    }
}

TEST(WorkspaceWindow, OpensInTheStateOfEveryOpening)
{
    Workspace ws(triangleKind());
    EXPECT_EQ(ws.widget("picmain")->geometry(), QRect(100, 0, 916, 700));
    EXPECT_EQ(ws.widget("cmdsankaku")->geometry(), QRect(10, 125, 80, 60));
    EXPECT_EQ(ws.widget("cmdclear")->geometry(), QRect(4, 101, 70, 30));
    EXPECT_DOUBLE_EQ(ws.widget("cmdsankaku")->font().pointSizeF(), 13.0);

    for (const char *hidden : { "pictool1", "picmondai" })
        EXPECT_FALSE(ws.widget(hidden)->isVisible()) << hidden;
    for (const char *disabled : { "cmdhdasu", "cmdbundoki", "cmdclear", "cmdmondai" })
        EXPECT_FALSE(ws.widget(disabled)->isEnabled()) << disabled;
    for (const char *disabled : { "mnuhtukeru", "mnusettei", "mnubundoki", "mnuclear" })
        EXPECT_FALSE(ws.action(QString::fromLatin1(disabled))->isEnabled()) << disabled;
    EXPECT_TRUE(ws.action(QStringLiteral("mnudai"))->isEnabled());
    EXPECT_TRUE(ws.find<QAbstractButton>(QStringLiteral("op1_1"))->isChecked());
}

TEST(WorkspaceWindow, ProblemModeEnablesTheProblemButton)
{
    ProgramState program;
    Workspace ws(quadrilateralKind());
    ws.program.problems.problemMode = true;
    ws.program.problems.texts[0] = QStringLiteral("三角形をかきましょう");
    delete ws.window;
    ws.window = new WorkspaceWindow(
        ws.controller, ws.navigation, &ws.dialogs, &ws.dialogs, QSize(800, 600));
    EXPECT_TRUE(ws.widget("cmdmondai")->isEnabled());
    EXPECT_EQ(ws.find<QLabel>(QStringLiteral("lblmondai"))->text(),
        QStringLiteral("三角形をかきましょう"));
    EXPECT_FALSE(ws.action(QStringLiteral("mnudai"))->isEnabled()) << "client width 800";
}

TEST(WorkspaceWindow, BackToTheMainMenuAndTheEnd)
{
    Workspace ws(triangleKind());
    ws.controller.state().cur_shape = 3;
    QTest::mouseClick(ws.find<QAbstractButton>(QStringLiteral("cmdend")), Qt::LeftButton);
    EXPECT_EQ(ws.navigation.visits, QStringList { QStringLiteral("main menu") });
    EXPECT_EQ(ws.controller.state().cur_shape, 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(ws.window.isNull());

    Workspace other(quadrilateralKind());
    other.action(QStringLiteral("mnuend"))->trigger();
    EXPECT_EQ(other.navigation.visits, QStringList { QStringLiteral("end") });
    EXPECT_TRUE(other.dialogs.asked.empty());
}

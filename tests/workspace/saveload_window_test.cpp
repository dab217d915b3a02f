// Save and load from a real workspace window's buttons and menu, with the dialogs
// answered by the test.
#include "support/recordingnavigation.h"
#include "support/scripteddialogs.h"
#include "workspace/drawingcommands.h"
#include "workspace/workspacecontroller.h"
#include "workspace/workspacewindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using Lines = CanvasModel::Lines;

namespace
{

struct Window {
    explicit Window(const ShapeKind &kind)
        : controller(kind, program)
    {
        // A client area 1016 pixels wide: the window covers the screen less its menu bar.
        QMenuBar probe;
        probe.addMenu(QStringLiteral("えらぶ"));
        window = new WorkspaceWindow(controller, navigation, &dialogs, &dialogs,
            QSize(1016, 700 + probe.sizeHint().height()));
        window->show();
    }
    ~Window() { delete window; }

    void click(const char *button)
    {
        QTest::mouseClick(
            window->findChild<QAbstractButton *>(QLatin1String(button)), Qt::LeftButton);
    }
    void clickCanvas(QPoint at)
    {
        QTest::mouseClick(
            window->findChild<QWidget *>(QStringLiteral("picmain")), Qt::LeftButton, {}, at);
    }
    bool panelShown()
    {
        return window->findChild<QWidget *>(QStringLiteral("pictool1"))->isVisible();
    }
    bool settingsMenuEnabled()
    {
        return window->findChild<QMenu *>(QStringLiteral("mnusettei"))->menuAction()->isEnabled();
    }
    const ScriptedDialogs::Question &lastQuestion() { return dialogs.asked.back(); }

    ProgramState program;
    WorkspaceController controller;
    RecordingNavigation navigation;
    ScriptedDialogs dialogs;
    QPointer<WorkspaceWindow> window;
};

} // namespace

TEST(DrawingCommandsWindow, CancelAndFailuresKeepTheDrawingAndTheSelection)
{
    QTemporaryDir dir;
    const QString damaged = dir.filePath(QStringLiteral("damaged.tk3"));
    {
        QFile file(damaged);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("3\r\n100,400,450,400,275,96.89109,#TRUE#,128,3\r\n");
    }
    Window w(triangleKind());
    w.click("cmdsankaku");
    w.clickCanvas(QPoint(150, 420));
    ASSERT_EQ(w.controller.state().cur_shape, 1);
    ASSERT_TRUE(w.panelShown());
    const auto drawingIntact = [&w] {
        const WorkspaceState &ws = w.controller.state();
        return ws.table.lastShape == 1 && ws.canvas.lines(Lines::Line3).exists(1)
            && ws.canvas.line(Lines::Line3, 1).visible && ws.cur_shape == 1 && w.panelShown()
            && w.settingsMenuEnabled();
    };

    // Yes, then the open dialog is cancelled: nothing changes, nothing is said.
    w.dialogs.yesNoAnswers = { true, true };
    w.dialogs.fileNames = { QString(), damaged };
    w.click("cmdyomikomi");
    EXPECT_EQ(w.lastQuestion().kind, QStringLiteral("open"));
    EXPECT_TRUE(drawingIntact());

    // A damaged file is refused with a message, and the drawing stays.
    w.click("cmdyomikomi");
    EXPECT_EQ(w.lastQuestion().kind, QStringLiteral("notify"));
    EXPECT_EQ(w.lastQuestion().text, QStringLiteral("よみこめませんでした。"));
    EXPECT_TRUE(drawingIntact());

    // A save into a folder that does not exist says so.
    w.dialogs.fileNames = { dir.filePath(QStringLiteral("missing/drawing.tk3")) };
    w.click("cmdhozon");
    EXPECT_EQ(w.lastQuestion().kind, QStringLiteral("notify"));
    EXPECT_EQ(w.lastQuestion().text, QStringLiteral("ほぞんできませんでした。"));
    EXPECT_EQ(w.lastQuestion().title, QStringLiteral("ほぞん"));
    EXPECT_TRUE(drawingIntact());
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("missing"))));
}

TEST(DrawingCommandsWindow, LoadFromTheMenuShowsTheDrawingWithNothingSelected)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("three.tk4"));
    Window source(quadrilateralKind());
    for (int n = 0; n < 2; ++n)
        source.click("cmdsankaku");
    source.dialogs.fileNames = { path };
    source.click("cmdhozon");
    ASSERT_TRUE(QFile::exists(path));
    delete source.window;

    Window w(quadrilateralKind());
    w.clickCanvas(QPoint(100, 400));
    ASSERT_TRUE(w.panelShown());
    w.dialogs.yesNoAnswers = { true };
    w.dialogs.fileNames = { path };
    w.window->findChild<QAction *>(QStringLiteral("mnuyomikomu"))->trigger();

    const WorkspaceState &ws = w.controller.state();
    EXPECT_EQ(ws.table.lastShape, 2);
    EXPECT_TRUE(ws.canvas.line(Lines::Line4, 2).visible);
    EXPECT_FALSE(w.panelShown());
    EXPECT_FALSE(w.settingsMenuEnabled());
}

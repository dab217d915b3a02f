// A workspace window on a client area of a chosen size, with scripted dialogs and
// a navigation that only records.
#pragma once

#include "program/programstate.h"
#include "support/recordingnavigation.h"
#include "support/scripteddialogs.h"
#include "workspace/workspacecontroller.h"
#include "workspace/workspacememory.h"
#include "workspace/workspacewindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>

// Members are declared program, memory, navigation and dialogs first and window last, so they are
// built before the window that refers to them and are still alive when the destructor deletes it.
struct WorkspaceWindowFixture {
    explicit WorkspaceWindowFixture(
        const ShapeKind &kind, int clientWidth = 1016, int clientHeight = 700)
        : memory(kind)
    {
        // The window covers the screen; its client area is the screen less the menu bar.
        QMenuBar probe;
        // The probe bar is given a menu so its size hint is the height of a bar holding a menu;
        // the window then asks for clientHeight plus that height, which leaves clientHeight, e.g.
        // 700, for the client area.
        probe.addMenu(QStringLiteral("えらぶ"));
        const int menuHeight = probe.sizeHint().height();
        // The same ScriptedDialogs object serves both dialog parameters, since it implements both
        // Dialogs and ToolDialogs.
        window = new WorkspaceWindow(kind, memory, program, navigation, &dialogs, &dialogs,
            QSize(clientWidth, clientHeight + menuHeight));
        window->show();
    }
    ~WorkspaceWindowFixture() { delete window; }

    template<typename T> T *find(const QString &name) { return window->findChild<T *>(name); }
    QWidget *widget(const char *name) { return find<QWidget>(QString::fromLatin1(name)); }
    QAction *action(const QString &name)
    {
        // A name is looked up as a menu first, which then stands for its menu action, and
        // otherwise as a plain action, so menu titles can be triggered and checked like actions.
        if (auto *menu = find<QMenu>(name))
            return menu->menuAction();
        return find<QAction>(name);
    }
    void click(const char *button)
    {
        QTest::mouseClick(find<QAbstractButton>(QLatin1String(button)), Qt::LeftButton);
    }
    // The click goes to the child named picmain, at a point in that widget's own coordinates.
    void clickCanvas(QPoint at) { QTest::mouseClick(widget("picmain"), Qt::LeftButton, {}, at); }
    WorkspaceController &controller() { return window->controller(); }
    const Drawing &drawing() { return controller().drawing(); }
    const DrawnShape &shape(int i) { return drawing().shape(i); }
    const CanvasView &view() { return controller().view(); }

    ProgramState program;
    WorkspaceMemory memory;
    RecordingNavigation navigation;
    ScriptedDialogs dialogs;
    QPointer<WorkspaceWindow> window;
};

// A workspace window on a client area of a chosen size, with scripted dialogs and
// a navigation that only records.
#pragma once

#include "support/recordingnavigation.h"
#include "support/scripteddialogs.h"
#include "workspace/workspacecontroller.h"
#include "workspace/workspacewindow.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

struct WorkspaceWindowFixture {
    explicit WorkspaceWindowFixture(
        const ShapeKind &kind, int clientWidth = 1016, int clientHeight = 700)
        : controller(kind, program)
    {
        // The window covers the screen; its client area is the screen less the menu bar.
        QMenuBar probe;
        probe.addMenu(QStringLiteral("えらぶ"));
        const int menuHeight = probe.sizeHint().height();
        window = new WorkspaceWindow(controller, navigation, &dialogs, &dialogs,
            QSize(clientWidth, clientHeight + menuHeight));
        window->show();
    }
    ~WorkspaceWindowFixture() { delete window; }

    template<typename T> T *find(const QString &name) { return window->findChild<T *>(name); }
    QWidget *widget(const char *name) { return find<QWidget>(QString::fromLatin1(name)); }
    QAction *action(const QString &name)
    {
        if (auto *menu = find<QMenu>(name))
            return menu->menuAction();
        return find<QAction>(name);
    }
    WorkspaceState &ws() { return controller.state(); }

    ProgramState program;
    WorkspaceController controller;
    RecordingNavigation navigation;
    ScriptedDialogs dialogs;
    QPointer<WorkspaceWindow> window;
};

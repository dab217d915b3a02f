// A workspace controller opened on a client area, as a window's load steps open it.
#pragma once

#include "program/programstate.h"
#include "workspace/workspacecontroller.h"

#include <QCoreApplication>
#include <QDir>

struct OpenedWorkspace {
    explicit OpenedWorkspace(const ShapeKind &kind, QSize client = QSize(1016, 700))
        : controller(kind, program)
    {
        QDir::setCurrent(QCoreApplication::applicationDirPath());
        controller.open(client);
    }
    WorkspaceState &ws() { return controller.state(); }
    const CanvasLine &line(CanvasModel::Lines array, int i) { return ws().canvas.line(array, i); }
    bool visible(const char *control)
    {
        return ws().controls.isVisible(QString::fromLatin1(control));
    }
    bool enabled(const char *control)
    {
        return ws().controls.isEnabled(QString::fromLatin1(control));
    }
    void click(float x, float y, int button = WorkspaceController::Left)
    {
        controller.press(button, x, y);
        controller.release(button, x, y);
    }

    ProgramState program;
    WorkspaceController controller;
};

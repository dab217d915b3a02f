// A workspace controller opened on a client area, as a window's load steps open it,
// with scripted dialogs. Tests drive it as a pupil would: mouse events on the canvas
// and commands through the actions, and read what the canvas, the actions and the
// saved table show. What the window remembers (memory) and the program-wide state
// outlive an opening, so a test can close the window and open it again.
#pragma once

#include "program/programstate.h"
#include "support/scripteddialogs.h"
#include "workspace/canvaslayers.h"
#include "workspace/workspaceactions.h"
#include "workspace/workspacecontroller.h"

#include <QAction>
#include <memory>

struct OpenedWorkspace {
    explicit OpenedWorkspace(const ShapeKind &shapeKind, QSize client = QSize(1016, 700))
        : kind(shapeKind)
    {
        reopen(client);
    }

    // The window is closed (from its title bar: "もどる" also calls leave()) and
    // opened again on a client area of the given size.
    void reopen(QSize client = QSize(1016, 700))
    {
        m_controller.reset();
        m_controller
            = std::make_unique<WorkspaceController>(kind, memory, program, dialogs, dialogs);
        m_controller->open(client);
    }

    WorkspaceController &controller() { return *m_controller; }
    WorkspaceActions &actions() { return controller().actions(); }
    const ShapeTable &table() const { return m_controller->shapes(); }
    const CanvasModel &canvas() const { return m_controller->canvas(); }
    const CanvasLine &line(int array, int i) const { return canvas().line(array, i); }
    const CanvasLine &side(int j, int i) const { return line(j, i); }
    const CanvasLine &guide(int g) const { return line(canvaslayers::guides, g); }
    const CanvasLine &arm(int a) const { return line(canvaslayers::protractorArms, a); }
    const CanvasMarker &cornerMarker() const { return canvas().marker(canvaslayers::cornerMarker); }
    const CanvasMarker &centreMarker() const { return canvas().marker(canvaslayers::centreMarker); }
    float scale() const { return float(m_controller->client().width()) / 1016.0f; }

    // A menu item or button: its action, found by the menu item's name.
    QAction *action(const char *name)
    {
        return controller().findChild<QAction *>(QLatin1String(name));
    }
    void run(QAction *command) { command->trigger(); }
    void newShape() { actions().newShape->trigger(); }
    // The selection's settings (the menu mnusettei and the panel pictool1) are offered.
    bool settingsShown() { return actions().settings->isEnabled(); }
    // The width option op1(k) that shows as pressed, -1 for none.
    int pressedWidthOption()
    {
        for (size_t k = 0; k < actions().widthOption.size(); ++k)
            if (actions().widthOption[k]->isChecked())
                return int(k);
        return -1;
    }

    void press(float x, float y, Qt::MouseButton button = Qt::LeftButton)
    {
        controller().press(button, QPointF(x, y));
    }
    void move(float x, float y, Qt::MouseButtons buttons = Qt::LeftButton)
    {
        controller().move(buttons, QPointF(x, y));
    }
    void release(float x, float y, Qt::MouseButton button = Qt::LeftButton)
    {
        controller().release(button, QPointF(x, y));
    }
    void click(float x, float y, Qt::MouseButton button = Qt::LeftButton)
    {
        press(x, y, button);
        release(x, y, button);
    }
    // A drag in the given number of moves, as a hand makes it, the last one at to.
    void drag(QPointF from, QPointF to, int moves = 1)
    {
        press(float(from.x()), float(from.y()));
        for (int k = 1; k <= moves; ++k) {
            const QPointF at = k == moves ? to : from + (to - from) * k / double(moves);
            move(float(at.x()), float(at.y()));
        }
        release(float(to.x()), float(to.y()));
    }

    const ShapeKind &kind;
    ProgramState program;
    WorkspaceMemory memory;
    ScriptedDialogs dialogs;

private:
    std::unique_ptr<WorkspaceController> m_controller;
};

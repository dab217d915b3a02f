// A workspace controller opened on a client area, as a window's load steps open it,
// with scripted dialogs. Tests drive it as a pupil would: mouse events on the canvas
// and commands through the actions, and read what the drawing, the view, the actions
// and the file's records show. What the window remembers (memory) and the program-wide state
// outlive an opening, so a test can close the window and open it again.
#pragma once

#include "drawfile/drawingfile.h"
#include "program/programstate.h"
#include "support/scripteddialogs.h"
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

    // The window is closed and opened again on a client area of the given size.
    void reopen(QSize client = QSize(1016, 700))
    {
        m_controller.reset();
        m_controller
            = std::make_unique<WorkspaceController>(kind, memory, program, dialogs, dialogs);
        m_controller->open(client);
    }

    WorkspaceController &controller() { return *m_controller; }
    WorkspaceActions &actions() { return controller().actions(); }
    const Drawing &drawing() const { return m_controller->drawing(); }
    const DrawnShape &shape(int i) const { return drawing().shape(i); }
    const CanvasView &view() const { return m_controller->view(); }
    // The records a save would write now.
    ShapeTable table() const { return drawingfile::recordsOf(drawing().shapes(), kind); }

    // A guide or a protractor arm as a line from (x1, y1) to (x2, y2).
    struct Segment {
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        bool visible = false;
    };
    Segment guide(int g) const
    {
        const CanvasView::Guide &line = view().guide(g);
        return { float(line.from.x()), float(line.from.y()), float(line.to.x()), float(line.to.y()),
            line.visible };
    }
    Segment arm(int a) const
    {
        const ProtractorArms &arms = drawing().arms();
        const FloatPoint end = arms.ends[size_t(a)];
        return { arms.vertex.x, arms.vertex.y, end.x, end.y, arms.shown };
    }
    const CanvasView::MarkerState &cornerMarker() const
    {
        return view().marker(CanvasView::Marker::Corner);
    }
    const CanvasView::MarkerState &centreMarker() const
    {
        return view().marker(CanvasView::Marker::Centre);
    }
    float scale() const { return float(m_controller->client().width()) / 1016.0f; }

    // A menu item or button: its action, found by the menu item's name.
    QAction *action(const char *name)
    {
        return controller().findChild<QAction *>(QLatin1String(name));
    }
    void run(QAction *command) { command->trigger(); }
    void newShape() { actions().newShape->trigger(); }
    // The selection's settings (the menu mnusettei and the panel pictool1) are offered.
    bool settingsShown() { return drawing().selection().shown; }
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
    WorkspaceMemory memory { kind };
    ScriptedDialogs dialogs;

private:
    std::unique_ptr<WorkspaceController> m_controller;
};

// The canvas's keys, for pupils who do not use a mouse: Tab steps through the corners
// and middles of the shown shapes, the arrow keys move what is selected, Enter draws
// the armed compass's circle at the selected corner and Escape lets a drag go.
#include "gridsizes.h"
#include "program/programstate.h"
#include "workspacecontroller.h"

#include <algorithm>

bool WorkspaceController::key(int key, Qt::KeyboardModifiers modifiers)
{
    Workspace &ws = m_workspace;
    bool taken = true;
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        taken = stepThroughTargets(key == Qt::Key_Tab && !(modifiers & Qt::ShiftModifier));
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        nudge(key, modifiers);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        // As a click of the compass on the corner: its circle, then the corner selected.
        const bool onCorner
            = ws.selection().shown && m_dragging.picked() == ShapeDragging::Picked::Corner;
        if (ws.memory.tool != ToolMode::Compass || !onCorner)
            return false;
        const Selection selection = ws.selection();
        const QPointF corner = ws.drawing.corner(selection.shape, selection.corner);
        press(Qt::LeftButton, corner);
        release(Qt::LeftButton, corner);
        m_dragging.pick(selection.shape, selection.corner);
        break;
    }
    case Qt::Key_Escape: {
        if (!m_pressed)
            return false;
        restoreDrawing(ws, *std::exchange(m_pressed, std::nullopt));
        m_dragging.cancel();
        if (ws.selection().shown && m_dragging.picked() != ShapeDragging::Picked::Nothing)
            m_dragging.pick(ws.selection().shape,
                m_dragging.picked() == ShapeDragging::Picked::Corner
                    ? std::optional(ws.selection().corner)
                    : std::nullopt);
        break;
    }
    default:
        return false;
    }
    showState();
    return taken;
}

bool WorkspaceController::stepThroughTargets(bool forward)
{
    Workspace &ws = m_workspace;
    // Each shown shape's corners, then its middle, shape by shape.
    struct Target {
        int shape;
        std::optional<int> corner;
        bool operator==(const Target &) const = default;
    };
    std::vector<Target> targets;
    for (int i = 0; i < ws.drawing.shapeCount(); ++i) {
        if (!ws.drawing.shown(i))
            continue;
        for (int c = 0; c < ws.kind.corners; ++c)
            targets.push_back({ i, c });
        targets.push_back({ i, std::nullopt });
    }
    std::optional<Target> current;
    if (ws.selection().shown && m_dragging.picked() != ShapeDragging::Picked::Nothing)
        current = Target { ws.selection().shape,
            m_dragging.picked() == ShapeDragging::Picked::Corner
                ? std::optional(ws.selection().corner)
                : std::nullopt };
    const auto at = current ? std::find(targets.begin(), targets.end(), *current) : targets.end();
    qsizetype next = 0;
    if (at == targets.end())
        next = forward ? 0 : qsizetype(targets.size()) - 1;
    else
        next = (at - targets.begin()) + (forward ? 1 : -1);
    // Past the last target (or before the first) the focus moves on.
    if (next < 0 || next >= qsizetype(targets.size()))
        return false;
    ++m_keyRun;
    ws.state.cornerPicked = false;
    m_dragging.pick(targets[size_t(next)].shape, targets[size_t(next)].corner);
    return true;
}

void WorkspaceController::nudge(int key, Qt::KeyboardModifiers modifiers)
{
    Workspace &ws = m_workspace;
    const double step = (modifiers & Qt::ShiftModifier) || ws.program.snapToGrid
        ? pixelsPerSquare(ws.drawing.gridSize())
        : 1.0;
    const double dx = key == Qt::Key_Left ? -step : key == Qt::Key_Right ? step : 0;
    const double dy = key == Qt::Key_Up ? -step : key == Qt::Key_Down ? step : 0;
    const bool corner = m_dragging.picked() == ShapeDragging::Picked::Corner;
    const DrawingSnapshot before = takeSnapshot(ws);
    m_dragging.nudge(dx, dy);
    record(
        corner ? QStringLiteral("かどをうごかす") : QStringLiteral("うごかす"), before, m_keyRun);
}

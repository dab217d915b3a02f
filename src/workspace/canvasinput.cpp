#include "canvasinput.h"

#include "drawinghistory.h"
#include "program/programstate.h"
#include "workspace.h"

#include <algorithm>

namespace
{

// Pointer positions are single precision, as corners are.
FloatPoint canvasPoint(QPointF position)
{
    return { float(position.x()), float(position.y()) };
}

} // namespace

CanvasInput::CanvasInput(Workspace &workspace, DrawingHistory &history)
    : m_workspace(workspace)
    , m_history(history)
    , m_dragging(workspace)
    , m_pointer(m_dragging)
    , m_compass(workspace, m_dragging)
    , m_protractor(workspace, m_dragging)
{
}

CanvasTool &CanvasInput::activeTool()
{
    switch (m_workspace.memory.tool) {
    case ToolMode::Compass:
        return m_compass;
    case ToolMode::Protractor:
        return m_protractor;
    case ToolMode::Pointer:
        break;
    }
    return m_pointer;
}

bool CanvasInput::protractorOffered() const
{
    const Selection &selection = m_workspace.selection();
    return selection.shown && selection.holds(Selection::Corner)
        && m_workspace.memory.tool != ToolMode::Protractor && !m_protractorTookLastPress;
}

bool CanvasInput::cancelGesture()
{
    if (!m_gestureTool)
        return false;
    std::exchange(m_gestureTool, nullptr)->cancel();
    Q_ASSERT(m_workspace.drawing.snapshot() == *m_pressed);
    m_pressed.reset();
    return true;
}

void CanvasInput::press(Qt::MouseButton button, QPointF position)
{
    // A press while another gesture is going (a second button, or a release that
    // never came) lets that one go first.
    cancelGesture();
    if (button != Qt::LeftButton)
        return;
    m_history.endRun();
    m_pressed = m_workspace.drawing.snapshot();
    m_gestureTool = &activeTool();
    m_protractorTookLastPress = m_gestureTool == &m_protractor;
    m_gestureTool->press(canvasPoint(position));
}

void CanvasInput::move(Qt::MouseButtons buttons, QPointF position)
{
    const FloatPoint p = canvasPoint(position);
    // The cursor is chosen against where the shapes are before this move.
    m_workspace.view.setCursor(cursorAt(p.point()));
    // Only the left button alone drags; other buttons beyond these three do not count.
    if ((buttons & (Qt::LeftButton | Qt::RightButton | Qt::MiddleButton)) != Qt::LeftButton)
        return;
    m_workspace.view.setMarkersHidden(true);
    if (m_gestureTool)
        m_gestureTool->move(p);
}

void CanvasInput::release(Qt::MouseButton button, QPointF position)
{
    const FloatPoint p = canvasPoint(position);
    if (button != Qt::LeftButton) {
        // The quadrilateral window's compass ends at the release of any button.
        activeTool().release(button, p);
        return;
    }
    // A gesture let go already leaves nothing to finish.
    if (!m_gestureTool)
        return;
    std::exchange(m_gestureTool, nullptr)->release(button, p);
    // A press, its drag and its release are one step: a circle drawn, or a corner or a
    // whole shape moved.
    const DrawingSnapshot before = *std::exchange(m_pressed, std::nullopt);
    m_history.record(pressStepText(before), before);
}

QString CanvasInput::pressStepText(const DrawingSnapshot &before) const
{
    const Drawing &drawing = m_workspace.drawing;
    if (before.circles != drawing.circles())
        return QStringLiteral("円をかく");
    // A corner dragged changes one corner of its shape; a shape moved changes them all.
    for (int i = 0; i < drawing.shapeCount() && i < int(before.shapes.size()); ++i) {
        const DrawnShape &was = before.shapes[size_t(i)], &is = drawing.shape(i);
        int moved = 0;
        for (size_t c = 0; c < was.corners.size(); ++c)
            moved += int(was.corners[c] != is.corners[c]);
        if (moved == 1)
            return QStringLiteral("かどをうごかす");
    }
    return QStringLiteral("うごかす");
}

CanvasScene::Cursor CanvasInput::cursorAt(QPointF p) const
{
    const Workspace &ws = m_workspace;
    const double half = 20.0 * double(ws.targetScale());
    for (int i = 0; i < ws.drawing.shapeCount(); ++i)
        if (ws.hits(p, ws.drawing.centre(i), half, i))
            return CanvasScene::Cursor::Custom;
    return CanvasScene::Cursor::Arrow;
}

bool CanvasInput::key(int key, Qt::KeyboardModifiers modifiers)
{
    // Any key lets go of a drag first; Escape does nothing else.
    const bool letGo = cancelGesture();
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return stepThroughTargets(key == Qt::Key_Tab && !(modifiers & Qt::ShiftModifier));
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        nudge(key, modifiers);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return drawCircleAtCorner();
    case Qt::Key_Escape:
        return letGo;
    default:
        return false;
    }
}

bool CanvasInput::drawCircleAtCorner()
{
    // As a click of the compass on the corner: its circle, then the corner selected.
    const Selection selection = m_workspace.selection();
    const bool onCorner = selection.shown && selection.held == Selection::Corner;
    if (m_workspace.memory.tool != ToolMode::Compass || !onCorner)
        return false;
    const QPointF corner = m_workspace.drawing.corner(selection.shape, selection.corner);
    press(Qt::LeftButton, corner);
    release(Qt::LeftButton, corner);
    m_dragging.pick(selection.shape, selection.corner);
    return true;
}

bool CanvasInput::stepThroughTargets(bool forward)
{
    const Workspace &ws = m_workspace;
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
    const Selection &selection = ws.selection();
    std::optional<Target> current;
    if (selection.shown && selection.held != Selection::Nothing)
        current = Target { selection.shape,
            selection.holds(Selection::Middle) ? std::nullopt : std::optional(selection.corner) };
    const auto at = current ? std::find(targets.begin(), targets.end(), *current) : targets.end();
    qsizetype next = 0;
    if (at == targets.end())
        next = forward ? 0 : qsizetype(targets.size()) - 1;
    else
        next = (at - targets.begin()) + (forward ? 1 : -1);
    // Past the last target (or before the first) the focus moves on.
    if (next < 0 || next >= qsizetype(targets.size()))
        return false;
    m_history.endRun();
    m_protractorTookLastPress = false;
    m_dragging.pick(targets[size_t(next)].shape, targets[size_t(next)].corner);
    return true;
}

void CanvasInput::nudge(int key, Qt::KeyboardModifiers modifiers)
{
    Workspace &ws = m_workspace;
    const double step = (modifiers & Qt::ShiftModifier) || ws.program.snapToGrid
        ? pixelsPerSquare(ws.drawing.gridSize())
        : 1.0;
    const double dx = key == Qt::Key_Left ? -step : key == Qt::Key_Right ? step : 0;
    const double dy = key == Qt::Key_Up ? -step : key == Qt::Key_Down ? step : 0;
    const bool corner = !ws.selection().holds(Selection::Middle);
    const DrawingSnapshot before = ws.drawing.snapshot();
    m_dragging.nudge(dx, dy);
    m_history.record(
        corner ? QStringLiteral("かどをうごかす") : QStringLiteral("うごかす"), before, true);
}

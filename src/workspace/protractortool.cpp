/*
 * Drives the protractor's arms through the workspace drawing. begin asks for an angle through the
 * tool dialog, keeps it only when acceptsAngle takes it, and then lays the arms at the selected
 * corner. A press saves the arms so that cancel can put them back, and each move turns both arms
 * toward the pointer. Release hands the point to shape dragging and returns the tool to the
 * pointer. The angle lives in the program state and is read each time the arms are laid or turned.
 */
#include "protractortool.h"

#include "platform/dialogs.h"
#include "platform/numbers.h"
#include "program/programstate.h"
#include "shapedragging.h"
#include "tooldialogs.h"
#include "workspace.h"
#include <cmath>

namespace
{

// Length of an arm at scale 1.
constexpr double armLength = 200.0;

} // namespace

ProtractorTool::ProtractorTool(Workspace &workspace, ShapeDragging &dragging)
    : m_workspace(workspace)
    , m_dragging(dragging)
{
}

void ProtractorTool::press(FloatPoint)
{
    m_armsBefore = m_workspace.drawing.arms();
}

void ProtractorTool::cancel()
{
    m_workspace.drawing.setArms(m_armsBefore);
}

bool ProtractorTool::armsOut() const
{
    // This is true while the angle dialog is open, even before any arms have been shown.
    return m_asking || m_workspace.drawing.arms().shown;
}

void ProtractorTool::release(Qt::MouseButton button, FloatPoint p)
{
    if (button != Qt::LeftButton)
        return;
    m_dragging.release(p);
    m_workspace.memory.tool = ToolMode::Pointer;
}

void ProtractorTool::begin(ToolDialogs &toolDialogs, Dialogs &dialogs)
{
    Workspace &ws = m_workspace;
    ws.memory.tool = ToolMode::Protractor;
    // The buttons show the protractor out while its dialog is open.
    m_asking = true;
    ws.showState();

    ProgramState &program = ws.program;
    toolDialogs.askProtractorAngle(
        QString::number(program.protractorAngle), [&](const QString &text) {
            // When the text gives no number, the empty result is refused like an angle outside the
            // range.
            const std::optional<qint16> angle
                = numbers::roundHalfEven16(numbers::typedNumber(text));
            if (!angle || !acceptsAngle(*angle)) {
                // A refused angle is never kept, so closing the dialog afterwards leaves
                // the arms at the angle last accepted.
                dialogs.notify(QStringLiteral("かくどをかえてね。"), QStringLiteral("ぶんどき"));
                return false;
            }
            program.protractorAngle = *angle;
            return true;
        });
    m_asking = false;
    // The arms are laid whether or not an angle was accepted, using whatever angle the program
    // holds.
    showArms();
}

void ProtractorTool::showArms()
{
    Workspace &ws = m_workspace;
    const double length = armLength * double(ws.scale());
    const QPointF vertex = ws.drawing.corner(ws.selection().shape, ws.selection().corner);
    // Arm 0 points right and arm 1 is opened upward on screen, since y is subtracted. At 90° and
    // scale 1, arm 1 ends about 200 pixels straight above the vertex.
    const double angle = ws.program.protractorAngle * roundedPi / 180;
    ProtractorArms arms;
    arms.vertex = { float(vertex.x()), float(vertex.y()) };
    arms.ends[0] = { float(vertex.x() + length), float(vertex.y()) };
    arms.ends[1] = { float(vertex.x() + length * std::cos(angle)),
        float(vertex.y() - length * std::sin(angle)) };
    arms.shown = true;
    ws.drawing.setArms(arms);
}

void ProtractorTool::move(FloatPoint p)
{
    Workspace &ws = m_workspace;
    const Selection selection = ws.selection();
    // A pointer straight above or below a corner would divide by zero.
    for (int c = 0; c < ws.kind.corners; ++c)
        if (double(p.x) == ws.drawing.corner(selection.shape, c).x())
            return;
    const double length = armLength * double(ws.scale());
    const QPointF vertex = ws.drawing.corner(selection.shape, selection.corner);
    // The y difference is flipped because screen y grows downward, and atan only covers ±90°. sign
    // turns both arms round when the pointer is left of the vertex. A pointer 100 left and 100
    // above gives theta −45°, and with sign −1 arm 0 ends about 141 left and 141 up, toward the
    // pointer.
    const double theta = std::atan((vertex.y() - p.y) / (p.x - vertex.x()));
    const double phi = theta + ws.program.protractorAngle / 180.0 * roundedPi;
    const double sign = p.x > vertex.x() ? 1.0 : -1.0;
    // The vertex and the shown flag are kept; only the two ends change.
    ProtractorArms arms = ws.drawing.arms();
    arms.ends[0] = { float(vertex.x() + sign * length * std::cos(theta)),
        float(vertex.y() - sign * length * std::sin(theta)) };
    arms.ends[1] = { float(vertex.x() + sign * length * std::cos(phi)),
        float(vertex.y() - sign * length * std::sin(phi)) };
    ws.drawing.setArms(arms);
}

void ProtractorTool::clear()
{
    Workspace &ws = m_workspace;
    ProtractorArms arms = ws.drawing.arms();
    // The arms are only hidden. Their positions stay in the drawing.
    arms.shown = false;
    ws.drawing.setArms(arms);
}

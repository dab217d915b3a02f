/*
 * Runs the compass as a canvas tool. begin asks for a radius and arms the workspace's tool mode.
 * The next press adds a circle and passes the press on to the shared ShapeDragging. A left release
 * returns the tool to the pointer. The circles present at the press are kept, so cancel can put
 * them back.
 */
#include "compasstool.h"

#include "gridsnap.h"
#include "platform/dialogs.h"
#include "platform/numbers.h"
#include "program/programstate.h"
#include "shapedragging.h"
#include "tooldialogs.h"
#include "workspace.h"

CompassTool::CompassTool(Workspace &workspace, ShapeDragging &dragging)
    : m_workspace(workspace)
    , m_dragging(dragging)
{
}

void CompassTool::begin(ToolDialogs &toolDialogs, Dialogs &dialogs)
{
    ProgramState &program = m_workspace.program;
    // The lambda returns false to keep the dialog open after the message. A number whose rounding
    // gives no qint16 is refused just like text that is no number.
    toolDialogs.askCompassRadius(QString::number(program.compassRadius), [&](const QString &text) {
        const std::optional<double> typed = numbers::typedNumberIfAny(text);
        const std::optional<qint16> radius
            = typed ? numbers::roundHalfEven16(*typed) : std::nullopt;
        if (!radius) {
            dialogs.notify(QStringLiteral("はんけいを かえてね。"), QStringLiteral("コンパス"));
            return false;
        }
        program.compassRadius = *radius;
        return true;
    });
    // An open protractor keeps the next press: it never hands it to the compass.
    if (m_workspace.memory.tool != ToolMode::Protractor)
        m_workspace.memory.tool = ToolMode::Compass;
}

void CompassTool::eraseCircles()
{
    m_workspace.drawing.setCircles({});
}

void CompassTool::press(FloatPoint p)
{
    const ProgramState &program = m_workspace.program;
    const int perSquare = pixelsPerSquare(m_workspace.drawing.gridSize());
    // The radius in pixels is a 16-bit product; one that does not fit, or a radius
    // of 0 or below, draws nothing.
    const int radius = int(program.compassRadius) * perSquare;
    // Taken before addCircle, even when no circle is drawn, so that cancel restores exactly the
    // circles the press found.
    m_circlesBefore = m_workspace.drawing.circles();
    if (radius > 0 && radius <= 32767) {
        const int square = m_workspace.snapSquare();
        // A snapSquare of 0 or below leaves the centre at the pointer. With 40, for example, (55,
        // 18) becomes (40, 0), since 1.375 rounds to 1 and 0.45 rounds to 0.
        const FloatPoint centre = square > 0 ? gridsnap::nearestGridPoint(p, square) : p;
        m_workspace.drawing.addCircle({ centre.point(), double(radius) });
    }
    // The dragging gets every press, whether or not a radius in range drew a circle.
    m_dragging.press(p);
}

void CompassTool::move(FloatPoint p)
{
    m_dragging.move(p);
}

void CompassTool::release(Qt::MouseButton button, FloatPoint p)
{
    // Only the left button finishes the drag. Other buttons end the tool only where the window
    // kind says so, and they leave the drag untouched.
    if (button == Qt::LeftButton) {
        m_dragging.release(p);
        end();
    } else if (m_workspace.kind.anyReleaseEndsCompass) {
        end();
    }
}

void CompassTool::cancel()
{
    m_dragging.cancel();
    m_workspace.drawing.setCircles(m_circlesBefore);
}

void CompassTool::end()
{
    m_workspace.memory.tool = ToolMode::Pointer;
}

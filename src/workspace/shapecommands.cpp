#include "shapecommands.h"

#include "platform/dialogs.h"
#include "workspace.h"

ShapeCommands::ShapeCommands(Workspace &workspace, Dialogs &dialogs)
    : m_workspace(workspace)
    , m_dialogs(dialogs)
{
}

void ShapeCommands::open()
{
    m_dialogColor = Qt::black;
}

void ShapeCommands::newShape()
{
    Workspace &ws = m_workspace;
    Drawing &drawing = ws.drawing;
    if (drawing.shapeCount() >= maxShapes)
        return;
    const double s = ws.scale();
    const int n = drawing.shapeCount();
    // A new shape is drawn as shape 0 is drawn now.
    DrawnShape shape;
    shape.color = drawing.shape(0).color;
    shape.width = drawing.shape(0).width;
    // Each new shape sits a little further right and down than the one before.
    for (int c = 0; c < ws.kind.corners; ++c) {
        const QPointF base = ws.kind.standardCorners[size_t(c)];
        shape.corners[size_t(c)]
            = { float(s * 50 * n + s * base.x()), float(s * 20 * n + s * base.y()) };
    }
    drawing.addShape(shape);
}

void ShapeCommands::chooseColor()
{
    Workspace &ws = m_workspace;
    if (!ws.selectionUsable())
        return;
    // A cancelled dialog changes nothing: the pupil's colour is never replaced by
    // whatever the dialog happened to hold.
    const std::optional<QColor> color = m_dialogs.chooseColor(m_dialogColor);
    if (!color)
        return;
    m_dialogColor = *color;
    ws.drawing.setColor(ws.selection().shape, *color);
}

void ShapeCommands::deleteShape()
{
    Workspace &ws = m_workspace;
    if (!ws.selectionUsable())
        return;
    if (!m_dialogs.askYesNo(QStringLiteral("けしていいですか。"), ws.kind.texts.deleteTitle))
        return;
    // The settings stay offered; the markers go with the shape.
    ws.drawing.setShown(ws.selection().shape, false);
}

void ShapeCommands::restoreShapes()
{
    Drawing &drawing = m_workspace.drawing;
    for (int i = 0; i < drawing.shapeCount(); ++i)
        drawing.setShown(i, true);
}

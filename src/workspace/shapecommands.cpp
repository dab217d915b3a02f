// Making shapes, their line colour and width, deleting and restoring them.
#include "platform/dialogs.h"
#include "shapelines.h"
#include "workspacecontroller.h"

using Lines = CanvasModel::Lines;
using Marker = CanvasModel::Marker;

void WorkspaceController::newShape()
{
    WorkspaceState &ws = m_ws;
    if (ws.table.lastShape >= 9)
        return;
    const double s = ws.scale();
    const int n = ++ws.table.lastShape;
    if (n != 0)
        shapelines::loadMembers(ws, n);
    shapelines::setVisible(ws, n, true);
    ws.table[n].shown = true;
    for (int c = 0; c < ws.corners(); ++c) {
        const QPointF base = ws.kind.standardCorners[size_t(c)];
        shapelines::setCorner(
            ws, n, c, float(s * 50 * n + s * base.x()), float(s * 20 * n + s * base.y()));
    }
    shapelines::store_shape(ws, n);
    ws.table[n].color = ws.canvas.line(Lines::Line1, n).color;
    ws.table[n].width = qint16(ws.canvas.line(Lines::Line1, n).width);
}

bool WorkspaceController::selectionUsable()
{
    // After a drawing with fewer shapes was loaded the selected index may have no
    // lines any more; no command may act on it, so the selection goes.
    if (m_ws.cur_shape >= 0 && m_ws.cur_shape <= m_ws.table.lastShape
        && shapelines::exists(m_ws, m_ws.cur_shape))
        return true;
    dropSelection();
    return false;
}

void WorkspaceController::dropSelection()
{
    WorkspaceState &ws = m_ws;
    ws.cur_shape = 0;
    ws.cur_vertex = 0;
    ws.canvas.setMarkerVisible(Marker::Shape1, false);
    ws.canvas.setMarkerVisible(Marker::Shape2, false);
    ws.controls.setVisible(QStringLiteral("pictool1"), false);
    ws.controls.setEnabled(QStringLiteral("mnusettei"), false);
    ws.controls.setEnabled(QStringLiteral("cmdbundoki"), false);
    ws.controls.setEnabled(QStringLiteral("mnubundoki"), false);
}

void WorkspaceController::chooseColour(Dialogs &dialogs)
{
    if (!selectionUsable())
        return;
    // A cancelled dialog changes nothing: the pupil's colour is never replaced by
    // whatever the dialog happened to hold.
    const std::optional<quint32> colour = dialogs.chooseColor(m_dialogColour);
    if (!colour)
        return;
    m_dialogColour = *colour;
    shapelines::setColor(m_ws, m_ws.cur_shape, *colour);
    m_ws.table[m_ws.cur_shape].color = *colour;
}

void WorkspaceController::widthOptionClicked(int index)
{
    if (index < 0 || index >= widthOptionCount)
        return;
    for (int k = 0; k < widthOptionCount; ++k)
        m_ws.controls.setChecked(QStringLiteral("op1_%1").arg(k), k == index);
    setWidth(optionWidths[size_t(index)]);
}

void WorkspaceController::setWidth(int width)
{
    if (!selectionUsable())
        return;
    shapelines::setWidth(m_ws, m_ws.cur_shape, width);
    m_ws.table[m_ws.cur_shape].width = qint16(width);
}

void WorkspaceController::deleteShape(Dialogs &dialogs)
{
    if (!selectionUsable())
        return;
    if (!dialogs.askYesNo(QStringLiteral("けしていいですか。"), m_ws.kind.texts.deleteTitle))
        return;
    shapelines::setVisible(m_ws, m_ws.cur_shape, false);
    m_ws.table[m_ws.cur_shape].shown = false;
    m_ws.canvas.setMarkerVisible(Marker::Shape1, false);
    m_ws.canvas.setMarkerVisible(Marker::Shape2, false);
}

void WorkspaceController::restoreShapes()
{
    for (int i = 0; i <= m_ws.table.lastShape; ++i) {
        if (!shapelines::exists(m_ws, i))
            continue;
        shapelines::setVisible(m_ws, i, true);
        m_ws.table[i].shown = true;
    }
}

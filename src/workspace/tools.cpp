// The grid, the compass and the protractor.
#include "gridsizes.h"
#include "platform/dialogs.h"
#include "platform/gridpicture.h"
#include "platform/numbers.h"
#include "tooldialogs.h"
#include "workspacecontroller.h"

#include <cmath>

using Lines = CanvasModel::Lines;

void WorkspaceController::showGridPicture(int size)
{
    // The picture file is chosen by grid size and loaded for the client area.
    m_ws.canvas.setBackground(loadGridPicture(gridsizes::pictureFile(size), m_ws.client));
}

void WorkspaceController::setGridShown(bool shown)
{
    ControlStates &controls = m_ws.controls;
    // The hide items are enabled only while the grid is shown, and the show items only while it is
    // hidden.
    controls.setEnabled(QStringLiteral("mnuhkesu"), shown);
    controls.setEnabled(QStringLiteral("mnuhtukeru"), !shown);
    controls.setEnabled(QStringLiteral("cmdhkesu"), shown);
    controls.setEnabled(QStringLiteral("cmdhdasu"), !shown);
}

void WorkspaceController::hideGrid()
{
    setGridShown(false);
    // An empty pixmap clears the background picture.
    m_ws.canvas.setBackground(QPixmap());
}

void WorkspaceController::showGrid()
{
    setGridShown(true);
    // The grid comes back at the size stored in the program state.
    showGridPicture(m_ws.program.gridSize);
}

void WorkspaceController::setGridSize(int size)
{
    // Only sizes 0 to 2 are accepted; any other size changes nothing.
    if (size < 0 || size > 2)
        return;
    showGridPicture(size);
    setGridShown(true);
    // The size is stored in the program state, and showGrid reads it back from there.
    m_ws.program.gridSize = qint16(size);
}

void WorkspaceController::startCompass(ToolDialogs &dialogs)
{
    ProgramState &program = m_ws.program;
    // The dialog opens on the current radius. Every OK closes it, since accept always returns
    // true.
    dialogs.askCompassRadius(
        QString::number(program.compassRadius), [&program](const QString &text) {
            // A number too large for a 16-bit radius gives 0, which draws no circle.
            program.compassRadius
                = numbers::roundHalfEven16(numbers::leadingNumber(text)).value_or(0);
            return true;
        });
    // compass_on is set however the dialog ended, including a close from the title bar.
    m_ws.compass_on = vbTrue;
}

void WorkspaceController::compassCircle(float x, float y)
{
    // The radius is in grid squares. A radius of 3 on 20-pixel squares gives 60 pixels.
    const int perSquare = gridsizes::pixelsPerSquare(m_ws.program.gridSize);
    if (perSquare == 0)
        return;
    const int radius = int(m_ws.program.compassRadius) * perSquare;
    // The radius has always been a 16-bit product; one that does not fit, or a
    // negative radius, draws nothing.
    if (radius <= 0 || radius > 32767)
        return;
    m_ws.canvas.drawCircle(x, y, radius);
}

void WorkspaceController::eraseCircles()
{
    m_ws.canvas.clearCircles();
}

void WorkspaceController::startProtractor(ToolDialogs &toolDialogs, Dialogs &dialogs)
{
    WorkspaceState &ws = m_ws;
    ws.bundoki_on = vbTrue;
    ws.controls.setEnabled(QStringLiteral("cmdclear"), true);
    ws.controls.setEnabled(QStringLiteral("mnuclear"), true);
    // While the protractor is out, its clear items are enabled and its start items are disabled.
    ws.controls.setEnabled(QStringLiteral("cmdbundoki"), false);
    ws.controls.setEnabled(QStringLiteral("mnubundoki"), false);

    ProgramState &program = ws.program;
    toolDialogs.askProtractorAngle(
        QString::number(program.protractorAngle), [&](const QString &text) {
            const std::optional<qint16> angle
                = numbers::roundHalfEven16(numbers::leadingNumber(text));
            if (!angle || !acceptsAngle(*angle)) {
                // A refused angle is never kept, so closing the dialog afterwards leaves
                // the arms at the angle last accepted.
                dialogs.notify(QStringLiteral("かくどをかえてね。"), QStringLiteral("ぶんどき"));
                return false;
            }
            program.protractorAngle = *angle;
            return true;
        });
    // The arms are drawn at the angle last accepted, or at the earlier angle when none was
    // accepted.
    lkakudo_visible();
}

void WorkspaceController::lkakudo_visible()
{
    WorkspaceState &ws = m_ws;
    // The arms are 200 pixels long at scale 1.
    const double L = 200.0 * double(ws.scale());
    const QPointF p = ws.table.corner(ws.cur_shape, ws.cur_vertex);
    // The degrees are turned into radians. The y offset is subtracted because screen y grows
    // downward, so 90 degrees points straight up.
    const double a = ws.program.protractorAngle * pi / 180;
    for (int arm = 0; arm < 2; ++arm)
        ws.canvas.setLineStart(Lines::lkakudo, arm, float(p.x()), float(p.y()));
    // Arm 0 points right, along the horizontal.
    ws.canvas.setLineEnd(Lines::lkakudo, 0, float(p.x() + L), float(p.y()));
    ws.canvas.setLineEnd(
        Lines::lkakudo, 1, float(p.x() + L * std::cos(a)), float(p.y() - L * std::sin(a)));
    ws.canvas.setLineVisible(Lines::lkakudo, 0, true);
    ws.canvas.setLineVisible(Lines::lkakudo, 1, true);
}

void WorkspaceController::lkakudo_move(float x, float y)
{
    WorkspaceState &ws = m_ws;
    // A pointer straight above or below a corner would divide by zero.
    for (int c = 0; c < ws.corners(); ++c)
        if (double(x) == ws.table.corner(ws.cur_shape, c).x())
            return;
    const double L = 200.0 * double(ws.scale());
    const QPointF p = ws.table.corner(ws.cur_shape, ws.cur_vertex);
    // atan gives only -90 to 90 degrees, so sign flips both arms when the pointer lies left of the
    // corner. For a corner at (100, 100) and a pointer at (50, 100), theta is 0 and sign is -1, so
    // arm 0 points left.
    const double theta = std::atan((p.y() - y) / (x - p.x()));
    // Arm 1 always stays protractorAngle degrees ahead of arm 0.
    const double phi = theta + ws.program.protractorAngle / 180.0 * pi;
    const double sign = x > p.x() ? 1.0 : -1.0;
    ws.canvas.setLineEnd(Lines::lkakudo, 0, float(p.x() + sign * L * std::cos(theta)),
        float(p.y() - sign * L * std::sin(theta)));
    ws.canvas.setLineEnd(Lines::lkakudo, 1, float(p.x() + sign * L * std::cos(phi)),
        float(p.y() - sign * L * std::sin(phi)));
}

void WorkspaceController::clearProtractor()
{
    // Both arms are hidden and the clear items are disabled.
    m_ws.canvas.setLineVisible(Lines::lkakudo, 0, false);
    m_ws.canvas.setLineVisible(Lines::lkakudo, 1, false);
    m_ws.controls.setEnabled(QStringLiteral("cmdclear"), false);
    m_ws.controls.setEnabled(QStringLiteral("mnuclear"), false);
}

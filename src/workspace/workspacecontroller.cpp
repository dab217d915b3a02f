#include "workspacecontroller.h"

#include "gridsizes.h"
#include "platform/dialogs.h"
#include "shapelines.h"

#include <QStringList>

using Lines = CanvasModel::Lines;
using Marker = CanvasModel::Marker;

namespace
{

// The design of the line arrays: member 0 of each, as the window's design has it.
std::array<CanvasLine, CanvasModel::lineArrayCount> designLines()
{
    CanvasLine side;
    side.color = 0x00000080;
    side.width = 3;
    side.visible = true;
    CanvasLine guide;
    guide.dotted = true;
    guide.visible = false;
    CanvasLine arm;
    arm.color = 0x00C0C0C0;
    arm.width = 2;
    arm.visible = false;
    return { side, side, side, side, guide, arm };
}

} // namespace

WorkspaceController::WorkspaceController(const ShapeKind &kind, ProgramState &program)
    : m_ws(kind, program)
{
}

void WorkspaceController::open(QSize client)
{
    m_ws.client = client;
    m_ws.canvas.reset(designLines());
    m_ws.canvas.loadMember(Lines::ldummy, 1);
    m_ws.canvas.loadMember(Lines::lkakudo, 1);
    m_dialogColour = 0;

    WorkspaceState &ws = m_ws;
    ws.table.lastShape = 0;
    ws.vertex_drag = vbFalse;
    ws.shape_drag = vbFalse;
    ws.compass_on = vbFalse;
    ws.mondai_no = 0;
    if (!ws.kind.protractorModeSurvivesClosing)
        ws.bundoki_on = vbFalse;

    ws.program.gridSize = 0;
    ws.program.compassRadius = 1;
    ws.program.protractorAngle = 10;

    ControlStates &controls = ws.controls;
    controls.clear();
    for (const char *designDisabled : { "cmdhdasu", "cmdbundoki", "cmdclear" })
        controls.setEnabled(QString::fromLatin1(designDisabled), false);
    controls.setVisible(QStringLiteral("pictool1"), false);
    controls.setVisible(QStringLiteral("picmondai"), false);
    for (const char *name : { "mnuhtukeru", "mnusettei", "mnubundoki", "mnuclear" })
        controls.setEnabled(QString::fromLatin1(name), false);

    set_form();

    // The grid starts at the size the screen suits; sizes too large for it stay off.
    ws.program.gridSize = qint16(gridsizes::forClientWidth(client.width()));
    showGridPicture(ws.program.gridSize);
    if (ws.program.gridSize == 2)
        controls.setEnabled(QStringLiteral("mnuhookisa"), false);
    else if (ws.program.gridSize == 1)
        controls.setEnabled(QStringLiteral("mnudai"), false);

    controls.setEnabled(QStringLiteral("cmdmondai"), ws.program.problems.problemMode);
    m_problemText = ws.program.problems.texts[0];
}

void WorkspaceController::set_form()
{
    WorkspaceState &ws = m_ws;
    const float s = ws.scale();
    for (int c = 0; c < ws.corners(); ++c) {
        const QPointF design = ws.kind.standardCorners[size_t(c)];
        shapelines::setCorner(
            ws, 0, c, float(double(s) * design.x()), float(double(s) * design.y()));
    }
    shapelines::store_shape(ws, 0);
    ws.table[0].shown = true;
    ws.table[0].color = ws.canvas.line(Lines::Line1, 0).color;

    ws.canvas.setMarkerSize(Marker::Shape1, 20 * s, 20 * s);
    ws.canvas.setMarkerSize(Marker::Shape2, 40 * s, 40 * s);

    // The window lays out its controls from the same client size; then "ふつう" is
    // pressed, which gives the selected shape (shape 0 at every opening) width 3.
    widthOptionClicked(1);
}

void WorkspaceController::leave()
{
    m_ws.cur_shape = 0;
}

QString WorkspaceController::usageNotice() const
{
    const QString &shape = m_ws.kind.texts.shapeWord;
    const QStringList lines {
        QStringLiteral("このソフトを使うときのちゅうい"),
        QString(),
        shape + QStringLiteral("は１０こまで作れます。"),
        QStringLiteral("けした") + shape + QStringLiteral("も数に入ります。"),
        QString(),
        shape + QStringLiteral("の形のかえ方"),
        QStringLiteral("角にマウスをおろすと変えられます。"),
        QString(),
        shape + QStringLiteral("の動かし方"),
        QStringLiteral("まんなかにマウスをおろすと動かせます。"),
        QString(),
        QStringLiteral("ぶんどきの使い方"),
        QStringLiteral("角の大きさをはかりたいところをクリックします。"),
        QStringLiteral("ぶんどきをおします。"),
    };
    return lines.join(u'\r');
}

void WorkspaceController::showNotice(Dialogs &dialogs)
{
    dialogs.notify(usageNotice(), QStringLiteral("読んでね。"));
}

void WorkspaceController::showProblemPanel()
{
    m_ws.controls.setVisible(QStringLiteral("picmondai"), true);
}

void WorkspaceController::hideProblemPanel()
{
    m_ws.controls.setVisible(QStringLiteral("picmondai"), false);
}

void WorkspaceController::nextProblem()
{
    ProblemSet &problems = m_ws.program.problems;
    if (m_ws.mondai_no < problems.lastIndex && m_ws.mondai_no + 1 < ProblemSet::size) {
        ++m_ws.mondai_no;
        m_problemText = problems.texts[size_t(m_ws.mondai_no)];
    }
}

void WorkspaceController::previousProblem()
{
    if (m_ws.mondai_no >= 1) {
        --m_ws.mondai_no;
        m_problemText = m_ws.program.problems.texts[size_t(m_ws.mondai_no)];
    }
}

int WorkspaceController::checkedWidthOption() const
{
    for (int k = 0; k < widthOptionCount; ++k)
        if (m_ws.controls.isChecked(QStringLiteral("op1_%1").arg(k)))
            return k;
    return -1;
}

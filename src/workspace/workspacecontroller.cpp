/*
 * Connects each workspace action to its command, and keeps the actions, the view and a screen
 * reader's view of the shapes in step with the drawing. Every action runs through one wrapper that
 * lets go of any drag, ends the history's run, calls the command and then calls showState.
 * Commands that change the drawing also snapshot it first and hand the snapshot to the history
 * afterwards. The drawing's signals only mark what changed; reportChanges, at the end of each
 * showState, turns the marks into one shapesChanged and one selectionChanged signal. open starts
 * each opening afresh, while resize only refits the view.
 */
#include "workspacecontroller.h"

#include "drawfile/drawingfile.h"
#include "gridsizes.h"
#include "layout.h"
#include "platform/dialogs.h"
#include "printing/drawingpicture.h"
#include "program/programstate.h"
#include "shapes/drawingpainter.h"
#include "shapes/shapedescription.h"
#include "workspaceactions.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QUndoStack>
#include <algorithm>

// Members are built in the order the header declares them, which is the order listed here: the
// view before the workspace that is given it, and the workspace and history before the input and
// the commands that take them.
WorkspaceController::WorkspaceController(const ShapeKind &kind, WorkspaceMemory &memory,
    ProgramState &program, Dialogs &dialogs, ToolDialogs &toolDialogs, QObject *parent)
    : QObject(parent)
    , m_dialogs(dialogs)
    , m_toolDialogs(toolDialogs)
    , m_view(memory.drawing)
    , m_actions(new WorkspaceActions(kind, this))
    , m_workspace(kind, memory, program, m_view)
    , m_history(memory.history, memory.drawing)
    , m_input(m_workspace, m_history)
    , m_pager(program.problems)
    , m_files(m_workspace, m_history, m_pager, dialogs)
    , m_shapes(m_workspace, dialogs)
{
    // The assertion compares addresses, so the memory's drawing must hold this very kind object,
    // not an equal copy.
    Q_ASSERT(&memory.drawing.kind() == &kind);
    // The workspace calls showState through this hook, so what it changes also reaches the
    // actions.
    m_workspace.showState = [this] { showState(); };
    connectActions();
    connectHistory();
    connectDrawing();
}

WorkspaceController::~WorkspaceController()
{
    // A drag still going when the window goes leaves nothing behind in the drawing.
    m_input.cancelGesture();
}

void WorkspaceController::connectActions()
{
    WorkspaceActions &a = *m_actions;
    // Each command lets go of a drag that is going, and shows what it changed on the
    // actions when it is done.
    const auto on = [this](QAction *action, auto command) {
        connect(action, &QAction::triggered, this, [this, command] {
            m_input.cancelGesture();
            m_history.endRun();
            command();
            showState();
        });
    };
    // A command that changes the drawing is one step of the history, if it changed it.
    const auto step = [this, &on](QAction *action, const QString &text, auto command) {
        on(action, [this, text, command] {
            // The snapshot is taken before the command runs so the history gets the drawing as it
            // was, under the step's text.
            const DrawingSnapshot before = m_workspace.drawing.snapshot();
            command();
            m_history.record(text, before);
        });
    };
    const ShapeKind::Texts &t = m_workspace.kind.texts;
    Drawing &drawing = m_workspace.drawing;
    on(a.load, [this] { m_files.load(); });
    on(a.save, [this] { m_files.save(); });
    on(a.print, [this] { m_files.print(); });
    step(a.newShape, t.newShapeMenu, [this] { m_shapes.newShape(); });
    on(a.hideGrid, [&drawing] { drawing.setGridShown(false); });
    on(a.showGrid, [&drawing] { drawing.setGridShown(true); });
    // Each of the three size actions sets the size at the same index of gridSizes.
    for (size_t k = 0; k < a.gridSize.size(); ++k)
        on(a.gridSize[k], [this, k] { setGridSize(gridSizes[k]); });
    // The snap flag lives in the program state and is not a history step; showState sets the
    // action's check mark from it afterwards.
    on(a.snap, [this] { m_workspace.program.snapToGrid = !m_workspace.program.snapToGrid; });
    ProgramState &program = m_workspace.program;
    // Each measure action flips its flag in ProgramState through the pointer paired with it, and
    // showMeasures then hands the view the new style.
    for (const auto &[action, shown] : { std::pair { a.showLengths, &program.showLengths },
             std::pair { a.showAngles, &program.showAngles },
             std::pair { a.showNames, &program.showNames } })
        on(action, [this, shown] {
            *shown = !*shown;
            showMeasures();
        });
    on(a.copy, [this] { copyDrawing(); });
    step(a.color, QStringLiteral("せんの色をかえる"), [this] { m_shapes.chooseColor(); });
    const QString widthStep = QStringLiteral("せんの太さをかえる");
    // The menu widths set the width straight from optionWidths, so k = 2 sets 5; the option
    // buttons pass only the index to pressWidthOption. Both kinds record the same step text.
    for (size_t k = 0; k < a.width.size(); ++k) {
        step(a.width[k], widthStep,
            [this, k] { m_workspace.setWidth(WorkspaceActions::optionWidths[k]); });
        step(a.widthOption[k], widthStep, [this, k] { m_workspace.pressWidthOption(int(k)); });
    }
    step(a.deleteShape, t.deleteMenu, [this] { m_shapes.deleteShape(); });
    step(a.restoreShapes, t.restoreMenu, [this] { m_shapes.restoreShapes(); });
    // Undo and redo skip the wrapper: stepThroughHistory decides itself whether to let go of a
    // drag or move through the history, and calls showState.
    connect(a.undo, &QAction::triggered, this, [this] { stepThroughHistory(false); });
    connect(a.redo, &QAction::triggered, this, [this] { stepThroughHistory(true); });
    on(a.compass, [this] { m_input.compass().begin(m_toolDialogs, m_dialogs); });
    step(a.eraseCircles, QStringLiteral("円をけす"), [this] { m_input.compass().eraseCircles(); });
    on(a.protractor, [this] { m_input.protractor().begin(m_toolDialogs, m_dialogs); });
    on(a.clearProtractor, [this] { m_input.protractor().clear(); });
    on(a.notice, [this] { m_dialogs.notify(usageNotice(), QStringLiteral("読んでね。")); });
    on(a.nextProblem, [this] { m_pager.next(); });
    on(a.previousProblem, [this] { m_pager.previous(); });
    // The pager's text is passed on as the controller's own signal, so the window needs only the
    // controller.
    connect(&m_pager, &ProblemPager::textChanged, this, &WorkspaceController::problemTextChanged);
}

void WorkspaceController::connectHistory()
{
    // The undo and redo items follow the history: offered when there is a step to
    // take back or put again, and named after it in their tooltips.
    QUndoStack &history = m_workspace.memory.history;
    WorkspaceActions &a = *m_actions;
    // Given an undo text of "円をけす", the tooltip reads "とりけす：円をけす"; with no step to take back it
    // ends at the colon.
    const auto showUndo = [&a](const QString &step) {
        a.undo->setToolTip(a.undo->text() + QStringLiteral("：") + step);
    };
    const auto showRedo = [&a](const QString &step) {
        a.redo->setToolTip(a.redo->text() + QStringLiteral("：") + step);
    };
    connect(&history, &QUndoStack::canUndoChanged, a.undo, &QAction::setEnabled);
    connect(&history, &QUndoStack::canRedoChanged, a.redo, &QAction::setEnabled);
    connect(&history, &QUndoStack::undoTextChanged, a.undo, showUndo);
    connect(&history, &QUndoStack::redoTextChanged, a.redo, showRedo);
    // QUndoStack signals only when a value changes, so the state as it is now is set here once by
    // hand.
    a.undo->setEnabled(history.canUndo());
    a.redo->setEnabled(history.canRedo());
    showUndo(history.undoText());
    showRedo(history.redoText());
}

void WorkspaceController::connectDrawing()
{
    const Drawing &drawing = m_workspace.drawing;
    // Each index is listed once, in the order of its first change; reportChanges sorts the list.
    connect(&drawing, &Drawing::shapeChanged, this, [this](int i) {
        if (!m_changedShapes.contains(i))
            m_changedShapes << i;
    });
    // When the shapes are replaced, the count may change, so every shape is marked rather than the
    // indices.
    connect(&drawing, &Drawing::shapesReplaced, this, [this] { m_allShapesChanged = true; });
    connect(&drawing, &Drawing::selectionChanged, this, [this] { m_selectionChanged = true; });
}

void WorkspaceController::open(QSize client, double desktopScale)
{
    Workspace &ws = m_workspace;
    ws.client = client;
    ws.desktopScale = desktopScale;
    m_view.reset();
    m_shapes.open();

    // The shapes stay in the memory, but each opening starts a drawing of its own:
    // shape 0 alone, drawn "ふつう", no circles, no protractor, the grid shown.
    Drawing &drawing = ws.drawing;
    const DrawingSnapshot left = drawing.snapshot();
    drawing.setCircles({});
    drawing.setArms({});
    drawing.setGridShown(true);
    drawing.setShapes({ drawinglook::openingShape(ws.kind, ws.scale()) });
    // Option 1 is ふつう.
    ws.pressWidthOption(1);
    // The first opening of the run starts from no drawing at all: nothing to take back.
    if (!left.shapes.empty())
        m_history.record(QStringLiteral("ひらく"), left);
    // Taken after the reset, so a drawing just as an opening starts it counts as no unsaved work.
    ws.memory.opened = drawing.snapshot();
    // An empty name: nothing has been read or saved since this opening.
    ws.memory.file.clear();

    // The compass never outlives a window; the quadrilateral window's protractor does.
    ToolMode &tool = ws.memory.tool;
    if (tool == ToolMode::Compass
        || (tool == ToolMode::Protractor && !ws.kind.protractorModeSurvivesClosing))
        tool = ToolMode::Pointer;
    m_pager.reset();

    // The compass radius and protractor angle start from these values at each opening.
    ws.program.compassRadius = 1;
    ws.program.protractorAngle = 10;

    // The grid starts at the size the screen suits; sizes too large for it stay off.
    drawing.setGridSize(gridsizes::forClientWidth(client.width()));
    // The starting size is the largest the screen suits; gridSizesOffered and showState compare
    // against it.
    ws.state.largestGridSize = drawing.gridSize();
    m_view.setTargetScale(ws.targetScale());
    showMeasures();
    // The view decodes the grid picture as far as the canvas reaches.
    m_view.setExtent(QRectF(QPointF(0, 0), QSizeF(client)));
    showState();
}

// Only the client size, the view's scale and the measures change; the drawing and the history stay
// as they are.
void WorkspaceController::resize(QSize client)
{
    Workspace &ws = m_workspace;
    ws.client = client;
    m_view.setTargetScale(ws.targetScale());
    showMeasures();
    m_view.setExtent(QRectF(QPointF(0, 0), QSizeF(client)));
}

MeasuresShown WorkspaceController::measuresShown() const
{
    return m_workspace.measuresShown();
}

void WorkspaceController::showMeasures()
{
    const Workspace &ws = m_workspace;
    MeasureStyle style;
    style.shown = measuresShown();
    // As large as the text of the tool column: "ほぞん" and its neighbours.
    const layout::WorkspaceLayout placement
        = layout::workspaceLayout(ws.client.width(), ws.client.height(), 0, ws.desktopScale);
    // With no font size in the layout, 12 points is used; at 96 pixels per 72 points, 12 points
    // makes a 16-pixel font.
    const double points
        = placement.placements[size_t(layout::Control::Save)].fontPoints.value_or(12);
    style.font = measureFont(QGuiApplication::font(), points * 96 / 72);
    // The targets grow with the target scale: at 1.5 the corner half is 15 and the middle half is
    // 30.
    style.cornerTargetHalf = 10.0 * double(ws.targetScale());
    style.middleTargetHalf = 20.0 * double(ws.targetScale());
    // An unchanged style returns here, so no needless report of every shape follows.
    if (style == m_view.measureStyle())
        return;
    m_view.setMeasureStyle(style);
    // What a screen reader hears of each shape changes with them.
    m_allShapesChanged = true;
}

void WorkspaceController::copyDrawing()
{
    // When drawingMimeData gives nothing back, the clipboard is left as it was; otherwise the
    // clipboard takes ownership of the released data.
    std::unique_ptr<QMimeData> picture
        = printing::drawingMimeData(printScene(), QGuiApplication::font());
    if (picture)
        QGuiApplication::clipboard()->setMimeData(picture.release());
}

bool WorkspaceController::gridSizesOffered() const
{
    return m_workspace.state.largestGridSize != GridSize::Small;
}

void WorkspaceController::showState()
{
    const Workspace &ws = m_workspace;
    WorkspaceActions &a = *m_actions;
    const Drawing &drawing = ws.drawing;
    // Exactly one of the two grid commands is enabled at a time, the one that would change the
    // grid.
    a.hideGrid->setEnabled(drawing.gridShown());
    a.showGrid->setEnabled(!drawing.gridShown());
    a.gridSize[0]->setEnabled(ws.state.largestGridSize != GridSize::Medium);
    a.snap->setChecked(ws.program.snapToGrid);
    a.showLengths->setChecked(ws.program.showLengths);
    a.showAngles->setChecked(ws.program.showAngles);
    a.showNames->setChecked(ws.program.showNames);
    a.protractor->setEnabled(m_input.protractorOffered());
    a.clearProtractor->setEnabled(m_input.protractor().armsOut());
    a.widthOption[size_t(ws.state.widthOption)]->setChecked(true);
    a.showProblems->setEnabled(ws.program.problems.problemMode);
    // Reporting comes last, so everything the command or event changed is in one report.
    reportChanges();
}

void WorkspaceController::reportChanges()
{
    const int count = m_workspace.drawing.shapeCount();
    if (m_allShapesChanged) {
        m_changedShapes.clear();
        // Counting to the larger of the two counts also reports shapes that are gone: 5 shapes
        // before and 3 now reports 0 to 4.
        for (int i = 0; i < std::max(count, m_shapeCountReported); ++i)
            m_changedShapes << i;
    }
    m_shapeCountReported = count;
    m_allShapesChanged = false;
    if (!m_changedShapes.isEmpty()) {
        std::sort(m_changedShapes.begin(), m_changedShapes.end());
        // std::exchange empties the list as it is sent, so the next report starts from nothing.
        Q_EMIT shapesChanged(std::exchange(m_changedShapes, {}));
    }
    if (std::exchange(m_selectionChanged, false))
        Q_EMIT selectionChanged();
}

void WorkspaceController::stepThroughHistory(bool forward)
{
    // Ctrl+Z in the middle of a drag takes back the drag alone.
    if (!m_input.cancelGesture()) {
        // The run is ended before the history moves, as it is for every other command.
        m_history.endRun();
        QUndoStack &history = m_workspace.memory.history;
        if (forward)
            history.redo();
        else
            history.undo();
    }
    showState();
}

void WorkspaceController::setGridSize(GridSize size)
{
    // Picking a size also shows the grid if it was hidden.
    m_workspace.drawing.setGridShown(true);
    m_workspace.drawing.setGridSize(size);
}

void WorkspaceController::press(Qt::MouseButton button, QPointF position)
{
    // Press, release and keys call showState; move does not, so a drag reports its changes when
    // the button comes up.
    m_input.press(button, position);
    showState();
}

void WorkspaceController::move(Qt::MouseButtons buttons, QPointF position)
{
    m_input.move(buttons, position);
}

void WorkspaceController::release(Qt::MouseButton button, QPointF position)
{
    m_input.release(button, position);
    showState();
}

bool WorkspaceController::key(int key, Qt::KeyboardModifiers modifiers)
{
    const bool taken = m_input.key(key, modifiers);
    showState();
    return taken;
}

void WorkspaceController::cancelGesture()
{
    // showState runs only when a drag was actually let go.
    if (m_input.cancelGesture())
        showState();
}

void WorkspaceController::replaceDrawing(const ShapeTable &table, const QString &fromFile)
{
    // Any drag is let go first, so none is going when the drawing is replaced.
    m_input.cancelGesture();
    m_files.openDrawing(table, fromFile);
    showState();
}

std::vector<int> WorkspaceController::shownShapes() const
{
    return shapedescription::shownShapes(m_workspace.drawing);
}

std::optional<int> WorkspaceController::selectedShape() const
{
    return shapedescription::selectedShape(m_workspace.drawing);
}

QString WorkspaceController::describeShape(int shape) const
{
    return shapedescription::describeShape(m_workspace.drawing, shape, measuresShown());
}

QString WorkspaceController::usageNotice() const
{
    return shapedescription::usageNotice(m_workspace.kind);
}

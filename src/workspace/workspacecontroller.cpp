#include "workspacecontroller.h"

#include "canvaslayers.h"
#include "drawfile/drawingfile.h"
#include "drawingstep.h"
#include "gridsizes.h"
#include "layout.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/gridpicture.h"
#include "platform/programfolder.h"
#include "printing/printpage.h"
#include "program/programstate.h"
#include "workspaceactions.h"

#include <QAction>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace
{

FloatPoint canvasPoint(QPointF position)
{
    return { float(position.x()), float(position.y()) };
}

const QString saveTitle = QStringLiteral("ほぞん");
const QString loadTitle = QStringLiteral("よみこみます");

} // namespace

WorkspaceController::WorkspaceController(const ShapeKind &kind, WorkspaceMemory &memory,
    ProgramState &program, Dialogs &dialogs, ToolDialogs &toolDialogs, QObject *parent)
    : QObject(parent)
    , m_dialogs(dialogs)
    , m_toolDialogs(toolDialogs)
    , m_actions(new WorkspaceActions(kind, this))
    , m_workspace(kind, memory, program, m_canvas)
    , m_dragging(m_workspace)
    , m_pointer(m_dragging)
    , m_compass(m_workspace, m_dragging)
    , m_protractor(m_workspace, m_dragging)
{
    m_workspace.showState = [this] { showState(); };
    memory.shown = &m_workspace;
    connectActions();
}

WorkspaceController::~WorkspaceController()
{
    if (m_workspace.memory.shown == &m_workspace)
        m_workspace.memory.shown = nullptr;
}

void WorkspaceController::connectActions()
{
    WorkspaceActions &a = *m_actions;
    // Each command shows what it changed on the actions when it is done.
    const auto on = [this](QAction *action, auto command) {
        connect(action, &QAction::triggered, this, [this, command] {
            ++m_keyRun;
            command();
            showState();
        });
    };
    // A command that changes the drawing is one step of the history, if it changed it.
    const auto step = [this, &on](QAction *action, const QString &text, auto command) {
        on(action, [this, text, command] {
            const DrawingSnapshot before = takeSnapshot(m_workspace);
            command();
            record(text, before);
        });
    };
    const ShapeKind::Texts &t = m_workspace.kind.texts;
    step(a.load, QStringLiteral("よみこむ"), [this] { loadDrawing(); });
    on(a.save, [this] { saveDrawing(); });
    on(a.print, [this] { printDrawing(); });
    step(a.newShape, t.newShapeMenu, [this] { newShape(); });
    on(a.hideGrid, [this] {
        setGridShown(false);
        m_canvas.setBackground({});
    });
    on(a.showGrid, [this] {
        setGridShown(true);
        showGridPicture(m_workspace.program.gridSize);
    });
    for (int size = 0; size < int(a.gridSize.size()); ++size)
        on(a.gridSize[size_t(size)], [this, size] { setGridSize(size); });
    on(a.snap, [this] { m_workspace.program.snapToGrid = !m_workspace.program.snapToGrid; });
    step(a.color, QStringLiteral("せんの色をかえる"), [this] { chooseColor(); });
    const QString widthStep = QStringLiteral("せんの太さをかえる");
    for (size_t k = 0; k < a.width.size(); ++k) {
        step(a.width[k], widthStep,
            [this, k] { m_workspace.setWidth(WorkspaceActions::optionWidths[k]); });
        step(a.widthOption[k], widthStep, [this, k] { m_workspace.pressWidthOption(int(k)); });
    }
    step(a.deleteShape, t.deleteMenu, [this] { deleteShape(); });
    step(a.restoreShapes, t.restoreMenu, [this] { restoreShapes(); });
    on(a.undo, [this] { stepThroughHistory(false); });
    on(a.redo, [this] { stepThroughHistory(true); });
    on(a.compass, [this] { m_compass.begin(m_toolDialogs); });
    step(a.eraseCircles, QStringLiteral("円をけす"), [this] { m_compass.eraseCircles(); });
    on(a.protractor, [this] { m_protractor.begin(m_toolDialogs, m_dialogs); });
    on(a.clearProtractor, [this] { m_protractor.clear(); });
    on(a.notice, [this] { showNotice(); });
    on(a.nextProblem, [this] {
        const ProblemSet &problems = m_workspace.program.problems;
        if (m_problemIndex < problems.lastIndex && m_problemIndex + 1 < ProblemSet::size)
            showProblem(m_problemIndex + 1);
    });
    on(a.previousProblem, [this] {
        if (m_problemIndex >= 1)
            showProblem(m_problemIndex - 1);
    });
}

void WorkspaceController::open(QSize client, double desktopScale)
{
    Workspace &ws = m_workspace;
    ws.client = client;
    ws.desktopScale = desktopScale;
    m_canvas.reset(canvaslayers::setup(ws.kind.corners));
    m_canvas.setExtent(QRectF(QPointF(0, 0), QSizeF(client)));
    m_canvas.loadMember(canvaslayers::guides, 1);
    m_canvas.loadMember(canvaslayers::protractorArms, 1);
    m_dialogColor = 0;

    ws.table().lastShape = 0;
    // The compass never outlives a window; the quadrilateral window's protractor does.
    ToolMode &tool = ws.memory.tool;
    if (tool == ToolMode::Compass
        || (tool == ToolMode::Protractor && !ws.kind.protractorModeSurvivesClosing))
        tool = ToolMode::Pointer;
    m_problemIndex = 0;

    ws.program.gridSize = 0;
    ws.program.compassRadius = 1;
    ws.program.protractorAngle = 10;

    placeShapeZero();

    // The grid starts at the size the screen suits; sizes too large for it stay off.
    ws.program.gridSize = qint16(gridsizes::forClientWidth(client.width()));
    ws.state.largestGridSize = ws.program.gridSize;
    showGridPicture(ws.program.gridSize);

    m_problemText = ws.program.problems.texts[0];
    showState();
}

void WorkspaceController::showState()
{
    const CommandState &state = m_workspace.state;
    WorkspaceActions &a = *m_actions;
    a.hideGrid->setEnabled(state.gridShown);
    a.showGrid->setEnabled(!state.gridShown);
    // Sizes larger than the screen suits are not offered.
    a.gridSizes->setEnabled(state.largestGridSize != 2);
    a.gridSize[0]->setEnabled(state.largestGridSize != 1);
    a.snap->setChecked(m_workspace.program.snapToGrid);
    a.settings->setEnabled(state.selectionShown);
    a.protractor->setEnabled(state.cornerPicked);
    a.clearProtractor->setEnabled(state.armsShown);
    a.widthOption[size_t(state.widthOption)]->setChecked(true);
    a.showProblems->setEnabled(m_workspace.program.problems.problemMode);
    const QUndoStack &history = m_workspace.memory.history;
    a.undo->setEnabled(history.canUndo());
    a.redo->setEnabled(history.canRedo());
    reportChanges();
    a.undo->setToolTip(a.undo->text() + QStringLiteral("：") + history.undoText());
    a.redo->setToolTip(a.redo->text() + QStringLiteral("：") + history.redoText());
}

void WorkspaceController::reportChanges()
{
    const ShapeTable &table = m_workspace.table();
    QList<int> changed;
    for (int i = 0; i < ShapeTable::size; ++i) {
        const bool exists = i <= table.lastShape, existed = i <= m_reportedTable.lastShape;
        if (exists != existed || (exists && table[i] != m_reportedTable[i]))
            changed << i;
    }
    m_reportedTable = table;
    if (!changed.isEmpty())
        Q_EMIT shapesChanged(changed);
    if (const std::optional<int> selected = selectedShape(); selected != m_reportedSelection) {
        m_reportedSelection = selected;
        Q_EMIT selectionChanged();
    }
}

std::vector<int> WorkspaceController::shownShapes() const
{
    std::vector<int> shapes;
    for (int i = 0; i <= m_workspace.table().lastShape; ++i)
        if (m_workspace.lines.shown(i))
            shapes.push_back(i);
    return shapes;
}

std::optional<int> WorkspaceController::selectedShape() const
{
    if (!m_workspace.state.selectionShown)
        return std::nullopt;
    return m_workspace.memory.selection.shape;
}

QString WorkspaceController::describeShape(int shape) const
{
    const Workspace &ws = m_workspace;
    const double square = gridsizes::pixelsPerSquare(ws.program.gridSize);
    // Tenths of a square at most: what a pupil can count on the grid.
    const auto squares = [square](double pixels) {
        return QString::number(std::round(pixels / square * 10) / 10, 'g', 12);
    };
    QStringList corners;
    for (int c = 0; c < ws.kind.corners; ++c) {
        const QPointF p = ws.table().corner(shape, c);
        corners << QStringLiteral("(%1, %2)").arg(squares(p.x()), squares(p.y()));
    }
    return QStringLiteral("%1 %2: かど %3")
        .arg(ws.kind.texts.shapeWord)
        .arg(shape + 1)
        .arg(corners.join(u' '));
}

void WorkspaceController::record(const QString &text, const DrawingSnapshot &before, int run)
{
    DrawingSnapshot after = takeSnapshot(m_workspace);
    if (after == before)
        return;
    m_workspace.memory.history.push(
        new DrawingStep(text, m_workspace.memory, before, std::move(after), run));
}

void WorkspaceController::stepThroughHistory(bool forward)
{
    // A drag still going is let go where it began: the drawing it started from is gone.
    m_pressed.reset();
    QUndoStack &history = m_workspace.memory.history;
    if (forward)
        history.redo();
    else
        history.undo();
}

void WorkspaceController::placeShapeZero()
{
    Workspace &ws = m_workspace;
    const float s = ws.scale();
    for (int c = 0; c < ws.kind.corners; ++c) {
        const QPointF corner = ws.kind.standardCorners[size_t(c)];
        ws.lines.setCorner(0, c, { float(double(s) * corner.x()), float(double(s) * corner.y()) });
    }
    ws.lines.storeShape(0);
    ws.table()[0].shown = true;
    ws.table()[0].color = ws.lines.color(0);

    sizeMarkers();

    // "ふつう" is pressed, which gives the selected shape (shape 0 at every opening)
    // width 3.
    ws.pressWidthOption(1);
}

void WorkspaceController::sizeMarkers()
{
    const float s = m_workspace.targetScale();
    m_canvas.setMarkerSize(canvaslayers::cornerMarker, 20 * s, 20 * s);
    m_canvas.setMarkerSize(canvaslayers::centreMarker, 40 * s, 40 * s);
}

void WorkspaceController::resize(QSize client)
{
    Workspace &ws = m_workspace;
    const QSize before = ws.client;
    ws.client = client;
    m_canvas.setExtent(QRectF(QPointF(0, 0), QSizeF(client)));
    sizeMarkers();
    // The grid picture was cut to the old size; a larger canvas needs more of it.
    if (ws.state.gridShown
        && (client.width() > before.width() || client.height() > before.height()))
        showGridPicture(ws.program.gridSize);
}

void WorkspaceController::leave()
{
    m_workspace.selection().shape = 0;
}

CanvasTool &WorkspaceController::activeTool()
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

void WorkspaceController::press(Qt::MouseButton button, QPointF position)
{
    if (button != Qt::LeftButton)
        return;
    // Any press takes the protractor's offer away; only a corner found brings it back.
    m_workspace.state.cornerPicked = false;
    m_pressed = takeSnapshot(m_workspace);
    ++m_keyRun;
    activeTool().press(canvasPoint(position));
    showState();
}

void WorkspaceController::move(Qt::MouseButtons buttons, QPointF position)
{
    const FloatPoint p = canvasPoint(position);
    // The cursor is chosen against where the shapes are before this move.
    m_canvas.setCursor(cursorAt(p));
    // Only the left button alone drags; other buttons beyond these three do not count.
    if ((buttons & (Qt::LeftButton | Qt::RightButton | Qt::MiddleButton)) != Qt::LeftButton)
        return;
    m_workspace.hideMarkers();
    activeTool().move(p);
}

void WorkspaceController::release(Qt::MouseButton button, QPointF position)
{
    activeTool().release(button, canvasPoint(position));
    // A press, its drag and its release are one step: a circle drawn, or a corner or a
    // whole shape moved.
    if (button == Qt::LeftButton && m_pressed) {
        const DrawingSnapshot before = *std::exchange(m_pressed, std::nullopt);
        record(pressStepText(before), before);
    }
    showState();
}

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
            = ws.state.selectionShown && m_dragging.picked() == ShapeDragging::Picked::Corner;
        if (ws.memory.tool != ToolMode::Compass || !onCorner)
            return false;
        const Selection selection = ws.selection();
        const QPointF corner = ws.table().corner(selection.shape, selection.corner);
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
        if (ws.state.selectionShown && m_dragging.picked() != ShapeDragging::Picked::Nothing)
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
    for (int i = 0; i <= ws.table().lastShape; ++i) {
        if (!ws.lines.shown(i))
            continue;
        for (int c = 0; c < ws.kind.corners; ++c)
            targets.push_back({ i, c });
        targets.push_back({ i, std::nullopt });
    }
    std::optional<Target> current;
    if (ws.state.selectionShown && m_dragging.picked() != ShapeDragging::Picked::Nothing)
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
        ? gridsizes::pixelsPerSquare(ws.program.gridSize)
        : 1.0;
    const double dx = key == Qt::Key_Left ? -step : key == Qt::Key_Right ? step : 0;
    const double dy = key == Qt::Key_Up ? -step : key == Qt::Key_Down ? step : 0;
    const bool corner = m_dragging.picked() == ShapeDragging::Picked::Corner;
    const DrawingSnapshot before = takeSnapshot(ws);
    m_dragging.nudge(dx, dy);
    record(
        corner ? QStringLiteral("かどをうごかす") : QStringLiteral("うごかす"), before, m_keyRun);
}

QString WorkspaceController::pressStepText(const DrawingSnapshot &before) const
{
    if (before.circles != m_canvas.circles())
        return QStringLiteral("円をかく");
    // A corner dragged changes one corner of its shape; a shape moved changes them all.
    const ShapeTable &table = m_workspace.table();
    for (int i = 0; i <= table.lastShape; ++i) {
        const Shape &was = before.table[i], &is = table[i];
        int moved = int(was.fourthCorner != is.fourthCorner);
        for (size_t c = 0; c < was.corners.size(); ++c)
            moved += int(was.corners[c] != is.corners[c]);
        if (moved == 1)
            return QStringLiteral("かどをうごかす");
    }
    return QStringLiteral("うごかす");
}

CanvasModel::Cursor WorkspaceController::cursorAt(FloatPoint p) const
{
    const Workspace &ws = m_workspace;
    const double half = 20.0 * double(ws.targetScale());
    for (int i = 0; i <= ws.table().lastShape; ++i)
        if (ws.hits(p, ws.table().centre(i, ws.kind.corners), half, i))
            return CanvasModel::Cursor::Custom;
    return CanvasModel::Cursor::Arrow;
}

void WorkspaceController::newShape()
{
    Workspace &ws = m_workspace;
    ShapeTable &table = ws.table();
    if (table.lastShape >= ShapeTable::size - 1)
        return;
    const double s = ws.scale();
    const int n = ++table.lastShape;
    ws.lines.load(n);
    ws.lines.setVisible(n, true);
    table[n].shown = true;
    // Each new shape sits a little further right and down than the one before.
    for (int c = 0; c < ws.kind.corners; ++c) {
        const QPointF base = ws.kind.standardCorners[size_t(c)];
        ws.lines.setCorner(
            n, c, { float(s * 50 * n + s * base.x()), float(s * 20 * n + s * base.y()) });
    }
    ws.lines.storeShape(n);
    table[n].color = ws.lines.color(n);
    table[n].width = qint16(ws.lines.width(n));
}

void WorkspaceController::chooseColor()
{
    Workspace &ws = m_workspace;
    if (!ws.selectionUsable())
        return;
    // A cancelled dialog changes nothing: the pupil's colour is never replaced by
    // whatever the dialog happened to hold.
    const std::optional<quint32> color = m_dialogs.chooseColor(m_dialogColor);
    if (!color)
        return;
    m_dialogColor = *color;
    ws.lines.setColor(ws.selection().shape, *color);
    ws.table()[ws.selection().shape].color = *color;
}

void WorkspaceController::deleteShape()
{
    Workspace &ws = m_workspace;
    if (!ws.selectionUsable())
        return;
    if (!m_dialogs.askYesNo(QStringLiteral("けしていいですか。"), ws.kind.texts.deleteTitle))
        return;
    ws.lines.setVisible(ws.selection().shape, false);
    ws.table()[ws.selection().shape].shown = false;
    ws.hideMarkers();
}

void WorkspaceController::restoreShapes()
{
    Workspace &ws = m_workspace;
    for (int i = 0; i <= ws.table().lastShape; ++i) {
        if (!ws.lines.exist(i))
            continue;
        ws.lines.setVisible(i, true);
        ws.table()[i].shown = true;
    }
}

void WorkspaceController::setGridShown(bool shown)
{
    m_workspace.state.gridShown = shown;
}

void WorkspaceController::showGridPicture(int size)
{
    m_canvas.setBackground(loadGridPicture(
        gridsizes::picturePath(size), m_workspace.client, gridsizes::pixelsPerSquare(size)));
}

void WorkspaceController::setGridSize(int size)
{
    if (size < 0 || size > 2)
        return;
    showGridPicture(size);
    setGridShown(true);
    m_workspace.program.gridSize = qint16(size);
}

void WorkspaceController::saveDrawing()
{
    const ShapeKind &kind = m_workspace.kind;
    // The dialog opens in the program's folder either way; a folder that cannot be
    // entered is no reason to refuse.
    (void)programfolder::makeCurrent();
    const QString fileName
        = m_dialogs.saveFileName(kind.texts.fileFilter, kind.texts.fileExtension);
    if (fileName.isEmpty())
        return;
    const auto saved = drawingfile::writeDrawingFile(m_workspace.table(), kind, fileName);
    if (!saved) {
        m_dialogs.notify(saved.error().message(), saveTitle);
        return;
    }
    m_drawingFile = fileName;
}

printing::PrintScene WorkspaceController::printScene() const
{
    const Workspace &ws = m_workspace;
    printing::PrintScene scene;
    const layout::WorkspaceLayout placement
        = layout::workspaceLayout(ws.client.width(), ws.client.height(), 0, ws.desktopScale);
    scene.canvasSize = placement.rect(layout::Control::Canvas).size();
    // The grid is shown while it can be hidden; its size stays the last one used.
    scene.gridShown = ws.state.gridShown;
    scene.pixelsPerSquare = gridsizes::pixelsPerSquare(ws.program.gridSize);
    const auto shownLines = [this](int array) {
        std::vector<printing::PrintSegment> segments;
        const LineArray &lines = m_canvas.lines(array);
        for (int i = 0; i < lines.size(); ++i) {
            if (!lines.exists(i) || !lines.at(i).visible)
                continue;
            const CanvasLine &line = lines.at(i);
            segments.push_back(
                { QPointF(line.x1, line.y1), QPointF(line.x2, line.y2), line.color, line.width });
        }
        return segments;
    };
    for (int side = 0; side < canvaslayers::sideArrays; ++side)
        for (const printing::PrintSegment &segment : shownLines(side))
            scene.sides.push_back(segment);
    for (const CanvasCircle &circle : m_canvas.circles())
        scene.circles.push_back({ QPointF(circle.x, circle.y), circle.radius });
    scene.protractorArms = shownLines(canvaslayers::protractorArms);
    scene.printDate = QDate::currentDate();
    scene.fileName = QFileInfo(m_drawingFile).fileName();
    if (ws.program.problems.problemMode)
        scene.problemText = m_problemText;
    return scene;
}

void WorkspaceController::printDrawing()
{
    std::unique_ptr<QPagedPaintDevice> printer
        = m_dialogs.choosePrinter(printing::defaultPageLayout());
    if (!printer)
        return;
    QPainter painter;
    bool printed = painter.begin(printer.get());
    if (printed) {
        printing::renderPage(painter, printScene());
        printed = painter.end();
    }
    if (!printed)
        m_dialogs.notify(Error { Error::Kind::CannotPrint }.message(), QStringLiteral("いんさつ"));
}

void WorkspaceController::loadDrawing()
{
    const ShapeKind &kind = m_workspace.kind;
    if (!m_dialogs.askYesNo(kind.texts.loadQuestion, loadTitle))
        return;
    // The dialog opens in the program's folder either way; a folder that cannot be
    // entered is no reason to refuse.
    (void)programfolder::makeCurrent();
    const QString fileName = m_dialogs.openFileName(kind.texts.fileFilter);
    if (fileName.isEmpty())
        return;
    const auto drawing = drawingfile::readDrawingFile(kind, fileName);
    if (!drawing) {
        m_dialogs.notify(drawing.error().message(), loadTitle);
        return;
    }
    replaceDrawing(*drawing, fileName);
}

void WorkspaceController::replaceDrawing(const ShapeTable &table, const QString &fromFile)
{
    if (!fromFile.isEmpty())
        m_drawingFile = fromFile;
    Workspace &ws = m_workspace;
    // Member 0 of every line array belongs to the canvas's setup and stays.
    for (int i = 1; i < ShapeTable::size; ++i)
        ws.lines.unload(i);
    ws.table() = table;
    ws.lines.rebuild();
    // The selected shape may be gone or be another shape now; no command may act on it.
    ws.dropSelection();
}

QString WorkspaceController::usageNotice() const
{
    const QString &shape = m_workspace.kind.texts.shapeWord;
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

void WorkspaceController::showNotice()
{
    m_dialogs.notify(usageNotice(), QStringLiteral("読んでね。"));
}

void WorkspaceController::showProblem(int index)
{
    m_problemIndex = index;
    m_problemText = m_workspace.program.problems.texts[size_t(index)];
    Q_EMIT problemTextChanged(m_problemText);
}

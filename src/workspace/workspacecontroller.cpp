#include "workspacecontroller.h"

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
#include "shapes/drawingpainter.h"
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

// Pointer positions are single precision, as corners are.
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
    , m_view(memory.drawing)
    , m_actions(new WorkspaceActions(kind, this))
    , m_workspace(kind, memory, program, m_view)
    , m_dragging(m_workspace)
    , m_pointer(m_dragging)
    , m_compass(m_workspace, m_dragging)
    , m_protractor(m_workspace, m_dragging)
{
    Q_ASSERT(&memory.drawing.kind() == &kind);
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
        m_view.setBackground({});
    });
    on(a.showGrid, [this] {
        setGridShown(true);
        showGridPicture(m_workspace.drawing.gridSize());
    });
    for (size_t k = 0; k < a.gridSize.size(); ++k)
        on(a.gridSize[k], [this, k] { setGridSize(gridSizes[k]); });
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
    m_view.reset();
    m_view.setExtent(QRectF(QPointF(0, 0), QSizeF(client)));
    m_dialogColor = Qt::black;

    // The shapes stay in the memory, but each opening starts a drawing of its own;
    // the history still holds the last one, to bring back.
    Drawing &drawing = ws.drawing;
    drawing.setCircles({});
    drawing.setArms({});
    drawing.setGridShown(true);
    drawing.selection().shown = false;
    // The compass never outlives a window; the quadrilateral window's protractor does.
    ToolMode &tool = ws.memory.tool;
    if (tool == ToolMode::Compass
        || (tool == ToolMode::Protractor && !ws.kind.protractorModeSurvivesClosing))
        tool = ToolMode::Pointer;
    m_problemIndex = 0;

    ws.program.compassRadius = 1;
    ws.program.protractorAngle = 10;

    placeShapeZero();

    // The grid starts at the size the screen suits; sizes too large for it stay off.
    drawing.setGridSize(gridsizes::forClientWidth(client.width()));
    ws.state.largestGridSize = drawing.gridSize();
    showGridPicture(drawing.gridSize());

    m_problemText = ws.program.problems.texts[0];
    showState();
}

void WorkspaceController::showState()
{
    const CommandState &state = m_workspace.state;
    WorkspaceActions &a = *m_actions;
    const Drawing &drawing = m_workspace.drawing;
    a.hideGrid->setEnabled(drawing.gridShown());
    a.showGrid->setEnabled(!drawing.gridShown());
    // Sizes larger than the screen suits are not offered.
    a.gridSizes->setEnabled(state.largestGridSize != GridSize::Small);
    a.gridSize[0]->setEnabled(state.largestGridSize != GridSize::Medium);
    a.snap->setChecked(m_workspace.program.snapToGrid);
    a.settings->setEnabled(drawing.selection().shown);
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
    const ShapeList &shapes = m_workspace.drawing.shapes();
    QList<int> changed;
    for (size_t i = 0; i < std::max(shapes.size(), m_reportedShapes.size()); ++i) {
        const bool exists = i < shapes.size(), existed = i < m_reportedShapes.size();
        if (exists != existed || (exists && shapes[i] != m_reportedShapes[i]))
            changed << int(i);
    }
    m_reportedShapes = shapes;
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
    for (int i = 0; i < m_workspace.drawing.shapeCount(); ++i)
        if (m_workspace.drawing.shown(i))
            shapes.push_back(i);
    return shapes;
}

std::optional<int> WorkspaceController::selectedShape() const
{
    if (!m_workspace.drawing.selection().shown)
        return std::nullopt;
    return m_workspace.drawing.selection().shape;
}

QString WorkspaceController::describeShape(int shape) const
{
    const Workspace &ws = m_workspace;
    const double square = pixelsPerSquare(ws.drawing.gridSize());
    // Tenths of a square at most: what a pupil can count on the grid.
    const auto squares = [square](double pixels) {
        return QString::number(std::round(pixels / square * 10) / 10, 'g', 12);
    };
    QStringList corners;
    for (int c = 0; c < ws.kind.corners; ++c) {
        const QPointF p = ws.drawing.corner(shape, c);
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
    ws.drawing.setShapes({ drawinglook::openingShape(ws.kind, ws.scale()) });

    sizeMarkers();

    // "ふつう" is pressed, which gives the selected shape (shape 0 at every opening)
    // width 3.
    ws.pressWidthOption(1);
}

void WorkspaceController::sizeMarkers()
{
    const float s = m_workspace.targetScale();
    m_view.setMarkerSize(CanvasView::Marker::Corner, QSizeF(20 * s, 20 * s));
    m_view.setMarkerSize(CanvasView::Marker::Centre, QSizeF(40 * s, 40 * s));
}

void WorkspaceController::resize(QSize client)
{
    Workspace &ws = m_workspace;
    const QSize before = ws.client;
    ws.client = client;
    m_view.setExtent(QRectF(QPointF(0, 0), QSizeF(client)));
    sizeMarkers();
    // The grid picture was cut to the old size; a larger canvas needs more of it.
    if (ws.drawing.gridShown()
        && (client.width() > before.width() || client.height() > before.height()))
        showGridPicture(ws.drawing.gridSize());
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
    m_view.setCursor(cursorAt(p.point()));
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

QString WorkspaceController::pressStepText(const DrawingSnapshot &before) const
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

CanvasScene::Cursor WorkspaceController::cursorAt(QPointF p) const
{
    const Workspace &ws = m_workspace;
    const double half = 20.0 * double(ws.targetScale());
    for (int i = 0; i < ws.drawing.shapeCount(); ++i)
        if (ws.hits(p, ws.drawing.centre(i), half, i))
            return CanvasScene::Cursor::Custom;
    return CanvasScene::Cursor::Arrow;
}

void WorkspaceController::newShape()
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

void WorkspaceController::chooseColor()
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

void WorkspaceController::deleteShape()
{
    Workspace &ws = m_workspace;
    if (!ws.selectionUsable())
        return;
    if (!m_dialogs.askYesNo(QStringLiteral("けしていいですか。"), ws.kind.texts.deleteTitle))
        return;
    ws.drawing.setShown(ws.selection().shape, false);
    ws.hideMarkers();
}

void WorkspaceController::restoreShapes()
{
    Workspace &ws = m_workspace;
    for (int i = 0; i < ws.drawing.shapeCount(); ++i)
        ws.drawing.setShown(i, true);
}

void WorkspaceController::setGridShown(bool shown)
{
    m_workspace.drawing.setGridShown(shown);
}

void WorkspaceController::showGridPicture(GridSize size)
{
    m_view.setBackground(
        loadGridPicture(gridsizes::picturePath(size), m_workspace.client, pixelsPerSquare(size)));
}

void WorkspaceController::setGridSize(GridSize size)
{
    showGridPicture(size);
    setGridShown(true);
    m_workspace.drawing.setGridSize(size);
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
    const auto saved = drawingfile::writeDrawingFile(m_workspace.drawing.shapes(), kind, fileName);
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
    scene.kind = &ws.kind;
    scene.drawing = ws.drawing.content();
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
    // What the file leaves open, shape 0 keeps as it is drawn now.
    ws.drawing.setShapes(drawingfile::shapesFromRecords(table, ws.kind, ws.drawing.shape(0)));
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

// The logic of one opening of a workspace window, without widgets. It owns the canvas
// model and the actions; the window shows them, forwards the canvas's mouse events
// here, and each action runs one command. A press, move or release of the left button
// goes to the active tool (pointer, compass or protractor).
#pragma once

#include "canvasview.h"
#include "compasstool.h"
#include "drawfile/shapetable.h"
#include "drawingstep.h"
#include "pointertool.h"
#include "printing/printscene.h"
#include "protractortool.h"
#include "shapedragging.h"
#include "workspace.h"

#include <QObject>

class Dialogs;
class ToolDialogs;
class WorkspaceActions;

class WorkspaceController : public QObject
{
    Q_OBJECT
public:
    WorkspaceController(const ShapeKind &kind, WorkspaceMemory &memory, ProgramState &program,
        Dialogs &dialogs, ToolDialogs &toolDialogs, QObject *parent = nullptr);
    ~WorkspaceController() override;

    const ShapeKind &kind() const { return m_workspace.kind; }
    WorkspaceActions &actions() { return *m_actions; }
    const CanvasView &view() const { return m_view; }
    const Drawing &drawing() const { return m_workspace.drawing; }
    QSize client() const { return m_workspace.client; }

    // The load steps of the window, whose client area has the given size: once per
    // opening. desktopScale makes the window's controls and targets that much larger.
    void open(QSize client, double desktopScale = 1);
    double desktopScale() const { return m_workspace.desktopScale; }
    // The client area took another size after the opening, as when a window manager's
    // frame arrives: the canvas follows it, and nothing the pupil sees on it changes.
    void resize(QSize client);
    // "もどる": the selection goes back to shape 0 for the next opening.
    void leave();

    // The canvas's mouse, in canvas pixels.
    void press(Qt::MouseButton button, QPointF position);
    void move(Qt::MouseButtons buttons, QPointF position);
    void release(Qt::MouseButton button, QPointF position);
    // The canvas's keys: Tab and Shift+Tab step through the corners and middles of the
    // shown shapes and select each as a click would; the arrow keys move what is
    // selected by a pixel (with Shift, or while snapping to the grid, by a square);
    // Enter draws the armed compass's circle at the selected corner; Escape lets a
    // drag go where it began. False for a key the canvas does not take.
    // (canvaskeys.cpp)
    bool key(int key, Qt::KeyboardModifiers modifiers);

    // Puts the shapes of a drawing file's records in place of the window's shapes; the
    // selection goes. A drawing read from a file names it (a path), and its printed
    // pages carry that name.
    void replaceDrawing(const ShapeTable &table, const QString &fromFile = {});

    // What a print of the canvas shows now: no markers, no guides; the problem in
    // problem mode, today's date and the file last loaded or saved in this opening.
    printing::PrintScene printScene() const;

    // The shapes as a screen reader tells them: the shown ones, in order, each as
    // "三角形 2: かど (3, 5) (10, 5) (6, 1)", its corners counted in grid squares.
    std::vector<int> shownShapes() const;
    QString describeShape(int shape) const;
    // The selected shape while one is selected.
    std::optional<int> selectedShape() const;
    QString usageNotice() const;
    QString problemText() const { return m_problemText; }

Q_SIGNALS:
    void problemTextChanged(const QString &text);
    // After an event or a command: shapes whose description changed (new, moved,
    // deleted or brought back), and the selection when it changed.
    void shapesChanged(const QList<int> &shapes);
    void selectionChanged();

private:
    void connectActions();
    // Sets every action's enabled and checked state from the workspace's state.
    void showState();
    // Tells what changed of the shapes and the selection since it was last told.
    void reportChanges();
    // Puts a step on the history when the drawing differs from before.
    void record(const QString &text, const DrawingSnapshot &before, int run = -1);
    bool stepThroughTargets(bool forward);
    void nudge(int key, Qt::KeyboardModifiers modifiers);
    QString pressStepText(const DrawingSnapshot &before) const;
    // "とりけす" (back) and "やりなおす" (forward).
    void stepThroughHistory(bool forward);
    void placeShapeZero();
    void sizeMarkers();
    CanvasScene::Cursor cursorAt(QPointF p) const;
    CanvasTool &activeTool();

    // The commands.
    void newShape();
    void chooseColor();
    void deleteShape();
    void restoreShapes();
    void setGridShown(bool shown);
    void showGridPicture(GridSize size);
    void setGridSize(GridSize size);
    void saveDrawing();
    void printDrawing();
    void loadDrawing();
    void showNotice();
    void showProblem(int index);

    Dialogs &m_dialogs;
    ToolDialogs &m_toolDialogs;
    CanvasView m_view;
    WorkspaceActions *m_actions;
    Workspace m_workspace;
    ShapeDragging m_dragging;
    PointerTool m_pointer;
    CompassTool m_compass;
    ProtractorTool m_protractor;

    QColor m_dialogColor = Qt::black; // what the colour dialog starts with
    std::optional<DrawingSnapshot> m_pressed; // the drawing when the left button went down
    // Key moves one after another are one step; anything else starts a new run.
    int m_keyRun = 0;
    // What the shapes and the selection were when they were last reported.
    ShapeList m_reportedShapes;
    std::optional<int> m_reportedSelection;
    int m_problemIndex = 0;
    QString m_problemText;
    QString m_drawingFile; // last loaded or saved in this opening; empty before
};

// The logic of one opening of a workspace window, without widgets. It owns the canvas
// view, the actions and the pieces that do the work: the canvas's input with its
// tools, the file commands, the shape commands and the problem paging. It connects
// each action to its command and shows the state on the actions, in one place.
#pragma once

#include "canvasinput.h"
#include "canvasview.h"
#include "drawinghistory.h"
#include "filecommands.h"
#include "problempager.h"
#include "shapecommands.h"
#include "workspace.h"

#include <QObject>

class Dialogs;
class ToolDialogs;
class WorkspaceActions;
struct ShapeTable;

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
    // An opening starts the drawing afresh; when that changes what the pupil left, the
    // change is one step "ひらく", so that とりけす gives the old drawing back.
    void open(QSize client, double desktopScale = 1);
    double desktopScale() const { return m_workspace.desktopScale; }
    // The client area took another size after the opening, as when a window manager's
    // frame arrives: the canvas follows it, and nothing the pupil sees on it changes.
    void resize(QSize client);
    // Sizes of grid larger than the screen suits are not offered; with only the
    // smallest left, the menu of sizes is not.
    bool gridSizesOffered() const;

    // The canvas's mouse and keys, in canvas pixels (see CanvasInput).
    void press(Qt::MouseButton button, QPointF position);
    void move(Qt::MouseButtons buttons, QPointF position);
    void release(Qt::MouseButton button, QPointF position);
    bool key(int key, Qt::KeyboardModifiers modifiers);
    // Lets go of a drag that is going, as when the window loses the focus.
    void cancelGesture();

    // A drawing opened from the desktop or the command line: one step "よみこむ", as a
    // load is. A drawing read from a file names it, and its printed pages carry that name.
    void replaceDrawing(const ShapeTable &table, const QString &fromFile = {});

    printing::PrintScene printScene() const { return m_files.printScene(); }

    // The measures "はかる" shows beside the shapes, on the page and in the words.
    MeasuresShown measuresShown() const;

    // The shapes as a screen reader tells them (see shapes/shapedescription.h).
    std::vector<int> shownShapes() const;
    QString describeShape(int shape) const;
    std::optional<int> selectedShape() const;
    QString usageNotice() const;
    QString problemText() const { return m_pager.text(); }

Q_SIGNALS:
    void problemTextChanged(const QString &text);
    // After an event or a command: shapes whose description changed (new, moved,
    // deleted or brought back), and the selection when it changed.
    void shapesChanged(const QList<int> &shapes);
    void selectionChanged();

private:
    void connectActions();
    void connectHistory();
    void connectDrawing();
    // Sets every action's enabled and checked state from the workspace's state.
    void showState();
    // Tells what the drawing said changed of the shapes and the selection since the
    // last time.
    void reportChanges();
    // "とりけす" (back) and "やりなおす" (forward): a drag still going is only let go.
    void stepThroughHistory(bool forward);
    void setGridSize(GridSize size);
    // The view shows the measures turned on, at the tool column's text size.
    void showMeasures();
    // "コピー": the drawing on the clipboard as a picture, as the page draws it.
    void copyDrawing();

    Dialogs &m_dialogs;
    ToolDialogs &m_toolDialogs;
    CanvasView m_view;
    WorkspaceActions *m_actions;
    Workspace m_workspace;
    DrawingHistory m_history;
    CanvasInput m_input;
    ProblemPager m_pager;
    FileCommands m_files;
    ShapeCommands m_shapes;

    // What the drawing said changed since the last report.
    QList<int> m_changedShapes;
    int m_shapeCountReported = 0;
    bool m_allShapesChanged = false;
    bool m_selectionChanged = false;
};

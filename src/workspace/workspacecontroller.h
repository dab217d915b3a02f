// The logic of a workspace window, without widgets: what each event and command
// does to the shape table, the canvas model and the control states. The window
// translates Qt events into these calls and paints the result.
#pragma once

#include "workspacestate.h"

class Dialogs;
class ToolDialogs;

class WorkspaceController
{
public:
    // Mouse buttons as the canvas reports them: the button pressed or released, or
    // for a move the buttons held, added together.
    enum Button { Left = 1, Right = 2, Middle = 4 };
    static constexpr int widthOptionCount = 4;
    static constexpr std::array<int, widthOptionCount> optionWidths { 1, 3, 5, 10 };

    WorkspaceController(const ShapeKind &kind, ProgramState &program);

    WorkspaceState &state() { return m_ws; }
    const WorkspaceState &state() const { return m_ws; }
    const ShapeKind &kind() const { return m_ws.kind; }

    // The load steps of an opening window whose client area has the given size.
    void open(QSize client);
    // "もどる": the selection goes back to shape 0 for the next opening.
    void leave();

    // The canvas's mouse events, in canvas pixels.
    void press(int button, float x, float y);
    void move(int buttons, float x, float y);
    void release(int button, float x, float y);

    // Shapes.
    void newShape();
    void chooseColour(Dialogs &dialogs);
    // A click on the width option op1(index), or the program pressing it.
    void widthOptionClicked(int index);
    // The menu items mnuwidth1 to mnuwidth4: the width only, the options stay.
    void setWidth(int width);
    void deleteShape(Dialogs &dialogs);
    void restoreShapes();
    // Drops the selection: no markers, no settings panel or menu, no protractor.
    void dropSelection();

    // Grid.
    void hideGrid();
    void showGrid();
    void setGridSize(int size);

    // Compass.
    void startCompass(ToolDialogs &dialogs);
    void eraseCircles();

    // Protractor.
    void startProtractor(ToolDialogs &toolDialogs, Dialogs &dialogs);
    void clearProtractor();

    // Usage notice.
    QString usageNotice() const;
    void showNotice(Dialogs &dialogs);

    // Problem panel.
    QString problemText() const { return m_problemText; }
    void showProblemPanel();
    void hideProblemPanel();
    void nextProblem();
    void previousProblem();

    // The width option that is pressed, -1 for none.
    int checkedWidthOption() const;

    static bool acceptsAngle(qint16 angle) { return angle > 0 && angle < 180; }
    static constexpr double pi = 3.141593;

private:
    void set_form();
    void showGridPicture(int size);
    void setGridShown(bool shown);
    void shape1_visible(float x, float y);
    void shape2_visible(float x, float y);
    CanvasModel::Cursor pointerCursor(float x, float y) const;
    bool hits(float x, float y, QPointF target, double half, int shape) const;
    void markWidthOption(int shape);
    void compassCircle(float x, float y);
    void lkakudo_visible();
    void lkakudo_move(float x, float y);
    bool selectionUsable();

    WorkspaceState m_ws;
    QString m_problemText;
    quint32 m_dialogColour = 0;
};

// A workspace window, frmsankaku or frmsikaku: one window for both shape kinds. It
// builds its menus and controls around the actions of a WorkspaceController, made
// anew at each opening, forwards the canvas's mouse to it and shows its state.
#pragma once

#include "layout.h"

#include <QMainWindow>
#include <array>
#include <memory>

class CanvasWidget;
class Dialogs;
class Navigation;
class QAbstractButton;
class QAction;
class QLabel;
class QMenu;
class ToolDialogs;
class WorkspaceController;
struct ProgramState;
struct ShapeKind;
struct WorkspaceMemory;

class WorkspaceWindow : public QMainWindow
{
    Q_OBJECT
public:
    // dialogs and toolDialogs replace the real dialogs when given (tests). screen
    // replaces the size of the primary screen when valid.
    WorkspaceWindow(const ShapeKind &kind, WorkspaceMemory &memory, ProgramState &program,
        Navigation &navigation, Dialogs *dialogs = nullptr, ToolDialogs *toolDialogs = nullptr,
        QSize screen = {});
    ~WorkspaceWindow() override;

    WorkspaceController &controller() { return *m_controller; }

    // Places and sizes the window to cover the screen inside the frame it has now, as
    // when a window manager's frame arrives after the window was shown. Only the
    // window's place and size, and what follows from them, change: the drawing, the
    // tools, the grid and the problem stay as they are.
    void placeOnScreen();
    CanvasWidget *canvas() const { return m_canvas; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void buildMenus();
    void buildControls();
    void buildProblemPanel();
    void orderForKeyboard();
    void open(QSize screen);
    // Covers the screen with the window's frame; returns the client area left.
    QSize fitToScreen();
    double desktopScale() const;
    void applyLayout();
    void backToMainMenu();

    QAbstractButton *addButton(QWidget *parent, layout::Control control, const QString &caption,
        const QColor &face, const QString &tooltip, QAction *command, bool bold = false);
    template<typename Widget> Widget *placed(Widget *widget, layout::Control control);

    Navigation &m_navigation;
    QSize m_screen; // replaces the primary screen's available area when valid
    std::unique_ptr<Dialogs> m_ownDialogs;
    std::unique_ptr<ToolDialogs> m_ownToolDialogs;
    WorkspaceController *m_controller = nullptr;

    // The widgets the layout places and sizes.
    std::array<QWidget *, layout::controlCount> m_placed {};
    CanvasWidget *m_canvas = nullptr;
    QWidget *m_problemPanel = nullptr;
    QMenu *m_gridSizes = nullptr; // mnuhookisa
};

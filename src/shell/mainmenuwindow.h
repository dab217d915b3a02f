// The main menu frmhajime: the way into the triangle and quadrilateral workspaces
// and the problem editor, and the choice of problem mode.
#pragma once

#include <QMainWindow>

class Dialogs;
class QAction;
class Navigation;
class QPushButton;
struct ProgramState;

class MainMenuWindow : public QMainWindow
{
    Q_OBJECT
public:
    MainMenuWindow(ProgramState &program, Navigation &navigation, Dialogs &dialogs);

    enum class Destination { Triangles, Quadrilaterals, Editor };
    // What the three buttons do: shows that window, then closes the main menu.
    void goTo(Destination destination);

    // The handlers of the option buttons, which the "問題" menu items run too.
    // Asks for the problems; false when there are none to do.
    bool problemModeOn();
    void problemModeOff();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildControls();
    void buildMenus();
    void load();

    // The way into each main window, shared by its button and its menu item.
    QAction *m_openTriangles = nullptr;
    QAction *m_openQuadrilaterals = nullptr;
    QAction *m_openEditor = nullptr;
    ProgramState &m_program;
    Navigation &m_navigation;
    Dialogs &m_dialogs;
};

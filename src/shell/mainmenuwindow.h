// The main menu frmhajime: the way into the triangle and quadrilateral workspaces
// and the problem editor, and the choice of problem mode.
#pragma once

#include <QMainWindow>
#include <functional>

class Dialogs;
class Navigation;
class QPushButton;
struct ProgramState;

class MainMenuWindow : public QMainWindow
{
    Q_OBJECT
public:
    MainMenuWindow(ProgramState &program, Navigation &navigation, Dialogs &dialogs);

    // The handlers of the option buttons, which the "問題" menu items run too.
    void problemModeOn();
    void problemModeOff();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildControls();
    void buildMenus();
    void load();
    // Shows the target window, then closes this one.
    void leaveFor(const std::function<void()> &showTarget);

    ProgramState &m_program;
    Navigation &m_navigation;
    Dialogs &m_dialogs;
};

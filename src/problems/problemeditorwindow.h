// The problem editor frmmondai: a text box for one problem at a time, the buttons and
// menus that page, delete, load and save. What they do is in ProblemEditor; this
// window only shows it.
#pragma once

#include "problemeditor.h"

#include <QMainWindow>

class Dialogs;
class Navigation;
class QLabel;
class QPlainTextEdit;
struct ProblemSet;

class ProblemEditorWindow : public QMainWindow
{
    Q_OBJECT
public:
    // The editor works on the program-wide problem set.
    ProblemEditorWindow(ProblemSet &problems, Navigation &navigation, Dialogs &dialogs);

    // The handlers that the buttons and the menu items share.
    void nextProblem();
    void previousProblem();
    void deleteProblem();
    void loadProblems();
    // A problem file read elsewhere (opened from the desktop) in place of the set.
    void showProblems(const problemfile::ProblemTexts &problems);
    void saveProblems();
    void cancel();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildControls();
    void buildMenus();
    // Shows the editor's labels and text box.
    void sync();
    // Shows the main menu, then closes this window.
    void backToMainMenu();

    ProblemEditor m_editor;
    Navigation &m_navigation;
    Dialogs &m_dialogs;
    QLabel *m_label1 = nullptr;
    QLabel *m_label2 = nullptr;
    QPlainTextEdit *m_text = nullptr;
};

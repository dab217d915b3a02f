// Owns what lives for the whole run (the program-wide variables and the variables
// of both workspace windows) and opens the main windows.
#pragma once

#include "program/navigation.h"
#include "program/programstate.h"
#include "workspace/workspacememory.h"

#include <QPointer>
#include <QSize>
#include <QWidget>
#include <memory>

class Dialogs;
class QWidget;
class ToolDialogs;

class Navigator : public Navigation
{
public:
    Navigator();
    ~Navigator() override;

    void showMainMenu() override;
    void showWorkspace(const ShapeKind &kind) override;
    void showEditor() override;
    void endProgram() override;

    // Opens a file as the desktop asks: a drawing in its workspace window, a problem
    // file in the editor, left from the main menu as if the pupil had chosen it. A
    // file that cannot be read is reported over the main menu, which stays.
    void openFile(const QString &path);
    // A file handed over by a second copy: the window on screen comes to the front,
    // and the file opens as above when that is the main menu with nothing asked.
    // Otherwise nothing is replaced, and the pupil is told to close the window first;
    // files handed over while that message shows are dropped.
    void openHandedOverFile(const QString &path);

    ProgramState &program() { return m_program; }
    // What each workspace window remembers between its openings.
    WorkspaceMemory &memory(const ShapeKind &kind);
    // The main window on screen, if any.
    QWidget *currentWindow() const { return m_current; }

    // For tests: scripted dialogs instead of real ones, and a screen size.
    void useDialogs(Dialogs *dialogs, ToolDialogs *toolDialogs);
    void useScreenSize(QSize size) { m_screen = size; }

    // Whether the program may end now: true when no drawing holds unsaved work, or the
    // pupil chose to save it (and it was saved) or to leave it; false to stay.
    bool mayEnd();

private:
    void show(QWidget *window);

    ProgramState m_program;
    WorkspaceMemory m_triangles;
    WorkspaceMemory m_quadrilaterals;
    std::unique_ptr<Dialogs> m_ownDialogs;
    Dialogs *m_dialogs = nullptr;
    ToolDialogs *m_toolDialogs = nullptr;
    QSize m_screen;
    QPointer<QWidget> m_current;
    bool m_tellingToClose = false;
    bool m_ending = false; // the program is ending as agreed; nothing more is asked
    // Asks before the window on screen is closed by its title bar, which ends the program.
    std::unique_ptr<QObject> m_closeGuard;
};

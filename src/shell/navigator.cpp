#include "navigator.h"

#include "drawfile/drawingfile.h"
#include "mainmenuwindow.h"
#include "platform/error.h"
#include "platform/qtdialogs.h"
#include "problems/problemeditorwindow.h"
#include "shapes/filekind.h"
#include "shapes/shapekind.h"
#include "workspace/workspacecontroller.h"
#include "workspace/workspacewindow.h"

#include <QApplication>

Navigator::Navigator()
    : m_triangles(triangleKind())
    , m_quadrilaterals(quadrilateralKind())
    , m_ownDialogs(std::make_unique<QtDialogs>(nullptr))
    , m_dialogs(m_ownDialogs.get())
{
}

Navigator::~Navigator()
{
    delete m_current;
}

WorkspaceMemory &Navigator::memory(const ShapeKind &kind)
{
    return &kind == &triangleKind() ? m_triangles : m_quadrilaterals;
}

void Navigator::useDialogs(Dialogs *dialogs, ToolDialogs *toolDialogs)
{
    m_dialogs = dialogs ? dialogs : m_ownDialogs.get();
    m_toolDialogs = toolDialogs;
}

void Navigator::show(QWidget *window)
{
    m_current = window;
    window->show();
}

void Navigator::showMainMenu()
{
    show(new MainMenuWindow(m_program, *this, *m_dialogs));
}

void Navigator::showWorkspace(const ShapeKind &kind)
{
    // Real dialogs belong to the window that asks; scripted ones are shared.
    Dialogs *dialogs = m_dialogs == m_ownDialogs.get() ? nullptr : m_dialogs;
    show(new WorkspaceWindow(
        kind, memory(kind), m_program, *this, dialogs, m_toolDialogs, m_screen));
}

void Navigator::showEditor()
{
    show(new ProblemEditorWindow(m_program.problems, *this, *m_dialogs));
}

void Navigator::openFile(const QString &path)
{
    auto *mainMenu = qobject_cast<MainMenuWindow *>(m_current.data());
    if (!mainMenu)
        return;
    const FileKind kind = fileKind(path);
    if (const ShapeKind *shapes = drawingKind(kind)) {
        const bool triangles = kind == FileKind::Triangles;
        const auto drawing = drawingfile::readDrawingFile(*shapes, path);
        if (!drawing) {
            m_dialogs->notify(drawing.error().message(), QStringLiteral("よみこみます"));
            return;
        }
        mainMenu->goTo(triangles ? MainMenuWindow::Destination::Triangles
                                 : MainMenuWindow::Destination::Quadrilaterals);
        if (auto *workspace = qobject_cast<WorkspaceWindow *>(m_current.data()))
            workspace->controller().replaceDrawing(*drawing, path);
        return;
    }
    if (kind == FileKind::Problems) {
        const auto problems = problemfile::readProblemFile(path);
        if (!problems) {
            m_dialogs->notify(problems.error().message(), QStringLiteral("よみこむ"));
            return;
        }
        mainMenu->goTo(MainMenuWindow::Destination::Editor);
        if (auto *editor = qobject_cast<ProblemEditorWindow *>(m_current.data()))
            editor->showProblems(*problems);
        return;
    }
    m_dialogs->notify(Error { Error::Kind::UnknownType }.message(), QStringLiteral("よみこみます"));
}

void Navigator::openHandedOverFile(const QString &path)
{
    // While the pupil is told to close the window first, further files are turned away
    // without a word: each would otherwise open one more message inside the last, and
    // the window raised would hide it.
    if (m_tellingToClose)
        return;
    if (QWidget *window = m_current) {
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        window->raise();
        window->activateWindow();
    }
    // A dialog open over the main menu is a window of its own, to be finished first.
    if (!qobject_cast<MainMenuWindow *>(m_current.data()) || QApplication::activeModalWidget()) {
        m_tellingToClose = true;
        m_dialogs->notify(
            QStringLiteral("いまの まどを とじてから ひらいてね。"), QStringLiteral("ひらく"));
        m_tellingToClose = false;
        return;
    }
    openFile(path);
}

void Navigator::endProgram()
{
    QApplication::exit(0);
}

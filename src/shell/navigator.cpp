#include "navigator.h"

#include "drawfile/drawingfile.h"
#include "mainmenuwindow.h"
#include "platform/error.h"
#include "platform/qtdialogs.h"
#include "problems/problemeditorwindow.h"
#include "shapes/filekind.h"
#include "shapes/shapekind.h"
#include "workspace/filecommands.h"
#include "workspace/workspacecontroller.h"
#include "workspace/workspacewindow.h"

#include <QApplication>
#include <QSessionManager>

namespace
{

// Closing the window on screen from its title bar ends the program: the pupil is
// asked first, and may stay. A window closed on the way to another is not the one on
// screen any more, and closes as it is.
class CloseGuard : public QObject
{
public:
    explicit CloseGuard(Navigator &navigator)
        : m_navigator(navigator)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Refused, the close goes no further: the window would accept it itself.
        if (event->type() == QEvent::Close && watched == m_navigator.currentWindow()
            && !m_navigator.mayEnd()) {
            event->ignore();
            return true;
        }
        return false;
    }

private:
    Navigator &m_navigator;
};

} // namespace

Navigator::Navigator()
    : m_triangles(triangleKind())
    , m_quadrilaterals(quadrilateralKind())
    , m_ownDialogs(std::make_unique<QtDialogs>(nullptr))
    , m_dialogs(m_ownDialogs.get())
    , m_closeGuard(std::make_unique<CloseGuard>(*this))
{
    // The desktop's logout asks the same question, where the session lets it.
    if (auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QObject::connect(application, &QGuiApplication::commitDataRequest, m_closeGuard.get(),
            [this](QSessionManager &session) {
                if (!session.allowsInteraction())
                    return;
                if (mayEnd())
                    m_ending = true;
                else
                    session.cancel();
            });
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
    window->installEventFilter(m_closeGuard.get());
    window->show();
}

bool Navigator::mayEnd()
{
    if (m_ending)
        return true;
    std::vector<WorkspaceMemory *> unsaved;
    for (WorkspaceMemory *memory : { &m_triangles, &m_quadrilaterals })
        if (memory->hasUnsavedWork())
            unsaved.push_back(memory);
    if (!unsaved.empty()) {
        QStringList words;
        for (const WorkspaceMemory *memory : unsaved)
            words << memory->drawing.kind().texts.shapeWord;
        const QString text = QStringLiteral("ほぞんしていない %1が あるよ。ほぞんする？")
                                 .arg(words.join(QStringLiteral("と ")));
        const int chosen = m_dialogs->choose(text, QStringLiteral("おわり"),
            { QStringLiteral("ほぞんする"), QStringLiteral("ほぞんしない"),
                QStringLiteral("やめる") });
        if (chosen == 2 || chosen < 0)
            return false;
        // A save cancelled or failed keeps the program, and what is left unsaved.
        if (chosen == 0)
            for (WorkspaceMemory *memory : unsaved)
                if (!filecommands::saveDrawing(*memory, m_program, *m_dialogs))
                    return false;
    }
    return true;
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
    if (QWidget *window = m_current)
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    // What comes to the front is what the pupil must finish first: a dialog open over
    // the window, else the window. The message then opens over that.
    QWidget *front = QApplication::activeModalWidget();
    if (!front)
        front = m_current;
    if (front) {
        front->raise();
        front->activateWindow();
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
    if (!mayEnd())
        return;
    m_ending = true;
    QApplication::exit(0);
}

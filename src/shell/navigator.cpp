#include "navigator.h"

#include "mainmenuwindow.h"
#include "platform/qtdialogs.h"
#include "problems/problemeditorwindow.h"
#include "workspace/workspacewindow.h"

#include <QApplication>

Navigator::Navigator()
    : m_triangles(triangleKind(), m_program)
    , m_quadrilaterals(quadrilateralKind(), m_program)
    , m_ownDialogs(std::make_unique<QtDialogs>(nullptr))
    , m_dialogs(m_ownDialogs.get())
{
}

Navigator::~Navigator()
{
    delete m_current;
}

WorkspaceController &Navigator::workspace(const ShapeKind &kind)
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
    show(new WorkspaceWindow(workspace(kind), *this, dialogs, m_toolDialogs, m_screen));
}

void Navigator::showEditor()
{
    show(new ProblemEditorWindow(m_program.problems, *this, *m_dialogs));
}

void Navigator::endProgram()
{
    QApplication::exit(0);
}

// A workspace window, frmsankaku or frmsikaku: one design for both shape kinds.
// It builds its controls and menus, hands events to the WorkspaceController and
// shows the controller's state.
#pragma once

#include <QHash>
#include <QMainWindow>
#include <functional>
#include <memory>

class CanvasWidget;
class Dialogs;
class Navigation;
class QAbstractButton;
class QFrame;
class QLabel;
class QMenu;
class ToolDialogs;
class WorkspaceController;

class WorkspaceWindow : public QMainWindow
{
    Q_OBJECT
public:
    // dialogs and toolDialogs replace the real dialogs when given (tests). screen
    // replaces the size of the primary screen when valid.
    WorkspaceWindow(WorkspaceController &controller, Navigation &navigation,
        Dialogs *dialogs = nullptr, ToolDialogs *toolDialogs = nullptr, QSize screen = {});
    ~WorkspaceWindow() override;

    WorkspaceController &controller() { return m_controller; }
    CanvasWidget *canvas() const { return m_canvas; }
    // Brings every control in line with the controller's state.
    void sync();

private:
    using Handler = std::function<void()>;

    void buildMenus();
    void buildControls();
    void open(QSize screen);
    void applyLayout();
    void apply(const QString &name);
    void backToMainMenu();

    QObject *named(QObject *object, const QString &name);
    QAction *addItem(QMenu *menu, const char *name, const QString &caption, const Handler &handler);
    QAbstractButton *addButton(QWidget *parent, const char *name, const QString &caption,
        quint32 face, const QString &tooltip, const Handler &handler, bool bold = false);
    Handler command(const std::function<void()> &action);

    WorkspaceController &m_controller;
    Navigation &m_navigation;
    std::unique_ptr<Dialogs> m_ownDialogs;
    std::unique_ptr<ToolDialogs> m_ownToolDialogs;
    Dialogs *m_dialogs;
    ToolDialogs *m_toolDialogs;

    QHash<QString, QObject *> m_named;
    CanvasWidget *m_canvas = nullptr;
    QLabel *m_problemLabel = nullptr;
};

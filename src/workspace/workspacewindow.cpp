#include "workspacewindow.h"

#include "inputdialog.h"
#include "layout.h"
#include "platform/canvaswidget.h"
#include "platform/fonts.h"
#include "platform/programfolder.h"
#include "platform/qtdialogs.h"
#include "platform/widgets.h"
#include "program/navigation.h"
#include "workspace/drawingcommands.h"
#include "workspacecontroller.h"

#include <QButtonGroup>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>

namespace
{

// The problem panel and its labels hide the panel when clicked.
class ClickToHide : public QObject
{
public:
    ClickToHide(QObject *parent, std::function<void()> hide)
        : QObject(parent)
        , m_hide(std::move(hide))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A click counts only when the button comes up over the control it went down on.
        if (event->type() == QEvent::MouseButtonRelease) {
            const auto *release = static_cast<QMouseEvent *>(event);
            const auto *widget = qobject_cast<QWidget *>(watched);
            if (widget && widget->rect().contains(release->position().toPoint()))
                m_hide();
            return true;
        }
        return event->type() == QEvent::MouseButtonPress;
    }

private:
    std::function<void()> m_hide;
};

QFrame *makePanel(QWidget *parent, const char *name, quint32 face)
{
    auto *panel = new QFrame(parent);
    panel->setObjectName(QString::fromLatin1(name));
    widgets::setFaceColor(panel, face);
    return panel;
}

constexpr int problemPanelBorder = 1;

} // namespace

WorkspaceWindow::WorkspaceWindow(WorkspaceController &controller, Navigation &navigation,
    Dialogs *dialogs, ToolDialogs *toolDialogs, QSize screen)
    : QMainWindow(nullptr,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
            | Qt::MSWindowsFixedSizeDialogHint)
    , m_controller(controller)
    , m_navigation(navigation)
    , m_dialogs(dialogs)
    , m_toolDialogs(toolDialogs)
{
    if (!m_dialogs) {
        m_ownDialogs = std::make_unique<QtDialogs>(this);
        m_dialogs = m_ownDialogs.get();
    }
    if (!m_toolDialogs) {
        m_ownToolDialogs = std::make_unique<QtToolDialogs>(this);
        m_toolDialogs = m_ownToolDialogs.get();
    }
    const ShapeKind &kind = controller.kind();
    setObjectName(kind.texts.windowName);
    setWindowTitle(kind.texts.caption);
    setAttribute(Qt::WA_DeleteOnClose);
    widgets::setFaceColor(this, 0x00FFFFFF);
    buildMenus();
    buildControls();
    open(screen);
}

WorkspaceWindow::~WorkspaceWindow() = default;

QObject *WorkspaceWindow::named(QObject *object, const QString &name)
{
    object->setObjectName(name);
    m_named.insert(name, object);
    return object;
}

WorkspaceWindow::Handler WorkspaceWindow::command(const std::function<void()> &action)
{
    return [this, action] {
        action();
        sync();
    };
}

QAction *WorkspaceWindow::addItem(
    QMenu *menu, const char *name, const QString &caption, const Handler &handler)
{
    QAction *action = menu->addAction(caption);
    named(action, QString::fromLatin1(name));
    connect(action, &QAction::triggered, this, command(handler));
    return action;
}

QAbstractButton *WorkspaceWindow::addButton(QWidget *parent, const char *name,
    const QString &caption, quint32 face, const QString &tooltip, const Handler &handler, bool bold)
{
    QPushButton *button = widgets::makeButton(parent, QString(), caption, tooltip);
    named(button, QString::fromLatin1(name));
    widgets::setFaceColor(button, face);
    QFont font = button->font();
    font.setBold(bold);
    button->setFont(font);
    button->setFocusPolicy(Qt::NoFocus);
    if (handler)
        connect(button, &QPushButton::clicked, this, command(handler));
    return button;
}

void WorkspaceWindow::buildMenus()
{
    const ShapeKind::Texts &t = m_controller.kind().texts;
    WorkspaceController &c = m_controller;
    const auto menu = [this](QMenu *parent, const QString &name, const QString &caption) {
        QMenu *result = parent ? parent->addMenu(caption) : menuBar()->addMenu(caption);
        named(result, name);
        return result;
    };

    QMenu *file = menu(nullptr, QStringLiteral("mnufile"), QStringLiteral("えらぶ"));
    addItem(file, "mnuyomikomu", QStringLiteral("よみこむ"),
        [this] { drawingcommands::load(m_controller, *m_dialogs); });
    file->addSeparator();
    addItem(file, "mnuhozon", QStringLiteral("ほぞんする"),
        [this] { drawingcommands::save(m_controller, *m_dialogs); });
    file->addSeparator();
    addItem(file, "mnusankaku", t.newShapeMenu, [&c] { c.newShape(); });
    file->addSeparator();
    // "もどる" and "おわり" close the window; nothing may touch it afterwards.
    connect(file->addAction(QStringLiteral("もどる")), &QAction::triggered, this,
        &WorkspaceWindow::backToMainMenu);
    named(file->actions().constLast(), QStringLiteral("mnumodoru"));
    file->addSeparator();
    connect(file->addAction(QStringLiteral("おわり")), &QAction::triggered, this,
        [this] { m_navigation.endProgram(); });
    named(file->actions().constLast(), QStringLiteral("mnuend"));

    QMenu *grid = menu(nullptr, t.gridMenuName, QStringLiteral("方眼"));
    addItem(grid, "mnuhkesu", QStringLiteral("方眼をけす"), [&c] { c.hideGrid(); });
    addItem(grid, "mnuhtukeru", QStringLiteral("方眼をだす"), [&c] { c.showGrid(); });
    grid->addSeparator();
    QMenu *sizes = menu(grid, QStringLiteral("mnuhookisa"), QStringLiteral("方眼の大きさをかえる"));
    addItem(sizes, "mnudai", QStringLiteral("大"), [&c] { c.setGridSize(0); });
    addItem(sizes, "mnutyu", QStringLiteral("中"), [&c] { c.setGridSize(1); });
    addItem(sizes, "mnusyo", QStringLiteral("小"), [&c] { c.setGridSize(2); });

    QMenu *settings = menu(nullptr, QStringLiteral("mnusettei"), t.settingsMenu);
    addItem(settings, "mnucolor", QStringLiteral("せんの色"),
        [this] { m_controller.chooseColour(*m_dialogs); });
    settings->addSeparator();
    QMenu *widths = menu(settings, QStringLiteral("mnufutosa"), QStringLiteral("せんの太さ"));
    addItem(widths, "mnuwidth1", QStringLiteral("ほそい"), [&c] { c.setWidth(1); });
    addItem(widths, "mnuwidth2", QStringLiteral("ふつう"), [&c] { c.setWidth(3); });
    addItem(widths, "mnuwidth3", QStringLiteral("ふとい"), [&c] { c.setWidth(5); });
    addItem(widths, "mnuwidth4", QStringLiteral("もっとふとい"), [&c] { c.setWidth(10); });
    settings->addSeparator();
    addItem(settings, "mnukesu", t.deleteMenu, [this] { m_controller.deleteShape(*m_dialogs); });
    addItem(settings, "mnudasu", t.restoreMenu, [&c] { c.restoreShapes(); });

    QMenu *tools = menu(nullptr, t.toolsMenuName, QStringLiteral("きのう"));
    addItem(tools, t.compassItemName.toLatin1().constData(), QStringLiteral("コンパス"),
        [this] { m_controller.startCompass(*m_toolDialogs); });
    addItem(tools, "mnuyarinaosi", QStringLiteral("円をけす"), [&c] { c.eraseCircles(); });
    tools->addSeparator();
    addItem(tools, "mnubundoki", QStringLiteral("ぶんどき"),
        [this] { m_controller.startProtractor(*m_toolDialogs, *m_dialogs); });
    addItem(tools, "mnuclear", QStringLiteral("ぶんどきをけす"), [&c] { c.clearProtractor(); });

    QAction *notice = menuBar()->addAction(QStringLiteral("お知らせ"));
    named(notice, QStringLiteral("mnusirase"));
    connect(notice, &QAction::triggered, this,
        command([this] { m_controller.showNotice(*m_dialogs); }));
}

void WorkspaceWindow::buildControls()
{
    const ShapeKind::Texts &t = m_controller.kind().texts;
    WorkspaceController &c = m_controller;
    // A button runs exactly what its menu item runs.
    const auto itemHandler = [this](const QString &item) -> Handler {
        return [this, item] {
            if (auto *action = qobject_cast<QAction *>(m_named.value(item)))
                action->trigger();
        };
    };
    const auto viaItem = [&](QAbstractButton *button, const QString &item) {
        // The item's handler already brings the window up to date.
        disconnect(button, &QAbstractButton::clicked, this, nullptr);
        connect(button, &QAbstractButton::clicked, this, itemHandler(item));
    };

    auto *client = new QWidget(this);
    setCentralWidget(client);

    QFrame *tool = makePanel(client, "pictool", 0x00C0C0C0);
    named(tool, QStringLiteral("pictool"));

    viaItem(addButton(tool, "cmdsankaku", t.newShapeCaption, 0x0000FF00, t.newShapeTooltip, {}),
        QStringLiteral("mnusankaku"));
    viaItem(addButton(tool, "cmdyomikomi", QStringLiteral("よみこむ"), 0x00FF00FF,
                QStringLiteral("今まで作ったものをよみこめるよ。"), {}),
        QStringLiteral("mnuyomikomu"));
    addButton(
        tool, "cmdmondai", QStringLiteral("もんだい"), 0x00FFFFFF,
        QStringLiteral("もんだいがでるよ"), [&c] { c.showProblemPanel(); }, true);
    viaItem(addButton(tool, "cmdhozon", QStringLiteral("ほぞん"), 0x00FF00FF,
                QStringLiteral("作ったものを保存できるよ。"), {}),
        QStringLiteral("mnuhozon"));
    viaItem(addButton(tool, "cmdhkesu", QStringLiteral("方眼をけす"), 0x00FFFF00,
                QStringLiteral("方眼をけします。"), {}),
        QStringLiteral("mnuhkesu"));
    viaItem(addButton(tool, "cmdhdasu", QStringLiteral("方眼をだす"), 0x00FFFF00,
                QStringLiteral("方眼を出します。"), {}),
        QStringLiteral("mnuhtukeru"));

    QFrame *settings = makePanel(tool, "pictool1", 0x00FFFFC0);
    named(settings, QStringLiteral("pictool1"));
    viaItem(addButton(settings, "cmdiro", QStringLiteral("色"), 0x0000FF00, t.colourTooltip, {}),
        QStringLiteral("mnucolor"));
    const QString widthCaptions[] = { QStringLiteral("ほそい"), QStringLiteral("ふつう"),
        QStringLiteral("ふとい"), QStringLiteral("もっと太") };
    const QString widthTooltips[]
        = { QStringLiteral("線がほそい"), QStringLiteral("線はふつうの太さ"),
              QStringLiteral("線は太い"), QStringLiteral("線はもっと太い") };
    auto *widthOptions = new QButtonGroup(settings);
    for (int k = 0; k < WorkspaceController::widthOptionCount; ++k) {
        const QByteArray name = "op1_" + QByteArray::number(k);
        QAbstractButton *option = addButton(
            settings, name.constData(), widthCaptions[k], 0x0000FF00, widthTooltips[k],
            [&c, k] { c.widthOptionClicked(k); }, k == 3);
        option->setCheckable(true);
        widthOptions->addButton(option, k);
    }
    viaItem(addButton(settings, "cmdkesu", QStringLiteral("けす"), 0x0000FF00, t.deleteTooltip, {}),
        QStringLiteral("mnukesu"));
    viaItem(
        addButton(tool, "cmdmodosu", QStringLiteral("もどす"), 0x0000FF00, t.restoreTooltip, {}),
        QStringLiteral("mnudasu"));

    QFrame *instruments = makePanel(tool, "pictool2", 0x00C0FFFF);
    named(instruments, QStringLiteral("pictool2"));
    viaItem(addButton(instruments, "cmdcompas", QStringLiteral("コンパス"), 0x0000FFFF,
                QStringLiteral("コンパスで円がかけるよ"), {}, true),
        t.compassItemName);
    viaItem(addButton(instruments, "cmdyarinaosi", QStringLiteral("円をけす"), 0x0000FFFF,
                t.eraseCirclesTooltip, {}),
        QStringLiteral("mnuyarinaosi"));
    viaItem(addButton(instruments, "cmdbundoki", QStringLiteral("ぶんどき"), 0x0000FFFF,
                t.protractorTooltip, {}, true),
        QStringLiteral("mnubundoki"));
    viaItem(addButton(instruments, "cmdclear", QStringLiteral("ぶんどきをけす"), 0x0000FFFF,
                t.clearProtractorTooltip, {}),
        QStringLiteral("mnuclear"));
    QAbstractButton *back = addButton(
        tool, "cmdend", QStringLiteral("もどる"), 0x000000FF, QStringLiteral("おわりにする。"), {});
    connect(back, &QAbstractButton::clicked, this, &WorkspaceWindow::backToMainMenu);

    // The cursor shown over a shape's middle, kept as a hidden picture of the window.
    auto *cursorPicture = new QLabel(this);
    cursorPicture->setObjectName(QStringLiteral("imgicon1"));
    cursorPicture->setPixmap(QPixmap(QStringLiteral(":/imgicon1.png")));
    cursorPicture->hide();

    m_canvas = new CanvasWidget(c.state().canvas, client);
    named(m_canvas, QStringLiteral("picmain"));
    m_canvas->onPress = [this](int button, float x, float y) {
        m_controller.press(button, x, y);
        sync();
    };
    m_canvas->onMove = [this](int buttons, float x, float y) {
        m_controller.move(buttons, x, y);
        sync();
    };
    m_canvas->onRelease = [this](int button, float x, float y) {
        m_controller.release(button, x, y);
        sync();
    };

    QFrame *problemPanel = makePanel(m_canvas, "picmondai", 0x00FFFFFF);
    named(problemPanel, QStringLiteral("picmondai"));
    problemPanel->setFrameStyle(QFrame::Box | QFrame::Plain);
    problemPanel->setLineWidth(problemPanelBorder);
    auto *hider = new ClickToHide(problemPanel, command([&c] { c.hideProblemPanel(); }));
    problemPanel->installEventFilter(hider);

    m_problemLabel = new QLabel(problemPanel);
    named(m_problemLabel, QStringLiteral("lblmondai"));
    m_problemLabel->setTextFormat(Qt::PlainText);
    m_problemLabel->setWordWrap(true);
    m_problemLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (!t.problemFont.isEmpty())
        m_problemLabel->setFont(fonts::designFont(t.problemFont, 12));
    m_problemLabel->installEventFilter(hider);

    auto *hint = new QLabel(QStringLiteral("クリックするときえます"), problemPanel);
    named(hint, QStringLiteral("lblsetumei"));
    hint->setAlignment(Qt::AlignCenter);
    widgets::setTextColor(hint, 0x00FF0000);
    hint->installEventFilter(hider);

    addButton(problemPanel, "cmdmodoru", QStringLiteral("もどる"), 0x00FF00FF,
        t.previousProblemTooltip, [&c] { c.previousProblem(); });
    addButton(problemPanel, "cmdtugi", QStringLiteral("次の問題"), 0x00FFFF80,
        QStringLiteral("次の問題がでてきます。"), [&c] { c.nextProblem(); });
}

void WorkspaceWindow::open(QSize screen)
{
    // Where the folder cannot be entered the grid pictures count as missing and the
    // canvas stays plain, which is no reason to keep the window shut.
    (void)programfolder::makeCurrent();
    // The window covers the screen from its top-left corner; it is not maximised.
    if (!screen.isValid()) {
        const QScreen *primary = QGuiApplication::primaryScreen();
        screen = primary ? primary->geometry().size() : QSize(1024, 768);
    }
    move(0, 0);
    setFixedSize(screen);
    const QSize client(screen.width(), screen.height() - menuBar()->sizeHint().height());
    m_controller.open(client);
    centralWidget()->setFixedSize(client);
    applyLayout();
    for (auto it = m_named.cbegin(); it != m_named.cend(); ++it)
        apply(it.key());
    m_controller.state().controls.takeChanged();
    m_problemLabel->setText(m_controller.problemText());
}

void WorkspaceWindow::applyLayout()
{
    const QSize client = m_controller.state().client;
    const layout::WorkspaceLayout layout
        = layout::workspaceLayout(client.width(), client.height(), problemPanelBorder);
    for (const layout::Placement &placement : layout.placements) {
        auto *widget = qobject_cast<QWidget *>(m_named.value(placement.control));
        if (!widget)
            continue;
        // Places in the problem panel count from the inside of its border.
        const bool inPanel = widget->parentWidget()
            && widget->parentWidget()->objectName() == QLatin1String("picmondai");
        widget->setGeometry(inPanel
                ? placement.rect.translated(problemPanelBorder, problemPanelBorder)
                : placement.rect);
    }
    for (const layout::FontSize &size : layout.fonts) {
        if (auto *widget = qobject_cast<QWidget *>(m_named.value(size.control))) {
            QFont font = widget->font();
            font.setPointSizeF(std::max(1.0, size.points));
            widget->setFont(font);
        }
    }
}

void WorkspaceWindow::apply(const QString &name)
{
    const ControlStates &states = m_controller.state().controls;
    QObject *object = m_named.value(name);
    if (auto *menu = qobject_cast<QMenu *>(object)) {
        menu->menuAction()->setEnabled(states.isEnabled(name));
    } else if (auto *action = qobject_cast<QAction *>(object)) {
        action->setEnabled(states.isEnabled(name));
    } else if (auto *widget = qobject_cast<QWidget *>(object)) {
        widget->setEnabled(states.isEnabled(name));
        if (widget->isVisibleTo(widget->parentWidget()) != states.isVisible(name))
            widget->setVisible(states.isVisible(name));
        if (auto *button = qobject_cast<QAbstractButton *>(widget); button && button->isCheckable())
            if (states.isChecked(name))
                button->setChecked(true);
    }
}

void WorkspaceWindow::sync()
{
    for (const QString &name : m_controller.state().controls.takeChanged())
        apply(name);
    if (m_problemLabel->text() != m_controller.problemText())
        m_problemLabel->setText(m_controller.problemText());
}

void WorkspaceWindow::backToMainMenu()
{
    m_navigation.showMainMenu();
    m_controller.leave();
    close();
}

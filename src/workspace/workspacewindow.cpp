#include "workspacewindow.h"

#include "canvasaccessible.h"
#include "inputdialog.h"
#include "layout.h"
#include "platform/canvaswidget.h"
#include "platform/focusring.h"
#include "platform/fonts.h"
#include "platform/menukeys.h"
#include "platform/qtdialogs.h"
#include "platform/radiorole.h"
#include "platform/widgets.h"
#include "program/navigation.h"
#include "workspaceactions.h"
#include "workspacecontroller.h"
#include "workspacemenus.h"

#include <QAction>
#include <QButtonGroup>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <cmath>

using layout::Control;

namespace
{

// The problem panel and its labels hide the panel when clicked.
class ClickToHide : public QObject
{
public:
    explicit ClickToHide(QWidget *panel)
        : QObject(panel)
        , m_panel(panel)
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
                m_panel->hide();
            return true;
        }
        return event->type() == QEvent::MouseButtonPress;
    }

private:
    QWidget *m_panel;
};

QFrame *makePanel(QWidget *parent, const QColor &face)
{
    auto *panel = new QFrame(parent);
    widgets::setFaceColor(panel, face);
    return panel;
}

// Runs apply now and whenever the selection changes: the selected shape's settings
// are offered while a shape is selected.
template<typename Apply> void followSelection(const Drawing &drawing, QObject *context, Apply apply)
{
    apply(drawing.selection().shown);
    QObject::connect(&drawing, &Drawing::selectionChanged, context,
        [&drawing, apply] { apply(drawing.selection().shown); });
}

constexpr int problemPanelBorder = 1;

// Tab goes down the tool column as it shows its buttons, then to the problem panel's
// buttons, left to right, and last to the canvas. Hidden and disabled ones are passed by.
constexpr Control keyboardOrder[]
    = { Control::ShowProblems, Control::Load, Control::Save, Control::NewShape, Control::HideGrid,
          Control::ShowGrid, Control::Colour, Control::WidthThin, Control::WidthNormal,
          Control::WidthThick, Control::WidthThickest, Control::DeleteShape, Control::RestoreShapes,
          Control::Compass, Control::EraseCircles, Control::Protractor, Control::ClearProtractor,
          Control::Back, Control::PreviousProblem, Control::NextProblem, Control::Canvas };

// The problem panel shows a few lines, and a label lays out its whole text before it
// shows any of it. Far more than the panel can ever show is cut first, so that a
// problem of a hundred thousand characters appears at once.
QString panelText(const QString &problem)
{
    constexpr qsizetype mostShown = 4000;
    return problem.left(mostShown);
}

} // namespace

WorkspaceWindow::WorkspaceWindow(const ShapeKind &kind, WorkspaceMemory &memory,
    ProgramState &program, Navigation &navigation, Dialogs *dialogs, ToolDialogs *toolDialogs,
    QSize screen)
    : QMainWindow(nullptr,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
            | Qt::MSWindowsFixedSizeDialogHint)
    , m_navigation(navigation)
{
    if (!dialogs) {
        m_ownDialogs = std::make_unique<QtDialogs>(this);
        dialogs = m_ownDialogs.get();
    }
    if (!toolDialogs) {
        m_ownToolDialogs = std::make_unique<QtToolDialogs>(this);
        toolDialogs = m_ownToolDialogs.get();
    }
    m_controller = new WorkspaceController(kind, memory, program, *dialogs, *toolDialogs, this);
    setObjectName(kind.texts.windowName);
    setWindowTitle(kind.texts.caption);
    setAttribute(Qt::WA_DeleteOnClose);
    widgets::setFaceColor(this, QColor(255, 255, 255));
    buildMenus();
    buildControls();
    orderForKeyboard();
    widgets::openMenusByKeyboard(this);
    widgets::showFocusRing(this);
    open(screen);
}

WorkspaceWindow::~WorkspaceWindow() = default;

template<typename Widget> Widget *WorkspaceWindow::placed(Widget *widget, layout::Control control)
{
    widget->setObjectName(layout::objectName(control));
    m_placed[size_t(control)] = widget;
    return widget;
}

QAbstractButton *WorkspaceWindow::addButton(QWidget *parent, layout::Control control,
    const QString &caption, const QColor &face, const QString &tooltip, QAction *command, bool bold)
{
    QPushButton *button = widgets::makeButton(parent, QString(), caption, tooltip);
    placed(button, control);
    widgets::setFaceColor(button, face);
    QFont font = button->font();
    font.setBold(bold);
    button->setFont(font);
    // Tab reaches every button; a click leaves the focus where it was, as it always has.
    button->setFocusPolicy(Qt::TabFocus);
    if (command)
        widgets::bindButton(button, command);
    return button;
}

void WorkspaceWindow::buildMenus()
{
    WorkspaceActions &a = m_controller->actions();
    const workspacemenus::Menus menus = workspacemenus::build(menuBar(), m_controller->kind(), a);
    m_gridSizes = menus.gridSizes;
    QMenu *settings = menus.settings;
    followSelection(m_controller->drawing(), settings,
        [settings](bool offered) { settings->menuAction()->setEnabled(offered); });
    // "もどる" and "おわり" close the window; nothing may touch it afterwards.
    connect(a.back, &QAction::triggered, this, &WorkspaceWindow::backToMainMenu);
    connect(a.end, &QAction::triggered, this, [this] { m_navigation.endProgram(); });
}

void WorkspaceWindow::buildControls()
{
    const ShapeKind::Texts &t = m_controller->kind().texts;
    WorkspaceActions &a = m_controller->actions();

    auto *client = new QWidget(this);
    setCentralWidget(client);

    QFrame *tool = placed(makePanel(client, QColor(192, 192, 192)), Control::ToolColumn);
    addButton(tool, Control::NewShape, t.newShapeCaption, QColor(0, 255, 0), t.newShapeTooltip,
        a.newShape);
    addButton(tool, Control::Load, QStringLiteral("よみこむ"), QColor(255, 0, 255),
        QStringLiteral("今まで作ったものをよみこめるよ。"), a.load);
    addButton(tool, Control::ShowProblems, QStringLiteral("もんだい"), QColor(255, 255, 255),
        QStringLiteral("もんだいがでるよ"), a.showProblems, true);
    addButton(tool, Control::Save, QStringLiteral("ほぞん"), QColor(255, 0, 255),
        QStringLiteral("作ったものを保存できるよ。"), a.save);
    addButton(tool, Control::HideGrid, QStringLiteral("方眼をけす"), QColor(0, 255, 255),
        QStringLiteral("方眼をけします。"), a.hideGrid);
    addButton(tool, Control::ShowGrid, QStringLiteral("方眼をだす"), QColor(0, 255, 255),
        QStringLiteral("方眼を出します。"), a.showGrid);

    QFrame *settings = placed(makePanel(tool, QColor(192, 255, 255)), Control::SettingsPanel);
    followSelection(m_controller->drawing(), settings,
        [settings](bool offered) { settings->setVisible(offered); });
    addButton(settings, Control::Colour, QStringLiteral("色"), QColor(0, 255, 0), t.colourTooltip,
        a.color);
    const QString widthTooltips[]
        = { QStringLiteral("線がほそい"), QStringLiteral("線はふつうの太さ"),
              QStringLiteral("線は太い"), QStringLiteral("線はもっと太い") };
    // The options show which one is pressed; the group keeps a pressed option from
    // being released by a second click.
    auto *widthOptions = new QButtonGroup(settings);
    for (size_t k = 0; k < a.widthOption.size(); ++k) {
        QAction *option = a.widthOption[k];
        QAbstractButton *button = addButton(settings, layout::widthOptions[k], option->text(),
            QColor(0, 255, 0), widthTooltips[k], option, k == 3);
        widthOptions->addButton(button, int(k));
        widgets::announceAsRadioButton(button);
    }
    // As with radio buttons, Tab stops once at the options, on the one pressed, and the
    // arrow keys move between them (Qt's button group does that part).
    const auto tabStopOnPressed = [widthOptions] {
        for (QAbstractButton *option : widthOptions->buttons())
            option->setFocusPolicy(option->isChecked() ? Qt::TabFocus : Qt::NoFocus);
    };
    tabStopOnPressed();
    connect(widthOptions, &QButtonGroup::buttonToggled, this, tabStopOnPressed);
    // The caption is cut short to fit; a screen reader says the whole word.
    m_placed[size_t(Control::WidthThickest)]->setAccessibleName(QStringLiteral("もっとふとい"));
    addButton(settings, Control::DeleteShape, QStringLiteral("けす"), QColor(0, 255, 0),
        t.deleteTooltip, a.deleteShape);
    addButton(tool, Control::RestoreShapes, QStringLiteral("もどす"), QColor(0, 255, 0),
        t.restoreTooltip, a.restoreShapes);

    QFrame *instruments = placed(makePanel(tool, QColor(255, 255, 192)), Control::InstrumentPanel);
    addButton(instruments, Control::Compass, QStringLiteral("コンパス"), QColor(255, 255, 0),
        QStringLiteral("コンパスで円がかけるよ"), a.compass, true);
    addButton(instruments, Control::EraseCircles, QStringLiteral("円をけす"), QColor(255, 255, 0),
        t.eraseCirclesTooltip, a.eraseCircles);
    addButton(instruments, Control::Protractor, QStringLiteral("ぶんどき"), QColor(255, 255, 0),
        t.protractorTooltip, a.protractor, true);
    addButton(instruments, Control::ClearProtractor, QStringLiteral("ぶんどきをけす"),
        QColor(255, 255, 0), t.clearProtractorTooltip, a.clearProtractor);
    addButton(tool, Control::Back, QStringLiteral("もどる"), QColor(255, 0, 0),
        QStringLiteral("おわりにする。"), a.back)
        ->setAccessibleName(QStringLiteral("メニューにもどる"));

    // The cursor shown over a shape's middle, kept as a hidden picture of the window.
    auto *cursorPicture = new QLabel(this);
    cursorPicture->setObjectName(QStringLiteral("imgicon1"));
    cursorPicture->setPixmap(QPixmap(QStringLiteral(":/imgicon1.png")));
    cursorPicture->hide();

    m_canvas = placed(new CanvasWidget(m_controller->view(), client), Control::Canvas);
    connect(m_canvas, &CanvasWidget::pressed, m_controller, &WorkspaceController::press);
    connect(m_canvas, &CanvasWidget::moved, m_controller, &WorkspaceController::move);
    connect(m_canvas, &CanvasWidget::released, m_controller, &WorkspaceController::release);
    m_canvas->setKeyHandler([this](int key, Qt::KeyboardModifiers modifiers) {
        return m_controller->key(key, modifiers);
    });
    canvasaccessible::expose(m_canvas, m_controller);

    buildProblemPanel();
}

void WorkspaceWindow::buildProblemPanel()
{
    const ShapeKind::Texts &t = m_controller->kind().texts;
    WorkspaceActions &a = m_controller->actions();

    QFrame *panel = placed(makePanel(m_canvas, QColor(255, 255, 255)), Control::ProblemPanel);
    m_problemPanel = panel;
    panel->setFrameStyle(QFrame::Box | QFrame::Plain);
    panel->setLineWidth(problemPanelBorder);
    panel->hide();
    connect(a.showProblems, &QAction::triggered, panel, &QWidget::show);
    auto *hider = new ClickToHide(panel);
    panel->installEventFilter(hider);

    auto *text = placed(new QLabel(panel), Control::ProblemText);
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (!t.problemFont.isEmpty())
        text->setFont(fonts::designFont(t.problemFont, 12));
    text->installEventFilter(hider);
    connect(m_controller, &WorkspaceController::problemTextChanged, text,
        [text](const QString &problem) { text->setText(panelText(problem)); });

    auto *hint
        = placed(new QLabel(QStringLiteral("クリックするときえます"), panel), Control::ProblemHint);
    hint->setAlignment(Qt::AlignCenter);
    widgets::setTextColor(hint, QColor(0, 0, 255));
    hint->installEventFilter(hider);

    // Two buttons read "もどる"; a screen reader tells them apart.
    addButton(panel, Control::PreviousProblem, QStringLiteral("もどる"), QColor(255, 0, 255),
        t.previousProblemTooltip, a.previousProblem)
        ->setAccessibleName(QStringLiteral("前の問題にもどる"));
    addButton(panel, Control::NextProblem, QStringLiteral("次の問題"), QColor(128, 255, 255),
        QStringLiteral("次の問題がでてきます。"), a.nextProblem);
}

void WorkspaceWindow::orderForKeyboard()
{
    // The canvas comes last; from there, Tab steps through the shapes.
    for (size_t k = 1; k < std::size(keyboardOrder); ++k)
        setTabOrder(m_placed[size_t(keyboardOrder[k - 1])], m_placed[size_t(keyboardOrder[k])]);
}

void WorkspaceWindow::open(QSize screen)
{
    m_screen = screen;
    m_controller->open(fitToScreen(), desktopScale());
    m_gridSizes->menuAction()->setEnabled(m_controller->gridSizesOffered());
    centralWidget()->setFixedSize(m_controller->client());
    applyLayout();
    static_cast<QLabel *>(m_placed[size_t(Control::ProblemText)])
        ->setText(panelText(m_controller->problemText()));
    // A window manager frames the window only once it is shown, and the frame takes
    // room from the screen.
    widgets::whenFramed(this, [this] { placeOnScreen(); });
}

void WorkspaceWindow::placeOnScreen()
{
    m_controller->resize(fitToScreen());
    centralWidget()->setFixedSize(m_controller->client());
    applyLayout();
}

double WorkspaceWindow::desktopScale() const
{
    // 1 on an ordinary desktop. A desktop set to larger text and controls (a scale
    // factor, or more dots per inch for fonts) makes the window's controls, its text
    // and its corner targets that much larger; at 1 nothing changes.
    const double scale = devicePixelRatioF() * logicalDpiY() / 96.0;
    return std::round(scale * 100) / 100;
}

QSize WorkspaceWindow::fitToScreen()
{
    // The window's frame, title bar included, covers the screen's available area from
    // its top-left corner; the window is not maximised.
    QRect area(QPoint(0, 0), m_screen);
    if (!m_screen.isValid()) {
        const QScreen *primary = QGuiApplication::primaryScreen();
        area = primary ? primary->availableGeometry() : QRect(0, 0, 1024, 768);
    }
    const QSize outer = area.size().shrunkBy(widgets::frameMargins(this));
    move(area.topLeft());
    setFixedSize(outer);
    return { outer.width(), outer.height() - menuBar()->sizeHint().height() };
}

void WorkspaceWindow::applyLayout()
{
    const QSize client = m_controller->client();
    const layout::WorkspaceLayout layout = layout::workspaceLayout(
        client.width(), client.height(), problemPanelBorder, m_controller->desktopScale());
    // Sizes are given for 96 dots per inch; a desktop that draws text larger per point
    // is counted in the desktop scale already.
    const double pointsPerLayoutPoint = 96.0 / logicalDpiY();
    for (size_t control = 0; control < m_placed.size(); ++control) {
        QWidget *widget = m_placed[control];
        const layout::Placement &placement = layout.placements[control];
        // Places in the problem panel count from the inside of its border.
        const bool inPanel = placement.container == Control::ProblemPanel;
        widget->setGeometry(inPanel
                ? placement.rect.translated(problemPanelBorder, problemPanelBorder)
                : placement.rect);
        if (placement.fontPoints) {
            QFont font = widget->font();
            font.setPointSizeF(std::max(1.0, *placement.fontPoints * pointsPerLayoutPoint));
            widget->setFont(font);
        }
    }
}

void WorkspaceWindow::backToMainMenu()
{
    m_navigation.showMainMenu();
    close();
}

void WorkspaceWindow::changeEvent(QEvent *event)
{
    // A drag cannot go on in a window that lost the focus: the release would come to
    // another window, or a dialog opened over this one.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        m_controller->cancelGesture();
    QMainWindow::changeEvent(event);
}

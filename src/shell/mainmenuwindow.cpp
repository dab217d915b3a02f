/*
 * Builds the main menu window: a menu bar whose actions lead to each main window, to the end of
 * the program and to problem mode, and a fixed-size client area of buttons laid out in twips. Each
 * of the three large buttons is bound to the menu action of the same name, so the menus must exist
 * before the controls are built. Leaving for another window goes through goTo, which has
 * Navigation show that window and then closes and deletes this one.
 */
#include "mainmenuwindow.h"

#include "platform/dialogs.h"
#include "platform/focusring.h"
#include "platform/fonts.h"
#include "platform/menukeys.h"
#include "platform/picturewidget.h"
#include "platform/radiorole.h"
#include "platform/widgets.h"
#include "problems/problemmode.h"
#include "program/navigation.h"
#include "program/programstate.h"
#include "shapes/shapekind.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>

namespace
{

// The design of one button. Coordinates are in twips, and family refers to the caller's string
// rather than holding a copy, so that string must outlive the call.
struct ButtonLook {
    const char *name;
    QString caption;
    QRect twips;
    QColor face;
    const QString &family;
    bool bold;
    QString tooltip;
};

QPushButton *makeMenuButton(QWidget *parent, const ButtonLook &design)
{
    QPushButton *button = widgets::makeButton(
        parent, QString::fromLatin1(design.name), design.caption, design.tooltip);
    button->setGeometry(widgets::twipsRect(
        design.twips.left(), design.twips.top(), design.twips.width(), design.twips.height()));
    button->setFont(fonts::designFont(design.family, 15.75, design.bold));
    widgets::setFaceColor(button, design.face);
    return button;
}

} // namespace

// A title and a close button only, with no minimise or maximise, at a size the window cannot
// change.
MainMenuWindow::MainMenuWindow(ProgramState &program, Navigation &navigation, Dialogs &dialogs)
    : QMainWindow(nullptr,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
            | Qt::MSWindowsFixedSizeDialogHint)
    , m_program(program)
    , m_navigation(navigation)
    , m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("frmhajime"));
    setWindowTitle(QStringLiteral("ミルタン"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Must come before buildControls: bindButton reads m_openTriangles and the other actions,
    // which are still null until buildMenus sets them.
    buildMenus();
    buildControls();
    widgets::openMenusByKeyboard(this);
    widgets::showFocusRing(this);
    load();
}

void MainMenuWindow::buildControls()
{
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    widgets::setFaceColor(client, QColor(192, 255, 255));
    // The client area has a fixed size, so the window's size hint, and with it load's fixed size,
    // follows from it.
    client->setFixedSize(widgets::twipsToPixels(8985), widgets::twipsToPixels(6780));
    setCentralWidget(client);

    auto *triangle = makeMenuButton(client,
        { "Command1", QStringLiteral("三角形"), QRect(720, 840, 3015, 1215), QColor(0, 255, 255),
            fonts::pMincho, false, QStringLiteral("三角形の学習ができるよ") });
    auto *quadrilateral = makeMenuButton(client,
        { "Command2", QStringLiteral("四角形"), QRect(720, 2160, 3015, 1215), QColor(255, 255, 0),
            fonts::pMincho, false, QStringLiteral("四角形の学習ができるよ。") });
    auto *editor = makeMenuButton(client,
        { "Command3", QStringLiteral("問題をつくる"), QRect(720, 3600, 3015, 1095),
            QColor(255, 0, 255), fonts::mincho, true,
            QStringLiteral("三角形や四角形の問題が作れるよ。直すこともできるよ。") });
    // Each button runs exactly what its menu item runs.
    widgets::bindButton(triangle, m_openTriangles);
    widgets::bindButton(quadrilateral, m_openQuadrilaterals);
    widgets::bindButton(editor, m_openEditor);

    auto *frame = new QGroupBox(QStringLiteral("問題をしますか。"), client);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(widgets::twipsRect(4680, 840, 3015, 2175));
    frame->setFont(fonts::designFont(fonts::mincho, 15.75, true));
    widgets::setFaceColor(frame, QColor(192, 255, 255));
    widgets::setTextColor(frame, QColor(255, 0, 0));

    auto *on = makeMenuButton(frame,
        { "Option1", QStringLiteral("問題をする"), QRect(240, 600, 2535, 495), QColor(0, 255, 0),
            fonts::mincho, true, QStringLiteral("作った問題ができるよ") });
    auto *off = makeMenuButton(frame,
        { "Option2", QStringLiteral("問題はしない"), QRect(240, 1320, 2535, 495), QColor(0, 255, 0),
            fonts::mincho, true, QStringLiteral("問題はでてこないよ") });
    // Push buttons that can be checked, and that a screen reader announces as radio buttons.
    for (QPushButton *option : { on, off }) {
        option->setCheckable(true);
        widgets::setTextColor(option, QColor(0, 0, 0));
        widgets::announceAsRadioButton(option);
    }
    // A QButtonGroup is exclusive, so checking one option unchecks the other.
    auto *options = new QButtonGroup(frame);
    options->addButton(on);
    options->addButton(off);
    // The window opens with problem mode shown as off.
    off->setChecked(true);
    // The click has already checked 問題をする. It is undone only when turnOn fails and no problem mode
    // was on before, so a mode that is already on keeps its option checked.
    connect(on, &QPushButton::clicked, this, [this, off] {
        // Without problems to do, the choice goes back to 問題はしない.
        if (!problemModeOn() && !m_program.problems.problemMode)
            off->setChecked(true);
    });
    connect(off, &QPushButton::clicked, this, &MainMenuWindow::problemModeOff);

    // A normal and a double-resolution picture, from which PictureWidget chooses.
    auto *image = new PictureWidget(
        { QStringLiteral(":/image1.pixels"), QStringLiteral(":/image1@2x.pixels") }, client);
    image->setObjectName(QStringLiteral("Image1"));
    image->setGeometry(widgets::twipsRect(4200, 3120, 3255, 3375));
}

void MainMenuWindow::buildMenus()
{
    QMenu *file = menuBar()->addMenu(QStringLiteral("えらぶ"));
    file->setObjectName(QStringLiteral("mnufile"));
    // Adds a named action and connects it to any callable handler; the action is returned so that
    // its button can run it too.
    const auto item = [this](QMenu *menu, const char *name, const QString &caption, auto handler) {
        QAction *action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    m_openTriangles = item(
        file, "mnusankaku", QStringLiteral("三角形"), [this] { goTo(Destination::Triangles); });
    m_openQuadrilaterals = item(
        file, "mnusikaku", QStringLiteral("四角形"), [this] { goTo(Destination::Quadrilaterals); });
    m_openEditor = item(
        file, "mnumondai", QStringLiteral("問題をつくる"), [this] { goTo(Destination::Editor); });
    file->addSeparator()->setObjectName(QStringLiteral("mnubar1"));
    // Ending may still be refused, since Navigation asks about unsaved work first.
    item(file, "mnuend", QStringLiteral("おわりにする"), [this] { m_navigation.endProgram(); });

    QMenu *problems = menuBar()->addMenu(QStringLiteral("問題"));
    problems->setObjectName(QStringLiteral("mnumondaisuru"));
    // These run the option buttons' handlers without changing which option shows
    // as selected.
    item(problems, "mnusuru", QStringLiteral("問題をする"), [this] { problemModeOn(); });
    item(problems, "mnusinai", QStringLiteral("問題をしない"), [this] { problemModeOff(); });
}

void MainMenuWindow::load()
{
    // Centred on the whole screen, not just the work area.
    adjustSize();
    // adjustSize has just sized the window to its contents; fixing that size stops the pupil from
    // resizing it.
    setFixedSize(sizeHint());
    widgets::centreOnScreen(this);
    // The problems' state is reset each time a main menu is built.
    m_program.problems.resetForMainMenu();
}

void MainMenuWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Centred again once on screen, after load centred it before it was shown.
    widgets::centreOnScreen(this);
}

void MainMenuWindow::goTo(Destination destination)
{
    switch (destination) {
    case Destination::Triangles:
        m_navigation.showWorkspace(triangleKind());
        break;
    case Destination::Quadrilaterals:
        m_navigation.showWorkspace(quadrilateralKind());
        break;
    case Destination::Editor:
        m_navigation.showEditor();
        break;
    }
    // By now Navigation has made the new window the current one, so the close guard does not ask
    // about this close. WA_DeleteOnClose then deletes the menu.
    close();
}

bool MainMenuWindow::problemModeOn()
{
    // The result tells the option button whether to go back to 問題はしない.
    return problemmode::turnOn(m_program.problems, m_dialogs);
}

void MainMenuWindow::problemModeOff()
{
    problemmode::turnOff(m_program.problems);
}

/*
 * Tests of the main menu window: its buttons, picture and menu items placed in twips, its centred
 * placement, the problem state it resets when built, where each button and menu item leads, ending
 * without a question, and when problem mode turns on. The MainMenu helper holds the window with
 * its program state, recorded navigation and scripted dialogs, and the tests read these after
 * clicking or triggering. With no file name queued, the scripted file dialog acts as if cancelled,
 * so a test queues names before the click that needs them.
 */
#include "platform/picturewidget.h"
#include "platform/widgets.h"
#include "program/programstate.h"
#include "shell/mainmenuwindow.h"
#include "support/recordingnavigation.h"
#include "support/scripteddialogs.h"
#include "support/shownwindow.h"
#include "support/testfiles.h"

#include <QAction>
#include <QGroupBox>
#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace
{

using MainMenu = ShownWindow<MainMenuWindow>;

} // namespace

TEST(MainMenu, BuildsItsControls)
{
    MainMenu menu;
    EXPECT_EQ(menu.window->objectName(), QStringLiteral("frmhajime"));
    EXPECT_EQ(menu.window->windowTitle(), QStringLiteral("ミルタン"));
    // Layout sizes are given in twips and turned into pixels by the widgets helpers, so the
    // comparison holds at any screen resolution.
    EXPECT_EQ(menu.window->centralWidget()->size(),
        QSize(widgets::twipsToPixels(8985), widgets::twipsToPixels(6780)));

    const struct {
        const char *name;
        const char *caption;
        const char *tooltip;
        QRect twips;
    } buttons[] = {
        { "Command1", "三角形", "三角形の学習ができるよ", QRect(720, 840, 3015, 1215) },
        { "Command2", "四角形", "四角形の学習ができるよ。", QRect(720, 2160, 3015, 1215) },
        { "Command3", "問題をつくる", "三角形や四角形の問題が作れるよ。直すこともできるよ。",
            QRect(720, 3600, 3015, 1095) },
        { "Option1", "問題をする", "作った問題ができるよ", QRect(240, 600, 2535, 495) },
        { "Option2", "問題はしない", "問題はでてこないよ", QRect(240, 1320, 2535, 495) },
    };
    for (const auto &b : buttons) {
        auto *button = menu.find<QPushButton>(b.name);
        ASSERT_NE(button, nullptr) << b.name;
        EXPECT_EQ(button->text(), QString::fromUtf8(b.caption));
        EXPECT_EQ(button->toolTip(), QString::fromUtf8(b.tooltip));
        EXPECT_EQ(button->geometry(),
            widgets::twipsRect(b.twips.left(), b.twips.top(), b.twips.width(), b.twips.height()));
    }
    // Of the two problem buttons, 問題はしない starts chosen.
    EXPECT_TRUE(menu.find<QPushButton>("Option2")->isChecked());
    EXPECT_FALSE(menu.find<QPushButton>("Option1")->isChecked());
    EXPECT_EQ(menu.find<QGroupBox>("Frame1")->title(), QStringLiteral("問題をしますか。"));
    auto *picture = menu.find<PictureWidget>("Image1");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->geometry(), widgets::twipsRect(4200, 3120, 3255, 3375));
    // At least as many pixels as it covers on the screen.
    EXPECT_GE(picture->shown().width(), picture->width() * picture->devicePixelRatioF());

    const struct {
        const char *name;
        const char *caption;
    } items[] = { { "mnusankaku", "三角形" }, { "mnusikaku", "四角形" },
        { "mnumondai", "問題をつくる" }, { "mnuend", "おわりにする" }, { "mnusuru", "問題をする" },
        { "mnusinai", "問題をしない" } };
    for (const auto &item : items) {
        auto *action = menu.find<QAction>(item.name);
        ASSERT_NE(action, nullptr) << item.name;
        EXPECT_EQ(action->text(), QString::fromUtf8(item.caption));
    }
    // mnubar1 is a separator among the menu items and has no caption.
    EXPECT_TRUE(menu.find<QAction>("mnubar1")->isSeparator());
}

TEST(MainMenu, OpensCentredOnTheWholeScreen)
{
    MainMenu menu;
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRect frame = menu.window->frameGeometry();
    // The frame sits halfway into the spare room on each axis, with integer division: on a screen
    // 1920 pixels wide a frame of 601 starts at 659.
    EXPECT_EQ(frame.left(), (screen.width() - frame.width()) / 2);
    EXPECT_EQ(frame.top(), (screen.height() - frame.height()) / 2);
}

TEST(MainMenu, LoadingResetsTheProblemStateButEntry21)
{
    // The state is filled before the window is built, so the assertions show what construction
    // itself clears: problem mode, the last index and texts 0 to 20, with entry 21 kept.
    ProgramState program;
    program.problems.problemMode = true;
    program.problems.lastIndex = 21;
    for (auto &text : program.problems.texts)
        text = QStringLiteral("もんだい");
    RecordingNavigation navigation;
    ScriptedDialogs dialogs;
    MainMenuWindow window(program, navigation, dialogs);
    EXPECT_FALSE(program.problems.problemMode);
    EXPECT_EQ(program.problems.lastIndex, 0);
    for (int i = 0; i <= 20; ++i)
        EXPECT_TRUE(program.problems.texts[size_t(i)].isEmpty()) << i;
    EXPECT_EQ(program.problems.texts[21], QStringLiteral("もんだい"));
}

TEST(MainMenu, ButtonsAndTheirMenuItemsOpenTheSameWindow)
{
    const struct {
        const char *control;
        bool isMenuItem;
        const char *target;
    } cases[] = {
        { "Command1", false, "frmsankaku" },
        { "mnusankaku", true, "frmsankaku" },
        { "Command2", false, "frmsikaku" },
        { "mnusikaku", true, "frmsikaku" },
        { "Command3", false, "editor" },
        { "mnumondai", true, "editor" },
    };
    // A fresh menu for each case, so visits holds only the one window this control opened.
    for (const auto &c : cases) {
        MainMenu menu;
        if (c.isMenuItem)
            menu.find<QAction>(c.control)->trigger();
        else
            QTest::mouseClick(menu.find<QPushButton>(c.control), Qt::LeftButton);
        EXPECT_EQ(menu.navigation.visits, QStringList { QString::fromLatin1(c.target) })
            << c.control;
        // The window that was opened is the first and only visit, and the menu is closed
        // afterwards.
        EXPECT_TRUE(menu.closed()) << c.control << ": the main menu closes after the target opens";
    }
}

TEST(MainMenu, EndingAsksNothing)
{
    MainMenu menu;
    menu.find<QAction>("mnuend")->trigger();
    EXPECT_EQ(menu.navigation.visits, QStringList { QStringLiteral("end") });
    EXPECT_TRUE(menu.dialogs.asked.empty());
}

TEST(MainMenu, ProblemModeIsOnOnlyWithProblemsToDo)
{
    QTemporaryDir folder;
    const QString problems = folder.filePath(QStringLiteral("mondai.tkm"));
    // A problem file whose first problem is "a", checked below as texts[0].
    writeBytes(problems, "0\r\n\"a\"\r\n");
    MainMenu menu;
    auto *on = menu.find<QPushButton>("Option1");
    auto *off = menu.find<QPushButton>("Option2");
    // The file dialog cancelled: nothing changes, 問題はしない stays chosen.
    QTest::mouseClick(on, Qt::LeftButton);
    EXPECT_FALSE(menu.program.problems.problemMode);
    EXPECT_TRUE(off->isChecked());
    EXPECT_FALSE(on->isChecked());
    // A file read: problem mode is on.
    menu.dialogs.fileNames = { problems };
    // With the file name queued, the dialog answers it, the file is read and 問題をする becomes the
    // chosen button.
    QTest::mouseClick(on, Qt::LeftButton);
    EXPECT_TRUE(menu.program.problems.problemMode);
    EXPECT_TRUE(on->isChecked());
    EXPECT_EQ(menu.program.problems.texts[0], QStringLiteral("a"));
}

#include "platform/widgets.h"
#include "problems/problemeditorwindow.h"
#include "program/programstate.h"
#include "shell/mainmenuwindow.h"
#include "shell/navigator.h"
#include "support/recordingnavigation.h"
#include "support/scripteddialogs.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace
{

struct EditorWindow {
    EditorWindow()
        : window(new ProblemEditorWindow(program, navigation, dialogs))
    {
        window->show();
    }
    ~EditorWindow() { delete window; }

    template<typename T> T *find(const char *name)
    {
        return window->findChild<T *>(QString::fromLatin1(name));
    }
    QString label(const char *name) { return find<QLabel>(name)->text(); }
    QPlainTextEdit *text() { return find<QPlainTextEdit>("Text1"); }
    void click(const char *button) { QTest::mouseClick(find<QPushButton>(button), Qt::LeftButton); }
    bool closed()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return window.isNull();
    }

    ProgramState program;
    RecordingNavigation navigation;
    ScriptedDialogs dialogs;
    QPointer<ProblemEditorWindow> window;
};

} // namespace

TEST(ProblemEditorWindow, IsBuiltAsDesigned)
{
    EditorWindow e;
    EXPECT_EQ(e.window->objectName(), QStringLiteral("frmmondai"));
    EXPECT_EQ(e.window->windowTitle(), QStringLiteral("問題を作る"));
    EXPECT_EQ(e.window->centralWidget()->size(),
        QSize(widgets::twipsToPixels(6630), widgets::twipsToPixels(3495)));
    EXPECT_EQ(e.label("Label1"), QStringLiteral("第１問"));
    EXPECT_EQ(e.label("Label2"), QString());
    EXPECT_EQ(e.text()->toPlainText(), QString());
    EXPECT_EQ(e.text()->geometry(), widgets::twipsRect(120, 600, 6375, 2175));
    EXPECT_EQ(e.find<QLabel>("Label1")->geometry(), widgets::twipsRect(240, 120, 1815, 375));
    EXPECT_EQ(e.find<QLabel>("Label2")->geometry(), widgets::twipsRect(2160, 0, 2295, 495));

    const struct {
        const char *name;
        const char *caption;
        const char *tooltip;
        QRect twips;
    } buttons[] = {
        { "cmdyomikomu", "よみこむ", "今まで作った問題をよみこみます。",
            QRect(4680, 0, 1335, 495) },
        { "cmdmodoru", "もどる", "前の問題にもどります。", QRect(120, 2880, 1215, 495) },
        { "cmdtugi", "次の問題", "次の問題を作ります。", QRect(1440, 2880, 1575, 495) },
        { "cmdkesu", "けす", "問題をけします。", QRect(3120, 2880, 1095, 495) },
        { "cmdhozon", "保存する", "作った問題を保存します。", QRect(4320, 2880, 1095, 495) },
        { "cmdcancel", "やめる", "保存しません。前の画面にもどります。",
            QRect(5520, 2880, 975, 495) },
    };
    for (const auto &b : buttons) {
        auto *button = e.find<QPushButton>(b.name);
        ASSERT_NE(button, nullptr) << b.name;
        EXPECT_EQ(button->text(), QString::fromUtf8(b.caption));
        EXPECT_EQ(button->toolTip(), QString::fromUtf8(b.tooltip));
        EXPECT_EQ(button->geometry(),
            widgets::twipsRect(b.twips.left(), b.twips.top(), b.twips.width(), b.twips.height()));
    }

    const struct {
        const char *name;
        const char *caption; // none for a separator
    } items[] = {
        { "mnuyomikomu", "よみこむ" },
        { "mnbar11", nullptr },
        { "mnuhozon", "保存する" },
        { "mnubar4", nullptr },
        { "mnucancel", "やめる" },
        { "mnubar5", nullptr },
        { "mnuend", "おわりにする" },
        { "mnutugi", "次の問題" },
        { "mnumodoru", "もどる" },
        { "mnubar10", nullptr },
        { "mnukesu", "けす" },
    };
    for (const auto &item : items) {
        auto *action = e.find<QAction>(item.name);
        ASSERT_NE(action, nullptr) << item.name;
        if (item.caption)
            EXPECT_EQ(action->text(), QString::fromUtf8(item.caption));
        else
            EXPECT_TRUE(action->isSeparator()) << item.name;
    }
    EXPECT_EQ(e.find<QMenu>("mnufile")->title(), QStringLiteral("えらぶ"));
    EXPECT_EQ(e.find<QMenu>("mnumondai")->title(), QStringLiteral("問題"));
}

TEST(ProblemEditorWindow, TypedTextIsStoredWithCrLfAndShownAgain)
{
    EditorWindow e;
    e.window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(e.window));
    e.text()->setFocus();
    QTest::keyClicks(e.text(), QStringLiteral("ab"));
    QTest::keyClick(e.text(), Qt::Key_Return);
    QTest::keyClicks(e.text(), QStringLiteral("c\"d"));
    e.find<QPushButton>("cmdtugi")->setFocus();
    e.click("cmdtugi");
    EXPECT_EQ(e.program.problems.texts[0], QStringLiteral("ab\r\nc＂d"));
    EXPECT_EQ(e.text()->toPlainText(), QString());
    EXPECT_TRUE(e.text()->hasFocus()) << "the text box takes the focus after 次の問題";
    EXPECT_EQ(e.label("Label1"), QStringLiteral("第 2 問"));
    EXPECT_EQ(e.label("Label2"), QStringLiteral("全部で 2 問です。"));

    e.click("cmdmodoru");
    EXPECT_EQ(e.text()->toPlainText(), QStringLiteral("ab\nc＂d"));
    EXPECT_EQ(e.label("Label1"), QStringLiteral("第 1 問"));
}

TEST(ProblemEditorWindow, MenuItemsDoWhatTheirButtonsDo)
{
    const struct {
        const char *button, *item;
        int nextsBefore;
        const char *label1;
        QString asked; // what the dialogs were asked, if anything
        bool backToMainMenu;
    } cases[] = {
        { "cmdtugi", "mnutugi", 0, "第 2 問", {}, false },
        { "cmdmodoru", "mnumodoru", 2, "第 2 問", {}, false },
        { "cmdkesu", "mnukesu", 0, "第１問", "notify,yesno", false },
        { "cmdyomikomu", "mnuyomikomu", 0, "第１問", "open", false },
        { "cmdhozon", "mnuhozon", 0, "第１問", "save", false },
        { "cmdcancel", "mnucancel", 0, nullptr, {}, true },
    };
    for (const auto &c : cases) {
        for (const bool viaMenu : { false, true }) {
            const std::string name = std::string(viaMenu ? c.item : c.button);
            EditorWindow e;
            for (int i = 0; i < c.nextsBefore; ++i)
                e.click("cmdtugi");
            if (viaMenu)
                e.find<QAction>(c.item)->trigger();
            else
                e.click(c.button);
            QStringList asked;
            for (const auto &q : e.dialogs.asked)
                asked << q.kind;
            EXPECT_EQ(asked.join(u','), c.asked) << name;
            EXPECT_EQ(e.navigation.visits,
                c.backToMainMenu ? QStringList { QStringLiteral("main menu") } : QStringList())
                << name;
            EXPECT_EQ(e.closed(), c.backToMainMenu) << name;
            if (c.label1)
                EXPECT_EQ(e.label("Label1"), QString::fromUtf8(c.label1)) << name;
        }
    }
}

TEST(ProblemEditorWindow, ASuccessfulSaveReturnsToTheMainMenu)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EditorWindow e;
    e.text()->setPlainText(QStringLiteral("一つめ\n二行め"));
    const QString path = dir.filePath(QStringLiteral("set.tkm"));
    e.dialogs.fileNames.push_back(path);
    e.click("cmdhozon");
    EXPECT_EQ(e.navigation.visits, QStringList { QStringLiteral("main menu") });
    EXPECT_TRUE(e.closed());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(),
        QByteArray("0\r\n\"\x88\xea\x82\xc2\x82\xdf\r\n\x93\xf1\x8d\x73\x82\xdf\"\r\n"));
}

TEST(ProblemEditorWindow, AFailedSaveKeepsTheEditorOpen)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EditorWindow e;
    e.text()->setPlainText(QStringLiteral("ほし★と😀"));
    e.dialogs.fileNames.push_back(dir.filePath(QStringLiteral("set.tkm")));
    e.click("cmdhozon");
    ASSERT_EQ(e.dialogs.asked.size(), 2u);
    EXPECT_EQ(e.dialogs.asked[1].text, QStringLiteral("第 1 問の「😀」はほぞんできません。"));
    EXPECT_TRUE(e.navigation.visits.isEmpty());
    EXPECT_FALSE(e.closed());
    EXPECT_EQ(e.text()->toPlainText(), QStringLiteral("ほし★と😀"));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("set.tkm"))));
}

TEST(ProblemEditorWindow, EndingAndTheCloseBoxOpenNothing)
{
    {
        EditorWindow e;
        e.find<QAction>("mnuend")->trigger();
        EXPECT_EQ(e.navigation.visits, QStringList { QStringLiteral("end") });
        EXPECT_TRUE(e.dialogs.asked.empty());
    }
    {
        // The editor stays out of the task bar, yet it is the program's only window:
        // closing it ends the program's event loop.
        EditorWindow e;
        QTimer giveUp;
        giveUp.setSingleShot(true);
        QObject::connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(3); });
        giveUp.start(5000);
        QTimer::singleShot(0, e.window, [&e] { e.window->close(); });
        EXPECT_EQ(QApplication::exec(), 0);
        EXPECT_TRUE(e.closed());
        EXPECT_TRUE(e.navigation.visits.isEmpty());
    }
}

TEST(ProblemEditorWindow, OpensFromTheMainMenuAndGoesBackToIt)
{
    ScriptedDialogs dialogs;
    Navigator navigator;
    navigator.useDialogs(&dialogs, &dialogs);
    navigator.showMainMenu();
    navigator.program().problems.texts[1] = QStringLiteral("前の二問め");
    QPointer<QWidget> mainMenu = navigator.currentWindow();
    QTest::mouseClick(
        mainMenu->findChild<QPushButton *>(QStringLiteral("Command3")), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(mainMenu.isNull()) << "the main menu closes once the editor is shown";
    auto *editor = qobject_cast<ProblemEditorWindow *>(navigator.currentWindow());
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isVisible());

    QTest::mouseClick(editor->findChild<QPushButton *>(QStringLiteral("cmdtugi")), Qt::LeftButton);
    EXPECT_EQ(editor->findChild<QPlainTextEdit *>(QStringLiteral("Text1"))->toPlainText(),
        QStringLiteral("前の二問め"));
    QTest::mouseClick(
        editor->findChild<QPushButton *>(QStringLiteral("cmdcancel")), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(qobject_cast<MainMenuWindow *>(navigator.currentWindow()), nullptr);
    EXPECT_EQ(navigator.program().problems.lastIndex, 0);
    EXPECT_EQ(navigator.program().problems.texts[1], QString());
}

/*
 * Drives the problem editor window through its buttons, menu items and text box, and checks what
 * it shows, what it stores in the program's problem set, which dialogs it asks and where it
 * navigates. Each test builds a fresh EditorWindow. Its dialogs record each question as a kind and
 * a text, and its save and open dialogs take their answers from the file names queued in
 * dialogs.fileNames; navigation records each visit by name. Loads and saves go through real files
 * in temporary folders, so damaged files, pipes, the size limit and the layout of very long texts
 * are tested end to end. The last test opens the editor from a ScriptedProgram's main menu and
 * goes back to it.
 */
#include "platform/widgets.h"
#include "problems/problemeditorwindow.h"
#include "program/programstate.h"
#include "shell/mainmenuwindow.h"
#include "support/scriptedprogram.h"
#include "support/shownwindow.h"
#include "support/testfiles.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <cstdio>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace
{

// Where each line of the text box's first paragraph starts, as laid out on screen.
QList<int> lineStarts(QPlainTextEdit *box)
{
    QList<int> starts;
    // Only the first block's layout is read, so a text with line breaks reports its first
    // paragraph alone; lineCount is only filled once the box has laid the text out, which is why
    // callers grab the window before calling this.
    const QTextLayout *layout = box->document()->firstBlock().layout();
    for (int i = 0; i < layout->lineCount(); ++i)
        starts << layout->lineAt(i).textStart();
    return starts;
}

// Adds lookups by object name to the shown editor, so each test reads labels and presses buttons
// the way a user would see them.
struct EditorWindow : ShownWindow<ProblemEditorWindow> {
    QString label(const char *name) { return find<QLabel>(name)->text(); }
    // Text1 is the box holding the current problem's text.
    QPlainTextEdit *text() { return find<QPlainTextEdit>("Text1"); }
    // A real mouse click, so the button's clicked signal fires as it would for a user rather than
    // being called directly.
    void click(const char *button) { QTest::mouseClick(find<QPushButton>(button), Qt::LeftButton); }
};

} // namespace

TEST(ProblemEditorWindow, BuildsItsControls)
{
    EditorWindow e;
    EXPECT_EQ(e.window->objectName(), QStringLiteral("frmmondai"));
    EXPECT_EQ(e.window->windowTitle(), QStringLiteral("問題を作る"));
    // Sizes and positions are given in twips and converted with the same helpers the window uses,
    // so the checks hold at any screen scale.
    EXPECT_EQ(e.window->centralWidget()->size(),
        QSize(widgets::twipsToPixels(6630), widgets::twipsToPixels(3495)));
    // The first caption uses a full-width digit with no spaces, while captions set after
    // navigating read "第 2 問" with spaces, so this checks the caption the editor starts with.
    EXPECT_EQ(e.label("Label1"), QStringLiteral("第１問"));
    // Label2 stays empty until the editor has counted its problems, as after 次の問題.
    EXPECT_EQ(e.label("Label2"), QString());
    EXPECT_EQ(e.text()->toPlainText(), QString());
    EXPECT_EQ(e.text()->geometry(), widgets::twipsRect(120, 600, 6375, 2175));
    EXPECT_EQ(e.find<QLabel>("Label1")->geometry(), widgets::twipsRect(240, 120, 1815, 375));
    EXPECT_EQ(e.find<QLabel>("Label2")->geometry(), widgets::twipsRect(2160, 0, 2295, 495));

    // Each row holds a button's object name, caption, tooltip and rectangle in twips.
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
        // The twips rectangle is converted field by field, so left, top, width and height are each
        // scaled alone.
        EXPECT_EQ(button->geometry(),
            widgets::twipsRect(b.twips.left(), b.twips.top(), b.twips.width(), b.twips.height()));
    }

    // A null caption marks an entry that must be a separator, which has no text to compare.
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
    // Key clicks only reach the box once the window is active, so the test waits for that before
    // typing.
    e.window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(e.window));
    e.text()->setFocus();
    QTest::keyClicks(e.text(), QStringLiteral("ab"));
    // Return starts a second line, which the stored text holds as CR LF.
    QTest::keyClick(e.text(), Qt::Key_Return);
    // The typed ASCII double quote is stored as the full-width quote, since the problem file
    // cannot hold a plain one inside a text.
    QTest::keyClicks(e.text(), QStringLiteral("c\"d"));
    // Focus is moved to the button first, so the focus check below shows that the editor hands it
    // back to the text box itself.
    e.find<QPushButton>("cmdtugi")->setFocus();
    e.click("cmdtugi");
    // Worked example: "ab", Return, "c\"d" becomes "ab\r\nc＂d" in texts[0] once 次の問題 stores it.
    EXPECT_EQ(e.program.problems.texts[0], QStringLiteral("ab\r\nc＂d"));
    EXPECT_EQ(e.text()->toPlainText(), QString());
    EXPECT_TRUE(e.text()->hasFocus()) << "the text box takes the focus after 次の問題";
    EXPECT_EQ(e.label("Label1"), QStringLiteral("第 2 問"));
    EXPECT_EQ(e.label("Label2"), QStringLiteral("全部で 2 問です。"));

    e.click("cmdmodoru");
    // Shown again, the text has a plain LF where it was stored with CR LF.
    EXPECT_EQ(e.text()->toPlainText(), QStringLiteral("ab\nc＂d"));
    EXPECT_EQ(e.label("Label1"), QStringLiteral("第 1 問"));
}

TEST(ProblemEditorWindow, MenuItemsDoWhatTheirButtonsDo)
{
    const struct {
        const char *button, *item;
        // How many times 次の問題 is clicked first; もどる needs a later problem to step back from, so
        // after two clicks it goes from problem 3 to problem 2.
        int nextsBefore;
        const char *label1;
        // Dialog kinds in the order asked, joined by commas; けす asks "notify" then "yesno".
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
        // Each action runs twice on a fresh window, once by its button and once by its menu item,
        // so no state carries from one run to the next.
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
            if (c.label1) {
                EXPECT_EQ(e.label("Label1"), QString::fromUtf8(c.label1)) << name;
            }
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
    // The expected bytes are the whole file: a count line of 0, then the one text in quotes, its
    // LF written as CR LF, in the file's code page.
    EXPECT_EQ(fileBytes(path),
        QByteArray("0\r\n\"\x88\xea\x82\xc2\x82\xdf\r\n\x93\xf1\x8d\x73\x82\xdf\"\r\n"));
}

TEST(ProblemEditorWindow, AFailedLoadKeepsEverythingTypedForTheSave)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fifo = dir.filePath(QStringLiteral("pipe.tkm"));
    // Opening a named pipe for reading would wait for a writer, so this case checks that the load
    // comes back with its notice instead of hanging.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString large = dir.filePath(QStringLiteral("large.tkm"));
    // The text alone is maxFileBytes long, so with its count and quotes the file is over the
    // limit.
    writeBytes(large, "0\r\n\"" + QByteArray(problemfile::maxFileBytes, 'a') + "\"\r\n");
    const struct {
        const char *name;
        QByteArray bytes; // written to a file of its own
        QString path; // instead of bytes; neither: the dialog is cancelled
    } cases[] = {
        { "a bad text between good ones", "2\r\n\"Y0\"\r\n\"bad\x81\"\r\n\"Y2\"\r\n", {} },
        { "cut off inside a text", "1\r\n\"A\"\r\n\"B", {} },
        { "an empty file", "", {} },
        { "only its count", "2\r\n", {} },
        { "a count above 21", "22\r\n\"a\"\r\n", {} },
        { "a count below -1", "-2\r\n", {} },
        { "a lead byte at the end of a text", "0\r\n\"\x82\"\r\n", {} },
        { "above the size limit", {}, large },
        { "a folder", {}, dir.path() },
        { "a named pipe", {}, fifo },
        { "a file that is gone", {}, dir.filePath(QStringLiteral("gone.tkm")) },
        { "cancelled", {}, {} },
    };
    // n is shared: ++n names each damaged file and n++ below names the saved file, so every case
    // writes to names of its own.
    int n = 0;
    for (const auto &c : cases) {
        QString path = c.path;
        if (!c.bytes.isNull()) {
            path = dir.filePath(QStringLiteral("damaged%1.tkm").arg(++n));
            writeBytes(path, c.bytes);
        }
        EditorWindow e;
        // Two texts are stored by 次の問題 and a third is typed but not yet stored, so the test can
        // see that a failed load keeps all three.
        for (const QString &typed : { QStringLiteral("KEEP1"), QStringLiteral("KEEP2") }) {
            QTest::keyClicks(e.text(), typed);
            e.click("cmdtugi");
        }
        QTest::keyClicks(e.text(), QStringLiteral("KEEP3"));
        // With no queued file name the open dialog gives nothing back, which is the cancelled
        // case.
        if (!path.isEmpty())
            e.dialogs.fileNames.push_back(path);
        e.click("cmdyomikomu");

        ASSERT_FALSE(e.closed()) << c.name;
        QStringList told;
        for (const auto &q : e.dialogs.asked)
            told << q.kind + u':' + q.text;
        // The open dialog is always asked, with no text; the notice follows only when a file was
        // chosen.
        QStringList expected { QStringLiteral("open:") };
        if (!path.isEmpty())
            expected << QStringLiteral("notify:よみこめませんでした。");
        EXPECT_EQ(told, expected) << c.name;
        EXPECT_EQ(e.label("Label1"), QStringLiteral("第 3 問")) << c.name;
        EXPECT_EQ(e.label("Label2"), QStringLiteral("全部で 3 問です。")) << c.name;
        // The unstored third text is still in the box after the failed load.
        EXPECT_EQ(e.text()->toPlainText(), QStringLiteral("KEEP3")) << c.name;

        const QString saved = dir.filePath(QStringLiteral("saved%1.tkm").arg(n++));
        e.dialogs.fileNames.push_back(saved);
        e.click("cmdhozon");
        // The saved file holds a count of 2 and all three texts, so the save stored the box's text
        // before writing.
        EXPECT_EQ(fileBytes(saved), QByteArray("2\r\n\"KEEP1\"\r\n\"KEEP2\"\r\n\"KEEP3\"\r\n"))
            << c.name;
    }
}

TEST(ProblemEditorWindow, LinesBreakBetweenWords)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("words.tkm"));
    // Every word is eight bytes, space included, so each word starts at a multiple of 8 and a line
    // starting anywhere else began inside a word.
    writeBytes(path, "0\r\n\"" + QByteArray("abcdefg ").repeated(100) + "\"\r\n");
    EditorWindow e;
    e.dialogs.fileNames.push_back(path);
    e.click("cmdyomikomu");
    // Grabbing paints the window, which lays the text out so lineStarts has lines to report.
    e.window->grab();
    const QList<int> starts = lineStarts(e.text());
    // More than two lines makes sure the wrap checks cover real breaks and not just the first
    // line.
    ASSERT_GT(starts.size(), 2);
    for (const int start : starts)
        EXPECT_EQ(start % 8, 0) << "a line starts inside a word, at " << start;
}

TEST(ProblemEditorWindow, AVeryLongWordLoadsAndShowsAtOnce)
{
    // One text of 900,000 letters without a space, a file just under the size limit.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("long.tkm"));
    const QByteArray word(900000, 'a');
    // A count of 1 with a short second text gives the editor somewhere to move away to and back
    // from.
    writeBytes(path, "1\r\n\"" + word + "\"\r\n\"b\"\r\n");
    EditorWindow e;
    e.dialogs.fileNames.push_back(path);

    QElapsedTimer timer;
    timer.start();
    e.click("cmdyomikomu");
    e.window->grab(); // lays the text out and paints it
    const qint64 loadAndShow = timer.elapsed();
    ASSERT_EQ(e.text()->toPlainText().size(), word.size());
    // Over a thousand lines means the word was broken to the box's width and not left on one line.
    EXPECT_GT(lineStarts(e.text()).size(), 1000) << "the word is wrapped to the box";

    // Every showing lays the text out anew: away to the second problem and back.
    timer.restart();
    e.click("cmdtugi");
    e.window->grab();
    // Going to the second problem and back replaces the text, so it is laid out again as on its
    // first showing.
    e.click("cmdmodoru");
    e.window->grab();
    const qint64 showAgain = timer.elapsed();
    EXPECT_EQ(e.text()->toPlainText().size(), word.size());

    std::printf("900,000 letters: load and show %lld ms, away and back %lld ms\n",
        qlonglong(loadAndShow), qlonglong(showAgain));
    // Well under a second on a quiet machine; the margin is for a busy one. Laid out
    // word by word, the text took minutes.
    EXPECT_LT(loadAndShow, 3000);
    EXPECT_LT(showAgain, 3000);
}

TEST(ProblemEditorWindow, AFailedSaveKeepsTheEditorOpen)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EditorWindow e;
    // The emoji is outside the file's code page while the other characters are inside it.
    e.text()->setPlainText(QStringLiteral("ほし★と😀"));
    e.dialogs.fileNames.push_back(dir.filePath(QStringLiteral("set.tkm")));
    e.click("cmdhozon");
    // Two questions: the save dialog, then the notice naming the problem and the character that
    // cannot be saved.
    ASSERT_EQ(e.dialogs.asked.size(), 2u);
    EXPECT_EQ(e.dialogs.asked[1].text, QStringLiteral("第 1 問の「😀」はほぞんできません。"));
    EXPECT_TRUE(e.navigation.visits.isEmpty());
    EXPECT_FALSE(e.closed());
    EXPECT_EQ(e.text()->toPlainText(), QStringLiteral("ほし★と😀"));
    // Nothing is written when the encoding fails, so no file appears.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("set.tkm"))));
}

TEST(ProblemEditorWindow, EndingAndTheCloseBoxOpenNothing)
{
    {
        EditorWindow e;
        e.find<QAction>("mnuend")->trigger();
        // おわりにする only records an "end" visit and asks nothing.
        EXPECT_EQ(e.navigation.visits, QStringList { QStringLiteral("end") });
        EXPECT_TRUE(e.dialogs.asked.empty());
    }
    {
        // The editor stays out of the task bar, yet it is the program's only window:
        // closing it ends the program's event loop.
        EditorWindow e;
        QTimer giveUp;
        giveUp.setSingleShot(true);
        // The give-up timer ends the loop with 3 after five seconds, so a close that fails to end
        // the loop fails the check below instead of hanging the test.
        QObject::connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(3); });
        giveUp.start(5000);
        // The close is queued with a zero timer so that it runs inside exec below.
        QTimer::singleShot(0, e.window, [&e] { e.window->close(); });
        // A result of 0 means the loop ended because the window closed, not through the give-up
        // timer.
        EXPECT_EQ(QApplication::exec(), 0);
        EXPECT_TRUE(e.closed());
        EXPECT_TRUE(e.navigation.visits.isEmpty());
    }
}

TEST(ProblemEditorWindow, OpensFromTheMainMenuAndGoesBackToIt)
{
    ScriptedProgram program;
    Navigator &navigator = program.navigator;
    // The second problem is set in the program before the editor exists, to show that the editor
    // starts from the program's set.
    navigator.program().problems.texts[1] = QStringLiteral("前の二問め");
    // A QPointer becomes null once the main menu is deleted, which the check below uses.
    QPointer<QWidget> mainMenu = navigator.currentWindow();
    QTest::mouseClick(
        mainMenu->findChild<QPushButton *>(QStringLiteral("Command3")), Qt::LeftButton);
    // Windows closed with deleteLater are only deleted when deferred deletes are processed, which
    // this forces without running the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(mainMenu.isNull()) << "the main menu closes once the editor is shown";
    auto *editor = qobject_cast<ProblemEditorWindow *>(navigator.currentWindow());
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isVisible());

    // 次の問題 shows the second problem, which holds the text set before the editor opened.
    QTest::mouseClick(editor->findChild<QPushButton *>(QStringLiteral("cmdtugi")), Qt::LeftButton);
    EXPECT_EQ(editor->findChild<QPlainTextEdit *>(QStringLiteral("Text1"))->toPlainText(),
        QStringLiteral("前の二問め"));
    QTest::mouseClick(
        editor->findChild<QPushButton *>(QStringLiteral("cmdcancel")), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(qobject_cast<MainMenuWindow *>(navigator.currentWindow()), nullptr);
    // After やめる the program's set has lastIndex 0 and an empty second text, not the text it had
    // before the editor opened.
    EXPECT_EQ(navigator.program().problems.lastIndex, 0);
    EXPECT_EQ(navigator.program().problems.texts[1], QString());
}

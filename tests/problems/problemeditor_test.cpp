/*
 * Tests the problem editor through a fixture that owns a temporary folder, a problem set, scripted
 * dialogs and an editor bound to that set. Each test queues file names or yes/no answers on the
 * dialogs before calling load, save or deleteProblem. It then checks the text box, both labels,
 * the set's lastIndex and the stored texts. Every dialog the editor raises is recorded, flattened
 * to "kind:text:title" strings and compared with the question and notice helpers. Open and save
 * dialogs show up as "open::" and "save::", with empty text and title.
 */
#include "problems/problemeditor.h"
#include "problems/problemfile.h"
#include "support/problemfiles.h"
#include "support/scripteddialogs.h"
#include "support/testfiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

// These strings must match the editor's delete dialogs character for character, because the tests
// compare the recorded dialogs as whole strings.
const QString deleteTitle = QStringLiteral("問題の削除");
const QString lastNotice = QStringLiteral("この問題が最後です。");
const QString deleteQuestion
    = QStringLiteral("この問題を消していいですか。もどすことはできません。");

// The constructor calls open(), so each test starts on the first problem with lastIndex 0, as the
// first test below shows.
struct Editor {
    Editor()
    {
        EXPECT_TRUE(dir.isValid());
        editor.open();
    }

    // Loads a problem file holding these texts, through the editor's "よみこむ".
    void load(const QStringList &texts)
    {
        // The path is queued before load() because load asks the scripted dialog for a file name;
        // with nothing queued, the dialog acts as if cancelled.
        const QString path = dir.filePath(QStringLiteral("load.tkm"));
        writeProblems(path, texts);
        dialogs.fileNames.push_back(path);
        editor.load(dialogs);
    }
    // Answers the next delete question.
    void deleteAnswering(bool yes)
    {
        // Deleting the only or the last problem raises a notice before the question, and the
        // answer queue serves only the yes/no question.
        dialogs.yesNoAnswers.push_back(yes);
        editor.deleteProblem(dialogs);
    }
    QStringList questions() const
    {
        QStringList result;
        // Dialogs come out in the order they were raised, so a notice followed by a question gives
        // two entries in that order.
        for (const auto &q : dialogs.asked)
            result << q.kind + u':' + q.text + u':' + q.title;
        return result;
    }
    QString texts(int from, int to) const
    {
        QStringList result;
        // The range includes both ends, so an emptied slot shows as a trailing empty field:
        // deleting "b" from a, b, c gives "a|c|".
        for (int i = from; i <= to; ++i)
            result << set.texts[size_t(i)];
        return result.join(u'|');
    }

    QTemporaryDir dir;
    ProblemSet set;
    ScriptedDialogs dialogs;
    // Members are initialised in declaration order, so the set already exists when the editor is
    // built on it; this line must stay below set.
    ProblemEditor editor { set };
};

QString question(const QString &text)
{
    return QStringLiteral("yesno:") + text + u':' + deleteTitle;
}

QString notice(const QString &text, const QString &title)
{
    return QStringLiteral("notify:") + text + u':' + title;
}

} // namespace

// open() sets lastIndex and the index to 0 and clears the text box, but leaves texts[1] alone. Its
// label uses full-width digits with no spaces, while next() gives the spaced "第 n 問" form, so each
// path's label format is pinned separately.
TEST(ProblemEditor, OpensOnAnEmptyFirstProblemAndKeepsTheTexts)
{
    Editor e;
    e.set.lastIndex = 5;
    e.set.texts[1] = QStringLiteral("のこる");
    e.editor.setText(QStringLiteral("前のもの"));
    e.editor.open();
    EXPECT_EQ(e.set.lastIndex, 0);
    EXPECT_EQ(e.editor.problemIndex(), 0);
    EXPECT_EQ(e.editor.text(), QString());
    EXPECT_EQ(e.editor.label1(), QStringLiteral("第１問"));
    EXPECT_EQ(e.editor.label2(), QString());
    EXPECT_EQ(e.set.texts[1], QStringLiteral("のこる"));
}

TEST(ProblemEditor, NextStoresTheTextAndStopsAtTheTwentiethProblem)
{
    Editor e;
    // Nineteen calls to next() move from problem 1 to problem 20, and each call stores the current
    // text into the slot it leaves.
    for (int n = 1; n <= 19; ++n) {
        e.editor.setText(QStringLiteral("問 %1").arg(n));
        EXPECT_TRUE(e.editor.next());
        EXPECT_EQ(e.editor.label1(), QStringLiteral("第 %1 問").arg(n + 1));
        EXPECT_EQ(e.editor.label2(), QStringLiteral("全部で %1 問です。").arg(n + 1));
        EXPECT_EQ(e.set.texts[size_t(n - 1)], QStringLiteral("問 %1").arg(n));
        EXPECT_EQ(e.editor.text(), QString()) << "problem " << n + 1 << " starts empty";
    }
    EXPECT_EQ(e.editor.label1(), QStringLiteral("第 20 問"));

    e.editor.setText(QStringLiteral("二十"));
    // At the twentieth problem next() returns false and stores nothing. The text box keeps "二十",
    // lastIndex stays 19, and the label returns to the full-width form.
    EXPECT_FALSE(e.editor.next());
    EXPECT_EQ(e.editor.label1(), QStringLiteral("第２０問"));
    EXPECT_EQ(e.editor.label2(), QStringLiteral("全部で 20 問です。"));
    EXPECT_EQ(e.editor.problemIndex(), 19);
    EXPECT_EQ(e.set.lastIndex, 19);
    EXPECT_EQ(e.set.texts[19], QString()) << "nothing is stored at the limit";
    EXPECT_EQ(e.editor.text(), QStringLiteral("二十"));
}

TEST(ProblemEditor, TheSetKeepsWhatAProblemFileGivesBack)
{
    const struct {
        QString typed, stored;
    } cases[] = {
        { QStringLiteral("一行\n二行\n"), QStringLiteral("一行\r\n二行\r\n") },
        { QStringLiteral("a\r\nb"), QStringLiteral("a\r\nb") },
        { QStringLiteral("\"A\" と \"B\""), QStringLiteral("＂A＂ と ＂B＂") },
        { QStringLiteral("1〜3"), QStringLiteral("1～3") },
        { QStringLiteral("−5"), QStringLiteral("－5") },
        { QStringLiteral("a—b‖c"), QStringLiteral("a―b∥c") },
        { QStringLiteral("¢£¬"), QStringLiteral("￠￡￢") },
    };
    // forSet turns LF into CRLF and swaps the listed characters for full-width ones. Each stored
    // form must come back unchanged from encode and then parse. forTextBox goes the other way and
    // turns CRLF, a lone CR and a lone LF each into LF.
    for (const auto &c : cases) {
        const QString stored = ProblemEditor::forSet(c.typed);
        EXPECT_EQ(stored, c.stored) << c.typed.toStdString();
        const Result<QByteArray> encoded = problemfile::encode(problemSetOf({ stored }));
        ASSERT_TRUE(encoded) << c.typed.toStdString();
        const Result<problemfile::ProblemTexts> read = problemfile::parse(*encoded);
        ASSERT_TRUE(read) << c.typed.toStdString();
        EXPECT_EQ(read->texts, QStringList { stored }) << c.typed.toStdString();
    }
    EXPECT_EQ(
        ProblemEditor::forTextBox(QStringLiteral("a\r\nb\rc\nd")), QStringLiteral("a\nb\nc\nd"));
}

TEST(ProblemEditor, BackKeepsWhatWasTypedAndStopsAtTheFirstProblem)
{
    Editor e;
    e.editor.setText(QStringLiteral("一"));
    e.editor.next();
    e.editor.setText(QStringLiteral("に\nかいた"));
    // back() stores the current text in its CRLF form, here into texts[1], and then shows the
    // previous problem.
    e.editor.back();
    EXPECT_EQ(e.editor.text(), QStringLiteral("一"));
    EXPECT_EQ(e.editor.label1(), QStringLiteral("第 1 問"));
    EXPECT_EQ(e.editor.label2(), QStringLiteral("全部で 2 問です。"));
    EXPECT_EQ(e.set.texts[1], QStringLiteral("に\r\nかいた"));

    e.editor.setText(QStringLiteral("一をなおした"));
    // On the first problem back() does nothing: the edit stays in the text box, and texts[0] is
    // not updated until the next call to next().
    e.editor.back();
    EXPECT_EQ(e.editor.problemIndex(), 0);
    EXPECT_EQ(e.editor.text(), QStringLiteral("一をなおした"));
    EXPECT_EQ(e.set.texts[0], QStringLiteral("一")) << "nothing happens on the first problem";

    e.editor.next();
    EXPECT_EQ(e.editor.text(), QStringLiteral("に\nかいた"));
    EXPECT_EQ(e.set.texts[0], QStringLiteral("一をなおした"));
}

TEST(ProblemEditor, DeletingMovesTheLaterProblemsUp)
{
    const struct {
        const char *name;
        int shown; // the problem deleted, from 0
        QString text, label1, label2, texts;
        QStringList asked;
    } cases[] = {
        { "the second of three", 1, "a", "第 1 問", "全部で 2 問です。", "a|c|",
            { question(deleteQuestion) } },
        { "the first of three", 0, "b", "第 1 問", "全部で 2 問です。", "b|c|",
            { question(deleteQuestion) } },
        { "the last of three", 2, "b", "第 2 問", "全部で 2 問です。", "a|b|",
            { notice(lastNotice, deleteTitle), question(deleteQuestion) } },
    };
    // Each case starts from a fresh fixture holding three loaded problems. Deleting the last one
    // shows the problem before it, so the labels become "第 2 問" of 2.
    for (const auto &c : cases) {
        Editor e;
        e.load({ QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c") });
        for (int i = 0; i < c.shown; ++i)
            e.editor.next();
        // The dialogs raised by load are cleared, so only the dialogs of the delete are compared.
        e.dialogs.asked.clear();
        e.deleteAnswering(true);
        EXPECT_EQ(e.questions(), c.asked) << c.name;
        EXPECT_EQ(e.editor.text(), c.text) << c.name;
        EXPECT_EQ(e.editor.label1(), c.label1) << c.name;
        EXPECT_EQ(e.editor.label2(), c.label2) << c.name;
        EXPECT_EQ(e.set.lastIndex, 1) << c.name;
        EXPECT_EQ(e.texts(0, 2), c.texts) << c.name;
    }
}

TEST(ProblemEditor, AnsweringNoDeletesNothing)
{
    Editor e;
    e.load({ QStringLiteral("a"), QStringLiteral("b") });
    e.editor.next();
    e.editor.setText(QStringLiteral("typed"));
    // Answering no changes nothing, not even the unstored text typed into the text box.
    e.deleteAnswering(false);
    EXPECT_EQ(e.set.lastIndex, 1);
    EXPECT_EQ(e.texts(0, 1), QStringLiteral("a|b"));
    EXPECT_EQ(e.editor.text(), QStringLiteral("typed"));
    EXPECT_EQ(e.editor.label1(), QStringLiteral("第 2 問"));
}

TEST(ProblemEditor, DeletingTheOnlyProblemKeepsItsTextForSaving)
{
    Editor e;
    e.set.texts[1] = QStringLiteral("前のセットの二問め");
    e.editor.setText(QStringLiteral("ひとつだけ"));
    // After the only problem is deleted, the later slot moves up into texts[0] and lastIndex stays
    // 0. The text box still holds the typed text.
    e.deleteAnswering(true);
    EXPECT_EQ(
        e.questions(), QStringList({ notice(lastNotice, deleteTitle), question(deleteQuestion) }));
    EXPECT_EQ(e.editor.label2(), QStringLiteral("問題がありません。"));
    EXPECT_EQ(e.editor.label1(), QStringLiteral("第１問"));
    EXPECT_EQ(e.editor.text(), QStringLiteral("ひとつだけ"));
    EXPECT_EQ(e.set.lastIndex, 0);
    EXPECT_EQ(e.set.texts[0], QStringLiteral("前のセットの二問め"));

    const QString path = e.dir.filePath(QStringLiteral("saved.tkm"));
    e.dialogs.fileNames.push_back(path);
    // The file written holds a count of 0 and a single quoted entry, the text box's text, and not
    // the shifted texts[0].
    EXPECT_TRUE(e.editor.save(e.dialogs));
    EXPECT_EQ(fileBytes(path), QByteArray("0\r\n\"\x82\xd0\x82\xc6\x82\xc2\x82\xbe\x82\xaf\"\r\n"));
}

TEST(ProblemEditor, DeletingFromAFullFileEmptiesTheLastEntry)
{
    Editor e;
    QStringList texts;
    // A file that fills all ProblemSet::size slots loads with lastIndex 21. Deleting the first
    // entry moves every text up one and empties texts[21].
    for (int i = 0; i < ProblemSet::size; ++i)
        texts << QStringLiteral("t%1").arg(i);
    e.load(texts);
    EXPECT_EQ(e.set.lastIndex, 21);
    EXPECT_EQ(e.editor.label2(), QStringLiteral("全部で 22 問です。"));
    e.deleteAnswering(true);
    EXPECT_EQ(e.set.lastIndex, 20);
    EXPECT_EQ(e.set.texts[0], QStringLiteral("t1"));
    EXPECT_EQ(e.set.texts[20], QStringLiteral("t21"));
    EXPECT_EQ(e.set.texts[21], QString());
    EXPECT_EQ(e.editor.label2(), QStringLiteral("全部で 21 問です。"));
}

TEST(ProblemEditor, OpensAfterProblemModeWithTheLoadedTextsBehindTheFirst)
{
    // Problem mode read a file of three problems; the editor opens on top of it.
    Editor e;
    e.set.lastIndex = 2;
    e.set.texts = { QStringLiteral("一問め"), QStringLiteral("二問め\r\nつづき"),
        QStringLiteral("三問め") };
    // open() leaves the problem-mode texts in slots 1 and 2. next() then stores the empty problem
    // 1 into texts[0] and shows texts[1] with its CRLF turned into LF.
    e.editor.open();
    EXPECT_EQ(e.set.lastIndex, 0);
    EXPECT_EQ(e.editor.text(), QString());
    EXPECT_EQ(e.editor.label1(), QStringLiteral("第１問"));
    EXPECT_TRUE(e.editor.next());
    EXPECT_EQ(e.set.texts[0], QString());
    EXPECT_EQ(e.editor.text(), QStringLiteral("二問め\nつづき"));
    EXPECT_EQ(e.editor.label2(), QStringLiteral("全部で 2 問です。"));
}

TEST(ProblemEditor, LoadShowsTheFirstProblemOfTheFile)
{
    Editor e;
    e.editor.setText(QStringLiteral("すてられる"));
    e.editor.next();
    // Loading throws away the unstored text "すてられる". The text box shows the file's first problem,
    // and this label form has neither spaces nor full-width digits.
    e.load({ QStringLiteral("一\r\n二"), QStringLiteral("b"), QStringLiteral("c") });
    EXPECT_EQ(e.dialogs.filters, QStringList { QStringLiteral("図形問題ファイル|*.tkm") });
    EXPECT_EQ(e.editor.problemIndex(), 0);
    EXPECT_EQ(e.editor.text(), QStringLiteral("一\n二"));
    EXPECT_EQ(e.editor.label1(), QStringLiteral("第1問"));
    EXPECT_EQ(e.editor.label2(), QStringLiteral("全部で 3 問です。"));
    EXPECT_EQ(e.set.lastIndex, 2);
    e.editor.next();
    EXPECT_EQ(e.editor.text(), QStringLiteral("b"));
}

TEST(ProblemEditor, AFailedLoadLeavesTheEditorAndTheSetAsTheyWere)
{
    const struct {
        const char *name;
        QByteArray bytes; // none: the dialog is cancelled
    } cases[] = {
        { "cancelled", {} },
        { "ends early", "3\r\n\"new\"\r\n" },
        { "count 22", "22\r\n\"new\"\r\n" },
        { "bytes that are no characters", "1\r\n\"new\"\r\n\"\x80\"\r\n" },
    };
    // A cancelled dialog raises only the open dialog. Each failed read raises the open dialog and
    // then one notice. In every case the index, the labels, the text box, the unstored "two" and
    // texts[2] stay as they were.
    for (const auto &c : cases) {
        Editor e;
        e.set.texts[2] = QStringLiteral("behind");
        e.editor.setText(QStringLiteral("one"));
        e.editor.next();
        e.editor.setText(QStringLiteral("two"));
        // A null byte array means no file name is queued, which the scripted dialog treats as a
        // cancel.
        if (!c.bytes.isNull()) {
            const QString path = e.dir.filePath(QStringLiteral("damaged.tkm"));
            writeBytes(path, c.bytes);
            e.dialogs.fileNames.push_back(path);
        }
        e.editor.load(e.dialogs);
        const QStringList expected { QStringLiteral("open::"),
            notice(QStringLiteral("よみこめませんでした。"), QStringLiteral("よみこむ")) };
        EXPECT_EQ(e.questions(), c.bytes.isNull() ? expected.mid(0, 1) : expected) << c.name;
        EXPECT_EQ(e.editor.problemIndex(), 1) << c.name;
        EXPECT_EQ(e.editor.text(), QStringLiteral("two")) << c.name;
        EXPECT_EQ(e.editor.label1(), QStringLiteral("第 2 問")) << c.name;
        EXPECT_EQ(e.editor.label2(), QStringLiteral("全部で 2 問です。")) << c.name;
        EXPECT_EQ(e.set.lastIndex, 1) << c.name;
        EXPECT_EQ(e.texts(0, 2), QStringLiteral("one||behind")) << c.name;
    }
}

TEST(ProblemEditor, SaveStoresTheTextBoxAndWritesTheSet)
{
    Editor e;
    e.editor.setText(QStringLiteral("abc"));
    e.editor.next();
    e.editor.setText(QStringLiteral("de\nf"));
    const QString path = e.dir.filePath(QStringLiteral("saved.tkm"));
    e.dialogs.fileNames.push_back(path);
    // Save first stores the text box into the current slot. The file then begins with lastIndex,
    // here 1 for two problems, followed by each text quoted with LF written as CRLF.
    EXPECT_TRUE(e.editor.save(e.dialogs));
    EXPECT_EQ(e.dialogs.filters, QStringList { QStringLiteral("図形問題ファイル|*.tkm") });
    EXPECT_EQ(e.dialogs.extensions, QStringList { QStringLiteral("tkm") });
    EXPECT_EQ(fileBytes(path), QByteArray("1\r\n\"abc\"\r\n\"de\r\nf\"\r\n"));
}

TEST(ProblemEditor, AnUnfinishedSaveKeepsEverything)
{
    const struct {
        const char *name;
        QString second; // typed on problem 2
        QString fileName; // relative to the test folder; empty: cancelled
        QStringList messages;
    } cases[] = {
        { "cancelled", "に", "", {} },
        { "a character code page 932 lacks", "さんかく😀", "x.tkm",
            { notice(QStringLiteral("第 2 問の「😀」はほぞんできません。"),
                QStringLiteral("保存する")) } },
        { "a folder that does not exist", "に", "no/such/x.tkm",
            { notice(QStringLiteral("ほぞんできませんでした。"), QStringLiteral("保存する")) } },
    };
    for (const auto &c : cases) {
        Editor e;
        e.editor.setText(QStringLiteral("いち"));
        e.editor.next();
        e.editor.setText(c.second);
        if (!c.fileName.isEmpty())
            e.dialogs.fileNames.push_back(e.dir.filePath(c.fileName));
        // The text box is stored into slot 1 before the save is attempted, so even a failed save
        // leaves texts[1] equal to what was typed. The folder staying empty shows that no partial
        // file is left behind.
        EXPECT_FALSE(e.editor.save(e.dialogs)) << c.name;
        EXPECT_EQ(e.questions(), QStringList { QStringLiteral("save::") } + c.messages) << c.name;
        EXPECT_TRUE(QDir(e.dir.path()).isEmpty()) << c.name << ": nothing is written";
        EXPECT_EQ(e.editor.text(), c.second) << c.name;
        EXPECT_EQ(e.editor.problemIndex(), 1) << c.name;
        EXPECT_EQ(e.set.lastIndex, 1) << c.name;
        EXPECT_EQ(e.texts(0, 1), QStringLiteral("いち|") + c.second) << c.name;
    }
}

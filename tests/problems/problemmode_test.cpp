/*
 * Checks problemmode::turnOn and turnOff against a bare ProblemSet and scripted dialogs. Each case
 * either writes a problem file and scripts its path as the open dialog's answer, or scripts no
 * path so the dialog is cancelled. The case then checks whether problem mode, lastIndex and the
 * first three texts took the whole file or stayed as they were. A notice is expected only when a
 * chosen file could not be read. turnOff is checked to clear the mode flag and nothing else.
 */
#include "problems/problemmode.h"
#include "program/problemset.h"
#include "support/scripteddialogs.h"
#include "support/testfiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(ProblemMode, TurningOnReadsAWholeFileOrLeavesProblemModeOff)
{
    const struct {
        const char *name;
        QByteArray bytes; // none: the dialog is cancelled
        // The lastIndex expected afterwards: 2 when all three texts were taken, otherwise the
        // default 0 that the set starts with.
        int count;
        QStringList texts; // entries 0 to 2 afterwards
        // Whether a notice follows the open dialog in the dialogs' record.
        bool reported;
    } cases[] = {
        { "a file of three problems", "2\r\n\"a\"\r\n\"b\"\r\n\"c\"\r\n", 2, { "a", "b", "c" },
            false },
        { "cancelled", {}, 0, { "", "old 1", "old 2" }, false },
        { "ends before its last text", "2\r\n\"a\"\r\n", 0, { "", "old 1", "old 2" }, true },
        { "count 22", "22\r\n\"a\"\r\n", 0, { "", "old 1", "old 2" }, true },
        { "a bad text between good ones", "2\r\n\"Y0\"\r\n\"bad\x81\"\r\n\"Y2\"\r\n", 0,
            { "", "old 1", "old 2" }, true },
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const auto &c : cases) {
        // The set as the main menu leaves it, with older texts behind the first.
        ProblemSet set;
        set.texts[1] = QStringLiteral("old 1");
        set.texts[2] = QStringLiteral("old 2");
        ScriptedDialogs dialogs;
        if (!c.bytes.isNull()) {
            const QString path = dir.filePath(QStringLiteral("mondai.tkm"));
            writeBytes(path, c.bytes);
            dialogs.fileNames.push_back(path);
        }
        const bool on = problemmode::turnOn(set, dialogs);
        // Only the three-text case is accepted, so a count of 2 also marks the cases where turnOn
        // returns true.
        EXPECT_EQ(on, c.count == 2) << c.name;
        EXPECT_EQ(set.problemMode, on) << c.name;
        EXPECT_EQ(dialogs.filters, QStringList { QStringLiteral("図形問題ファイル|*.tkm") })
            << c.name;
        // In the rejected cases texts[0] stays empty and texts 1 and 2 keep "old 1" and "old 2",
        // so no text of a partly read file reaches the set.
        EXPECT_EQ(set.lastIndex, c.count) << c.name;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(set.texts[size_t(i)], c.texts[i]) << c.name << " text " << i;
        // The open dialog is recorded as asked[0] even when cancelled; a failed read adds the
        // notice at asked[1].
        ASSERT_EQ(dialogs.asked.size(), c.reported ? 2u : 1u) << c.name;
        if (c.reported) {
            EXPECT_EQ(dialogs.asked[1].kind, QStringLiteral("notify"));
            EXPECT_EQ(dialogs.asked[1].text, QStringLiteral("よみこめませんでした。"));
            EXPECT_EQ(dialogs.asked[1].title, QStringLiteral("問題をする"));
        }
    }
}

TEST(ProblemMode, TurningOffKeepsTheSet)
{
    ProblemSet set;
    set.problemMode = true;
    set.lastIndex = 1;
    set.texts[1] = QStringLiteral("b");
    // Only the flag is cleared; lastIndex and the texts stay as they were.
    problemmode::turnOff(set);
    EXPECT_FALSE(set.problemMode);
    EXPECT_EQ(set.lastIndex, 1);
    EXPECT_EQ(set.texts[1], QStringLiteral("b"));
}

/*
 * Tests the problem file format: encoding a ProblemSet to bytes, parsing bytes into ProblemTexts,
 * storing those into a set, and reading and writing files on disk. A file holds the set's last
 * index on its count line, then the texts, quoted or not, separated by commas or line ends; texts
 * are in code page 932 and encode writes CR LF after each value. Reads go through readInto, which
 * starts from a set of "old i" entries so that each read shows exactly which entries it replaced.
 * Failures carry an Error with a kind, the index where reading or encoding stopped and, for
 * encoding, the character at fault; a failed read stores nothing and a failed write leaves an
 * existing file as it was.
 */
#include "problems/problemfile.h"
#include "support/namedpipe.h"
#include "support/problemfiles.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

using Kind = Error::Kind;

namespace
{

// A set whose every entry says where it came from, so that a read shows exactly
// which entries it replaced.
ProblemSet oldSet()
{
    ProblemSet set;
    // lastIndex 3 is a count no case expects, so a read that changed it by mistake shows.
    set.lastIndex = 3;
    for (int i = 0; i < ProblemSet::size; ++i)
        set.texts[size_t(i)] = QStringLiteral("old %1").arg(i);
    return set;
}

// Reads bytes into a copy of the old set, the way a load does: all of the file, or
// nothing of it when it fails anywhere.
ProblemSet readInto(const QByteArray &bytes, std::optional<Error> *error = nullptr)
{
    ProblemSet set = oldSet();
    const Result<problemfile::ProblemTexts> read = problemfile::parse(bytes);
    // store runs only on a successful parse, so a failing file leaves every entry and the count of
    // the old set unchanged.
    if (read)
        problemfile::store(*read, set);
    if (error)
        *error = read ? std::nullopt : std::optional(read.error());
    return set;
}

} // namespace

TEST(ProblemFile, WritesTheFormatByteForByte)
{
    const struct {
        const char *name;
        ProblemSet set;
        QByteArray bytes;
    } cases[] = {
        { "two problems, the second of two lines",
            problemSetOf({ QStringLiteral("abc"), QStringLiteral("de\r\nf") }),
            QByteArray("1\r\n\"abc\"\r\n\"de\r\nf\"\r\n") },
        { "one empty problem", problemSetOf({ QString() }), QByteArray("0\r\n\"\"\r\n") },
        { "no problems", problemSetOf({}), QByteArray("-1\r\n") },
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const auto &c : cases) {
        const Result<QByteArray> encoded = problemfile::encode(c.set);
        ASSERT_TRUE(encoded) << c.name;
        EXPECT_EQ(*encoded, c.bytes) << c.name;

        const QString path = dir.filePath(QStringLiteral("set.tkm"));
        // writeProblemFile must put on disk the same bytes that encode returns.
        EXPECT_TRUE(problemfile::writeProblemFile(path, c.set)) << c.name;
        EXPECT_EQ(fileBytes(path), c.bytes) << c.name;
    }
}

TEST(ProblemFile, StoresJapaneseTextInCodePage932)
{
    // Kanji, full-width letters, hiragana, punctuation, Windows' own "～" and "－",
    // a NEC row character, halfwidth katakana and the full-width quote that stands
    // in for a typed one; the bytes are those of the code page 932 table.
    const ProblemSet set = problemSetOf(
        { QStringLiteral("三角形ＡＢＣの角あを、はかろう。"), QStringLiteral("～－①ｶﾅ\"") });
    const QByteArray expected = QByteArray("1\r\n")
        + QByteArray::fromHex("22 8e4f 8a70 8c60 8260 8261 8262 82cc 8a70 82a0 82f0 8141"
                              " 82cd 82a9 82eb 82a4 8142 22 0d0a"
                              "22 8160 817c 8740 b6 c5 fa57 22 0d0a");
    const Result<QByteArray> encoded = problemfile::encode(set);
    ASSERT_TRUE(encoded);
    // Compared as spaced hex, so a mismatch shows which character's bytes differ.
    EXPECT_EQ(encoded->toHex(' '), expected.toHex(' '));

    const ProblemSet read = readInto(expected);
    EXPECT_EQ(read.lastIndex, 1);
    EXPECT_EQ(read.texts[0], set.texts[0]);
    // The typed quote comes back as the full-width quote, so this text reads back different from
    // what was written.
    EXPECT_EQ(read.texts[1], QStringLiteral("～－①ｶﾅ＂"));
}

TEST(ProblemFile, SetsReadBackAsTheyWereWritten)
{
    QStringList full;
    // One text for every entry, so all of ProblemSet::size entries are written and read.
    for (int i = 0; i < ProblemSet::size; ++i)
        full << QStringLiteral("第%1問の三角形、辺は%2cm").arg(i + 1).arg(i + 3);
    const struct {
        const char *name;
        QStringList texts;
    } cases[] = {
        { "several lines",
            { QStringLiteral("一行め\r\n二行め\r\n\r\n四行め"), QStringLiteral("x\r\n") } },
        { "commas",
            { QStringLiteral("3cm,4cm,5cm"), QStringLiteral(","), QStringLiteral("a,\r\n,b") } },
        { "empty texts among others", { QString(), QStringLiteral("b"), QString(), QString() } },
        { "all 22 entries", full },
        { "scripts",
            { QStringLiteral("三角形の角を はかろう"), QStringLiteral("さんかくけい カクド"),
                QStringLiteral("ＡＢ＝３ｃｍ　（全角）"), QStringLiteral("ﾊﾝｶｸ ｶﾀｶﾅ ﾃﾞｽ｡"),
                QStringLiteral("①②㈱№∵≒～－") } },
        { "blanks at both ends",
            { QStringLiteral("  まえ"), QStringLiteral("うしろ  "), QStringLiteral(" ") } },
        { "ASCII punctuation", { QStringLiteral("a+b=c? 100% (ok) 'x' \\ ~ #TRUE#") } },
    };
    for (const auto &c : cases) {
        const ProblemSet written = problemSetOf(c.texts);
        const Result<QByteArray> encoded = problemfile::encode(written);
        ASSERT_TRUE(encoded) << c.name;
        std::optional<Error> error;
        const ProblemSet read = readInto(*encoded, &error);
        EXPECT_FALSE(error) << c.name;
        EXPECT_EQ(read.lastIndex, written.lastIndex) << c.name;
        for (qsizetype i = 0; i < c.texts.size(); ++i)
            EXPECT_EQ(read.texts[size_t(i)], c.texts[i]) << c.name << " text " << i;
        // Entries past the written count keep their old values, since store only replaces entries
        // up to the file's count.
        for (qsizetype i = c.texts.size(); i < ProblemSet::size; ++i)
            EXPECT_EQ(read.texts[size_t(i)], QStringLiteral("old %1").arg(i)) << c.name;
    }
}

TEST(ProblemFile, ADoubleQuoteIsStoredFullWidthAndReadsBackSo)
{
    const Result<QByteArray> encoded
        = problemfile::encode(problemSetOf({ QStringLiteral("\"a\",\"b\"") }));
    ASSERT_TRUE(encoded);
    EXPECT_EQ(*encoded,
        QByteArray("0\r\n\"\xfa\x57"
                   "a\xfa\x57,\xfa\x57"
                   "b\xfa\x57\"\r\n"));
    // Reading gives the full-width quote, so the quote does not read back as the ASCII one that
    // was typed.
    EXPECT_EQ(readInto(*encoded).texts[0], QStringLiteral("＂a＂,＂b＂"));
}

TEST(ProblemFile, TextsThatCodePage932CannotHoldAreNotWritten)
{
    const struct {
        const char *name;
        QString text;
        QString character;
    } cases[] = {
        { "emoji", QStringLiteral("さんかく😀です"), QStringLiteral("😀") },
        { "yen sign of Latin-1", QStringLiteral("100¥"), QStringLiteral("¥") },
        { "Unicode wave dash", QStringLiteral("1〜3"), QStringLiteral("〜") },
        { "hangul", QStringLiteral("가"), QStringLiteral("가") },
        { "a character that comes back as another", QString(QChar(0xF86F)),
            QString(QChar(0xF86F)) },
        { "lone surrogate", QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b"),
            QString(QChar(0xD800)) },
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("old.tkm"));
    const QByteArray oldFile("0\r\n\"old\"\r\n");
    for (const auto &c : cases) {
        // The old file is written afresh for each case so that every failed write is checked to
        // leave it as it was.
        writeBytes(path, oldFile);
        const ProblemSet set = problemSetOf({ QStringLiteral("ok"), c.text });
        const Result<QByteArray> encoded = problemfile::encode(set);
        ASSERT_FALSE(encoded) << c.name;
        EXPECT_EQ(encoded.error().kind, Kind::OutsideCodePage) << c.name;
        // Index 1 because the first text, "ok", encodes and the second is the one at fault.
        EXPECT_EQ(encoded.error().index, 1) << c.name;
        // The error names the single character that failed, even inside a longer text.
        EXPECT_EQ(encoded.error().character, c.character) << c.name;

        const Result<void> written = problemfile::writeProblemFile(path, set);
        ASSERT_FALSE(written) << c.name;
        EXPECT_EQ(written.error().kind, Kind::OutsideCodePage) << c.name;
        EXPECT_EQ(fileBytes(path), oldFile) << c.name << ": the old file stays";
    }
}

TEST(ProblemFile, AFileThatCannotBeWrittenIsAFailure)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const ProblemSet set = problemSetOf({ QStringLiteral("a") });
    for (const QString &path :
        { QString(), dir.filePath(QStringLiteral("no/such/folder.tkm")), dir.path() }) {
        const Result<void> written = problemfile::writeProblemFile(path, set);
        ASSERT_FALSE(written) << path.toStdString();
        EXPECT_EQ(written.error().kind, Kind::CannotWrite) << path.toStdString();
    }
    ProblemSet tooMany = set;
    // lastIndex 22 asks for one entry more than the set holds, so the write fails before any file
    // is created.
    tooMany.lastIndex = 22;
    const Result<void> written
        = problemfile::writeProblemFile(dir.filePath(QStringLiteral("x.tkm")), tooMany);
    ASSERT_FALSE(written);
    EXPECT_EQ(written.error().kind, Kind::CountWithoutTexts);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("x.tkm"))));
}

TEST(ProblemFile, ReaderTakesValuesSeparatedByCommasAndLineEnds)
{
    const struct {
        const char *name;
        QByteArray bytes;
        int count;
        QStringList texts;
    } cases[] = {
        { "all on one line", "2,\"a\",\"b\",\"c\"", 2, { "a", "b", "c" } },
        { "LF line ends", "1\n\"a\nb\"\n\"c\"\n", 1, { "a\nb", "c" } },
        { "blanks before values", "  1 \r\n   \"a\"\r\n\t\"b\"\r\n", 1, { "a", "b" } },
        { "blanks inside quotes stay", "0\r\n\"  a  \"\r\n", 0, { "  a  " } },
        { "unquoted texts end at a comma or line end", "2\r\nab cd,ef\r\ngh  \r\n", 2,
            { "ab cd", "ef", "gh" } },
        { "an empty value between commas", "1\r\n,\"b\"\r\n", 1, { "", "b" } },
        { "a quoted count", "\"1\"\r\n\"a\"\r\n\"b\"\r\n", 1, { "a", "b" } },
        { "a count that is not a number reads as 0", "abc\r\n\"x\"\r\n", 0, { "x" } },
        { "an empty count line reads as 0", "\r\n\"x\"\r\n", 0, { "x" } },
        { "a half goes up to the even neighbour", "1.5\r\n\"a\"\r\n\"b\"\r\n\"c\"\r\n", 2,
            { "a", "b", "c" } },
        { "a half goes down to the even neighbour", "2.5\r\n\"a\"\r\n\"b\"\r\n\"c\"\r\n", 2,
            { "a", "b", "c" } },
        { "whatever follows the last text is not read", "0\r\n\"a\"\r\n\"b\r\n\x80\xff\"", 0,
            { "a" } },
        { "text after a closing quote is ignored", "1\r\n\"a\"xyz,\"b\"\r\n", 1, { "a", "b" } },
        { "count 21 fills all 22 entries",
            "21\r\n\"0\",\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\",\"8\",\"9\",\"10\",\"11\","
            "\"12\","
            "\"13\",\"14\",\"15\",\"16\",\"17\",\"18\",\"19\",\"20\",\"21\"\r\n",
            21,
            { "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15",
                "16", "17", "18", "19", "20", "21" } },
    };
    for (const auto &c : cases) {
        std::optional<Error> error;
        const ProblemSet set = readInto(c.bytes, &error);
        EXPECT_FALSE(error) << c.name;
        EXPECT_EQ(set.lastIndex, c.count) << c.name;
        for (qsizetype i = 0; i < c.texts.size(); ++i)
            EXPECT_EQ(set.texts[size_t(i)], c.texts[i]) << c.name << " text " << i;
    }
}

TEST(ProblemFile, DamagedFilesGiveNothingButWhereTheReadingStopped)
{
    // Twenty-three texts follow, so only the count of 22 is at fault.
    QByteArray count22 = "22\r\n";
    for (int i = 0; i <= 22; ++i)
        count22 += "\"new\"\r\n";
    const struct {
        const char *name;
        QByteArray bytes;
        Kind error;
        // The index is that of the text where reading stopped; -1 when the count line itself
        // stopped it, as for an empty file or a bad count.
        int errorIndex;
    } cases[] = {
        { "an empty file", "", Kind::EndsEarly, -1 },
        { "ends before its last text", "2\r\n\"a\"\r\n", Kind::EndsEarly, 1 },
        { "ends inside a text", "1\r\n\"a\"\r\n\"b\r\n", Kind::EndsEarly, 1 },
        { "ends after the count", "0\r\n", Kind::EndsEarly, 0 },
        { "count 22", count22, Kind::BadCount, -1 },
        { "count 40000", "40000\r\n\"a\"\r\n", Kind::BadCount, -1 },
        { "count -2", "-2\r\n", Kind::BadCount, -1 },
        { "a byte that is no character", "1\r\n\"a\"\r\n\"b\x80\"\r\n", Kind::NotText, 1 },
        { "a bad text between good ones", "2\r\n\"Y0\"\r\n\"bad\x81\"\r\n\"Y2\"\r\n", Kind::NotText,
            1 },
        { "a lead byte without its second byte", "1\r\n\"\x82\"\r\n\"b\"\r\n", Kind::NotText, 0 },
        { "a second byte out of range", "0\r\n\"\x81\x20\"\r\n", Kind::NotText, 0 },
    };
    for (const auto &c : cases) {
        std::optional<Error> error;
        const ProblemSet set = readInto(c.bytes, &error);
        ASSERT_TRUE(error) << c.name;
        EXPECT_EQ(error->kind, c.error) << c.name;
        EXPECT_EQ(error->index, c.errorIndex) << c.name;
        // Nothing of a failing file is stored, not even its count.
        EXPECT_EQ(set.lastIndex, 3) << c.name << ": the set keeps its count";
        for (int i = 0; i < ProblemSet::size; ++i)
            EXPECT_EQ(set.texts[size_t(i)], QStringLiteral("old %1").arg(i)) << c.name << " " << i;
    }

    std::optional<Error> error;
    const ProblemSet none = readInto("-1\r\n\"a\"\r\n", &error);
    // -1 is a valid count: lastIndex becomes -1, the text after it is not read, and every entry
    // keeps its old value.
    EXPECT_FALSE(error) << "a count of -1 is a file without texts";
    EXPECT_EQ(none.lastIndex, -1);
    EXPECT_EQ(none.texts[0], QStringLiteral("old 0"));
}

TEST(ProblemFile, OnlyARegularFileWithinTheLimitIsRead)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString large = dir.filePath(QStringLiteral("large.tkm"));
    // The text alone is maxFileBytes long, so the whole file is over the limit and reads as
    // TooLarge rather than being parsed.
    writeBytes(large, "0\r\n\"" + QByteArray(problemfile::maxFileBytes, 'a') + "\"\r\n");
    NamedPipe pipe(dir.filePath(QStringLiteral("pipe.tkm")));
    const struct {
        QString path;
        Kind error;
    } cases[] = {
        { QString(), Kind::CannotOpen },
        { dir.filePath(QStringLiteral("missing.tkm")), Kind::CannotOpen },
        { dir.path(), Kind::CannotOpen },
        { pipe.path(), Kind::CannotOpen },
        { large, Kind::TooLarge },
    };
    for (const auto &c : cases) {
        const Result<problemfile::ProblemTexts> read
            = pipe.readWithoutWaiting([&] { return problemfile::readProblemFile(c.path); });
        ASSERT_FALSE(read) << c.path.toStdString();
        EXPECT_EQ(read.error().kind, c.error) << c.path.toStdString();
    }
}

TEST(ProblemFile, ReadsAFileFromDisk)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("set.tkm"));
    writeBytes(path, "1\r\n\"\x8e\x4f\x8a\x70\x8c\x60\"\r\n\"de\r\nf\"\r\n");
    const Result<problemfile::ProblemTexts> read = problemfile::readProblemFile(path);
    ASSERT_TRUE(read);
    ProblemSet set = oldSet();
    // readProblemFile only parses; storing into a set is a separate step.
    problemfile::store(*read, set);
    EXPECT_EQ(set.lastIndex, 1);
    EXPECT_EQ(set.texts[0], QStringLiteral("三角形"));
    EXPECT_EQ(set.texts[1], QStringLiteral("de\r\nf"));
    // The file's count is 1, so entries from 2 on keep what the set held.
    EXPECT_EQ(set.texts[2], QStringLiteral("old 2")) << "texts above the file's count are kept";
}

#include "problems/problemfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using problemfile::ReadError;
using problemfile::WriteError;

namespace
{

// A set whose every entry says where it came from, so that a read shows exactly
// which entries it replaced.
ProblemSet oldSet()
{
    ProblemSet set;
    set.lastIndex = 3;
    for (int i = 0; i < ProblemSet::size; ++i)
        set.texts[size_t(i)] = QStringLiteral("old %1").arg(i);
    return set;
}

ProblemSet setOf(const QStringList &texts)
{
    ProblemSet set;
    set.lastIndex = qint16(texts.size() - 1);
    for (qsizetype i = 0; i < texts.size(); ++i)
        set.texts[size_t(i)] = texts[i];
    return set;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Reads bytes into a copy of the old set, as mondai_yomikomi does.
ProblemSet readInto(const QByteArray &bytes, std::optional<ReadError> *error = nullptr)
{
    ProblemSet set = oldSet();
    const problemfile::ReadResult result = problemfile::parse(bytes);
    problemfile::store(result, set);
    if (error)
        *error = result.error;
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
            setOf({ QStringLiteral("abc"), QStringLiteral("de\r\nf") }),
            QByteArray("1\r\n\"abc\"\r\n\"de\r\nf\"\r\n") },
        { "one empty problem", setOf({ QString() }), QByteArray("0\r\n\"\"\r\n") },
        { "no problems", setOf({}), QByteArray("-1\r\n") },
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const auto &c : cases) {
        const problemfile::Encoded encoded = problemfile::encode(c.set);
        EXPECT_FALSE(encoded.error) << c.name;
        EXPECT_EQ(encoded.bytes, c.bytes) << c.name;

        const QString path = dir.filePath(QStringLiteral("set.tkm"));
        EXPECT_FALSE(problemfile::mondai_kakikomi(path, c.set)) << c.name;
        EXPECT_EQ(fileBytes(path), c.bytes) << c.name;
    }
}

TEST(ProblemFile, StoresJapaneseTextInCodePage932)
{
    // Kanji, full-width letters, hiragana, punctuation, Windows' own "～" and "－",
    // a NEC row character, halfwidth katakana and the full-width quote that stands
    // in for a typed one; the bytes are those of the code page 932 table.
    const ProblemSet set = setOf(
        { QStringLiteral("三角形ＡＢＣの角あを、はかろう。"), QStringLiteral("～－①ｶﾅ\"") });
    const QByteArray expected = QByteArray("1\r\n")
        + QByteArray::fromHex("22 8e4f 8a70 8c60 8260 8261 8262 82cc 8a70 82a0 82f0 8141"
                              " 82cd 82a9 82eb 82a4 8142 22 0d0a"
                              "22 8160 817c 8740 b6 c5 fa57 22 0d0a");
    const problemfile::Encoded encoded = problemfile::encode(set);
    ASSERT_FALSE(encoded.error);
    EXPECT_EQ(encoded.bytes.toHex(' '), expected.toHex(' '));

    const ProblemSet read = readInto(expected);
    EXPECT_EQ(read.lastIndex, 1);
    EXPECT_EQ(read.texts[0], set.texts[0]);
    EXPECT_EQ(read.texts[1], QStringLiteral("～－①ｶﾅ＂"));
}

TEST(ProblemFile, SetsReadBackAsTheyWereWritten)
{
    QStringList full;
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
        const ProblemSet written = setOf(c.texts);
        const problemfile::Encoded encoded = problemfile::encode(written);
        ASSERT_FALSE(encoded.error) << c.name;
        std::optional<ReadError> error;
        const ProblemSet read = readInto(encoded.bytes, &error);
        EXPECT_FALSE(error) << c.name;
        EXPECT_EQ(read.lastIndex, written.lastIndex) << c.name;
        for (qsizetype i = 0; i < c.texts.size(); ++i)
            EXPECT_EQ(read.texts[size_t(i)], c.texts[i]) << c.name << " text " << i;
        for (qsizetype i = c.texts.size(); i < ProblemSet::size; ++i)
            EXPECT_EQ(read.texts[size_t(i)], QStringLiteral("old %1").arg(i)) << c.name;
    }
}

TEST(ProblemFile, ADoubleQuoteIsStoredFullWidthAndReadsBackSo)
{
    const problemfile::Encoded encoded
        = problemfile::encode(setOf({ QStringLiteral("\"a\",\"b\"") }));
    ASSERT_FALSE(encoded.error);
    EXPECT_EQ(encoded.bytes,
        QByteArray("0\r\n\"\xfa\x57"
                   "a\xfa\x57,\xfa\x57"
                   "b\xfa\x57\"\r\n"));
    EXPECT_EQ(readInto(encoded.bytes).texts[0], QStringLiteral("＂a＂,＂b＂"));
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
        writeBytes(path, oldFile);
        const ProblemSet set = setOf({ QStringLiteral("ok"), c.text });
        const problemfile::Encoded encoded = problemfile::encode(set);
        ASSERT_TRUE(encoded.error) << c.name;
        EXPECT_EQ(encoded.error->kind, WriteError::Kind::Unencodable) << c.name;
        EXPECT_EQ(encoded.error->index, 1) << c.name;
        EXPECT_EQ(encoded.error->character, c.character) << c.name;
        EXPECT_TRUE(encoded.bytes.isEmpty()) << c.name;

        const std::optional<WriteError> error = problemfile::mondai_kakikomi(path, set);
        ASSERT_TRUE(error) << c.name;
        EXPECT_EQ(error->kind, WriteError::Kind::Unencodable) << c.name;
        EXPECT_EQ(fileBytes(path), oldFile) << c.name << ": the old file stays";
    }
}

TEST(ProblemFile, AFileThatCannotBeWrittenIsAFailure)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const ProblemSet set = setOf({ QStringLiteral("a") });
    for (const QString &path :
        { QString(), dir.filePath(QStringLiteral("no/such/folder.tkm")), dir.path() }) {
        const std::optional<WriteError> error = problemfile::mondai_kakikomi(path, set);
        ASSERT_TRUE(error) << path.toStdString();
        EXPECT_EQ(error->kind, WriteError::Kind::CannotWrite) << path.toStdString();
    }
    ProblemSet tooMany = set;
    tooMany.lastIndex = 22;
    const std::optional<WriteError> error
        = problemfile::mondai_kakikomi(dir.filePath(QStringLiteral("x.tkm")), tooMany);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind, WriteError::Kind::CountOutOfRange);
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
        std::optional<ReadError> error;
        const ProblemSet set = readInto(c.bytes, &error);
        EXPECT_FALSE(error) << c.name;
        EXPECT_EQ(set.lastIndex, c.count) << c.name;
        for (qsizetype i = 0; i < c.texts.size(); ++i)
            EXPECT_EQ(set.texts[size_t(i)], c.texts[i]) << c.name << " text " << i;
    }
}

TEST(ProblemFile, DamagedFilesFailWhereTheReadingStops)
{
    QByteArray count22 = "22\r\n";
    for (int i = 0; i <= 22; ++i)
        count22 += "\"new\"\r\n";
    const QStringList untouched { "old 0", "old 1", "old 2", "old 3" };
    const struct {
        const char *name;
        QByteArray bytes;
        std::optional<ReadError::Kind> error;
        int errorIndex;
        int count;
        QStringList texts; // entries 0 to 3 afterwards
    } cases[] = {
        { "an empty file", "", ReadError::Kind::NoCount, -1, 3, untouched },
        { "ends before its last text", "2\r\n\"a\"\r\n", ReadError::Kind::MissingText, 1, 2,
            { "a", "old 1", "old 2", "old 3" } },
        { "ends inside a text", "1\r\n\"a\"\r\n\"b\r\n", ReadError::Kind::MissingText, 1, 1,
            { "a", "old 1", "old 2", "old 3" } },
        { "ends after the count", "0\r\n", ReadError::Kind::MissingText, 0, 0, untouched },
        { "count 22", count22, ReadError::Kind::CountOutOfRange, -1, 3, untouched },
        { "count 40000", "40000\r\n\"a\"\r\n", ReadError::Kind::CountOutOfRange, -1, 3, untouched },
        { "count -2", "-2\r\n", ReadError::Kind::CountOutOfRange, -1, 3, untouched },
        { "count -1 reads nothing", "-1\r\n\"a\"\r\n", std::nullopt, -1, -1, untouched },
        { "a byte that is no character", "1\r\n\"a\"\r\n\"b\x80\"\r\n",
            ReadError::Kind::InvalidText, 1, 1, { "a", "old 1", "old 2", "old 3" } },
        { "a lead byte without its second byte", "1\r\n\"\x82\"\r\n\"b\"\r\n",
            ReadError::Kind::InvalidText, 0, 1, untouched },
        { "a second byte out of range", "0\r\n\"\x81\x20\"\r\n", ReadError::Kind::InvalidText, 0, 0,
            untouched },
    };
    for (const auto &c : cases) {
        std::optional<ReadError> error;
        const ProblemSet set = readInto(c.bytes, &error);
        ASSERT_EQ(error.has_value(), c.error.has_value()) << c.name;
        if (error) {
            EXPECT_EQ(error->kind, *c.error) << c.name;
            EXPECT_EQ(error->index, c.errorIndex) << c.name;
        }
        EXPECT_EQ(set.lastIndex, c.count) << c.name;
        EXPECT_LE(set.lastIndex, 21) << c.name;
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(set.texts[size_t(i)], c.texts[i]) << c.name << " text " << i;
    }
}

TEST(ProblemFile, FilesThatCannotBeReadLeaveTheSetUnchanged)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString large = dir.filePath(QStringLiteral("large.tkm"));
    writeBytes(large, "0\r\n\"" + QByteArray(problemfile::maxFileBytes, 'a') + "\"\r\n");
    const struct {
        QString path;
        ReadError::Kind error;
    } cases[] = {
        { QString(), ReadError::Kind::CannotOpen },
        { dir.filePath(QStringLiteral("missing.tkm")), ReadError::Kind::CannotOpen },
        { dir.path(), ReadError::Kind::CannotOpen },
        { large, ReadError::Kind::TooLarge },
    };
    for (const auto &c : cases) {
        ProblemSet set = oldSet();
        const std::optional<ReadError> error = problemfile::mondai_yomikomi(c.path, set);
        ASSERT_TRUE(error) << c.path.toStdString();
        EXPECT_EQ(error->kind, c.error) << c.path.toStdString();
        EXPECT_EQ(set.lastIndex, 3);
        for (int i = 0; i < ProblemSet::size; ++i)
            EXPECT_EQ(set.texts[size_t(i)], QStringLiteral("old %1").arg(i));
    }
}

TEST(ProblemFile, ReadsAFileFromDisk)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("set.tkm"));
    writeBytes(path, "1\r\n\"\x8e\x4f\x8a\x70\x8c\x60\"\r\n\"de\r\nf\"\r\n");
    ProblemSet set = oldSet();
    EXPECT_FALSE(problemfile::mondai_yomikomi(path, set));
    EXPECT_EQ(set.lastIndex, 1);
    EXPECT_EQ(set.texts[0], QStringLiteral("三角形"));
    EXPECT_EQ(set.texts[1], QStringLiteral("de\r\nf"));
    EXPECT_EQ(set.texts[2], QStringLiteral("old 2"));
}

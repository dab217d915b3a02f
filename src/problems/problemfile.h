// Problem files (".tkm"): the count line, then each text in double quotes, in
// Shift_JIS as Windows writes it (code page 932), every line ended by CR LF. A text's
// own line breaks stay inside its quotes.
//
//     1
//     "abc"
//     "de
//     f"
//
// The reader and writer work between bytes and the problem set and return their
// failures as values; the two file operations add only the reading and writing.
#pragma once

#include "platform/result.h"
#include "program/problemset.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace problemfile
{

inline const QString filter = QStringLiteral("図形問題ファイル|*.tkm");
inline const QString extension = QStringLiteral("tkm");

// The lowest and highest count a file may hold: -1 is a file without texts, 21 fills
// all 22 entries of the set.
constexpr int lowestCount = -1;
constexpr int highestCount = ProblemSet::size - 1;
// Problem files are a few kilobytes; anything far larger is not one.
constexpr qint64 maxFileBytes = 1024 * 1024;

struct ReadError {
    enum class Kind {
        CannotOpen, // missing, unreadable, or not a regular file
        TooLarge,
        NoCount, // the file holds no value at all
        CountOutOfRange, // below -1, above 21, or too large for a 16-bit number
        MissingText, // the file ends before this text
        InvalidText, // this text holds bytes that are not code page 932
    };
    Kind kind;
    int index = -1; // the text at which reading stopped, for MissingText and InvalidText
};

// What a whole file holds once every value in it was read and checked: the index of
// its last problem and the texts 0 to lastIndex.
struct ProblemTexts {
    qint16 lastIndex = -1;
    QStringList texts;
};

// Reads and checks the whole file; a file that fails anywhere gives nothing but the
// reason, so that a damaged file can never leave half of itself in the set.
[[nodiscard]] Result<ProblemTexts, ReadError> parse(QByteArrayView bytes);

// Puts a file's problems into the set: its count, and its texts over entries 0 to
// lastIndex. Texts above the file's count keep their old values.
void store(const ProblemTexts &problems, ProblemSet &set);

struct WriteError {
    enum class Kind {
        CountOutOfRange, // the set's count has no texts to match it
        Unencodable, // a text holds a character that code page 932 cannot store
        CannotWrite,
    };
    Kind kind;
    int index = -1; // the problem holding the character, for Unencodable
    QString character {}; // the first such character
};

// The file for texts 0 to lastIndex. A double quote in a text is written
// as the full-width "＂", since the file has no escape for it. Every other character
// must come back unchanged from the file; if one would not, nothing is encoded.
[[nodiscard]] Result<QByteArray, WriteError> encode(const ProblemSet &set);

// A double quote would end a text early in the file; the full-width one stands in.
QString withoutQuotes(QString text);

// Reads the whole file. Only a regular file of at most maxFileBytes is read at all.
[[nodiscard]] Result<ProblemTexts, ReadError> readProblemFile(const QString &fileName);

// Writes the set to the file, replacing it. The file is replaced only when
// everything was written; after a failure the old file is as it was.
[[nodiscard]] Result<void, WriteError> writeProblemFile(
    const QString &fileName, const ProblemSet &set);

} // namespace problemfile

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
// failures as values; the two file operations add only the opening and writing.
#pragma once

#include "program/problemset.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <optional>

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
        CannotOpen, // missing, unreadable, or not a file
        TooLarge,
        NoCount, // the file holds no value at all
        CountOutOfRange, // below -1, above 21, or too large for a 16-bit number
        MissingText, // the file ends before this text
        InvalidText, // this text holds bytes that are not code page 932
    };
    Kind kind;
    int index = -1; // the text at which reading stopped, for MissingText and InvalidText
};

// What a file gave, in the order it gave it: the count, then the texts from index 0
// on, as far as they could be read.
struct ReadResult {
    std::optional<qint16> count; // only a count that the set has room for
    QStringList texts;
    std::optional<ReadError> error;
};

ReadResult parse(QByteArrayView bytes);

// Puts what was read into the set the way the reading goes: the count first, then
// each text over its entry. Texts above the file's count keep their old values, and
// so do those after the point where reading failed. A count the set has no room for
// is never stored, so the set is unchanged after such a failure.
void store(const ReadResult &result, ProblemSet &set);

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

struct Encoded {
    QByteArray bytes; // empty when error is set
    std::optional<WriteError> error;
};

// The file for texts 0 to lastIndex. A double quote in a text is written
// as the full-width "＂", since the file has no escape for it. Every other character
// must come back unchanged from the file; if one would not, nothing is encoded.
Encoded encode(const ProblemSet &set);

// A double quote would end a text early in the file; the full-width one stands in.
QString withoutQuotes(QString text);

// mondai_yomikomi: reads the file into the set. Nothing is read from a file that
// cannot be opened or is too large.
std::optional<ReadError> mondai_yomikomi(const QString &fileName, ProblemSet &set);

// mondai_kakikomi: writes the set to the file, replacing it. The file is replaced only
// when everything was written; after a failure the old file is as it was.
std::optional<WriteError> mondai_kakikomi(const QString &fileName, const ProblemSet &set);

} // namespace problemfile

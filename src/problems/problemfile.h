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

#include "platform/error.h"
#include "platform/result.h"
#include "program/problemset.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace problemfile
{

// The extension, which tells problem files from drawings, is problemFileExtension
// (shapes/filekind.h).
inline const QString filter = QStringLiteral("図形問題ファイル|*.tkm");

// The lowest and highest count a file may hold: -1 is a file without texts, 21 fills
// all 22 entries of the set.
constexpr int lowestCount = -1;
constexpr int highestCount = ProblemSet::size - 1;
// Problem files are a few kilobytes; anything far larger is not one.
constexpr qint64 maxFileBytes = 1024 * 1024;

// What a whole file holds once every value in it was read and checked: the index of
// its last problem and the texts 0 to lastIndex.
struct ProblemTexts {
    qint16 lastIndex = -1;
    QStringList texts;
};

// Reads and checks the whole file; a file that fails anywhere gives nothing but the
// reason, so that a damaged file can never leave half of itself in the set:
// EndsEarly when it ends before its count (index -1) or before a text (that text's
// index), BadCount for a count below -1, above 21 or beyond 16 bits, NotText for a
// text holding bytes that are not code page 932 (its index).
[[nodiscard]] Result<ProblemTexts> parse(QByteArrayView bytes);

// Puts a file's problems into the set: its count, and its texts over entries 0 to
// lastIndex. Texts above the file's count keep their old values.
void store(const ProblemTexts &problems, ProblemSet &set);

// The file for texts 0 to lastIndex. A double quote in a text is written
// as the full-width "＂", since the file has no escape for it. Every other character
// must come back unchanged from the file; if one would not, nothing is encoded
// (OutsideCodePage, with the problem's index and the character). A count that has no
// texts to match it is CountWithoutTexts.
[[nodiscard]] Result<QByteArray> encode(const ProblemSet &set);

// A double quote would end a text early in the file; the full-width one stands in.
QString withoutQuotes(QString text);

// Reads the whole file. Only a regular file of at most maxFileBytes is read at all
// (CannotOpen, TooLarge).
[[nodiscard]] Result<ProblemTexts> readProblemFile(const QString &fileName);

// Writes the set to the file, replacing it. The file is replaced only when
// everything was written; after a failure the old file is as it was (CannotWrite,
// or why the set could not be encoded).
[[nodiscard]] Result<void> writeProblemFile(const QString &fileName, const ProblemSet &set);

} // namespace problemfile

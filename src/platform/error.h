// Why a file could not be read or written, or a page not printed: the value that
// readers, writers and printing return, and the text the pupil is told. Every such
// text is written once, in message(), so a window and the command line can never
// tell the same failure in different words. The title of the box belongs to the
// command that shows it.
#pragma once

#include <QString>

struct Error {
    enum class Kind {
        // The file could not be read at all.
        CannotOpen, // no name, no such file, no permission, not a regular file, a read error
        UnknownType, // its name ends in no extension of a file the program reads
        TooLarge, // more bytes than such a file ever holds
        // The file was read, but is damaged or no file of its kind.
        EndsEarly, // the data ends before a value it must hold
        BadCount, // the count is outside what the file has room for
        NotText, // a value holds bytes that are no character of the file's encoding
        BadValue, // a value that no entry of the table can hold
        // The file could not be written; the old one is as it was.
        CannotWrite, // no name, not a regular file, or the bytes could not all be put in place
        CountWithoutTexts, // the problem set's count has no texts to match it
        OutsideCodePage, // a problem holds a character that code page 932 cannot store
        // The page could not be printed, on paper or to a PDF file.
        CannotPrint,
    };

    Kind kind;
    // Which text of a problem file, counted from 0: the one reading stopped at
    // (EndsEarly, NotText) or the one holding `character` (OutsideCodePage). -1
    // where no text is to blame, as for an empty file.
    int index = -1;
    // The first character that would not come back unchanged from the file; empty
    // when each alone would, and only the text as a whole would not.
    QString character {};

    // What the pupil sees, in a message box or on the command line.
    [[nodiscard]] QString message() const;
};

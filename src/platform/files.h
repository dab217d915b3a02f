// Reading and writing the files the user chooses. A read takes the whole file or
// nothing; a save never loses the old file: the new contents go to a temporary file
// beside it, which replaces the old file only once written whole.
#pragma once

#include "result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

enum class FileError {
    CannotOpen, // no name, no such file, no permission, not a regular file, a read error
    TooLarge, // more bytes than the reader allows
    CannotWrite, // not a regular file, or not all bytes could be written and put in place
};

// The whole file, refused above limit bytes before more than limit + 1 are read.
// Only a regular file is read: a folder, a device or a named pipe is refused without
// waiting, also when one takes the file's place while it is being opened.
[[nodiscard]] Result<QByteArray, FileError> readWhole(const QString &fileName, qint64 limit);

// Fails, with the old file untouched and no temporary file left, when the name is
// empty, names something that is not a regular file (a device, a folder), or the
// bytes cannot all be written and put in place.
[[nodiscard]] Result<void, FileError> saveWhole(const QString &fileName, QByteArrayView bytes);

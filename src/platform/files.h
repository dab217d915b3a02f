// Reading and writing the files the user chooses. A read takes the whole file or
// nothing; a save never loses the old file: the new contents go to a temporary file
// beside it, which replaces the old file only once written whole.
#pragma once

#include "error.h"
#include "result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The whole file, refused above limit bytes (TooLarge) before more than limit + 1 are
// read; CannotOpen for anything else that keeps it from being read.
// Only a regular file is read: a folder, a device or a named pipe is refused without
// waiting, also when one takes the file's place while it is being opened.
[[nodiscard]] Result<QByteArray> readWhole(const QString &fileName, qint64 limit);

// Fails, with the old file untouched and no temporary file left, when the name is
// empty, names something that is not a regular file (a device, a folder), or the
// bytes cannot all be written and put in place (CannotWrite).
[[nodiscard]] Result<void> saveWhole(const QString &fileName, QByteArrayView bytes);

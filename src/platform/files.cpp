#include "files.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

Result<QByteArray, FileError> readWhole(const QString &fileName, qint64 limit)
{
    QFile file(fileName);
    if (fileName.isEmpty() || !file.open(QIODevice::ReadOnly))
        return unexpected(FileError::CannotOpen);
    if (!file.isSequential() && file.size() > limit)
        return unexpected(FileError::TooLarge);
    // One byte more than allowed tells a device or a growing file that is too large
    // from one that is just at the limit.
    QByteArray data = file.read(limit + 1);
    if (file.error() != QFileDevice::NoError)
        return unexpected(FileError::CannotOpen);
    if (data.size() > limit)
        return unexpected(FileError::TooLarge);
    return data;
}

Result<void, FileError> saveWhole(const QString &fileName, QByteArrayView bytes)
{
    if (fileName.isEmpty())
        return unexpected(FileError::CannotWrite);
    // The temporary file would be renamed over whatever the name stands for; a
    // device such as /dev/full, or a folder, must never be replaced by a drawing.
    const QFileInfo target(fileName);
    if (target.exists() && !target.isFile())
        return unexpected(FileError::CannotWrite);
    // No direct-write fallback: where no temporary file can be made beside the
    // target, the save fails instead of overwriting the old file in place.
    QSaveFile file(fileName);
    // Unbuffered, so that a short write (a full disk) shows in what write() returns:
    // through the buffer, a write cut short after its first bytes goes unreported
    // and commit() would put the truncated file in place of the old one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return unexpected(FileError::CannotWrite);
    if (file.write(bytes.data(), bytes.size()) != bytes.size())
        return unexpected(FileError::CannotWrite); // the temporary file goes with `file`
    if (!file.commit())
        return unexpected(FileError::CannotWrite);
    return {};
}

#include "savefile.h"

#include <QFileInfo>
#include <QSaveFile>

bool saveWhole(const QString &fileName, QByteArrayView bytes)
{
    if (fileName.isEmpty())
        return false;
    // The temporary file would be renamed over whatever the name stands for; a
    // device such as /dev/full, or a folder, must never be replaced by a drawing.
    const QFileInfo target(fileName);
    if (target.exists() && !target.isFile())
        return false;
    // No direct-write fallback: where no temporary file can be made beside the
    // target, the save fails instead of overwriting the old file in place.
    QSaveFile file(fileName);
    // Unbuffered, so that a short write (a full disk) shows in what write() returns:
    // through the buffer, a write cut short after its first bytes goes unreported
    // and commit() would put the truncated file in place of the old one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    if (file.write(bytes.data(), bytes.size()) != bytes.size())
        return false; // the temporary file is discarded with `file`
    return file.commit();
}

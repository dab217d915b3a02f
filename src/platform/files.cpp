#include "files.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

Result<QByteArray> readWhole(const QString &fileName, qint64 limit)
{
    if (fileName.isEmpty())
        return unexpected(Error { Error::Kind::CannotOpen });
    // Only a regular file is opened at all: opening a named pipe waits for a writer
    // that never comes, and opening a device may do something to it.
    const QByteArray name = QFile::encodeName(fileName);
    struct stat before {
    };
    if (::stat(name.constData(), &before) != 0 || !S_ISREG(before.st_mode))
        return unexpected(Error { Error::Kind::CannotOpen });
    // The name may stand for something else by the time it is opened; without waiting,
    // the open cannot block on a pipe put there meanwhile, and what was opened is
    // checked once more.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return unexpected(Error { Error::Kind::CannotOpen });
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return unexpected(Error { Error::Kind::CannotOpen });
    }
    struct stat opened {
    };
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode))
        return unexpected(Error { Error::Kind::CannotOpen });
    if (opened.st_size > limit)
        return unexpected(Error { Error::Kind::TooLarge });
    // A regular file is read as any other; reads must not stop short for want of data.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags == -1 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == -1)
        return unexpected(Error { Error::Kind::CannotOpen });
    // One byte more than allowed tells a file that grew past the limit since fstat
    // from one that is just at the limit; no more is asked for than the file held,
    // so a large limit costs no memory.
    QByteArray data = file.read(std::min<qint64>(limit, opened.st_size) + 1);
    if (file.error() != QFileDevice::NoError)
        return unexpected(Error { Error::Kind::CannotOpen });
    if (data.size() > limit)
        return unexpected(Error { Error::Kind::TooLarge });
    return data;
}

Result<void> saveWhole(const QString &fileName, QByteArrayView bytes)
{
    if (fileName.isEmpty())
        return unexpected(Error { Error::Kind::CannotWrite });
    // The temporary file would be renamed over whatever the name stands for; a
    // device such as /dev/full, or a folder, must never be replaced by a drawing.
    const QFileInfo target(fileName);
    if (target.exists() && !target.isFile())
        return unexpected(Error { Error::Kind::CannotWrite });
    // No direct-write fallback: where no temporary file can be made beside the
    // target, the save fails instead of overwriting the old file in place.
    QSaveFile file(fileName);
    // Unbuffered, so that a short write (a full disk) shows in what write() returns:
    // through the buffer, a write cut short after its first bytes goes unreported
    // and commit() would put the truncated file in place of the old one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return unexpected(Error { Error::Kind::CannotWrite });
    if (file.write(bytes.data(), bytes.size()) != bytes.size())
        return unexpected(
            Error { Error::Kind::CannotWrite }); // the temporary file goes with `file`
    if (!file.commit())
        return unexpected(Error { Error::Kind::CannotWrite });
    return {};
}

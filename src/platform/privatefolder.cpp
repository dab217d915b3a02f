#include "privatefolder.h"

#include <QFile>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace privatefolder
{

bool isPrivate(const QString &path)
{
    if (path.isEmpty())
        return false;
    struct stat folder {
    };
    // lstat: a link is never taken for the folder it points at, which another user
    // may own.
    return ::lstat(QFile::encodeName(path).constData(), &folder) == 0 && S_ISDIR(folder.st_mode)
        && folder.st_uid == ::geteuid() && (folder.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

bool makePrivate(const QString &path)
{
    if (path.isEmpty())
        return false;
    // mkdir never follows a link or replaces what is there, and the umask can only
    // take rights away from 0700.
    if (::mkdir(QFile::encodeName(path).constData(), S_IRWXU) != 0 && errno != EEXIST)
        return false;
    return isPrivate(path);
}

} // namespace privatefolder

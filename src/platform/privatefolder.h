// Folders that only this user can enter, for what another user must neither read nor
// replace (a lock, a socket).
#pragma once

#include <QString>

namespace privatefolder
{

// True when path is a folder, not a symbolic link to one, owned by this user and
// closed to everyone else (no rights for group or others, as mode 0700).
bool isPrivate(const QString &path);

// Makes path as a private folder (mode 0700) when nothing is there; true when a
// private folder is there afterwards. A folder another user made first, a looser one
// or a link is left as it is, and false.
bool makePrivate(const QString &path);

} // namespace privatefolder

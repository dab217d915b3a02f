// The program's folder holds the executable, and in a build tree or a copy of the
// program in a folder of its own also the files the program brings with it (the grid
// pictures); an installed program finds those in its data folder. The program's folder
// is made the current directory at start-up and at every opening of a workspace window.
#pragma once

#include <QString>
#include <QStringList>

namespace programfolder
{

QString path();

// Where a file the program brings with it is: beside the executable when it is there,
// else in the first data folder that holds it. The data folders are Qt's for the
// application's name (QStandardPaths::AppDataLocation: the user's, then
// /usr/local/share/miltan, /usr/share/miltan), so an installed program finds its
// files under /usr/share while a build tree keeps using its own. When none holds it,
// the path beside the executable, for the caller to report as missing. It only looks:
// nothing is made.
QString dataFile(const QString &name);
QString dataFile(const QString &name, const QString &programFolder, const QStringList &dataFolders);
// False when the folder cannot be entered; the current directory is then unchanged.
[[nodiscard]] bool makeCurrent();

// Where the file dialogs open: the program's folder when the user may write there (a
// build tree, or a copy of the program in a folder of its own), else the user's
// documents folder, else the home folder. An installed program's folder belongs to
// the administrator, and a pupil's drawing must go where the pupil can save it.
// Nothing is created and nothing is remembered.
QString dialogFolder();
QString dialogFolder(const QString &programFolder, const QString &documents, const QString &home);

} // namespace programfolder

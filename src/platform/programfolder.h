// The program's folder holds the executable and the grid pictures; it is made the
// current directory at start-up and at every opening of a workspace window, so that
// pictures are found by their bare names.
#pragma once

#include <QString>

namespace programfolder
{

QString path();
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

// The program's folder holds the executable and the grid pictures; it is made the
// current directory at start-up and at every opening of a workspace window, so that
// pictures are found by their bare names. Every file dialog opens there too.
#pragma once

#include <QString>

namespace programfolder
{

QString path();
// False when the folder cannot be entered; the current directory is then unchanged.
[[nodiscard]] bool makeCurrent();

} // namespace programfolder

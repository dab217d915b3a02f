// The program's folder holds the executable and the grid pictures; it is made the
// current directory at start-up, at every opening of a workspace window and before
// every file dialog, so that pictures are found by their bare names.
#pragma once

#include <QString>

namespace programfolder
{

QString path();
bool makeCurrent();

} // namespace programfolder

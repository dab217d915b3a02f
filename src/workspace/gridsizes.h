// The grid picture of each grid size, and the size a screen starts with.
#pragma once

#include "platform/programfolder.h"
#include "shapes/gridsize.h"

#include <QString>
#include <array>

namespace gridsizes
{

// By size, large first. The build copies exactly these pictures beside the program
// and installs them in its data folder (MILTAN_GRID_PICTURES in assets/CMakeLists.txt).
inline constexpr std::array<const char *, 3> pictureFiles = { "aaa.gif", "bbb.gif", "ccc.gif" };

// The size a window starts with, by the width of its client area in pixels.
inline GridSize forClientWidth(int width)
{
    return width <= 640 ? GridSize::Small : width <= 800 ? GridSize::Medium : GridSize::Large;
}

// The file name of a size's picture.
inline QString pictureFile(GridSize size)
{
    return QString::fromLatin1(pictureFiles[size_t(size)]);
}

// Where the picture of a size is, whatever the current folder: beside the program, or
// in the data folder of an installed program.
inline QString picturePath(GridSize size)
{
    return programfolder::dataFile(pictureFile(size));
}

} // namespace gridsizes

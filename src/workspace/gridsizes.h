// The three grid sizes: 0 large, 1 medium, 2 small; one grid square is a centimetre.
#pragma once

#include "platform/programfolder.h"

#include <QDir>
#include <QString>
#include <array>

namespace gridsizes
{

struct GridSize {
    const char *pictureFile; // read by bare name from the program's folder
    int pixelsPerSquare; // what the picture is drawn with
};

// By size. The build copies exactly these pictures beside the program and installs
// them with it (MILTAN_GRID_PICTURES in assets/CMakeLists.txt).
inline constexpr std::array<GridSize, 3> table = { {
    { "aaa.gif", 50 },
    { "bbb.gif", 40 },
    { "ccc.gif", 32 },
} };

// The size a window starts with, by the width of its client area in pixels.
inline int forClientWidth(int width)
{
    return width <= 640 ? 2 : width <= 800 ? 1 : 0;
}

// The picture of a size; sizes other than medium and small show the large grid.
inline QString pictureFile(int size)
{
    return QString::fromLatin1(table[size == 1 || size == 2 ? size : 0].pictureFile);
}

// Where the picture of a size is: beside the program, whatever the current folder.
inline QString picturePath(int size)
{
    return QDir(programfolder::path()).filePath(pictureFile(size));
}

// Pixels per grid square; 0 for no known size.
inline int pixelsPerSquare(int size)
{
    return size >= 0 && size < int(table.size()) ? table[size].pixelsPerSquare : 0;
}

} // namespace gridsizes

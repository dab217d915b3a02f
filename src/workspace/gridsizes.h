// The three grid sizes: 0 large, 1 medium, 2 small; one grid square is a centimetre.
#pragma once

#include "platform/programfolder.h"

#include <QDir>
#include <QString>

namespace gridsizes
{

// The size a window starts with, by the width of its client area in pixels.
inline int forClientWidth(int width)
{
    return width <= 640 ? 2 : width <= 800 ? 1 : 0;
}

// The picture of a size; sizes other than medium and small show the large grid.
inline QString pictureFile(int size)
{
    return size == 2 ? QStringLiteral("ccc.gif")
        : size == 1  ? QStringLiteral("bbb.gif")
                     : QStringLiteral("aaa.gif");
}

// Where the picture of a size is: beside the program, whatever the current folder.
inline QString picturePath(int size)
{
    return QDir(programfolder::path()).filePath(pictureFile(size));
}

// Pixels per grid square, which the pictures are drawn with; 0 for no known size.
inline int pixelsPerSquare(int size)
{
    return size == 0 ? 50 : size == 1 ? 40 : size == 2 ? 32 : 0;
}

} // namespace gridsizes

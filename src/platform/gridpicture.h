// Grid pictures are large (they fill a 4K screen) and take a while to decode, so the
// program decodes the one it will need in the background while the main menu is
// shown, keeps the latest one, and decodes only the part a screen can show, keeping
// of it one tile of the grid's period when the picture repeats that way.
// A picture file that is not a regular file, is cut short, or does not decode whole
// as far down as the part shown, leaves the canvas plain.
#pragma once

#include "tiledpicture.h"

#include <QSize>
#include <QString>

// The picture file cropped to at most visible, from its top-left corner, kept as a
// tile when it repeats every period pixels (a grid square); a null picture when the
// file is missing, is no regular file, is cut short, or does not decode whole as far
// down as the part.
TiledPixmap loadGridPicture(const QString &fileName, QSize visible, int period);

// Reads the file and starts decoding the picture on a worker thread, so that a later
// loadGridPicture with the same file and period and a size within visible finds it
// ready.
void prefetchGridPicture(const QString &fileName, QSize visible, int period);

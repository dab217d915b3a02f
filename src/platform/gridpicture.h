// Grid pictures are large (they fill a 4K screen) and take a while to decode, so the
// program decodes the one it will need in the background while the main menu is
// shown, keeps the latest one, and decodes and keeps only the part a screen can show.
// A picture file that is not a regular file, or does not decode whole, leaves the
// canvas plain.
#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

// The picture file cropped to at most visible, from its top-left corner; a null
// pixmap when the file is missing, is no regular file, or does not decode whole.
QPixmap loadGridPicture(const QString &fileName, QSize visible);

// Reads the file and starts decoding the picture on a worker thread, so that a later
// loadGridPicture with the same file and a size within visible finds it ready.
void prefetchGridPicture(const QString &fileName, QSize visible);

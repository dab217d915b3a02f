// Grid pictures are large (they fill a 4K screen); only the part the canvas can
// show is kept in memory.
#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

// The picture file cropped to at most visible, from its top-left corner; a null
// pixmap when the file is missing or cannot be read.
QPixmap loadGridPicture(const QString &fileName, QSize visible);

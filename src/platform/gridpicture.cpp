#include "gridpicture.h"

#include <QImage>
#include <QImageReader>

QPixmap loadGridPicture(const QString &fileName, QSize visible)
{
    QImageReader reader(fileName);
    QImage image = reader.read();
    if (image.isNull())
        return {};
    if (visible.isValid() && (image.width() > visible.width() || image.height() > visible.height()))
        image = image.copy(0, 0, std::min(image.width(), visible.width()),
            std::min(image.height(), visible.height()));
    return QPixmap::fromImage(std::move(image));
}

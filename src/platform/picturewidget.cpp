/*
 * Draws a picture from raw pixel resources, scaled to fill the widget. pixels wraps one resource
 * as an image, and shown picks the first rendering wide enough. paintEvent calls shown on every
 * paint, so the choice follows the current width and device pixel ratio.
 */
#include "picturewidget.h"

#include <QPainter>
#include <QResource>
#include <cstring>

PictureWidget::PictureWidget(const QStringList &renderings, QWidget *parent)
    : QWidget(parent)
    , m_renderings(renderings)
{
}

QImage PictureWidget::pixels(const QString &resource)
{
    const QResource data(resource);
    // The resource begins with two native-endian 32-bit values, width then height, followed by
    // width × height × 4 bytes of premultiplied ARGB.
    quint32 size[2] = {};
    if (!data.isValid() || data.compressionAlgorithm() != QResource::NoCompression
        || data.size() < qint64(sizeof size))
        return {};
    std::memcpy(size, data.data(), sizeof size);
    const qint64 bytes = qint64(size[0]) * size[1] * 4;
    if (size[0] == 0 || size[1] == 0 || size[0] > 16384
        || data.size() - qint64(sizeof size) != bytes)
        return {};
    return QImage(data.data() + sizeof size, int(size[0]), int(size[1]), int(size[0]) * 4,
        QImage::Format_ARGB32_Premultiplied);
}

QImage PictureWidget::shown() const
{
    const qreal pixelsWide = width() * devicePixelRatioF();
    QImage image;
    // A rendering that fails to load counts as too narrow. When none is wide enough, the last one
    // tried is used, which is null if it failed.
    for (const QString &rendering : m_renderings) {
        image = pixels(rendering);
        if (image.width() >= pixelsWide)
            break;
    }
    return image;
}

void PictureWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), shown());
}

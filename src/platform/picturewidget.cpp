#include "picturewidget.h"

#include <QImageReader>
#include <QPainter>

PictureWidget::PictureWidget(const QStringList &renderings, QWidget *parent)
    : QWidget(parent)
    , m_renderings(renderings)
{
}

QImage PictureWidget::shown() const
{
    const qreal pixelsWide = width() * devicePixelRatioF();
    QString file = m_renderings.isEmpty() ? QString() : m_renderings.constLast();
    for (const QString &rendering : m_renderings) {
        if (QImageReader(rendering).size().width() >= pixelsWide) {
            file = rendering;
            break;
        }
    }
    if (file != m_loadedFile) {
        m_loaded = QImage(file);
        m_loadedFile = file;
    }
    return m_loaded;
}

void PictureWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), shown());
}

#include "gridpicture.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QMutex>
#include <future>

namespace
{

QImage decode(const QString &path, QSize visible)
{
    QImageReader reader(path);
    QImage image = reader.read();
    if (image.isNull())
        return {};
    if (!visible.isValid())
        return image;
    const QSize kept = image.size().boundedTo(visible);
    // Copying out nearly the whole picture would hold two of them at once for little
    // gain; the crop pays only where a smaller screen shows a clearly smaller part.
    if (qint64(kept.width()) * kept.height() * 10 >= qint64(image.width()) * image.height() * 9)
        return image;
    return image.copy(QRect(QPoint(0, 0), kept));
}

// The one picture kept: which file (by absolute path, as the current folder can
// change), how much of it, and the decoded image, ready or on its way.
struct Cached {
    QString path;
    QSize visible;
    std::shared_future<QImage> image;
    QPixmap pixmap;
};

QMutex cacheLock;

Cached &cached()
{
    // Made on first use, once the application exists, and emptied while it still
    // does, as pixmaps must be.
    static Cached *cache = [] {
        qAddPostRoutine([] {
            QMutexLocker locker(&cacheLock);
            cached() = {};
        });
        return new Cached;
    }();
    return *cache;
}

bool covers(QSize cached, QSize wanted)
{
    return !cached.isValid()
        || (wanted.isValid() && wanted.width() <= cached.width()
            && wanted.height() <= cached.height());
}

} // namespace

void prefetchGridPicture(const QString &fileName, QSize visible)
{
    const QString path = QFileInfo(fileName).absoluteFilePath();
    QMutexLocker locker(&cacheLock);
    Cached &cache = cached();
    if (cache.path == path && covers(cache.visible, visible))
        return;
    cache = { path, visible, std::async(std::launch::async, decode, path, visible).share(), {} };
}

QPixmap loadGridPicture(const QString &fileName, QSize visible)
{
    const QString path = QFileInfo(fileName).absoluteFilePath();
    QMutexLocker locker(&cacheLock);
    Cached &cache = cached();
    // A picture whose file has gone since it was decoded is not shown any more.
    if (cache.path != path || !covers(cache.visible, visible) || !QFileInfo::exists(path))
        cache = { path, visible, std::async(std::launch::deferred, decode, path, visible).share(),
            {} };
    if (cache.pixmap.isNull() && cache.image.valid()) {
        QImage image = cache.image.get();
        // Dropping the future leaves the image with a single owner, so the pixmap can
        // take its pixels over instead of copying 30 MB.
        cache.image = {};
        cache.pixmap = QPixmap::fromImage(std::move(image));
    }
    return cache.pixmap;
}

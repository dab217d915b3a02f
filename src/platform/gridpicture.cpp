#include "gridpicture.h"

#include "files.h"
#include "gifregion.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QMutex>
#include <future>

namespace
{

// A grid picture is a few hundred kilobytes; a file far larger is no grid picture
// and is not read into memory.
constexpr qint64 maxPictureBytes = 64 * 1024 * 1024;

// A picture that is not a plain GIF goes through Qt's reader, which decodes all of it;
// it is kept as it comes, in one piece.
TiledImage decodeWhole(const QByteArray &bytes, QSize part)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize declared = reader.size();
    QImage image = reader.read();
    // A reader may hand back what it got of a picture cut short; only a whole one
    // is shown.
    if (image.isNull() || (declared.isValid() && image.size() != declared))
        return {};
    const QSize kept = image.size().boundedTo(part);
    if (kept != image.size())
        image = image.copy(QRect(QPoint(0, 0), kept));
    return { std::move(image), kept };
}

// The picture's top-left part of at most visible (all of it for an invalid size),
// as a tile of period where it repeats; a null tile for a picture that does not
// decode whole.
TiledImage decode(const QByteArray &bytes, QSize visible, int period)
{
    const QSize part = visible.isValid() ? visible : QSize(0xFFFF, 0xFFFF);
    std::expected<TiledImage, GifRegionError> region = decodeGifTopLeft(bytes, part, period);
    if (region)
        return std::move(*region);
    if (region.error() == GifRegionError::Damaged)
        return {};
    return decodeWhole(bytes, part);
}

std::shared_future<TiledImage> ready(TiledImage image)
{
    std::promise<TiledImage> promise;
    promise.set_value(std::move(image));
    return promise.get_future().share();
}

// Reads the file here and now, and decodes it on a worker thread (async) or when
// first asked for. The worker only ever decodes bytes already in memory, so waiting
// for it, also when the program ends, is waiting for a bounded computation and
// never for a file.
std::shared_future<TiledImage> startDecoding(
    const QString &path, QSize visible, int period, std::launch policy)
{
    // Only a regular file is read, so that a pipe or a device under the picture's name
    // never holds the program up.
    Result<QByteArray> bytes = readWhole(path, maxPictureBytes);
    if (!bytes)
        return ready({});
    return std::async(policy, decode, std::move(*bytes), visible, period).share();
}

// The one picture kept: which file (by absolute path, as the current folder can
// change), how much of it, its period, and the decoded picture, ready or on its way.
struct Cached {
    QString path;
    QSize visible;
    int period = 0;
    std::shared_future<TiledImage> image;
    TiledPixmap pixmap;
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

// The cache already has, or is decoding, what is asked for.
bool holds(const Cached &cache, const QString &path, QSize visible, int period)
{
    return cache.path == path && cache.period == period && covers(cache.visible, visible);
}

} // namespace

void prefetchGridPicture(const QString &fileName, QSize visible, int period)
{
    const QString path = QFileInfo(fileName).absoluteFilePath();
    QMutexLocker locker(&cacheLock);
    Cached &cache = cached();
    if (holds(cache, path, visible, period))
        return;
    cache = { path, visible, period, startDecoding(path, visible, period, std::launch::async), {} };
}

TiledPixmap loadGridPicture(const QString &fileName, QSize visible, int period)
{
    const QString path = QFileInfo(fileName).absoluteFilePath();
    QMutexLocker locker(&cacheLock);
    Cached &cache = cached();
    // A picture whose file has gone since it was decoded is not shown any more.
    if (!holds(cache, path, visible, period) || !QFileInfo::exists(path))
        cache = { path, visible, period,
            startDecoding(path, visible, period, std::launch::deferred), {} };
    if (cache.pixmap.isNull() && cache.image.valid()) {
        TiledImage image = cache.image.get();
        // Dropping the future leaves the image with a single owner, so the pixmap can
        // take its pixels over instead of copying them.
        cache.image = {};
        cache.pixmap = toPixmap(std::move(image));
    }
    return cache.pixmap;
}

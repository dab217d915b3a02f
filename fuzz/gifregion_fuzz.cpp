// Arbitrary bytes for decoding a GIF's top-left part, which is asked for twice:
// once kept as one tile where the part repeats, once kept whole. The two must agree
// on whether the picture decodes and, if not, why; and where it does, the tile drawn
// over and over must give the whole part pixel for pixel, and be kept small whenever
// the part does repeat.
//
// The input's first five bytes choose what is asked for, the rest is the file:
//   bytes 0-1  part width, little-endian, taken modulo 1201 (0 to 1200)
//   bytes 2-3  part height, little-endian, taken modulo 301 (0 to 300)
//   byte 4     period, taken modulo 65 (0 to 64, 0 keeping the part whole)
// A part this wide is needed for tiles narrower than the part: a tile is widened to a
// strip of whole periods at least 512 pixels wide wherever the part allows.
#include "platform/gifregion.h"

#include <QImage>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace
{

void check(bool condition)
{
    if (!condition)
        std::abort();
}

constexpr size_t choiceBytes = 5;

int word(const uint8_t *data)
{
    return data[0] | (data[1] << 8);
}

// Every pixel of the part equals the one period pixels to its left and the one period
// pixels above it, where those lie in the part.
bool repeats(const QImage &whole, int period)
{
    for (int y = 0; y < whole.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(whole.constScanLine(y));
        const auto *above = y >= period
            ? reinterpret_cast<const QRgb *>(whole.constScanLine(y - period))
            : nullptr;
        for (int x = 0; x < whole.width(); ++x) {
            if (x >= period && row[x] != row[x - period])
                return false;
            if (above && row[x] != above[x])
                return false;
        }
    }
    return true;
}

// The tile drawn from the top-left corner over and over gives whole.
bool expandsTo(const QImage &tile, const QImage &whole)
{
    for (int y = 0; y < whole.height(); ++y) {
        const auto *from = reinterpret_cast<const QRgb *>(tile.constScanLine(y % tile.height()));
        const auto *row = reinterpret_cast<const QRgb *>(whole.constScanLine(y));
        for (int x = 0; x < whole.width(); ++x)
            if (row[x] != from[x % tile.width()])
                return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < choiceBytes)
        return 0;
    const QSize part(word(data) % 1201, word(data + 2) % 301);
    const int period = data[4] % 65;
    const QByteArrayView gif(
        reinterpret_cast<const char *>(data + choiceBytes), qsizetype(size - choiceBytes));

    const std::expected<TiledImage, GifRegionError> tiled = decodeGifTopLeft(gif, part, period);
    const std::expected<TiledImage, GifRegionError> whole = decodeGifTopLeft(gif, part, 0);
    check(tiled.has_value() == whole.has_value());
    if (!whole) {
        check(tiled.error() == whole.error());
        return 0;
    }
    check(tiled->size == whole->size);
    if (part.isEmpty()) {
        check(whole->tile.isNull() && tiled->tile.isNull());
        return 0;
    }

    // A plain picture fills its screen, so the part is bounded by the screen's size.
    check(gif.size() >= 10);
    const QSize screen(word(data + choiceBytes + 6), word(data + choiceBytes + 8));
    check(whole->size == part.boundedTo(screen));
    check(whole->tile.format() == QImage::Format_RGB32);
    check(tiled->tile.format() == QImage::Format_RGB32);
    check(whole->tile.size() == whole->size);
    check(
        tiled->tile.width() <= whole->size.width() && tiled->tile.height() <= whole->size.height());
    check(!tiled->tile.isNull());
    // Anything smaller than the part is a strip of whole periods.
    if (tiled->tile.size() != whole->size) {
        check(period > 0);
        check(tiled->tile.width() == whole->size.width() || tiled->tile.width() % period == 0);
        check(tiled->tile.height() == whole->size.height() || tiled->tile.height() == period);
    }
    check(expandsTo(tiled->tile, whole->tile));
    // A part that repeats is never kept whole.
    if (period > 0 && repeats(whole->tile, period))
        check(tiled->tile.height() <= period && tiled->tile.width() < 512 + period);
    return 0;
}

#include "gifregion.h"

#include "tiledpicture.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace
{

// giflib reads the file through this: the bytes already in memory, front to back.
struct ByteSource {
    QByteArrayView bytes;
    qsizetype pos = 0;
};

int readBytes(GifFileType *gif, GifByteType *to, int count)
{
    auto *source = static_cast<ByteSource *>(gif->UserData);
    const qsizetype left = source->bytes.size() - source->pos;
    const qsizetype given = std::clamp<qsizetype>(count, 0, left);
    std::memcpy(to, source->bytes.data() + source->pos, size_t(given));
    source->pos += given;
    return int(given);
}

struct GifCloser {
    void operator()(GifFileType *gif) const { DGifCloseFile(gif, nullptr); }
};
using GifFile = std::unique_ptr<GifFileType, GifCloser>;

// Where each row of the pixel stream goes: in order, or in the four passes of an
// interlaced image (every 8th row from 0, every 8th from 4, every 4th from 2, every
// 2nd from 1).
class RowOrder
{
public:
    RowOrder(int height, bool interlaced)
        : m_interlaced(interlaced)
        , m_passEnds { (height + 7) / 8, 0, 0 }
    {
        m_passEnds[1] = m_passEnds[0] + (height + 3) / 8;
        m_passEnds[2] = m_passEnds[1] + (height + 1) / 4;
    }

    int rowOf(int streamRow) const
    {
        if (!m_interlaced)
            return streamRow;
        if (streamRow < m_passEnds[0])
            return streamRow * 8;
        if (streamRow < m_passEnds[1])
            return 4 + (streamRow - m_passEnds[0]) * 8;
        if (streamRow < m_passEnds[2])
            return 2 + (streamRow - m_passEnds[1]) * 4;
        return 1 + (streamRow - m_passEnds[2]) * 2;
    }

private:
    bool m_interlaced;
    std::array<int, 3> m_passEnds;
};

// Reads the records up to the first image's descriptor. Of the extensions before it
// only one matters: a graphics control extension that makes a colour see-through,
// which this decoder does not draw. Reports whether one did.
[[nodiscard]] std::expected<bool, GifRegionError> skipToFirstImage(GifFileType *gif)
{
    bool transparent = false;
    while (true) {
        GifRecordType record = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif, &record) == GIF_ERROR)
            return unexpected(GifRegionError::Damaged);
        if (record == IMAGE_DESC_RECORD_TYPE)
            return transparent;
        if (record != EXTENSION_RECORD_TYPE)
            return unexpected(GifRegionError::Damaged); // the trailer: no image at all
        int label = 0;
        GifByteType *block = nullptr; // its length, then its bytes
        if (DGifGetExtension(gif, &label, &block) == GIF_ERROR)
            return unexpected(GifRegionError::Damaged);
        if (label == GRAPHICS_EXT_FUNC_CODE && block && (block[1] & 1))
            transparent = true;
        while (block)
            if (DGifGetExtensionNext(gif, &block) == GIF_ERROR)
                return unexpected(GifRegionError::Damaged);
    }
}

// The colour table of the image, or of the screen when the image has none.
const ColorMapObject *coloursOf(const GifFileType &gif)
{
    return gif.Image.ColorMap ? gif.Image.ColorMap : gif.SColorMap;
}

// Reads the rest of the image's code blocks without decoding them. A file cut short
// ends before its last block, so it is still told from a whole one.
[[nodiscard]] bool skipRestOfImage(GifFileType *gif)
{
    GifByteType *block = nullptr; // its length, then its bytes
    do {
        if (DGifGetCodeNext(gif, &block) == GIF_ERROR)
            return false;
    } while (block);
    return true;
}

// Every bit set in any of the indices.
GifPixelType bitsUsed(const std::vector<GifPixelType> &line)
{
    // Eight indices at a time: the row is as wide as the picture, and this runs on
    // every row decoded.
    std::uint64_t bits = 0;
    size_t i = 0;
    for (; i + 8 <= line.size(); i += 8) {
        std::uint64_t eight = 0;
        std::memcpy(&eight, line.data() + i, 8);
        bits |= eight;
    }
    for (; i < line.size(); ++i)
        bits |= line[i];
    for (int shift = 32; shift >= 8; shift /= 2)
        bits |= bits >> shift;
    return GifPixelType(bits);
}

// Writes the colours of count indices.
void writeColours(
    QRgb *to, const GifPixelType *indices, int count, const std::array<QRgb, 256> &colours)
{
    for (int x = 0; x < count; ++x)
        to[x] = colours[indices[x]];
}

// Hands row y of the part to the collector. Equal indices are equal colours, so a
// row whose indices repeat every period pixels needs only its first tile width
// looked up; any other row is looked up whole, and the collector compares colours.
void collectRow(TileCollector &rows, int y, const GifPixelType *indices, int width, int period,
    const std::array<QRgb, 256> &colours)
{
    if (period > 0 && width > period
        && std::memcmp(indices + period, indices, size_t(width - period)) == 0) {
        writeColours(rows.row(y), indices, rows.repeatingRowWidth(), colours);
        rows.repeatingRowDone(y);
        return;
    }
    writeColours(rows.row(y), indices, width, colours);
    rows.rowDone(y);
}

} // namespace

std::expected<TiledImage, GifRegionError> decodeGifTopLeft(
    QByteArrayView bytes, QSize part, int period)
{
    if (bytes.size() < 13
        || (!bytes.startsWith(QByteArrayView("GIF87a"))
            && !bytes.startsWith(QByteArrayView("GIF89a"))))
        return unexpected(GifRegionError::NotGif);
    // Every error giflib reports from here on (a file cut short, a broken code stream,
    // memory that is not there) means the first image does not decode whole.
    ByteSource source { bytes };
    const GifFile gif(DGifOpen(&source, readBytes, nullptr));
    if (!gif || gif->SWidth == 0 || gif->SHeight == 0)
        return unexpected(GifRegionError::Damaged);
    const std::expected<bool, GifRegionError> transparent = skipToFirstImage(gif.get());
    if (!transparent)
        return unexpected(transparent.error());
    if (DGifGetImageDesc(gif.get()) == GIF_ERROR)
        return unexpected(GifRegionError::Damaged);

    const GifImageDesc &image = gif->Image;
    const int width = image.Width, height = image.Height;
    if (width == 0 || height == 0)
        return unexpected(GifRegionError::Damaged);
    // Around an image smaller than its screen the screen's background shows, which
    // this decoder does not paint.
    const bool fillsScreen
        = image.Left == 0 && image.Top == 0 && width == gif->SWidth && height == gif->SHeight;
    const ColorMapObject *table = coloursOf(*gif);
    const bool plain = !*transparent && fillsScreen && table;
    std::array<QRgb, 256> colours {};
    if (table)
        for (int i = 0; i < table->ColorCount; ++i)
            colours[size_t(i)]
                = qRgb(table->Colors[i].Red, table->Colors[i].Green, table->Colors[i].Blue);

    TileCollector rows(period);
    const QSize kept = part.boundedTo(QSize(width, height));
    const bool writing = plain && !kept.isEmpty();
    if (writing && !rows.begin(kept))
        return unexpected(GifRegionError::Damaged);
    // Rows are decoded until the part's last one is in (with interlaced rows, that is
    // in the last pass); the blocks of the rows below are read, not decoded.
    const RowOrder order(height, image.Interlace);
    std::vector<GifPixelType> line(static_cast<size_t>(width));
    GifPixelType used = 0; // every colour index met, bit by bit
    int partRowsLeft = writing ? kept.height() : -1;
    int streamRow = 0;
    for (; streamRow < height && partRowsLeft != 0; ++streamRow) {
        if (DGifGetLine(gif.get(), line.data(), width) == GIF_ERROR)
            return unexpected(GifRegionError::Damaged);
        used |= bitsUsed(line);
        const int y = order.rowOf(streamRow);
        if (!writing || y >= kept.height())
            continue;
        collectRow(rows, y, line.data(), kept.width(), period, colours);
        --partRowsLeft;
    }
    // giflib reads past the image's blocks itself once its last row is decoded.
    if (streamRow < height && !skipRestOfImage(gif.get()))
        return unexpected(GifRegionError::Damaged);
    // A table holds a power of two of colours, so an index beyond it sets a bit
    // that no index within it has.
    if (!plain || used >= table->ColorCount)
        return unexpected(GifRegionError::NotPlain);
    if (!writing)
        return TiledImage {};
    TiledImage picture = rows.take();
    if (picture.tile.isNull())
        return unexpected(GifRegionError::Damaged);
    return picture;
}

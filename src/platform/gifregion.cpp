#include "gifregion.h"

#include "tiledpicture.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace
{

constexpr int maxCodes = 4096; // LZW codes in a GIF are at most 12 bits

// The image data: sub-blocks of at most 255 bytes, read as one stream of LZW codes,
// least significant bit first, up to the empty block that ends them or the end of
// the file, whichever comes first.
class CodeReader
{
public:
    CodeReader(QByteArrayView bytes, qsizetype pos)
        : m_bytes(bytes)
        , m_pos(pos)
    {
    }

    // The next code of size bits, or -1 once the data has ended.
    int next(int size)
    {
        while (m_bits < size) {
            const int byte = nextByte();
            if (byte < 0)
                return -1;
            m_acc |= std::uint32_t(byte) << m_bits;
            m_bits += 8;
        }
        const int code = int(m_acc & ((1u << size) - 1));
        m_acc >>= size;
        m_bits -= size;
        return code;
    }

private:
    int nextByte()
    {
        if (m_blockLeft == 0) {
            if (m_pos >= m_bytes.size())
                return -1;
            m_blockLeft = std::uint8_t(m_bytes[m_pos++]);
            if (m_blockLeft == 0) {
                m_pos = m_bytes.size(); // the data is over for good
                return -1;
            }
        }
        if (m_pos >= m_bytes.size())
            return -1;
        --m_blockLeft;
        return std::uint8_t(m_bytes[m_pos++]);
    }

    QByteArrayView m_bytes;
    qsizetype m_pos;
    int m_blockLeft = 0;
    std::uint32_t m_acc = 0;
    int m_bits = 0;
};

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

    bool interlaced() const { return m_interlaced; }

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

// The LZW decoder of one image, handing on the rows of the part, row by row, and
// counting the pixels outside it.
class RegionDecoder
{
public:
    // part: where the rows go, or none to check the stream only.
    RegionDecoder(int width, int height, bool interlaced, int minCodeSize,
        const std::array<QRgb, maxCodes> &colours, int colourCount, TileCollector *part,
        QSize partSize)
        : m_width(width)
        , m_total(qint64(width) * height)
        , m_rows(height, interlaced)
        , m_clear(1 << minCodeSize)
        , m_minCodeSize(minCodeSize)
        , m_colours(colours)
        , m_colourCount(colourCount)
        , m_part(part)
        , m_partWidth(part ? partSize.width() : 0)
        , m_partHeight(part ? partSize.height() : 0)
    {
        for (int code = 0; code < m_clear; ++code) {
            m_prefix[size_t(code)] = 0;
            m_suffix[size_t(code)] = std::uint16_t(code);
            m_first[size_t(code)] = std::uint16_t(code);
            m_length[size_t(code)] = 1;
        }
        restartTable();
    }

    // Runs the code stream; false when it breaks or ends before the last pixel.
    bool run(CodeReader &reader)
    {
        const int endOfData = m_clear + 1;
        int previous = -1;
        while (m_produced < m_total) {
            const int code = reader.next(m_codeSize);
            if (code < 0 || code == endOfData)
                break;
            if (code == m_clear) {
                restartTable();
                previous = -1;
                continue;
            }
            if (code < m_clear && code >= m_colourCount)
                m_plain = false;
            if (previous < 0) {
                if (code > m_clear)
                    return false; // no string but the single colours exists yet
            } else if (code < m_next) {
                add(previous, m_first[size_t(code)]);
            } else if (code == m_next && m_next < maxCodes) {
                add(previous, m_first[size_t(previous)]);
            } else {
                return false;
            }
            put(code);
            previous = code;
        }
        return m_produced >= m_total;
    }

    // Every colour came from the table.
    bool plain() const { return m_plain; }

private:
    void restartTable()
    {
        m_codeSize = m_minCodeSize + 1;
        m_next = m_clear + 2;
    }

    void add(int prefix, int lastColour)
    {
        if (m_next >= maxCodes)
            return; // a full table stays as it is until the next clear code
        const size_t entry = size_t(m_next);
        m_prefix[entry] = std::uint16_t(prefix);
        m_suffix[entry] = std::uint16_t(lastColour);
        m_first[entry] = m_first[size_t(prefix)];
        m_length[entry] = std::uint16_t(m_length[size_t(prefix)] + 1);
        ++m_next;
        if (m_next == (1 << m_codeSize) && m_codeSize < 12)
            ++m_codeSize;
    }

    // Places the string of code at the current position of the pixel stream.
    void put(int code)
    {
        const qint64 start = m_produced;
        const int length = m_length[size_t(code)];
        m_produced += length;
        if (!m_plain || m_belowPart || start >= m_total)
            return;
        const qint64 end = std::min(m_produced, m_total);
        int streamRow = int(start / m_width);
        int x = int(start % m_width);
        if (!m_rows.interlaced() && streamRow >= m_partHeight) {
            // In stream order nothing further reaches the part: only count from here.
            m_belowPart = true;
            return;
        }
        bool spelt = false;
        qint64 at = start;
        while (at < end) {
            const int run = int(std::min<qint64>(end - at, m_width - x));
            const int y = m_rows.rowOf(streamRow);
            if (y < m_partHeight && x < m_partWidth) {
                if (!spelt) {
                    spell(code, length);
                    spelt = true;
                }
                // A row's first pixels always start a run, so the row asked for
                // here serves the runs that follow until the row is done.
                if (x == 0)
                    m_line = m_part->row(y);
                const int kept = std::min(run, m_partWidth - x);
                const std::uint16_t *from = m_string.data() + (at - start);
                for (int i = 0; i < kept; ++i)
                    m_line[x + i] = m_colours[from[i]];
            }
            if (y < m_partHeight && x + run == m_width)
                m_part->rowDone(y);
            at += run;
            x = 0;
            ++streamRow;
        }
    }

    // Writes out the colours of code's string, first to last.
    void spell(int code, int length)
    {
        for (int i = length - 1; i >= 0; --i) {
            m_string[size_t(i)] = m_suffix[size_t(code)];
            code = m_prefix[size_t(code)];
        }
    }

    const int m_width;
    const qint64 m_total;
    const RowOrder m_rows;
    const int m_clear;
    const int m_minCodeSize;
    const std::array<QRgb, maxCodes> &m_colours;
    const int m_colourCount;
    TileCollector *m_part;
    QRgb *m_line = nullptr;
    const int m_partWidth;
    const int m_partHeight;

    std::array<std::uint16_t, maxCodes> m_prefix {};
    std::array<std::uint16_t, maxCodes> m_suffix {};
    std::array<std::uint16_t, maxCodes> m_first {};
    std::array<std::uint16_t, maxCodes> m_length {};
    std::array<std::uint16_t, maxCodes> m_string {};
    int m_codeSize = 0;
    int m_next = 0;
    qint64 m_produced = 0;
    bool m_plain = true;
    bool m_belowPart = false;
};

int word(QByteArrayView bytes, qsizetype at)
{
    return std::uint8_t(bytes[at]) | (std::uint8_t(bytes[at + 1]) << 8);
}

// Reads a colour table of count entries at pos into colours; false when the file
// ends inside it.
bool readColours(
    QByteArrayView bytes, qsizetype &pos, int count, std::array<QRgb, maxCodes> &colours)
{
    if (bytes.size() - pos < qsizetype(count) * 3)
        return false;
    for (int i = 0; i < count; ++i, pos += 3)
        colours[size_t(i)] = qRgb(
            std::uint8_t(bytes[pos]), std::uint8_t(bytes[pos + 1]), std::uint8_t(bytes[pos + 2]));
    return true;
}

// Steps over a run of sub-blocks up to and including the empty one; false when the
// file ends first.
bool skipBlocks(QByteArrayView bytes, qsizetype &pos)
{
    while (pos < bytes.size()) {
        const int size = std::uint8_t(bytes[pos++]);
        if (size == 0)
            return true;
        pos += size;
    }
    return false;
}

} // namespace

Result<TiledImage, GifRegionError> decodeGifTopLeft(QByteArrayView bytes, QSize part, int period)
{
    if (bytes.size() < 13
        || (!bytes.startsWith(QByteArrayView("GIF87a"))
            && !bytes.startsWith(QByteArrayView("GIF89a"))))
        return unexpected(GifRegionError::NotGif);
    const int screenWidth = word(bytes, 6);
    const int screenHeight = word(bytes, 8);
    const int screenFlags = std::uint8_t(bytes[10]);
    if (screenWidth == 0 || screenHeight == 0)
        return unexpected(GifRegionError::Damaged);

    qsizetype pos = 13;
    std::array<QRgb, maxCodes> colours {};
    int colourCount = 0;
    if (screenFlags & 0x80) {
        colourCount = 2 << (screenFlags & 7);
        if (!readColours(bytes, pos, colourCount, colours))
            return unexpected(GifRegionError::Damaged);
    }

    bool plain = true;
    while (true) {
        if (pos >= bytes.size())
            return unexpected(GifRegionError::Damaged); // no image at all
        const int introducer = std::uint8_t(bytes[pos++]);
        if (introducer == 0x21) { // an extension: only transparency matters here
            if (pos + 1 >= bytes.size())
                return unexpected(GifRegionError::Damaged);
            const int label = std::uint8_t(bytes[pos++]);
            if (label == 0xF9 && pos + 1 < bytes.size() && (std::uint8_t(bytes[pos + 1]) & 1))
                plain = false;
            if (!skipBlocks(bytes, pos))
                return unexpected(GifRegionError::Damaged);
            continue;
        }
        if (introducer != 0x2C)
            return unexpected(GifRegionError::Damaged); // the trailer, or no GIF block
        break;
    }

    if (bytes.size() - pos < 10)
        return unexpected(GifRegionError::Damaged);
    const int left = word(bytes, pos), top = word(bytes, pos + 2);
    const int width = word(bytes, pos + 4), height = word(bytes, pos + 6);
    const int imageFlags = std::uint8_t(bytes[pos + 8]);
    pos += 9;
    if (width == 0 || height == 0)
        return unexpected(GifRegionError::Damaged);
    // Around an image smaller than its screen the screen's background shows, which
    // this decoder does not paint.
    if (left != 0 || top != 0 || width != screenWidth || height != screenHeight)
        plain = false;
    if (imageFlags & 0x80) {
        colourCount = 2 << (imageFlags & 7);
        if (!readColours(bytes, pos, colourCount, colours))
            return unexpected(GifRegionError::Damaged);
    }
    if (colourCount == 0)
        plain = false;
    if (pos >= bytes.size())
        return unexpected(GifRegionError::Damaged);
    const int minCodeSize = std::uint8_t(bytes[pos++]);
    if (minCodeSize < 1 || minCodeSize > 11)
        return unexpected(GifRegionError::Damaged);

    TileCollector rows(period);
    const QSize kept = part.boundedTo(QSize(width, height));
    const bool writing = plain && !kept.isEmpty();
    if (writing && !rows.begin(kept))
        return unexpected(GifRegionError::Damaged);
    CodeReader reader(bytes, pos);
    RegionDecoder decoder(width, height, imageFlags & 0x40, minCodeSize, colours, colourCount,
        writing ? &rows : nullptr, kept);
    if (!decoder.run(reader))
        return unexpected(GifRegionError::Damaged);
    if (!plain || !decoder.plain())
        return unexpected(GifRegionError::NotPlain);
    if (!writing)
        return TiledImage {};
    TiledImage image = rows.take();
    if (image.tile.isNull())
        return unexpected(GifRegionError::Damaged);
    return image;
}

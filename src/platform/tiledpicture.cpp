#include "tiledpicture.h"

#include <QPainter>

#include <algorithm>
#include <cstring>

namespace
{

// A tile is at least this wide where the picture allows, so that painting copies
// runs of pixels rather than one period at a time.
constexpr int minimumTileWidth = 512;

// Fills a row of width pixels whose first written ones repeat across it: each copy
// doubles what is there, so a wide row takes a few copies, not one per tile.
void extendRow(QRgb *row, int width, int written)
{
    for (int x = written; x < width;) {
        const int count = std::min(x, width - x);
        std::memcpy(row + x, row, size_t(count) * sizeof(QRgb));
        x += count;
    }
}

} // namespace

QImage TiledPixmap::toImage() const
{
    if (isNull())
        return {};
    if (tile.size() == size)
        return tile.toImage();
    QImage whole(size, QImage::Format_RGB32);
    QPainter painter(&whole);
    drawTiled(painter, whole.rect(), *this);
    return whole;
}

TiledPixmap toPixmap(TiledImage &&image)
{
    // A tile with a single owner lends its pixels to the pixmap instead of copying.
    return { QPixmap::fromImage(std::move(image.tile)), image.size };
}

void drawTiled(QPainter &painter, const QRect &area, const TiledPixmap &picture)
{
    const QRect shown = area.intersected(picture.rect());
    if (shown.isEmpty())
        return;
    // Tile by tile, each a plain copy of pixels: QPainter::drawTiledPixmap fills
    // large areas on a pool of threads, whose hand-overs cost a drag more than the
    // copying itself.
    const int width = picture.tile.width();
    const int height = picture.tile.height();
    for (int y = shown.top() - shown.top() % height; y <= shown.bottom(); y += height) {
        for (int x = shown.left() - shown.left() % width; x <= shown.right(); x += width) {
            const QRect cell = QRect(x, y, width, height).intersected(shown);
            painter.drawPixmap(cell.topLeft(), picture.tile, cell.translated(-x, -y));
        }
    }
}

TileCollector::TileCollector(int period)
    : m_period(period)
{
}

bool TileCollector::begin(QSize size)
{
    m_size = size;
    m_repeatingRowWidth = size.width();
    if (m_period <= 0 || size.isEmpty())
        return keepWhole();
    const int periods = (minimumTileWidth + m_period - 1) / m_period;
    const QSize tile(std::min(size.width(), m_period * periods), std::min(size.height(), m_period));
    m_tile = QImage(tile, QImage::Format_RGB32);
    if (m_tile.isNull()) {
        m_failed = true;
        return false;
    }
    m_repeatingRowWidth = tile.width();
    m_tileRowSeen.assign(size_t(tile.height()), false);
    m_row.resize(size_t(size.width()));
    return true;
}

QRgb *TileCollector::row(int y)
{
    if (repeating())
        return m_row.data();
    return reinterpret_cast<QRgb *>(m_whole.scanLine(y));
}

void TileCollector::rowDone(int y)
{
    if (!repeating())
        return;
    const int width = m_size.width();
    // A row repeats the period when each pixel equals the one a period before it.
    const bool repeats = width <= m_period
        || std::memcmp(
               m_row.data() + m_period, m_row.data(), size_t(width - m_period) * sizeof(QRgb))
            == 0;
    if (!repeats || !takeIntoTile(y))
        keepWholeFrom(y, width);
}

void TileCollector::repeatingRowDone(int y)
{
    if (!repeating()) {
        extendRow(
            reinterpret_cast<QRgb *>(m_whole.scanLine(y)), m_size.width(), m_repeatingRowWidth);
        return;
    }
    if (!takeIntoTile(y))
        keepWholeFrom(y, m_repeatingRowWidth);
}

// A row that repeats across agrees with the tile when it equals the tile's row,
// or when it is the first row the tile has for its place, which it then becomes.
bool TileCollector::takeIntoTile(int y)
{
    const int tileY = y % m_tile.height();
    auto *tileRow = reinterpret_cast<QRgb *>(m_tile.scanLine(tileY));
    const size_t rowBytes = size_t(m_tile.width()) * sizeof(QRgb);
    if (m_tileRowSeen[size_t(tileY)])
        return std::memcmp(tileRow, m_row.data(), rowBytes) == 0;
    std::memcpy(tileRow, m_row.data(), rowBytes);
    m_tileRowSeen[size_t(tileY)] = true;
    return true;
}

// Row y, of which the first written pixels are in m_row and any beyond them repeat
// those, is the first that breaks the tile.
void TileCollector::keepWholeFrom(int y, int written)
{
    if (!keepWhole())
        return;
    auto *to = reinterpret_cast<QRgb *>(m_whole.scanLine(y));
    std::memcpy(to, m_row.data(), size_t(written) * sizeof(QRgb));
    extendRow(to, m_size.width(), written);
    m_row = {};
}

bool TileCollector::keepWhole()
{
    m_whole = QImage(m_size, QImage::Format_RGB32);
    if (m_whole.isNull()) {
        m_failed = true;
        return false;
    }
    // The rows seen so far all repeated the tile; rows not yet seen get the same and
    // are written over when they come.
    if (repeating()) {
        for (int y = 0; y < m_size.height(); ++y) {
            const int tileRow = y % m_tile.height();
            if (!m_tileRowSeen[size_t(tileRow)])
                continue;
            auto *to = reinterpret_cast<QRgb *>(m_whole.scanLine(y));
            std::memcpy(to, m_tile.constScanLine(tileRow), size_t(m_tile.width()) * sizeof(QRgb));
            extendRow(to, m_size.width(), m_tile.width());
        }
    }
    m_tile = QImage();
    m_tileRowSeen.clear();
    return true;
}

TiledImage TileCollector::take()
{
    if (m_failed)
        return {};
    if (!repeating())
        return { std::move(m_whole), m_size };
    if (std::find(m_tileRowSeen.begin(), m_tileRowSeen.end(), false) != m_tileRowSeen.end())
        return {};
    return { std::move(m_tile), m_size };
}

#include "tiledpicture.h"

#include <QPainter>

#include <algorithm>
#include <cstring>

namespace
{

// A tile is at least this wide where the picture allows, so that painting copies
// runs of pixels rather than one period at a time.
constexpr int minimumTileWidth = 512;

// Fills a row of width pixels with the tile row from, over and over.
void repeatRow(QRgb *to, int width, const QRgb *from, int tileWidth)
{
    for (int x = 0; x < width; x += tileWidth)
        std::memcpy(to + x, from, size_t(std::min(tileWidth, width - x)) * sizeof(QRgb));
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
    if (m_period <= 0 || size.isEmpty())
        return keepWhole();
    const int periods = (minimumTileWidth + m_period - 1) / m_period;
    const QSize tile(std::min(size.width(), m_period * periods), std::min(size.height(), m_period));
    m_tile = QImage(tile, QImage::Format_RGB32);
    if (m_tile.isNull()) {
        m_failed = true;
        return false;
    }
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
    const int tileWidth = m_tile.width();
    const int tileY = y % m_tile.height();
    auto *tileRow = reinterpret_cast<QRgb *>(m_tile.scanLine(tileY));
    const size_t seen = size_t(tileY);
    // A row repeats the period when each pixel equals the one a period before it.
    const bool repeats = width <= m_period
        || std::memcmp(
               m_row.data() + m_period, m_row.data(), size_t(width - m_period) * sizeof(QRgb))
            == 0;
    if (repeats && !m_tileRowSeen[seen]) {
        std::memcpy(tileRow, m_row.data(), size_t(tileWidth) * sizeof(QRgb));
        m_tileRowSeen[seen] = true;
        return;
    }
    if (repeats && std::memcmp(tileRow, m_row.data(), size_t(tileWidth) * sizeof(QRgb)) == 0)
        return;
    if (!keepWhole())
        return;
    std::memcpy(m_whole.scanLine(y), m_row.data(), size_t(width) * sizeof(QRgb));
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
            if (m_tileRowSeen[size_t(tileRow)])
                repeatRow(reinterpret_cast<QRgb *>(m_whole.scanLine(y)), m_size.width(),
                    reinterpret_cast<const QRgb *>(m_tile.constScanLine(tileRow)), m_tile.width());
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

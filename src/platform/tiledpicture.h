// A picture that repeats, such as a grid of squares, kept as one tile: the tile is
// drawn over and over from the picture's top-left corner up to the picture's size,
// so a grid that fills a 4K screen costs no more than a strip of a few squares. A
// picture that does not repeat is kept whole, as a single tile of its own size; it
// is drawn the same way.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QSize>

#include <vector>

class QPainter;

// As decoded, on any thread.
struct TiledImage {
    QImage tile;
    QSize size;
};

// As the canvas keeps and paints it.
struct TiledPixmap {
    QPixmap tile;
    QSize size;

    bool isNull() const { return tile.isNull(); }
    QRect rect() const { return isNull() ? QRect() : QRect(QPoint(0, 0), size); }
    // The whole picture, tile after tile.
    QImage toImage() const;
};

TiledPixmap toPixmap(TiledImage &&image);

// Paints the part of picture that lies in area, each pixel where the whole picture
// would have it.
void drawTiled(QPainter &painter, const QRect &area, const TiledPixmap &picture);

// Takes a picture's rows, one at a time in any order, and keeps one tile of period ×
// period pixels (widened to a strip of whole periods, which paints faster) while
// every row repeats it; the first row that does not turns the collector to keeping
// the whole picture, with the rows seen so far rebuilt from the tile. So a repeating
// picture never needs its whole size in memory, and any other is kept exactly.
class TileCollector
{
public:
    // A period of 0 or less keeps the whole picture from the start.
    explicit TileCollector(int period);

    // The picture's size, before any row; false when the memory for it is not there.
    [[nodiscard]] bool begin(QSize size);
    // Where row y is to be written: size.width() pixels.
    QRgb *row(int y);
    // Row y has been written whole.
    void rowDone(int y);
    // How many pixels from the left make a row that repeats every period pixels
    // across: the tile's width. A caller that knows a row does so (from the colour
    // indices it came from, say) writes only these and calls repeatingRowDone, which
    // spares converting and comparing the rest of a wide row.
    int repeatingRowWidth() const { return m_repeatingRowWidth; }
    // Row y has been written as far as repeatingRowWidth(), and repeats every period
    // pixels across.
    void repeatingRowDone(int y);
    // The picture; a null tile when memory ran out or a row never came.
    TiledImage take();

private:
    // Still keeping one tile, as every row so far has repeated it.
    bool repeating() const { return !m_tile.isNull(); }
    bool keepWhole();
    bool takeIntoTile(int y);
    void keepWholeFrom(int y, int written);

    int m_period;
    int m_repeatingRowWidth = 0;
    QSize m_size;
    QImage m_tile;
    std::vector<bool> m_tileRowSeen;
    std::vector<QRgb> m_row;
    QImage m_whole;
    bool m_failed = false;
};

#include "platform/tiledpicture.h"

#include <QPainter>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace
{

// A picture of 37 × 23 pixel cells, each pixel of a cell its own colour, so that a
// pixel drawn from the wrong place in the tile shows.
QImage repeatingPicture(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb((x % 37) * 6, (y % 23) * 11, (x % 37 + y % 23) * 3));
    return image;
}

// The canvas as the widget paints it: grey outside the picture, areas one by one.
QImage painted(const QSize canvas, qreal ratio, const std::vector<QRect> &areas,
    const std::function<void(QPainter &, const QRect &)> &paint)
{
    QImage image(canvas * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::gray);
    QPainter painter(&image);
    for (const QRect &area : areas) {
        painter.setClipRect(area);
        paint(painter, area);
    }
    return image;
}

} // namespace

// Every area the canvas repaints, wherever it starts against the tile, at whole and
// fractional device pixel ratios (where tile edges fall between device pixels), shows
// the same pixels as the whole picture drawn there; the tile is never drawn beyond the
// picture's own size.
TEST(TiledPicture, AreasShowTheWholePicturesPixels)
{
    const QSize size(400, 150);
    const QImage whole = repeatingPicture(size);
    const QPixmap wholePixmap = QPixmap::fromImage(whole);
    const TiledPixmap tiled { QPixmap::fromImage(whole.copy(0, 0, 74, 46)), size };
    const std::vector<QRect> areas = { QRect(0, 0, 500, 200), QRect(37, 23, 1, 1),
        QRect(3, 140, 120, 40), QRect(351, 7, 90, 77), QRect(74, 46, 74, 46), QRect(399, 149, 5, 5),
        QRect(410, 0, 20, 20) };
    for (const qreal ratio : { 1.0, 1.25, 1.5, 2.0 }) {
        for (const QRect &area : areas) {
            SCOPED_TRACE("ratio " + std::to_string(ratio) + " area at " + std::to_string(area.x())
                + "," + std::to_string(area.y()));
            const QImage expected
                = painted(QSize(450, 220), ratio, { area }, [&](QPainter &painter, const QRect &r) {
                      const QRect shown = r.intersected(whole.rect());
                      if (!shown.isEmpty())
                          painter.drawPixmap(shown.topLeft(), wholePixmap, shown);
                  });
            const QImage actual = painted(QSize(450, 220), ratio, { area },
                [&](QPainter &painter, const QRect &r) { drawTiled(painter, r, tiled); });
            EXPECT_TRUE(actual == expected);
        }
    }
    EXPECT_TRUE(tiled.toImage() == whole);
}

// A row its caller knows to repeat across (as the decoder knows from the colour
// indices) is written only as far as repeatingRowWidth(); the pixels beyond are left
// as they were, here garbage. The collector keeps the same picture from it as from
// the whole row: one tile while the picture repeats, and the whole picture, exact,
// once a row breaks the tile, whether that row repeats across or not.
TEST(TiledPicture, RowsKnownToRepeatAcrossNeedOnlyTheirFirstTileWidth)
{
    const int period = 37;
    const QSize size(1300, 100);
    const auto cell
        = [](int x, int y) { return qRgb((x % 37) * 6, (y % 37) * 6, (x % 37 + y % 37) * 3); };
    const struct {
        const char *what;
        std::function<QRgb(int, int)> pixel;
        bool tiled;
    } cases[] = {
        { "repeating", cell, true },
        { "a row repeating across breaks the tile",
            [&](int x, int y) { return cell(x, y == 60 ? 3 : y); }, false },
        { "repeating down every 20 rows", [&](int x, int y) { return cell(x, y % 20); }, false },
        { "a row not repeating across",
            [&](int x, int y) { return x == 900 && y == 50 ? qRgb(1, 2, 3) : cell(x, y); }, false },
        { "the first row not repeating across",
            [&](int x, int y) { return x == 1000 && y == 0 ? qRgb(1, 2, 3) : cell(x, y); }, false },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QImage whole(size, QImage::Format_RGB32);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                whole.setPixel(x, y, c.pixel(x, y));

        TileCollector wholeRows(period), shortRows(period);
        ASSERT_TRUE(wholeRows.begin(size));
        ASSERT_TRUE(shortRows.begin(size));
        int rowsGivenShort = 0;
        for (int y = 0; y < size.height(); ++y) {
            const auto *from = reinterpret_cast<const QRgb *>(whole.constScanLine(y));
            std::copy(from, from + size.width(), wholeRows.row(y));
            wholeRows.rowDone(y);

            QRgb *to = shortRows.row(y);
            if (!std::equal(from + period, from + size.width(), from)) {
                std::copy(from, from + size.width(), to);
                shortRows.rowDone(y);
                continue;
            }
            std::fill(to, to + size.width(), qRgb(255, 0, 255));
            std::copy(from, from + shortRows.repeatingRowWidth(), to);
            shortRows.repeatingRowDone(y);
            ++rowsGivenShort;
        }
        EXPECT_GE(rowsGivenShort, size.height() - 1);

        const TiledImage expected = wholeRows.take();
        TiledImage kept = shortRows.take();
        ASSERT_FALSE(kept.tile.isNull());
        EXPECT_EQ(kept.size, size);
        EXPECT_EQ(kept.tile.size(), expected.tile.size());
        EXPECT_EQ(kept.tile.size() != size, c.tiled);
        EXPECT_TRUE(toPixmap(std::move(kept)).toImage() == whole);
    }
}

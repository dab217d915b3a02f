#include "platform/tiledpicture.h"

#include <QPainter>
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

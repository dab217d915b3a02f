// Decodes the top-left part of a GIF picture without ever holding the whole of it:
// giflib hands over the first image one row at a time, what lies outside the part is
// dropped as it comes, and a part that repeats is kept as one tile. A grid picture
// drawn for a 4K screen thus costs a few squares. Once the part's rows are in, the
// rest of the image is read but not decoded: a file cut short is still told from a
// whole one, and a part smaller than the screen costs less to decode.
#pragma once

#include "result.h"
#include "tiledpicture.h"

#include <QByteArrayView>
#include <QImage>
#include <QSize>

enum class GifRegionError {
    NotGif, // the bytes do not start as a GIF does
    Damaged, // a GIF whose first image does not decode whole
    // A whole GIF this decoder does not draw: transparency, an image that does not
    // cover its screen, no colour table, or colours beyond its table in the rows it
    // decodes.
    NotPlain,
};

// The first image's top-left part of at most part (bounded by the picture's own
// size), in QImage::Format_RGB32: one tile when the part repeats every period pixels
// across and down (see TileCollector), else the whole part. An empty part gives a
// null tile.
[[nodiscard]] std::expected<TiledImage, GifRegionError> decodeGifTopLeft(
    QByteArrayView bytes, QSize part, int period = 0);

#include "platform/gifregion.h"
#include "platform/gridpicture.h"
#include "support/testfiles.h"
#include "workspace/gridsizes.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

QString shippedPicture(const QString &name)
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
}

// The whole picture as Qt's own reader decodes it.
QImage decodedByQt(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader(&buffer).read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Empty when the two images are the same size and equal pixel for pixel, otherwise
// where they first differ.
std::string difference(const QImage &shown, const QImage &expected)
{
    if (shown.size() != expected.size())
        return "size " + std::to_string(shown.width()) + "x" + std::to_string(shown.height())
            + " instead of " + std::to_string(expected.width()) + "x"
            + std::to_string(expected.height());
    // As the screen shows them: a see-through pixel is one, whatever colour it hides.
    const QImage a = shown.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage b = expected.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const qsizetype rowBytes = qsizetype(a.width()) * 4;
    for (int y = 0; y < a.height(); ++y) {
        if (std::memcmp(a.constScanLine(y), b.constScanLine(y), size_t(rowBytes)) == 0)
            continue;
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                char text[96];
                std::snprintf(text, sizeof text, "pixel (%d, %d) is %08x instead of %08x", x, y,
                    a.pixel(x, y), b.pixel(x, y));
                return text;
            }
    }
    return {};
}

// A small GIF writer for the pictures the tests need: a colour table of a power of
// two entries, in the image or for the screen, rows in order or interlaced, and a
// code table that either starts again when full (as the program's own pictures do)
// or stays full.
struct GifLayout {
    int width = 0;
    int height = 0;
    int colourBits = 1; // 2 ^ colourBits colours
    bool interlaced = false;
    bool localTable = false;
    bool clearWhenFull = true;
};

class BitWriter
{
public:
    void put(int code, int size)
    {
        m_acc |= quint64(code) << m_bits;
        m_bits += size;
        while (m_bits >= 8) {
            m_bytes.append(char(m_acc & 0xFF));
            m_acc >>= 8;
            m_bits -= 8;
        }
    }
    QByteArray finish()
    {
        if (m_bits > 0)
            m_bytes.append(char(m_acc & 0xFF));
        return m_bytes;
    }

private:
    QByteArray m_bytes;
    quint64 m_acc = 0;
    int m_bits = 0;
};

QByteArray lzw(const std::vector<int> &indices, int minCodeSize, bool clearWhenFull)
{
    const int clear = 1 << minCodeSize;
    BitWriter out;
    std::map<std::pair<int, int>, int> table;
    int next = clear + 2;
    int size = minCodeSize + 1;
    out.put(clear, size);
    int string = indices.front();
    for (size_t i = 1; i < indices.size(); ++i) {
        const int c = indices[i];
        const auto known = table.find({ string, c });
        if (known != table.end()) {
            string = known->second;
            continue;
        }
        out.put(string, size);
        if (next < 4096) {
            table[{ string, c }] = next;
            if (next == (1 << size) && size < 12)
                ++size;
            ++next;
        } else if (clearWhenFull) {
            out.put(clear, size);
            table.clear();
            next = clear + 2;
            size = minCodeSize + 1;
        }
        string = c;
    }
    out.put(string, size);
    out.put(clear + 1, size);
    return out.finish();
}

void putWord(QByteArray &bytes, int value)
{
    bytes.append(char(value & 0xFF));
    bytes.append(char(value >> 8));
}

// pixels holds the colour index of each pixel, row by row from the top.
QByteArray writeGif(const GifLayout &layout, const std::vector<int> &pixels)
{
    const int colours = 1 << layout.colourBits;
    QByteArray table;
    for (int i = 0; i < colours; ++i)
        table.append(char(i * 37)).append(char(255 - i * 11)).append(char(i * 101));
    const int tableFlags = 0x80 | (layout.colourBits - 1);

    QByteArray gif("GIF89a");
    putWord(gif, layout.width);
    putWord(gif, layout.height);
    gif.append(char(layout.localTable ? 0 : tableFlags | ((layout.colourBits - 1) << 4)));
    gif.append('\0').append('\0');
    if (!layout.localTable)
        gif.append(table);
    gif.append(char(0x2C));
    putWord(gif, 0);
    putWord(gif, 0);
    putWord(gif, layout.width);
    putWord(gif, layout.height);
    gif.append(char((layout.localTable ? tableFlags : 0) | (layout.interlaced ? 0x40 : 0)));
    if (layout.localTable)
        gif.append(table);

    std::vector<int> rows;
    if (layout.interlaced) {
        for (const auto &[start, step] : { std::pair { 0, 8 }, { 4, 8 }, { 2, 4 }, { 1, 2 } })
            for (int y = start; y < layout.height; y += step)
                rows.push_back(y);
    } else {
        for (int y = 0; y < layout.height; ++y)
            rows.push_back(y);
    }
    std::vector<int> stream;
    for (const int y : rows)
        stream.insert(stream.end(), pixels.begin() + qsizetype(y) * layout.width,
            pixels.begin() + qsizetype(y + 1) * layout.width);

    const int minCodeSize = std::max(2, layout.colourBits);
    gif.append(char(minCodeSize));
    const QByteArray data = lzw(stream, minCodeSize, layout.clearWhenFull);
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const QByteArray block = data.mid(at, 255);
        gif.append(char(block.size())).append(block);
    }
    gif.append('\0').append(char(0x3B));
    return gif;
}

// Pixels with runs of repeated colours (which fill the code table with long strings)
// or no order at all (which fill it with short ones).
std::vector<int> somePixels(const GifLayout &layout, bool runs, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> colour(0, (1 << layout.colourBits) - 1);
    std::uniform_int_distribution<int> runLength(1, 40);
    std::vector<int> pixels;
    while (pixels.size() < size_t(layout.width) * size_t(layout.height)) {
        const int c = colour(random);
        const int count = runs ? runLength(random) : 1;
        for (int i = 0; i < count; ++i)
            pixels.push_back(c);
    }
    pixels.resize(size_t(layout.width) * size_t(layout.height));
    return pixels;
}

qint64 statusKiB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').front().toLongLong();
    return -1;
}

} // namespace

TEST(GridPicture, PrefetchedPictureIsCroppedAndReused)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("bbb.gif"));
    ASSERT_TRUE(
        QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/bbb.gif"), file));

    prefetchGridPicture(file, QSize(1000, 600), 40);
    const TiledPixmap first = loadGridPicture(file, QSize(900, 580), 40);
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first.size, QSize(1000, 600)) << "kept to the prefetched screen";
    EXPECT_EQ(first.tile.height(), 40) << "one row of squares is all that is held";
    // Squares of 40 pixels: lines at 0 and 40, paper between.
    const QImage pixels = first.toImage();
    EXPECT_EQ(pixels.pixel(0, 20), pixels.pixel(40, 20));
    EXPECT_NE(pixels.pixel(20, 20), pixels.pixel(40, 20));

    EXPECT_EQ(loadGridPicture(file, QSize(1000, 600), 40).tile.cacheKey(), first.tile.cacheKey())
        << "the same picture is not decoded again";
    EXPECT_NE(loadGridPicture(file, QSize(2000, 600), 40).tile.cacheKey(), first.tile.cacheKey())
        << "a larger screen needs more of the picture";

    QFile::remove(file);
    EXPECT_TRUE(loadGridPicture(file, QSize(1000, 600), 40).isNull());
}

TEST(GridPicture, CorruptPictureGivesAPlainCanvas)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("aaa.gif"));
    writeBytes(file, QByteArray("GIF89a\x10\x00\x10\x00garbage that is no picture", 36));
    prefetchGridPicture(file, QSize(800, 600), 50);
    EXPECT_TRUE(loadGridPicture(file, QSize(800, 600), 50).isNull());
}

// The part on screen is exactly the top-left of the whole picture, for each grid and
// for screens from the smallest to one larger than the picture, whether the picture
// was decoded ahead or when asked for; what is held of it is one strip of squares.
TEST(GridPicture, ShownPartIsTheWholePicturesTopLeftPixelForPixel)
{
    const QSize sizes[]
        = { QSize(916, 738), QSize(1820, 1050), QSize(3840, 2130), QSize(5000, 3000) };
    for (const GridSize grid : gridSizes) {
        const char *name = gridsizes::pictureFiles[size_t(grid)];
        const int square = pixelsPerSquare(grid);
        const QString file = shippedPicture(QString::fromLatin1(name));
        const QImage whole = decodedByQt(fileBytes(file));
        ASSERT_FALSE(whole.isNull()) << name;
        bool ahead = false;
        for (const QSize size : sizes) {
            SCOPED_TRACE(std::string(name) + " on " + std::to_string(size.width()) + "x"
                + std::to_string(size.height()) + (ahead ? ", decoded ahead" : ""));
            if (ahead)
                prefetchGridPicture(file, size, square);
            const TiledPixmap picture = loadGridPicture(file, size, square);
            EXPECT_EQ(picture.tile.height(), square);
            EXPECT_LT(picture.tile.width(), 600);
            const QRect expected(QPoint(0, 0), whole.size().boundedTo(size));
            EXPECT_EQ(difference(picture.toImage(), whole.copy(expected)), "");
            ahead = !ahead;
        }
    }
}

// Pictures of every shape the decoder meets: odd sizes, few and many colours, the
// colour table with the image or the screen, interlaced rows, and a code table that
// starts again or stays full; the decoder's part agrees with Qt's whole decode.
TEST(GridPicture, DecodedPartMatchesQtsDecodeForAllKindsOfGif)
{
    struct Case {
        GifLayout layout;
        bool runs;
    };
    const Case cases[] = {
        { { 37, 23, 1, false, false, true }, true },
        { { 37, 23, 1, true, false, true }, false },
        { { 300, 7, 2, false, true, true }, false },
        { { 1, 50, 3, true, true, true }, true },
        { { 120, 90, 4, false, false, true }, false },
        { { 120, 90, 8, true, false, true }, false },
        { { 200, 161, 8, false, false, false }, false },
        { { 200, 161, 5, true, true, false }, true },
        { { 640, 480, 1, false, false, false }, true },
    };
    unsigned seed = 1;
    for (const Case &c : cases) {
        const GifLayout &layout = c.layout;
        const QByteArray gif = writeGif(layout, somePixels(layout, c.runs, seed++));
        const QImage whole = decodedByQt(gif);
        ASSERT_EQ(whole.size(), QSize(layout.width, layout.height));
        for (const QSize part : { QSize(layout.width, layout.height),
                 QSize(layout.width / 2 + 1, layout.height / 3 + 1), QSize(9999, 9999) }) {
            SCOPED_TRACE(std::to_string(layout.width) + "x" + std::to_string(layout.height)
                + " colours 2^" + std::to_string(layout.colourBits)
                + (layout.interlaced ? " interlaced" : "") + (layout.localTable ? " local" : "")
                + (layout.clearWhenFull ? "" : " full table") + (c.runs ? " runs" : "") + ", part "
                + std::to_string(part.width()) + "x" + std::to_string(part.height()));
            const std::expected<TiledImage, GifRegionError> decoded = decodeGifTopLeft(gif, part);
            ASSERT_TRUE(decoded.has_value()) << int(decoded.error());
            const QRect expected(QPoint(0, 0), whole.size().boundedTo(part));
            EXPECT_EQ(decoded->size, expected.size());
            EXPECT_EQ(difference(decoded->tile, whole.copy(expected)), "");
        }
    }
}

// What the decoder does not draw itself (transparency, an image smaller than its
// screen, colours beyond the colour table) is still shown, as Qt's reader draws it.
TEST(GridPicture, PicturesBeyondThePlainDecoderAreShownAsQtDrawsThem)
{
    const GifLayout layout { 60, 40, 2, false, false, true };
    const QByteArray plain = writeGif(layout, somePixels(layout, true, 7));
    const qsizetype image = plain.indexOf(char(0x2C), 13 + 3 * 4);
    ASSERT_GT(image, 0);

    QByteArray transparent = plain;
    transparent.insert(image, QByteArray("\x21\xF9\x04\x01\x00\x00\x02\x00", 8));
    QByteArray widerScreen = plain;
    widerScreen[6] = char(70); // the screen is 70 wide, the image 60
    // The same four colour indices with a table of two colours.
    const QByteArray beyondTable
        = writeGif({ 60, 40, 1, false, false, true }, somePixels(layout, true, 7));

    QTemporaryDir folder;
    for (const auto &[name, gif] :
        { std::pair { "transparent", transparent }, std::pair { "wider screen", widerScreen },
            std::pair { "colours beyond the table", beyondTable } }) {
        SCOPED_TRACE(name);
        const std::expected<TiledImage, GifRegionError> decoded
            = decodeGifTopLeft(gif, QSize(50, 30));
        ASSERT_FALSE(decoded.has_value());
        EXPECT_EQ(decoded.error(), GifRegionError::NotPlain);
        const QString file = folder.filePath(QString::fromLatin1(name) + QStringLiteral(".gif"));
        ASSERT_NO_FATAL_FAILURE(writeBytes(file, gif));
        const QImage whole = decodedByQt(gif);
        ASSERT_FALSE(whole.isNull());
        EXPECT_EQ(difference(
                      loadGridPicture(file, QSize(50, 30), 10).toImage(), whole.copy(0, 0, 50, 30)),
            "");
    }
}

// A picture cut short leaves the canvas plain, as a missing one does, however much
// of it is left; one that lacks only its closing byte still has every pixel.
TEST(GridPicture, PictureThatDoesNotDecodeWholeLeavesAPlainCanvas)
{
    QTemporaryDir folder;
    for (const char *name : gridsizes::pictureFiles) {
        const QByteArray whole = fileBytes(shippedPicture(QString::fromLatin1(name)));
        ASSERT_GT(whole.size(), 2000);
        const struct {
            qsizetype kept;
            bool shown;
        } cuts[] = { { 1000, false }, { whole.size() / 2, false }, { whole.size() - 20, false },
            { whole.size() - 1, true } };
        for (const auto &cut : cuts) {
            SCOPED_TRACE(std::string(name) + " cut to " + std::to_string(cut.kept) + " bytes");
            const QString file = folder.filePath(
                QString::number(cut.kept) + QLatin1Char('-') + QString::fromLatin1(name));
            ASSERT_NO_FATAL_FAILURE(writeBytes(file, whole.left(cut.kept)));
            prefetchGridPicture(file, QSize(1000, 700), 50);
            EXPECT_EQ(!loadGridPicture(file, QSize(1000, 700), 50).isNull(), cut.shown);
            const std::expected<TiledImage, GifRegionError> decoded
                = decodeGifTopLeft(whole.left(cut.kept), QSize(1000, 700), 50);
            if (!cut.shown) {
                ASSERT_FALSE(decoded.has_value());
                EXPECT_EQ(decoded.error(), GifRegionError::Damaged);
            }
        }
    }
}

// A pipe, a folder or a link to a pipe under a picture's name is never read: the
// canvas stays plain at once, decoded ahead or not.
TEST(GridPicture, SpecialFilesNeverBlockAndLeaveAPlainCanvas)
{
    QTemporaryDir folder;
    const QString pipe = folder.filePath(QStringLiteral("aaa.gif"));
    const QString directory = folder.filePath(QStringLiteral("bbb.gif"));
    const QString link = folder.filePath(QStringLiteral("ccc.gif"));
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("bbb.gif")));
    ASSERT_TRUE(QFile::link(pipe, link));

    // A read that blocks would hang here: the alarm ends the test as failed instead.
    alarm(30);
    for (const QString &file : { pipe, directory, link }) {
        SCOPED_TRACE(file.toStdString());
        prefetchGridPicture(file, QSize(800, 600), 50);
        EXPECT_TRUE(loadGridPicture(file, QSize(800, 600), 50).isNull());
        EXPECT_TRUE(loadGridPicture(file, QSize(1600, 900), 50).isNull());
    }
    alarm(0);
}

// Showing a part of a large picture never holds the whole picture: a grid on a 4K
// screen holds a strip of squares, and a part that does not repeat (asked for with
// the wrong period) holds that part; the whole would be 3840 × 2176 × 4 bytes, 33 MB.
TEST(GridPicture, DecodingNeverHoldsTheWholePicture)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("ccc.gif"));
    ASSERT_TRUE(QFile::copy(shippedPicture(QStringLiteral("ccc.gif")), file));
    const struct {
        QSize screen;
        int period;
        qint64 growsLessThanKiB;
    } cases[] = {
        { QSize(3840, 2160), 32, 3 * 1024 },
        { QSize(800, 600), 33, 8 * 1024 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.screen.width()) + " period " + std::to_string(c.period));
        QFile peakReset(QStringLiteral("/proc/self/clear_refs"));
        if (!peakReset.open(QIODevice::WriteOnly) || peakReset.write("5") != 1)
            GTEST_SKIP() << "the peak memory of this process cannot be reset here";
        peakReset.close();
        const qint64 before = statusKiB("VmHWM:");
        ASSERT_GT(before, 0);

        const TiledPixmap shown = loadGridPicture(file, c.screen, c.period);
        ASSERT_EQ(shown.size, c.screen);
        const qint64 grown = statusKiB("VmHWM:") - before;
        EXPECT_LT(grown, c.growsLessThanKiB) << "peak grew by " << grown << " KiB";
    }
}

// A picture that repeats every period pixels across and down is held as one tile,
// and one that stops repeating anywhere in the part, in rows that come in order or
// interlaced, is held whole; either way it is shown exactly as Qt decodes it.
TEST(GridPicture, RepeatingPartIsHeldAsOneTileAndShownExactly)
{
    const struct {
        const char *what;
        GifLayout layout;
        int pattern; // the period the pixels repeat with
        int period; // the period asked for
        QPoint breaks; // a pixel that breaks the pattern, or (-1, -1)
        QSize part;
        bool tiled;
    } cases[] = {
        { "repeating", { 300, 200, 3 }, 25, 25, { -1, -1 }, { 300, 200 }, true },
        { "repeating, interlaced", { 1200, 90, 2, true }, 32, 32, { -1, -1 }, { 9999, 9999 },
            true },
        { "broken low down", { 1200, 90, 2 }, 32, 32, { 1000, 70 }, { 9999, 9999 }, false },
        { "broken in the first row", { 1200, 90, 2 }, 32, 32, { 600, 0 }, { 9999, 9999 }, false },
        { "broken in a late interlaced row", { 1200, 90, 2, true }, 32, 32, { 5, 33 },
            { 9999, 9999 }, false },
        { "broken below the part", { 1200, 90, 2 }, 32, 32, { 1000, 70 }, { 700, 50 }, true },
        { "broken right of the part", { 1200, 90, 2, true }, 32, 32, { 800, 9 }, { 700, 90 },
            true },
        { "another period asked for", { 1200, 90, 2 }, 32, 30, { -1, -1 }, { 9999, 9999 }, false },
        { "part within one period", { 20, 10, 2 }, 32, 32, { -1, -1 }, { 9999, 9999 }, true },
    };
    unsigned seed = 11;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const GifLayout &layout = c.layout;
        // A random square of pattern × pattern colours, repeated.
        std::vector<int> square
            = somePixels({ c.pattern, c.pattern, layout.colourBits }, false, seed++);
        std::vector<int> pixels;
        for (int y = 0; y < layout.height; ++y)
            for (int x = 0; x < layout.width; ++x)
                pixels.push_back(square[size_t((y % c.pattern) * c.pattern + x % c.pattern)]);
        if (c.breaks.x() >= 0) {
            int &broken = pixels[size_t(c.breaks.y() * layout.width + c.breaks.x())];
            broken = (broken + 1) % (1 << layout.colourBits);
        }
        const QByteArray gif = writeGif(layout, pixels);
        const QImage whole = decodedByQt(gif);
        ASSERT_EQ(whole.size(), QSize(layout.width, layout.height));

        std::expected<TiledImage, GifRegionError> decoded = decodeGifTopLeft(gif, c.part, c.period);
        ASSERT_TRUE(decoded.has_value()) << int(decoded.error());
        const QRect expected(QPoint(0, 0), whole.size().boundedTo(c.part));
        ASSERT_EQ(decoded->size, expected.size());
        if (c.tiled)
            EXPECT_EQ(decoded->tile.height(), std::min(c.period, expected.height()));
        else
            EXPECT_EQ(decoded->tile.size(), expected.size());
        EXPECT_EQ(difference(toPixmap(std::move(*decoded)).toImage(), whole.copy(expected)), "");
    }
}

// Only the part's rows are decoded: a picture whose code stream ends, with its blocks
// closed as they should be, right after the part's last row still shows that part,
// exactly; a part one row taller leaves the canvas plain, as a picture cut short does.
TEST(GridPicture, PartNeedsOnlyItsOwnRowsDecoded)
{
    const GifLayout rowsThere { 300, 40, 2, false, false, true };
    const QByteArray top = writeGif(rowsThere, somePixels(rowsThere, true, 21));
    // The same stream under a header that says 90 rows, for the screen and the image.
    QByteArray gif = top;
    const qsizetype image = gif.indexOf(char(0x2C), 13 + 3 * 4);
    ASSERT_GT(image, 0);
    for (const qsizetype height : { qsizetype(8), image + 7 })
        gif[height] = char(90);
    const QImage whole = decodedByQt(top);
    ASSERT_EQ(whole.size(), QSize(300, 40));

    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("top.gif"));
    ASSERT_NO_FATAL_FAILURE(writeBytes(file, gif));
    for (const auto &[part, shown] :
        { std::pair { QSize(300, 40), true }, std::pair { QSize(120, 40), true },
            std::pair { QSize(300, 41), false }, std::pair { QSize(9999, 9999), false } }) {
        SCOPED_TRACE(std::to_string(part.width()) + "x" + std::to_string(part.height()));
        std::expected<TiledImage, GifRegionError> decoded = decodeGifTopLeft(gif, part, 25);
        ASSERT_EQ(decoded.has_value(), shown);
        if (!shown)
            EXPECT_EQ(decoded.error(), GifRegionError::Damaged);
        else
            EXPECT_EQ(difference(toPixmap(std::move(*decoded)).toImage(),
                          whole.copy(QRect(QPoint(0, 0), part))),
                "");
        EXPECT_EQ(!loadGridPicture(file, part, 25).isNull(), shown);
    }
}

// Whether a part repeats is a matter of its colours, not of the colour indices they
// come from: the same colour under two indices still repeats, and rows that repeat
// across but not down are held whole; either way the part is shown exactly.
TEST(GridPicture, PartRepeatsByItsColoursNotItsIndices)
{
    // Two indices in no order at all, with the same colour in the table.
    const GifLayout twoIndices { 1200, 90, 1, false, false, true };
    QByteArray oneColour = writeGif(twoIndices, somePixels(twoIndices, false, 31));
    oneColour.replace(16, 3, oneColour.mid(13, 3));
    // A square of 32 × 32 across, but only 20 rows down.
    const GifLayout acrossOnly { 1200, 90, 2, false, false, true };
    const std::vector<int> square = somePixels({ 32, 20, 2 }, false, 32);
    std::vector<int> rows;
    for (int y = 0; y < acrossOnly.height; ++y)
        for (int x = 0; x < acrossOnly.width; ++x)
            rows.push_back(square[size_t((y % 20) * 32 + x % 32)]);
    GifLayout acrossOnlyInterlaced = acrossOnly;
    acrossOnlyInterlaced.interlaced = true;

    const struct {
        const char *what;
        QByteArray gif;
        bool tiled;
    } cases[] = {
        { "one colour under two indices", oneColour, true },
        { "repeating across only", writeGif(acrossOnly, rows), false },
        { "repeating across only, interlaced", writeGif(acrossOnlyInterlaced, rows), false },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QImage whole = decodedByQt(c.gif);
        ASSERT_EQ(whole.size(), QSize(1200, 90));
        std::expected<TiledImage, GifRegionError> decoded
            = decodeGifTopLeft(c.gif, QSize(1000, 80), 32);
        ASSERT_TRUE(decoded.has_value()) << int(decoded.error());
        EXPECT_EQ(decoded->tile.size() != QSize(1000, 80), c.tiled);
        EXPECT_EQ(
            difference(toPixmap(std::move(*decoded)).toImage(), whole.copy(0, 0, 1000, 80)), "");
    }
}

// The PDF export measured the way a teacher would measure the paper (see
// support/pdfpages.h): grid squares and sides at their true length, a shrunk drawing
// that says so, the footer that names the sheet, and files left untouched on failure.
#include "printing/pagefooter.h"
#include "printing/pdfexport.h"
#include "support/pdfpages.h"
#include "support/testfiles.h"

#include <QDate>
#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>
#include <gtest/gtest.h>

using namespace pdfpages;

namespace
{

// At the large grid 50 canvas pixels are 1 cm.
constexpr double dotsPerCanvasPixel = dotsPerCentimetre / 50.0;

const QByteArray triangle = "0\r\n100,400,450,400,275,96.89109,#TRUE#,128,3\r\n";
const QByteArray square = "0\r\n100,400,400,400,400,100,\"100\",\"100\",#TRUE#,128,3\r\n";
// Base 2000 px = 40 cm: far wider than A4.
const QByteArray wideTriangle = "0\r\n100,400,2100,400,1100,100,#TRUE#,128,3\r\n";

struct Folder {
    QTemporaryDir dir;
    QString write(const char *name, const QByteArray &bytes)
    {
        const QString path = dir.filePath(QString::fromUtf8(name));
        writeBytes(path, bytes);
        return path;
    }
    QString path(const char *name) const { return dir.filePath(QString::fromUtf8(name)); }
    QStringList entries() const
    {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }
};

int exportToPdf(const QString &drawing, const QString &pdf, QString &messages)
{
    QTextStream err(&messages);
    return printing::exportDrawingToPdf(drawing, pdf, err);
}

} // namespace

TEST(PdfExport, TheBaseHasItsTrueLengthAndTheGridSquaresAreCentimetres)
{
    SKIP_WITHOUT_POPPLER();
    const struct {
        const char *file;
        QByteArray drawing;
        QPointF baseMiddle; // canvas pixels
        double baseLength; // canvas pixels
    } cases[] = {
        { "triangle.tk3", triangle, { 275, 400 }, 350 },
        { "square.tk4", square, { 250, 400 }, 300 },
    };
    for (const auto &c : cases) {
        Folder folder;
        QString messages;
        const QString pdf = folder.path("page.pdf");
        ASSERT_EQ(exportToPdf(folder.write(c.file, c.drawing), pdf, messages), 0) << c.file;
        EXPECT_TRUE(messages.isEmpty()) << messages.toStdString();

        const QImage page = rendered(pdf);
        // A4 landscape, 297 by 210 mm; the page box is in whole points.
        ASSERT_NEAR(page.width(), 2970, 2);
        ASSERT_NEAR(page.height(), 2100, 2);

        // The base's dots minus the line's own thickness (its round ends reach half
        // the thickness beyond each corner): the distance between its corners.
        const QPoint middle(marginDots + qRound(c.baseMiddle.x() * dotsPerCanvasPixel),
            marginDots + qRound(c.baseMiddle.y() * dotsPerCanvasPixel));
        const int along = runThrough(page, middle, QPoint(1, 0), shapeColour);
        const int across = runThrough(page, middle, QPoint(0, 1), shapeColour);
        EXPECT_NEAR(across, 6, 1) << c.file << ": width 3 is 0.6 mm";
        EXPECT_NEAR(along - across, c.baseLength * dotsPerCanvasPixel, 10) << c.file;

        // Row and column through the middle of the first squares, clear of the shape.
        for (const auto &[from, step] : { std::pair { QPoint(0, 150), QPoint(1, 0) },
                 std::pair { QPoint(150, 0), QPoint(0, 1) } }) {
            const std::vector<double> lines = gridLines(page, from, step);
            ASSERT_GE(lines.size(), 18u) << c.file;
            // The canvas's first grid line, at pixel 0, sits at the margin (which the
            // PDF keeps in whole points: 28 pt for 10 mm, 1.2 dots less).
            EXPECT_NEAR(lines.front(), marginDots + 0.5 * dotsPerCanvasPixel, 2.5) << c.file;
            for (size_t k = 1; k < lines.size(); ++k)
                EXPECT_NEAR(lines[k] - lines[k - 1], dotsPerCentimetre, 1)
                    << c.file << " grid line " << k;
        }
    }
}

TEST(PdfExport, TheFooterNamesTheDayAndTheDrawingAndLeavesALineForThePupilsName)
{
    SKIP_WITHOUT_POPPLER();
    Folder folder;
    QString messages;
    const QString pdf = folder.path("page.pdf");
    const QDate before = QDate::currentDate();
    ASSERT_EQ(exportToPdf(folder.write("さんかく.tk3", triangle), pdf, messages), 0);
    const QDate after = QDate::currentDate();

    // One line of text on the whole page: no problem, no note.
    const QStringList lines = textLines(pdf);
    ASSERT_EQ(lines.size(), 1) << lines.join(u'|').toStdString();
    const QString footer = lines[0];
    EXPECT_TRUE(footer.startsWith(QStringLiteral("なまえ"))) << footer.toStdString();
    EXPECT_TRUE(footer.endsWith(QStringLiteral("さんかく.tk3"))) << footer.toStdString();
    EXPECT_TRUE(footer.contains(printing::japaneseDate(before))
        || footer.contains(printing::japaneseDate(after)))
        << footer.toStdString();
    EXPECT_TRUE(footer.contains(QRegularExpression(QStringLiteral("20\\d\\d年\\d+月\\d+日"))));

    // The name line: black, in the footer's 12 mm at the bottom of the printable area,
    // 80 mm long.
    const QImage page = rendered(pdf);
    const int printableBottom = page.height() - marginDots;
    const int footerTop = printableBottom - 120;
    int longest = 0;
    for (int y = footerTop; y < printableBottom; ++y)
        for (int x = marginDots; x < page.width() / 2; x += 50)
            longest
                = std::max(longest, runThrough(page, QPoint(x, y), QPoint(1, 0), qRgb(0, 0, 0)));
    EXPECT_NEAR(longest, 800, 5);
    // The grid stops above the footer, and its squares stay centimetres.
    const std::vector<double> rows = gridLines(page, QPoint(150, 0), QPoint(0, 1));
    ASSERT_GE(rows.size(), 2u);
    EXPECT_LT(rows.back(), footerTop);
    EXPECT_GT(rows.back(), footerTop - dotsPerCentimetre);
    EXPECT_NEAR(rows[1] - rows[0], dotsPerCentimetre, 1);
}

TEST(PdfExport, ThePageHoldsNoPicture)
{
    SKIP_WITHOUT_POPPLER();
    Folder folder;
    QString messages;
    const QString pdf = folder.path("page.pdf");
    ASSERT_EQ(exportToPdf(folder.write("triangle.tk3", triangle), pdf, messages), 0);
    const QList<QByteArray> listing
        = run(QStringLiteral("pdfimages"), { QStringLiteral("-list"), pdf }).trimmed().split('\n');
    // The listing is two heading lines and one line per picture.
    ASSERT_GE(listing.size(), 2);
    EXPECT_TRUE(listing[0].startsWith("page")) << listing[0].toStdString();
    EXPECT_EQ(listing.size(), 2) << listing.last().toStdString();
}

TEST(PdfExport, AShrunkDrawingSaysByHowMuchAndTheNoteIsTrue)
{
    SKIP_WITHOUT_POPPLER();
    const struct {
        const char *what;
        QByteArray drawing;
        bool shrunk;
    } cases[] = { { "fits", triangle, false }, { "40 cm wide", wideTriangle, true } };
    for (const auto &c : cases) {
        Folder folder;
        QString messages;
        const QString pdf = folder.path("page.pdf");
        ASSERT_EQ(exportToPdf(folder.write("drawing.tk3", c.drawing), pdf, messages), 0);
        const QString text = textLines(pdf).join(u'\n');
        const QRegularExpressionMatch percent
            = QRegularExpression(QStringLiteral("(\\d+)%")).match(text);
        ASSERT_EQ(percent.hasMatch(), c.shrunk) << c.what << ": " << text.toStdString();
        if (!c.shrunk)
            continue;
        EXPECT_TRUE(text.contains(QStringLiteral("ちぢめています"))) << text.toStdString();

        // The base, 2000 canvas pixels at true size 4000 dots, measures what the note says.
        const double scale = percent.captured(1).toInt() / 100.0;
        EXPECT_LT(scale, 1);
        const QImage page = rendered(pdf);
        const QPoint middle(marginDots + qRound(1100 * dotsPerCanvasPixel * scale),
            marginDots + qRound(400 * dotsPerCanvasPixel * scale));
        const int along = runThrough(page, middle, QPoint(1, 0), shapeColour);
        const int across = runThrough(page, middle, QPoint(0, 1), shapeColour);
        EXPECT_NEAR(along - across, 2000 * dotsPerCanvasPixel * scale, 10);
        // All of it on the paper, inside the right margin.
        const int rightEnd = middle.x() + along / 2;
        EXPECT_LE(rightEnd, page.width() - marginDots);
        // The grid keeps its squares, shrunk by the same scale.
        const std::vector<double> lines = gridLines(page, QPoint(0, 125), QPoint(1, 0));
        ASSERT_GE(lines.size(), 2u);
        EXPECT_NEAR(lines[1] - lines[0], dotsPerCentimetre * scale, 1);
    }
}

TEST(PdfExport, AnUnreadableDrawingGivesTheLoadMessageAndNoFile)
{
    const struct {
        const char *what;
        const char *file;
        QByteArray bytes;
    } cases[] = {
        { "count of 10", "count.tk3", "10\r\n100,400,450,400,275,96.89109,#TRUE#,128,3\r\n" },
        { "ends before its last record", "short.tk3",
            "1\r\n100,400,450,400,275,96.89109,#TRUE#,128,3\r\n" },
        { "a triangle drawing named as a quadrilateral one", "record.tk4", triangle },
        { "empty", "empty.tk4", "" },
        { "not a drawing's extension", "drawing.txt", triangle },
        { "no such file", nullptr, {} },
    };
    for (const auto &c : cases) {
        Folder folder;
        const QString drawing = c.file ? folder.write(c.file, c.bytes) : folder.path("missing.tk3");
        const QStringList before = folder.entries();
        QString messages;
        EXPECT_EQ(exportToPdf(drawing, folder.path("page.pdf"), messages), 1) << c.what;
        EXPECT_EQ(messages, QStringLiteral("よみこめませんでした。\n")) << c.what;
        EXPECT_EQ(folder.entries(), before) << c.what << ": no PDF, no temporary file";
    }
}

TEST(PdfExport, APdfThatCannotBeWrittenLeavesNothingBehind)
{
    const struct {
        const char *what;
        const char *target;
    } cases[] = {
        { "a folder that does not exist", "missing/page.pdf" },
        { "a folder in the way", "taken" },
    };
    for (const auto &c : cases) {
        Folder folder;
        const QString drawing = folder.write("triangle.tk3", triangle);
        ASSERT_TRUE(QDir(folder.dir.path()).mkdir(QStringLiteral("taken")));
        const QStringList before = folder.entries();
        QString messages;
        EXPECT_EQ(exportToPdf(drawing, folder.path(c.target), messages), 1) << c.what;
        EXPECT_EQ(messages, QStringLiteral("いんさつできませんでした。\n")) << c.what;
        EXPECT_EQ(folder.entries(), before) << c.what;
        EXPECT_TRUE(QDir(folder.path("taken")).isEmpty()) << c.what;
    }
}

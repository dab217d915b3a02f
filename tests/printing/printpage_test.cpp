// The page: when a drawing is shrunk and by how much, the grid as the grid pictures
// show it, and the canvas's contents in their colours and order; the problem above
// the drawing and the footer below it, which take room from the page and never from
// the scale.
#include "printing/pagefooter.h"
#include "printing/pdfexport.h"
#include "printing/printpage.h"
#include "printing/problemlines.h"
#include "support/pdfpages.h"
#include "workspace/gridsizes.h"

#include <QCoreApplication>
#include <QDate>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using printing::fitToPage;
using printing::PrintScene;

namespace
{

// A4 landscape less 10 mm margins on every side, less a 12 mm footer.
const QSizeF a4Area(277, 178);
constexpr double noteMillimetres = 6;

PrintScene sceneWith(
    ShapeList shapes, GridSize grid = GridSize::Large, QSizeF canvas = printing::exportCanvasSize)
{
    PrintScene scene;
    scene.canvasSize = canvas;
    scene.kind = &triangleKind();
    scene.drawing.gridSize = grid;
    scene.drawing.shapes = std::move(shapes);
    return scene;
}

// A triangle whose three sides lie on one line, drawn as that line.
DrawnShape side(float x1, float y1, float x2, float y2, int width = 1)
{
    DrawnShape shape;
    shape.corners = { { { x1, y1 }, { x2, y2 }, { x2, y2 } } };
    shape.color = QColor(128, 0, 0);
    shape.width = width;
    return shape;
}

} // namespace

TEST(PrintPage, ADrawingIsShrunkOnlyWhenWhatIsDrawnDoesNotFit)
{
    PrintScene circle = sceneWith({});
    circle.drawing.circles = { { QPointF(1300, 300), 150 } };
    PrintScene arm = sceneWith({});
    arm.drawing.arms = { { 100, 400 }, { { { 1500, 400 }, { 100, 400 } } }, true };

    struct Case {
        const char *what;
        PrintScene scene;
        double scale; // the drawn area's right or bottom edge in mm, worked out below
    } cases[] = {
        { "nothing drawn", sceneWith({}), 1 },
        { "the standard triangle: right edge 451.5 px = 90.3 mm",
            sceneWith({ side(100, 400, 450, 400, 3), side(275, 96.9, 100, 400, 3) }), 1 },
        { "a screen-wide canvas whose shapes fit the paper",
            sceneWith({ side(10, 10, 1380, 880) }, GridSize::Large, QSizeF(3840, 2160)), 1 },
        { "too wide: 2101.5 px = 420.3 mm, 277 / 420.3 = 0.659",
            sceneWith({ side(100, 400, 2100, 400, 3) }), 0.65 },
        { "too tall: 1500.5 px = 300.1 mm, with room kept for the note 172 / 300.1 = 0.573",
            sceneWith({ side(100, 100, 100, 1500) }), 0.57 },
        { "on the paper but not above the footer: 920.5 px = 184.1 mm, 172 / 184.1 = 0.934",
            sceneWith({ side(100, 100, 100, 920) }), 0.93 },
        { "0.1 mm taller than the area: 890.5 px = 178.1 mm, 172 / 178.1 = 0.966",
            sceneWith({ side(100, 100, 100, 890) }), 0.96 },
        { "exactly the area: 889.5 px = 177.9 mm", sceneWith({ side(100, 100, 100, 889) }), 1 },
        { "small squares, 900.5 px = 281.4 mm, 277 / 281.4 = 0.984",
            sceneWith({ side(0, 10, 900, 10) }, GridSize::Small), 0.98 },
        { "the same at the large grid fits", sceneWith({ side(0, 10, 900, 10) }), 1 },
        { "a circle: 1450.5 px = 290.1 mm, 277 / 290.1 = 0.955", circle, 0.95 },
        { "a protractor arm: 1501 px = 300.2 mm, 277 / 300.2 = 0.923", arm, 0.92 },
        { "what lies beyond the canvas is not printed and does not count",
            sceneWith({ side(100, 100, 5000, 100) }, GridSize::Large, QSizeF(1000, 600)), 1 },
    };
    for (const Case &c : cases) {
        const printing::PageFit fit = fitToPage(c.scene, a4Area, noteMillimetres);
        EXPECT_DOUBLE_EQ(fit.scale, c.scale) << c.what;
        if (c.scale == 1) {
            EXPECT_TRUE(fit.note.isEmpty()) << c.what;
        } else {
            const QString percent = QString::number(qRound(c.scale * 100)) + QLatin1Char('%');
            EXPECT_TRUE(fit.note.startsWith(percent)) << c.what << ": " << fit.note.toStdString();
            EXPECT_TRUE(fit.note.contains(QStringLiteral("1ますは 1cm ではありません"))) << c.what;
        }
    }
}

TEST(PrintPage, TheGridIsTheGridPicturePixelForPixel)
{
    for (const GridSize grid : gridSizes) {
        const char *pictureFile = gridsizes::pictureFiles[size_t(grid)];
        const QImage picture = QImage(
            QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(pictureFile))
                                   .convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(picture.isNull()) << pictureFile;

        // Not a whole number of squares, so the cut at the canvas's edge is seen too.
        const int square = pixelsPerSquare(grid);
        const QSize canvas(7 * square + 13, 5 * square + 7);
        QImage drawn(canvas + QSize(20, 20), QImage::Format_RGB32);
        drawn.fill(Qt::white);
        QPainter painter(&drawn);
        PrintScene scene = sceneWith({}, grid, canvas);
        printing::paintCanvas(painter, scene, QRectF(QPointF(0, 0), QSizeF(canvas)));
        painter.end();

        int mismatches = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x) {
                const bool inCanvas = x < canvas.width() && y < canvas.height();
                const QRgb expected = inCanvas ? picture.pixel(x, y) : qRgb(255, 255, 255);
                mismatches += drawn.pixel(x, y) != expected;
            }
        EXPECT_EQ(mismatches, 0) << pictureFile;
    }
}

TEST(PrintPage, CirclesLieUnderTheSidesAndArmsOnTopInTheirColours)
{
    PrintScene scene = sceneWith({ side(20, 100, 180, 100, 5) }, GridSize::Large, QSizeF(200, 200));
    scene.drawing.gridShown = false;
    scene.drawing.shapes[0].color = QColor(0, 0, 255);
    // Centred on a pixel's middle, so that its one-pixel outline fills whole pixels.
    scene.drawing.circles = { { QPointF(100.5, 60.5), 40 } }; // its bottom touches the side
    scene.drawing.arms = { { 150, 20 }, { { { 150, 180 }, { 150, 20 } } }, true };

    QImage drawn(200, 200, QImage::Format_RGB32);
    drawn.fill(Qt::white);
    QPainter painter(&drawn);
    printing::paintCanvas(painter, scene, QRectF(0, 0, 200, 150));
    painter.end();

    const struct {
        const char *what;
        QPoint at;
        QRgb colour;
        int tolerance = 10;
    } checks[] = {
        // A one-pixel outline, antialiased: near its colour, far from the paper.
        { "the circle's top", QPoint(100, 20), qRgb(255, 0, 0), 80 },
        { "the side over the circle's bottom", QPoint(100, 100), qRgb(0, 0, 255) },
        { "the arm over the side", QPoint(150, 100), qRgb(192, 192, 192) },
        { "the arm", QPoint(150, 140), qRgb(192, 192, 192) },
        { "the arm's part outside the visible canvas", QPoint(150, 170), qRgb(255, 255, 255) },
        { "no grid while it is hidden", QPoint(50, 50), qRgb(255, 255, 255) },
    };
    for (const auto &c : checks) {
        const QColor actual = drawn.pixelColor(c.at);
        const QColor expected(c.colour);
        EXPECT_NEAR(actual.red(), expected.red(), c.tolerance) << c.what;
        EXPECT_NEAR(actual.green(), expected.green(), c.tolerance) << c.what;
        EXPECT_NEAR(actual.blue(), expected.blue(), c.tolerance) << c.what;
    }
}

TEST(PrintPage, TheProblemIsWrappedToThreeLinesAndACutOneSaysSo)
{
    // 254 dots per inch, as the rendered pages below.
    QImage device(1, 1, QImage::Format_RGB32);
    device.setDotsPerMeterX(10000);
    device.setDotsPerMeterY(10000);
    QFont font = QGuiApplication::font();
    font.setPointSizeF(12);
    const QFontMetricsF metrics(font, &device);
    // Room for about ten characters.
    const double width = 10 * metrics.horizontalAdvance(QStringLiteral("か"));
    const QString long30 = QStringLiteral("さんかくの かどを はかりましょう。").repeated(6);

    const struct {
        const char *what;
        QString problem;
        QStringList lines; // empty: only the counts below are checked
        qsizetype count;
        bool cut;
    } cases[] = {
        { "nothing", QString(), {}, 0, false },
        { "only blanks and breaks", QStringLiteral("  \r\n \r\n"), {}, 0, false },
        { "one short line", QStringLiteral("三角形をかこう。"),
            { QStringLiteral("三角形をかこう。") }, 1, false },
        { "three lines of its own", QStringLiteral("いち\r\nに\r\nさん\r\n\r\n"),
            { QStringLiteral("いち"), QStringLiteral("に"), QStringLiteral("さん") }, 3, false },
        { "four lines of its own, LF and CR too", QStringLiteral("いち\nに\rさん\r\nよん"),
            { QStringLiteral("いち"), QStringLiteral("に"), QStringLiteral("さん…") }, 3, true },
        { "a blank line kept in the middle", QStringLiteral("いち\r\n\r\nさん"),
            { QStringLiteral("いち"), QString(), QStringLiteral("さん") }, 3, false },
        { "far longer than three lines", long30, {}, 3, true },
    };
    for (const auto &c : cases) {
        const QStringList lines = printing::problemLines(c.problem, font, width, &device);
        if (!c.lines.isEmpty()) {
            EXPECT_EQ(lines, c.lines) << c.what << ": " << lines.join(u'|').toStdString();
        }
        ASSERT_EQ(lines.size(), c.count) << c.what << ": " << lines.join(u'|').toStdString();
        for (const QString &line : lines)
            EXPECT_LE(metrics.horizontalAdvance(line), width) << c.what;
        if (c.count == 0)
            continue;
        EXPECT_EQ(lines.last().endsWith(QChar(0x2026)), c.cut) << c.what;
        // What is shown is the problem's beginning, in order, nothing left out before
        // the cut.
        QString shown = lines.join(QString());
        if (c.cut)
            shown.chop(1);
        QString problem = c.problem;
        problem.remove(QRegularExpression(QStringLiteral("\\s")));
        shown.remove(QRegularExpression(QStringLiteral("\\s")));
        EXPECT_TRUE(problem.startsWith(shown)) << c.what << ": " << shown.toStdString();
        if (!c.cut) {
            EXPECT_EQ(shown, problem) << c.what;
        }
    }
    // The long problem fills its lines before it is cut.
    const QStringList full = printing::problemLines(long30, font, width, &device);
    for (const QString &line : full)
        EXPECT_GT(metrics.horizontalAdvance(line), width * 0.7) << line.toStdString();

    // A problem far longer than any page can show, on paper wide enough to take what
    // is laid out of it in one line, still ends cut.
    const QStringList huge
        = printing::problemLines(QStringLiteral("か").repeated(100000), font, 1e6, &device);
    ASSERT_EQ(huge.size(), 1);
    EXPECT_TRUE(huge[0].endsWith(QChar(0x2026)));
    EXPECT_LT(huge[0].size(), 100000);
}

TEST(PrintPage, TheDateIsWrittenTheJapaneseWay)
{
    EXPECT_EQ(printing::japaneseDate(QDate(2026, 12, 13)), QStringLiteral("2026年12月13日"));
    EXPECT_EQ(printing::japaneseDate(QDate(2027, 1, 5)), QStringLiteral("2027年1月5日"));
    EXPECT_EQ(printing::japaneseDate(QDate()), QString());
}

namespace
{

using namespace pdfpages;

// The page of a scene as a PDF file rendered at 254 dpi, and its texts.
struct RenderedPage {
    QTemporaryDir folder;
    QImage image;
    QStringList lines;

    explicit RenderedPage(const PrintScene &scene)
    {
        const QString pdf = folder.filePath(QStringLiteral("page.pdf"));
        const auto exported = printing::exportPdf(pdf, scene);
        EXPECT_TRUE(exported.has_value());
        image = rendered(pdf);
        lines = textLines(pdf);
    }
    int printableBottom() const { return image.height() - marginDots; }
    int footerTop() const { return printableBottom() - 120; }
};

// The rows from..to (exclusive) holding a dot of the colour; -1, -1 for none.
std::pair<int, int> inkRows(const QImage &image, int from, int to, QRgb colour)
{
    int top = -1, bottom = -1;
    for (int y = from; y < to; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (near(image.pixel(x, y), colour)) {
                if (top < 0)
                    top = y;
                bottom = y;
                break;
            }
    return { top, bottom };
}

const QDate printDay(2026, 12, 13);

} // namespace

TEST(PrintPage, AProblemAboveAndAFooterBelowLeaveTheSquaresCentimetres)
{
    SKIP_WITHOUT_POPPLER();
    // The standard triangle on a canvas taller than the paper, answering a long problem.
    PrintScene scene = sceneWith({ side(100, 400, 450, 400, 3), side(275, 96.9, 100, 400, 3) });
    scene.problemText = QStringLiteral("したの 三角形の 角の 大きさを ぶんどきで はかって、"
                                       "かきこみましょう。")
                            .repeated(8);
    scene.fileName = QStringLiteral("さんかく.tk3");
    scene.printDate = printDay;
    const RenderedPage page(scene);
    const QImage &image = page.image;
    SCOPED_TRACE(page.lines.join(u'|').toStdString());

    // Three lines of the problem, cut, then the footer.
    ASSERT_EQ(page.lines.size(), 4);
    QString problemStart = scene.problemText;
    problemStart.remove(u' ');
    for (int k = 0; k < 3; ++k) {
        QString line = page.lines[k];
        line.remove(u' ');
        if (k == 2) {
            EXPECT_TRUE(line.endsWith(QChar(0x2026)));
            line.chop(1);
        }
        EXPECT_TRUE(problemStart.startsWith(line)) << k;
        problemStart.remove(0, line.size());
    }
    EXPECT_TRUE(page.lines[3].startsWith(QStringLiteral("なまえ")));
    EXPECT_TRUE(page.lines[3].contains(QStringLiteral("2026年12月13日")));
    EXPECT_TRUE(page.lines[3].endsWith(QStringLiteral("さんかく.tk3")));

    // The canvas's top edge, its grid line at y = 0, sits below the problem's text;
    // the left edge stays at the margin.
    const std::vector<double> rows = gridLines(image, QPoint(150, 0), QPoint(0, 1));
    const std::vector<double> columns = gridLines(image, QPoint(0, 1000), QPoint(1, 0));
    ASSERT_GE(rows.size(), 10u);
    ASSERT_GE(columns.size(), 10u);
    const double canvasTop = rows.front() - 1;
    const auto [textTop, textBottom] = inkRows(image, marginDots, int(canvasTop), qRgb(0, 0, 0));
    EXPECT_GE(textTop, marginDots);
    EXPECT_GT(textBottom - textTop, 100) << "three lines of 12 pt are over a centimetre";
    EXPECT_LT(textBottom, canvasTop - 20) << "the problem keeps clear of the grid";
    EXPECT_NEAR(columns.front(), marginDots + 1, 2.5);

    // One square is one centimetre, across and down.
    for (const std::vector<double> *lines : { &rows, &columns })
        for (size_t k = 1; k < lines->size(); ++k)
            EXPECT_NEAR((*lines)[k] - (*lines)[k - 1], dotsPerCentimetre, 1) << k;
    // The base, 350 canvas pixels, is 7 cm between its corners, 8 cm below the
    // canvas's top edge.
    const QPoint baseMiddle(marginDots + 550, qRound(canvasTop + 800));
    const int along = runThrough(image, baseMiddle, QPoint(1, 0), shapeColour);
    const int across = runThrough(image, baseMiddle, QPoint(0, 1), shapeColour);
    EXPECT_NEAR(along - across, 700, 10);
    // The canvas is cut where the footer begins, and nothing of it lies in the footer.
    EXPECT_LT(rows.back(), page.footerTop());
    EXPECT_GT(rows.back(), page.footerTop() - dotsPerCentimetre);
    EXPECT_EQ(inkRows(image, page.footerTop(), image.height(), gridColour).first, -1);
}

TEST(PrintPage, ADrawingShrunkForTheFooterSaysSoLargeAndInTheColourOfASide)
{
    SKIP_WITHOUT_POPPLER();
    // 184.1 mm tall: on the 190 mm of paper, but not above the footer.
    PrintScene scene = sceneWith({ side(100, 100, 100, 920, 3) });
    scene.printDate = printDay;
    const RenderedPage page(scene);
    const QImage &image = page.image;
    SCOPED_TRACE(page.lines.join(u'|').toStdString());

    ASSERT_EQ(page.lines.size(), 2);
    const QString note = page.lines[0];
    const QRegularExpressionMatch percent
        = QRegularExpression(QStringLiteral("^(\\d+)%\\s*にちぢめています")).match(note);
    ASSERT_TRUE(percent.hasMatch());
    const double scale = percent.captured(1).toInt() / 100.0;
    EXPECT_GT(scale, 0.85);
    EXPECT_LT(scale, 1);
    // The side measures what the note says.
    const QPoint middle(marginDots + qRound(200 * scale), marginDots + qRound(1020 * scale));
    const int down = runThrough(image, middle, QPoint(0, 1), shapeColour);
    const int across = runThrough(image, middle, QPoint(1, 0), shapeColour);
    EXPECT_NEAR(down - across, 1640 * scale, 10);

    // The note stands right above the footer, wholly in the side colour: below the
    // drawing nothing but its letters has that colour, and nothing there is black.
    const int drawingBottom = marginDots + qRound(1840 * scale) + 10;
    const auto [top, bottom] = inkRows(image, drawingBottom, page.footerTop(), shapeColour);
    ASSERT_GE(top, 0) << "no note in the side colour";
    EXPECT_GT(top, page.footerTop() - 90);
    EXPECT_EQ(inkRows(image, drawingBottom, page.footerTop(), qRgb(0, 0, 0)).first, -1);

    // Its letters stand at least as tall as the same note set in 11 pt at this
    // resolution.
    QImage eleven(3000, 300, QImage::Format_RGB32);
    eleven.setDotsPerMeterX(10000);
    eleven.setDotsPerMeterY(10000);
    eleven.fill(Qt::white);
    {
        QPainter painter(&eleven);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        QFont font = painter.font();
        font.setPointSizeF(11);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(10, 200), note);
    }
    const auto [elevenTop, elevenBottom] = inkRows(eleven, 0, eleven.height(), qRgb(0, 0, 0));
    ASSERT_GE(elevenTop, 0);
    EXPECT_GE(bottom - top, elevenBottom - elevenTop);
}

// The page: when a drawing is shrunk and by how much, the grid as the grid pictures
// show it, and the canvas's contents in their colours and order.
#include "printing/printpage.h"
#include "workspace/gridsizes.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using printing::fitToPage;
using printing::PrintScene;
using printing::PrintSegment;

namespace
{

// A4 landscape less 10 mm margins on every side.
const QSizeF a4Printable(277, 190);

PrintScene sceneWith(std::vector<PrintSegment> sides, int pixelsPerSquare = 50,
    QSizeF canvas = printing::exportCanvasSize)
{
    PrintScene scene;
    scene.canvasSize = canvas;
    scene.pixelsPerSquare = pixelsPerSquare;
    scene.sides = std::move(sides);
    return scene;
}

PrintSegment side(double x1, double y1, double x2, double y2, int width = 1)
{
    return { QPointF(x1, y1), QPointF(x2, y2), 128, width };
}

} // namespace

TEST(PrintPage, ADrawingIsShrunkOnlyWhenWhatIsDrawnDoesNotFit)
{
    PrintScene circle = sceneWith({});
    circle.circles = { { QPointF(1300, 300), 150 } };
    PrintScene arm = sceneWith({});
    arm.protractorArms = { { QPointF(100, 400), QPointF(1500, 400), 0xC0C0C0, 2 } };

    struct Case {
        const char *what;
        PrintScene scene;
        double scale; // the drawn area's right or bottom edge in mm, worked out below
    } cases[] = {
        { "nothing drawn", sceneWith({}), 1 },
        { "the standard triangle: right edge 451.5 px = 90.3 mm",
            sceneWith({ side(100, 400, 450, 400, 3), side(275, 96.9, 100, 400, 3) }), 1 },
        { "a screen-wide canvas whose shapes fit the paper",
            sceneWith({ side(10, 10, 1380, 940) }, 50, QSizeF(3840, 2160)), 1 },
        { "too wide: 2101.5 px = 420.3 mm, 277 / 420.3 = 0.659",
            sceneWith({ side(100, 400, 2100, 400, 3) }), 0.65 },
        { "too tall: 1500.5 px = 300.1 mm, with room kept for the note 184 / 300.1 = 0.613",
            sceneWith({ side(100, 100, 100, 1500) }), 0.61 },
        { "small squares, 900.5 px = 281.4 mm, 277 / 281.4 = 0.984",
            sceneWith({ side(0, 10, 900, 10) }, 32), 0.98 },
        { "the same at the large grid fits", sceneWith({ side(0, 10, 900, 10) }, 50), 1 },
        { "a circle: 1450.5 px = 290.1 mm, 277 / 290.1 = 0.955", circle, 0.95 },
        { "a protractor arm: 1501 px = 300.2 mm, 277 / 300.2 = 0.923", arm, 0.92 },
        { "what lies beyond the canvas is not printed and does not count",
            sceneWith({ side(100, 100, 5000, 100) }, 50, QSizeF(1000, 600)), 1 },
    };
    for (const Case &c : cases) {
        const printing::PageFit fit = fitToPage(c.scene, a4Printable);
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
    for (const gridsizes::GridSize &p : gridsizes::table) {
        const QImage picture = QImage(QCoreApplication::applicationDirPath() + QLatin1Char('/')
            + QLatin1String(p.pictureFile))
                                   .convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(picture.isNull()) << p.pictureFile;

        // Not a whole number of squares, so the cut at the canvas's edge is seen too.
        const QSize canvas(7 * p.pixelsPerSquare + 13, 5 * p.pixelsPerSquare + 7);
        QImage drawn(canvas + QSize(20, 20), QImage::Format_RGB32);
        drawn.fill(Qt::white);
        QPainter painter(&drawn);
        PrintScene scene = sceneWith({}, p.pixelsPerSquare, canvas);
        printing::paintCanvas(painter, scene, QRectF(QPointF(0, 0), QSizeF(canvas)));
        painter.end();

        int mismatches = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x) {
                const bool inCanvas = x < canvas.width() && y < canvas.height();
                const QRgb expected = inCanvas ? picture.pixel(x, y) : qRgb(255, 255, 255);
                mismatches += drawn.pixel(x, y) != expected;
            }
        EXPECT_EQ(mismatches, 0) << p.pictureFile;
    }
}

TEST(PrintPage, CirclesLieUnderTheSidesAndArmsOnTopInTheirColours)
{
    PrintScene scene = sceneWith({ side(20, 100, 180, 100, 5) }, 50, QSizeF(200, 200));
    scene.gridShown = false;
    scene.sides[0].color = 0x00FF0000; // blue
    // Centred on a pixel's middle, so that its one-pixel outline fills whole pixels.
    scene.circles = { { QPointF(100.5, 60.5), 40 } }; // its bottom touches the side
    scene.protractorArms = { { QPointF(150, 20), QPointF(150, 180), 0xC0C0C0, 2 } };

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

// The drawing copied for a worksheet: a PNG and an SVG picture of what the page draws,
// cut to whole squares round the drawing, each saying its size so that a square is a
// centimetre wherever it is pasted.
#include "printing/drawingpicture.h"
#include "printing/printpage.h"
#include "support/drawnshapes.h"

#include <QGuiApplication>
#include <QMimeData>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

using printing::PrintScene;

namespace
{

// Builds a scene on a 1200 × 800 canvas from the given shapes, grid size and measures; whether the
// grid shows is left at the scene's own setting, which the first test turns off for its hidden
// case.
PrintScene sceneOf(std::vector<DrawnShape> shapes, GridSize grid, MeasuresShown shown = {})
{
    PrintScene scene;
    scene.canvasSize = QSizeF(1200, 800);
    scene.drawing.shapes = std::move(shapes);
    scene.drawing.gridSize = grid;
    scene.measures = shown;
    return scene;
}

struct SvgSize {
    QString width, height, viewBox;
};

// Returns the width, height and viewBox attributes of the first element named svg, as text; if
// there is none, all three are empty and millimetres() then records a failure.
SvgSize svgSize(const QByteArray &svg)
{
    QXmlStreamReader reader(svg);
    while (reader.readNextStartElement())
        if (reader.name() == QLatin1String("svg"))
            return { reader.attributes().value(QLatin1String("width")).toString(),
                reader.attributes().value(QLatin1String("height")).toString(),
                reader.attributes().value(QLatin1String("viewBox")).toString() };
    return {};
}

double millimetres(const QString &length)
{
    EXPECT_TRUE(length.endsWith(QLatin1String("mm"))) << length.toStdString();
    return length.chopped(2).toDouble();
}

// The pHYs chunk's pixels per metre, as a word processor reads the size from it.
int pngPixelsPerMetre(const QByteArray &png)
{
    // After the four letters "pHYs" come nine data bytes: four for X, four for Y and one for the
    // unit, so the last one sits at at + 12 and needs size at + 13. A missing or cut chunk gives
    // 0, which fails every expected 10000.
    const qsizetype at = png.indexOf("pHYs");
    if (at < 0 || png.size() < at + 13)
        return 0;
    const auto byte = [&](qsizetype k) { return int(quint8(png[at + 4 + k])); };
    EXPECT_EQ(byte(8), 1) << "the unit is the metre";
    // X and Y must be equal, so the pixels are square.
    EXPECT_EQ((byte(0) << 24) | (byte(1) << 16) | (byte(2) << 8) | byte(3),
        (byte(4) << 24) | (byte(5) << 16) | (byte(6) << 8) | byte(7));
    // The value is big-endian: bytes 0, 0, 0x27, 0x10 give 10000 pixels per metre, 100 to a
    // centimetre.
    return (byte(0) << 24) | (byte(1) << 16) | (byte(2) << 8) | byte(3);
}

} // namespace

TEST(DrawingPicture, APictureCoversWholeSquaresAndASquareIsACentimetre)
{
    const std::vector<DrawnShape> shapes { drawnTriangle(
        { 100, 400 }, { 400, 400 }, { 250, 200 }) };
    const struct {
        const char *what;
        PrintScene scene;
    } cases[] = {
        { "large grid", sceneOf(shapes, GridSize::Large) },
        { "medium grid, with measures", sceneOf(shapes, GridSize::Medium, { true, true, true }) },
        { "small grid, hidden", sceneOf(shapes, GridSize::Small) },
    };
    // Each case is copied, so the hidden case can turn its grid off without touching the const
    // array.
    for (auto c : cases) {
        if (std::string(c.what).ends_with("hidden"))
            c.scene.drawing.gridShown = false;
        const double square = pixelsPerSquare(c.scene.drawing.gridSize);
        const QRectF area = printing::pictureArea(c.scene);
        EXPECT_TRUE(area.contains(printing::drawnArea(c.scene))) << c.what;
        EXPECT_EQ(std::fmod(area.left(), square), 0) << c.what;
        EXPECT_EQ(std::fmod(area.top(), square), 0) << c.what;
        // The area is whole squares plus one pixel for the closing grid line: on the large grid,
        // 401 = 8 × 50 + 1.
        EXPECT_EQ(std::fmod(area.width() - 1, square), 0) << c.what << ": and the closing line";
        EXPECT_EQ(std::fmod(area.height() - 1, square), 0) << c.what;

        const QByteArray png = printing::drawingPng(c.scene, QGuiApplication::font());
        EXPECT_EQ(pngPixelsPerMetre(png), 10000) << c.what;
        QImage image;
        ASSERT_TRUE(image.loadFromData(png, "PNG")) << c.what;
        EXPECT_EQ(image.dotsPerMeterX(), 10000) << c.what;
        // Width in centimetres = pixels / 100 = canvas pixels / square.
        EXPECT_NEAR(image.width() / 100.0, area.width() / square, 0.011) << c.what;
        EXPECT_NEAR(image.height() / 100.0, area.height() / square, 0.011) << c.what;

        const SvgSize svg = svgSize(printing::drawingSvg(c.scene, QGuiApplication::font()));
        // The SVG's width is one centimetre per square: 401 / 50 = 8.02 squares, which is 80.2 mm.
        EXPECT_NEAR(millimetres(svg.width), area.width() / square * 10, 0.01) << c.what;
        EXPECT_NEAR(millimetres(svg.height), area.height() / square * 10, 0.01) << c.what;
        // The viewBox is in canvas pixels, so the SVG's user units are the canvas's own.
        EXPECT_EQ(svg.viewBox, QStringLiteral("0 0 %1 %2").arg(area.width()).arg(area.height()))
            << c.what;
    }
}

TEST(DrawingPicture, ThePngShowsTheGridTheSidesAndThePaper)
{
    PrintScene scene
        = sceneOf({ drawnTriangle({ 100, 400 }, { 400, 400 }, { 250, 200 }) }, GridSize::Large);
    const QRectF area = printing::pictureArea(scene);
    // The triangle spans x 100 to 400 and y 200 to 400. Its lines' thickness widens this a little,
    // the sides rounded out to 50-pixel squares give 50 to 450 and 150 to 450, and the closing
    // line adds one: 401 × 301.
    ASSERT_EQ(area, QRectF(50, 150, 401, 301));
    const QImage image = printing::drawingImage(scene, QGuiApplication::font());
    ASSERT_EQ(image.size(), QSize(802, 602));
    // Two picture pixels to a canvas pixel: canvas (x, y) is picture 2 (x - 50, y - 150).
    const auto at = [&](double x, double y) {
        return image.pixelColor(int(2 * (x - 50)), int(2 * (y - 150)));
    };
    EXPECT_EQ(at(50, 170), printing::gridLineColor) << "the left edge is a grid line";
    // 450.5 maps to picture pixel 801, the last column, which holds the closing line's second
    // pixel.
    EXPECT_EQ(at(450.5, 170), printing::gridLineColor) << "so is the closing one on the right";
    EXPECT_EQ(at(200.5, 170), printing::gridLineColor);
    EXPECT_EQ(at(75, 175), QColor(Qt::white)) << "the paper";
    EXPECT_EQ(at(300, 400), QColor(128, 0, 0)) << "the base";

    // With the grid hidden, the left edge where a grid line stood is paper.
    scene.drawing.gridShown = false;
    EXPECT_EQ(printing::drawingImage(scene, QGuiApplication::font()).pixelColor(0, 20),
        QColor(Qt::white));
}

TEST(DrawingPicture, TheSvgCarriesTheMeasuresAsText)
{
    const PrintScene scene = sceneOf({ drawnTriangle({ 100, 400 }, { 400, 400 }, { 250, 200 }) },
        GridSize::Large, { true, true, true });
    const QString svg = QString::fromUtf8(printing::drawingSvg(scene, QGuiApplication::font()));
    // The base is 300 pixels, 6 cm. A side from (100, 400) to (250, 200) is √(150² + 200²) = 250
    // pixels, 5 cm. The base angles are atan(200 / 150) ≈ 53.13°, so the apex is 180 − 2 × 53.13 ≈
    // 74°. The Japanese name is "isosceles triangle".
    for (const char *text : { "6 cm", "5 cm", "53°", "74°", "二等辺三角形" })
        EXPECT_TRUE(svg.contains(QString::fromUtf8(text))) << text;
}

TEST(DrawingPicture, ATooLargeDrawingHasFewerPixelsButTheSameSize)
{
    // Cut to the canvas: 3840 pixels at 32 to a square are 120 cm.
    PrintScene scene
        = sceneOf({ drawnTriangle({ -1e7f, 100 }, { 1e7f, 100 }, { 500, 2000 }) }, GridSize::Small);
    // The export canvas bounds the picture, though the triangle reaches far beyond it.
    scene.canvasSize = printing::exportCanvasSize;
    const QByteArray png = printing::drawingPng(scene, QGuiApplication::font());
    QImage image;
    ASSERT_TRUE(image.loadFromData(png, "PNG"));
    EXPECT_LE(image.width(), printing::maxPicturePixels);
    const double widthCentimetres = 3840.0 / 32;
    // The picture keeps its size in centimetres by lowering its pixels per metre to match its
    // fewer pixels.
    EXPECT_NEAR(image.width() / (image.dotsPerMeterX() / 100.0), widthCentimetres, 0.1);
    EXPECT_EQ(pngPixelsPerMetre(png), image.dotsPerMeterX());
}

TEST(DrawingPicture, TheClipboardGetsBothFormsAndNothingWhenNothingIsDrawn)
{
    const PrintScene scene
        = sceneOf({ drawnTriangle({ 100, 400 }, { 400, 400 }, { 250, 200 }) }, GridSize::Large);
    const std::unique_ptr<QMimeData> data
        = printing::drawingMimeData(scene, QGuiApplication::font());
    ASSERT_TRUE(data);
    EXPECT_TRUE(data->formats().contains(QStringLiteral("image/png")));
    EXPECT_TRUE(data->formats().contains(QStringLiteral("image/svg+xml")));
    // A PNG file always begins with the byte 0x89 followed by "PNG".
    EXPECT_TRUE(data->data(QStringLiteral("image/png")).startsWith("\x89PNG"));
    EXPECT_TRUE(data->data(QStringLiteral("image/svg+xml")).contains("<svg"));

    PrintScene deleted = scene;
    // Hiding the only shape leaves nothing drawn, so there is neither clipboard data nor an image.
    deleted.drawing.shapes[0].shown = false;
    EXPECT_FALSE(printing::drawingMimeData(deleted, QGuiApplication::font()));
    EXPECT_TRUE(printing::drawingImage(deleted, QGuiApplication::font()).isNull());
}

// What the export prints of a drawing file: the shapes as a window draws them, the
// values a damaged file leaves open, and the sides in the order the canvas paints them.
#include "printing/printpage.h"
#include "printing/printscene.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using printing::sceneForExport;

namespace
{

ShapeRecord triangle(
    FloatPoint a, FloatPoint b, FloatPoint c, quint32 color = 128, qint16 width = 3)
{
    ShapeRecord shape;
    shape.corners = { a, b, c };
    shape.shown = true;
    shape.color = color;
    shape.width = width;
    return shape;
}

ShapeRecord quadrilateral(FloatPoint a, FloatPoint b, FloatPoint c, TextPoint d)
{
    ShapeRecord shape = triangle(a, b, c);
    shape.fourthCorner = std::move(d);
    return shape;
}

} // namespace

TEST(PrintScene, TheExportDrawsWhatTheRecordsSayAndLeavesDeletedShapesOut)
{
    ShapeTable triangles;
    triangles.lastShape = 2;
    triangles[0] = triangle({ 10, 40 }, { 90, 40 }, { 50, 5 });
    triangles[1] = triangle({ 10, 60 }, { 90, 60 }, { 50, 20 }, 0x0000FF00, 5);
    triangles[1].shown = false;
    triangles[2] = triangle({ 50, 10 }, { 50, 90 }, { 50, 50 }, 0x00FF0000, 7);
    // Above lastShape: never drawn, even though it says shown.
    triangles[3] = triangle({ 0, 80 }, { 100, 80 }, { 50, 80 });

    const printing::PrintScene scene = sceneForExport(triangles, triangleKind());
    ASSERT_EQ(scene.drawing.shapes.size(), 3u);
    EXPECT_TRUE(scene.drawing.gridShown);
    EXPECT_EQ(scene.drawing.shapes[2].color, QColor(0, 0, 255)) << "red in the lowest byte";
    EXPECT_EQ(scene.drawing.shapes[2].width, 7);

    QImage page(100, 100, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    printing::PrintScene plain = scene;
    plain.drawing.gridShown = false;
    printing::paintCanvas(painter, plain, QRectF(0, 0, 100, 100));
    painter.end();
    EXPECT_EQ(page.pixelColor(30, 40), QColor(128, 0, 0)) << "shape 0's base";
    EXPECT_EQ(page.pixelColor(30, 60), QColor(Qt::white)) << "deleted shape 1";
    EXPECT_EQ(page.pixelColor(30, 80), QColor(Qt::white)) << "a record beyond the count";
    EXPECT_EQ(page.pixelColor(50, 40), QColor(0, 0, 255)) << "the later shape on top";
}

TEST(PrintScene, ValuesALoadCannotApplyKeepWhatTheWindowHad)
{
    // A corner-4 text that is no number leaves the corner where shape 0 has it, and
    // shape 0's own where the window opened it; a width below 1 leaves shape 0's
    // width, and shape 0's own the opening width 3.
    ShapeTable squares;
    squares.lastShape = 1;
    squares[0] = quadrilateral(
        { 100, 400 }, { 400, 400 }, { 400, 100 }, { QStringLiteral("abc"), QStringLiteral("120") });
    squares[0].width = 0;
    squares[1] = quadrilateral(
        { 150, 420 }, { 450, 420 }, { 450, 120 }, { QStringLiteral("150"), QStringLiteral("") });
    squares[1].width = -2;

    const ShapeList shapes = sceneForExport(squares, quadrilateralKind()).drawing.shapes;
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_EQ(shapes[0].corners[3], (FloatPoint { 100, 120 })) << "x from the standard square";
    EXPECT_EQ(shapes[1].corners[3], (FloatPoint { 150, 120 })) << "y from shape 0";
    EXPECT_EQ(shapes[0].width, 3);
    EXPECT_EQ(shapes[1].width, 3);

    squares[0].width = 5;
    EXPECT_EQ(sceneForExport(squares, quadrilateralKind()).drawing.shapes[1].width, 5);
}

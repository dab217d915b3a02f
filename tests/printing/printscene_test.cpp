// The side lines a print takes from a drawing: the side layout of each kind, only
// shown shapes, and the values a damaged file leaves open.
#include "printing/printscene.h"

#include <gtest/gtest.h>

using printing::PrintSegment;
using printing::sideLines;

namespace
{

Shape triangle(FloatPoint a, FloatPoint b, FloatPoint c, quint32 color = 128, qint16 width = 3)
{
    Shape shape;
    shape.corners = { a, b, c };
    shape.shown = true;
    shape.color = color;
    shape.width = width;
    return shape;
}

Shape quadrilateral(FloatPoint a, FloatPoint b, FloatPoint c, TextPoint d)
{
    Shape shape = triangle(a, b, c);
    shape.fourthCorner = std::move(d);
    return shape;
}

struct Expected {
    QPointF from, to;
    quint32 color;
    int width;
};

void expectLines(const std::vector<PrintSegment> &actual, const std::vector<Expected> &expected,
    const char *what)
{
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (size_t k = 0; k < expected.size(); ++k) {
        EXPECT_EQ(actual[k].from, expected[k].from) << what << " line " << k;
        EXPECT_EQ(actual[k].to, expected[k].to) << what << " line " << k;
        EXPECT_EQ(actual[k].color, expected[k].color) << what << " line " << k;
        EXPECT_EQ(actual[k].width, expected[k].width) << what << " line " << k;
    }
}

} // namespace

TEST(PrintScene, SideLinesFollowEachKindsLayoutAndLeaveDeletedShapesOut)
{
    ShapeTable triangles;
    triangles.lastShape = 2;
    triangles[0] = triangle({ 100, 400 }, { 450, 400 }, { 275, 96.5f });
    triangles[1] = triangle({ 10, 20 }, { 30, 40 }, { 50, 60 }, 255, 5);
    triangles[1].shown = false;
    triangles[2] = triangle({ 1, 2 }, { 3, 4 }, { 5, 6 }, 0xFF0000, 10);
    // Above lastShape: never drawn, even though it says shown.
    triangles[3] = triangle({ 7, 7 }, { 8, 8 }, { 9, 9 });

    ShapeTable squares;
    squares.lastShape = 0;
    squares[0] = quadrilateral({ 100, 400 }, { 400, 400 }, { 400, 100 },
        { QStringLiteral("100"), QStringLiteral("101.5") });

    // Sides in the order the canvas paints them: every shape's first side, then
    // every shape's second side, and so on.
    expectLines(sideLines(triangles, triangleKind()),
        {
            { { 100, 400 }, { 450, 400 }, 128, 3 }, // corner 1 to corner 2
            { { 1, 2 }, { 3, 4 }, 0xFF0000, 10 },
            { { 100, 400 }, { 275, 96.5 }, 128, 3 }, // corner 1 to corner 3
            { { 1, 2 }, { 5, 6 }, 0xFF0000, 10 },
            { { 450, 400 }, { 275, 96.5 }, 128, 3 }, // corner 2 to corner 3
            { { 3, 4 }, { 5, 6 }, 0xFF0000, 10 },
        },
        "triangles");
    expectLines(sideLines(squares, quadrilateralKind()),
        {
            { { 100, 400 }, { 400, 400 }, 128, 3 },
            { { 400, 400 }, { 400, 100 }, 128, 3 },
            { { 400, 100 }, { 100, 101.5 }, 128, 3 },
            { { 100, 101.5 }, { 100, 400 }, 128, 3 },
        },
        "square");
}

TEST(PrintScene, ValuesALoadCannotApplyKeepWhatTheLinesHad)
{
    // A corner-4 text that is no number leaves the line end where shape 0's lines
    // have it, and shape 0's own where the window opened it; a width below 1 leaves
    // shape 0's width, and shape 0's own the opening width 3.
    ShapeTable squares;
    squares.lastShape = 1;
    squares[0] = quadrilateral(
        { 100, 400 }, { 400, 400 }, { 400, 100 }, { QStringLiteral("abc"), QStringLiteral("120") });
    squares[0].width = 0;
    squares[1] = quadrilateral(
        { 150, 420 }, { 450, 420 }, { 450, 120 }, { QStringLiteral("150"), QStringLiteral("") });
    squares[1].width = -2;

    const std::vector<PrintSegment> lines = sideLines(squares, quadrilateralKind());
    ASSERT_EQ(lines.size(), 8u);
    // Side 3 of each shape runs from corner 3 to corner 4.
    EXPECT_EQ(lines[4].to, QPointF(100, 120)) << "x from the standard square";
    EXPECT_EQ(lines[5].to, QPointF(150, 120)) << "y from shape 0";
    EXPECT_EQ(lines[0].width, 3);
    EXPECT_EQ(lines[1].width, 3);

    squares[0].width = 5;
    EXPECT_EQ(sideLines(squares, quadrilateralKind())[1].width, 5);
}

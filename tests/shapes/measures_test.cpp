// What a pupil reads off a shape: its sides in centimetres, its corners in degrees and
// its name, the name always agreeing with the numbers as shown, at the edges of
// rounding and of the parallel tolerance too.
#include "shapes/measures.h"

#include <QStringList>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <vector>

using measures::ShapeName;

namespace
{

// One row of expectations: the corners in canvas pixels, the scale, and the three texts a pupil
// would read, with lengths and angles each joined by single spaces in corner order.
struct Case {
    const char *what;
    std::vector<FloatPoint> corners; // canvas pixels
    // Canvas pixels to one grid square; the cases read one square as one centimetre, so 300 pixels
    // at 50 show as 6 cm and 202 pixels at 40 show as 5.05, rounded to 5.1 cm.
    double pixelsPerSquare;
    const char *lengths; // as shown, in corner order
    const char *angles;
    const char *name; // "" for none
};

// A point at `degrees` from the x axis, `length` pixels from the origin.
FloatPoint polar(double length, double degrees)
{
    // The result is narrowed to float, so a point such as polar(200, 89.6) carries float rounding
    // just as a drawn corner would.
    const double radians = degrees * std::numbers::pi / 180;
    return { float(length * std::cos(radians)), float(length * std::sin(radians)) };
}

// A square of side `side` pixels turned by `degrees` about (500, 500).
std::vector<FloatPoint> turnedSquare(double side, double degrees)
{
    std::vector<FloatPoint> corners;
    for (int k = 0; k < 4; ++k) {
        // Each corner lies half a diagonal, side / √2, from the centre, at 45° plus a quarter turn
        // per corner, so neighbouring corners are `side` apart: for side 200 the radius is about
        // 141.4 and each chord is 200.
        const FloatPoint p = polar(side / std::sqrt(2.0), degrees + 45 + 90 * k);
        corners.push_back({ p.x + 500, p.y + 500 });
    }
    return corners;
}

// Whose fourth corner is lifted so that its top side turns by `degrees`.
std::vector<FloatPoint> trapezoid(double degrees)
{
    // The top side runs 200 pixels back from (300, 200), so raising its far end by
    // 200·tan(degrees) turns it by exactly `degrees` against the bottom side; at 0.4° that is
    // about 1.4 pixels.
    return { { 0, 0 }, { 400, 0 }, { 300, 200 },
        { 100, float(200 + 200 * std::tan(degrees * std::numbers::pi / 180)) } };
}

// Rebuilds the texts on screen from the measures, one per corner up to m.corners, so a triangle
// gives three texts and a quadrilateral four; `lengths` chooses side texts over angle texts.
QString shown(const measures::ShapeMeasures &m, bool lengths)
{
    QStringList texts;
    for (int k = 0; k < m.corners; ++k)
        texts << (lengths ? measures::lengthText(m.sideTenths[size_t(k)])
                          : measures::angleText(m.angleDegrees[size_t(k)]));
    return texts.join(u' ');
}

// Measures once and compares all three texts; EXPECT rather than ASSERT lets a case report every
// wrong text, each tagged with its description.
void check(const Case &c)
{
    const measures::ShapeMeasures m = measures::measureShape(c.corners, c.pixelsPerSquare);
    EXPECT_EQ(shown(m, true), QString::fromUtf8(c.lengths)) << c.what;
    EXPECT_EQ(shown(m, false), QString::fromUtf8(c.angles)) << c.what;
    // A case with "" as its name expects ShapeName::None, whose text is empty.
    EXPECT_EQ(measures::nameText(m.name), QString::fromUtf8(c.name)) << c.what;
}

} // namespace

TEST(Measures, TrianglesAreNamedByTheLengthsAndAnglesAsShown)
{
    // Names follow the rounded texts, not the raw numbers: 201.6 pixels at 40 is 5.04 cm, shown as
    // 5 and so equal to the 5 cm side, while 202 pixels shows 5.1 and is not. In the saturating
    // case 3e38 pixels at 32 overflows the tenths, which stop at 2147483647, the largest int,
    // shown as 214748364.7 cm; 100 pixels at 32 is 3.125, shown as 3.1.
    const Case cases[] = {
        { "two equal sides, corners (2, 8) (8, 8) (5, 4)",
            { { 100, 400 }, { 400, 400 }, { 250, 200 } }, 50, "6 cm 5 cm 5 cm", "53° 53° 74°",
            "二等辺三角形" },
        { "the same the other way round", { { 250, 200 }, { 400, 400 }, { 100, 400 } }, 50,
            "5 cm 6 cm 5 cm", "74° 53° 53°", "二等辺三角形" },
        { "three sides showing 5.1 cm though they differ by a hundredth",
            { { 0, 0 }, { 254, 0 }, { 127, 219.9 } }, 50, "5.1 cm 5.1 cm 5.1 cm", "60° 60° 60°",
            "正三角形" },
        { "3, 4, 5", { { 0, 0 }, { 150, 0 }, { 0, 200 } }, 50, "3 cm 5 cm 4 cm", "90° 53° 37°",
            "直角三角形" },
        { "two legs of 4 cm", { { 0, 0 }, { 200, 0 }, { 0, 200 } }, 50, "4 cm 5.7 cm 4 cm",
            "90° 45° 45°", "直角二等辺三角形" },
        { "89.6° shows 90°, and the angles shown add up to 181°",
            { { 0, 0 }, { 300, 0 }, polar(200, 89.6) }, 50, "6 cm 7.2 cm 4 cm", "90° 34° 57°",
            "直角三角形" },
        { "89.6° with two legs of 4 cm", { { 0, 0 }, { 200, 0 }, polar(200, 89.6) }, 50,
            "4 cm 5.6 cm 4 cm", "90° 45° 45°", "直角二等辺三角形" },
        { "89.4° shows 89°: not a right angle", { { 0, 0 }, { 300, 0 }, polar(200, 89.4) }, 50,
            "6 cm 7.2 cm 4 cm", "89° 34° 57°", "三角形" },
        { "5.05 cm rounds up to 5.1 and is not 5 cm", { { 0, 0 }, { 202, 0 }, { 120, 160 } }, 40,
            "5.1 cm 4.5 cm 5 cm", "53° 63° 64°", "三角形" },
        { "5.04 cm rounds down to 5 and equals 5 cm", { { 0, 0 }, { 201.6f, 0 }, { 120, 160 } }, 40,
            "5 cm 4.5 cm 5 cm", "53° 63° 64°", "二等辺三角形" },
        { "three corners on a line", { { 0, 0 }, { 100, 0 }, { 300, 0 } }, 50, "2 cm 4 cm 6 cm",
            "0° 180° 0°", "" },
        { "179.7° shows 180°: on a line as far as anyone can read",
            { { 0, 0 }, { 200, 0 }, { 400, 1 } }, 50, "4 cm 4 cm 8 cm", "0° 180° 0°", "" },
        { "two corners in one place", { { 10, 10 }, { 10, 10 }, { 110, 60 } }, 50,
            "0 cm 2.2 cm 2.2 cm", "0° 0° 0°", "" },
        { "a corner as far as a drawing file may put it: the length saturates",
            { { 0, 0 }, { 3e38f, 0 }, { 0, 100 } }, 32, "214748364.7 cm 214748364.7 cm 3.1 cm",
            "90° 0° 90°", "" },
        { "two corners 0.04 cm apart show 0 cm", { { 0, 0 }, { 2, 0 }, { 100, 100 } }, 50,
            "0 cm 2.8 cm 2.8 cm", "45° 134° 1°", "" },
    };
    // Every case runs even after a failure, since check only uses EXPECT.
    for (const Case &c : cases)
        check(c);
}

TEST(Measures, QuadrilateralsAreNamedByTheirCornersInOrder)
{
    // Sides and angles are listed from the first corner in drawing order, so crossed and dented
    // outlines keep that order. A side of 202 pixels at 50 is 4.04 cm, shown as 4, so the figure
    // is a square; 203 pixels is 4.06, shown as 4.1, so it is a rectangle. In the last case (0, 0)
    // and (1, 1) are √2 pixels apart, about 0.028 cm.
    const Case cases[] = {
        { "square", { { 0, 0 }, { 200, 0 }, { 200, 200 }, { 0, 200 } }, 50, "4 cm 4 cm 4 cm 4 cm",
            "90° 90° 90° 90°", "正方形" },
        { "a square turned by 30°", turnedSquare(200, 30), 50, "4 cm 4 cm 4 cm 4 cm",
            "90° 90° 90° 90°", "正方形" },
        { "a square gone round the other way", { { 0, 200 }, { 200, 200 }, { 200, 0 }, { 0, 0 } },
            50, "4 cm 4 cm 4 cm 4 cm", "90° 90° 90° 90°", "正方形" },
        { "4 cm by 4.04 cm: shown as 4 cm by 4 cm",
            { { 0, 0 }, { 200, 0 }, { 200, 202 }, { 0, 202 } }, 50, "4 cm 4 cm 4 cm 4 cm",
            "90° 90° 90° 90°", "正方形" },
        { "4 cm by 4.06 cm: shown as 4 cm by 4.1 cm",
            { { 0, 0 }, { 200, 0 }, { 200, 203 }, { 0, 203 } }, 50, "4 cm 4.1 cm 4 cm 4.1 cm",
            "90° 90° 90° 90°", "長方形" },
        { "rectangle", { { 0, 0 }, { 300, 0 }, { 300, 200 }, { 0, 200 } }, 50,
            "6 cm 4 cm 6 cm 4 cm", "90° 90° 90° 90°", "長方形" },
        { "rhombus", { { 0, 0 }, { 250, 0 }, { 400, 200 }, { 150, 200 } }, 50,
            "5 cm 5 cm 5 cm 5 cm", "53° 127° 53° 127°", "ひし形" },
        { "parallelogram", { { 0, 0 }, { 300, 0 }, { 400, 150 }, { 100, 150 } }, 50,
            "6 cm 3.6 cm 6 cm 3.6 cm", "56° 124° 56° 124°", "平行四辺形" },
        { "trapezoid", { { 0, 0 }, { 400, 0 }, { 300, 150 }, { 100, 150 } }, 50,
            "8 cm 3.6 cm 4 cm 3.6 cm", "56° 56° 124° 124°", "台形" },
        { "top side turned by 0.4°: still parallel", trapezoid(0.4), 50, "8 cm 4.5 cm 4 cm 4.5 cm",
            "64° 63° 117° 116°", "台形" },
        { "top side turned by 0.6°: no longer", trapezoid(0.6), 50, "8 cm 4.5 cm 4 cm 4.5 cm",
            "64° 63° 117° 116°", "四角形" },
        { "no sides parallel", { { 0, 0 }, { 350, 0 }, { 300, 200 }, { 50, 150 } }, 50,
            "7 cm 4.1 cm 5.1 cm 3.2 cm", "72° 76° 93° 120°", "四角形" },
        { "a dent: the inside angle is over 180°",
            { { 0, 0 }, { 200, 100 }, { 400, 0 }, { 200, 300 } }, 50, "4.5 cm 4.5 cm 7.2 cm 7.2 cm",
            "30° 233° 30° 67°", "四角形" },
        { "sides that cross, two of them parallel",
            { { 0, 0 }, { 200, 0 }, { 0, 200 }, { 200, 200 } }, 50, "4 cm 5.7 cm 4 cm 5.7 cm",
            "45° 45° 45° 45°", "四角形" },
        { "sides that cross unevenly: each corner shows the angle between its sides",
            { { 0, 0 }, { 300, 0 }, { 0, 200 }, { 200, 250 } }, 50, "6 cm 7.2 cm 4.1 cm 6.4 cm",
            "51° 34° 48° 37°", "四角形" },
        { "sides that cross, opposite ones equal as in a parallelogram",
            { { 0, 0 }, { 300, 0 }, { 0, 200 }, { 300, 200 } }, 50, "6 cm 7.2 cm 6 cm 7.2 cm",
            "34° 34° 34° 34°", "四角形" },
        { "three corners on a line", { { 0, 0 }, { 100, 0 }, { 200, 0 }, { 100, 150 } }, 50,
            "2 cm 2 cm 3.6 cm 3.6 cm", "56° 180° 56° 67°", "" },
        { "the first and third corners 0.03 cm apart: the corners between show 0°",
            { { 0, 0 }, { 200, 0 }, { 1, 1 }, { 0, 200 } }, 50, "4 cm 4 cm 4 cm 4 cm",
            "90° 0° 269° 0°", "" },
    };
    for (const Case &c : cases)
        check(c);
}

// lengthText takes a count of tenths, so 45 is 4.5 cm and 1230 is 123 cm with no trailing ".0".
TEST(Measures, LengthsAreWrittenWithTenthsOnlyWhenThereAreAny)
{
    const struct {
        int tenths;
        const char *text;
    } cases[] = { { 50, "5 cm" }, { 45, "4.5 cm" }, { 7, "0.7 cm" }, { 0, "0 cm" },
        { 1234, "123.4 cm" }, { 1230, "123 cm" } };
    for (const auto &c : cases)
        EXPECT_EQ(measures::lengthText(c.tenths), QString::fromUtf8(c.text)) << c.tenths;
    // angleText takes whole degrees and adds only the degree sign.
    EXPECT_EQ(measures::angleText(53), QStringLiteral("53°"));
}

// The loop walks the enum's integer values from Triangle to Square, so the joined words pin down
// the order of those eleven names as well as their texts.
TEST(Measures, EveryNameHasItsWordAndNoneHasNone)
{
    EXPECT_TRUE(measures::nameText(ShapeName::None).isEmpty());
    QStringList words;
    for (int k = int(ShapeName::Triangle); k <= int(ShapeName::Square); ++k)
        words << measures::nameText(ShapeName(k));
    EXPECT_EQ(words.join(u' '),
        QString::fromUtf8("三角形 直角三角形 二等辺三角形 直角二等辺三角形 正三角形 四角形 台形 "
                          "平行四辺形 ひし形 長方形 正方形"));
}

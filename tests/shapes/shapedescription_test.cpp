// The line a screen reader says for a shape: the measures the pupil turned on, in the
// order name, sides, angles, and last the corners, which it always says.
#include "shapes/shapedescription.h"

#include <gtest/gtest.h>

// Each case turns its corners into square coordinates at 50 pixels to a square and measures those
// same corners at the same scale. The three MeasuresShown flags are, in order, lengths, angles and
// name, yet the line says the name first; the line case asks for the name and gets none, because
// three corners on a line have no name.
TEST(ShapeDescription, SaysTheMeasuresThatAreOnBeforeTheCorners)
{
    // Corners (2, 8) (8, 8) (5, 4) at 50 pixels to a square.
    const std::array<FloatPoint, 3> isosceles { { { 100, 400 }, { 400, 400 }, { 250, 200 } } };
    const std::array<FloatPoint, 3> line { { { 100, 100 }, { 200, 100 }, { 300, 100 } } };
    const std::array<FloatPoint, 4> square { { { 100, 100 }, { 300, 100 }, { 300, 300 },
        { 100, 300 } } };
    const struct {
        const char *what;
        std::span<const FloatPoint> corners;
        const char *word;
        int number;
        MeasuresShown shown;
        const char *said;
    } cases[] = {
        { "all on", isosceles, "三角形", 2, { true, true, true },
            "三角形 2: 二等辺三角形、へん 6 cm 5 cm 5 cm、かど 53° 53° 74°、かど (2, 8) (8, 8) (5, "
            "4)" },
        { "all off: as ever", isosceles, "三角形", 2, {}, "三角形 2: かど (2, 8) (8, 8) (5, 4)" },
        { "lengths", isosceles, "三角形", 1, { true, false, false },
            "三角形 1: へん 6 cm 5 cm 5 cm、かど (2, 8) (8, 8) (5, 4)" },
        { "angles", isosceles, "三角形", 1, { false, true, false },
            "三角形 1: かど 53° 53° 74°、かど (2, 8) (8, 8) (5, 4)" },
        { "name", isosceles, "三角形", 10, { false, false, true },
            "三角形 10: 二等辺三角形、かど (2, 8) (8, 8) (5, 4)" },
        { "a line has no name to say", line, "三角形", 3, { false, true, true },
            "三角形 3: かど 0° 180° 0°、かど (2, 2) (4, 2) (6, 2)" },
        { "four sides and corners", square, "四角形", 1, { true, true, true },
            "四角形 1: 正方形、へん 4 cm 4 cm 4 cm 4 cm、かど 90° 90° 90° 90°、かど (2, 2) (6, 2) "
            "(6, 6) (2, 6)" },
    };
    for (const auto &c : cases) {
        const QString corners = shapedescription::cornersInSquares(c.corners, 50);
        const QString said = shapedescription::describeShape(QString::fromUtf8(c.word), c.number,
            corners, measures::measureShape(c.corners, 50), c.shown);
        EXPECT_EQ(said, QString::fromUtf8(c.said)) << c.what;
    }
}

TEST(ShapeDescription, CornersAreCountedInSquaresToATenth)
{
    // Each coordinate is divided by 40 and shown to a tenth: 62.4 gives 1.56 → 1.6, 17.5 gives
    // 0.4375 → 0.4, -40 gives -1, and 1e6 gives 25000, with no exponent and no ".0" on whole
    // numbers.
    const std::array<FloatPoint, 3> corners { { { 0, 0 }, { 62.4f, 17.5f }, { -40, 1e6f } } };
    EXPECT_EQ(shapedescription::cornersInSquares(corners, 40),
        QStringLiteral("(0, 0) (1.6, 0.4) (-1, 25000)"));
}

// What a pupil can read off a shape to check what they made: each side's length in
// centimetres, each corner's angle in degrees, and the kind of shape in the words of
// the lessons (正三角形, ひし形, …). The kind follows the numbers as they are shown, so
// that a pupil who reads them comes to the same name:
//   - two sides are equal when their shown lengths (tenths of a centimetre) are equal;
//   - a corner is right when its shown angle (whole degrees) is 90;
//   - two sides are parallel when their directions differ by less than half a degree
//     (no number shows a direction, so this one has a tolerance of its own);
//   - a corner showing 0° or 180° means three corners on a line, and a length
//     showing 0 cm between any two corners means two corners in one place: such a
//     shape has no name.
// Lengths and angles are rounded half up, as pupils learn to round; the three angles
// of a triangle as shown need not add up to 180.
#pragma once

#include "drawing.h"

#include <QString>
#include <array>
#include <span>

// Which of the measures a window shows; all off unless the pupil turns them on.
struct MeasuresShown {
    bool lengths = false;
    bool angles = false;
    bool kind = false;
    bool any() const { return lengths || angles || kind; }
    bool operator==(const MeasuresShown &) const = default;
};

namespace measures
{

// The most particular name a shape earns, or None.
enum class ShapeName {
    None,
    Triangle,
    RightTriangle,
    Isosceles,
    RightIsosceles,
    Equilateral,
    Quadrilateral,
    Trapezoid,
    Parallelogram,
    Rhombus,
    Rectangle,
    Square,
};

struct ShapeMeasures {
    int corners = 0;
    // Side j runs from corner j to corner j + 1, the last one back to corner 0: the
    // order in which a pupil goes round the corners, whatever order the sides are
    // drawn in.
    std::array<int, 4> sideTenths {}; // shown length in tenths of a centimetre
    // The inside angle at corner c. At a corner pointing inwards (a quadrilateral
    // with a dent) it is the angle inside the shape, over 180. Where a
    // quadrilateral's sides cross there is no inside: each corner shows the angle
    // between its two sides, at most 180, as a protractor laid on them would.
    std::array<int, 4> angleDegrees {};
    bool sidesCross = false; // a quadrilateral whose sides cross
    ShapeName name = ShapeName::None;
};

// Corners in canvas pixels (three or four); one grid square is one centimetre.
ShapeMeasures measureShape(std::span<const FloatPoint> corners, double pixelsPerSquare);
ShapeMeasures measureShape(const DrawnShape &shape, const ShapeKind &kind, double pixelsPerSquare);

// "5 cm", "4.5 cm": tenths only when there are any.
QString lengthText(int tenths);
// "53°"
QString angleText(int degrees);
// "二等辺三角形" …; empty for None.
QString nameText(ShapeName name);

} // namespace measures

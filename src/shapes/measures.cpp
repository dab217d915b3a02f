#include "measures.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace measures
{

namespace
{

constexpr double parallelToleranceDegrees = 0.5;

struct Vector {
    double x = 0, y = 0;
};

Vector between(const FloatPoint &from, const FloatPoint &to)
{
    return { double(to.x) - double(from.x), double(to.y) - double(from.y) };
}

double cross(Vector a, Vector b)
{
    return a.x * b.y - a.y * b.x;
}

double dot(Vector a, Vector b)
{
    return a.x * b.x + a.y * b.y;
}

// A drawing file may put a corner as far as a float goes: what no int can hold
// saturates.
int roundHalfUp(double value)
{
    constexpr double largest = std::numeric_limits<int>::max();
    return int(std::clamp(std::floor(value + 0.5), -largest, largest));
}

double degrees(double radians)
{
    return radians * 180 / std::numbers::pi;
}

// Tenths of a centimetre: the length is multiplied before it is divided, so that a
// length of a whole number of pixels lands exactly on a half where it is one.
int tenths(Vector v, double pixelsPerSquare)
{
    return roundHalfUp(std::sqrt(dot(v, v)) * 10 / pixelsPerSquare);
}

int sign(double v)
{
    return (v > 0) - (v < 0);
}

// The two segments cross at a point inside both; touching does not count (a corner
// on another side is three corners on a line, which has no name anyway).
bool segmentsCross(
    const FloatPoint &a, const FloatPoint &b, const FloatPoint &c, const FloatPoint &d)
{
    const Vector ab = between(a, b), cd = between(c, d);
    const int c1 = sign(cross(ab, between(a, c))), d1 = sign(cross(ab, between(a, d)));
    const int a2 = sign(cross(cd, between(c, a))), b2 = sign(cross(cd, between(c, b)));
    return c1 * d1 < 0 && a2 * b2 < 0;
}

// Twice the signed area by the shoelace formula: its sign tells which way round the
// corners go.
double twiceArea(std::span<const FloatPoint> p)
{
    double sum = 0;
    for (size_t c = 0; c < p.size(); ++c) {
        const FloatPoint &a = p[c], &b = p[(c + 1) % p.size()];
        sum += double(a.x) * double(b.y) - double(b.x) * double(a.y);
    }
    return sum;
}

// Two sides as lines: their directions, either way along them, within the tolerance.
bool parallel(Vector a, Vector b)
{
    double difference = std::abs(degrees(std::atan2(a.y, a.x) - std::atan2(b.y, b.x)));
    difference = std::fmod(difference, 180.0);
    return std::min(difference, 180.0 - difference) < parallelToleranceDegrees;
}

bool degenerate(const ShapeMeasures &m, std::span<const FloatPoint> p, double pixelsPerSquare)
{
    for (int c = 0; c < m.corners; ++c) {
        const int angle = m.angleDegrees[size_t(c)];
        if (angle == 0 || angle == 180 || angle == 360)
            return true;
        for (int d = c + 1; d < m.corners; ++d)
            if (tenths(between(p[size_t(c)], p[size_t(d)]), pixelsPerSquare) == 0)
                return true;
    }
    return false;
}

ShapeName triangleName(const ShapeMeasures &m)
{
    const auto &s = m.sideTenths;
    const bool right = std::ranges::count(m.angleDegrees, 90) > 0;
    const bool twoEqual = s[0] == s[1] || s[1] == s[2] || s[2] == s[0];
    if (s[0] == s[1] && s[1] == s[2])
        return ShapeName::Equilateral;
    if (right && twoEqual)
        return ShapeName::RightIsosceles;
    if (twoEqual)
        return ShapeName::Isosceles;
    if (right)
        return ShapeName::RightTriangle;
    return ShapeName::Triangle;
}

ShapeName quadrilateralName(const ShapeMeasures &m, std::span<const FloatPoint> p)
{
    // A dent (an inside angle over 180) or crossing sides make no special shape.
    if (m.sidesCross || std::ranges::any_of(m.angleDegrees, [](int a) { return a > 180; }))
        return ShapeName::Quadrilateral;
    const auto &s = m.sideTenths;
    const bool allRight = std::ranges::all_of(m.angleDegrees, [](int a) { return a == 90; });
    const bool allEqual = s[0] == s[1] && s[1] == s[2] && s[2] == s[3];
    const auto side = [&](int j) { return between(p[size_t(j)], p[size_t((j + 1) % 4)]); };
    const bool firstPair = parallel(side(0), side(2));
    const bool secondPair = parallel(side(1), side(3));
    if (allRight && allEqual)
        return ShapeName::Square;
    if (allRight)
        return ShapeName::Rectangle;
    if (allEqual)
        return ShapeName::Rhombus;
    if (firstPair && secondPair)
        return ShapeName::Parallelogram;
    if (firstPair || secondPair)
        return ShapeName::Trapezoid;
    return ShapeName::Quadrilateral;
}

} // namespace

ShapeMeasures measureShape(std::span<const FloatPoint> p, double pixelsPerSquare)
{
    ShapeMeasures m;
    m.corners = int(std::min<size_t>(p.size(), 4));
    if (m.corners < 3)
        return m;
    p = p.first(size_t(m.corners));
    const size_t n = p.size();
    if (n == 4)
        m.sidesCross
            = segmentsCross(p[0], p[1], p[2], p[3]) || segmentsCross(p[1], p[2], p[3], p[0]);
    // Which way round the corners go; none where the sides cross or all lie on a line.
    const int turn = m.sidesCross ? 0 : sign(twiceArea(p));

    for (size_t c = 0; c < n; ++c) {
        const FloatPoint &corner = p[c];
        const Vector next = between(corner, p[(c + 1) % n]);
        const Vector previous = between(corner, p[(c + n - 1) % n]);
        m.sideTenths[c] = tenths(next, pixelsPerSquare);
        double angle = degrees(std::atan2(std::abs(cross(previous, next)), dot(previous, next)));
        // Going round the way the corners turn, a corner that turns the other way points
        // inwards: the inside is the rest of the full turn.
        if (turn != 0 && sign(cross(previous, next)) == turn)
            angle = 360 - angle;
        m.angleDegrees[c] = roundHalfUp(angle);
    }

    if (degenerate(m, p, pixelsPerSquare))
        m.name = ShapeName::None;
    else
        m.name = n == 3 ? triangleName(m) : quadrilateralName(m, p);
    return m;
}

ShapeMeasures measureShape(const DrawnShape &shape, const ShapeKind &kind, double pixelsPerSquare)
{
    return measureShape(
        std::span(shape.corners).first(size_t(std::clamp(kind.corners, 0, 4))), pixelsPerSquare);
}

QString lengthText(int tenths)
{
    const QString whole = QString::number(tenths / 10);
    if (tenths % 10 == 0)
        return whole + QStringLiteral(" cm");
    return whole + QLatin1Char('.') + QString::number(tenths % 10) + QStringLiteral(" cm");
}

QString angleText(int degrees)
{
    return QString::number(degrees) + QStringLiteral("°");
}

QString nameText(ShapeName name)
{
    switch (name) {
    case ShapeName::None:
        break;
    case ShapeName::Triangle:
        return QStringLiteral("三角形");
    case ShapeName::RightTriangle:
        return QStringLiteral("直角三角形");
    case ShapeName::Isosceles:
        return QStringLiteral("二等辺三角形");
    case ShapeName::RightIsosceles:
        return QStringLiteral("直角二等辺三角形");
    case ShapeName::Equilateral:
        return QStringLiteral("正三角形");
    case ShapeName::Quadrilateral:
        return QStringLiteral("四角形");
    case ShapeName::Trapezoid:
        return QStringLiteral("台形");
    case ShapeName::Parallelogram:
        return QStringLiteral("平行四辺形");
    case ShapeName::Rhombus:
        return QStringLiteral("ひし形");
    case ShapeName::Rectangle:
        return QStringLiteral("長方形");
    case ShapeName::Square:
        return QStringLiteral("正方形");
    }
    return {};
}

} // namespace measures

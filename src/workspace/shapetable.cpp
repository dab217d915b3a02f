/*
 * Converts between the table's mixed storage and points. Corners 0 to 2 are read from the float
 * arrays, and any higher corner index from the corner-4 texts through cornerTextValue. corner
 * gives double values for measuring, cornerAsLineEnd gives checked single-precision values for
 * lines, and setCorner writes corners back, turning corner 4 into text.
 */
#include "shapetable.h"

#include "platform/numbers.h"

#include <cmath>
#include <limits>

std::optional<double> cornerTextValue(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

QPointF ShapeTable::corner(int i, int c) const
{
    const auto at = size_t(i);
    switch (c) {
    case 0:
        return { vx1[at], vy1[at] };
    case 1:
        return { vx2[at], vy2[at] };
    case 2:
        return { vx3[at], vy3[at] };
    default:
        // Every c above 2 lands here, reading a non-number text as 0.
        return { cornerTextValue(vx4[at]).value_or(0.0), cornerTextValue(vy4[at]).value_or(0.0) };
    }
}

std::array<std::optional<float>, 2> ShapeTable::cornerAsLineEnd(int i, int c) const
{
    if (c < 3) {
        const QPointF p = corner(i, c);
        return { float(p.x()), float(p.y()) };
    }
    const auto x = cornerTextValue(vx4[size_t(i)]);
    const auto y = cornerTextValue(vy4[size_t(i)]);
    // A value beyond the single-precision range cannot become a line end.
    const auto asFloat = [](std::optional<double> v) -> std::optional<float> {
        // "1e40" parses as a double but is beyond the float maximum, so it gives empty, just as an
        // infinity or a NaN does.
        if (!v || !std::isfinite(*v) || std::abs(*v) > std::numeric_limits<float>::max())
            return std::nullopt;
        return float(*v);
    };
    return { asFloat(x), asFloat(y) };
}

void ShapeTable::setCorner(int i, int c, float x, float y)
{
    const auto at = size_t(i);
    switch (c) {
    case 0:
        vx1[at] = x;
        vy1[at] = y;
        break;
    case 1:
        vx2[at] = x;
        vy2[at] = y;
        break;
    case 2:
        vx3[at] = x;
        vy3[at] = y;
        break;
    default:
        vx4[at] = numbers::singleToText(x);
        vy4[at] = numbers::singleToText(y);
        break;
    }
}

QPointF ShapeTable::centre(int i, int corners) const
{
    double x = 0, y = 0;
    for (int c = 0; c < corners; ++c) {
        const QPointF p = corner(i, c);
        x += p.x();
        y += p.y();
    }
    // For corners (0, 0), (6, 0) and (0, 3), the mean is (2, 1).
    return { x / corners, y / corners };
}

/*
 * Converts a record's corners to and from the single-precision points a drawing uses: corners 1 to
 * 3 pass through as stored, while corner 4 goes through its decimal text in both directions.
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

std::array<std::optional<float>, 2> ShapeTable::cornerAsPoint(int i, int c) const
{
    if (c < 3) {
        const FloatPoint p = (*this)[i].corners[size_t(c)];
        return { p.x, p.y };
    }
    const TextPoint &text = (*this)[i].fourthCorner;
    const auto asFloat = [](const QString &coordinate) -> std::optional<float> {
        const std::optional<double> v = cornerTextValue(coordinate);
        // A text that parses but is not finite or lies beyond the largest float gives an empty
        // coordinate, so the caller keeps its own fallback value.
        if (!v || !std::isfinite(*v) || std::abs(*v) > std::numeric_limits<float>::max())
            return std::nullopt;
        return float(*v);
    };
    return { asFloat(text.x), asFloat(text.y) };
}

void ShapeTable::setCorner(int i, int c, float x, float y)
{
    ShapeRecord &shape = (*this)[i];
    if (c < 3)
        shape.corners[size_t(c)] = { x, y };
    else
        shape.fourthCorner = { numbers::singleToText(x), numbers::singleToText(y) };
}

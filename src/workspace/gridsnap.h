// "方眼にあわせる": while it is on, a corner dragged lands on the nearest grid point, a
// shape moves by whole squares and the compass is set on a grid point, so that a
// pupil can draw a shape with sides of exactly three and four squares. Grid points lie
// where the grid picture's lines start: at whole multiples of a square's pixels,
// counted from the canvas's top-left corner, as shape 0's standard corners do.
#pragma once

#include "shapes/drawing.h"

#include <cmath>

namespace gridsnap
{

// A distance rounded to whole squares of the given pixels, halves away from zero.
inline double wholeSquares(double distance, int pixelsPerSquare)
{
    return std::round(distance / pixelsPerSquare) * pixelsPerSquare;
}

inline FloatPoint nearestGridPoint(FloatPoint p, int pixelsPerSquare)
{
    return { float(wholeSquares(double(p.x), pixelsPerSquare)),
        float(wholeSquares(double(p.y), pixelsPerSquare)) };
}

} // namespace gridsnap

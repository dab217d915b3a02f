// Shapes as a drawing holds them, for tests that paint or print one.
#pragma once

#include "shapes/drawing.h"

// A triangle with the sides a window starts with: dark red, three pixels wide.
inline DrawnShape drawnTriangle(FloatPoint a, FloatPoint b, FloatPoint c)
{
    DrawnShape shape;
    shape.corners = { { a, b, c } };
    shape.color = QColor(128, 0, 0);
    shape.width = 3;
    return shape;
}

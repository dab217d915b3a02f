// The words a screen reader says for a shape, one line each: its word and number,
// then what the pupil has turned on of its name, side lengths and angles, and last
// where its corners are, counted in squares of the grid:
//   三角形 2: 二等辺三角形、へん 6 cm 5 cm 5 cm、かど 53° 53° 74°、かど (2, 8) (8, 8) (5, 4)
// The numbers are those the canvas shows beside the shape.
#pragma once

#include "drawing.h"
#include "measures.h"

#include <QString>
#include <optional>
#include <span>
#include <vector>

namespace shapedescription
{

// "(2, 8) (8, 8) (5, 4)": each corner in squares, to a tenth at most, which is what
// a pupil can count on the grid.
QString cornersInSquares(std::span<const FloatPoint> corners, double pixelsPerSquare);

// shapeNumber counts from 1, as the pupil hears it. A shape without a name says no
// name; with nothing shown the line is the shape and its corners alone.
QString describeShape(const QString &shapeWord, int shapeNumber, const QString &corners,
    const measures::ShapeMeasures &measured, MeasuresShown shown);
// Shape i of a drawing so, at the drawing's grid size.
QString describeShape(const Drawing &drawing, int i, MeasuresShown shown);

// The shown shapes, in order: those a screen reader finds on the canvas.
std::vector<int> shownShapes(const Drawing &drawing);
// The selected shape while one is selected.
std::optional<int> selectedShape(const Drawing &drawing);
// The text of "お知らせ", lines apart by CR.
QString usageNotice(const ShapeKind &kind);

} // namespace shapedescription

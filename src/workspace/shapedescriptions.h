// The drawing in words: what a screen reader tells of the canvas's shapes, and the
// usage notice "お知らせ".
#pragma once

#include "shapes/drawing.h"

#include <QString>
#include <optional>
#include <vector>

namespace shapedescriptions
{

// The shown shapes, in order: those a screen reader finds on the canvas.
std::vector<int> shownShapes(const Drawing &drawing);
// The selected shape while one is selected.
std::optional<int> selectedShape(const Drawing &drawing);
// A shape as "三角形 2: かど (3, 5) (10, 5) (6, 1)", its corners counted in grid squares.
QString describeShape(const Drawing &drawing, int shape);
// The text of "お知らせ", lines apart by CR.
QString usageNotice(const ShapeKind &kind);

} // namespace shapedescriptions

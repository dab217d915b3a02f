// What the canvas of a workspace window holds, in the order it is painted: the four
// side arrays (member i of side array j is side j of shape i), the two dotted guides
// of a corner drag, the two protractor arms; then the corner marker and the centre
// marker of the selection.
#pragma once

#include "platform/canvasmodel.h"

namespace canvaslayers
{

constexpr int sideArrays = 4;
constexpr int guides = 4;
constexpr int protractorArms = 5;

constexpr int cornerMarker = 0;
constexpr int centreMarker = 1;

// Colour and width a new shape's sides start with.
constexpr quint32 sideColor = 0x00000080;
constexpr int sideWidth = 3;

// The canvas of a window whose shapes have the given number of corners.
CanvasSetup setup(int corners);

} // namespace canvaslayers

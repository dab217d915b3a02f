// How a drawing looks: the one piece of code that paints the circles, the sides and
// the protractor's arms, for the canvas on screen and for the printed page alike, so
// that the two cannot disagree. The grid is not painted here: the screen shows its
// picture, the paper its lines.
#pragma once

#include "drawing.h"
#include "measurelabels.h"

#include <QColor>
#include <QRectF>

class QPainter;

namespace drawinglook
{

// Compass circles are drawn in the canvas's drawing colour, red, on paper too.
inline const QColor circleColor { 255, 0, 0 };
constexpr int circleWidth = 1;
inline const QColor armColor { 192, 192, 192 };
constexpr int armWidth = 2;
// Colour and width a window's shapes start with.
inline const QColor sideColor { 128, 0, 0 };
constexpr int sideWidth = 3;

// Shape 0 as a window opens with it, at the window's scale (1 for 1016 pixels wide).
DrawnShape openingShape(const ShapeKind &kind, float scale);

} // namespace drawinglook

// Each paints what of it comes near area, in canvas pixels, antialiased. A view
// paints them in this order: circles under the sides, the arms last.
void paintCircles(QPainter &painter, const std::vector<CompassCircle> &circles, const QRectF &area);
// Side by side (side 1 of every shape, then side 2, …): where two shapes cross, the
// later one is on top.
void paintSides(
    QPainter &painter, const DrawingContent &drawing, const ShapeKind &kind, const QRectF &area);
void paintArms(QPainter &painter, const ProtractorArms &arms, const QRectF &area);

// The measures the style shows, for every shown shape whose labels come near area.
// They go first, straight on the grid: the drawing is painted over them, so a label
// never hides a line, a circle or a corner of another shape. A view that repaints
// small areas often passes a cache, which lays a shape's labels out only when it
// changed.
void paintMeasures(QPainter &painter, const DrawingContent &drawing, const ShapeKind &kind,
    const MeasureStyle &style, const QRectF &area, MeasureLabelCache *cache = nullptr);

// All three, as a page shows the drawing; with measures, those first.
void paintDrawing(
    QPainter &painter, const DrawingContent &drawing, const ShapeKind &kind, const QRectF &area);
void paintDrawing(QPainter &painter, const DrawingContent &drawing, const ShapeKind &kind,
    const QRectF &area, const MeasureStyle &measures);

// What is drawn, in canvas pixels, with the width of the strokes; empty when nothing is.
QRectF drawnArea(const DrawingContent &drawing, const ShapeKind &kind);
// The plates of the measures the style shows; empty when it shows none.
QRectF measuresArea(
    const DrawingContent &drawing, const ShapeKind &kind, const MeasureStyle &style);

// One straight line as the canvas strokes it, on screen and on paper alike: antialiased,
// thick lines with round ends so that the sides of a shape meet cleanly at its corners,
// and only the part near the area being painted.
#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>

class QPainter;

// The box a line of the given width may paint into, a pixel of antialiasing included.
QRectF strokeBounds(QPointF from, QPointF to, int width);

// Strokes from–to where it comes near area. A dotted line keeps its dots where they
// would be if the whole line were stroked.
void strokeLine(QPainter &painter, QPointF from, QPointF to, const QColor &color, int width,
    const QRectF &area, bool dotted = false);

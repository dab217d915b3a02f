// One printed page of a canvas at true size: a grid square is exactly one
// centimetre on paper. Above the drawing stands the problem the pupil answered, if
// any; below it a footer for the pupil's name, with the date and the file's name. The
// canvas's top-left corner is at the top-left of what those texts leave. A drawing
// that does not fit there is shrunk as a whole, and the page then says so with its
// scale, so that nobody measures a shrunk print as if it were true size.
#pragma once

#include "printscene.h"
#include "shapes/measurelabels.h"

#include <QPageLayout>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QPainter;

namespace printing
{

// A4 landscape with 10 mm margins: the page a print starts with.
QPageLayout defaultPageLayout();

// Measures are printed this large on paper, whatever the scale of the drawing.
constexpr double measurePoints = 10;

// The measures the scene shows, in the given face, measurePoints high on paper when
// the drawing is printed at the given scale (1 for true size).
MeasureStyle measureStyle(const PrintScene &scene, const QFont &face, double scale);

// What is drawn, in canvas pixels: the side lines, circles and protractor arms with
// the width of their strokes, and the measures shown at true size, cut to the canvas.
// The grid is background and does not count; an empty rectangle when nothing is drawn.
QRectF drawnArea(const PrintScene &scene);

// Canvas pixels to a printed centimetre: those of a square of the grid last used.
int pixelsPerSquare(const PrintScene &scene);

struct PageFit {
    double scale = 1; // paper size over true size; 1 when the drawing fits
    QString note; // what the page says about a shrunk drawing; empty at true size
};

// The drawing counts as too large when the drawn area, measured from the canvas's
// top-left corner, does not fit the area the page leaves for it at true size: a
// canvas wider than the paper whose shapes all fit prints at true size with its grid
// cut at the area's edge. A shrunk drawing also leaves noteMillimetres at the bottom
// of the area for the note. The scale is rounded down to a whole percent, so the note
// states it exactly.
PageFit fitToPage(const PrintScene &scene, QSizeF areaMillimetres, double noteMillimetres);

// The canvas in canvas pixels, cut to visible: the grid if shown, the measures shown,
// the circles, the side lines and the protractor arms, in the order the screen paints
// them. Without a style, the measures are those of a true-size page in the default face.
void paintCanvas(QPainter &painter, const PrintScene &scene, const QRectF &visible);
void paintCanvas(QPainter &painter, const PrintScene &scene, const QRectF &visible,
    const MeasureStyle &measures);

// Draws the page on the painter's device, whose origin is the printable area's
// top-left corner (as with QPdfWriter and QPrinter); everything is vector strokes
// and text. The painter's font gives the texts their face.
void renderPage(QPainter &painter, const PrintScene &scene);

} // namespace printing

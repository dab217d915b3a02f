// The drawing as a picture for a worksheet: what a printed page draws of the canvas
// (the grid, the measures shown, the circles, the sides and the protractor's arms),
// without the page's problem and footer, cut to what is drawn. Both forms carry their
// true size, one grid square one centimetre, so that a word processor pastes the
// drawing at the size the pupil counted on the grid: the PNG file by its pHYs
// resolution, the SVG file by a width and height in millimetres.
#pragma once

#include "printscene.h"

#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <memory>

class QMimeData;

namespace printing
{

// Pixels of the PNG picture to a centimetre (254 dots per inch), fewer only for a
// drawing too large for a picture of maxPicturePixels a side.
constexpr int picturePixelsPerCentimetre = 100;
constexpr int maxPicturePixels = 8000;

// The part of the canvas a picture shows, in canvas pixels: what is drawn and the
// measures shown, with at least a quarter of a square round them, out to whole
// squares of the grid and the line that closes the last one, cut to the canvas.
// Empty when nothing is drawn.
QRectF pictureArea(const PrintScene &scene);

// The picture with white paper, and its resolution set so that a square is a
// centimetre; a null image when nothing is drawn. The measures' text is in face.
QImage drawingImage(const PrintScene &scene, const QFont &face);
QByteArray drawingPng(const PrintScene &scene, const QFont &face);
// An SVG document whose width and height are in millimetres, 10 to a square.
QByteArray drawingSvg(const PrintScene &scene, const QFont &face);

// The clipboard's content for a copy: image/png and image/svg+xml. Null when nothing
// is drawn.
std::unique_ptr<QMimeData> drawingMimeData(const PrintScene &scene, const QFont &face);

} // namespace printing

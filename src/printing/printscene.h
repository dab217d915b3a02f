// What a print shows, as plain data: the canvas as the pupil sees it, without the
// markers and guides that only help while drawing. The workspace window fills one
// from its canvas; the command-line export fills one from a drawing file. Nothing
// here knows about widgets, so a page can be drawn with no window open.
#pragma once

#include "shapes/shapekind.h"
#include "shapes/shapetable.h"

#include <QDate>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <vector>

namespace printing
{

// A straight line on the canvas: a side of a shape or a protractor arm.
struct PrintSegment {
    QPointF from, to;
    quint32 color = 0; // 0x00BBGGRR
    int width = 1; // canvas pixels
};

// A compass circle; all of them share the canvas's drawing colour and width.
struct PrintCircle {
    QPointF centre;
    double radius = 0;
};

// The grid as the grid pictures draw it: one-pixel lines at x = 0, n, 2n, … and
// y = 0, n, 2n, … across the canvas, n being the pixels per square.
constexpr quint32 gridLineColor = 0x00B09078; // red 120, green 144, blue 176
constexpr int gridLineWidth = 1;
constexpr quint32 circleColor = 0x000000FF;
constexpr int circleWidth = 1;
constexpr quint32 protractorArmColor = 0x00C0C0C0;
constexpr int protractorArmWidth = 2;

// The large grid: 50 canvas pixels to a square.
constexpr int largeGridPixelsPerSquare = 50;

// The export has no window to take a canvas size from. It draws on a canvas as
// large as the largest screen the grid pictures cover, so the grid fills the page
// and a drawing saved on any screen keeps every shape the pupil could see.
constexpr QSizeF exportCanvasSize { 3840, 2160 };

struct PrintScene {
    QSizeF canvasSize; // pixels; nothing outside it is printed, as on screen
    bool gridShown = true;
    // Canvas pixels per grid square (50, 40 or 32); one square prints as 1 cm. Kept
    // while the grid is hidden: the scale is the last size used.
    int pixelsPerSquare = largeGridPixelsPerSquare;
    std::vector<PrintSegment> sides; // shown side lines only, in painting order
    std::vector<PrintCircle> circles;
    std::vector<PrintSegment> protractorArms; // shown arms only

    // What the page says around the drawing, so that a teacher can tell whose sheet
    // it is and what it answers. The date is the day of printing, given by whoever
    // prints; no date, no date on the page.
    QDate printDate;
    QString fileName; // the drawing file's name without its folder; empty when none
    QString problemText; // the problem being answered; empty outside problem mode
};

// The side lines of shapes 0 to lastShape that are shown, as a workspace window
// draws them after loading the table (see sideLines in the .cpp for the values a
// damaged file leaves open).
std::vector<PrintSegment> sideLines(const ShapeTable &table, const ShapeKind &kind);

// A loaded drawing on the export's canvas with the large grid shown.
PrintScene sceneForExport(const ShapeTable &table, const ShapeKind &kind);

} // namespace printing

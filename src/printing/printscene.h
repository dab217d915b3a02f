// What a print shows, as plain data: the drawing as the pupil sees it on the canvas,
// without the markers and guides that only help while drawing. The workspace window
// fills one from its drawing; the command-line export fills one from a drawing file. Nothing
// here knows about widgets, so a page can be drawn with no window open.
#pragma once

#include "drawfile/shapetable.h"
#include "shapes/drawing.h"
#include "shapes/measures.h"
#include "shapes/shapekind.h"

#include <QDate>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <vector>

namespace printing
{

// The grid as the grid pictures draw it: one-pixel lines at x = 0, n, 2n, … and
// y = 0, n, 2n, … across the canvas, n being the pixels per square.
inline const QColor gridLineColor { 120, 144, 176 };
constexpr int gridLineWidth = 1;

// The export has no window to take a canvas size from. It draws on a canvas as
// large as the largest screen the grid pictures cover, so the grid fills the page
// and a drawing saved on any screen keeps every shape the pupil could see.
constexpr QSizeF exportCanvasSize { 3840, 2160 };

struct PrintScene {
    QSizeF canvasSize; // pixels; nothing outside it is printed, as on screen
    const ShapeKind *kind = &triangleKind();
    // The drawing as the canvas shows it. One grid square prints as 1 cm, also while
    // the grid is hidden: the scale is the last grid size used.
    DrawingContent drawing;
    // The measures the window shows beside its shapes; a page shows the same.
    MeasuresShown measures;

    // What the page says around the drawing, so that a teacher can tell whose sheet
    // it is and what it answers. The date is the day of printing, given by whoever
    // prints; no date, no date on the page.
    QDate printDate;
    QString fileName; // the drawing file's name without its folder; empty when none
    QString problemText; // the problem being answered; empty outside problem mode
};

// A drawing file's records on the export's canvas with the large grid shown, drawn
// as a window just opened at the smallest size would draw them after loading them.
PrintScene sceneForExport(const ShapeTable &table, const ShapeKind &kind);

} // namespace printing

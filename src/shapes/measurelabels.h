// Where a shape's measures stand on the canvas: each side's length beside its middle,
// outside the shape; each corner's angle inside the corner, or just outside its point
// where the corner is too narrow; the shape's name beside the middle's hit target,
// inside the shape, or below the shape where the inside has no room. A label is its
// text on a white plate, which keeps it readable where it lies over the grid's lines.
//
// A label keeps clear of its own shape: of the sides, of the corners' and the
// middle's hit targets, and of its other labels. It depends on nothing but its shape,
// so that when a shape changes, only its own labels move and need repainting. Labels
// are painted under the drawing (see paintMeasures), so a label that comes near
// another shape never hides that shape's lines or corners.
#pragma once

#include "drawing.h"
#include "measures.h"

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>
#include <array>

namespace drawinglook
{

// Near black: 6.5:1 against the grid's lines, 20:1 against the paper and the plate.
inline const QColor measureTextColor { 0, 0, 0 };
inline const QColor measurePlateColor { 255, 255, 255 };

} // namespace drawinglook

struct MeasureStyle {
    MeasuresShown shown;
    // The labels' face and size, the size in canvas pixels (QFont::setPixelSize): the
    // screen takes the tool column's text size, the page at least 9 points on paper.
    QFont font;
    // Half the sides of the square hit targets round a corner and round the middle,
    // in canvas pixels, at the window's scale.
    double cornerTargetHalf = 10;
    double middleTargetHalf = 20;
    bool operator==(const MeasureStyle &) const = default;
};

// A font of the given face whose letters are at least pixels high (whole pixels,
// rounded up, so that a size of 9 points on paper never comes out below it).
QFont measureFont(QFont face, double pixels);

struct MeasureLabel {
    QRectF plate; // canvas pixels; the text is centred on it
    QString text;
};

// A shape's labels: up to four lengths, four angles and the name.
struct MeasureLabels {
    std::array<MeasureLabel, 9> labels;
    int count = 0;
    QRectF bounds; // all plates together; empty when there are none
};

// The labels of a shown shape (none for a deleted one), with one grid square
// pixelsPerSquare canvas pixels.
MeasureLabels layoutMeasureLabels(const DrawnShape &shape, const ShapeKind &kind,
    double pixelsPerSquare, const MeasureStyle &style);

// The labels of a drawing's shapes, laid out again only for a shape that changed: a
// drag repaints many small areas, and each would otherwise lay out every shape.
class MeasureLabelCache
{
public:
    // Shape i's labels as the shape stands now. Asked for just before and just after a
    // change, they give the view the areas to repaint.
    const MeasureLabels &labels(
        const DrawingContent &drawing, const ShapeKind &kind, int i, const MeasureStyle &style);
    void clear();

private:
    struct Entry {
        bool valid = false;
        std::array<FloatPoint, 4> corners {};
        bool shown = false;
        int width = 0;
        double pixelsPerSquare = 0;
        MeasureLabels labels;
    };
    std::array<Entry, maxShapes> m_entries;
    MeasureStyle m_style;
};

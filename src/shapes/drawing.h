// The drawing of a workspace window: the one truth that the canvas shows, the printed
// page shows and a drawing file stores. It holds the shapes, the compass circles and
// the protractor's arms on the canvas, the grid, and the selection. Every change says
// what it touched, so that a view repaints only that. What only helps while drawing
// (markers, guides, the cursor) is the view's, not the drawing's.
#pragma once

#include "gridsize.h"
#include "shapekind.h"

#include <QColor>
#include <QObject>
#include <QPointF>
#include <QString>
#include <array>
#include <optional>
#include <vector>

// Canvas pixels in single precision: drawing files store corners so, and a corner
// must come back at the very pixel it was saved at.
struct FloatPoint {
    float x = 0, y = 0;
    QPointF point() const { return { x, y }; }
    bool operator==(const FloatPoint &) const = default;
};

struct DrawnShape {
    std::array<FloatPoint, 4> corners {}; // the first ShapeKind::corners of them
    bool shown = true; // false once deleted; a deleted shape still counts
    QColor color;
    int width = 1; // of the sides, in pixels

    // What the file the shape was read from said where the drawing cannot say it the
    // same way: corner 4 as the file spelled it (a text, which need not even be a
    // number), and a width below 1, which no side can be drawn with. Only drawing
    // files read these; they go once the pupil takes hold of the shape or gives it a
    // width, so that a file read and saved again keeps its bytes.
    struct AsRead {
        std::optional<std::array<QString, 2>> fourthCorner;
        std::optional<qint16> width;
        bool operator==(const AsRead &) const = default;
    } asRead;

    bool operator==(const DrawnShape &) const = default;
};

using ShapeList = std::vector<DrawnShape>; // shape 0 first; at most maxShapes

inline constexpr int maxShapes = 10;

struct CompassCircle {
    QPointF centre;
    double radius = 0;
    bool operator==(const CompassCircle &) const = default;
};

// Two arms from one vertex, opened at the protractor's angle.
struct ProtractorArms {
    FloatPoint vertex;
    std::array<FloatPoint, 2> ends {};
    bool shown = false;
    bool operator==(const ProtractorArms &) const = default;
};

// Everything a drawing shows: the screen and the paper paint this.
struct DrawingContent {
    ShapeList shapes;
    std::vector<CompassCircle> circles;
    ProtractorArms arms;
    bool gridShown = true;
    GridSize gridSize = GridSize::Large;
    bool operator==(const DrawingContent &) const = default;
};

// The shapes and circles as they stand: what a step of the history puts back. The
// protractor's arms and the grid are no part of it; they are never taken back.
struct DrawingSnapshot {
    ShapeList shapes;
    std::vector<CompassCircle> circles;
    bool operator==(const DrawingSnapshot &) const = default;
};

// The selected shape, the corner of it last taken hold of (0 for corner 1 … 3 for
// corner 4), and what the last press or key took hold of. The indices stay when the
// selection is not shown.
struct Selection {
    // A small shape can have a corner and its middle under the pointer at once; then
    // the press holds both.
    enum Held : unsigned char { Nothing = 0, Corner = 1, Middle = 2, CornerAndMiddle = 3 };

    int shape = 0;
    int corner = 0;
    bool shown = false; // a press found the shape: its settings are offered
    Held held = Nothing;

    bool holds(Held part) const { return (held & part) != 0; }
    bool operator==(const Selection &) const = default;
};

class Drawing : public QObject
{
    Q_OBJECT
public:
    explicit Drawing(const ShapeKind &kind, QObject *parent = nullptr);

    const ShapeKind &kind() const { return m_kind; }
    const DrawingContent &content() const { return m_content; }

    const ShapeList &shapes() const { return m_content.shapes; }
    int shapeCount() const { return int(m_content.shapes.size()); }
    const DrawnShape &shape(int i) const { return m_content.shapes[size_t(i)]; }
    bool exists(int i) const { return i >= 0 && i < shapeCount(); }
    // Only a shape that exists and is not deleted can be hit or described.
    bool shown(int i) const { return exists(i) && shape(i).shown; }
    QPointF corner(int i, int c) const;
    // The mean of the shape's corners.
    QPointF centre(int i) const;

    const std::vector<CompassCircle> &circles() const { return m_content.circles; }
    const ProtractorArms &arms() const { return m_content.arms; }
    bool gridShown() const { return m_content.gridShown; }
    GridSize gridSize() const { return m_content.gridSize; }
    const Selection &selection() const { return m_selection; }
    void setSelection(const Selection &selection);

    DrawingSnapshot snapshot() const { return { m_content.shapes, m_content.circles }; }
    // The shapes and circles of a snapshot, as an undo or a redo gives them back.
    void restore(const DrawingSnapshot &snapshot);

    // The shapes all at once, as an opening or a load gives them. The selection goes:
    // its shape may be gone or be another shape now.
    void setShapes(ShapeList shapes);
    // One shape as it was: a gesture let go where it began.
    void setShape(int i, const DrawnShape &shape);
    // A new shape after the last; none beyond maxShapes.
    void addShape(const DrawnShape &shape);
    // A corner put where it already is, or a shape moved by nothing, changes nothing:
    // not even a file's own spelling of corner 4.
    void setCorner(int i, int c, FloatPoint p);
    // Moves every corner of shape i by (dx, dy).
    void moveShape(int i, double dx, double dy);
    void setShown(int i, bool shown);
    void setColor(int i, const QColor &color);
    void setWidth(int i, int width);

    void addCircle(const CompassCircle &circle);
    void setCircles(std::vector<CompassCircle> circles);
    void setArms(const ProtractorArms &arms);
    void setGridShown(bool shown);
    void setGridSize(GridSize size);

    // The side lines of shape i as drawn: from one corner to the next.
    std::vector<std::array<QPointF, 2>> sides(int i) const;

Q_SIGNALS:
    // A line that was drawn before a change or is drawn after it, and its width: the
    // view repaints along it.
    void strokeChanged(QPointF from, QPointF to, int width);
    // An area of the canvas that was drawn before a change or is drawn after it.
    void areaChanged(const QRectF &area);
    // What a shape is or shows changed; shapesReplaced when they all may have (their
    // number too).
    void shapeChanged(int i);
    void shapesReplaced();
    void selectionChanged();
    // Whether the grid shows, or its size, changed.
    void gridChanged();
    // A shown shape just before it changes and just after: what is laid out from the
    // whole shape, as its measures are, is repainted from its state at each.
    void shapeTouched(int i);

private:
    template<typename Change> void changeShape(int i, Change change);
    void touchShape(int i);
    void touchCircle(const CompassCircle &circle);
    void touchArms();

    const ShapeKind &m_kind;
    DrawingContent m_content;
    Selection m_selection;
};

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

// The selected shape, and the corner of it last taken hold of (0 for corner 1 … 3 for
// corner 4). The index stays when the selection is not shown.
struct Selection {
    int shape = 0;
    int corner = 0;
    bool shown = false; // a press found the shape: its settings are offered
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
    Selection &selection() { return m_selection; }

    // The shapes all at once, as a load or an undo gives them.
    void setShapes(ShapeList shapes);
    // A new shape after the last; none beyond maxShapes.
    void addShape(const DrawnShape &shape);
    void setCorner(int i, int c, FloatPoint p);
    // Moves every corner of shape i by (dx, dy); a move by nothing still counts as
    // taking hold of the shape.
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

// The tie between the shape table and the side lines on the canvas: shape i is drawn
// by member i of each side array. The lines are what the pupil sees and drags; the
// table is what files store, read back from the lines after every change.
#pragma once

#include "shapes/shapekind.h"
#include "shapes/shapetable.h"

class CanvasModel;

class ShapeLines
{
public:
    ShapeLines(const ShapeKind &kind, ShapeTable &table, CanvasModel &canvas);

    // Puts both line ends that make corner c of shape i on p.
    void setCorner(int i, int c, FloatPoint p);
    // Reads the corners of shape i back from its lines into the table.
    void storeShape(int i);
    // Rebuilds the lines of shapes 0 to lastShape from the table.
    void rebuild();

    // Loads member i of every side array (a hidden copy of member 0).
    void load(int i);
    void unload(int i);

    void setVisible(int i, bool visible);
    void setColor(int i, quint32 color);
    void setWidth(int i, int width);
    // Moves every end of every side of shape i by (dx, dy).
    void translate(int i, double dx, double dy);

    // True when the lines of shape i exist, so that commands may act on it.
    bool exist(int i) const;
    // True when shape i exists and is not deleted: only such a shape can be hit.
    bool shown(int i) const;
    // The width the sides of shape i are drawn with.
    int width(int i) const;
    quint32 color(int i) const;

private:
    const ShapeKind &m_kind;
    ShapeTable &m_table;
    CanvasModel &m_canvas;
};

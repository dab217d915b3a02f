// Everything a workspace window knows between events: its own variables (the shape
// table, the selection, the drag and tool flags), the program-wide variables it
// shares, and the state of its canvas and controls.
#pragma once

#include "controlstates.h"
#include "platform/canvasmodel.h"
#include "program/programstate.h"
#include "shapes/shapekind.h"
#include "shapes/shapetable.h"

#include <QSize>

struct WorkspaceState {
    WorkspaceState(const ShapeKind &kind, ProgramState &program)
        : kind(kind)
        , program(program)
    {
    }

    const ShapeKind &kind;
    ProgramState &program;

    // The window's own variables; they live for the whole run of the program.
    ShapeTable table;
    qint16 cur_shape = 0;
    qint16 cur_vertex = 0;
    float down_x = 0, down_y = 0;
    float last_x = 0, last_y = 0;
    qint16 vertex_drag = 0, shape_drag = 0;
    float grab_cx = 0, grab_cy = 0;
    qint16 compass_on = 0, bundoki_on = 0;
    qint16 mondai_no = 0;

    // The controls, recreated from the design at every opening.
    CanvasModel canvas;
    ControlStates controls;
    QSize client; // client area of the open window, in pixels

    float scale() const { return float(client.width()) / 1016.0f; }
    int corners() const { return kind.corners; }
    CanvasModel::Lines side(int j) const { return CanvasModel::Lines(j); }
    bool shapeShown(int i) const;
};

constexpr qint16 vbTrue = -1;
constexpr qint16 vbFalse = 0;

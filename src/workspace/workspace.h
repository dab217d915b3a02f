// The drawing of one open workspace window as the tools and commands see it: the
// shapes and their lines, the selection and its markers, the program-wide settings,
// and the actions whose state shows what can be done.
#pragma once

#include "shapelines.h"
#include "workspacememory.h"

#include <QPointF>
#include <QSize>

class CanvasModel;
class WorkspaceActions;
struct ProgramState;

struct Workspace {
    Workspace(const ShapeKind &kind, WorkspaceMemory &memory, ProgramState &program,
        CanvasModel &canvas, WorkspaceActions &actions);

    const ShapeKind &kind;
    WorkspaceMemory &memory;
    ProgramState &program;
    CanvasModel &canvas;
    WorkspaceActions &actions;
    ShapeLines lines;
    QSize client; // the window's client area, in pixels

    ShapeTable &table() { return memory.table; }
    const ShapeTable &table() const { return memory.table; }
    Selection &selection() { return memory.selection; }

    // Positions on the canvas scale with the client width: 1016 pixels is scale 1.
    float scale() const;

    // A point is on a target when it lies strictly inside the box of the given half
    // size around it, and the shape is shown.
    bool hits(FloatPoint p, QPointF target, double half, int shape) const;

    void showCornerMarker(QPointF corner);
    void showCentreMarker(QPointF centre);
    void hideMarkers();

    // A command may act on the selection only when its shape's lines exist; after a
    // drawing with fewer shapes was loaded the selected index may have none, and then
    // the selection goes.
    bool selectionUsable();
    // No selection: no markers, no settings, no protractor.
    void dropSelection();

    // A click on the width option op1(option), or the program pressing it: the option
    // shows as pressed and the selected shape gets its width.
    void pressWidthOption(int option);
    // The selected shape's sides get the width; the options stay as they are.
    void setWidth(int width);
    // Presses the option that matches the width shape is drawn with, if any.
    void markWidthOption(int shape);
};

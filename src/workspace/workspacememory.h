// What a workspace window remembers between its openings: its shape table, the
// selection, and which one-use tool the next press on the canvas belongs to. One
// exists per kind of window for the whole run; each opening resets what it must.
#pragma once

#include "shapes/shapetable.h"

#include <QUndoStack>

struct Workspace;

// Which tool a press on the canvas goes to. The compass and the protractor are used
// once: the release of the left button hands the canvas back to the pointer.
enum class ToolMode {
    Pointer, // selecting and dragging shapes
    Compass, // the next press draws a circle, then selects as the pointer does
    Protractor, // the next drag turns the protractor's arms
};

// The selected shape, and the corner of it last grabbed (0 for corner 1 … 3 for corner 4).
struct Selection {
    int shape = 0;
    int corner = 0;
};

struct WorkspaceMemory {
    ShapeTable table;
    Selection selection;
    ToolMode tool = ToolMode::Pointer;
    // The pupil's changes to the drawing, to undo and redo, kept across openings.
    QUndoStack history;
    // The opening that shows this memory now, if any: undo and redo change its drawing.
    Workspace *shown = nullptr;
};

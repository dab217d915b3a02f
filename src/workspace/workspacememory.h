// What a workspace window remembers between its openings: its drawing with the
// selection, the history of changes to it, and which one-use tool the next press on
// the canvas belongs to. One exists per kind of window for the whole run; each
// opening resets what it must.
#pragma once

#include "shapes/drawing.h"

#include <QUndoStack>

struct Workspace;

// Which tool a press on the canvas goes to. The compass and the protractor are used
// once: the release of the left button hands the canvas back to the pointer.
enum class ToolMode {
    Pointer, // selecting and dragging shapes
    Compass, // the next press draws a circle, then selects as the pointer does
    Protractor, // the next drag turns the protractor's arms
};

struct WorkspaceMemory {
    explicit WorkspaceMemory(const ShapeKind &kind)
        : drawing(kind)
    {
    }

    Drawing drawing;
    ToolMode tool = ToolMode::Pointer;
    // The pupil's changes to the drawing, to undo and redo, kept across openings.
    QUndoStack history;
    // The opening that shows this memory now, if any: undo and redo change its drawing.
    Workspace *shown = nullptr;
};

// What a workspace window remembers between its openings: its drawing with the
// selection, the history of changes to it, and which one-use tool the next press on
// the canvas belongs to. One exists per kind of window for the whole run; each
// opening resets what it must.
#pragma once

#include "shapes/drawing.h"

#include <QUndoStack>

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
    // The pupil's changes to the drawing, to undo and redo, kept across openings. Its
    // clean state is the drawing as saved or read last.
    QUndoStack history;
    // The drawing as the last opening started it, and the file the drawing was last
    // read from or saved to since then (empty: none).
    DrawingSnapshot opened;
    QString file;

    // The drawing holds work that would be lost: changed since it was saved or read,
    // and not just as an opening starts it.
    bool hasUnsavedWork() const { return !history.isClean() && drawing.snapshot() != opened; }
};

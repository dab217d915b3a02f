// The history of a workspace's drawing as the window uses it: a change is recorded
// as one step when the drawing differs after it, and runs of key moves become one
// step. The stack itself lives in the window's memory and outlives the window; its
// clean state, set by the file commands, says the drawing is saved.
#pragma once

#include "shapes/drawing.h"

class QUndoStack;

class DrawingHistory
{
public:
    DrawingHistory(QUndoStack &stack, Drawing &drawing);

    QUndoStack &stack() { return m_stack; }
    // Puts a step on the history when the drawing differs from before. A step of
    // the current run merges with the one before it.
    void record(const QString &text, const DrawingSnapshot &before, bool inRun = false);
    // Whatever comes next starts a new run.
    void endRun() { ++m_run; }

private:
    QUndoStack &m_stack;
    Drawing &m_drawing;
    int m_run = 0;
};

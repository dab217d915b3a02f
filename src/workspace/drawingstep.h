// Undo and redo. Each change a pupil makes to the drawing (a new shape, a corner
// dragged, a shape moved, a colour or width, a delete or restore, a compass circle
// or "円をけす", a load, an opening that starts the drawing afresh) is one step on the
// history of the window's memory, which outlives the window as the shapes do. A step
// keeps the shapes and the circles as they were before and after, and touches nothing
// but the drawing: the drawing drops its selection, and the views follow its signals.
#pragma once

#include "shapes/drawing.h"

#include <QUndoCommand>

class DrawingStep : public QUndoCommand
{
public:
    // The drawing has changed from before to after already; redo puts after back.
    // Steps of the same run (key moves of one corner or shape, one after another)
    // become one step; -1 is no run.
    DrawingStep(const QString &text, Drawing &drawing, DrawingSnapshot before,
        DrawingSnapshot after, int run = -1);

    void undo() override;
    void redo() override;
    int id() const override { return m_run >= 0 ? 1 : -1; }
    bool mergeWith(const QUndoCommand *other) override;

private:
    Drawing &m_drawing;
    DrawingSnapshot m_before, m_after;
    bool m_done = true; // pushed after the change: the first redo has nothing to do
    int m_run = -1;
};

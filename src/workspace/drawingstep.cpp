/*
 * An undo command holding drawing snapshots from before and after a change. Undo and redo restore
 * one of them, and steps of one run merge.
 */
#include "drawingstep.h"

DrawingStep::DrawingStep(
    const QString &text, Drawing &drawing, DrawingSnapshot before, DrawingSnapshot after, int run)
    : QUndoCommand(text)
    , m_drawing(drawing)
    , m_before(std::move(before))
    , m_after(std::move(after))
    , m_run(run)
{
}

bool DrawingStep::mergeWith(const QUndoCommand *other)
{
    const auto *next = static_cast<const DrawingStep *>(other);
    if (next->m_run != m_run || &next->m_drawing != &m_drawing)
        return false;
    m_after = next->m_after;
    // Moves that come back to where they began leave nothing to undo.
    setObsolete(m_after == m_before);
    return true;
}

void DrawingStep::undo()
{
    m_drawing.restore(m_before);
}

void DrawingStep::redo()
{
    // QUndoStack::push calls redo at once. m_done skips that first call, because the drawing
    // already shows the after state.
    if (std::exchange(m_done, false))
        return;
    m_drawing.restore(m_after);
}

/*
 * Records drawing changes on the shared QUndoStack as DrawingStep commands.
 */
#include "drawinghistory.h"

#include "drawingstep.h"

#include <QUndoStack>

DrawingHistory::DrawingHistory(QUndoStack &stack, Drawing &drawing)
    : m_stack(stack)
    , m_drawing(drawing)
{
}

void DrawingHistory::record(const QString &text, const DrawingSnapshot &before, bool inRun)
{
    DrawingSnapshot after = m_drawing.snapshot();
    if (after == before)
        return;
    // Outside a run the step gets -1 and never merges.
    m_stack.push(new DrawingStep(text, m_drawing, before, std::move(after), inRun ? m_run : -1));
}

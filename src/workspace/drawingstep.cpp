#include "drawingstep.h"

#include "workspace.h"

DrawingSnapshot takeSnapshot(const Workspace &workspace)
{
    return { workspace.drawing.shapes(), workspace.drawing.circles() };
}

void restoreDrawing(Workspace &workspace, const DrawingSnapshot &snapshot)
{
    workspace.drawing.setShapes(snapshot.shapes);
    workspace.drawing.setCircles(snapshot.circles);
}

void restoreSnapshot(Workspace &workspace, const DrawingSnapshot &snapshot)
{
    restoreDrawing(workspace, snapshot);
    workspace.dropSelection();
}

DrawingStep::DrawingStep(const QString &text, WorkspaceMemory &memory, DrawingSnapshot before,
    DrawingSnapshot after, int run)
    : QUndoCommand(text)
    , m_memory(memory)
    , m_before(std::move(before))
    , m_after(std::move(after))
    , m_run(run)
{
}

bool DrawingStep::mergeWith(const QUndoCommand *other)
{
    const auto *next = static_cast<const DrawingStep *>(other);
    if (next->m_run != m_run)
        return false;
    m_after = next->m_after;
    // Moves that come back to where they began leave nothing to undo.
    setObsolete(m_after == m_before);
    return true;
}

void DrawingStep::undo()
{
    if (m_memory.shown)
        restoreSnapshot(*m_memory.shown, m_before);
}

void DrawingStep::redo()
{
    if (std::exchange(m_done, false))
        return;
    if (m_memory.shown)
        restoreSnapshot(*m_memory.shown, m_after);
}

// Undo and redo. Each change a pupil makes to the drawing (a new shape, a corner
// dragged, a shape moved, a colour or width, a delete or restore, a compass circle
// or "円をけす", a load) is one step on the history of the window's memory, which
// outlives the window as the shapes do. A step keeps the drawing as it was before and
// after: the table that files store, the sides as they are drawn, and the circles.
#pragma once

#include "canvaslayers.h"
#include "shapes/shapetable.h"

#include <QUndoCommand>
#include <array>
#include <optional>
#include <vector>

struct Workspace;
struct WorkspaceMemory;

struct DrawingSnapshot {
    ShapeTable table;
    std::array<std::array<std::optional<CanvasLine>, ShapeTable::size>, canvaslayers::sideArrays>
        sides;
    std::vector<CanvasCircle> circles;

    bool operator==(const DrawingSnapshot &) const = default;
};

DrawingSnapshot takeSnapshot(const Workspace &workspace);
// Puts the drawing back as it was; the selection goes, as after a load.
void restoreSnapshot(Workspace &workspace, const DrawingSnapshot &snapshot);

class DrawingStep : public QUndoCommand
{
public:
    // The drawing has changed from before to after already; redo puts after back.
    DrawingStep(const QString &text, WorkspaceMemory &memory, DrawingSnapshot before,
        DrawingSnapshot after);

    void undo() override;
    void redo() override;

private:
    WorkspaceMemory &m_memory;
    DrawingSnapshot m_before, m_after;
    bool m_done = true; // pushed after the change: the first redo has nothing to do
};

/*
 * Workspace bundles one window's shape kind, memory, drawing, program state and view. It gives the
 * tools shared helpers: scales derived from the client width, the snap square, hit boxes, a check
 * of the selection, and the width options. Every member is a reference given at construction, so
 * those objects must outlive it.
 */
#include "workspace.h"

#include "layout.h"
#include "program/programstate.h"
#include "workspaceactions.h"

Workspace::Workspace(const ShapeKind &shapeKind, WorkspaceMemory &windowMemory,
    ProgramState &programState, CanvasView &canvasView)
    : kind(shapeKind)
    , memory(windowMemory)
    , program(programState)
    , drawing(windowMemory.drawing)
    , view(canvasView)
{
}

float Workspace::scale() const
{
    return layout::scaleFor(client.width());
}

float Workspace::targetScale() const
{
    return layout::scaleFor(client.width(), desktopScale);
}

int Workspace::snapSquare() const
{
    // 0 means snapping is off; cornerTarget and move read any value above 0 as the square to snap
    // to.
    return program.snapToGrid ? pixelsPerSquare(drawing.gridSize()) : 0;
}

MeasuresShown Workspace::measuresShown() const
{
    return { program.showLengths, program.showAngles, program.showNames };
}

bool Workspace::hits(QPointF p, QPointF target, double half, int shape) const
{
    // Strict on all four sides: a point exactly half a box away is outside.
    return target.x() - half < p.x() && p.x() < target.x() + half && target.y() - half < p.y()
        && p.y() < target.y() + half && drawing.shown(shape);
}

bool Workspace::selectionUsable()
{
    if (drawing.exists(selection().shape))
        return true;
    // An unusable selection is replaced by a default-constructed Selection.
    drawing.setSelection({});
    return false;
}

void Workspace::pressWidthOption(int option)
{
    // An option outside optionWidths is ignored and changes nothing.
    if (option < 0 || option >= int(WorkspaceActions::optionWidths.size()))
        return;
    state.widthOption = option;
    setWidth(WorkspaceActions::optionWidths[size_t(option)]);
}

void Workspace::setWidth(int width)
{
    if (!selectionUsable())
        return;
    drawing.setWidth(selection().shape, width);
}

void Workspace::markWidthOption(int shape)
{
    const int width = drawing.shape(shape).width;
    // The loop goes on after a match, so the last matching option wins. With no match, widthOption
    // keeps its old value.
    for (size_t k = 0; k < WorkspaceActions::optionWidths.size(); ++k)
        if (WorkspaceActions::optionWidths[k] == width)
            state.widthOption = int(k);
}

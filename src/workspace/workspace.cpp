#include "workspace.h"

#include "canvaslayers.h"
#include "gridsizes.h"
#include "layout.h"
#include "program/programstate.h"
#include "workspaceactions.h"

Workspace::Workspace(const ShapeKind &shapeKind, WorkspaceMemory &windowMemory,
    ProgramState &programState, CanvasModel &canvasModel)
    : kind(shapeKind)
    , memory(windowMemory)
    , program(programState)
    , canvas(canvasModel)
    , lines(shapeKind, windowMemory.table, canvasModel)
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
    return program.snapToGrid ? gridsizes::pixelsPerSquare(program.gridSize) : 0;
}

bool Workspace::hits(FloatPoint p, QPointF target, double half, int shape) const
{
    // Strict on all four sides: a point exactly half a box away is outside.
    return target.x() - half < p.x && p.x < target.x() + half && target.y() - half < p.y
        && p.y < target.y() + half && lines.shown(shape);
}

void Workspace::showCornerMarker(QPointF corner)
{
    const double half = 10.0 * double(targetScale());
    canvas.placeMarker(
        canvaslayers::cornerMarker, float(corner.x() - half), float(corner.y() - half));
}

void Workspace::showCentreMarker(QPointF centre)
{
    // The centre is taken in single precision before the box is placed around it.
    const float s = targetScale();
    canvas.placeMarker(
        canvaslayers::centreMarker, float(centre.x()) - 20 * s, float(centre.y()) - 20 * s);
}

void Workspace::hideMarkers()
{
    canvas.setMarkerVisible(canvaslayers::cornerMarker, false);
    canvas.setMarkerVisible(canvaslayers::centreMarker, false);
}

bool Workspace::selectionUsable()
{
    const int shape = selection().shape;
    if (shape >= 0 && shape <= table().lastShape && lines.exist(shape))
        return true;
    dropSelection();
    return false;
}

void Workspace::dropSelection()
{
    selection() = {};
    hideMarkers();
    state.selectionShown = false;
    state.cornerPicked = false;
}

void Workspace::pressWidthOption(int option)
{
    if (option < 0 || option >= int(WorkspaceActions::optionWidths.size()))
        return;
    state.widthOption = option;
    setWidth(WorkspaceActions::optionWidths[size_t(option)]);
}

void Workspace::setWidth(int width)
{
    if (!selectionUsable())
        return;
    lines.setWidth(selection().shape, width);
    table()[selection().shape].width = qint16(width);
}

void Workspace::markWidthOption(int shape)
{
    const int width = lines.width(shape);
    for (size_t k = 0; k < WorkspaceActions::optionWidths.size(); ++k)
        if (WorkspaceActions::optionWidths[k] == width)
            pressWidthOption(int(k));
}

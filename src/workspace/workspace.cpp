#include "workspace.h"

#include "gridsizes.h"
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
    return program.snapToGrid ? pixelsPerSquare(drawing.gridSize()) : 0;
}

bool Workspace::hits(QPointF p, QPointF target, double half, int shape) const
{
    // Strict on all four sides: a point exactly half a box away is outside.
    return target.x() - half < p.x() && p.x() < target.x() + half && target.y() - half < p.y()
        && p.y() < target.y() + half && drawing.shown(shape);
}

void Workspace::showCornerMarker(QPointF corner)
{
    const double half = 10.0 * double(targetScale());
    view.placeMarker(
        CanvasView::Marker::Corner, QPointF(float(corner.x() - half), float(corner.y() - half)));
}

void Workspace::showCentreMarker(QPointF centre)
{
    // The centre is taken in single precision before the box is placed around it.
    const float s = targetScale();
    view.placeMarker(CanvasView::Marker::Centre,
        QPointF(float(centre.x()) - 20 * s, float(centre.y()) - 20 * s));
}

void Workspace::hideMarkers()
{
    view.hideMarkers();
}

bool Workspace::selectionUsable()
{
    if (drawing.exists(selection().shape))
        return true;
    dropSelection();
    return false;
}

void Workspace::dropSelection()
{
    selection() = {};
    hideMarkers();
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
    drawing.setWidth(selection().shape, width);
}

void Workspace::markWidthOption(int shape)
{
    const int width = drawing.shape(shape).width;
    for (size_t k = 0; k < WorkspaceActions::optionWidths.size(); ++k)
        if (WorkspaceActions::optionWidths[k] == width)
            pressWidthOption(int(k));
}

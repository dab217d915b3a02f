// The canvas as a screen reader finds it: a named canvas whose shapes are its
// children, each named with its kind, number and corners in grid squares, and events
// when a shape is selected, moved, made, deleted or brought back.
#pragma once

class CanvasWidget;
class WorkspaceController;

namespace canvasaccessible
{

// Gives the canvas its name and its shapes as children, and announces their changes.
void expose(CanvasWidget *canvas, WorkspaceController *controller);

} // namespace canvasaccessible

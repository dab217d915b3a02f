// One open workspace window as the tools and commands see it: the drawing, the view
// that shows it with its markers and guides, the program-wide settings, and what the
// window shows beyond the drawing.
#pragma once

#include "canvasview.h"
#include "workspacememory.h"

#include <QPointF>
#include <QSize>
#include <functional>

struct ProgramState;

// What one opening of the window shows beyond the drawing, the history, the tool and
// the program-wide state. Nothing reads it back from the actions: the controller sets
// every action's enabled and checked state from these, in one place.
struct OpeningState {
    int widthOption = 1; // the width option op1(k) that shows as pressed
    GridSize largestGridSize = GridSize::Large; // the largest grid the screen suits
};

struct Workspace {
    Workspace(
        const ShapeKind &kind, WorkspaceMemory &memory, ProgramState &program, CanvasView &view);

    const ShapeKind &kind;
    WorkspaceMemory &memory;
    ProgramState &program;
    Drawing &drawing;
    CanvasView &view;
    QSize client; // the window's client area, in pixels
    double desktopScale = 1; // the desktop's scale for text and controls
    OpeningState state;
    // Shows the state on the actions now. Every command and canvas event shows it
    // when done; a command that asks a question on the way shows it before asking.
    std::function<void()> showState;

    const Selection &selection() const { return drawing.selection(); }

    // Positions on the canvas scale with the client width: 1016 pixels is scale 1.
    float scale() const;
    // Corner and middle targets and their markers: the same, times the desktop's
    // scale for text and controls, so that they grow with it.
    float targetScale() const;
    // The pixels of a grid square to snap to, or 0 while "方眼にあわせる" is off. The
    // grid size last chosen counts, also while the grid is hidden.
    int snapSquare() const;

    // The measures "はかる" shows, in both windows.
    MeasuresShown measuresShown() const;

    // A point is on a target when it lies strictly inside the box of the given half
    // size around it, and the shape is shown.
    bool hits(QPointF p, QPointF target, double half, int shape) const;

    // A command may act on the selection only when its shape exists; after a drawing
    // with fewer shapes was loaded the selected index may name none, and then the
    // selection goes.
    bool selectionUsable();

    // A click on the width option op1(option): the option shows as pressed and the
    // selected shape gets its width.
    void pressWidthOption(int option);
    // The selected shape's sides get the width; the options stay as they are.
    void setWidth(int width);
    // Shows the option that matches the width shape is drawn with as pressed, if any.
    // The shape itself is left as it is.
    void markWidthOption(int shape);
};

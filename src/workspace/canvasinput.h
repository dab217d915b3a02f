// The canvas's mouse and keys. A press goes to the active tool (pointer, compass or
// protractor), which owns the gesture until the release; the release records the
// gesture as one step if it changed the drawing. Anything else that comes first (a
// second press, Escape, a command, undo, the window losing the focus) lets the
// gesture go, and then nothing of it stays.
#pragma once

#include "compasstool.h"
#include "platform/canvasscene.h"
#include "pointertool.h"
#include "protractortool.h"
#include "shapedragging.h"

#include <QPointF>
#include <optional>

class DrawingHistory;
struct Workspace;

class CanvasInput
{
public:
    CanvasInput(Workspace &workspace, DrawingHistory &history);

    CompassTool &compass() { return m_compass; }
    ProtractorTool &protractor() { return m_protractor; }
    const ProtractorTool &protractor() const { return m_protractor; }

    // The canvas's mouse, in canvas pixels.
    void press(Qt::MouseButton button, QPointF position);
    void move(Qt::MouseButtons buttons, QPointF position);
    void release(Qt::MouseButton button, QPointF position);
    // The canvas's keys: Tab and Shift+Tab step through the corners and middles of the
    // shown shapes and select each as a click would; the arrow keys move what is
    // selected by a pixel (with Shift, or while snapping to the grid, by a square);
    // Enter draws the armed compass's circle at the selected corner; Escape lets a
    // drag go where it began. False for a key the canvas does not take.
    bool key(int key, Qt::KeyboardModifiers modifiers);

    // Lets go of the gesture that is going, if any; true if there was one.
    bool cancelGesture();

    // The protractor can be laid at the selected corner: the last press or key took
    // hold of it, and the protractor is not waiting for the next drag already.
    bool protractorOffered() const;

private:
    CanvasTool &activeTool();
    CanvasScene::Cursor cursorAt(QPointF p) const;
    QString pressStepText(const DrawingSnapshot &before) const;
    bool stepThroughTargets(bool forward);
    void nudge(int key, Qt::KeyboardModifiers modifiers);
    bool drawCircleAtCorner();

    Workspace &m_workspace;
    DrawingHistory &m_history;
    ShapeDragging m_dragging;
    PointerTool m_pointer;
    CompassTool m_compass;
    ProtractorTool m_protractor;
    // The tool that owns the gesture going, and the drawing when its press came.
    CanvasTool *m_gestureTool = nullptr;
    std::optional<DrawingSnapshot> m_pressed;
    // The protractor's press takes hold of nothing and leaves the selection as it was.
    bool m_protractorTookLastPress = false;
};

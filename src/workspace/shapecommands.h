// The commands that change the shapes: a new shape, the selected shape's colour, a
// delete and the restore of every deleted shape. Each changes the drawing only; the
// controller records the change as one step.
#pragma once

#include <QColor>

class Dialogs;
struct Workspace;

class ShapeCommands
{
public:
    ShapeCommands(Workspace &workspace, Dialogs &dialogs);

    // Resets what the colour dialog starts with, as each opening does.
    void open();

    void newShape();
    void chooseColor();
    void deleteShape();
    void restoreShapes();

private:
    Workspace &m_workspace;
    Dialogs &m_dialogs;
    QColor m_dialogColor = Qt::black; // what the colour dialog starts with
};

// The tie between the shape table and the side lines on the canvas.
#pragma once

#include <QtGlobal>

struct WorkspaceState;

namespace shapelines
{

// Puts both line ends that make corner c of shape i on (x, y).
void setCorner(WorkspaceState &ws, int i, int c, float x, float y);
// Reads the corners of shape i back from its lines into the table (store_shape).
void store_shape(WorkspaceState &ws, int i);
// Rebuilds the lines of shapes 0 to shape_count from the table (set_inisya).
void set_inisya(WorkspaceState &ws);
// Loads member i of every side line array (a hidden copy of member 0); false
// where any member already existed.
void loadMembers(WorkspaceState &ws, int i);
void unloadMembers(WorkspaceState &ws, int i);

void setVisible(WorkspaceState &ws, int i, bool visible);
void setColor(WorkspaceState &ws, int i, quint32 color);
void setWidth(WorkspaceState &ws, int i, int width);
// Moves every end of every side line of shape i by (dx, dy).
void translate(WorkspaceState &ws, int i, double dx, double dy);
// True when the lines of shape i exist, so that commands may act on it.
bool exists(const WorkspaceState &ws, int i);

} // namespace shapelines

// Where every control of a workspace window goes for a given client size. Each
// value is given in layout units at scale 1, where a client area 1016 pixels wide
// shows one unit as one pixel; it is multiplied by the scale and rounded to a whole
// pixel with halves going to the even neighbour.
//
// Two scales are at work. The canvas and everything on it (shape 0, the markers, the
// problem panel) use the window's scale s = client width / 1016. The tool column and
// everything in it use the tool scale t = min(s, client height / 680): the column
// needs 670 units of height, so on a screen wider than 4:3 it shrinks until it fits,
// and the canvas starts at its right edge and takes the rest of the width. On 4:3 and
// 5:4 screens t = s and both halves of the window scale alike.
#pragma once

#include <QRect>
#include <QString>
#include <vector>

namespace layout
{

// The window's scale: client width / 1016, in single precision.
float scaleFor(int clientWidth);

// The tool column's scale: the window's scale, or less where the client area is too
// low for the column, min(s, client height / 680), in single precision.
float toolScaleFor(int clientWidth, int clientHeight);

struct Placement {
    QString control; // objectName of the control
    QString container; // objectName of its container; empty for the window's client area
    QRect rect; // in pixels of its container
};

struct FontSize {
    QString control;
    double points;
};

struct WorkspaceLayout {
    float scale = 1; // the canvas and what lies on it
    float toolScale = 1; // the tool column and what lies in it
    std::vector<Placement> placements; // in the order the controls are placed
    std::vector<FontSize> fonts;

    const Placement *find(const QString &control) const;
};

// border is the width of the frame of the problem panel on each side, which makes
// its inner size smaller than its outer size.
WorkspaceLayout workspaceLayout(int clientWidth, int clientHeight, int panelBorder = 0);

} // namespace layout

// Where every control of a workspace window goes for a given client size. The design
// is 1016 units wide; each value is the design value times the scale, rounded to a
// whole pixel with halves going to the even neighbour.
#pragma once

#include <QRect>
#include <QString>
#include <vector>

namespace layout
{

// The window's scale: client width / 1016, in single precision.
float scaleFor(int clientWidth);

struct Placement {
    QString control; // objectName of the control
    QRect rect; // in pixels of its container
};

struct FontSize {
    QString control;
    double points;
};

struct WorkspaceLayout {
    float scale = 1;
    std::vector<Placement> placements; // in the order the controls are placed
    std::vector<FontSize> fonts;

    const Placement *find(const QString &control) const;
};

// border is the width of the frame of the problem panel on each side, which makes
// its inner size smaller than its outer size.
WorkspaceLayout workspaceLayout(int clientWidth, int clientHeight, int panelBorder = 0);

} // namespace layout

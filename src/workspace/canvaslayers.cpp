#include "canvaslayers.h"

namespace canvaslayers
{

CanvasSetup setup()
{
    CanvasLine side;
    side.color = sideColor;
    side.width = sideWidth;
    CanvasLine guide;
    guide.dotted = true;
    guide.visible = false;
    CanvasLine arm;
    arm.color = 0x00C0C0C0;
    arm.width = 2;
    arm.visible = false;

    CanvasMarker corner;
    corner.color = 0x00FF0000;
    corner.borderWidth = 2;
    CanvasMarker centre;
    centre.color = 0x0000FF00;
    centre.borderWidth = 3;

    // Compass circles are drawn in the canvas's drawing colour, red.
    return { { side, side, side, side, guide, arm }, { corner, centre }, 0x000000FF };
}

} // namespace canvaslayers

#include "canvaslayers.h"

#include "printing/printscene.h"

namespace canvaslayers
{

CanvasSetup setup(int corners)
{
    CanvasLine side;
    side.color = sideColor;
    side.width = sideWidth;
    CanvasLine guide;
    guide.dotted = true;
    guide.visible = false;
    CanvasLine arm;
    arm.color = printing::protractorArmColor;
    arm.width = printing::protractorArmWidth;
    arm.visible = false;

    CanvasMarker corner;
    corner.color = 0x00FF0000;
    corner.borderWidth = 2;
    CanvasMarker centre;
    centre.color = 0x0000FF00;
    centre.borderWidth = 3;

    CanvasSetup result;
    for (int j = 0; j < sideArrays; ++j) {
        result.lineArrays.push_back(side);
        // A triangle has no fourth side: that array stays empty on screen.
        result.lineArrays.back().visible = j < corners;
    }
    result.lineArrays.push_back(guide);
    result.lineArrays.push_back(arm);
    result.markers = { corner, centre };
    // Compass circles are drawn in the canvas's drawing colour, red, on paper too.
    result.circleColor = printing::circleColor;
    return result;
}

} // namespace canvaslayers

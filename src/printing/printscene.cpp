#include "printscene.h"

#include "drawfile/drawingfile.h"
#include "shapes/drawingpainter.h"

namespace printing
{

PrintScene sceneForExport(const ShapeTable &table, const ShapeKind &kind)
{
    // Shape 0 of a window opened at scale 1, before the load: where a record leaves a
    // corner or a width open, that is what the window keeps.
    const DrawnShape opening = drawinglook::openingShape(kind, 1);

    PrintScene scene;
    scene.canvasSize = exportCanvasSize;
    scene.kind = &kind;
    scene.drawing.gridShown = true;
    scene.drawing.gridSize = GridSize::Large;
    scene.drawing.shapes = drawingfile::shapesFromRecords(table, kind, opening);
    return scene;
}

} // namespace printing

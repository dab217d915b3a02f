#include "printscene.h"

namespace printing
{

namespace
{

// Every window opens with its sides at the "ふつう" width.
constexpr int openingWidth = 3;

// A corner as the window's lines end up after loading: a corner-4 coordinate that
// is no number leaves the line end where shape 0's line has it, and shape 0's own
// lines keep the standard form the window opened with.
QPointF lineEnd(const ShapeTable &table, const ShapeKind &kind, int i, int c)
{
    const QPointF standard = kind.standardCorners[size_t(c)];
    const auto coordinate = [&](int shape, int axis) -> double {
        const std::optional<float> value = table.cornerAsLineEnd(shape, c)[size_t(axis)];
        if (value)
            return *value;
        if (shape != 0)
            if (const std::optional<float> first = table.cornerAsLineEnd(0, c)[size_t(axis)])
                return *first;
        return axis == 0 ? standard.x() : standard.y();
    };
    return { coordinate(i, 0), coordinate(i, 1) };
}

// A width the lines cannot take (below 1) leaves them at the width they had: shape 0's
// for the shapes a load adds, the opening width for shape 0 itself.
int lineWidth(const ShapeTable &table, int i)
{
    if (table[i].width >= 1)
        return table[i].width;
    if (table[0].width >= 1)
        return table[0].width;
    return openingWidth;
}

} // namespace

std::vector<PrintSegment> sideLines(const ShapeTable &table, const ShapeKind &kind)
{
    std::vector<PrintSegment> lines;
    const int last = std::min(table.lastShape, ShapeTable::size - 1);
    // Side by side, as the canvas paints its line arrays: where two shapes cross, the
    // print shows on top what the screen shows on top.
    for (int j = 0; j < kind.corners; ++j) {
        const auto [from, to] = kind.sides[size_t(j)];
        for (int i = 0; i <= last; ++i)
            if (table[i].shown)
                lines.push_back({ lineEnd(table, kind, i, from), lineEnd(table, kind, i, to),
                    table[i].color, lineWidth(table, i) });
    }
    return lines;
}

PrintScene sceneForExport(const ShapeTable &table, const ShapeKind &kind)
{
    PrintScene scene;
    scene.canvasSize = exportCanvasSize;
    scene.gridShown = true;
    scene.pixelsPerSquare = largeGridPixelsPerSquare;
    scene.sides = sideLines(table, kind);
    return scene;
}

} // namespace printing

// Arbitrary bytes for the drawing-file reader of both windows. Whatever it reads
// whole must hold only values a window can take and cheaply draw (coordinates,
// widths and corner-4 texts within the reader's limits), and must come back
// when it is written and read again: the same bytes from the second write, and
// the same table but for the rounding of coordinates to the writer's precision.
// Turned into a drawing and back, it must give the same bytes as well.
#include "drawfile/drawingfile.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace
{

void check(bool condition)
{
    if (!condition)
        std::abort();
}

void checkTable(const ShapeTable &table, const ShapeKind &kind)
{
    check(table.lastShape >= 0 && table.lastShape < ShapeTable::size);
    for (int i = 0; i <= table.lastShape; ++i) {
        for (const FloatPoint &corner : table[i].corners)
            check(std::fabs(corner.x) <= drawingfile::coordinateLimit
                && std::fabs(corner.y) <= drawingfile::coordinateLimit);
        if (kind.corners > 3) {
            for (const QString &text : { table[i].fourthCorner.x, table[i].fourthCorner.y }) {
                check(!text.contains(u'"'));
                check(text.size() <= drawingfile::cornerTextLimit);
                if (const auto value = cornerTextValue(text))
                    check(std::fabs(*value) <= drawingfile::coordinateLimit);
            }
        } else {
            check(table[i].fourthCorner == TextPoint {});
        }
        check(table[i].color <= 0x00FFFFFF);
        check(table[i].width <= drawingfile::widthLimit);
    }
    // Entries above the last shape are untouched by the file.
    for (int i = table.lastShape + 1; i < ShapeTable::size; ++i)
        check(table[i] == ShapeRecord {});
}

// The writer spells a coordinate with seven significant digits, so a value read
// with more comes back rounded to them, and only to them; all else is exact.
bool nearlyEqual(float written, float read)
{
    return std::fabs(double(written) - double(read))
        <= 1e-6 * std::fabs(double(read)) + std::numeric_limits<float>::denorm_min();
}

bool sameShape(const ShapeRecord &again, const ShapeRecord &read)
{
    for (size_t c = 0; c < read.corners.size(); ++c)
        if (!nearlyEqual(again.corners[c].x, read.corners[c].x)
            || !nearlyEqual(again.corners[c].y, read.corners[c].y))
            return false;
    return again.fourthCorner == read.fourthCorner && again.shown == read.shown
        && again.color == read.color && again.width == read.width;
}

void readWriteRead(QByteArrayView data, const ShapeKind &kind)
{
    const auto read = drawingfile::readDrawing(data, kind);
    if (!read)
        return;
    checkTable(*read, kind);
    const QByteArray written = drawingfile::writeDrawing(*read, kind);
    const auto again = drawingfile::readDrawing(written, kind);
    check(bool(again));
    check(again->lastShape == read->lastShape);
    for (int i = 0; i < ShapeTable::size; ++i)
        check(sameShape((*again)[i], (*read)[i]));
    check(drawingfile::writeDrawing(*again, kind) == written);

    // Loaded into a window and saved untouched, the drawing keeps the file's bytes,
    // also where it could not show what the file said.
    DrawnShape standIn;
    standIn.width = 3;
    const ShapeList shapes = drawingfile::shapesFromRecords(*read, kind, standIn);
    for (const DrawnShape &shape : shapes)
        check(shape.width >= 1 && shape.width <= drawingfile::widthLimit);
    check(drawingfile::writeDrawing(drawingfile::recordsOf(shapes, kind), kind) == written);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    readWriteRead(bytes, triangleKind());
    readWriteRead(bytes, quadrilateralKind());
    return 0;
}

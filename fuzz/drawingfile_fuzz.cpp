// Arbitrary bytes for the drawing-file reader of both windows. Whatever it reads
// whole must hold only values a window can take, and must come back unchanged
// when it is written and read again.
#include "drawfile/drawingfile.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace
{

void check(bool condition)
{
    if (!condition)
        std::abort();
}

void checkTable(const ShapeTable &table, const ShapeKind &kind)
{
    check(table.shape_count >= 0 && table.shape_count < ShapeTable::size);
    for (size_t i = 0; i <= size_t(table.shape_count); ++i) {
        for (const float value :
            { table.vx1[i], table.vy1[i], table.vx2[i], table.vy2[i], table.vx3[i], table.vy3[i] })
            check(std::fabs(value) <= drawingfile::coordinateLimit);
        if (kind.corners > 3) {
            for (const QString &text : { table.vx4[i], table.vy4[i] }) {
                check(!text.contains(u'"'));
                if (const auto value = cornerTextValue(text))
                    check(std::fabs(*value) <= drawingfile::coordinateLimit);
            }
        }
        check(table.shape_alive[i] == 0 || table.shape_alive[i] == -1);
        check(table.shape_color[i] <= 0x00FFFFFF);
    }
}

void readWriteRead(QByteArrayView data, const ShapeKind &kind)
{
    const drawingfile::ReadResult read = drawingfile::readDrawing(data, kind);
    if (!read)
        return;
    checkTable(*read.table, kind);
    const QByteArray written = drawingfile::writeDrawing(*read.table, kind);
    const drawingfile::ReadResult again = drawingfile::readDrawing(written, kind);
    check(bool(again));
    check(drawingfile::writeDrawing(*again.table, kind) == written);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    readWriteRead(bytes, triangleKind());
    readWriteRead(bytes, quadrilateralKind());
    return 0;
}

// Drawing files: the shape table of a workspace window as ASCII text. Line 1 holds
// shape_count; then one record per shape, shape 0 first, deleted shapes included:
//   triangle       vx1,vy1,vx2,vy2,vx3,vy3,alive,colour,width
//   quadrilateral  vx1,vy1,vx2,vy2,vx3,vy3,"vx4","vy4",alive,colour,width
// Coordinates are canvas pixels of the window that saved them and are never
// converted, so a drawing comes back at the same pixel positions on any screen.
//
// Both functions are pure: bytes in, bytes or a table out. The save and load
// commands do the file handling and talk to the pupil.
#pragma once

#include "workspace/shapekind.h"
#include "workspace/shapetable.h"

#include <QByteArray>
#include <QByteArrayView>
#include <optional>

namespace drawingfile
{

// Nothing near this size is a drawing (ten records take well under 2 KiB); larger
// files are refused before they are read.
constexpr qsizetype maxFileSize = 1024 * 1024;

// Coordinates of real drawings stay within a few thousand pixels. The limit keeps
// every value that is read well inside single precision and inside what the writer
// spells without an exponent; 1e7 itself is a float, so a value at the limit
// survives a round trip.
constexpr double coordinateLimit = 1e7;

enum class ReadError {
    CannotOpen, // no such file, no permission, a folder, a read error
    TooLarge, // above maxFileSize
    NotText, // a value holds a byte that is no printable ASCII
    BadCount, // the count is below 0 or above 9: there is no room for its records
    EndsEarly, // the data ends before the last value of the last record
    BadValue, // a value that no table entry can hold
};

// A drawing read whole, or the reason why not.
struct ReadResult {
    std::optional<ShapeTable> table;
    ReadError error = ReadError::CannotOpen; // meaningful only without a table

    static ReadResult success(const ShapeTable &table) { return { table, {} }; }
    static ReadResult failure(ReadError error) { return { std::nullopt, error }; }
    explicit operator bool() const { return table.has_value(); }
};

// The file bytes for shapes 0 to shape_count of the table.
QByteArray writeDrawing(const ShapeTable &table, const ShapeKind &kind);

// Reads a whole drawing. On success the table holds shape_count and entries 0 to
// shape_count; entries above are left at their defaults. Anything after the last
// record is not looked at.
ReadResult readDrawing(QByteArrayView data, const ShapeKind &kind);

} // namespace drawingfile

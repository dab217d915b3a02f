// Drawing files: the shape table of a workspace window as ASCII text. Line 1 holds
// the index of the last shape; then one record per shape, shape 0 first, deleted
// shapes included (x1 is corner 1's x, and so on; shown is #TRUE# or #FALSE#):
//   triangle       x1,y1,x2,y2,x3,y3,shown,colour,width
//   quadrilateral  x1,y1,x2,y2,x3,y3,"x4","y4",shown,colour,width
// Coordinates are canvas pixels of the window that saved them and are never
// converted, so a drawing comes back at the same pixel positions on any screen.
//
// Both functions are pure: bytes in, bytes or a table out. The save and load
// commands do the file handling and talk to the pupil.
#pragma once

#include "platform/error.h"
#include "platform/result.h"
#include "shapes/drawing.h"
#include "shapes/shapekind.h"
#include "shapetable.h"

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

// The program draws sides 1 to 10 pixels wide and writes corner 4 in at most a
// dozen characters. Far larger values only make every repaint slow, so a file that
// holds them is refused.
constexpr int widthLimit = 100;
constexpr qsizetype cornerTextLimit = 64;

// The file bytes for shapes 0 to lastShape of the table.
[[nodiscard]] QByteArray writeDrawing(const ShapeTable &table, const ShapeKind &kind);

// Reads a whole drawing: the table with lastShape and entries 0 to lastShape, entries
// above left at their defaults, or why the data is no drawing: TooLarge above
// maxFileSize, NotText for a byte that is no printable ASCII, BadCount for a count
// below 0 or above 9 (there is no room for its records), EndsEarly before the last
// value of the last record, BadValue for a value that no table entry can hold.
// Anything after the last record is not looked at.
[[nodiscard]] Result<ShapeTable> readDrawing(QByteArrayView data, const ShapeKind &kind);

// The shapes a file's records stand for, drawn as a window draws them. standIn is
// how the window draws its shape 0 now: where a record gives a corner-4 value that no
// corner can take, or a width below 1, shape 0 keeps its own and every later shape
// takes shape 0's. What the file said is kept with each shape (DrawnShape::asRead).
[[nodiscard]] ShapeList shapesFromRecords(
    const ShapeTable &table, const ShapeKind &kind, const DrawnShape &standIn);
// The records a file stores for the shapes: what each shape was read as, until the
// pupil changed it.
[[nodiscard]] ShapeTable recordsOf(const ShapeList &shapes, const ShapeKind &kind);

// The same on disk. A save goes through a temporary file that replaces fileName only
// once it is complete, so a failed save leaves an earlier file as it was. A read
// takes the whole file or nothing, refusing files above maxFileSize before reading.
[[nodiscard]] Result<void> writeDrawingFile(
    const ShapeList &shapes, const ShapeKind &kind, const QString &fileName);
[[nodiscard]] Result<ShapeTable> readDrawingFile(const ShapeKind &kind, const QString &fileName);

} // namespace drawingfile

// Drawing files on disk: the bytes of drawingfile:: written whole or read whole.
#pragma once

#include "drawfile/drawingfile.h"
#include "platform/files.h"

#include <QString>

namespace drawingfiles
{

// Writes the drawing through a temporary file that replaces fileName only once it
// is complete: a failed write leaves an earlier file as it was.
[[nodiscard]] Result<void, FileError> writeDrawingFile(
    const ShapeTable &table, const ShapeKind &kind, const QString &fileName);

// Reads the whole drawing in fileName, refusing files above drawingfile::maxFileSize
// before reading them.
[[nodiscard]] Result<ShapeTable, drawingfile::ReadError> readDrawingFile(
    const ShapeKind &kind, const QString &fileName);

} // namespace drawingfiles

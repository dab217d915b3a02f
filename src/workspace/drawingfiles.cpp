/*
 * Joins drawingfile's byte encoding to whole-file reading and writing, and maps file errors onto
 * read errors.
 */
#include "drawingfiles.h"

namespace drawingfiles
{

Result<void, FileError> writeDrawingFile(
    const ShapeTable &table, const ShapeKind &kind, const QString &fileName)
{
    return saveWhole(fileName, drawingfile::writeDrawing(table, kind));
}

Result<ShapeTable, drawingfile::ReadError> readDrawingFile(
    const ShapeKind &kind, const QString &fileName)
{
    using drawingfile::ReadError;
    const Result<QByteArray, FileError> bytes = readWhole(fileName, drawingfile::maxFileSize);
    // TooLarge stays TooLarge. Every other read failure is reported as CannotOpen.
    if (!bytes)
        return unexpected(
            bytes.error() == FileError::TooLarge ? ReadError::TooLarge : ReadError::CannotOpen);
    return drawingfile::readDrawing(*bytes, kind);
}

} // namespace drawingfiles

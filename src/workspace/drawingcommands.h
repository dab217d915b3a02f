// Saving and loading the drawing of a workspace window.
#pragma once

#include "drawfile/drawingfile.h"
#include "platform/files.h"

#include <QString>

class Dialogs;
class WorkspaceController;

namespace drawingcommands
{

// "ほぞん": asks for a file name and writes the drawing there.
void save(WorkspaceController &workspace, Dialogs &dialogs);
// "よみこむ": asks first, then reads a drawing file and puts it in place of the
// window's shapes. A cancel or a file that cannot be read changes nothing.
void load(WorkspaceController &workspace, Dialogs &dialogs);

// Writes the drawing through a temporary file that replaces fileName only once it
// is complete: a failed write leaves an earlier file as it was.
[[nodiscard]] Result<void, FileError> writeDrawingFile(
    const ShapeTable &table, const ShapeKind &kind, const QString &fileName);
// Reads the whole drawing in fileName, refusing files above drawingfile::maxFileSize
// before reading them.
[[nodiscard]] Result<ShapeTable, drawingfile::ReadError> readDrawingFile(
    const ShapeKind &kind, const QString &fileName);

} // namespace drawingcommands

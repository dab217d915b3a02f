// Saving and loading the drawing of a workspace window.
#pragma once

#include "drawingfile.h"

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

// Writes the drawing to fname through a temporary file that replaces fname only
// once it is complete: a failed write leaves an earlier file as it was.
bool kakikomi(const ShapeTable &table, const ShapeKind &kind, const QString &fname);
// Reads the whole drawing in fname, refusing files above drawingfile::maxFileSize
// before reading them.
drawingfile::ReadResult yomikomi(const ShapeKind &kind, const QString &fname);

} // namespace drawingcommands

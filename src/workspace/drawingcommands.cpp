#include "drawingcommands.h"

#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/programfolder.h"
#include "workspace/shapelines.h"
#include "workspace/workspacecontroller.h"

namespace drawingcommands
{

namespace
{

const QString saveTitle = QStringLiteral("ほぞん");
const QString saveFailed = QStringLiteral("ほぞんできませんでした。");
const QString loadTitle = QStringLiteral("よみこみます");
const QString loadFailed = QStringLiteral("よみこめませんでした。");

} // namespace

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
    if (!bytes)
        return unexpected(
            bytes.error() == FileError::TooLarge ? ReadError::TooLarge : ReadError::CannotOpen);
    return drawingfile::readDrawing(*bytes, kind);
}

void save(WorkspaceController &workspace, Dialogs &dialogs)
{
    const WorkspaceState &ws = workspace.state();
    // The dialog opens in the program's folder either way; a folder that cannot be
    // entered is no reason to refuse.
    (void)programfolder::makeCurrent();
    const QString fname
        = dialogs.saveFileName(ws.kind.texts.fileFilter, ws.kind.texts.fileExtension);
    if (fname.isEmpty())
        return;
    if (!writeDrawingFile(ws.table, ws.kind, fname))
        dialogs.notify(saveFailed, saveTitle);
}

void load(WorkspaceController &workspace, Dialogs &dialogs)
{
    WorkspaceState &ws = workspace.state();
    if (!dialogs.askYesNo(ws.kind.texts.loadQuestion, loadTitle))
        return;
    // The dialog opens in the program's folder either way; a folder that cannot be
    // entered is no reason to refuse.
    (void)programfolder::makeCurrent();
    const QString fname = dialogs.openFileName(ws.kind.texts.fileFilter);
    if (fname.isEmpty())
        return;
    const auto drawing = readDrawingFile(ws.kind, fname);
    if (!drawing) {
        dialogs.notify(loadFailed, loadTitle);
        return;
    }

    // The drawing on the canvas goes only now that its replacement was read whole.
    // Member 0 of every line array belongs to the window's design and stays.
    for (int i = 1; i < ShapeTable::size; ++i)
        shapelines::unloadMembers(ws, i);
    ws.table = *drawing;
    shapelines::set_inisya(ws);
    // The selected shape may be gone or be another shape now; no command may act on it.
    workspace.dropSelection();
}

} // namespace drawingcommands

#include "drawingcommands.h"

#include "platform/dialogs.h"
#include "platform/programfolder.h"
#include "platform/savefile.h"
#include "workspace/shapelines.h"
#include "workspace/workspacecontroller.h"

#include <QFile>

namespace drawingcommands
{

namespace
{

const QString saveTitle = QStringLiteral("ほぞん");
const QString saveFailed = QStringLiteral("ほぞんできませんでした。");
const QString loadTitle = QStringLiteral("よみこみます");
const QString loadFailed = QStringLiteral("よみこめませんでした。");

} // namespace

bool kakikomi(const ShapeTable &table, const ShapeKind &kind, const QString &fname)
{
    return saveWhole(fname, drawingfile::writeDrawing(table, kind));
}

drawingfile::ReadResult yomikomi(const ShapeKind &kind, const QString &fname)
{
    using drawingfile::maxFileSize;
    using drawingfile::ReadError;
    using drawingfile::ReadResult;

    QFile file(fname);
    if (fname.isEmpty() || !file.open(QIODevice::ReadOnly))
        return ReadResult::failure(ReadError::CannotOpen);
    if (!file.isSequential() && file.size() > maxFileSize)
        return ReadResult::failure(ReadError::TooLarge);
    // One byte more than allowed tells a device or a growing file that is too
    // large from one that is just at the limit.
    const QByteArray data = file.read(maxFileSize + 1);
    if (file.error() != QFileDevice::NoError)
        return ReadResult::failure(ReadError::CannotOpen);
    if (data.size() > maxFileSize)
        return ReadResult::failure(ReadError::TooLarge);
    return drawingfile::readDrawing(data, kind);
}

void save(WorkspaceController &workspace, Dialogs &dialogs)
{
    const WorkspaceState &ws = workspace.state();
    programfolder::makeCurrent();
    const QString fname
        = dialogs.saveFileName(ws.kind.texts.fileFilter, ws.kind.texts.fileExtension);
    if (fname.isEmpty())
        return;
    if (!kakikomi(ws.table, ws.kind, fname))
        dialogs.notify(saveFailed, saveTitle);
}

void load(WorkspaceController &workspace, Dialogs &dialogs)
{
    WorkspaceState &ws = workspace.state();
    if (!dialogs.askYesNo(ws.kind.texts.loadQuestion, loadTitle))
        return;
    programfolder::makeCurrent();
    const QString fname = dialogs.openFileName(ws.kind.texts.fileFilter);
    if (fname.isEmpty())
        return;
    const drawingfile::ReadResult drawing = yomikomi(ws.kind, fname);
    if (!drawing) {
        dialogs.notify(loadFailed, loadTitle);
        return;
    }

    // The drawing on the canvas goes only now that its replacement was read whole.
    // Member 0 of every line array belongs to the window's design and stays.
    for (int i = 1; i < ShapeTable::size; ++i)
        shapelines::unloadMembers(ws, i);
    ws.table = *drawing.table;
    shapelines::set_inisya(ws);
    // The selected shape may be gone or be another shape now; no command may act on it.
    workspace.dropSelection();
}

} // namespace drawingcommands

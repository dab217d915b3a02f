#include "filecommands.h"

#include "drawfile/drawingfile.h"
#include "drawinghistory.h"
#include "layout.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/programfolder.h"
#include "printing/printpage.h"
#include "problempager.h"
#include "program/programstate.h"
#include "workspace.h"

#include <QDate>
#include <QFileInfo>
#include <QPainter>

namespace
{

const QString saveTitle = QStringLiteral("ほぞん");
const QString loadTitle = QStringLiteral("よみこみます");

// Where a drawing's file dialog opens: the folder last used in this run, else where
// the user can write.
QString dialogFolder(const ProgramState &program)
{
    return program.drawingFolder.isEmpty() ? programfolder::dialogFolder() : program.drawingFolder;
}

// The drawing is the one in its file now: the history marks it saved, and the file
// and its folder are remembered for the next dialogs (a drawing given without a
// file's name leaves them as they were).
void remember(WorkspaceMemory &memory, ProgramState &program, const QString &fileName)
{
    memory.history.setClean();
    if (fileName.isEmpty())
        return;
    memory.file = fileName;
    program.drawingFolder = QFileInfo(fileName).absolutePath();
}

} // namespace

namespace filecommands
{

bool saveDrawing(WorkspaceMemory &memory, ProgramState &program, Dialogs &dialogs)
{
    const ShapeKind &kind = memory.drawing.kind();
    // The dialog opens in the program's folder either way; a folder that cannot be
    // entered is no reason to refuse.
    (void)programfolder::makeCurrent();
    const QString fileName = dialogs.saveFileName(kind.texts.fileFilter, kind.texts.fileExtension,
        memory.file.isEmpty() ? dialogFolder(program) : memory.file);
    if (fileName.isEmpty())
        return false;
    const auto saved = drawingfile::writeDrawingFile(memory.drawing.shapes(), kind, fileName);
    if (!saved) {
        dialogs.notify(saved.error().message(), saveTitle);
        return false;
    }
    remember(memory, program, fileName);
    return true;
}

} // namespace filecommands

FileCommands::FileCommands(
    Workspace &workspace, DrawingHistory &history, const ProblemPager &pager, Dialogs &dialogs)
    : m_workspace(workspace)
    , m_history(history)
    , m_pager(pager)
    , m_dialogs(dialogs)
{
}

void FileCommands::save()
{
    (void)filecommands::saveDrawing(m_workspace.memory, m_workspace.program, m_dialogs);
}

void FileCommands::load()
{
    const ShapeKind &kind = m_workspace.kind;
    if (!m_dialogs.askYesNo(kind.texts.loadQuestion, loadTitle))
        return;
    // The dialog opens in the program's folder either way; a folder that cannot be
    // entered is no reason to refuse.
    (void)programfolder::makeCurrent();
    const QString fileName
        = m_dialogs.openFileName(kind.texts.fileFilter, dialogFolder(m_workspace.program));
    if (fileName.isEmpty())
        return;
    const auto drawing = drawingfile::readDrawingFile(kind, fileName);
    if (!drawing) {
        m_dialogs.notify(drawing.error().message(), loadTitle);
        return;
    }
    openDrawing(*drawing, fileName);
}

void FileCommands::openDrawing(const ShapeTable &table, const QString &fromFile)
{
    Workspace &ws = m_workspace;
    const DrawingSnapshot before = ws.drawing.snapshot();
    // What the file leaves open, shape 0 keeps as it is drawn now. The selection goes
    // with the shapes it named.
    ws.drawing.setShapes(drawingfile::shapesFromRecords(table, ws.kind, ws.drawing.shape(0)));
    m_history.record(QStringLiteral("よみこむ"), before);
    remember(ws.memory, ws.program, fromFile);
}

printing::PrintScene FileCommands::printScene() const
{
    const Workspace &ws = m_workspace;
    printing::PrintScene scene;
    const layout::WorkspaceLayout placement
        = layout::workspaceLayout(ws.client.width(), ws.client.height(), 0, ws.desktopScale);
    scene.canvasSize = placement.rect(layout::Control::Canvas).size();
    scene.kind = &ws.kind;
    scene.drawing = ws.drawing.content();
    scene.printDate = QDate::currentDate();
    scene.fileName = QFileInfo(ws.memory.file).fileName();
    scene.measures = ws.measuresShown();
    if (ws.program.problems.problemMode)
        scene.problemText = m_pager.text();
    return scene;
}

void FileCommands::print()
{
    std::unique_ptr<QPagedPaintDevice> printer
        = m_dialogs.choosePrinter(printing::defaultPageLayout());
    if (!printer)
        return;
    QPainter painter;
    bool printed = painter.begin(printer.get());
    if (printed) {
        printing::renderPage(painter, printScene());
        printed = painter.end();
    }
    if (!printed)
        m_dialogs.notify(Error { Error::Kind::CannotPrint }.message(), QStringLiteral("いんさつ"));
}

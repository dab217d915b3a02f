// The commands that take the drawing to and from files and paper: "ほぞん", "よみこむ",
// "いんさつ", and a drawing opened from the desktop. A drawing read is one step
// "よみこむ" on the history; a drawing read or saved marks the history clean. The save
// dialog proposes the file the drawing came from; the dialogs open in the folder last
// used in this run.
#pragma once

#include "printing/printscene.h"

#include <QString>

class Dialogs;
class DrawingHistory;
class ProblemPager;
struct ProgramState;
struct ShapeKind;
struct ShapeTable;
struct Workspace;
struct WorkspaceMemory;

namespace filecommands
{

// Saves the memory's drawing through the save dialog, which proposes the file it came
// from, else the folder last used, else where the user can write. False when the
// dialog was cancelled or the save failed (which the user is told).
bool saveDrawing(WorkspaceMemory &memory, ProgramState &program, Dialogs &dialogs);

} // namespace filecommands

class FileCommands
{
public:
    FileCommands(
        Workspace &workspace, DrawingHistory &history, const ProblemPager &pager, Dialogs &dialogs);

    void save();
    void load();
    void print();
    // Puts the shapes of a drawing file's records in place of the window's shapes, as
    // a load does. The printed pages carry the file's name, if one is given.
    void openDrawing(const ShapeTable &table, const QString &fromFile);

    // What a print of the canvas shows now: no markers, no guides; the problem in
    // problem mode, today's date and the file last loaded or saved in this opening.
    printing::PrintScene printScene() const;

private:
    Workspace &m_workspace;
    DrawingHistory &m_history;
    const ProblemPager &m_pager;
    Dialogs &m_dialogs;
};

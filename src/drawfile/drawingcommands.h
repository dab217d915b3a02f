// Saving and loading the drawing of a workspace window.
#pragma once

class Dialogs;
class WorkspaceController;

namespace drawingcommands
{

void save(WorkspaceController &workspace, Dialogs &dialogs);
void load(WorkspaceController &workspace, Dialogs &dialogs);

} // namespace drawingcommands

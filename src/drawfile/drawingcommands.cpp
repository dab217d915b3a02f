#include "drawingcommands.h"

// Drawing files come with the drawing-file reader and writer.
namespace drawingcommands
{

void save(WorkspaceController &, Dialogs &) { }
void load(WorkspaceController &, Dialogs &) { }

} // namespace drawingcommands

// Problem mode, turned on and off from the main menu.
#pragma once

class Dialogs;
struct ProblemSet;

namespace problemmode
{

// Turns problem mode on and asks for a problem file to read into the set. Problem
// mode stays on whatever becomes of the file; a file that cannot be read whole is
// reported and leaves the set as it was.
void turnOn(ProblemSet &problems, Dialogs &dialogs);
void turnOff(ProblemSet &problems);

} // namespace problemmode

// Problem mode, turned on and off from the main menu.
#pragma once

class Dialogs;
struct ProblemSet;

namespace problemmode
{

// Asks for a problem file and turns problem mode on with its problems. A cancelled
// dialog, or a file that cannot be read whole (which is reported), changes nothing:
// problem mode stays as it was (off, unless problems were chosen before), and so
// does the set; false then.
[[nodiscard]] bool turnOn(ProblemSet &problems, Dialogs &dialogs);
void turnOff(ProblemSet &problems);

} // namespace problemmode

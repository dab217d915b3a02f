// Problem mode, turned on and off from the main menu.
#pragma once

class Dialogs;
struct ProblemSet;

namespace problemmode
{

// Turns problem mode on and asks for a problem file to read into the set.
void turnOn(ProblemSet &problems, Dialogs &dialogs);
void turnOff(ProblemSet &problems);

} // namespace problemmode

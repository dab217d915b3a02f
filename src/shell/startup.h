// Start-up: one copy only, the program's folder as the current directory, then the
// main menu.
#pragma once

#include <functional>

class QWidget;

namespace startup
{

// mainMenuShown, when given, is called with the main menu once it has been shown
// (the start-up benchmark uses it to end the program there).
int run(int argc, char **argv, const std::function<void(QWidget *)> &mainMenuShown = {});

} // namespace startup

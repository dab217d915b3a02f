// Start-up: one copy only, the program's folder as the current directory, then the
// main menu.
#pragma once

namespace startup
{

int Main(int argc, char **argv);

} // namespace startup

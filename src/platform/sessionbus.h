// The desktop's session bus, which Qt's screen-reader bridge talks to.
#pragma once

namespace sessionbus
{

// Where the session has no bus (a kiosk, a remote X session), keeps D-Bus from
// starting one: left alone, libdbus "autolaunches" a bus daemon for the X display,
// which outlives the program and writes its address under the home folder. Called
// before Qt's application object exists. Where a bus is set or at its usual place in
// the runtime folder, nothing changes, and the screen reader is heard as before.
void startNone();

} // namespace sessionbus

// The menu bar opens from the keyboard, as pupils who cannot use a mouse need it.
#pragma once

class QMainWindow;

namespace widgets
{

// F10, and Alt pressed and released alone, open the first menu of the window's menu
// bar, where the arrow keys move on. Where the style lets the menu bar answer Alt
// itself, Alt is left to it.
void openMenusByKeyboard(QMainWindow *window);

} // namespace widgets

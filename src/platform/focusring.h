// A ring round the control that has the keyboard's focus, drawn bold enough for
// pupils who see poorly to find it.
#pragma once

#include <QColor>

class QWidget;

namespace widgets
{

// The ring is this wide, in pixels, just inside the control's edge.
inline constexpr int focusRingWidth = 3;

// The contrast ratio of two colours by their relative luminance (sRGB), 1 to 21.
double contrastRatio(QColor a, QColor b);

// Black or white, whichever stands out more from both the control's face and what
// lies behind the control.
QColor focusRingColor(QColor face, QColor behind);

// Shows the ring on whichever control of the window has the focus, while the window
// shows focus as the keyboard moved it (Tab, a shortcut): a click sets no ring, as
// the style's own focus marks follow the same rule. Unfocused controls look exactly
// as they would without it.
void showFocusRing(QWidget *window);

} // namespace widgets

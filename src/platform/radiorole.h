// Buttons that behave as a set of options, one of them pressed, are told to a screen
// reader as radio buttons, whatever they look like on screen.
#pragma once

class QAbstractButton;

namespace widgets
{

// The button is announced with the role of a radio button, checked while it is
// pressed. Its look and its behaviour stay as they are.
void announceAsRadioButton(QAbstractButton *button);

} // namespace widgets

// Moving between the main windows. Exactly one of them is open between user
// actions: a window shows its target first and then closes itself.
#pragma once

struct ShapeKind;

class Navigation
{
public:
    virtual ~Navigation() = default;
    virtual void showMainMenu() = 0;
    virtual void showWorkspace(const ShapeKind &kind) = 0;
    virtual void showEditor() = 0;
    // Ends the program; a drawing not saved is asked about first, and the pupil may
    // choose to stay.
    virtual void endProgram() = 0;
};

// The menu bar of a workspace window, built around the window's actions: えらぶ, 方眼,
// はかる, the selected shape's settings, きのう, もんだい and お知らせ. Each menu item is the
// action itself; the menus that are offered only at times are handed back for the
// window to enable.
#pragma once

class QMenu;
class QMenuBar;
class WorkspaceActions;
struct ShapeKind;

namespace workspacemenus
{

struct Menus {
    QMenu *gridSizes = nullptr; // mnuhookisa: offered when the screen suits more than one size
    QMenu *settings = nullptr; // mnusettei: offered while a shape is selected
};

Menus build(QMenuBar *bar, const ShapeKind &kind, WorkspaceActions &actions);

} // namespace workspacemenus

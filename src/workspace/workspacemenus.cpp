/*
 * Builds a workspace window's menu bar out of the window's actions, so each menu item is the
 * action itself and shows its enabled, checked and text state. addMenu makes a top-level menu when
 * it is given no parent and a submenu when it is, and names it either way. build hands back the
 * grid sizes submenu and the settings menu for the window to enable.
 */
#include "workspacemenus.h"

#include "shapes/shapekind.h"
#include "workspaceactions.h"

#include <QMenu>
#include <QMenuBar>

namespace workspacemenus
{

namespace
{

QMenu *addMenu(QMenuBar *bar, QMenu *parent, const QString &name, const QString &caption)
{
    // A null parent puts the menu on the bar; otherwise it becomes a submenu of the parent.
    QMenu *menu = parent ? parent->addMenu(caption) : bar->addMenu(caption);
    menu->setObjectName(name);
    return menu;
}

} // namespace

Menus build(QMenuBar *bar, const ShapeKind &kind, WorkspaceActions &a)
{
    const ShapeKind::Texts &t = kind.texts;
    Menus menus;

    QMenu *file = addMenu(bar, nullptr, QStringLiteral("mnufile"), QStringLiteral("えらぶ"));
    file->addAction(a.load);
    file->addSeparator();
    file->addAction(a.save);
    file->addSeparator();
    file->addAction(a.print);
    file->addAction(a.copy);
    file->addSeparator();
    file->addAction(a.newShape);
    file->addSeparator();
    file->addAction(a.undo);
    file->addAction(a.redo);
    file->addSeparator();
    file->addAction(a.back);
    file->addSeparator();
    file->addAction(a.end);

    // The grid and tools menus take their object names from the kind, so each kind of window names
    // them its own way.
    QMenu *grid = addMenu(bar, nullptr, t.gridMenuName, QStringLiteral("方眼"));
    grid->addAction(a.hideGrid);
    grid->addAction(a.showGrid);
    grid->addSeparator();
    menus.gridSizes
        = addMenu(bar, grid, QStringLiteral("mnuhookisa"), QStringLiteral("方眼の大きさをかえる"));
    for (QAction *size : a.gridSize)
        menus.gridSizes->addAction(size);
    grid->addSeparator();
    grid->addAction(a.snap);

    QMenu *measure = addMenu(bar, nullptr, QStringLiteral("mnuhakaru"), QStringLiteral("はかる"));
    measure->addAction(a.showLengths);
    measure->addAction(a.showAngles);
    measure->addAction(a.showNames);

    menus.settings = addMenu(bar, nullptr, QStringLiteral("mnusettei"), t.settingsMenu);
    menus.settings->addAction(a.color);
    menus.settings->addSeparator();
    QMenu *widths
        = addMenu(bar, menus.settings, QStringLiteral("mnufutosa"), QStringLiteral("せんの太さ"));
    // The four width items follow the order of the width actions, thinnest first.
    for (QAction *width : a.width)
        widths->addAction(width);
    menus.settings->addSeparator();
    menus.settings->addAction(a.deleteShape);
    menus.settings->addAction(a.restoreShapes);

    QMenu *tools = addMenu(bar, nullptr, t.toolsMenuName, QStringLiteral("きのう"));
    tools->addAction(a.compass);
    tools->addAction(a.eraseCircles);
    tools->addSeparator();
    tools->addAction(a.protractor);
    tools->addAction(a.clearProtractor);

    // The problem panel's buttons lie on the canvas, where a pupil on the keyboard
    // may not see them; the menu offers the same commands.
    QMenu *problems
        = addMenu(bar, nullptr, QStringLiteral("problemMenu"), QStringLiteral("もんだい"));
    problems->addAction(a.showProblems);
    problems->addSeparator();
    problems->addAction(a.previousProblem);
    problems->addAction(a.nextProblem);

    // お知らせ goes straight on the bar as an item with no menu under it.
    bar->addAction(a.notice);
    return menus;
}

} // namespace workspacemenus

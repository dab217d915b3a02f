// The commands of a workspace window as actions. Each command is one QAction: its
// menu item is the action itself (objectName as the menu item's, "mnuhozon"), and
// its button, if it has one, triggers the action and mirrors its enabled and checked
// state. The workspace logic sets state on these actions only.
//
// Control names of a workspace window, for the reader:
//   picmain     the canvas                 pictool    the tool column
//   pictool1    the selection's settings   pictool2   compass and protractor
//   picmondai   the problem panel          lblmondai  the problem text
//   cmd…/mnu…   button / menu item of a command below
//   op1_0…3     the line width options ほそい, ふつう, ふとい, もっと太
//   imgicon1    the cursor shown over a shape's middle
#pragma once

#include "shapes/shapekind.h"

#include <QObject>
#include <array>

class QAction;
class QActionGroup;

class WorkspaceActions : public QObject
{
    Q_OBJECT
public:
    WorkspaceActions(const ShapeKind &kind, QObject *parent = nullptr);

    // えらぶ
    QAction *load; // mnuyomikomu / cmdyomikomi
    QAction *save; // mnuhozon / cmdhozon
    QAction *print; // mnuinsatu, Ctrl+P: the canvas on paper at true size
    QAction *copy; // mnucopy, Ctrl+C: the drawing as a picture for a worksheet
    QAction *newShape; // mnusankaku / cmdsankaku
    QAction *undo; // mnuundo, Ctrl+Z: "とりけす"
    QAction *redo; // mnuredo, Ctrl+Y and Ctrl+Shift+Z: "やりなおす"
    QAction *back; // mnumodoru / cmdend: back to the main menu
    QAction *end; // mnuend: ends the program

    // 方眼
    QAction *hideGrid; // mnuhkesu / cmdhkesu
    QAction *showGrid; // mnuhtukeru / cmdhdasu
    std::array<QAction *, 3> gridSize; // mnudai, mnutyu, mnusyo: large, medium, small
    QAction *snap; // mnusnap, checkable: "方眼にあわせる"

    // はかる (mnuhakaru), each checkable: measures beside every shown shape.
    QAction *showLengths; // mnulength: "長さをみる", each side's length in cm
    QAction *showAngles; // mnuangle: "角度をみる", each corner's inside angle
    QAction *showNames; // mnukind: "なまえをみる", the shape's kind
    // The selected shape's settings, offered while a shape is selected in the menu
    // mnusettei and the panel pictool1.
    QAction *color; // mnucolor / cmdiro
    std::array<QAction *, 4> width; // mnuwidth1 … mnuwidth4: the width only
    std::array<QAction *, 4> widthOption; // op1_0 … op1_3, one of them checked
    QAction *deleteShape; // mnukesu / cmdkesu
    QAction *restoreShapes; // mnudasu / cmdmodosu

    // きのう
    QAction *compass; // mnukompas (mnukonpas) / cmdcompas
    QAction *eraseCircles; // mnuyarinaosi / cmdyarinaosi
    QAction *protractor; // mnubundoki / cmdbundoki
    QAction *clearProtractor; // mnuclear / cmdclear

    QAction *notice; // mnusirase

    // The problem panel: cmdmondai shows it, cmdtugi and cmdmodoru page through it.
    QAction *showProblems;
    QAction *nextProblem;
    QAction *previousProblem;

    static constexpr std::array<int, 4> optionWidths { 1, 3, 5, 10 };

private:
    QAction *make(const QString &name, const QString &text);
    QActionGroup *m_widthOptions;
};

/*
 * Tests of the workspace window, each built on WorkspaceWindowFixture, which holds the window
 * together with the memory, program, navigation and dialog stubs it is constructed from. A test
 * finds controls and menu actions by object name, drives them by clicks, triggers and keys, and
 * then checks widget and action state, the drawing in memory, the navigation visits or the dialogs
 * asked. Problem mode and the client size are read as the window opens, so tests needing them set
 * the program's problems first, delete the fixture's window and construct a new one. Checks whose
 * texts differ by shape kind run once for the triangle and once for the quadrilateral.
 */
#include "drawfile/shapetable.h"
#include "platform/canvaswidget.h"
#include "support/workspacewindowfixture.h"
#include "workspace/workspacewindow.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using Window = WorkspaceWindowFixture;

TEST(WorkspaceWindow, EveryControlAndMenuCarriesItsName)
{
    // Both kinds are run because the grid menu, the tools menu, the compass item and several
    // captions take their names and texts from kind->texts rather than from literals.
    for (const ShapeKind *kind : { &triangleKind(), &quadrilateralKind() }) {
        Window ws(*kind);
        EXPECT_EQ(ws.window->objectName(), kind->texts.windowName);
        EXPECT_EQ(ws.window->windowTitle(), kind->texts.caption);
        // Each name is checked on its own, so a failure reports which widget is absent.
        for (const char *name : { "pictool", "cmdsankaku", "cmdyomikomi", "cmdmondai", "cmdhozon",
                 "cmdhkesu", "cmdhdasu", "pictool1", "cmdiro", "op1_0", "op1_1", "op1_2", "op1_3",
                 "cmdkesu", "cmdmodosu", "pictool2", "cmdcompas", "cmdyarinaosi", "cmdbundoki",
                 "cmdclear", "cmdend", "picmain", "picmondai", "lblmondai", "lblsetumei",
                 "cmdmodoru", "cmdtugi" })
            EXPECT_NE(ws.widget(name), nullptr) << name;
        const QStringList items { QStringLiteral("mnufile"), QStringLiteral("mnuyomikomu"),
            QStringLiteral("mnuhozon"), QStringLiteral("mnusankaku"), QStringLiteral("mnumodoru"),
            QStringLiteral("mnuend"), kind->texts.gridMenuName, QStringLiteral("mnuhkesu"),
            QStringLiteral("mnuhtukeru"), QStringLiteral("mnuhookisa"), QStringLiteral("mnudai"),
            QStringLiteral("mnutyu"), QStringLiteral("mnusyo"), QStringLiteral("mnusettei"),
            QStringLiteral("mnucolor"), QStringLiteral("mnufutosa"), QStringLiteral("mnuwidth1"),
            QStringLiteral("mnuwidth4"), QStringLiteral("mnukesu"), QStringLiteral("mnudasu"),
            kind->texts.toolsMenuName, kind->texts.compassItemName, QStringLiteral("mnuyarinaosi"),
            QStringLiteral("mnubundoki"), QStringLiteral("mnuclear"), QStringLiteral("mnusirase") };
        for (const QString &item : items)
            EXPECT_NE(ws.action(item), nullptr) << item.toStdString();
        EXPECT_EQ(ws.action(QStringLiteral("mnusettei"))->text(), kind->texts.settingsMenu);
        EXPECT_EQ(ws.find<QAbstractButton>(QStringLiteral("cmdsankaku"))->text(),
            kind->texts.newShapeCaption);
        EXPECT_EQ(ws.find<QAbstractButton>(QStringLiteral("cmdbundoki"))->toolTip(),
            kind->texts.protractorTooltip);
    }
}

// At the fixture's default size the scale is 1: the canvas starts at the column's width of 100 and
// takes the remaining 916 of a 1016-wide client, and the button font is the unscaled 13 points.
TEST(WorkspaceWindow, OpensInTheStateOfEveryOpening)
{
    Window ws(triangleKind());
    EXPECT_EQ(ws.widget("picmain")->geometry(), QRect(100, 0, 916, 700));
    EXPECT_EQ(ws.widget("cmdsankaku")->geometry(), QRect(10, 125, 80, 60));
    EXPECT_EQ(ws.widget("cmdclear")->geometry(), QRect(4, 101, 70, 30));
    EXPECT_DOUBLE_EQ(ws.widget("cmdsankaku")->font().pointSizeF(), 13.0);

    for (const char *hidden : { "pictool1", "picmondai" })
        EXPECT_FALSE(ws.widget(hidden)->isVisible()) << hidden;
    // These are the commands that have nothing to act on at opening: the grid already shows, no
    // protractor is out and, outside problem mode, there are no problems.
    for (const char *disabled : { "cmdhdasu", "cmdbundoki", "cmdclear", "cmdmondai" })
        EXPECT_FALSE(ws.widget(disabled)->isEnabled()) << disabled;
    for (const char *disabled : { "mnuhtukeru", "mnusettei", "mnubundoki", "mnuclear" })
        EXPECT_FALSE(ws.action(QString::fromLatin1(disabled))->isEnabled()) << disabled;
    // This item is enabled at the default client width; compare the 800-wide window below, where
    // it is not.
    EXPECT_TRUE(ws.action(QStringLiteral("mnudai"))->isEnabled());
    EXPECT_TRUE(ws.find<QAbstractButton>(QStringLiteral("op1_1"))->isChecked());
}

TEST(WorkspaceWindow, ProblemModeEnablesTheProblemButton)
{
    Window ws(quadrilateralKind());
    ws.program.problems.problemMode = true;
    ws.program.problems.texts[0] = QStringLiteral("三角形をかきましょう");
    // The window is rebuilt after problem mode is set, because the old window read the settings
    // when it opened.
    delete ws.window;
    ws.window = new WorkspaceWindow(quadrilateralKind(), ws.memory, ws.program, ws.navigation,
        &ws.dialogs, &ws.dialogs, QSize(800, 600));
    EXPECT_TRUE(ws.widget("cmdmondai")->isEnabled());
    EXPECT_EQ(ws.find<QLabel>(QStringLiteral("lblmondai"))->text(),
        QStringLiteral("三角形をかきましょう"));
    // At an 800-wide client the same item that is enabled at the default width is disabled.
    EXPECT_FALSE(ws.action(QStringLiteral("mnudai"))->isEnabled()) << "client width 800";
}

TEST(WorkspaceWindow, ButtonsAndMenuItemsOfACommandChangeTogether)
{
    Window ws(triangleKind());
    struct Pair {
        const char *button, *item;
    };
    const Pair pairs[] = { { "cmdhkesu", "mnuhkesu" }, { "cmdhdasu", "mnuhtukeru" },
        { "cmdbundoki", "mnubundoki" }, { "cmdclear", "mnuclear" } };
    // Checks that the menu item agrees with its button and returns the button's state, so every
    // pair is compared on each call.
    const auto offered = [&](const Pair &pair) {
        const bool button = ws.widget(pair.button)->isEnabled();
        EXPECT_EQ(ws.action(QString::fromLatin1(pair.item))->isEnabled(), button) << pair.item;
        return button;
    };
    // The flags follow the order of pairs: hide grid, show grid, protractor, clear.
    const auto expectOffered = [&](std::array<bool, 4> expected, const char *after) {
        for (size_t k = 0; k < std::size(pairs); ++k)
            EXPECT_EQ(offered(pairs[k]), expected[k]) << pairs[k].button << " after " << after;
    };
    expectOffered({ true, false, false, false }, "opening");
    ws.click("cmdhkesu");
    expectOffered({ false, true, false, false }, "cmdhkesu");
    ws.action(QStringLiteral("mnuhtukeru"))->trigger();
    expectOffered({ true, false, false, false }, "mnuhtukeru");
    // At scale 1, corner 2 of shape 0 lies at (450, 400), so this click selects shape 0.
    ws.clickCanvas(QPoint(450, 400)); // corner 2
    expectOffered({ true, false, true, false }, "a corner");
    // The settings panel and menu show with the selection.
    EXPECT_TRUE(ws.widget("pictool1")->isVisible());
    EXPECT_TRUE(ws.action(QStringLiteral("mnusettei"))->isEnabled());
    ws.click("cmdbundoki");
    // Taking out the protractor disables its own command and offers only the clear command.
    expectOffered({ true, false, false, true }, "cmdbundoki");
    ws.action(QStringLiteral("mnuclear"))->trigger();
    expectOffered({ true, false, false, false }, "mnuclear");
    // The next click still belongs to the protractor, which was not turned; the one
    // after it, on empty canvas, takes the selection away.
    ws.clickCanvas(QPoint(800, 650));
    EXPECT_TRUE(ws.widget("pictool1")->isVisible());
    ws.clickCanvas(QPoint(800, 650));
    EXPECT_FALSE(ws.widget("pictool1")->isVisible());
    EXPECT_FALSE(ws.action(QStringLiteral("mnusettei"))->isEnabled());
    expectOffered({ true, false, false, false }, "empty canvas");
}

TEST(WorkspaceWindow, BackToTheMainMenuAndTheEnd)
{
    // Three presses make shapes 1 to 3, each offset from the one before by (50, 20); corner 1 of
    // shape 3 is then (100 + 3·50, 400 + 3·20) = (250, 460).
    Window ws(triangleKind());
    for (int i = 0; i < 3; ++i)
        ws.click("cmdsankaku");
    ws.clickCanvas(QPoint(250, 460)); // corner 1 of shape 3
    ASSERT_EQ(ws.memory.drawing.selection().shape, 3);
    ws.click("cmdend");
    EXPECT_EQ(ws.navigation.visits, QStringList { QStringLiteral("main menu") });
    // The window is removed by a deferred delete, so the posted DeferredDelete events must be
    // delivered before the pointer reads null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(ws.window.isNull());

    Window other(quadrilateralKind());
    other.action(QStringLiteral("mnuend"))->trigger();
    EXPECT_EQ(other.navigation.visits, QStringList { QStringLiteral("end") });
    // Ending from the menu goes straight to the end visit without asking anything.
    EXPECT_TRUE(other.dialogs.asked.empty());
}

TEST(WorkspaceWindow, TheProtractorsButtonsShowTheirStateWhileItsDialogIsOpen)
{
    Window w(triangleKind());
    const QPoint corner = w.drawing().corner(0, 0).toPoint();
    w.clickCanvas(corner);
    bool asked = false;
    // whileOpen runs while the stubbed dialog is shown, so these checks prove the button and menu
    // states change before the dialog returns, not after it.
    w.dialogs.whileOpen = [&] {
        asked = true;
        EXPECT_TRUE(w.find<QAbstractButton>(QStringLiteral("cmdclear"))->isEnabled());
        EXPECT_TRUE(w.action(QStringLiteral("mnuclear"))->isEnabled());
        EXPECT_FALSE(w.find<QAbstractButton>(QStringLiteral("cmdbundoki"))->isEnabled());
        EXPECT_FALSE(w.action(QStringLiteral("mnubundoki"))->isEnabled());
    };
    w.click("cmdbundoki");
    EXPECT_TRUE(asked);
}

TEST(WorkspaceWindow, TheCanvasShowsOnlyTheSidesItsShapesHave)
{
    // A triangle has no fourth side: nothing of one may show, not even at (0,0).
    for (const ShapeKind *kind : { &triangleKind(), &quadrilateralKind() }) {
        Window w(*kind);
        // Hiding the grid leaves a white background, so any stroke near (0,0), where an unset
        // fourth corner would be drawn, shows up as a non-white pixel.
        w.click("cmdhkesu");
        QImage canvas(w.widget("picmain")->size(), QImage::Format_RGB32);
        w.widget("picmain")->render(&canvas);
        for (const QPoint p : { QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1) })
            EXPECT_EQ(canvas.pixelColor(p), QColor(Qt::white))
                << kind->texts.windowName.toStdString() << " at " << p.x() << "," << p.y();
    }
}

TEST(WorkspaceWindow, TheFileMenuHoldsPrintAndUndoInTheirPlaces)
{
    Window w(triangleKind());
    QStringList items;
    // Separators are written as "-" so that both the order of the items and the places of the
    // separators are compared.
    for (const QAction *action : w.find<QMenu>(QStringLiteral("mnufile"))->actions())
        items << (action->isSeparator() ? QStringLiteral("-") : action->objectName());
    EXPECT_EQ(items.join(u' '),
        QStringLiteral("mnuyomikomu - mnuhozon - mnuinsatu mnucopy - mnusankaku - mnuundo "
                       "mnuredo - mnumodoru - mnuend"));
    EXPECT_EQ(w.action(QStringLiteral("mnuinsatu"))->text(), QStringLiteral("いんさつ"));
    EXPECT_EQ(w.action(QStringLiteral("mnucopy"))->text(), QStringLiteral("コピー"));
    // はかる comes after the grid's menu.
    QStringList menus;
    // Submenus are identified by their menu's object name and plain actions by their own name.
    for (const QAction *menu : w.window->menuBar()->actions())
        menus << (menu->menu() ? menu->menu()->objectName() : menu->objectName());
    EXPECT_EQ(menus.indexOf(QStringLiteral("mnuhakaru")),
        menus.indexOf(triangleKind().texts.gridMenuName) + 1);
    EXPECT_EQ(w.action(QStringLiteral("mnuundo"))->text(), QStringLiteral("とりけす"));
    EXPECT_EQ(w.action(QStringLiteral("mnuredo"))->text(), QStringLiteral("やりなおす"));

    // The keys a pupil knows from other programs, in the window itself.
    QAction *undo = w.action(QStringLiteral("mnuundo"));
    QAction *redo = w.action(QStringLiteral("mnuredo"));
    EXPECT_EQ(undo->shortcuts(), QList { QKeySequence(QStringLiteral("Ctrl+Z")) });
    EXPECT_EQ(redo->shortcuts(),
        (QList { QKeySequence(QStringLiteral("Ctrl+Y")),
            QKeySequence(QStringLiteral("Ctrl+Shift+Z")) }));
    EXPECT_FALSE(undo->isEnabled());
    // Window shortcuts only fire in the active window, so it is activated before the key presses.
    w.window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.window));
    // The window opens with shape 0, so the new shape makes 2; Ctrl+Z brings the count back to 1,
    // Ctrl+Shift+Z redoes to 2, and Ctrl+Z followed by Ctrl+Y ends at 2 again.
    w.click("cmdsankaku");
    EXPECT_TRUE(undo->isEnabled());
    QTest::keyClick(w.window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(w.drawing().shapeCount(), 1);
    EXPECT_TRUE(redo->isEnabled());
    QTest::keyClick(w.window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(w.drawing().shapeCount(), 2);
    QTest::keyClick(w.window, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(w.window, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(w.drawing().shapeCount(), 2);
}

TEST(WorkspaceWindow, TheProblemPanelLaysOutNoMoreThanItCanShow)
{
    // A problem of 900,000 characters from a crafted file: the label shows its
    // beginning, cut long before laying it out would take seconds.
    const QString endless(900000, u'あ');
    // The ordinary problem is far below the 4000-character cut and must come back whole.
    const QString ordinary = QStringLiteral("三角形を三つかきましょう。");
    for (const QString &problem : { endless, ordinary }) {
        Window w(triangleKind());
        w.program.problems.problemMode = true;
        w.program.problems.texts[0] = problem;
        delete w.window;
        w.window = new WorkspaceWindow(triangleKind(), w.memory, w.program, w.navigation,
            &w.dialogs, &w.dialogs, QSize(1016, 740));
        w.window->show();
        w.click("cmdmondai");
        const QString shown = w.find<QLabel>(QStringLiteral("lblmondai"))->text();
        EXPECT_TRUE(problem.startsWith(shown));
        // The label keeps at most the first 4000 characters: 4000 for the long text, and the whole
        // length for the ordinary one.
        EXPECT_EQ(shown.size(), std::min<qsizetype>(problem.size(), 4000));
    }
}

TEST(WorkspaceWindow, AFrameArrivingLaterChangesOnlyTheWindowsPlace)
{
    // A window manager frames the window after it is shown, when the pupil may already
    // have a drawing in it: one opened from the desktop, or loaded at once.
    for (const ShapeKind *kind : { &triangleKind(), &quadrilateralKind() }) {
        SCOPED_TRACE(kind->texts.windowName.toStdString());
        Window w(*kind);
        w.program.problems.problemMode = true;
        w.program.problems.lastIndex = 1;
        w.program.problems.texts[1] = QStringLiteral("二つめの問題");
        delete w.window;
        w.window = new WorkspaceWindow(
            *kind, w.memory, w.program, w.navigation, &w.dialogs, &w.dialogs, QSize(1016, 740));
        w.window->show();
        ShapeTable drawing;
        drawing.lastShape = 1;
        // Shape 0 is shown and shape 1 is hidden; their first corners differ by 1 in x, so the
        // comparison below would catch two shapes trading places.
        for (int i = 0; i <= 1; ++i) {
            drawing[i].shown = i == 0;
            drawing[i].color = 0x000000FFu;
            drawing[i].width = 6;
            drawing[i].corners = { { { 40.0f + float(i), 30 }, { 300, 60 }, { 120, 250 } } };
            drawing[i].fourthCorner = { QStringLiteral("20"), QStringLiteral("200") };
        }
        // The drawing is put in after the window is shown, as a load would do, so that
        // placeOnScreen meets a drawing it did not open with.
        w.controller().replaceDrawing(drawing);
        w.click("cmdhkesu");
        w.click("cmdmondai");
        w.click("cmdtugi");
        // The typed "3" answers the compass's prompt and becomes the radius checked after placing.
        w.dialogs.typed = { QStringLiteral("3") };
        w.click("cmdcompas");
        const ToolMode armed = w.memory.tool;
        ASSERT_EQ(armed, ToolMode::Compass);
        // Every piece of state changed above (shapes, armed tool, radius, hidden grid, second
        // problem) is captured or known, so the placement can be shown to alter none of it.
        const ShapeList before = w.drawing().shapes();

        // The frame takes a title bar and borders from the screen.
        w.window->placeOnScreen();

        EXPECT_EQ(w.drawing().shapes(), before) << "the drawing stays";
        EXPECT_EQ(w.memory.tool, armed) << "the compass stays armed";
        EXPECT_EQ(w.program.compassRadius, 3);
        EXPECT_TRUE(w.view().background().isNull()) << "the grid stays hidden";
        EXPECT_TRUE(w.action(QStringLiteral("mnuhtukeru"))->isEnabled());
        EXPECT_EQ(
            w.find<QLabel>(QStringLiteral("lblmondai"))->text(), QStringLiteral("二つめの問題"));
    }
}

TEST(WorkspaceWindow, SnappingToTheGridIsTheGridMenusLastItem)
{
    for (const ShapeKind *kind : { &triangleKind(), &quadrilateralKind() }) {
        Window w(*kind);
        QStringList items;
        // Submenus are named by their menu's object name and separators by "-", so the nesting and
        // the order are compared in one string.
        for (const QAction *action : w.find<QMenu>(kind->texts.gridMenuName)->actions())
            items << (action->isSeparator() ? QStringLiteral("-")
                    : action->menu()        ? action->menu()->objectName()
                                            : action->objectName());
        EXPECT_EQ(items.join(u' '), QStringLiteral("mnuhkesu mnuhtukeru - mnuhookisa - mnusnap"));
        QAction *snap = w.action(QStringLiteral("mnusnap"));
        EXPECT_EQ(snap->text(), QStringLiteral("方眼にあわせる"));
        EXPECT_TRUE(snap->isCheckable());
        EXPECT_FALSE(snap->isChecked());
    }
}

TEST(WorkspaceWindow, TheCanvasTakesTheKeyboard)
{
    Window w(triangleKind());
    w.window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.window));
    QWidget *canvas = w.widget("picmain");
    // Something else to take the focus after the canvas.
    auto *next = new QLineEdit(w.window->centralWidget());
    next->show();
    canvas->setFocus();
    ASSERT_TRUE(canvas->hasFocus());
    // Shape 0's three corners and its middle, then the focus moves on.
    for (int target = 0; target < 4; ++target) {
        QTest::keyClick(canvas, Qt::Key_Tab);
        EXPECT_TRUE(canvas->hasFocus()) << target;
        EXPECT_TRUE(w.widget("pictool1")->isVisible()) << "the settings, as after a click";
    }
    // The whole shape one square up.
    const double top = w.drawing().corner(0, 0).y();
    QTest::keyClick(canvas, Qt::Key_Up, Qt::ShiftModifier);
    // Shift+Up moves the shape by one square, which is 50 pixels at scale 1.
    EXPECT_EQ(w.drawing().corner(0, 0).y(), top - 50);
    QTest::keyClick(canvas, Qt::Key_Tab);
    EXPECT_FALSE(canvas->hasFocus()) << "past the last target";
    EXPECT_TRUE(next->hasFocus());
}

TEST(WorkspaceWindow, AScreenReaderFindsTheShapesOnTheCanvas)
{
    Window w(triangleKind());
    QAccessibleInterface *canvas = QAccessible::queryAccessibleInterface(w.widget("picmain"));
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->role(), QAccessible::Canvas);
    EXPECT_EQ(canvas->text(QAccessible::Name), QStringLiteral("方眼のキャンバス"));
    ASSERT_EQ(canvas->childCount(), 1);
    // Shape 0 at scale 1: (100, 400), (450, 400), (275, 96.89) on squares of 50 pixels.
    EXPECT_EQ(canvas->child(0)->text(QAccessible::Name),
        QStringLiteral("三角形 1: かど (2, 8) (9, 8) (5.5, 1.9)"));
    EXPECT_EQ(canvas->child(0)->role(), QAccessible::Graphic);

    // What changes is told, for the canvas to announce to a screen reader.
    QSignalSpy changed(&w.controller(), &WorkspaceController::shapesChanged);
    QSignalSpy selected(&w.controller(), &WorkspaceController::selectionChanged);
    w.click("cmdsankaku");
    ASSERT_EQ(changed.size(), 1);
    // The signal carries the indices of the shapes that changed, here only the new shape 1.
    EXPECT_EQ(changed.at(0).at(0).value<QList<int>>(), QList<int> { 1 });
    ASSERT_EQ(canvas->childCount(), 2);
    // Shape 1 is shape 0 moved by (50, 20): (150, 420), (500, 420), (325, 116.89), which on
    // squares of 50 gives (3, 8.4), (10, 8.4), (6.5, 2.3).
    EXPECT_EQ(canvas->child(1)->text(QAccessible::Name),
        QStringLiteral("三角形 2: かど (3, 8.4) (10, 8.4) (6.5, 2.3)"));

    // Corner 2 of shape 1 lies over the hidden end of shape 0's side, and the click selects shape
    // 1.
    w.clickCanvas(QPoint(450 + 50, 400 + 20)); // corner 2 of shape 1
    EXPECT_EQ(selected.size(), 1);
    EXPECT_TRUE(canvas->child(1)->state().selected);
    EXPECT_FALSE(canvas->child(0)->state().selected);

    // Deleted, it is no longer among the children.
    w.dialogs.yesNoAnswers = { true };
    w.click("cmdkesu");
    EXPECT_EQ(canvas->childCount(), 1);
}

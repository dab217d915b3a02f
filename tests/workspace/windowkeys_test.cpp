// A workspace window used from the keyboard alone: Tab through its buttons to the
// canvas, the shortcuts of its commands, the menu bar by F10 and Alt, and the problem
// panel's commands in the menu.
#include "support/workspacewindowfixture.h"
#include "workspace/workspaceactions.h"

#include "platform/menukeys.h"
#include <QApplication>
#include <QLabel>

#include <QProxyStyle>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace
{

struct ActiveWindow : WorkspaceWindowFixture {
    explicit ActiveWindow(bool problemMode = false)
        : WorkspaceWindowFixture(triangleKind())
    {
        if (problemMode) {
            // Problem mode is read as the window opens.
            delete window;
            program.problems.problemMode = true;
            program.problems.texts[0] = QStringLiteral("三角形をかきましょう");
            program.problems.texts[1] = QStringLiteral("直角三角形をかきましょう");
            program.problems.lastIndex = 1;
            window = new WorkspaceWindow(
                triangleKind(), memory, program, navigation, &dialogs, &dialogs, QSize(1016, 730));
            window->show();
        }
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    }
    WorkspaceActions &actions() { return controller().actions(); }
    void selectShape() { clickCanvas(QPoint(450, 400)); } // corner 2 of shape 0
    QString focused()
    {
        const QWidget *focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QStringLiteral("(none)");
    }
    // The object names Tab visits from the first control until it reaches the canvas.
    QStringList tabbedUntilCanvas()
    {
        QStringList visited;
        window->setFocus();
        for (int k = 0; k < 40 && focused() != QLatin1String("picmain"); ++k) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << focused();
        }
        return visited;
    }
};

} // namespace

TEST(WindowKeys, TabGoesDownTheToolColumnThenThroughTheProblemPanelToTheCanvas)
{
    ActiveWindow w(true);
    w.selectShape();
    w.click("cmdmondai");
    w.click("cmdtugi"); // on the second problem, "もどる" is offered too
    ASSERT_TRUE(w.widget("picmondai")->isVisible());
    // Disabled buttons (方眼をだす while the grid shows, ぶんどきをけす with no
    // protractor out) are passed by; the width options are one stop, the one pressed.
    const QStringList expected { "cmdmondai", "cmdyomikomi", "cmdhozon", "cmdsankaku", "cmdhkesu",
        "cmdiro", "op1_1", "cmdkesu", "cmdmodosu", "cmdcompas", "cmdyarinaosi", "cmdbundoki",
        "cmdend", "cmdmodoru", "cmdtugi", "picmain" };
    EXPECT_EQ(w.tabbedUntilCanvas(), expected);

    // With nothing selected and no problems, the settings and the panel are not reached.
    ActiveWindow plain;
    EXPECT_EQ(plain.tabbedUntilCanvas(),
        QStringList({ "cmdyomikomi", "cmdhozon", "cmdsankaku", "cmdhkesu", "cmdmodosu", "cmdcompas",
            "cmdyarinaosi", "cmdend", "picmain" }));
}

TEST(WindowKeys, ArrowKeysPressTheNextWidthOptionAndTabStopsThere)
{
    ActiveWindow w;
    w.selectShape();
    w.widget("op1_1")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w.widget("op1_1"), Qt::Key_Down);
    EXPECT_EQ(w.focused(), QStringLiteral("op1_2"));
    EXPECT_TRUE(w.actions().widthOption[2]->isChecked());
    // Tab now stops at the option pressed by the mouse, whichever was focused before.
    w.click("op1_0");
    w.widget("cmdiro")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w.widget("cmdiro"), Qt::Key_Tab);
    EXPECT_EQ(w.focused(), QStringLiteral("op1_0"));
}

TEST(WindowKeys, AClickOnAButtonLeavesTheFocusWhereItWas)
{
    ActiveWindow w;
    w.widget("picmain")->setFocus(Qt::TabFocusReason);
    w.click("cmdhkesu");
    EXPECT_EQ(w.focused(), QStringLiteral("picmain"));
}

TEST(WindowKeys, ShortcutsRunTheirCommands)
{
    ActiveWindow w;
    const struct {
        QAction *WorkspaceActions::*action;
        QKeyCombination keys;
    } shortcuts[] = {
        { &WorkspaceActions::save, Qt::CTRL | Qt::Key_S },
        { &WorkspaceActions::load, Qt::CTRL | Qt::Key_O },
        { &WorkspaceActions::newShape, Qt::CTRL | Qt::Key_N },
    };
    for (const auto &s : shortcuts) {
        QSignalSpy triggered(w.actions().*s.action, &QAction::triggered);
        QTest::keyClick(w.window, s.keys.key(), s.keys.keyboardModifiers());
        EXPECT_EQ(triggered.count(), 1) << QKeySequence(s.keys).toString().toStdString();
    }
    EXPECT_TRUE(w.dialogs.asked.size() >= 2) << "the save and open dialogs were asked for";
    EXPECT_TRUE(w.shape(1).shown) << "Ctrl+N made shape 1";
}

TEST(WindowKeys, DeleteAsksWhatTheDeleteButtonAsks)
{
    ActiveWindow w;
    QTest::keyClick(w.window, Qt::Key_Delete);
    EXPECT_TRUE(w.dialogs.asked.empty()) << "nothing is selected";

    w.selectShape();
    w.click("cmdkesu"); // answered No
    ASSERT_EQ(w.dialogs.asked.size(), 1u);
    QTest::keyClick(w.window, Qt::Key_Delete); // answered No
    ASSERT_EQ(w.dialogs.asked.size(), 2u);
    EXPECT_EQ(w.dialogs.asked[1].kind, w.dialogs.asked[0].kind);
    EXPECT_EQ(w.dialogs.asked[1].text, w.dialogs.asked[0].text);
    EXPECT_EQ(w.dialogs.asked[1].title, w.dialogs.asked[0].title);
    EXPECT_TRUE(w.shape(0).shown);

    w.dialogs.yesNoAnswers = { true };
    QTest::keyClick(w.window, Qt::Key_Delete);
    EXPECT_FALSE(w.shape(0).shown);
}

TEST(WindowKeys, F10AndAltAloneOpenTheFirstMenu)
{
    // The name of the menu shown open, or else highlighted in the menu bar.
    const auto openedBy = [](const std::function<void(QWidget *)> &keys) {
        ActiveWindow w;
        keys(w.window);
        QString opened;
        if (QWidget *popup = QApplication::activePopupWidget()) {
            opened = popup->objectName();
            popup->close();
        } else if (QAction *active = w.window->menuBar()->activeAction()) {
            opened = active->menu()->objectName();
        }
        return opened;
    };
    EXPECT_EQ(openedBy([](QWidget *window) { QTest::keyClick(window, Qt::Key_F10); }),
        QStringLiteral("mnufile"));
    EXPECT_EQ(openedBy([](QWidget *window) {
        QTest::keyPress(window, Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(window, Qt::Key_Alt, Qt::NoModifier);
    }),
        QStringLiteral("mnufile"));
    // Alt held for another key is not Alt alone.
    EXPECT_EQ(openedBy([](QWidget *window) {
        QTest::keyPress(window, Qt::Key_Alt, Qt::AltModifier);
        QTest::keyClick(window, Qt::Key_X, Qt::AltModifier);
        QTest::keyRelease(window, Qt::Key_Alt, Qt::NoModifier);
    }),
        QString());
}

TEST(WindowKeys, AltAloneOpensTheFirstMenuWhereTheStyleLeavesAltAlone)
{
    // A style that gives Alt no meaning of its own in the menu bar.
    struct NoAltStyle : QProxyStyle {
        int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
            QStyleHintReturn *returned) const override
        {
            if (hint == SH_MenuBar_AltKeyNavigation)
                return 0;
            return QProxyStyle::styleHint(hint, option, widget, returned);
        }
    };
    NoAltStyle style;
    QMainWindow window;
    window.setStyle(&style);
    QMenu *first = window.menuBar()->addMenu(QStringLiteral("えらぶ"));
    first->addAction(QStringLiteral("よみこむ"));
    widgets::openMenusByKeyboard(&window);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    QTest::keyPress(&window, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyClick(&window, Qt::Key_X, Qt::AltModifier);
    QTest::keyRelease(&window, Qt::Key_Alt, Qt::NoModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "Alt was held for X";

    QTest::keyPress(&window, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(&window, Qt::Key_Alt, Qt::NoModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), first);
    first->close();
}

TEST(WindowKeys, TheProblemMenuRunsThePanelsCommands)
{
    ActiveWindow off;
    auto *menu = off.find<QMenu>(QStringLiteral("problemMenu"));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title(), QStringLiteral("もんだい"));
    EXPECT_FALSE(off.actions().showProblems->isEnabled()) << "not in problem mode";

    ActiveWindow on(true);
    menu = on.find<QMenu>(QStringLiteral("problemMenu"));
    const QList<QAction *> items = menu->actions();
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items[0], on.actions().showProblems);
    EXPECT_EQ(items[2], on.actions().previousProblem);
    EXPECT_EQ(items[3], on.actions().nextProblem);
    items[0]->trigger();
    EXPECT_TRUE(on.widget("picmondai")->isVisible());
    items[3]->trigger();
    EXPECT_EQ(on.find<QLabel>(QStringLiteral("lblmondai"))->text(),
        QStringLiteral("直角三角形をかきましょう"));
    // The buttons follow the items, being the same commands.
    EXPECT_EQ(on.widget("cmdmodoru")->isEnabled(), items[2]->isEnabled());
    items[2]->trigger();
    EXPECT_EQ(on.find<QLabel>(QStringLiteral("lblmondai"))->text(),
        QStringLiteral("三角形をかきましょう"));
}

// Problem mode from the main menu into a workspace window, and the problem panel
// there: the whole program with scripted dialogs.
#include "shapes/shapekind.h"
#include "shell/mainmenuwindow.h"
#include "support/problemfiles.h"
#include "support/scriptedprogram.h"
#include "support/testfiles.h"
#include "workspace/workspacewindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

namespace
{

// Runs the whole program, finding widgets by object name and clicking them as a user would.
struct Program : ScriptedProgram {
    using ScriptedProgram::ScriptedProgram;

    QWidget *panel() const { return find<QWidget>("picmondai"); }
    QLabel *problem() const { return find<QLabel>("lblmondai"); }
    void click(QWidget *widget, QPoint at = {})
    {
        ASSERT_NE(widget, nullptr);
        // A null point means the middle of the widget; QPoint(0, 0) is also null, so a click at a
        // widget's top-left corner cannot be asked for here.
        QTest::mouseClick(widget, Qt::LeftButton, {}, at.isNull() ? widget->rect().center() : at);
        // Runs pending deleteLater requests at once, so objects deleted because of the click are
        // gone before the next lookup.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void click(const char *name) { click(find<QWidget>(name)); }
    // Buttons of the problem panel; the editor and the tool column have their own.
    void clickInPanel(const char *name)
    {
        // Looks only under the panel, so the panel's own button is found among widgets sharing its
        // name; a missing button fails the assertion in click.
        click(panel()->findChild<QWidget *>(QString::fromLatin1(name)));
    }

    // "問題をする" with the open dialog answering a file of these texts.
    void chooseProblems(const QStringList &texts)
    {
        // The written file answers the next open dialog, which the click on Option1 brings up.
        const QString path = this->path("problems.tkm");
        writeProblems(path, texts);
        dialogs.fileNames.push_back(path);
        click("Option1");
    }
    void openWorkspace(const ShapeKind &kind)
    {
        // Only the triangle kind opens from Command1; any other kind opens from Command2. The
        // assertion stops the test if the expected window did not open.
        click(&kind == &triangleKind() ? "Command1" : "Command2");
        ASSERT_EQ(window()->objectName(), kind.texts.windowName);
    }
};

const QStringList threeProblems { QStringLiteral("一つめの問題"), QStringLiteral("二つめ"),
    QStringLiteral("三つめ") };

} // namespace

TEST(ProblemPanel, PagesThroughTheProblemsOfTheChosenFile)
{
    for (const ShapeKind *kind : { &triangleKind(), &quadrilateralKind() }) {
        Program p;
        p.chooseProblems(threeProblems);
        EXPECT_EQ(p.dialogs.filters, QStringList { QStringLiteral("図形問題ファイル|*.tkm") });
        p.openWorkspace(*kind);
        EXPECT_TRUE(p.find<QWidget>("cmdmondai")->isEnabled());
        EXPECT_FALSE(p.panel()->isVisible());

        // The panel stays hidden until the problem button is pressed.
        p.click("cmdmondai");
        EXPECT_TRUE(p.panel()->isVisible());
        QStringList shown { p.problem()->text() };
        // Three presses of next from the first problem reach the last and then stay there; three
        // presses of back return to the first and stay. That gives the seven texts expected below.
        for (const char *button :
            { "cmdtugi", "cmdtugi", "cmdtugi", "cmdmodoru", "cmdmodoru", "cmdmodoru" }) {
            p.clickInPanel(button);
            shown << p.problem()->text();
        }
        EXPECT_EQ(shown,
            QStringList({ QStringLiteral("一つめの問題"), QStringLiteral("二つめ"),
                QStringLiteral("三つめ"), QStringLiteral("三つめ"), QStringLiteral("二つめ"),
                QStringLiteral("一つめの問題"), QStringLiteral("一つめの問題") }))
            << kind->texts.windowName.toStdString();
        EXPECT_TRUE(p.panel()->isVisible());
    }
}

TEST(ProblemPanel, AClickOnThePanelOrItsLabelsHidesItAndKeepsTheProblem)
{
    const struct {
        const char *target;
        QPoint at; // none: the middle of the target
    } cases[] = { { "lblmondai", {} }, { "lblsetumei", {} }, { "picmondai", { 452, 4 } } };
    for (const auto &c : cases) {
        Program p;
        p.chooseProblems(threeProblems);
        p.openWorkspace(triangleKind());
        p.click("cmdmondai");
        p.clickInPanel("cmdtugi");
        p.click(p.find<QWidget>(c.target), c.at);
        EXPECT_FALSE(p.panel()->isVisible()) << c.target;
        // Hiding keeps the page: after one press of next the second text is still shown when the
        // panel comes back.
        EXPECT_EQ(p.problem()->text(), threeProblems[1]) << c.target;
        p.click("cmdmondai");
        EXPECT_TRUE(p.panel()->isVisible()) << c.target;
        EXPECT_EQ(p.problem()->text(), threeProblems[1]) << c.target;
    }
}

TEST(ProblemPanel, ACancelledDialogLeavesProblemModeOff)
{
    Program p;
    // No file name is scripted, so the open dialog is cancelled and Option2 stays checked.
    p.click("Option1");
    EXPECT_FALSE(p.navigator.program().problems.problemMode);
    EXPECT_TRUE(p.find<QAbstractButton>("Option2")->isChecked());
    EXPECT_FALSE(p.find<QAbstractButton>("Option1")->isChecked());
    p.openWorkspace(quadrilateralKind());
    EXPECT_FALSE(p.find<QWidget>("cmdmondai")->isEnabled()) << "no empty panel to show";
}

TEST(ProblemPanel, TheMenuItemTurnsProblemModeOnWithoutChangingTheOption)
{
    Program p;
    const QString path = p.path("one.tkm");
    // A count of 0 with one text is a one-problem file, so the read succeeds and only the open
    // dialog is recorded.
    writeBytes(path, "0\r\n\"a\"\r\n");
    p.dialogs.fileNames.push_back(path);
    // The menu item turns problem mode on while the two option buttons keep their state.
    p.find<QAction>("mnusuru")->trigger();
    EXPECT_EQ(p.dialogs.asked.size(), 1u);
    EXPECT_TRUE(p.navigator.program().problems.problemMode);
    EXPECT_TRUE(p.find<QAbstractButton>("Option2")->isChecked());
    EXPECT_FALSE(p.find<QAbstractButton>("Option1")->isChecked());
    p.openWorkspace(triangleKind());
    EXPECT_TRUE(p.find<QWidget>("cmdmondai")->isEnabled());
}

TEST(ProblemPanel, ProblemModeOffOrAReturnToTheMainMenuDisablesTheButton)
{
    {
        Program p;
        p.chooseProblems(threeProblems);
        // Turning the option off keeps the three texts loaded; lastIndex stays 2.
        p.click("Option2");
        EXPECT_EQ(p.navigator.program().problems.lastIndex, 2) << "the set is kept";
        p.openWorkspace(triangleKind());
        EXPECT_FALSE(p.find<QWidget>("cmdmondai")->isEnabled());
    }
    {
        Program p;
        p.chooseProblems(threeProblems);
        p.openWorkspace(triangleKind());
        EXPECT_TRUE(p.find<QWidget>("cmdmondai")->isEnabled());
        // Going back to the main menu leaves the next workspace with the button disabled and an
        // empty problem label.
        p.click("cmdend");
        ASSERT_EQ(p.window()->objectName(), QStringLiteral("frmhajime"));
        p.openWorkspace(triangleKind());
        EXPECT_FALSE(p.find<QWidget>("cmdmondai")->isEnabled());
        EXPECT_EQ(p.problem()->text(), QString());
    }
}

TEST(ProblemPanel, AFileThatCannotBeReadIsReportedAndKeepsTheProblemsBefore)
{
    Program p;
    p.chooseProblems(threeProblems);
    const QString path = p.path("broken.tkm");
    // "最初だけ" in code page 932, and no second or third text.
    writeBytes(path, "2\r\n\"\x8d\xc5\x8f\x89\x82\xbe\x82\xaf\"\r\n");
    // Clears earlier dialogs so that asked[0] and asked[1] refer only to this second attempt.
    p.dialogs.asked.clear();
    p.dialogs.fileNames.push_back(path);
    p.click("Option1");
    ASSERT_EQ(p.dialogs.asked.size(), 2u);
    EXPECT_EQ(p.dialogs.asked[1].kind, QStringLiteral("notify"));
    EXPECT_EQ(p.dialogs.asked[1].text, QStringLiteral("よみこめませんでした。"));
    EXPECT_EQ(p.dialogs.asked[1].title, QStringLiteral("問題をする"));
    // The failed read leaves the earlier three problems in place and problem mode on.
    EXPECT_TRUE(p.find<QAbstractButton>("Option1")->isChecked()) << "still the problems before";
    p.openWorkspace(triangleKind());
    EXPECT_TRUE(p.find<QWidget>("cmdmondai")->isEnabled());
    p.click("cmdmondai");
    QStringList shown { p.problem()->text() };
    for (const char *button : { "cmdtugi", "cmdtugi", "cmdtugi" }) {
        p.clickInPanel(button);
        shown << p.problem()->text();
    }
    // The third press of next stays on the last problem, so the list is the three texts followed
    // by the last one again.
    EXPECT_EQ(shown, threeProblems + QStringList { threeProblems.last() });
}

TEST(ProblemPanel, TextsShowTheirLineBreaksAndNoMarkup)
{
    Program p;
    p.chooseProblems({ QStringLiteral("一"), QStringLiteral("一\r\n二\r\n三"),
        QStringLiteral("一<br>二<br>三") });
    p.openWorkspace(triangleKind());
    p.click("cmdmondai");
    QLabel *label = p.problem();
    // heightForWidth at the label's current width gives the wrapped height, used as the height of
    // one line.
    const int oneLine = label->heightForWidth(label->width());
    p.clickInPanel("cmdtugi");
    const int threeLines = label->heightForWidth(label->width());
    // A height between 2.5 and 3.5 lines leaves room for line spacing while telling three lines
    // apart from five, which is what CR and LF would give if each broke a line.
    EXPECT_GE(threeLines, oneLine * 5 / 2) << "CR LF is one line break";
    EXPECT_LE(threeLines, oneLine * 7 / 2) << "CR LF is one line break, not two";
    p.clickInPanel("cmdtugi");
    EXPECT_EQ(label->text(), QStringLiteral("一<br>二<br>三"));
    // The second text's <br> tags are shown as written, so it keeps the height of one line.
    EXPECT_EQ(label->heightForWidth(label->width()), oneLine) << "markup is shown as it is written";
}

TEST(ProblemPanel, IsLaidOutForTheScreen)
{
    const struct {
        int width;
        QRect panel, problem, hint, next, previous;
    } cases[] = {
        // The panel's children are placed inside its one-pixel border.
        { 1016, { 458, 0, 458, 200 }, { 11, 11, 436, 148 }, { 6, 169, 230, 20 },
            { 351, 169, 100, 26 }, { 251, 169, 100, 26 } },
        { 800, { 361, 0, 361, 157 }, { 9, 9, 343, 116 }, { 5, 132, 181, 16 }, { 277, 132, 79, 20 },
            { 198, 132, 79, 20 } },
    };
    for (const auto &c : cases) {
        Program p(c.width);
        // No file is scripted, so the dialog is cancelled; only the layout of the panel matters
        // here.
        p.click("Option1");
        p.openWorkspace(triangleKind());
        // Sizes scale with screen width against 1016 pixels: at 800 pixels s is about 0.787, so
        // the 20-point problem font becomes about 15.7 points.
        const double s = c.width / 1016.0;
        EXPECT_EQ(p.panel()->geometry(), c.panel) << c.width;
        EXPECT_EQ(p.problem()->geometry(), c.problem) << c.width;
        EXPECT_EQ(p.find<QWidget>("lblsetumei")->geometry(), c.hint) << c.width;
        EXPECT_EQ(p.panel()->findChild<QWidget *>(QStringLiteral("cmdtugi"))->geometry(), c.next);
        EXPECT_EQ(
            p.panel()->findChild<QWidget *>(QStringLiteral("cmdmodoru"))->geometry(), c.previous);
        EXPECT_NEAR(p.problem()->font().pointSizeF(), 20 * s, 1e-3) << c.width;
        for (const char *name : { "lblsetumei", "cmdtugi", "cmdmodoru" })
            EXPECT_NEAR(
                p.panel()->findChild<QWidget *>(QString::fromLatin1(name))->font().pointSizeF(),
                12 * s, 1e-3)
                << name << " at " << c.width;
    }
}

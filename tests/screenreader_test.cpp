// What a screen reader is told of the controls whose caption alone says too little:
// the option buttons are radio buttons, the text boxes are named by their labels, and
// buttons with the same caption have names of their own. Captions stay as they are.
#include "problems/problemeditorwindow.h"
#include "shell/mainmenuwindow.h"
#include "support/scripteddialogs.h"
#include "support/shownwindow.h"
#include "support/workspacewindowfixture.h"
#include "workspace/inputdialog.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace
{

// The name a screen reader would announce, read through Qt's accessible interface for the widget.
QString nameOf(QWidget *widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

QAccessible::Role roleOf(QWidget *widget)
{
    return QAccessible::queryAccessibleInterface(widget)->role();
}

bool checkedFor(QWidget *widget)
{
    return QAccessible::queryAccessibleInterface(widget)->state().checked;
}

// One button's object name, its visible caption, the name it should be spoken by, and its role.
struct Told {
    const char *name;
    const char *caption;
    const char *spoken;
    QAccessible::Role role;
};

// Checks that the caption is left alone while the spoken name and role come from accessibility.
// That way both "もどる" buttons keep their caption but are spoken differently.
void expectTold(QWidget *window, const Told &t)
{
    auto *button = window->findChild<QAbstractButton *>(QString::fromLatin1(t.name));
    ASSERT_NE(button, nullptr) << t.name;
    EXPECT_EQ(button->text(), QString::fromUtf8(t.caption)) << t.name;
    EXPECT_EQ(nameOf(button), QString::fromUtf8(t.spoken)) << t.name;
    EXPECT_EQ(roleOf(button), t.role) << t.name;
}

} // namespace

TEST(ScreenReader, WorkspaceButtonsAreToldApart)
{
    WorkspaceWindowFixture w(triangleKind());
    const Told told[] = {
        { "cmdend", "もどる", "メニューにもどる", QAccessible::Button },
        { "cmdmodoru", "もどる", "前の問題にもどる", QAccessible::Button },
        { "cmdhozon", "ほぞん", "ほぞん", QAccessible::Button },
        { "op1_0", "ほそい", "ほそい", QAccessible::RadioButton },
        { "op1_1", "ふつう", "ふつう", QAccessible::RadioButton },
        { "op1_2", "ふとい", "ふとい", QAccessible::RadioButton },
        { "op1_3", "もっと太", "もっとふとい", QAccessible::RadioButton },
    };
    for (const Told &t : told)
        expectTold(w.window, t);

    // The option pressed is the radio button checked.
    w.clickCanvas(QPoint(450, 400));
    // After the click on the canvas, ふつう is the option that reports itself as checked.
    EXPECT_TRUE(checkedFor(w.widget("op1_1")));
    w.click("op1_3");
    EXPECT_TRUE(checkedFor(w.widget("op1_3")));
    // The options are exclusive: checking one unchecks the other, as seen by accessibility.
    EXPECT_FALSE(checkedFor(w.widget("op1_1")));
    // A screen reader's press presses the option.
    QAccessible::queryAccessibleInterface(w.widget("op1_0"))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(w.find<QAbstractButton>(QStringLiteral("op1_0"))->isChecked());
}

TEST(ScreenReader, MainMenuProblemChoicesAreRadioButtons)
{
    ShownWindow<MainMenuWindow> menu;
    expectTold(menu.window, { "Option1", "問題をする", "問題をする", QAccessible::RadioButton });
    expectTold(
        menu.window, { "Option2", "問題はしない", "問題はしない", QAccessible::RadioButton });
    expectTold(menu.window, { "Command1", "三角形", "三角形", QAccessible::Button });
    // Option2 starts checked, so problem mode is off by default.
    EXPECT_TRUE(checkedFor(menu.find<QWidget>("Option2")));
    EXPECT_FALSE(checkedFor(menu.find<QWidget>("Option1")));
}

TEST(ScreenReader, TextBoxesAreNamedByTheirLabels)
{
    for (const auto *design : { &InputDialog::compassDesign(), &InputDialog::protractorDesign() }) {
        // The check passed in accepts any text; the box starts with "4".
        InputDialog dialog(
            *design, QStringLiteral("4"), [](const QString &) { return true; }, nullptr);
        auto *box = dialog.findChild<QLineEdit *>(QStringLiteral("Text1"));
        auto *label = dialog.findChild<QLabel *>(QStringLiteral("Label2"));
        // The label must be the box's buddy so that its text becomes the box's accessible name.
        EXPECT_EQ(label->buddy(), box);
        EXPECT_EQ(nameOf(box), label->text());
    }
    EXPECT_EQ(InputDialog::compassDesign().label.text, QStringLiteral("はんけい"));
    EXPECT_EQ(InputDialog::protractorDesign().label.text, QStringLiteral("かくど"));

    // The editor's box is named by the problem's title, which changes with the problem.
    ShownWindow<ProblemEditorWindow> editor;
    auto *box = editor.find<QPlainTextEdit>("Text1");
    EXPECT_EQ(editor.find<QLabel>("Label1")->buddy(), box);
    EXPECT_EQ(nameOf(box), QStringLiteral("第１問"));
    box->setPlainText(QStringLiteral("三角形をかきましょう"));
    // Moving to the next problem retitles the label, and the box's name must follow it.
    QTest::mouseClick(editor.find<QPushButton>("cmdtugi"), Qt::LeftButton);
    EXPECT_EQ(nameOf(box), editor.find<QLabel>("Label1")->text());
    EXPECT_NE(nameOf(box), QStringLiteral("第１問"));
    expectTold(editor.window, { "cmdmodoru", "もどる", "前の問題にもどる", QAccessible::Button });
}

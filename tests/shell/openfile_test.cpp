// Files opened from the desktop: each kind opens in its window, left from the main
// menu, and a file that cannot be read is reported over the main menu.
#include "drawfile/drawingfile.h"
#include "problems/problemeditorwindow.h"
#include "shapes/shapekind.h"
#include "shell/mainmenuwindow.h"
#include "support/problemfiles.h"
#include "support/scriptedprogram.h"
#include "support/testfiles.h"
#include "workspace/workspacecontroller.h"
#include "workspace/workspacewindow.h"

#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

TEST(OpenFile, ADrawingOpensInItsWindowWithNoQuestion)
{
    for (const ShapeKind *kind : { &triangleKind(), &quadrilateralKind() }) {
        ScriptedProgram desktop;
        ShapeTable table;
        table.lastShape = 1;
        for (int i = 0; i <= 1; ++i) {
            table[i].shown = true;
            table[i].width = 5;
            table[i].color = 0x00FF00u;
            table[i].corners = { { { 10.0f + i, 20 }, { 200, 20 }, { 100, 150 } } };
            table[i].fourthCorner = { QStringLiteral("30"), QStringLiteral("160") };
        }
        const QString file = desktop.path(kind->corners == 3 ? "a.tk3" : "a.tk4");
        writeBytes(file, drawingfile::writeDrawing(table, *kind));

        desktop.navigator.openFile(file);
        auto *window = qobject_cast<WorkspaceWindow *>(desktop.navigator.currentWindow());
        ASSERT_NE(window, nullptr) << kind->texts.windowName.toStdString();
        EXPECT_EQ(window->objectName(), kind->texts.windowName);
        EXPECT_EQ(
            drawingfile::writeDrawing(
                drawingfile::recordsOf(window->controller().drawing().shapes(), *kind), *kind),
            drawingfile::writeDrawing(table, *kind));
        EXPECT_TRUE(desktop.dialogs.asked.empty()) << "nothing is asked";
        // Its printed page names the file.
        EXPECT_EQ(window->controller().printScene().fileName, QFileInfo(file).fileName());
    }
}

TEST(OpenFile, AProblemFileOpensInTheEditor)
{
    ScriptedProgram desktop;
    const QString file = desktop.path("set.tkm");
    writeProblems(file, { QStringLiteral("さんかくけいをかこう"), QStringLiteral("二つめ") });

    desktop.navigator.openFile(file);
    auto *editor = qobject_cast<ProblemEditorWindow *>(desktop.navigator.currentWindow());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->findChild<QPlainTextEdit *>(QStringLiteral("Text1"))->toPlainText(),
        QStringLiteral("さんかくけいをかこう"));
    EXPECT_EQ(editor->findChild<QLabel *>(QStringLiteral("Label2"))->text(),
        QStringLiteral("全部で 2 問です。"));
}

TEST(OpenFile, AFileThatCannotBeReadIsReportedOverTheMainMenu)
{
    const struct {
        const char *name;
        QByteArray bytes; // empty: no such file
    } cases[] = {
        { "broken.tk3", "1\r\nbroken" },
        { "broken.tk4", "x" },
        { "broken.tkm", "2\r\n\"A\"\r\n" },
        { "missing.tk3", {} },
        { "picture.png", "not a drawing" },
    };
    for (const auto &c : cases) {
        ScriptedProgram desktop;
        const QString file = desktop.path(c.name);
        if (!c.bytes.isEmpty())
            writeBytes(file, c.bytes);
        desktop.navigator.openFile(file);
        EXPECT_TRUE(desktop.dialogs.told(QStringLiteral("よみこめませんでした。"))) << c.name;
        EXPECT_NE(qobject_cast<MainMenuWindow *>(desktop.navigator.currentWindow()), nullptr)
            << c.name << ": the main menu stays";
    }
}

// A file handed over by a second copy opens only over the main menu; a workspace or
// the editor keeps what it shows, and the pupil is told what to do.
TEST(OpenFile, AHandedOverFileOpensOnlyFromTheMainMenu)
{
    ShapeTable table;
    table.lastShape = 1;
    for (int i = 0; i <= 1; ++i) {
        table[i].shown = true;
        table[i].width = 4;
        table[i].corners = { { { 30.0f * float(i + 1), 20 }, { 200, 40 }, { 90, 160 } } };
    }
    const QString closeFirst = QStringLiteral("いまの まどを とじてから ひらいてね。");

    ScriptedProgram desktop;
    const QString file = desktop.path("handed.tk3");
    writeBytes(file, drawingfile::writeDrawing(table, triangleKind()));
    desktop.navigator.openHandedOverFile(file);
    auto *window = qobject_cast<WorkspaceWindow *>(desktop.navigator.currentWindow());
    ASSERT_NE(window, nullptr) << "opened from the main menu";
    EXPECT_EQ(drawingfile::writeDrawing(
                  drawingfile::recordsOf(window->controller().drawing().shapes(), triangleKind()),
                  triangleKind()),
        drawingfile::writeDrawing(table, triangleKind()));
    EXPECT_FALSE(desktop.dialogs.told(closeFirst));

    // Over the open workspace: the pupil's drawing stays, and the file waits.
    ShapeTable other = table;
    other.lastShape = 0;
    const QString second = desktop.path("second.tk3");
    writeBytes(second, drawingfile::writeDrawing(other, triangleKind()));
    desktop.navigator.openHandedOverFile(second);
    EXPECT_EQ(desktop.navigator.currentWindow(), window);
    EXPECT_EQ(window->controller().drawing().shapeCount(), 2);
    EXPECT_TRUE(desktop.dialogs.told(closeFirst));

    // Files handed over while the pupil is being told so add no message: one box, not
    // one inside the other for each file.
    desktop.dialogs.asked.clear();
    desktop.dialogs.whileTelling = [&] {
        for (int i = 0; i < 200; ++i)
            desktop.navigator.openHandedOverFile(second);
    };
    desktop.navigator.openHandedOverFile(second);
    EXPECT_EQ(desktop.dialogs.timesTold(closeFirst, QStringLiteral("ひらく")), 1);
    EXPECT_EQ(desktop.navigator.currentWindow(), window);
    // Once it is closed, the next file is answered again.
    desktop.navigator.openHandedOverFile(second);
    EXPECT_EQ(desktop.dialogs.timesTold(closeFirst, QStringLiteral("ひらく")), 2);

    // Over the editor alike.
    ScriptedProgram editing;
    qobject_cast<MainMenuWindow *>(editing.navigator.currentWindow())
        ->goTo(MainMenuWindow::Destination::Editor);
    QWidget *editor = editing.navigator.currentWindow();
    editing.navigator.openHandedOverFile(file);
    EXPECT_EQ(editing.navigator.currentWindow(), editor);
    EXPECT_TRUE(editing.dialogs.told(closeFirst));
}

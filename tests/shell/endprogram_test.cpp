// Nothing lost at the end of a lesson: ending the program with a drawing not saved
// asks first, and the save dialog proposes the file a drawing came from.
#include "drawfile/drawingfile.h"
#include "shapes/shapekind.h"
#include "shell/mainmenuwindow.h"
#include "support/scriptedprogram.h"
#include "support/testfiles.h"
#include "workspace/workspaceactions.h"
#include "workspace/workspacecontroller.h"
#include "workspace/workspacewindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace
{

WorkspaceWindow *openWorkspace(ScriptedProgram &program, MainMenuWindow::Destination where)
{
    qobject_cast<MainMenuWindow *>(program.window())->goTo(where);
    return qobject_cast<WorkspaceWindow *>(program.window());
}

const QString endTitle = QStringLiteral("おわり");
const QStringList endButtons
    = { QStringLiteral("ほぞんする"), QStringLiteral("ほぞんしない"), QStringLiteral("やめる") };

} // namespace

TEST(EndProgram, AsksOnlyWhenADrawingHoldsUnsavedWork)
{
    ScriptedProgram program;
    EXPECT_TRUE(program.navigator.mayEnd()) << "nothing drawn: nothing asked";
    WorkspaceWindow *triangles = openWorkspace(program, MainMenuWindow::Destination::Triangles);
    EXPECT_TRUE(program.navigator.mayEnd()) << "a window just opened holds no work";
    EXPECT_TRUE(program.dialogs.asked.empty());

    triangles->controller().actions().newShape->trigger();
    // やめる (and the box closed) keeps everything as it was.
    EXPECT_FALSE(program.navigator.mayEnd());
    ASSERT_EQ(program.dialogs.asked.size(), 1u);
    EXPECT_EQ(program.dialogs.asked[0].text,
        QStringLiteral("ほぞんしていない 三角形が あるよ。ほぞんする？"));
    EXPECT_EQ(program.dialogs.asked[0].title, endTitle);
    EXPECT_EQ(program.dialogs.choiceButtons, endButtons);
    EXPECT_EQ(triangles->controller().drawing().shapeCount(), 2);

    // ほぞんする with the save cancelled is やめる too.
    program.dialogs.choices = { 0 };
    EXPECT_FALSE(program.navigator.mayEnd());

    // Back to the main menu: the drawing is kept in memory, and still asked about,
    // with the quadrilateral's too.
    triangles->controller().actions().back->trigger();
    WorkspaceWindow *squares = openWorkspace(program, MainMenuWindow::Destination::Quadrilaterals);
    squares->controller().actions().newShape->trigger();
    program.dialogs.asked.clear();
    const QString saved3 = program.path("a.tk3"), saved4 = program.path("a.tk4");
    program.dialogs.choices = { 0 };
    program.dialogs.fileNames = { saved3, saved4 };
    EXPECT_TRUE(program.navigator.mayEnd());
    EXPECT_EQ(program.dialogs.asked[0].text,
        QStringLiteral("ほぞんしていない 三角形と 四角形が あるよ。ほぞんする？"));
    for (const QString &file : { saved3, saved4 })
        EXPECT_TRUE(QFile::exists(file)) << file.toStdString();
}

TEST(EndProgram, TheTitleBarOfTheLastWindowAsksAndMayKeepIt)
{
    ScriptedProgram program;
    WorkspaceWindow *triangles = openWorkspace(program, MainMenuWindow::Destination::Triangles);
    triangles->controller().actions().newShape->trigger();
    QCloseEvent close;
    QCoreApplication::sendEvent(triangles, &close);
    EXPECT_FALSE(close.isAccepted()) << "やめる: the window stays";
    EXPECT_EQ(program.window(), triangles);

    // ほぞんしない lets the window close, and the program end, without a save.
    program.dialogs.choices = { 1 };
    QCloseEvent again;
    QCoreApplication::sendEvent(triangles, &again);
    EXPECT_TRUE(again.isAccepted());
    EXPECT_EQ(program.dialogs.asked.size(), 2u);
}

TEST(EndProgram, TheSaveDialogProposesTheFileTheDrawingCameFrom)
{
    ScriptedProgram program;
    const QString file = program.path("ni5.tk3");
    ShapeTable table;
    table.lastShape = 0;
    table[0].shown = true;
    table[0].width = 3;
    table[0].corners = { { { 10, 20 }, { 200, 20 }, { 100, 150 } } };
    writeBytes(file, drawingfile::writeDrawing(table, triangleKind()));
    program.navigator.openFile(file);
    auto *window = qobject_cast<WorkspaceWindow *>(program.window());
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(program.navigator.mayEnd()) << "the drawing is the one in its file";

    WorkspaceActions &a = window->controller().actions();
    a.newShape->trigger();
    program.dialogs.fileNames = { file };
    a.save->trigger();
    EXPECT_EQ(program.dialogs.folders.last(), file) << "its folder and its name";
    EXPECT_TRUE(program.navigator.mayEnd());
    // The load dialog opens in the folder last used.
    program.dialogs.yesNoAnswers = { true };
    a.load->trigger();
    EXPECT_EQ(program.dialogs.folders.last(), QFileInfo(file).absolutePath());
}

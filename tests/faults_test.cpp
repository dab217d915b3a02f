// What a school's machine can throw at the program: folders nothing can be written
// to, a full device, a folder that disappears between choosing a file and reading
// it. Nothing is lost, nothing crashes, and the pupil or teacher is told.
#include "drawfile/drawingfile.h"
#include "problems/problemeditorwindow.h"
#include "problems/problemfile.h"
#include "problems/problemmode.h"
#include "support/namedpipe.h"
#include "support/testfiles.h"
#include "support/workspacewindowfixture.h"

#include <QAbstractButton>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace
{

// Places no save can succeed in, whoever runs the tests (root included). A special
// file stands for devices such as /dev/full: the save must refuse it rather than
// rename a drawing over it. (A fifo in a folder of the test's own, so that a save
// that wrongly went ahead could never replace a real device; the disk that fills up
// while writing is in the drawing-file tests.)
QStringList unwritable(const QTemporaryDir &folder)
{
    const QString fifo = folder.filePath(QStringLiteral("device"));
    EXPECT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0666), 0);
    return { QStringLiteral("/proc/miltan-drawing.tk3"), // files cannot be created here
        fifo, QStringLiteral("/nonexistent-folder/drawing.tk3") };
}

} // namespace

TEST(Faults, DrawingSavesThatCannotBeWrittenSaySoAndChangeNothing)
{
    QTemporaryDir folder;
    for (const QString &target : unwritable(folder)) {
        WorkspaceWindowFixture w(quadrilateralKind());
        QTest::mouseClick(w.find<QAbstractButton>(QStringLiteral("cmdsankaku")), Qt::LeftButton);
        const ShapeList before = w.drawing().shapes();
        w.dialogs.fileNames = { target };
        QTest::mouseClick(w.find<QAbstractButton>(QStringLiteral("cmdhozon")), Qt::LeftButton);
        EXPECT_TRUE(w.dialogs.told(QStringLiteral("ほぞんできませんでした。")))
            << target.toStdString();
        EXPECT_EQ(w.drawing().shapes(), before);
        EXPECT_TRUE(w.drawing().shown(1));
    }
}

TEST(Faults, ProblemSavesThatCannotBeWrittenKeepTheEditorAndTheProblems)
{
    QTemporaryDir folder;
    for (const QString &target : unwritable(folder)) {
        ProgramState program;
        RecordingNavigation navigation;
        ScriptedDialogs dialogs;
        auto *editor = new ProblemEditorWindow(program.problems, navigation, dialogs);
        editor->show();
        editor->findChild<QPlainTextEdit *>(QStringLiteral("Text1"))
            ->setPlainText(QStringLiteral("三角形をかきましょう"));
        dialogs.fileNames = { target };
        QTest::mouseClick(
            editor->findChild<QAbstractButton *>(QStringLiteral("cmdhozon")), Qt::LeftButton);
        EXPECT_TRUE(dialogs.told(QStringLiteral("ほぞんできませんでした。")))
            << target.toStdString();
        EXPECT_TRUE(navigation.visits.isEmpty()) << "the editor stays open";
        EXPECT_EQ(program.problems.texts[0], QStringLiteral("三角形をかきましょう"));
        delete editor;
    }
}

TEST(Faults, AFolderThatDisappearsBeforeReadingChangesNothing)
{
    QTemporaryDir folder;
    const QString drawing = folder.filePath(QStringLiteral("drawing.tk3"));
    const QString problems = folder.filePath(QStringLiteral("problems.tkm"));
    writeBytes(drawing, "0\r\n1,2,3,4,5,6,#TRUE#,0,1\r\n");
    writeBytes(problems, "0\r\n\"abc\"\r\n");
    ASSERT_TRUE(folder.remove());

    WorkspaceWindowFixture w(triangleKind());
    const ShapeList before = w.drawing().shapes();
    w.dialogs.yesNoAnswers = { true };
    w.dialogs.fileNames = { drawing };
    QTest::mouseClick(w.find<QAbstractButton>(QStringLiteral("cmdyomikomi")), Qt::LeftButton);
    EXPECT_TRUE(w.dialogs.told(QStringLiteral("よみこめませんでした。")));
    EXPECT_EQ(w.drawing().shapes(), before);
    EXPECT_TRUE(w.drawing().shown(0));

    ProblemSet set;
    set.texts[0] = QStringLiteral("前の問題");
    ScriptedDialogs dialogs;
    dialogs.fileNames = { problems };
    EXPECT_FALSE(problemmode::turnOn(set, dialogs));
    EXPECT_FALSE(set.problemMode) << "no problems, no problem mode";
    EXPECT_EQ(set.texts[0], QStringLiteral("前の問題"));
    EXPECT_TRUE(dialogs.told(QStringLiteral("よみこめませんでした。")));
}

TEST(Faults, ANamedPipeChosenForALoadIsRefusedAtOnce)
{
    // A pipe, like a device, never ends; opened in the ordinary way it does not even
    // begin until something writes to it.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    NamedPipe drawing(folder.filePath(QStringLiteral("drawing.tk3")));
    NamedPipe problems(folder.filePath(QStringLiteral("problems.tkm")));
    const auto drawingRead = drawing.readWithoutWaiting(
        [&] { return drawingfile::readDrawingFile(triangleKind(), drawing.path()); });
    ASSERT_FALSE(drawingRead);
    EXPECT_EQ(drawingRead.error().kind, Error::Kind::CannotOpen);
    const auto problemsRead = problems.readWithoutWaiting(
        [&] { return problemfile::readProblemFile(problems.path()); });
    ASSERT_FALSE(problemsRead);
    EXPECT_EQ(problemsRead.error().kind, Error::Kind::CannotOpen);

    // What the pupil sees: the load's failure message, and the drawing as it was.
    WorkspaceWindowFixture w(triangleKind());
    const ShapeList before = w.drawing().shapes();
    w.dialogs.yesNoAnswers = { true };
    w.dialogs.fileNames = { drawing.path() };
    QTest::mouseClick(w.find<QAbstractButton>(QStringLiteral("cmdyomikomi")), Qt::LeftButton);
    EXPECT_TRUE(w.dialogs.told(QStringLiteral("よみこめませんでした。")));
    EXPECT_EQ(w.drawing().shapes(), before);

    ProblemSet set;
    set.texts[0] = QStringLiteral("前の問題");
    ScriptedDialogs dialogs;
    dialogs.fileNames = { problems.path() };
    EXPECT_FALSE(problemmode::turnOn(set, dialogs));
    EXPECT_TRUE(dialogs.told(QStringLiteral("よみこめませんでした。")));
    EXPECT_EQ(set.texts[0], QStringLiteral("前の問題"));
}

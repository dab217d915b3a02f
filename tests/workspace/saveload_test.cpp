// Saving and loading through the commands: dialogs, files on disk, and what a
// load does to the window's lines and selection.
#include "drawfile/drawingfile.h"
#include "drawfile/sampledrawings.h"
#include "platform/programfolder.h"
#include "support/filesizelimit.h"
#include "support/openedworkspace.h"
#include "support/testfiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sstream>

namespace
{

// Everything a load may change: the drawing as its file, every shape as drawn, the
// selection with its markers, its settings and the protractor command. Corners are
// given to the 7 significant digits that a drawing file keeps.
std::string describe(OpenedWorkspace &window)
{
    std::ostringstream out;
    // Precision is set before anything is streamed, so it holds for every corner below: 96.891093
    // and 96.89109 both print as 96.89109, and two windows whose corners differ only past what the
    // file keeps describe alike.
    out.precision(7);
    // The file text comes first, so a difference in the stored table shows even where the drawn
    // shapes agree.
    out << drawingfile::writeDrawing(window.table(), window.kind).toStdString();
    // Hidden shapes are listed too, so a load that shows or hides a shape changes the description.
    for (int i = 0; i < window.drawing().shapeCount(); ++i) {
        const DrawnShape &shape = window.shape(i);
        out << "shape " << i;
        for (int c = 0; c < window.kind.corners; ++c)
            out << ' ' << shape.corners[size_t(c)].x << ',' << shape.corners[size_t(c)].y;
        // QColor::name gives the colour as #rrggbb, so any change to a shape's colour shows in the
        // text.
        out << " colour " << shape.color.name().toStdString() << " width " << shape.width
            << (shape.shown ? " shown\n" : " hidden\n");
    }
    // The shape and corner the next command acts on show nowhere until it acts, so
    // they are read from the window's memory.
    const Selection &selection = window.memory.drawing.selection();
    // Booleans stream as 1 or 0 here, so "markers 10" reads as the corner marker shown and the
    // centre marker hidden.
    out << "selection " << selection.shape << ',' << selection.corner << " markers "
        << window.cornerMarker().visible << window.centreMarker().visible << " settings "
        << window.settingsShown() << " protractor " << window.actions().protractor->isEnabled();
    // Tests compare these strings with EXPECT_EQ, so a mismatch prints both whole descriptions.
    return out.str();
}

// A window with three shapes, shape 2 selected at its first corner.
void drawThreeAndSelect(OpenedWorkspace &window)
{
    // Each new shape is placed shifted from the one before, which puts the first corner of the
    // shape at index 2 at (200, 440).
    for (int n = 0; n < 3; ++n)
        window.newShape();
    window.click(200, 440);
    // A fatal assertion in this helper returns only from the helper, so the calling test goes on
    // after a failure here.
    ASSERT_TRUE(window.settingsShown());
    // The corner marker's box starts 10 pixels left of the corner, so a left edge of 190 means the
    // marker sits on the corner clicked at x 200.
    ASSERT_FLOAT_EQ(window.cornerMarker().box.left(), 200 - 10);
}

} // namespace

TEST(SaveAndLoad, SaveWritesWhereTheDialogSaysFromTheProgramFolder)
{
    QTemporaryDir dir;
    for (const ShapeKind *kind : { &triangleKind(), &quadrilateralKind() }) {
        SCOPED_TRACE(kind->texts.windowName.toStdString());
        OpenedWorkspace window(*kind);
        window.newShape();
        const QString path = dir.filePath(QStringLiteral("drawing.") + kind->texts.fileExtension);
        // The old file is longer than any new drawing, so the equality check below fails if a save
        // leaves the old file's tail behind.
        writeBytes(path,
            "an older drawing that is longer than the new one ..........................."
            "...........................................................................");

        // The working folder is moved away, so the folder check below shows that the dialog starts
        // in the program folder and not in the working folder.
        QDir::setCurrent(dir.path());
        ScriptedDialogs &dialogs = window.dialogs;
        dialogs.fileNames = { path };
        window.run(window.actions().save);
        EXPECT_EQ(fileBytes(path), drawingfile::writeDrawing(window.table(), *kind));
        EXPECT_EQ(dialogs.folders, QStringList { programfolder::path() });
        EXPECT_EQ(dialogs.filters, QStringList { kind->texts.fileFilter });
        EXPECT_EQ(dialogs.extensions, QStringList { kind->texts.fileExtension });
        // Only the file dialog was asked; a save that works shows no message.
        ASSERT_EQ(dialogs.asked.size(), 1u) << "no message after a save";

        // A cancelled dialog writes nothing and says nothing.
        const QByteArray saved = fileBytes(path);
        // The drawing now differs from the saved file, and no file name is scripted, so the dialog
        // is cancelled and an unchanged file proves nothing was written.
        window.newShape();
        window.run(window.actions().save);
        EXPECT_EQ(fileBytes(path), saved);
        // The second entry is the cancelled file dialog; no message follows it.
        EXPECT_EQ(dialogs.asked.size(), 2u);
    }
    // The working folder is put back before the temporary folder is removed at the end of the
    // test.
    QDir::setCurrent(programfolder::path());
    EXPECT_EQ(triangleKind().texts.fileFilter, QStringLiteral("三角ファイル|*.tk3"));
    EXPECT_EQ(quadrilateralKind().texts.fileFilter, QStringLiteral("四角ファイル|*.tk4"));
}

TEST(SaveAndLoad, FailedSaveKeepsTheOldFileAndSaysSo)
{
    QTemporaryDir dir;
    const QString old = dir.filePath(QStringLiteral("old.tk3"));
    // This drawing file sits at the path of the disk-full case, so that case can check that a
    // failed save leaves an existing file whole.
    const QByteArray oldBytes = "0\r\n1,2,3,4,5,6,#TRUE#,128,3\r\n";
    writeBytes(old, oldBytes);
    // A path under this ordinary file cannot be created, which is what makes the second case fail.
    writeBytes(dir.filePath(QStringLiteral("plain")), "a file, not a folder");

    const struct {
        const char *what;
        QString path;
        rlim_t sizeLimit; // 0: none
    } cases[] = {
        { "folder missing", dir.filePath(QStringLiteral("missing/x.tk3")), 0 },
        { "under a file", dir.filePath(QStringLiteral("plain/x.tk3")), 0 },
        { "disk full while writing", old, 8 },
    };
    for (const auto &c : cases) {
        OpenedWorkspace window(triangleKind());
        window.newShape();
        const std::string before = describe(window);
        ScriptedDialogs &dialogs = window.dialogs;
        dialogs.fileNames = { c.path };
        {
            // The limit lives only in this block, so it is lifted before the checks below read
            // files back.
            std::optional<FileSizeLimit> limit;
            if (c.sizeLimit)
                limit.emplace(c.sizeLimit);
            window.run(window.actions().save);
        }
        // The file dialog and then the notice.
        ASSERT_EQ(dialogs.asked.size(), 2u) << c.what;
        EXPECT_EQ(dialogs.asked[1].kind, QStringLiteral("notify")) << c.what;
        EXPECT_EQ(dialogs.asked[1].text, QStringLiteral("ほぞんできませんでした。")) << c.what;
        EXPECT_EQ(dialogs.asked[1].title, QStringLiteral("ほぞん")) << c.what;
        EXPECT_EQ(describe(window), before) << c.what;
        // The old drawing is whole and no half-written file is left beside it.
        EXPECT_EQ(fileBytes(old), oldBytes) << c.what;
        // Only the two entries made above are left: the save makes no folder, no partial file and
        // no other file beside old.tk3.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
            (QStringList { QStringLiteral("old.tk3"), QStringLiteral("plain") }))
            << c.what;
    }
}

TEST(SaveAndLoad, NoToTheQuestionReadsNothing)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("other.tk4"));
    // The file holds a quadrilateral drawing, yet the triangle case still reads nothing because
    // the answer is No.
    writeBytes(file, fixture("example2.tk4"));
    const struct {
        const ShapeKind *kind;
        const char *question;
    } cases[] = { { &triangleKind(), "今ある三角形は消えます。" },
        { &quadrilateralKind(), "今ある四角形は消えます。" } };
    for (const auto &c : cases) {
        OpenedWorkspace window(*c.kind);
        drawThreeAndSelect(window);
        const std::string before = describe(window);
        ScriptedDialogs &dialogs = window.dialogs;
        dialogs.yesNoAnswers = { false };
        dialogs.fileNames = { file };
        window.run(window.actions().load);
        // Only the question was asked; the open dialog never came up.
        ASSERT_EQ(dialogs.asked.size(), 1u) << c.question;
        EXPECT_EQ(dialogs.asked[0].kind, QStringLiteral("yesno"));
        EXPECT_EQ(dialogs.asked[0].text, QString::fromUtf8(c.question));
        EXPECT_EQ(dialogs.asked[0].title, QStringLiteral("よみこみます"));
        EXPECT_EQ(describe(window), before) << c.question;
    }
}

TEST(SaveAndLoad, CancelledOrFailedLoadChangesNothing)
{
    QTemporaryDir dir;
    const auto file = [&](const char *name, const QByteArray &bytes) {
        const QString path = dir.filePath(QLatin1String(name));
        writeBytes(path, bytes);
        return path;
    };
    QByteArray eleven = "10\r\n";
    for (int i = 0; i <= 10; ++i)
        eleven += "1,2,3,4,5,6,#TRUE#,128,3\r\n";

    const struct {
        const char *what;
        QString path; // empty: the dialog is cancelled
    } cases[] = {
        { "cancelled", QString() },
        { "no such file", dir.filePath(QStringLiteral("missing.tk3")) },
        { "a folder", dir.path() },
        { "count 10", file("eleven.tk3", eleven) },
        { "ends early", file("short.tk3", "1\r\n1,2,3,4,5,6,#TRUE#,128,3\r\n1,2,3") },
        { "not text", file("picture.tk3", QByteArray("GIF89a\x01\0\x01\0\0\0\0;", 14)) },
        { "too large", file("huge.tk3", QByteArray(drawingfile::maxFileSize + 1, '0')) },
    };
    for (const auto &c : cases) {
        OpenedWorkspace window(triangleKind());
        drawThreeAndSelect(window);
        const std::string before = describe(window);
        // As in the save test, this shows the open dialog starts in the program folder whatever
        // the working folder is.
        QDir::setCurrent(dir.path());
        ScriptedDialogs &dialogs = window.dialogs;
        dialogs.yesNoAnswers = { true };
        // With no file name scripted, the open dialog is cancelled.
        if (!c.path.isEmpty())
            dialogs.fileNames = { c.path };
        window.run(window.actions().load);

        EXPECT_EQ(describe(window), before) << c.what;
        EXPECT_EQ(dialogs.filters, QStringList { QStringLiteral("三角ファイル|*.tk3") }) << c.what;
        EXPECT_EQ(dialogs.folders, QStringList { programfolder::path() }) << c.what;
        if (c.path.isEmpty()) {
            // The question and the cancelled open dialog; no notice.
            EXPECT_EQ(dialogs.asked.size(), 2u) << "a cancel says nothing";
            continue;
        }
        // The question, the open dialog and the failure notice.
        ASSERT_EQ(dialogs.asked.size(), 3u) << c.what;
        EXPECT_EQ(dialogs.asked[2].kind, QStringLiteral("notify")) << c.what;
        EXPECT_EQ(dialogs.asked[2].text, QStringLiteral("よみこめませんでした。")) << c.what;
        EXPECT_EQ(dialogs.asked[2].title, QStringLiteral("よみこみます")) << c.what;
    }
    QDir::setCurrent(programfolder::path());
}

TEST(SaveAndLoad, LoadReplacesTheDrawingAndDropsTheSelection)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("example2.tk4"));
    writeBytes(path, fixture("example2.tk4"));
    OpenedWorkspace window(quadrilateralKind());
    drawThreeAndSelect(window);
    // A corner is selected, so the protractor command is enabled before the load.
    ASSERT_TRUE(window.actions().protractor->isEnabled());
    ScriptedDialogs &dialogs = window.dialogs;
    dialogs.yesNoAnswers = { true };
    dialogs.fileNames = { path };
    window.run(window.actions().load);
    EXPECT_EQ(dialogs.asked.size(), 2u) << "no message after a load";

    // The two shapes from the file replace the four drawn, and the hidden shape still counts.
    ASSERT_EQ(window.drawing().shapeCount(), 2) << "the old shapes go";
    EXPECT_FALSE(window.shape(1).shown) << "the deleted shape is hidden";
    EXPECT_EQ(window.shape(1).color, QColor(255, 0, 0));
    EXPECT_EQ(window.shape(1).width, 5);
    EXPECT_TRUE(window.shape(0).shown);
    // Side 4 of shape 1 is read as its two end points.
    const std::array<QPointF, 2> side4 = window.drawing().sides(1)[3];
    EXPECT_EQ(side4[0], QPointF(150, 120));
    EXPECT_EQ(side4[1], QPointF(150, 420));
    // Nothing is selected any more, so no command can reach a shape that went.
    EXPECT_FALSE(window.cornerMarker().visible);
    EXPECT_FALSE(window.centreMarker().visible);
    EXPECT_FALSE(window.settingsShown());
    EXPECT_FALSE(window.actions().protractor->isEnabled());

    // "もどす" brings the deleted shape back; new shapes follow the loaded ones.
    window.run(window.actions().restoreShapes);
    EXPECT_TRUE(window.shape(1).shown);
    window.newShape();
    EXPECT_EQ(window.drawing().shapeCount(), 3);
    EXPECT_TRUE(window.shape(2).shown);

    // The colour command now acts on shape 0, never on shape 2 as selected before.
    dialogs.colours = { QColor(0x56, 0x34, 0x12) };
    window.run(window.actions().color);
    EXPECT_EQ(window.shape(0).color, QColor(0x56, 0x34, 0x12));
    EXPECT_EQ(window.shape(1).color, QColor(255, 0, 0));
    // Shape 2 was made after the load and is never coloured.
    EXPECT_NE(window.shape(2).color, QColor(0x56, 0x34, 0x12));
}

TEST(SaveAndLoad, DrawingsComeBackAtTheSamePixelsInAWindowOfAnyWidth)
{
    QTemporaryDir dir;
    for (const ShapeKind *kind : { &triangleKind(), &quadrilateralKind() }) {
        SCOPED_TRACE(kind->texts.windowName.toStdString());
        const QString path = dir.filePath(QStringLiteral("round.") + kind->texts.fileExtension);

        // Shapes made with the tools on a small screen, where coordinates have fractions.
        OpenedWorkspace small(*kind, QSize(800, 577));
        for (int n = 0; n < 4; ++n)
            small.newShape();
        // Every kind of value, put into a window as a load would put it.
        OpenedWorkspace wide(*kind, QSize(1280, 924));
        // This puts the table into the window directly, the way a load does, without going through
        // a file.
        wide.controller().replaceDrawing(fullTable(*kind));
        const ShapeTable everyValue = wide.table();

        // Both sources save to the same path, each overwriting the file the other wrote.
        for (OpenedWorkspace *source : { &small, &wide }) {
            source->dialogs.fileNames = { path };
            source->run(source->actions().save);
            ASSERT_EQ(source->dialogs.asked.size(), 1u) << "save; no message";
            source->dialogs.asked.clear();
            // The target has the default window size, so an equal description shows corners come
            // back at the same pixels whatever the width.
            OpenedWorkspace target(*kind);
            target.dialogs.yesNoAnswers = { true };
            target.dialogs.fileNames = { path };
            target.run(target.actions().load);
            ASSERT_EQ(target.dialogs.asked.size(), 2u) << "question, open; no message";
            EXPECT_EQ(describe(target), describe(*source));
            if (source == &wide)
                expectSameDrawing(target.table(), everyValue);
        }
    }
}

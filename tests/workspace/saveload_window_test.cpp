// Save and load from a real workspace window's buttons and menu, with the dialogs
// answered by the test.
#include "support/testfiles.h"
#include "support/workspacewindowfixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

// Visibility of the widget pictool1, which the tests below expect shown while a corner is selected
// and hidden once nothing is.
bool panelShown(WorkspaceWindowFixture &w)
{
    return w.widget("pictool1")->isVisible();
}

// Whether the menu item mnusettei is enabled, which follows the selection the same way.
bool settingsMenuEnabled(WorkspaceWindowFixture &w)
{
    return w.action(QStringLiteral("mnusettei"))->isEnabled();
}

// back() needs at least one entry, so call this only after a dialog has been asked.
const ScriptedDialogs::Question &lastQuestion(WorkspaceWindowFixture &w)
{
    return w.dialogs.asked.back();
}

} // namespace

TEST(SaveAndLoadWindow, CancelAndFailuresKeepTheDrawingAndTheSelection)
{
    QTemporaryDir dir;
    const QString damaged = dir.filePath(QStringLiteral("damaged.tk3"));
    // The first line is 3 but only one shape line follows, so a load of this file fails.
    writeBytes(damaged, "3\r\n100,400,450,400,275,96.89109,#TRUE#,128,3\r\n");
    WorkspaceWindowFixture w(triangleKind());
    w.click("cmdsankaku");
    w.clickCanvas(QPoint(150, 420)); // corner 1 of shape 1
    const auto drawingIntact = [&w] {
        const CanvasView::MarkerState &corner = w.view().marker(CanvasView::Marker::Corner);
        // The marker box's top-left corner is 10 pixels up and left of the selected corner at
        // (150, 420).
        return w.drawing().shapeCount() == 2 && w.drawing().shown(1) && corner.visible
            && corner.box.topLeft() == QPointF(150 - 10, 420 - 10) && panelShown(w)
            && settingsMenuEnabled(w);
    };
    ASSERT_TRUE(drawingIntact());

    // Yes, then the open dialog is cancelled: nothing changes, nothing is said.
    w.dialogs.yesNoAnswers = { true, true };
    w.dialogs.fileNames = { QString(), damaged };
    w.click("cmdyomikomi");
    EXPECT_EQ(lastQuestion(w).kind, QStringLiteral("open"));
    EXPECT_TRUE(drawingIntact());

    // A damaged file is refused with a message, and the drawing stays.
    w.click("cmdyomikomi");
    EXPECT_EQ(lastQuestion(w).kind, QStringLiteral("notify"));
    EXPECT_EQ(lastQuestion(w).text, QStringLiteral("よみこめませんでした。"));
    EXPECT_TRUE(drawingIntact());

    // A save into a folder that does not exist says so.
    w.dialogs.fileNames = { dir.filePath(QStringLiteral("missing/drawing.tk3")) };
    w.click("cmdhozon");
    EXPECT_EQ(lastQuestion(w).kind, QStringLiteral("notify"));
    EXPECT_EQ(lastQuestion(w).text, QStringLiteral("ほぞんできませんでした。"));
    EXPECT_EQ(lastQuestion(w).title, QStringLiteral("ほぞん"));
    EXPECT_TRUE(drawingIntact());
    // The failed save leaves no folder behind.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("missing"))));
}

TEST(SaveAndLoadWindow, LoadFromTheMenuShowsTheDrawingWithNothingSelected)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("three.tk4"));
    {
        // The source window is closed at the end of this block, before the load below reads the
        // file it saved.
        WorkspaceWindowFixture source(quadrilateralKind());
        for (int n = 0; n < 2; ++n)
            source.click("cmdsankaku");
        source.dialogs.fileNames = { path };
        source.click("cmdhozon");
        ASSERT_TRUE(QFile::exists(path));
    }

    WorkspaceWindowFixture w(quadrilateralKind());
    // A corner of shape 0 is selected, so the panel is shown before the load.
    w.clickCanvas(QPoint(100, 400));
    ASSERT_TRUE(panelShown(w));
    w.dialogs.yesNoAnswers = { true };
    w.dialogs.fileNames = { path };
    // The menu item runs the same load as the button, using the scripted answers.
    w.action(QStringLiteral("mnuyomikomu"))->trigger();

    EXPECT_EQ(w.drawing().shapeCount(), 3);
    EXPECT_TRUE(w.drawing().shown(2));
    EXPECT_FALSE(panelShown(w));
    EXPECT_FALSE(settingsMenuEnabled(w));
    // The cmdbundoki button is disabled once the selection is gone.
    EXPECT_FALSE(w.widget("cmdbundoki")->isEnabled());
}

// Printing from a workspace window: what the page shows is the canvas as the pupil
// sees it, without markers and guides; a cancelled dialog prints nothing, a failed
// print says so.
#include "support/openedworkspace.h"
#include "support/testfiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(Print, ThePageShowsTheCanvasWithoutMarkersOrGuides)
{
    for (const ShapeKind *kind : { &triangleKind(), &quadrilateralKind() }) {
        SCOPED_TRACE(kind->texts.windowName.toStdString());
        OpenedWorkspace w(*kind);
        w.newShape();
        w.newShape();
        // Shape 1 is deleted; a corner of shape 0 is dragged half-way (guides and a
        // marker show), a circle is drawn and the protractor laid at the corner.
        const QPointF corner = w.table().corner(1, 0);
        w.click(float(corner.x()), float(corner.y()));
        w.dialogs.yesNoAnswers = { true };
        w.run(w.actions().deleteShape);
        w.dialogs.typed = { QStringLiteral("2") };
        w.run(w.actions().compass);
        w.click(500, 500);
        const QPointF shapeZero = w.table().corner(0, 0);
        w.click(float(shapeZero.x()), float(shapeZero.y()));
        w.dialogs.typed = { QStringLiteral("45") };
        w.run(w.actions().protractor);
        w.press(float(shapeZero.x()), float(shapeZero.y()));
        w.move(float(shapeZero.x()) + 30, float(shapeZero.y()));

        const printing::PrintScene scene = w.controller().printScene();
        EXPECT_EQ(scene.sides.size(), size_t(2 * kind->corners)) << "shapes 0 and 2, not 1";
        for (const printing::PrintSegment &side : scene.sides)
            EXPECT_EQ(side.width, 3);
        ASSERT_EQ(scene.circles.size(), 1u);
        EXPECT_EQ(scene.circles[0].radius, 2 * 50);
        EXPECT_EQ(scene.protractorArms.size(), 2u);
        EXPECT_TRUE(scene.gridShown);
        EXPECT_EQ(scene.pixelsPerSquare, 50);
        EXPECT_GT(scene.canvasSize.width(), 0);
    }
}

TEST(Print, AHiddenGridKeepsTheSizeLastUsed)
{
    OpenedWorkspace w(triangleKind());
    w.run(w.actions().gridSize[2]);
    w.run(w.actions().hideGrid);
    const printing::PrintScene scene = w.controller().printScene();
    EXPECT_FALSE(scene.gridShown);
    EXPECT_EQ(scene.pixelsPerSquare, 32);
}

TEST(Print, PrintsToThePrinterChosenAndOnlyThen)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    OpenedWorkspace w(triangleKind());
    EXPECT_EQ(w.actions().print->objectName(), QStringLiteral("mnuinsatu"));
    EXPECT_EQ(w.actions().print->shortcut(), QKeySequence(QKeySequence::Print));

    w.run(w.actions().print); // cancelled: no printer
    EXPECT_EQ(w.dialogs.asked.back().kind, QStringLiteral("print"));

    const QString page = folder.filePath(QStringLiteral("page.pdf"));
    w.dialogs.printFiles = { page };
    w.run(w.actions().print);
    EXPECT_TRUE(fileBytes(page).startsWith("%PDF-"));
    EXPECT_FALSE(w.dialogs.told(QStringLiteral("いんさつできませんでした。")));

    w.dialogs.printFiles = { folder.filePath(QStringLiteral("no/such/folder/page.pdf")) };
    w.run(w.actions().print);
    EXPECT_TRUE(w.dialogs.told(QStringLiteral("いんさつできませんでした。")));
}

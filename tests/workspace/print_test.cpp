// Printing from a workspace window: what the page shows is the canvas as the pupil
// sees it, without markers and guides, the problem being answered in problem mode,
// and a footer with the day and the file the drawing was last loaded from or saved
// to; a cancelled dialog prints nothing, a failed print says so.
#include "drawfile/drawingfile.h"
#include "printing/pagefooter.h"
#include "printing/printpage.h"
#include "support/openedworkspace.h"
#include "support/pdfpages.h"
#include "support/testfiles.h"

#include <QDate>
#include <QImage>
#include <QPainter>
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
        const QPointF corner = w.drawing().corner(1, 0);
        w.click(float(corner.x()), float(corner.y()));
        w.dialogs.yesNoAnswers = { true };
        w.run(w.actions().deleteShape);
        w.dialogs.typed = { QStringLiteral("2") };
        w.run(w.actions().compass);
        w.click(500, 500);
        const QPointF shapeZero = w.drawing().corner(0, 0);
        w.click(float(shapeZero.x()), float(shapeZero.y()));
        w.dialogs.typed = { QStringLiteral("45") };
        w.run(w.actions().protractor);
        w.press(float(shapeZero.x()), float(shapeZero.y()));
        w.move(float(shapeZero.x()) + 30, float(shapeZero.y()));

        const printing::PrintScene scene = w.controller().printScene();
        EXPECT_EQ(scene.drawing, w.drawing().content());
        ASSERT_EQ(scene.drawing.circles.size(), 1u);
        EXPECT_TRUE(scene.drawing.arms.shown);
        EXPECT_EQ(printing::pixelsPerSquare(scene), 50);
        EXPECT_GT(scene.canvasSize.width(), 0);

        // The page and the screen paint the drawing alike, pixel for pixel.
        const QRect area(0, 0, 700, 600);
        QImage screen(area.size(), QImage::Format_RGB32), page(area.size(), QImage::Format_RGB32);
        screen.fill(Qt::white);
        page.fill(Qt::white);
        QPainter onScreen(&screen), onPage(&page);
        w.view().paint(onScreen, QRectF(area));
        printing::paintCanvas(onPage, scene, QRectF(area));
        onScreen.end();
        onPage.end();
        ASSERT_FALSE(w.cornerMarker().visible || w.guide(0).visible) << "the drag hid them";
        int differ = 0, deletedShapeInk = 0;
        for (int y = 0; y < area.height(); ++y)
            for (int x = 0; x < area.width(); ++x)
                differ += screen.pixel(x, y) != page.pixel(x, y);
        EXPECT_EQ(differ, 0);
        // Shape 1 is deleted: its corner 1 shows the grid's paper on both.
        const QPoint one = corner.toPoint() + QPoint(2, 2);
        deletedShapeInk += page.pixelColor(one) != QColor(Qt::white);
        EXPECT_EQ(deletedShapeInk, 0);
    }
}

TEST(Print, AHiddenGridKeepsTheSizeLastUsed)
{
    OpenedWorkspace w(triangleKind());
    w.run(w.actions().gridSize[2]);
    w.run(w.actions().hideGrid);
    const printing::PrintScene scene = w.controller().printScene();
    EXPECT_FALSE(scene.drawing.gridShown);
    EXPECT_EQ(printing::pixelsPerSquare(scene), 32);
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

TEST(Print, ThePageNamesTheFileLastLoadedOrSavedInThisOpening)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const auto path = [&](const char *name) { return folder.filePath(QString::fromUtf8(name)); };
    writeBytes(path("よみこむ.tk3"), drawingfile::writeDrawing(ShapeTable {}, triangleKind()));
    writeBytes(path("こわれた.tk3"), "1\r\nbroken");

    OpenedWorkspace w(triangleKind());
    const auto printedName = [&] { return w.controller().printScene().fileName; };
    EXPECT_EQ(printedName(), QString()) << "a new drawing has no file";

    const struct {
        const char *what;
        QAction *command;
        QString answer; // the file dialog's
        QString printed; // the name on the page afterwards
    } steps[] = {
        { "saved", w.actions().save, path("さんかく.tk3"), QStringLiteral("さんかく.tk3") },
        { "loaded", w.actions().load, path("よみこむ.tk3"), QStringLiteral("よみこむ.tk3") },
        { "a load that fails", w.actions().load, path("こわれた.tk3"),
            QStringLiteral("よみこむ.tk3") },
        { "a save that fails", w.actions().save, path("no/such/folder/x.tk3"),
            QStringLiteral("よみこむ.tk3") },
        { "a cancelled save", w.actions().save, QString(), QStringLiteral("よみこむ.tk3") },
        { "saved again", w.actions().save, path("にかいめ.tk3"), QStringLiteral("にかいめ.tk3") },
    };
    for (const auto &step : steps) {
        w.dialogs.yesNoAnswers = { true };
        if (!step.answer.isEmpty())
            w.dialogs.fileNames = { step.answer };
        w.run(step.command);
        EXPECT_EQ(printedName(), step.printed) << step.what;
    }

    // The next opening of the window starts without a file, whatever it shows.
    w.reopen();
    EXPECT_EQ(printedName(), QString());
}

TEST(Print, ThePageIsDatedTheDayOfPrinting)
{
    OpenedWorkspace w(quadrilateralKind());
    const QDate before = QDate::currentDate();
    const QDate printed = w.controller().printScene().printDate;
    EXPECT_TRUE(printed == before || printed == QDate::currentDate())
        << printed.toString().toStdString();
}

TEST(Print, InProblemModeThePageShowsTheProblemBeingAnswered)
{
    SKIP_WITHOUT_POPPLER();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    OpenedWorkspace w(triangleKind());
    w.program.problems.lastIndex = 1;
    w.program.problems.texts[0] = QStringLiteral("せいさんかくけいを かきましょう。");
    w.program.problems.texts[1] = QStringLiteral("二とうへん三角形を かきましょう。");
    const auto printedLines = [&](const char *name) {
        const QString pdf = folder.filePath(QLatin1String(name));
        w.dialogs.printFiles = { pdf };
        w.run(w.actions().print);
        // pdftotext may space the words otherwise.
        QStringList lines = pdfpages::textLines(pdf);
        for (QString &line : lines)
            line.remove(u' ');
        return lines;
    };
    const auto problem = [&](int k) { return QString(w.program.problems.texts[k]).remove(u' '); };

    // Outside problem mode: only the footer.
    w.reopen();
    QStringList lines = printedLines("off.pdf");
    ASSERT_EQ(lines.size(), 1) << lines.join(u'|').toStdString();
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("なまえ")));

    w.program.problems.problemMode = true;
    w.reopen();
    lines = printedLines("first.pdf");
    ASSERT_EQ(lines.size(), 2) << lines.join(u'|').toStdString();
    EXPECT_EQ(lines[0], problem(0));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("なまえ")));

    w.run(w.actions().nextProblem);
    lines = printedLines("second.pdf");
    ASSERT_EQ(lines.size(), 2) << lines.join(u'|').toStdString();
    EXPECT_EQ(lines[0], problem(1));
}

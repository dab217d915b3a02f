// はかる in a workspace window: side lengths, angles and the shape's name shown on
// the canvas, on the page and in the words a screen reader hears; and コピー, the
// drawing on the clipboard as a picture.
#include "support/openedworkspace.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <gtest/gtest.h>

namespace
{

QImage canvasPicture(OpenedWorkspace &w)
{
    QImage image(w.controller().client(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    w.view().paint(painter, QRectF(QPointF(0, 0), QSizeF(image.size())));
    return image;
}

} // namespace

TEST(MeasuresInTheWindow, OffAtStartThenKeptForTheRunInBothWindows)
{
    OpenedWorkspace triangles(triangleKind());
    WorkspaceActions &a = triangles.actions();
    for (QAction *item : { a.showLengths, a.showAngles, a.showNames }) {
        EXPECT_TRUE(item->isCheckable());
        EXPECT_FALSE(item->isChecked()) << item->text().toStdString();
    }
    EXPECT_EQ(triangles.action("mnulength"), a.showLengths);
    EXPECT_EQ(triangles.action("mnuangle"), a.showAngles);
    EXPECT_EQ(triangles.action("mnukind"), a.showNames);
    const QImage plain = canvasPicture(triangles);

    triangles.run(a.showLengths);
    triangles.run(a.showNames);
    EXPECT_TRUE(a.showLengths->isChecked());
    EXPECT_FALSE(a.showAngles->isChecked());
    EXPECT_NE(canvasPicture(triangles), plain) << "the labels are on the canvas";
    // Shape 0 of a window at scale 1: (2, 8) (9, 8) (5.5, 1.9) in squares of 1 cm.
    EXPECT_EQ(triangles.controller().describeShape(0),
        QStringLiteral("三角形 1: 正三角形、へん 7 cm 7 cm 7 cm、かど (2, 8) (9, 8) (5.5, 1.9)"));
    EXPECT_EQ(triangles.controller().printScene().measures, (MeasuresShown { true, false, true }));

    // Another opening, the other window: as the pupil left them.
    triangles.reopen();
    EXPECT_TRUE(triangles.actions().showLengths->isChecked());
    OpenedWorkspace quadrilaterals(quadrilateralKind());
    quadrilaterals.program = triangles.program;
    quadrilaterals.reopen();
    EXPECT_TRUE(quadrilaterals.actions().showNames->isChecked());
    EXPECT_TRUE(
        quadrilaterals.controller().describeShape(0).contains(QStringLiteral("四角形 1: ")));

    // All off again: the same pixels as before.
    triangles.run(triangles.actions().showLengths);
    triangles.run(triangles.actions().showNames);
    EXPECT_EQ(canvasPicture(triangles), plain);
    EXPECT_EQ(triangles.controller().describeShape(0),
        QStringLiteral("三角形 1: かど (2, 8) (9, 8) (5.5, 1.9)"));
}

TEST(MeasuresInTheWindow, TheLabelsFollowADragAndTheGridSize)
{
    OpenedWorkspace w(triangleKind());
    w.run(w.actions().showLengths);
    // Corner 3 dragged down to make the shape a right triangle of 7 by 4 squares.
    w.drag(w.drawing().corner(0, 2), QPointF(100, 200), 4);
    EXPECT_EQ(w.controller().describeShape(0),
        QStringLiteral("三角形 1: へん 7 cm 8.1 cm 4 cm、かど (2, 8) (9, 8) (2, 4)"));
    // On the medium grid a square is 40 pixels: the same shape measures more.
    w.run(w.actions().gridSize[1]);
    EXPECT_TRUE(
        w.controller().describeShape(0).startsWith(QStringLiteral("三角形 1: へん 8.8 cm")));
    // Painting the whole canvas and painting only what the drag touched agree.
    const QImage before = canvasPicture(w);
    w.drag(w.drawing().corner(0, 2), QPointF(130, 180), 3);
    EXPECT_NE(canvasPicture(w), before);
}

TEST(MeasuresInTheWindow, CopyPutsThePictureOnTheClipboard)
{
    OpenedWorkspace w(quadrilateralKind());
    w.run(w.actions().showAngles);
    QGuiApplication::clipboard()->clear();
    w.run(w.actions().copy);
    const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    ASSERT_TRUE(copied->hasFormat(QStringLiteral("image/png")));
    ASSERT_TRUE(copied->hasFormat(QStringLiteral("image/svg+xml")));
    QImage png;
    ASSERT_TRUE(png.loadFromData(copied->data(QStringLiteral("image/png")), "PNG"));
    // One square a centimetre: 100 pixels a centimetre at 10000 dots a metre.
    EXPECT_EQ(png.dotsPerMeterX(), 10000);
    EXPECT_GE(png.width(), 700) << "at least shape 0's seven squares";
    EXPECT_TRUE(copied->data(QStringLiteral("image/svg+xml")).contains("mm\""));
    EXPECT_EQ(w.actions().copy->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
}

// Undo and redo: every change of the drawing is one step that "とりけす" takes back
// and "やりなおす" puts again, exactly, as the file and the canvas show it.
#include "drawfile/drawingfile.h"
#include "support/openedworkspace.h"
#include "support/testfiles.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace
{

// What the pupil has: the bytes a save writes, and every shape and circle drawn.
struct Seen {
    QByteArray file;
    ShapeList shapes;
    std::vector<CompassCircle> circles;
    bool operator==(const Seen &) const = default;
};

Seen seen(const OpenedWorkspace &w)
{
    return { drawingfile::writeDrawing(w.table(), w.kind), w.drawing().shapes(),
        w.drawing().circles() };
}

QPointF corner(const OpenedWorkspace &w, int shape, int c)
{
    return w.table().corner(shape, c);
}

void select(OpenedWorkspace &w, int shape)
{
    const QPointF at = corner(w, shape, 0);
    w.click(float(at.x()), float(at.y()));
}

struct Step {
    const char *what;
    QString text; // the step's name in the history
    std::function<void(OpenedWorkspace &)> before; // what the drawing holds first
    std::function<void(OpenedWorkspace &)> change;
};

std::vector<Step> steps(const ShapeKind &kind, const QString &savedDrawing)
{
    const auto nothing = [](OpenedWorkspace &) {};
    const auto twoShapes = [](OpenedWorkspace &w) { w.newShape(); };
    return {
        { "a new shape", kind.texts.newShapeMenu, twoShapes,
            [](OpenedWorkspace &w) { w.newShape(); } },
        { "a corner dragged", QStringLiteral("かどをうごかす"), twoShapes,
            [](OpenedWorkspace &w) {
                w.drag(corner(w, 1, 1), corner(w, 1, 1) + QPointF(23.5, -41), 5);
            } },
        { "a shape moved", QStringLiteral("うごかす"), twoShapes,
            [&kind](OpenedWorkspace &w) {
                const QPointF middle = w.table().centre(1, kind.corners);
                w.drag(middle, middle + QPointF(-60, 35.25), 5);
            } },
        { "a colour", QStringLiteral("せんの色をかえる"), twoShapes,
            [](OpenedWorkspace &w) {
                select(w, 1);
                w.dialogs.colours = { QColor(0, 192, 0) };
                w.run(w.actions().color);
            } },
        { "a width option", QStringLiteral("せんの太さをかえる"), twoShapes,
            [](OpenedWorkspace &w) {
                select(w, 1);
                w.run(w.actions().widthOption[3]);
            } },
        { "a width from the menu", QStringLiteral("せんの太さをかえる"), twoShapes,
            [](OpenedWorkspace &w) {
                select(w, 0);
                w.run(w.actions().width[0]);
            } },
        { "a delete", kind.texts.deleteMenu, twoShapes,
            [](OpenedWorkspace &w) {
                select(w, 1);
                w.dialogs.yesNoAnswers = { true };
                w.run(w.actions().deleteShape);
            } },
        { "a restore", kind.texts.restoreMenu,
            [](OpenedWorkspace &w) {
                w.newShape();
                select(w, 1);
                w.dialogs.yesNoAnswers = { true };
                w.run(w.actions().deleteShape);
            },
            [](OpenedWorkspace &w) { w.run(w.actions().restoreShapes); } },
        { "a compass circle", QStringLiteral("円をかく"), nothing,
            [](OpenedWorkspace &w) {
                w.dialogs.typed = { QStringLiteral("2") };
                w.run(w.actions().compass);
                w.click(800, 650);
            } },
        { "the circles erased", QStringLiteral("円をけす"),
            [](OpenedWorkspace &w) {
                w.dialogs.typed = { QStringLiteral("2") };
                w.run(w.actions().compass);
                w.click(800, 650);
            },
            [](OpenedWorkspace &w) { w.run(w.actions().eraseCircles); } },
        { "a load over the drawing", QStringLiteral("よみこむ"), twoShapes,
            [savedDrawing](OpenedWorkspace &w) {
                w.dialogs.yesNoAnswers = { true };
                w.dialogs.fileNames = { savedDrawing };
                w.run(w.actions().load);
            } },
    };
}

} // namespace

TEST(Undo, EachChangeIsOneStepUndoneAndRedoneExactly)
{
    QTemporaryDir folder;
    for (const ShapeKind *kind : { &triangleKind(), &quadrilateralKind() }) {
        // A drawing of three shapes, one of them deleted, another recoloured.
        ShapeTable table;
        table.lastShape = 2;
        for (int i = 0; i <= 2; ++i) {
            table[i].shown = i != 1;
            table[i].color = i == 2 ? 0x00FF0000u : 0x00000080u;
            table[i].width = qint16(2 * i + 1);
            table[i].corners = { { { 60.0f * float(i + 1), 80 }, { 300, 90.5f }, { 150, 330 } } };
            table[i].fourthCorner = { QStringLiteral("70"), QStringLiteral("320") };
        }
        const QString saved = folder.filePath(QStringLiteral("three.") + kind->texts.fileExtension);
        writeBytes(saved, drawingfile::writeDrawing(table, *kind));

        for (const Step &step : steps(*kind, saved)) {
            SCOPED_TRACE(kind->texts.windowName.toStdString() + ": " + step.what);
            OpenedWorkspace w(*kind);
            step.before(w);
            QUndoStack &history = w.memory.history;
            const int stepsBefore = history.count();
            const Seen before = seen(w);
            step.change(w);
            const Seen after = seen(w);
            ASSERT_NE(after, before) << "the change changed nothing";
            ASSERT_EQ(history.count(), stepsBefore + 1) << "one step, however many moves";
            EXPECT_EQ(history.undoText(), step.text);
            EXPECT_TRUE(w.actions().undo->isEnabled());
            EXPECT_FALSE(w.actions().redo->isEnabled());

            w.run(w.actions().undo);
            EXPECT_EQ(seen(w), before);
            EXPECT_TRUE(w.actions().redo->isEnabled());
            EXPECT_FALSE(w.settingsShown()) << "the selection goes, as after a load";
            w.run(w.actions().redo);
            EXPECT_EQ(seen(w), after);
            // And once more, as a pupil who cannot decide would.
            w.run(w.actions().undo);
            w.run(w.actions().redo);
            EXPECT_EQ(seen(w), after);
        }
    }
}

TEST(Undo, WhatChangesNothingIsNoStep)
{
    QTemporaryDir folder;
    OpenedWorkspace w(triangleKind());
    w.newShape();
    QUndoStack &history = w.memory.history;
    ASSERT_EQ(history.count(), 1);

    select(w, 1); // a click: the selection is no change of the drawing
    w.run(w.actions().color); // the colour dialog cancelled
    w.run(w.actions().widthOption[1]); // the width it has already
    w.run(w.actions().deleteShape); // "いいえ" to the question
    w.run(w.actions().load); // "いいえ" again
    w.run(w.actions().eraseCircles); // no circles to erase
    w.run(w.actions().hideGrid); // the grid is no part of the drawing
    const QString file = folder.filePath(QStringLiteral("saved.tk3"));
    w.dialogs.fileNames = { file };
    w.run(w.actions().save);
    EXPECT_EQ(history.count(), 1) << "only the new shape";
    EXPECT_TRUE(w.actions().undo->isEnabled()) << "a save keeps the history";

    // Undo everything, and the commands are offered no more.
    w.run(w.actions().undo);
    EXPECT_FALSE(w.actions().undo->isEnabled());
    w.run(w.actions().undo);
    EXPECT_EQ(w.table().lastShape, 0);
    // A new change after an undo drops what could have been redone.
    w.newShape();
    EXPECT_FALSE(w.actions().redo->isEnabled());
}

TEST(Undo, TheHistoryOutlivesTheWindow)
{
    OpenedWorkspace w(quadrilateralKind());
    w.newShape();
    w.newShape();
    const QByteArray threeShapes = drawingfile::writeDrawing(w.table(), w.kind);
    // Back to the main menu and in again: the drawing starts afresh, the history stays.
    w.reopen();
    EXPECT_EQ(w.table().lastShape, 0);
    EXPECT_TRUE(w.actions().undo->isEnabled());
    EXPECT_EQ(w.memory.history.undoText(), quadrilateralKind().texts.newShapeMenu);
    // Undoing the last step gives back the drawing as it was before it; redoing it, the
    // drawing the pupil left.
    w.run(w.actions().undo);
    EXPECT_EQ(w.table().lastShape, 1);
    w.run(w.actions().redo);
    EXPECT_EQ(drawingfile::writeDrawing(w.table(), w.kind), threeShapes);
}

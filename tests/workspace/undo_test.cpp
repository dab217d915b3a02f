// Undo and redo: every change of the drawing is one step that "とりけす" takes back
// and "やりなおす" puts again, exactly, as the file and the canvas show it.
#include "drawfile/drawingfile.h"
#include "support/openedworkspace.h"
#include "support/testfiles.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <random>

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
    return w.drawing().corner(shape, c);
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
            [](OpenedWorkspace &w) {
                const QPointF middle = w.drawing().centre(1);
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
    EXPECT_EQ(w.drawing().shapeCount(), 1);
    // A new change after an undo drops what could have been redone.
    w.newShape();
    EXPECT_FALSE(w.actions().redo->isEnabled());
}

TEST(Undo, AnOpeningThatChangesTheDrawingIsAStep)
{
    OpenedWorkspace w(quadrilateralKind());
    w.newShape();
    w.newShape();
    select(w, 0);
    w.run(w.actions().widthOption[3]); // もっとふとい: width 10
    const Seen left = seen(w);
    // Back to the main menu and in again: the drawing starts afresh, shape 0 at width
    // 3, and that is one step the pupil can take back.
    w.reopen();
    EXPECT_EQ(w.drawing().shapeCount(), 1);
    EXPECT_EQ(w.shape(0).width, 3);
    EXPECT_EQ(w.drawing().selection(), Selection {});
    EXPECT_EQ(w.memory.history.undoText(), QStringLiteral("ひらく"));
    w.run(w.actions().undo);
    EXPECT_EQ(seen(w), left) << "the first とりけす gives back what the pupil left";
    w.run(w.actions().undo);
    EXPECT_EQ(w.shape(0).width, 3) << "then the steps before it";
    w.run(w.actions().redo);
    w.run(w.actions().redo);
    EXPECT_EQ(w.shape(0).width, 3);
    EXPECT_EQ(w.drawing().shapeCount(), 1);

    // An opening that finds the drawing as it would start it adds nothing.
    const int steps = w.memory.history.count();
    w.reopen();
    EXPECT_EQ(w.memory.history.count(), steps);
    // Nor does the first opening of the run.
    OpenedWorkspace first(triangleKind());
    EXPECT_EQ(first.memory.history.count(), 0);
}

TEST(Undo, UndoInTheMiddleOfADragTakesBackTheDragAlone)
{
    for (const ShapeKind *kind : { &triangleKind(), &quadrilateralKind() }) {
        SCOPED_TRACE(kind->texts.windowName.toStdString());
        OpenedWorkspace w(*kind);
        w.newShape();
        const Seen twoShapes = seen(w);
        const QPointF grabbed = corner(w, 1, 0);
        w.press(float(grabbed.x()), float(grabbed.y()));
        w.move(float(grabbed.x() + 40), float(grabbed.y() + 30));
        w.run(w.actions().undo);
        EXPECT_EQ(seen(w), twoShapes) << "the drag is let go; the new shape stays";
        EXPECT_FALSE(w.guide(0).visible);
        w.move(float(grabbed.x() + 80), float(grabbed.y() + 60));
        w.release(float(grabbed.x() + 80), float(grabbed.y() + 60));
        EXPECT_EQ(seen(w), twoShapes) << "the release of a drag let go moves nothing";
        EXPECT_EQ(w.memory.history.count(), 1);
        EXPECT_FALSE(w.actions().redo->isEnabled());
        // The next とりけす takes back the last step, and やりなおす puts it again.
        w.run(w.actions().undo);
        EXPECT_EQ(w.drawing().shapeCount(), 1);
        w.run(w.actions().redo);
        EXPECT_EQ(seen(w), twoShapes);

        // The same for a middle dragged and Escape, a command, the focus lost or a
        // second press in the middle.
        const QPointF middle = w.drawing().centre(1);
        const std::vector<std::function<void()>> interruptions {
            [&w] { w.controller().key(Qt::Key_Escape, Qt::NoModifier); },
            [&w] { w.run(w.actions().snap); }, // any command
            [&w] { w.controller().cancelGesture(); }, // the window lost the focus
            [&w, middle] { w.press(float(middle.x()), float(middle.y())); },
        };
        for (const auto &interrupt : interruptions) {
            w.press(float(middle.x()), float(middle.y()));
            w.move(float(middle.x() - 70), float(middle.y() + 20));
            interrupt();
            EXPECT_EQ(seen(w), twoShapes);
            w.release(float(middle.x() - 70), float(middle.y() + 20));
            EXPECT_EQ(seen(w), twoShapes);
            EXPECT_EQ(w.memory.history.count(), 1);
        }
    }
}

TEST(Undo, ACommandInTheMiddleOfADragKeepsTheHistoryInStep)
{
    OpenedWorkspace w(triangleKind());
    w.newShape();
    const QPointF grabbed = corner(w, 1, 1);
    // Delete while the corner is held: the corner goes back, the shape is deleted.
    w.press(float(grabbed.x()), float(grabbed.y()));
    w.move(float(grabbed.x() + 30), float(grabbed.y()));
    w.dialogs.yesNoAnswers = { true };
    w.run(w.actions().deleteShape);
    w.release(float(grabbed.x() + 30), float(grabbed.y()));
    EXPECT_FALSE(w.shape(1).shown);
    EXPECT_EQ(corner(w, 1, 1), grabbed);
    // A new shape while the compass's circle is being dragged: the circle goes too.
    w.dialogs.typed = { QStringLiteral("2") };
    w.run(w.actions().compass);
    w.press(700, 600);
    w.move(720, 600);
    w.newShape();
    w.release(720, 600);
    EXPECT_TRUE(w.drawing().circles().empty());
    EXPECT_EQ(w.memory.history.undoText(), triangleKind().texts.newShapeMenu);
    EXPECT_EQ(w.memory.history.count(), 3);
    // Each step undoes exactly.
    w.run(w.actions().undo);
    EXPECT_EQ(w.drawing().shapeCount(), 2);
    w.run(w.actions().undo);
    EXPECT_TRUE(w.shape(1).shown);
    EXPECT_EQ(corner(w, 1, 1), grabbed);
}

TEST(Undo, AClickThatMovesNothingIsNoStepWhateverTheFileSaid)
{
    QTemporaryDir folder;
    // A quadrilateral whose corner 4 the file spells its own way, and whose width is 0.
    const QString saved = folder.filePath(QStringLiteral("own.tk4"));
    ShapeTable own;
    own.lastShape = 0;
    own[0].corners = { { { 100, 200 }, { 300, 200 }, { 300, 400 } } };
    own[0].fourthCorner = { QStringLiteral("100.0"), QStringLiteral("400") };
    own[0].width = 0;
    own[0].color = 0x80u;
    writeBytes(saved, drawingfile::writeDrawing(own, quadrilateralKind()));
    OpenedWorkspace w(quadrilateralKind());
    w.dialogs.yesNoAnswers = { true };
    w.dialogs.fileNames = { saved };
    w.run(w.actions().load);
    ASSERT_EQ(w.memory.history.undoText(), QStringLiteral("よみこむ"));
    const int steps = w.memory.history.count();
    const Seen loaded = seen(w);
    w.click(100, 400); // corner 4
    const QPointF middle = w.drawing().centre(0);
    w.click(float(middle.x()), float(middle.y()));
    EXPECT_EQ(seen(w), loaded);
    EXPECT_EQ(w.memory.history.count(), steps);
    EXPECT_TRUE(w.memory.history.isClean()) << "still the drawing in the file";
}

TEST(Undo, ADrawingOpenedFromTheDesktopIsAStepAndMarksTheDrawingSaved)
{
    OpenedWorkspace w(triangleKind());
    w.newShape();
    const Seen drawn = seen(w);
    EXPECT_FALSE(w.memory.history.isClean());
    ShapeTable handedOver;
    handedOver.lastShape = 0;
    handedOver[0].corners = { { { 10, 10 }, { 200, 10 }, { 100, 150 } } };
    handedOver[0].width = 5;
    w.controller().replaceDrawing(handedOver, QStringLiteral("/tmp/handed.tk3"));
    const Seen opened = seen(w);
    EXPECT_TRUE(w.memory.history.isClean());
    EXPECT_EQ(w.memory.history.undoText(), QStringLiteral("よみこむ"));
    w.run(w.actions().undo);
    EXPECT_EQ(seen(w), drawn);
    EXPECT_FALSE(w.memory.history.isClean());
    w.run(w.actions().redo);
    EXPECT_EQ(seen(w), opened);
    EXPECT_TRUE(w.memory.history.isClean());
    // A save marks the drawing saved as well.
    QTemporaryDir folder;
    w.newShape();
    w.dialogs.fileNames = { folder.filePath(QStringLiteral("saved.tk3")) };
    w.run(w.actions().save);
    EXPECT_TRUE(w.memory.history.isClean());
}

// Random edits as a restless pupil makes them, commands and keys in the middle of
// drags, reopenings and loads among them; then undo until nothing is left and redo
// until nothing is left. Both ends must be the drawings the run started and ended
// with, byte for byte.
TEST(Undo, UndoingEverythingAndRedoingEverythingGivesBothEnds)
{
    QTemporaryDir folder;
    for (const ShapeKind *kind : { &triangleKind(), &quadrilateralKind() }) {
        ShapeTable table;
        table.lastShape = 1;
        for (int i = 0; i <= 1; ++i) {
            table[i].corners = { { { 80.0f * float(i + 1), 90 }, { 400, 120.5f }, { 220, 380 } } };
            table[i].fourthCorner = { QStringLiteral("90.0"), QStringLiteral("370") };
            table[i].width = qint16(i - 1); // -1 and 0: what no side is drawn with
            table[i].color = 0x00FF00u;
        }
        const QString saved = folder.filePath(QStringLiteral("two.") + kind->texts.fileExtension);
        writeBytes(saved, drawingfile::writeDrawing(table, *kind));

        for (unsigned seed = 1; seed <= 12; ++seed) {
            SCOPED_TRACE(kind->texts.windowName.toStdString() + " seed " + std::to_string(seed));
            std::mt19937 random(seed);
            const auto pick = [&random](int n) {
                return int(std::uniform_int_distribution<int>(0, n - 1)(random));
            };
            OpenedWorkspace w(*kind);
            const Seen start = seen(w);
            const auto anyShape = [&] { return pick(w.drawing().shapeCount()); };
            const auto target = [&](bool middle) {
                const int i = anyShape();
                return middle ? w.drawing().centre(i) : corner(w, i, pick(kind->corners));
            };
            // What may come in the middle of a drag, or on its own.
            const std::vector<std::function<void()>> commands {
                [&] { w.newShape(); },
                [&] {
                    w.dialogs.yesNoAnswers = { pick(2) == 0 };
                    w.run(w.actions().deleteShape);
                },
                [&] { w.run(w.actions().restoreShapes); },
                [&] {
                    w.dialogs.colours = { QColor(pick(256), 0, 200) };
                    w.run(w.actions().color);
                },
                [&] { w.run(w.actions().widthOption[size_t(pick(4))]); },
                [&] { w.run(w.actions().width[size_t(pick(4))]); },
                [&] { w.run(w.actions().undo); },
                [&] { w.run(w.actions().redo); },
                [&] {
                    w.dialogs.typed = { QString::number(1 + pick(3)) };
                    w.run(w.actions().compass);
                },
                [&] { w.run(w.actions().eraseCircles); },
                [&] { w.run(w.actions().snap); },
                [&] {
                    w.dialogs.yesNoAnswers = { true };
                    w.dialogs.fileNames = { saved };
                    w.run(w.actions().load);
                },
                [&] { w.controller().key(Qt::Key_Escape, Qt::NoModifier); },
                [&] { w.controller().key(Qt::Key_Tab, Qt::NoModifier); },
                [&] {
                    const int keys[] = { Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down };
                    w.controller().key(keys[pick(4)], pick(2) ? Qt::ShiftModifier : Qt::NoModifier);
                },
            };
            for (int action = 0; action < 60; ++action) {
                const int what = pick(4);
                if (what == 0) {
                    commands[size_t(pick(int(commands.size())))]();
                } else if (what == 3 && pick(6) == 0) {
                    w.reopen();
                } else {
                    // A drag of a corner or a middle, maybe with something in between.
                    const QPointF from = target(what == 2);
                    const QPointF to = from + QPointF(pick(121) - 60, pick(121) - 60);
                    w.press(float(from.x()), float(from.y()));
                    w.move(float((from.x() + to.x()) / 2), float((from.y() + to.y()) / 2));
                    if (pick(3) == 0)
                        commands[size_t(pick(int(commands.size())))]();
                    w.move(float(to.x()), float(to.y()));
                    w.release(float(to.x()), float(to.y()));
                }
            }
            const Seen end = seen(w);
            QUndoStack &history = w.memory.history;
            while (history.canUndo())
                w.run(w.actions().undo);
            EXPECT_EQ(seen(w), start);
            while (history.canRedo())
                w.run(w.actions().redo);
            EXPECT_EQ(seen(w), end);
        }
    }
}

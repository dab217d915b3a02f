/*
 * Checks CanvasModel against a setup of three line arrays (two shown, one hidden), one marker and
 * a circle colour of 0xFF. Loaded members start as hidden copies of member 0 as it stands, and
 * only member 0 survives an unload. Moving, drawing or clearing a visible item emits areaChanged
 * covering both its old and new extent, while hidden lines emit nothing. A second reset() with the
 * same setup discards every later change.
 */
#include "platform/canvasmodel.h"

#include <gtest/gtest.h>

namespace
{

// Two arrays of shown lines and one of hidden lines, one marker.
constexpr int sides = 0;
// Index of the third array, whose member 0 is set up with visible false.
constexpr int hidden = 2;

CanvasSetup setup()
{
    CanvasLine side;
    side.color = 0x80;
    side.width = 3;
    CanvasLine invisible;
    invisible.visible = false;
    CanvasMarker marker;
    marker.color = 0xFF00;
    marker.borderWidth = 2;
    // Each line becomes member 0 of its own array, so lineArrayCount() is 3; the last value is the
    // circle colour.
    return { { side, side, invisible }, { marker }, 0xFF };
}

} // namespace

TEST(CanvasModel, LoadedMembersAreHiddenCopiesOfMemberZero)
{
    CanvasModel model;
    model.reset(setup());
    model.setLineColor(sides, 0, 0xFF);
    model.setLineWidth(sides, 0, 10);

    // Member 3 is loaded after member 0 was changed, so it must carry colour 0xFF and width 10.
    EXPECT_TRUE(model.loadMember(sides, 3));
    EXPECT_FALSE(model.loadMember(sides, 3)) << "an existing member cannot be loaded again";
    EXPECT_FALSE(model.loadMember(sides, 0));
    // Loading member 3 adds only that member, leaving no member 2 in between.
    EXPECT_FALSE(model.lines(sides).exists(2));
    const CanvasLine &loaded = model.line(sides, 3);
    EXPECT_EQ(loaded.color, 0xFFu);
    EXPECT_EQ(loaded.width, 10);
    EXPECT_FALSE(loaded.visible);

    model.unloadMember(sides, 3);
    EXPECT_FALSE(model.lines(sides).exists(3));
    model.unloadMember(sides, 0);
    EXPECT_TRUE(model.lines(sides).exists(0)) << "member 0 belongs to the setup";
}

TEST(CanvasModel, ChangesReportTheOldAndNewAreaOfVisibleItemsOnly)
{
    CanvasModel model;
    model.reset(setup());
    QRectF touched;
    QObject::connect(&model, &CanvasModel::areaChanged,
        [&](const QRectF &area) { touched = touched.united(area); });

    model.setLineStart(sides, 0, 10, 10);
    model.setLineEnd(sides, 0, 20, 20);
    touched = {};
    // The reported area must span the old end (20, 20) and the new one (500, 20), yet stop short
    // of x = 600.
    model.setLineEnd(sides, 0, 500, 20);
    EXPECT_TRUE(touched.contains(QPointF(20, 20)));
    EXPECT_TRUE(touched.contains(QPointF(500, 20)));
    EXPECT_FALSE(touched.contains(QPointF(600, 20)));

    touched = {};
    model.setLineEnd(hidden, 0, 900, 900);
    EXPECT_TRUE(touched.isNull()) << "a hidden line changes nothing on screen";

    touched = {};
    model.drawCircle(100, 100, 50);
    // A circle centred at (100, 100) with radius 50 covers the rectangle from (50, 50), 100 wide
    // and 100 high.
    EXPECT_TRUE(touched.contains(QRectF(50, 50, 100, 100)));
    touched = {};
    // Clearing must report the area the removed circle covered.
    model.clearCircles();
    EXPECT_TRUE(model.circles().empty());
    EXPECT_TRUE(touched.contains(QRectF(50, 50, 100, 100)));
}

TEST(CanvasModel, ResetPutsBackWhatTheSetupGives)
{
    CanvasModel model;
    model.reset(setup());
    model.loadMember(sides, 1);
    model.setLineColor(sides, 0, 0x123456);
    model.setMarkerSize(0, 20, 20);
    model.setMarkerVisible(0, true);
    model.drawCircle(10, 10, 5);
    model.setCursor(CanvasModel::Cursor::Custom);

    // The same setup again must undo the loaded member, the colour, the marker changes, the circle
    // and the cursor.
    model.reset(setup());
    ASSERT_EQ(model.lineArrayCount(), 3);
    EXPECT_FALSE(model.lines(sides).exists(1)) << "loaded members go";
    EXPECT_EQ(model.line(sides, 0).color, 0x80u);
    EXPECT_TRUE(model.line(1, 0).visible);
    EXPECT_FALSE(model.line(hidden, 0).visible);
    ASSERT_EQ(model.markerCount(), 1);
    // Visibility and width return to defaults, while colour and border come from the setup.
    EXPECT_FALSE(model.marker(0).visible);
    EXPECT_EQ(model.marker(0).width, 0);
    EXPECT_EQ(model.marker(0).color, 0xFF00u) << "a marker keeps the colour it was set up with";
    EXPECT_EQ(model.marker(0).borderWidth, 2);
    EXPECT_EQ(model.circleColor(), 0xFFu);
    EXPECT_TRUE(model.circles().empty());
    EXPECT_EQ(model.cursor(), CanvasModel::Cursor::Arrow);
}

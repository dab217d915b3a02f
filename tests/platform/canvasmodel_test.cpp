#include "platform/canvasmodel.h"

#include <gtest/gtest.h>

using Lines = CanvasModel::Lines;

namespace
{

std::array<CanvasLine, CanvasModel::lineArrayCount> design()
{
    CanvasLine side;
    side.color = 0x80;
    side.width = 3;
    CanvasLine hidden;
    hidden.visible = false;
    return { side, side, side, side, hidden, hidden };
}

} // namespace

TEST(CanvasModel, LoadedMembersAreHiddenCopiesOfMemberZero)
{
    CanvasModel model;
    model.reset(design());
    model.setLineColor(Lines::Line1, 0, 0xFF);
    model.setLineWidth(Lines::Line1, 0, 10);

    EXPECT_TRUE(model.loadMember(Lines::Line1, 3));
    EXPECT_FALSE(model.loadMember(Lines::Line1, 3)) << "an existing member cannot be loaded again";
    EXPECT_FALSE(model.loadMember(Lines::Line1, 0));
    EXPECT_FALSE(model.lines(Lines::Line1).exists(2));
    const CanvasLine &loaded = model.line(Lines::Line1, 3);
    EXPECT_EQ(loaded.color, 0xFFu);
    EXPECT_EQ(loaded.width, 10);
    EXPECT_FALSE(loaded.visible);

    model.unloadMember(Lines::Line1, 3);
    EXPECT_FALSE(model.lines(Lines::Line1).exists(3));
    model.unloadMember(Lines::Line1, 0);
    EXPECT_TRUE(model.lines(Lines::Line1).exists(0)) << "member 0 belongs to the design";
}

TEST(CanvasModel, ChangesReportTheOldAndNewAreaOfVisibleItemsOnly)
{
    CanvasModel model;
    model.reset(design());
    QRectF touched;
    QObject::connect(&model, &CanvasModel::areaChanged,
        [&](const QRectF &area) { touched = touched.united(area); });

    model.setLineStart(Lines::Line1, 0, 10, 10);
    model.setLineEnd(Lines::Line1, 0, 20, 20);
    touched = {};
    model.setLineEnd(Lines::Line1, 0, 500, 20);
    EXPECT_TRUE(touched.contains(QPointF(20, 20)));
    EXPECT_TRUE(touched.contains(QPointF(500, 20)));
    EXPECT_FALSE(touched.contains(QPointF(600, 20)));

    touched = {};
    model.setLineEnd(Lines::ldummy, 0, 900, 900);
    EXPECT_TRUE(touched.isNull()) << "a hidden line changes nothing on screen";

    touched = {};
    model.drawCircle(100, 100, 50);
    EXPECT_TRUE(touched.contains(QRectF(50, 50, 100, 100)));
    touched = {};
    model.clearCircles();
    EXPECT_TRUE(model.circles().empty());
    EXPECT_TRUE(touched.contains(QRectF(50, 50, 100, 100)));
}

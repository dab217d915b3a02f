// The canvas view repaints just what a change of the drawing or of its own signs
// touched: the old and the new place of what is shown, and nothing of what is hidden.
#include "workspace/canvasview.h"

#include <gtest/gtest.h>

namespace
{

// Unites every areaChanged rectangle into one bounding rectangle and counts the signals, so a test
// can check both where repaints reached and whether any happened at all.
struct Repaints {
    explicit Repaints(const CanvasView &view)
    {
        QObject::connect(&view, &CanvasScene::areaChanged, [this](const QRectF &area) {
            touched = touched.united(area);
            ++count;
        });
    }
    void clear()
    {
        // An empty QRectF united with an area gives just that area, so a cleared Repaints starts a
        // new measurement.
        touched = {};
        count = 0;
    }
    QRectF touched;
    int count = 0;
};

DrawnShape triangleAt(float x, float y)
{
    DrawnShape shape;
    // A right triangle with legs of 10 from (x, y); triangleAt(10, 10) spans (10, 10) to (20, 20).
    shape.corners = { { { x, y }, { x + 10, y }, { x, y + 10 } } };
    shape.color = Qt::black;
    shape.width = 3;
    return shape;
}

} // namespace

TEST(CanvasView, ChangesRepaintTheOldAndNewPlaceOfWhatIsShownOnly)
{
    Drawing drawing(triangleKind());
    CanvasView view(drawing);
    Repaints repaints(view);
    // The triangles start at (10, 10) and (100, 100), and the second reaches (110, 110), so the
    // touched area must cover a 100 by 100 rectangle from (10, 10).
    drawing.setShapes({ triangleAt(10, 10), triangleAt(100, 100) });
    EXPECT_TRUE(repaints.touched.contains(QRectF(10, 10, 100, 100)));

    repaints.clear();
    // Moved 390 across, shape 1 goes from (100, 100)-(110, 110) to (490, 100)-(500, 110); its old
    // place and its new far corner are repainted, shape 0 is not.
    drawing.moveShape(1, 390, 0);
    EXPECT_TRUE(repaints.touched.contains(QPointF(100, 100)));
    EXPECT_TRUE(repaints.touched.contains(QPointF(500, 110)));
    EXPECT_FALSE(repaints.touched.contains(QPointF(15, 15))) << "shape 0 stays as it is";

    // The shape is hidden before the clear, so the repaint from hiding it is not counted; the
    // corner change that follows must give none.
    drawing.setShown(1, false);
    repaints.clear();
    drawing.setCorner(1, 0, { 900, 900 });
    EXPECT_EQ(repaints.count, 0) << "a deleted shape changes nothing on screen";

    repaints.clear();
    drawing.addCircle({ QPointF(100, 100), 50 });
    EXPECT_TRUE(repaints.touched.contains(QRectF(50, 50, 100, 100)));
    repaints.clear();
    // Removing all circles repaints where the circle of radius 50 about (100, 100) was.
    drawing.setCircles({});
    EXPECT_TRUE(repaints.touched.contains(QRectF(50, 50, 100, 100)));

    repaints.clear();
    // Sizing and placing a hidden marker give no signal; showing it repaints its box, 20 by 20
    // from (300, 300).
    view.setMarkerSize(CanvasView::Marker::Corner, QSizeF(20, 20));
    view.placeMarker(CanvasView::Marker::Corner, QPointF(300, 300));
    EXPECT_EQ(repaints.count, 0) << "a hidden marker changes nothing on screen";
    view.setMarkerVisible(CanvasView::Marker::Corner, true);
    EXPECT_TRUE(repaints.touched.contains(QRectF(300, 300, 20, 20)));
}

TEST(CanvasView, ALineReachingFarOffTheCanvasRepaintsOnlyItsVisiblePartInPieces)
{
    Drawing drawing(triangleKind());
    CanvasView view(drawing);
    view.setExtent(QRectF(0, 0, 1000, 800));
    Repaints repaints(view);
    DrawnShape far = triangleAt(0, 400);
    // Corners ten million units off both sides: fewer than 200 signals are allowed, all inside the
    // 1000 by 800 extent plus a margin of 10.
    far.corners[0] = { -1e7f, 400 };
    far.corners[1] = { 1e7f, 410 };
    drawing.setShapes({ far });
    EXPECT_LT(repaints.count, 200) << "not millions of pieces";
    EXPECT_TRUE(QRectF(-10, -10, 1020, 820).contains(repaints.touched));
}

TEST(CanvasView, ResetTakesTheSignsAwayAndKeepsTheDrawing)
{
    Drawing drawing(triangleKind());
    drawing.setShapes({ triangleAt(10, 10) });
    CanvasView view(drawing);
    view.setMarkerVisible(CanvasView::Marker::Centre, true);
    view.setGuidesVisible(true);
    view.setCursor(CanvasScene::Cursor::Custom);
    view.reset();
    EXPECT_FALSE(view.marker(CanvasView::Marker::Centre).visible);
    EXPECT_FALSE(view.guide(0).visible || view.guide(1).visible);
    EXPECT_EQ(view.cursor(), CanvasScene::Cursor::Arrow);
    EXPECT_EQ(drawing.shapeCount(), 1);
}

// Where the measures stand and how they are painted: lengths outside their sides,
// angles inside their corners, nothing over the shape's own lines or hit targets or
// over another label; painted in small areas the canvas looks the same as painted
// whole; and with the measures off, nothing at all changes.
#include "shapes/drawingpainter.h"
#include "shapes/measurelabels.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <gtest/gtest.h>

namespace
{

// Lengths, angles and the shape's name, in that order, as the cases of the visibility test show.
constexpr MeasuresShown allShown { true, true, true };

MeasureStyle style(MeasuresShown shown = allShown)
{
    MeasureStyle s;
    s.shown = shown;
    // A 16-pixel font; measureFont turns pixels into whole pixel sizes.
    s.font = measureFont(QGuiApplication::font(), 16);
    return s;
}

DrawnShape shapeOf(std::initializer_list<FloatPoint> corners, int width = 3)
{
    DrawnShape shape;
    // Copies only the given corners; a triangle uses three and the later corners keep their
    // defaults.
    std::copy(corners.begin(), corners.end(), shape.corners.begin());
    shape.color = QColor(128, 0, 0);
    shape.width = width;
    return shape;
}

struct Named {
    const char *what;
    DrawnShape shape;
    const ShapeKind *kind;
};

std::vector<Named> shapes()
{
    // At 50 pixels to a centimetre the isosceles triangle measures 6, 5 and 5 cm (300 and 250
    // pixels), with angles of 53°, 53° and 74°.
    return {
        { "isosceles", shapeOf({ { 100, 400 }, { 400, 400 }, { 250, 200 } }), &triangleKind() },
        { "the standard triangle", shapeOf({ { 100, 400 }, { 450, 400 }, { 275, 96.9f } }),
            &triangleKind() },
        { "a small right triangle", shapeOf({ { 300, 300 }, { 400, 300 }, { 300, 250 } }),
            &triangleKind() },
        { "a thin triangle", shapeOf({ { 100, 300 }, { 700, 300 }, { 650, 260 } }),
            &triangleKind() },
        { "square", shapeOf({ { 100, 400 }, { 400, 400 }, { 400, 100 }, { 100, 100 } }),
            &quadrilateralKind() },
        { "rhombus, thick sides",
            shapeOf({ { 100, 100 }, { 350, 100 }, { 500, 300 }, { 250, 300 } }, 8),
            &quadrilateralKind() },
        { "dent", shapeOf({ { 100, 100 }, { 300, 200 }, { 500, 100 }, { 300, 400 } }),
            &quadrilateralKind() },
    };
}

QPolygonF polygonOf(const DrawnShape &shape, int corners)
{
    QPolygonF polygon;
    for (int c = 0; c < corners; ++c)
        polygon << shape.corners[size_t(c)].point();
    return polygon;
}

double distanceToSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF ab = b - a;
    // Projects p onto ab and clamps the projection to the segment, so points beyond either end are
    // measured to that end.
    const double t
        = std::clamp(QPointF::dotProduct(p - a, ab) / QPointF::dotProduct(ab, ab), 0.0, 1.0);
    const QPointF d = p - (a + t * ab);
    return std::hypot(d.x(), d.y());
}

// The nearest any point of the plate comes to the side, sampled finely.
double plateDistance(const QRectF &plate, QPointF a, QPointF b)
{
    // Samples a 21 by 21 grid over the plate, edges included. The result can only be at or
    // slightly above the true nearest distance.
    double nearest = 1e9;
    for (int i = 0; i <= 20; ++i)
        for (int j = 0; j <= 20; ++j)
            nearest = std::min(nearest,
                distanceToSegment(QPointF(plate.left() + plate.width() * i / 20,
                                      plate.top() + plate.height() * j / 20),
                    a, b));
    return nearest;
}

QRectF box(QPointF centre, double half)
{
    // A square of side 2*half centred on the point, used as a hit area.
    return QRectF(centre.x() - half, centre.y() - half, 2 * half, 2 * half);
}

DrawingContent drawingOf(std::vector<DrawnShape> shapes)
{
    DrawingContent drawing;
    drawing.shapes = std::move(shapes);
    // A circle and a set of arms are painted with the shapes, so the labels are checked against
    // more than the shapes' own lines.
    drawing.circles = { { QPointF(250, 330), 120 } };
    drawing.arms = { { 500, 500 }, { { { 700, 500 }, { 600, 350 } } }, true };
    return drawing;
}

// The canvas with its measures, and unless told otherwise the drawing over them.
QImage painted(const DrawingContent &drawing, const ShapeKind &kind, const MeasureStyle &measures,
    int tile = 0, bool withDrawing = true)
{
    QImage image(820, 620, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Tile 0 paints the whole canvas in one call.
    if (tile == 0) {
        if (withDrawing)
            paintDrawing(painter, drawing, kind, image.rect(), measures);
        else
            paintMeasures(painter, drawing, kind, measures, image.rect());
        return image;
    }
    // As the canvas repaints a drag: area by area, each on its own, with one cache.
    MeasureLabelCache cache;
    // Steps through the canvas one tile at a time; the last row and column run past the image and
    // are clipped. With tile 64 the last column starts at 768 and would reach 832 of 820.
    for (int y = 0; y < image.height(); y += tile)
        for (int x = 0; x < image.width(); x += tile) {
            const QRectF area(x, y, tile, tile);
            painter.save();
            painter.setClipRect(area);
            painter.fillRect(area, Qt::white);
            // One cache is shared by every area, so each area reuses the same layout.
            paintMeasures(painter, drawing, kind, measures, area, &cache);
            if (withDrawing)
                paintDrawing(painter, drawing, kind, area);
            painter.restore();
        }
    return image;
}

} // namespace

TEST(MeasureLabels, KeepClearOfTheirShapesLinesTargetsAndOneAnother)
{
    for (const Named &n : shapes()) {
        const MeasureStyle s = style();
        const int corners = n.kind->corners;
        const MeasureLabels labels = layoutMeasureLabels(n.shape, *n.kind, 50, s);
        const QPolygonF polygon = polygonOf(n.shape, corners);
        // With everything shown each shape here gets every label: 7 for a triangle, 9 for a
        // quadrilateral.
        ASSERT_EQ(labels.count, 2 * corners + 1) << n.what;
        QPointF middle;
        for (const QPointF &p : polygon)
            middle += p / corners;
        for (int k = 0; k < labels.count; ++k) {
            const QRectF plate = labels.labels[size_t(k)].plate;
            const std::string what
                = std::string(n.what) + ": " + labels.labels[size_t(k)].text.toStdString();
            EXPECT_TRUE(labels.bounds.contains(plate)) << what;
            EXPECT_FALSE(plate.intersects(box(middle, 20))) << what << ": the middle's target";
            for (const QPointF &corner : polygon)
                EXPECT_FALSE(plate.intersects(box(corner, 10))) << what << ": a corner's target";
            for (int j = 0; j < corners; ++j)
                EXPECT_GE(plateDistance(plate, polygon[j], polygon[(j + 1) % corners]),
                    n.shape.width / 2.0 + 1)
                    << what << ": side " << j;
            // Each pair of plates is checked once, against the earlier labels only.
            for (int other = 0; other < k; ++other)
                EXPECT_FALSE(plate.intersects(labels.labels[size_t(other)].plate))
                    << what << " and " << labels.labels[size_t(other)].text.toStdString();
        }
        // Lengths stand outside the shape, angles of corners with room inside it.
        for (int j = 0; j < corners; ++j) {
            // Labels 0 to corners-1 are lengths, the next `corners` are angles, and the last is
            // the name.
            EXPECT_FALSE(
                polygon.containsPoint(labels.labels[size_t(j)].plate.center(), Qt::OddEvenFill))
                << n.what << ": length " << j;
        }
    }
}

TEST(MeasureLabels, AnglesOfRoomyCornersStandInsideThem)
{
    const struct {
        const char *what;
        DrawnShape shape;
        const ShapeKind *kind;
        std::vector<int> inside; // corners whose angle is inside the shape
    } cases[] = {
        { "isosceles", shapeOf({ { 100, 400 }, { 400, 400 }, { 250, 200 } }), &triangleKind(),
            { 0, 1, 2 } },
        { "square", shapeOf({ { 100, 400 }, { 400, 400 }, { 400, 100 }, { 100, 100 } }),
            &quadrilateralKind(), { 0, 1, 2, 3 } },
        { "dent: the wide corner too",
            shapeOf({ { 100, 100 }, { 300, 200 }, { 500, 100 }, { 300, 500 } }),
            &quadrilateralKind(), { 1, 3 } },
    };
    for (const auto &c : cases) {
        const int corners = c.kind->corners;
        const MeasureLabels labels = layoutMeasureLabels(c.shape, *c.kind, 50, style());
        const QPolygonF polygon = polygonOf(c.shape, corners);
        for (const int corner : c.inside)
            EXPECT_TRUE(polygon.containsPoint(
                labels.labels[size_t(corners + corner)].plate.center(), Qt::OddEvenFill))
                << c.what << ": corner " << corner;
    }
}

TEST(MeasureLabels, OnlyTheMeasuresTurnedOnAndNoneForADeletedShape)
{
    const DrawnShape shape = shapeOf({ { 100, 400 }, { 400, 400 }, { 250, 200 } });
    const struct {
        MeasuresShown shown;
        const char *texts;
    } cases[] = {
        { {}, "" },
        { { true, false, false }, "6 cm|5 cm|5 cm" },
        { { false, true, false }, "53°|53°|74°" },
        { { false, false, true }, "二等辺三角形" },
        { allShown, "6 cm|5 cm|5 cm|53°|53°|74°|二等辺三角形" },
    };
    for (const auto &c : cases) {
        const MeasureLabels labels = layoutMeasureLabels(shape, triangleKind(), 50, style(c.shown));
        QStringList texts;
        for (int k = 0; k < labels.count; ++k)
            texts << labels.labels[size_t(k)].text;
        EXPECT_EQ(texts.join(u'|'), QString::fromUtf8(c.texts));
        // Bounds are empty exactly when there are no labels.
        EXPECT_EQ(labels.bounds.isEmpty(), labels.count == 0);
    }
    DrawnShape deleted = shape;
    deleted.shown = false;
    // A hidden shape gets no labels even with every measure shown.
    EXPECT_EQ(layoutMeasureLabels(deleted, triangleKind(), 50, style()).count, 0);
    // A line has no name, so it has no plate for one.
    EXPECT_EQ(layoutMeasureLabels(shapeOf({ { 0, 0 }, { 100, 0 }, { 200, 0 } }), triangleKind(), 50,
                  style({ false, false, true }))
                  .count,
        0);
}

TEST(MeasureLabels, TextIsAsLargeAsAskedAndWholePixelsNeverSmaller)
{
    const struct {
        double pixels;
        int size;
    } cases[] = { { 16, 16 }, { 15.875, 16 }, { 12.01, 13 }, { 0.2, 1 } };
    for (const auto &c : cases)
        EXPECT_EQ(measureFont(QGuiApplication::font(), c.pixels).pixelSize(), c.size) << c.pixels;

    const DrawnShape shape = shapeOf({ { 100, 400 }, { 400, 400 }, { 250, 200 } });
    MeasureStyle large = style();
    large.font = measureFont(QGuiApplication::font(), 32);
    const MeasureLabels small = layoutMeasureLabels(shape, triangleKind(), 50, style());
    const MeasureLabels big = layoutMeasureLabels(shape, triangleKind(), 50, large);
    for (int k = 0; k < small.count; ++k)
        EXPECT_GT(
            big.labels[size_t(k)].plate.height(), 1.8 * small.labels[size_t(k)].plate.height());
}

TEST(MeasurePainting, WithMeasuresOffNothingChangesAndOnTheyAreDarkOnWhitePlates)
{
    const DrawingContent drawing
        = drawingOf({ shapeOf({ { 100, 400 }, { 400, 400 }, { 250, 200 } }),
            shapeOf({ { 500, 200 }, { 700, 150 }, { 650, 300 } }) });
    // The default style shows no measures; its image must match one painted by paintDrawing with
    // no style at all.
    const QImage plain = painted(drawing, triangleKind(), MeasureStyle {});
    QImage before(plain.size(), QImage::Format_RGB32);
    before.fill(Qt::white);
    {
        QPainter painter(&before);
        painter.setRenderHint(QPainter::Antialiasing);
        paintDrawing(painter, drawing, triangleKind(), before.rect());
    }
    EXPECT_EQ(plain, before) << "measures off paint as the drawing always did";

    const MeasureStyle s = style();
    const QImage measured = painted(drawing, triangleKind(), s);
    QRectF labelled;
    for (const DrawnShape &shape : drawing.shapes)
        labelled |= layoutMeasureLabels(shape, triangleKind(), 50, s).bounds;
    int dark = 0;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x) {
            if (measured.pixel(x, y) == plain.pixel(x, y))
                continue;
            // Each pixel is tested at its centre, so a pixel half inside the bounds still counts
            // as inside.
            ASSERT_TRUE(labelled.contains(QPointF(x + 0.5, y + 0.5)))
                << "changed outside the labels at " << x << ", " << y;
            // Gray levels below 60 count as the labels' dark text.
            dark += qGray(measured.pixel(x, y)) < 60;
        }
    EXPECT_GT(dark, 200) << "the labels' text";
}

// The drawing's own strokes are cut to each area, which antialiasing shows at the
// cuts; the measures, drawn before them, are painted alone here.
TEST(MeasurePainting, PaintedAreaByAreaTheMeasuresAreTheSameAsPaintedWhole)
{
    const DrawingContent drawing
        = drawingOf({ shapeOf({ { 100, 400 }, { 400, 400 }, { 400, 100 }, { 100, 100 } }),
            shapeOf({ { 450, 150 }, { 750, 200 }, { 700, 450 }, { 480, 380 } }) });
    const QImage whole = painted(drawing, quadrilateralKind(), style(), 0, false);
    // Neither 37 nor 64 divides 820 or 620 evenly, so edge tiles cross the image border and labels
    // are cut at many places.
    for (const int tile : { 37, 64 }) {
        const QImage pieces = painted(drawing, quadrilateralKind(), style(), tile, false);
        int differ = 0;
        QPoint first;
        for (int y = 0; y < whole.height(); ++y)
            for (int x = 0; x < whole.width(); ++x)
                if (pieces.pixel(x, y) != whole.pixel(x, y) && differ++ == 0)
                    first = QPoint(x, y);
        EXPECT_EQ(differ, 0) << tile << ": first at " << first.x() << ", " << first.y();
    }
}

TEST(MeasurePainting, TheCacheLaysOutAgainOnlyAShapeThatChanged)
{
    DrawingContent drawing = drawingOf({ shapeOf({ { 100, 400 }, { 400, 400 }, { 250, 200 } }),
        shapeOf({ { 500, 200 }, { 700, 150 }, { 650, 300 } }) });
    MeasureLabelCache cache;
    const MeasureStyle s = style();
    const MeasureLabels before = cache.labels(drawing, triangleKind(), 0, s);
    EXPECT_EQ(cache.labels(drawing, triangleKind(), 0, s).labels[0].text, QStringLiteral("6 cm"));

    // The base grows from 300 to 350 pixels, so at 50 pixels to a centimetre it reads 7 cm, and
    // the cache must lay it out again.
    drawing.shapes[0].corners[1] = { 450, 400 };
    const MeasureLabels &after = cache.labels(drawing, triangleKind(), 0, s);
    EXPECT_EQ(after.labels[0].text, QStringLiteral("7 cm"));
    EXPECT_NE(after.bounds, before.bounds);

    drawing.gridSize = GridSize::Small; // 32 pixels to a square: 350 pixels are 10.9 cm
    EXPECT_EQ(
        cache.labels(drawing, triangleKind(), 0, s).labels[0].text, QStringLiteral("10.9 cm"));
    MeasureStyle lengthsOnly = s;
    lengthsOnly.shown = { true, false, false };
    // A change of style also counts as a change: with lengths only, the triangle has three labels.
    EXPECT_EQ(cache.labels(drawing, triangleKind(), 0, lengthsOnly).count, 3);
    drawing.shapes[0].shown = false;
    EXPECT_EQ(cache.labels(drawing, triangleKind(), 0, lengthsOnly).count, 0);
}

TEST(MeasureLabels, AShapeReachingFarOffTheCanvasIsLaidOutAndPaintedOnlyWhereSeen)
{
    // As far as a drawing file may take a corner.
    const DrawnShape far = shapeOf({ { -1e7f, 300 }, { 1e7f, 310 }, { 600, 600 } });
    const struct {
        DrawnShape shape;
        int labels;
    } cases[] = {
        { far, 6 }, // three lengths, three angles, and a corner of 0°: no name
        { shapeOf({ { 0, 0 }, { 3e38f, 0 }, { 100, 3e38f } }), 7 }, // 直角二等辺三角形
    };
    for (const auto &c : cases) {
        const MeasureLabels labels = layoutMeasureLabels(c.shape, triangleKind(), 50, style());
        EXPECT_EQ(labels.count, c.labels);
        for (int k = 0; k < labels.count; ++k)
            EXPECT_TRUE(std::isfinite(labels.labels[size_t(k)].plate.left()));
    }
    // Painting the far shape must still give an image.
    const QImage image = painted(drawingOf({ far }), triangleKind(), style());
    EXPECT_FALSE(image.isNull());
}

// What the measures add to a drag: one whole-shape move among ten shapes with a
// circle each on a 3840 × 2160 canvas, repainted area by area as the canvas does it
// (the drawing's lines cut into short pieces, and with measures on the moved shape's
// labels before and after), painted over white instead of the grid picture. Run with
// the measures off and all on; the difference is their cost on top of
// drag_benchmark's figure.
#include "shapes/drawing.h"
#include "shapes/drawingpainter.h"
#include "shapes/measurelabels.h"

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <benchmark/benchmark.h>
#include <cmath>

namespace
{

// A drawing's change as the canvas turns it into areas to repaint: each line in
// pieces of 48 pixels with its width and two pixels round it.
void addLine(QRegion &dirty, QPointF from, QPointF to, int width)
{
    const double margin = width / 2.0 + 2.0;
    const double dx = to.x() - from.x(), dy = to.y() - from.y();
    const int pieces = std::max(1, int(std::ceil(std::max(std::abs(dx), std::abs(dy)) / 48.0)));
    for (int k = 0; k < pieces; ++k) {
        const QPointF a(from.x() + dx * k / pieces, from.y() + dy * k / pieces);
        const QPointF b(from.x() + dx * (k + 1) / pieces, from.y() + dy * (k + 1) / pieces);
        dirty
            += QRectF(a, b).normalized().adjusted(-margin, -margin, margin, margin).toAlignedRect();
    }
}

void dragWithMeasures(benchmark::State &state, const ShapeKind &kind, MeasuresShown shown)
{
    Drawing drawing(kind);
    std::vector<CompassCircle> circles;
    for (int i = 0; i < maxShapes; ++i) {
        DrawnShape shape = drawinglook::openingShape(kind, 1);
        const double dx = 700.0 * (i % 5), dy = 900.0 * (i / 5);
        for (FloatPoint &p : shape.corners)
            p = { float(p.x + dx), float(p.y + dy) };
        drawing.addShape(shape);
        circles.push_back({ QPointF(275 + dx, 300 + dy), 150 });
    }
    drawing.setCircles(circles);

    MeasureStyle style;
    style.shown = shown;
    // The tool column's 12 points at its scale in a 3840 × 2160 window (the client
    // area's height over 680), at 96 dpi; the hit targets at the window's scale.
    const double toolScale = std::min(3840.0 / 1016, 2130.0 / 680);
    style.font = measureFont(QFont(), 12 * toolScale * 96 / 72);
    style.cornerTargetHalf = 10 * 3840.0 / 1016;
    style.middleTargetHalf = 20 * 3840.0 / 1016;
    MeasureLabelCache cache;

    QRegion dirty;
    QObject::connect(&drawing, &Drawing::strokeChanged,
        [&](QPointF from, QPointF to, int width) { addLine(dirty, from, to, width); });
    QObject::connect(&drawing, &Drawing::shapeTouched, [&](int i) {
        if (!style.shown.any())
            return;
        const MeasureLabels &labels = cache.labels(drawing.content(), kind, i, style);
        for (int k = 0; k < labels.count; ++k)
            dirty += labels.labels[size_t(k)].plate.toAlignedRect();
    });

    QImage image(3840 - 100, 2160 - 30, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const auto paint = [&](const QRect &area) {
        painter.save();
        painter.setClipRect(area);
        painter.fillRect(area, Qt::white);
        paintMeasures(painter, drawing.content(), kind, style, QRectF(area), &cache);
        paintDrawing(painter, drawing.content(), kind, QRectF(area));
        painter.restore();
    };
    paint(image.rect());

    double step = 1, travelled = 0;
    for (auto _ : state) {
        // Back and forth over 200 pixels, as a pupil's hand would go.
        travelled += step;
        if (std::abs(travelled) > 200)
            step = -step;
        dirty = QRegion();
        drawing.moveShape(5, step, 0);
        for (const QRect &area : dirty)
            paint(area);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["areas"] = double(dirty.rectCount());
}

} // namespace

BENCHMARK_CAPTURE(dragWithMeasures, triangles_off, triangleKind(), MeasuresShown {})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(
    dragWithMeasures, triangles_on, triangleKind(), MeasuresShown { true, true, true })
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(dragWithMeasures, quadrilaterals_off, quadrilateralKind(), MeasuresShown {})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(
    dragWithMeasures, quadrilaterals_on, quadrilateralKind(), MeasuresShown { true, true, true })
    ->Unit(benchmark::kMicrosecond);

// Laying out one shape's labels, which a move does once for the shape it moved.
void layoutOneShape(benchmark::State &state, const ShapeKind &kind)
{
    MeasureStyle style;
    style.shown = { true, true, true };
    style.font = measureFont(QFont(), 50);
    DrawnShape shape = drawinglook::openingShape(kind, 1);
    float dx = 0;
    for (auto _ : state) {
        dx = dx > 100 ? 0 : dx + 1;
        shape.corners[0].x = 100 + dx;
        benchmark::DoNotOptimize(layoutMeasureLabels(shape, kind, 50, style));
    }
}

BENCHMARK_CAPTURE(layoutOneShape, triangle, triangleKind())->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(layoutOneShape, quadrilateral, quadrilateralKind())
    ->Unit(benchmark::kMicrosecond);

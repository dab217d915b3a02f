// One whole-shape drag move on a 3840 × 2160 screen with ten shapes: the
// controller's step plus the repaint of the canvas widget into an image, as the
// window does it (only the area the move touched is painted).
#include "platform/canvaswidget.h"
#include "platform/qtdialogs.h"
#include "program/programstate.h"
#include "workspace/inputdialog.h"
#include "workspace/layout.h"
#include "workspace/workspaceactions.h"
#include "workspace/workspacecontroller.h"
#include "workspace/workspacememory.h"

#include <QAction>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <benchmark/benchmark.h>

namespace
{

// Ten shapes reaching as far as a drawing file may take them: one corner ten million
// pixels to the left, one ten million to the right, the middle on the canvas, and
// corner 4 written in as many characters as a file may hold.
ShapeTable farReachingShapes()
{
    ShapeTable table;
    table.lastShape = ShapeTable::size - 1;
    for (int i = 0; i < ShapeTable::size; ++i) {
        ShapeRecord &shape = table[i];
        const float y = 300.0f + 60.0f * float(i);
        shape.corners = { { { -1e7f, y }, { 1e7f, y + 10 }, { 600.0f, y + 300 } } };
        shape.fourthCorner = { QStringLiteral("700.") + QString(60, u'0'),
            QStringLiteral("-9999999.") + QString(55, u'0') };
        shape.shown = true;
        shape.color = 0x00000080;
        shape.width = 3;
    }
    return table;
}

void wholeShapeDragMove(
    benchmark::State &state, const ShapeKind &kind, bool farReaching, bool measures = false)
{
    ProgramState program;
    WorkspaceMemory memory(kind);
    // No command that asks anything is run.
    QtDialogs dialogs(nullptr);
    QtToolDialogs toolDialogs(nullptr);
    WorkspaceController controller(kind, memory, program, dialogs, toolDialogs);
    const QSize client(3840, 2160 - 30);
    controller.open(client);
    if (farReaching) {
        controller.replaceDrawing(farReachingShapes());
    } else {
        for (int i = 0; i < 9; ++i)
            controller.actions().newShape->trigger();
    }
    // Every shape gets a circle around it too, so the paint has real work.
    program.compassRadius = 3;
    // With "はかる" all on, each shape's lengths, angles and name are painted as well.
    if (measures) {
        WorkspaceActions &a = controller.actions();
        for (QAction *item : { a.showLengths, a.showAngles, a.showNames })
            item->trigger();
    }

    const layout::WorkspaceLayout layout = layout::workspaceLayout(client.width(), client.height());
    const QRect canvasRect = layout.rect(layout::Control::Canvas);
    CanvasWidget canvas(controller.view());
    canvas.resize(canvasRect.size());
    QImage image(canvasRect.size(), QImage::Format_ARGB32_Premultiplied);
    canvas.render(&image);

    QRegion dirty;
    QObject::connect(&controller.view(), &CanvasScene::areaChanged,
        [&](const QRectF &area) { dirty += area.toAlignedRect(); });

    const QPointF centre = controller.drawing().centre(5);
    float x = float(centre.x());
    const float y = float(centre.y());
    controller.press(Qt::LeftButton, QPointF(x, y));
    int step = 1;
    for (auto _ : state) {
        // Back and forth over 200 pixels, as a pupil's hand would go.
        x += float(step);
        if (x > centre.x() + 200 || x < centre.x() - 200)
            step = -step;
        dirty = QRegion();
        controller.move(Qt::LeftButton, QPointF(x, y));
        canvas.render(&image, QPoint(), dirty, QWidget::RenderFlags());
        benchmark::DoNotOptimize(image.constBits());
    }
    controller.release(Qt::LeftButton, QPointF(x, y));
    state.counters["shapes"] = controller.drawing().shapeCount();
}

} // namespace

// Putting ten far-reaching shapes in place, as loading such a file does, and the
// repaint that follows.
void loadFarReachingDrawing(benchmark::State &state)
{
    ProgramState program;
    WorkspaceMemory memory(triangleKind());
    QtDialogs dialogs(nullptr);
    QtToolDialogs toolDialogs(nullptr);
    WorkspaceController controller(triangleKind(), memory, program, dialogs, toolDialogs);
    const QSize client(3840, 2160 - 30);
    controller.open(client);
    QRegion dirty;
    QObject::connect(&controller.view(), &CanvasScene::areaChanged,
        [&](const QRectF &area) { dirty += area.toAlignedRect(); });
    const ShapeTable drawing = farReachingShapes();
    for (auto _ : state) {
        dirty = QRegion();
        controller.replaceDrawing(drawing);
        benchmark::DoNotOptimize(dirty.rectCount());
    }
}

BENCHMARK_CAPTURE(wholeShapeDragMove, triangles, triangleKind(), false)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(wholeShapeDragMove, quadrilaterals, quadrilateralKind(), false)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(wholeShapeDragMove, triangles_measured, triangleKind(), false, true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(wholeShapeDragMove, quadrilaterals_measured, quadrilateralKind(), false, true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(wholeShapeDragMove, far_reaching_triangles, triangleKind(), true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(wholeShapeDragMove, far_reaching_quadrilaterals, quadrilateralKind(), true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(loadFarReachingDrawing)->Unit(benchmark::kMillisecond);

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

void wholeShapeDragMove(benchmark::State &state, const ShapeKind &kind)
{
    ProgramState program;
    WorkspaceMemory memory;
    // No command that asks anything is run.
    QtDialogs dialogs(nullptr);
    QtToolDialogs toolDialogs(nullptr);
    WorkspaceController controller(kind, memory, program, dialogs, toolDialogs);
    const QSize client(3840, 2160 - 30);
    controller.open(client);
    for (int i = 0; i < 9; ++i)
        controller.actions().newShape->trigger();
    // Every shape gets a circle around it too, so the paint has real work.
    program.compassRadius = 3;

    const layout::WorkspaceLayout layout = layout::workspaceLayout(client.width(), client.height());
    const QRect canvasRect = layout.find(QStringLiteral("picmain"))->rect;
    CanvasWidget canvas(controller.canvas());
    canvas.resize(canvasRect.size());
    QImage image(canvasRect.size(), QImage::Format_ARGB32_Premultiplied);
    canvas.render(&image);

    QRegion dirty;
    QObject::connect(&controller.canvas(), &CanvasModel::areaChanged,
        [&](const QRectF &area) { dirty += area.toAlignedRect(); });

    const QPointF centre = controller.shapes().centre(5, kind.corners);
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
    state.counters["shapes"] = controller.shapes().lastShape + 1;
}

} // namespace

BENCHMARK_CAPTURE(wholeShapeDragMove, triangles, triangleKind())->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(wholeShapeDragMove, quadrilaterals, quadrilateralKind())
    ->Unit(benchmark::kMicrosecond);

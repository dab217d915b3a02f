// Opening a workspace window on a 3840 × 2160 screen: building the window, its load
// steps (with the grid picture) and the first paint of the whole window.
#include "platform/programfolder.h"
#include "platform/resources.h"
#include "shell/navigation.h"
#include "shell/programstate.h"
#include "workspace/workspacecontroller.h"
#include "workspace/workspacewindow.h"

#include <QApplication>
#include <QPixmap>
#include <benchmark/benchmark.h>

namespace
{

class NoNavigation : public Navigation
{
public:
    void showMainMenu() override { }
    void showWorkspace(const ShapeKind &) override { }
    void showEditor() override { }
    void endProgram() override { }
};

void openWorkspace(benchmark::State &state, const ShapeKind &kind)
{
    programfolder::makeCurrent();
    ProgramState program;
    WorkspaceController controller(kind, program);
    NoNavigation navigation;
    for (auto _ : state) {
        auto *window
            = new WorkspaceWindow(controller, navigation, nullptr, nullptr, QSize(3840, 2160));
        const QPixmap firstPaint = window->grab();
        benchmark::DoNotOptimize(firstPaint.cacheKey());
        state.PauseTiming();
        delete window;
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK_CAPTURE(openWorkspace, triangles, triangleKind())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openWorkspace, quadrilaterals, quadrilateralKind())
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    initResources();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

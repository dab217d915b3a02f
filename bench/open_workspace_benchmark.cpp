// Opening a workspace window on a 3840 × 2160 screen: building the window, its load
// steps (with the grid picture, which the program decodes in the background while
// the main menu is shown) and the first paint of the whole window.
#include "platform/gridpicture.h"
#include "program/navigation.h"
#include "program/programstate.h"
#include "shapes/shapekind.h"
#include "workspace/workspacememory.h"
#include "workspace/workspacewindow.h"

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

// firstTime: the grid picture has not been decoded yet, as when a window opened
// before the background decoding finished. Each opening then asks for a slightly
// taller screen, so the picture kept from the last one never serves.
void openWorkspace(benchmark::State &state, const ShapeKind &kind, bool firstTime)
{
    ProgramState program;
    WorkspaceMemory memory(kind);
    NoNavigation navigation;
    int height = 2160;
    // The benchmark library runs a case several times (to settle the number of
    // iterations, and once per repetition), each run from 2160 again: the picture the
    // last run kept would serve this run's first openings. Asking for a picture that
    // is not there makes the program forget it.
    if (firstTime)
        (void)loadGridPicture(QStringLiteral("no-such-picture.gif"), QSize(), 0);
    for (auto _ : state) {
        if (firstTime)
            ++height;
        auto *window = new WorkspaceWindow(
            kind, memory, program, navigation, nullptr, nullptr, QSize(3840, height));
        const QPixmap firstPaint = window->grab();
        benchmark::DoNotOptimize(firstPaint.cacheKey());
        state.PauseTiming();
        delete window;
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK_CAPTURE(openWorkspace, triangles, triangleKind(), false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openWorkspace, quadrilaterals, quadrilateralKind(), false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openWorkspace, triangles_picture_not_yet_decoded, triangleKind(), true)
    ->Unit(benchmark::kMillisecond);

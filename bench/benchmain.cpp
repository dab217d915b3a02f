// The main of the in-process benchmarks: windows live off screen, from the
// program's folder, with the program's pictures registered.
#include "platform/programfolder.h"
#include "platform/resources.h"

#include <QApplication>
#include <benchmark/benchmark.h>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    initResources();
    if (!programfolder::makeCurrent())
        return 1; // the benchmarks would measure a canvas without its grid picture
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

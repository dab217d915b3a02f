// The main of the in-process benchmarks: windows live off screen, and the program's
// folder, which holds the grid pictures, is the current folder.
#include "platform/programfolder.h"

#include <QApplication>
#include <benchmark/benchmark.h>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!programfolder::makeCurrent())
        return 1; // the benchmarks would measure a canvas without its grid picture
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

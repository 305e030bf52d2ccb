#pragma once

#include <QCoreApplication>
#include <QtGlobal>

#include <benchmark/benchmark.h>

#include <type_traits>

namespace nuvra::bench {

// A benchmark program's main: the Qt application object the benchmarks need
// (QCoreApplication, QGuiApplication or QApplication), then Google Benchmark.
// Programs with a GUI application draw off screen unless a platform is chosen,
// so they run as they stand on a machine without a display.
template <typename Application>
int runBenchmarks(int argc, char** argv) {
    if constexpr (!std::is_same_v<Application, QCoreApplication>) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    Application application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace nuvra::bench

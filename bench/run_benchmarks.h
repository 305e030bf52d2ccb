#pragma once

#include <benchmark/benchmark.h>

namespace nuvra::bench {

// A benchmark program's main: the Qt application object the benchmarks need
// (QCoreApplication, QGuiApplication or QApplication), then Google Benchmark.
template <typename Application>
int runBenchmarks(int argc, char** argv) {
    Application application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace nuvra::bench

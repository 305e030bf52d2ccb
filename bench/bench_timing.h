#pragma once

// What the benchmarks time their phases with and report them as.

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <chrono>
#include <initializer_list>
#include <utility>

namespace nuvra::bench {

// Milliseconds since `start` on the steady clock.
inline double msSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Milliseconds `timer` has run.
inline double msSince(const QElapsedTimer& timer) { return double(timer.nsecsElapsed()) / 1e6; }

// Each phase's total milliseconds as a counter of its mean per iteration.
inline void reportMeanMs(benchmark::State& state, std::initializer_list<std::pair<const char*, double>> totalsMs) {
    const double iterations = double(state.iterations());
    for (const auto& [counter, totalMs] : totalsMs) state.counters[counter] = totalMs / iterations;
}

}  // namespace nuvra::bench

#pragma once

// What the benchmarks time their phases with and report them as.

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <chrono>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace nuvra::bench {

// Milliseconds since `start` on the steady clock.
inline double msSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Nanoseconds since `start` on the steady clock.
inline double nsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
}

// A step's total nanoseconds over `runs` runs set against its baseline's: the step's mean as
// `stepCounter` and the baseline's as "baseline_<unit>", both in `unit` ("us" or "ms"), and
// `ratioCounter`, the step's time over the baseline's.
inline void reportAgainstBaseline(benchmark::State& state, double runs, std::string_view unit, const char* stepCounter,
                                  double stepNs, const char* ratioCounter, double baselineNs) {
    const double scale = unit == "ms" ? 1e6 : 1e3;
    state.counters[stepCounter] = stepNs / runs / scale;
    state.counters["baseline_" + std::string(unit)] = baselineNs / runs / scale;
    state.counters[ratioCounter] = stepNs / baselineNs;
}

// Milliseconds `timer` has run.
inline double msSince(const QElapsedTimer& timer) { return double(timer.nsecsElapsed()) / 1e6; }

// Each phase's total milliseconds as a counter of its mean per iteration.
inline void reportMeanMs(benchmark::State& state, std::initializer_list<std::pair<const char*, double>> totalsMs) {
    const double iterations = double(state.iterations());
    for (const auto& [counter, totalMs] : totalsMs) state.counters[counter] = totalMs / iterations;
}

}  // namespace nuvra::bench

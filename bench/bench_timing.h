#pragma once

// What the benchmarks time their phases with and report them as.

#include <QElapsedTimer>
#include <QtGlobal>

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

// Steps on the shown views timed one at a time against the bare work of the same change,
// each step's undoing left out of the timing.

// What a timed loop measured: the mean microseconds of a step and how many steps ran.
struct TimedSteps {
    double meanUs = 0;
    qint64 steps = 0;
};

// Times `step(done)` once per benchmark iteration (`done`: the steps before it), each followed
// by `untimed()` outside the timing.
template <typename Step, typename Untimed>
TimedSteps timeEachIteration(benchmark::State& state, Step step, Untimed untimed) {
    TimedSteps timed;
    QElapsedTimer timer;
    qint64 spentNs = 0;
    for (auto _ : state) {
        timer.start();
        step(timed.steps);
        spentNs += timer.nsecsElapsed();
        ++timed.steps;
        untimed();
    }
    timed.meanUs = double(spentNs) / 1e3 / double(timed.steps);
    return timed;
}

// The mean microseconds of `step()` over `runs` runs, each followed by `untimed()` outside the timing.
template <typename Step, typename Untimed>
double meanStepUs(int runs, Step step, Untimed untimed) {
    QElapsedTimer timer;
    qint64 spentNs = 0;
    for (int k = 0; k < runs; ++k) {
        timer.start();
        step();
        spentNs += timer.nsecsElapsed();
        untimed();
    }
    return double(spentNs) / 1e3 / runs;
}

// The counters of a step on the shown views set against its bare work, each name after `prefix`:
// `<step>_us`, `bare_us`, `ratio` (their quotient) and `widgets_created` per step.
inline void reportAgainstBare(benchmark::State& state, const std::string& prefix, const std::string& step, double stepUs,
                              double bareUs, double widgetsCreated) {
    state.counters[prefix + step + "_us"] = stepUs;
    state.counters[prefix + "bare_us"] = bareUs;
    state.counters[prefix + "ratio"] = stepUs / bareUs;
    state.counters[prefix + "widgets_created"] = widgetsCreated;
}

}  // namespace nuvra::bench

#pragma once

// Timing one step at a time: a step on the shown views against the bare work of the same
// change, each step's undoing left out of the timing.

#include <QElapsedTimer>
#include <QtGlobal>

#include <benchmark/benchmark.h>

#include <string>

namespace nuvra::bench {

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

/*
 * Keeps the process-wide minimum level and output lists, and passes each accepted entry to the
 * sinks and then the adapters in registration order. The static methods share one state object
 * without locking, so calls must stay on one thread. wouldDeliver applies the same level test as
 * log, which lets a caller ask before building an entry.
 */
#include "platform/logging/log_service.h"

#include <algorithm>

namespace nuvra {

namespace {

struct State {
    LogLevel minLevel = LogLevel::trace;
    std::vector<std::shared_ptr<LogSink>> sinks{std::make_shared<ConsoleLogSink>()};
    std::vector<std::shared_ptr<LogAdapter>> adapters;
};

// Created on first use, so it is ready even for logging during static initialisation.
State& state() {
    static State instance;
    return instance;
}

template <typename T>
void removeFrom(std::vector<std::shared_ptr<T>>& list, const std::shared_ptr<T>& item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

}  // namespace

LogLevel LogService::minLogLevel() { return state().minLevel; }

void LogService::setMinLogLevel(LogLevel level) { state().minLevel = level; }

// Null is ignored. A sink added twice gets each entry twice, and one removeSink call takes out
// both.
void LogService::addSink(std::shared_ptr<LogSink> sink) {
    if (sink) state().sinks.push_back(std::move(sink));
}

void LogService::removeSink(const std::shared_ptr<LogSink>& sink) { removeFrom(state().sinks, sink); }

void LogService::addAdapter(std::shared_ptr<LogAdapter> adapter) {
    if (adapter) state().adapters.push_back(std::move(adapter));
}

void LogService::removeAdapter(const std::shared_ptr<LogAdapter>& adapter) { removeFrom(state().adapters, adapter); }

void LogService::log(const LogEntry& entry) {
    auto& s = state();
    if (entry.level < s.minLevel) return;
    // Copies: an output may register or remove outputs while being called.
    const auto sinks = s.sinks;
    for (const auto& sink : sinks) {
        try {
            sink->write(entry);
        } catch (...) {
        }
    }
    // Copied after the sinks have run, so an adapter that a sink registers during this entry still
    // receives it.
    const auto adapters = s.adapters;
    for (const auto& adapter : adapters) {
        try {
            adapter->log(entry);
        } catch (...) {
        }
    }
}

bool LogService::wouldDeliver(LogLevel level) {
    const auto& s = state();
    if (level < s.minLevel) return false;
    // Adapters have no takes(), so a single one counts as a reader of every level that passes the
    // minimum.
    if (!s.adapters.empty()) return true;
    return std::any_of(s.sinks.begin(), s.sinks.end(), [level](const auto& sink) { return sink->takes(level); });
}

void LogService::resetForTesting() { state() = State{}; }

}  // namespace nuvra

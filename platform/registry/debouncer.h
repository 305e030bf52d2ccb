#pragma once

#include "platform/common/clock.h"

#include <QObject>

#include <chrono>
#include <functional>

namespace nuvra {

// Runs an action once `delay` after the last run() call; each run() drops the
// action still waiting. Time comes from the given clock.
class Debouncer : public QObject {
public:
    explicit Debouncer(std::chrono::milliseconds delay, Clock* clock = nullptr, QObject* parent = nullptr);
    ~Debouncer() override;

    std::chrono::milliseconds delay() const { return delay_; }
    bool isPending() const { return pending_ != 0; }

    void run(std::function<void()> action);
    void cancel();

private:
    std::chrono::milliseconds delay_;
    Clock* clock_;
    Clock::CallId pending_ = 0;
};

}  // namespace nuvra

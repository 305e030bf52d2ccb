#pragma once

#include <QDateTime>

#include <QCoro/QCoroTask>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace nuvra {
class Clock;
}

namespace nuvra::attendance {

class AttendanceSyncService;
class BundleCache;
class EvidenceStore;

// A started one-shot timer; cancel() before it fires keeps it from firing.
class LoopTimer {
public:
    virtual ~LoopTimer() = default;
    virtual void cancel() = 0;
};

using LoopTimerFactory = std::function<std::unique_ptr<LoopTimer>(std::chrono::milliseconds, std::function<void()>)>;

// Timers on `clock` (which must outlive them).
LoopTimerFactory clockTimerFactory(Clock& clock);

struct OfflineLoopIntervals {
    std::chrono::milliseconds normal{60'000};
    std::chrono::milliseconds firstRetry{30'000};
    std::chrono::milliseconds longest{600'000};
    std::chrono::milliseconds bundleAge{600'000};
};

// The student app's background loop: while running it refreshes an old
// session bundle and uploads pending evidence, on a timer that backs off
// while the server cannot be reached. Exactly one timer or one tick at a time.
class OfflineCoordinator {
public:
    // The cache, sync service, store and clock must outlive the coordinator.
    OfflineCoordinator(BundleCache& bundles, AttendanceSyncService& sync, EvidenceStore& evidence, Clock& clock,
                       LoopTimerFactory timers = {}, OfflineLoopIntervals intervals = {});
    ~OfflineCoordinator();

    void start();
    // A running tick finishes but schedules nothing.
    void stop();
    // An immediate tick and a fresh timer, unless stopped.
    void onResume();

    // The delay before the next tick after the current failure count.
    std::chrono::milliseconds nextDelay() const;
    int failures() const { return failures_; }
    bool isStopped() const { return stopped_; }
    bool isTicking() const { return ticking_; }
    bool hasPendingTimer() const { return timer_ != nullptr; }

    // Runs one tick now (the loop's own entry; public for the shell's
    // resume path and for tests). A tick while one runs returns at once.
    QCoro::Task<> tick();

private:
    void schedule();
    void cancelTimer();
    QCoro::Task<bool> refreshWhenDue();

    BundleCache& bundles_;
    AttendanceSyncService& sync_;
    EvidenceStore& evidence_;
    Clock& clock_;
    LoopTimerFactory timers_;
    OfflineLoopIntervals intervals_;
    std::unique_ptr<LoopTimer> timer_;
    std::optional<QDateTime> lastRefresh_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    int failures_ = 0;
    bool ticking_ = false;
    bool stopped_ = true;
};

}  // namespace nuvra::attendance

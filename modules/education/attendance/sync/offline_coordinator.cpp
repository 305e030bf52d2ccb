/*
 * Keeps a student's session bundle fresh and the pending evidence moving, in a loop that drives
 * itself. Each tick refreshes the bundle when due, uploads what is pending, updates the failure
 * count and then starts the one-shot timer for the next tick. The ticking flag keeps ticks from
 * overlapping, and the stopped flag decides whether a finished tick starts another timer. Since
 * the coordinator may be destroyed while a tick is suspended, the tick holds a weak pointer to
 * notice it.
 */
#include "modules/education/attendance/sync/offline_coordinator.h"

#include "modules/education/attendance/data/bundle_cache.h"
#include "modules/education/attendance/data/evidence_store.h"
#include "modules/education/attendance/sync/attendance_sync_service.h"
#include "platform/common/async.h"
#include "platform/common/clock.h"

#include <QLoggingCategory>

namespace nuvra::attendance {

namespace {

Q_LOGGING_CATEGORY(lcLoop, "nuvra.education.loop")

class ClockTimer final : public LoopTimer {
public:
    ClockTimer(Clock& clock, std::chrono::milliseconds delay, std::function<void()> action)
        : clock_(clock), id_(clock.callAfter(delay, nullptr, std::move(action))) {}
    // Letting go of the timer is enough to cancel it.
    ~ClockTimer() override { cancel(); }
    void cancel() override { clock_.cancelCall(id_); }

private:
    Clock& clock_;
    Clock::CallId id_;
};

}  // namespace

LoopTimerFactory clockTimerFactory(Clock& clock) {
    return [&clock](std::chrono::milliseconds delay, std::function<void()> action) -> std::unique_ptr<LoopTimer> {
        return std::make_unique<ClockTimer>(clock, delay, std::move(action));
    };
}

OfflineCoordinator::OfflineCoordinator(BundleCache& bundles, AttendanceSyncService& sync, EvidenceStore& evidence, Clock& clock,
                                       LoopTimerFactory timers, OfflineLoopIntervals intervals)
    : bundles_(bundles),
      sync_(sync),
      evidence_(evidence),
      clock_(clock),
      timers_(timers ? std::move(timers) : clockTimerFactory(clock)),
      intervals_(intervals) {}

OfflineCoordinator::~OfflineCoordinator() {
    *alive_ = false;
    cancelTimer();
}

std::chrono::milliseconds OfflineCoordinator::nextDelay() const {
    if (failures_ == 0) return intervals_.normal;
    // Doubling stops at the cap, so no count of failures can overflow it.
    qint64 delay = intervals_.firstRetry.count();
    // With the default intervals, failures 1 to 5 give 30, 60, 120, 240 and 480 s. The sixth
    // doubles to 960 s, which the min below cuts to 600 s.
    for (int i = 1; i < failures_ && delay < intervals_.longest.count(); ++i) delay *= 2;
    return std::chrono::milliseconds(std::min(delay, qint64(intervals_.longest.count())));
}

void OfflineCoordinator::start() {
    stopped_ = false;
    // If a tick is still running from before a stop(), this one returns at once, and the running
    // tick schedules the next because the stopped flag is already cleared.
    fireAndForget(tick(), QStringLiteral("attendance loop tick"));
}

void OfflineCoordinator::stop() {
    stopped_ = true;
    cancelTimer();
}

void OfflineCoordinator::onResume() {
    if (stopped_) return;
    // The tick schedules a timer when it ends, so the old one must go first or it could fire in
    // between.
    cancelTimer();
    fireAndForget(tick(), QStringLiteral("attendance loop tick"));
}

void OfflineCoordinator::cancelTimer() {
    if (timer_) timer_->cancel();
    timer_.reset();
}

void OfflineCoordinator::schedule() {
    cancelTimer();
    timer_ = timers_(nextDelay(), [this, alive = std::weak_ptr<bool>(alive_)] {
        // A timer from a custom factory might still fire after the coordinator is gone; the weak
        // pointer turns that into nothing.
        if (alive.expired()) return;
        fireAndForget(tick(), QStringLiteral("attendance loop tick"));
    });
}

QCoro::Task<bool> OfflineCoordinator::refreshWhenDue() {
    const QDateTime now = clock_.now();
    // Exactly the bundle age still counts as fresh. Before the first successful refresh there is
    // no time to compare, so a refresh is due.
    if (lastRefresh_ && lastRefresh_->msecsTo(now) <= intervals_.bundleAge.count()) co_return true;
    try {
        auto refreshing = bundles_.refresh();
        co_await std::move(refreshing);
        // Set only on success, so a failed refresh is tried again on the next tick. The time is
        // the one taken before the request, so the age includes the request itself.
        lastRefresh_ = now;
        co_return true;
    } catch (const std::exception& error) {
        qCInfo(lcLoop) << "Bundle refresh failed:" << error.what();
        co_return false;
    }
}

QCoro::Task<> OfflineCoordinator::tick() {
    if (ticking_) co_return;
    ticking_ = true;
    const std::weak_ptr<bool> alive = alive_;
    bool failed = false;
    std::exception_ptr error;
    try {
        auto refreshing = refreshWhenDue();
        const bool refreshed = co_await std::move(refreshing);
        if (alive.expired()) co_return;
        // A failed refresh does not skip the upload below; it only makes the tick count as failed.
        failed = !refreshed;
        auto opening = evidence_.open();
        co_await std::move(opening);
        if (alive.expired()) co_return;
        if (evidence_.pendingCount() > 0) {
            auto flushing = sync_.flush();
            const SyncReport report = co_await std::move(flushing);
            // Checked after each await, before a member is touched again: the coordinator may have
            // been destroyed meanwhile.
            if (alive.expired()) co_return;
            if (report.remaining > 0) failed = true;
        }
    } catch (...) {
        if (alive.expired()) co_return;
        // Kept and rethrown last, so that an unexpected error still clears the ticking flag and
        // schedules the next tick.
        error = std::current_exception();
    }
    failures_ = failed ? failures_ + 1 : 0;
    ticking_ = false;
    if (!stopped_) schedule();
    if (error) std::rethrow_exception(error);
}

}  // namespace nuvra::attendance

/*
 * Keeps a chain of one-shot timer calls going and starts a detached tick() for each, without
 * waiting for the previous answer, so ticks may overlap. Timer ticks and refreshNow() share one
 * generation counter, which decides whose answer counts. Because a tick can outlive the service,
 * it holds a QPointer to it and checks that after waiting.
 */
#include "platform/notifications/ui/notification_realtime_service.h"

#include "platform/common/async.h"
#include "platform/common/clock.h"

namespace nuvra {

NotificationRealtimeService::NotificationRealtimeService(std::shared_ptr<NotificationCenterService> center,
                                                         std::chrono::milliseconds interval, Clock* clock, QObject* parent)
    : QObject(parent),
      center_(std::move(center)),
      interval_(interval),
      clock_(clock != nullptr ? clock : &SystemClock::instance()) {}

NotificationRealtimeService::~NotificationRealtimeService() { stop(); }

void NotificationRealtimeService::start(CountCallback onCount) {
    // Without this a second start() would leave two timer chains running.
    stop();
    fireAndForget(tick(this, onCount, false), QStringLiteral("unread count"));
    schedule(std::move(onCount));
}

void NotificationRealtimeService::schedule(CountCallback onCount) {
    timer_ = clock_->callAfter(interval_, this, [this, onCount] {
        // This call has fired, so its id is dropped before schedule() stores the next one.
        timer_ = 0;
        fireAndForget(tick(this, onCount, false), QStringLiteral("unread count"));
        schedule(onCount);
    });
}

void NotificationRealtimeService::stop() {
    if (timer_ == 0) return;
    clock_->cancelCall(timer_);
    timer_ = 0;
}

QCoro::Task<> NotificationRealtimeService::refreshNow(CountCallback onCount) {
    auto ticking = tick(this, std::move(onCount), true);
    co_await std::move(ticking);
}

QCoro::Task<> NotificationRealtimeService::tick(QPointer<NotificationRealtimeService> self, CountCallback onCount, bool force) {
    if (!self) co_return;
    const quint64 generation = ++self->tickGeneration_;
    // This copy keeps the center alive during the wait even if the service is destroyed.
    std::shared_ptr<NotificationCenterService> center = self->center_;
    ++self->inFlight_;
    std::optional<int> count;
    try {
        auto asking = center->unreadCount();
        count = co_await std::move(asking);
    } catch (...) {
        // A failed poll changes nothing; the next tick asks again.
    }
    if (!self) co_return;
    --self->inFlight_;
    // If tick 3 is still waiting when tick 4 starts, the answer of tick 3 is dropped because 3 is
    // not 4, forced or not.
    if (!count || generation != self->tickGeneration_) co_return;
    if (!force && self->lastCount_ == count) co_return;
    self->lastCount_ = count;
    if (onCount) onCount(*count);
}

}  // namespace nuvra

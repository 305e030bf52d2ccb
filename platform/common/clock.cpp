/*
 * Provides the real and the hand-driven form of one clock interface. SystemClock runs delayed
 * calls from Qt timers and so needs a running event loop, while ManualClock stores them until
 * advance() moves its time past them. Clock::sleep is built on callAfter alone and thus works with
 * either. Both hand out an id for each call, and cancelling an id that has already run or is
 * unknown does nothing.
 */
#include "platform/common/clock.h"

#include <QElapsedTimer>
#include <QTimer>

#include <coroutine>
#include <unordered_map>

namespace nuvra {

namespace {

struct SleepAwaiter {
    Clock* clock;
    std::chrono::milliseconds delay;
    // Even a zero delay suspends, so a sleeping coroutine goes on only when the clock runs the
    // call.
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) {
        // No context is passed, so no object's death can drop the call and leave the coroutine
        // suspended.
        clock->callAfter(delay, nullptr, [handle] { handle.resume(); });
    }
    void await_resume() const noexcept {}
};

}  // namespace

QCoro::Task<> Clock::sleep(std::chrono::milliseconds delay) { co_await SleepAwaiter{this, delay}; }

struct SystemClock::Impl {
    QElapsedTimer elapsed;
    QObject owner;  // parent of timers without a context
    CallId nextId = 1;
    // The QPointer turns null by itself when a timer is deleted along with its context.
    std::unordered_map<CallId, QPointer<QTimer>> timers;
};

SystemClock::SystemClock() : impl_(std::make_unique<Impl>()) { impl_->elapsed.start(); }

SystemClock::~SystemClock() = default;

SystemClock& SystemClock::instance() {
    static SystemClock clock;
    return clock;
}

QDateTime SystemClock::now() const { return QDateTime::currentDateTimeUtc(); }

// Counts from the construction of this clock, so values are good for differences and not for
// dates.
qint64 SystemClock::monotonicMs() const { return impl_->elapsed.elapsed(); }

Clock::CallId SystemClock::callAfter(std::chrono::milliseconds delay, QObject* context, std::function<void()> fn) {
    const CallId id = impl_->nextId++;
    // The timer dies with its context, which cancels the call.
    auto* timer = new QTimer(context != nullptr ? context : &impl_->owner);
    timer->setSingleShot(true);
    // Qt's default coarse timers may be off by about 5 percent.
    timer->setTimerType(Qt::PreciseTimer);
    impl_->timers.emplace(id, timer);
    QObject::connect(timer, &QTimer::timeout, timer, [this, id, timer, fn = std::move(fn)] {
        // The entry goes before fn runs, so cancelling this id from inside fn finds nothing. The
        // timer is still emitting its signal here, hence deleteLater().
        impl_->timers.erase(id);
        timer->deleteLater();
        fn();
    });
    // Removes the entry when the context dies before the timeout; after a normal run or a cancel
    // there is nothing left to erase.
    QObject::connect(timer, &QObject::destroyed, &impl_->owner, [this, id] { impl_->timers.erase(id); });
    timer->start(std::max<qint64>(0, delay.count()));
    return id;
}

void SystemClock::cancelCall(CallId id) {
    auto it = impl_->timers.find(id);
    if (it == impl_->timers.end()) return;
    QPointer<QTimer> timer = it->second;
    impl_->timers.erase(it);
    if (timer) {
        timer->stop();
        timer->deleteLater();
    }
}

ManualClock::ManualClock(QDateTime start) : wall_(start.toUTC()) {}

ManualClock::~ManualClock() = default;

QDateTime ManualClock::now() const { return wall_; }

qint64 ManualClock::monotonicMs() const { return mono_; }

Clock::CallId ManualClock::callAfter(std::chrono::milliseconds delay, QObject* context, std::function<void()> fn) {
    const CallId id = nextId_++;
    // The due time is on the monotonic scale. hasContext is stored separately because a null
    // QPointer alone cannot tell a dead context from none given.
    pending_.emplace(
        id, Pending{mono_ + std::max<qint64>(0, delay.count()), context != nullptr, QPointer<QObject>(context), std::move(fn)});
    return id;
}

void ManualClock::cancelCall(CallId id) { pending_.erase(id); }

// Runs due calls one by one, each at its own time: from 0 with calls due at 30 and 10,
// advance(50ms) runs them at 10 and 30 and ends at 50. The table is searched afresh each round, so
// a call scheduled by fn within the target runs in the same advance.
void ManualClock::advance(std::chrono::milliseconds by) {
    const qint64 target = mono_ + std::max<qint64>(0, by.count());
    for (;;) {
        // Earliest due call; ties run in the order they were scheduled.
        auto next = pending_.end();
        for (auto it = pending_.begin(); it != pending_.end(); ++it) {
            if (it->second.due <= target && (next == pending_.end() || it->second.due < next->second.due)) {
                next = it;
            }
        }
        if (next == pending_.end()) break;
        // Taken out of the table before it runs, because fn may itself schedule or cancel calls.
        Pending call = std::move(next->second);
        pending_.erase(next);
        // Both times step to the due moment first, so fn sees the time it was scheduled for.
        wall_ = wall_.addMSecs(call.due - mono_);
        mono_ = call.due;
        if (call.hasContext && call.context.isNull()) continue;
        call.fn();
    }
    wall_ = wall_.addMSecs(target - mono_);
    mono_ = target;
}

// Leaves mono_ alone, so changing the date neither triggers nor delays pending calls.
void ManualClock::setNow(const QDateTime& now) { wall_ = now.toUTC(); }

int ManualClock::pendingCalls() const { return static_cast<int>(pending_.size()); }

}  // namespace nuvra

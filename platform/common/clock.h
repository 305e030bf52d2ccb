#pragma once

#include <QDateTime>
#include <QObject>
#include <QPointer>

#include <QCoro/QCoroTask>

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace nuvra {

// Source of time for everything that depends on it, so tests can move time
// by hand instead of sleeping.
class Clock {
public:
    using CallId = std::uint64_t;

    virtual ~Clock() = default;

    // Wall-clock time, always in UTC.
    virtual QDateTime now() const = 0;
    // Milliseconds from an arbitrary origin; never goes backwards.
    virtual qint64 monotonicMs() const = 0;

    // Runs `fn` once on the event loop after `delay`, unless cancelled or
    // `context` (when given) has been destroyed. Returns an id for cancelCall().
    virtual CallId callAfter(std::chrono::milliseconds delay, QObject* context, std::function<void()> fn) = 0;
    // Cancelling an id that already ran or was cancelled does nothing.
    virtual void cancelCall(CallId id) = 0;

    // Completes after `delay` as measured by this clock.
    QCoro::Task<> sleep(std::chrono::milliseconds delay);
};

class SystemClock final : public Clock {
public:
    SystemClock();
    ~SystemClock() override;

    // The process-wide real clock.
    static SystemClock& instance();

    QDateTime now() const override;
    qint64 monotonicMs() const override;
    CallId callAfter(std::chrono::milliseconds delay, QObject* context, std::function<void()> fn) override;
    void cancelCall(CallId id) override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Test clock: time moves only through advance()/setNow(). Due calls run inside
// advance(), in due order, with now() set to their due time.
class ManualClock final : public Clock {
public:
    explicit ManualClock(QDateTime start = QDateTime(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC));
    ~ManualClock() override;

    QDateTime now() const override;
    qint64 monotonicMs() const override;
    CallId callAfter(std::chrono::milliseconds delay, QObject* context, std::function<void()> fn) override;
    void cancelCall(CallId id) override;

    void advance(std::chrono::milliseconds by);
    // Moves the wall clock only (as a user changing the system time would);
    // monotonic time and pending calls are unaffected.
    void setNow(const QDateTime& now);
    // Number of calls still waiting.
    int pendingCalls() const;

private:
    struct Pending {
        qint64 due;
        bool hasContext;
        QPointer<QObject> context;
        std::function<void()> fn;
    };
    QDateTime wall_;
    qint64 mono_ = 0;
    CallId nextId_ = 1;
    std::map<CallId, Pending> pending_;
};

}  // namespace nuvra

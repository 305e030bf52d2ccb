#pragma once

#include "platform/notifications/notification_center_service.h"

#include <QCoro/QCoroTask>

#include <QObject>
#include <QPointer>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace nuvra {

class Clock;

// Polls the unread count on a fixed interval and hands a changed count to a
// callback. Only the answer of the newest tick started is passed on, so a
// slow older answer can neither undo a newer count nor announce a false rise.
class NotificationRealtimeService : public QObject {
    Q_OBJECT
public:
    using CountCallback = std::function<void(int)>;

    // `clock` times the ticks (the system clock when null).
    NotificationRealtimeService(std::shared_ptr<NotificationCenterService> center, std::chrono::milliseconds interval,
                                Clock* clock = nullptr, QObject* parent = nullptr);
    ~NotificationRealtimeService() override;

    // Stops a running timer, ticks at once, then every interval.
    void start(CountCallback onCount);
    // Cancels the timer; a tick under way still completes.
    void stop();
    // One tick that reports the count even when it did not change.
    QCoro::Task<> refreshNow(CountCallback onCount);

    bool isRunning() const { return timer_ != 0; }
    std::chrono::milliseconds interval() const { return interval_; }
    const std::optional<int>& lastCount() const { return lastCount_; }
    const std::shared_ptr<NotificationCenterService>& center() const { return center_; }
    int ticksInFlight() const { return inFlight_; }

private:
    void schedule(CountCallback onCount);
    static QCoro::Task<> tick(QPointer<NotificationRealtimeService> self, CountCallback onCount, bool force);

    std::shared_ptr<NotificationCenterService> center_;
    std::chrono::milliseconds interval_;
    Clock* clock_;
    quint64 timer_ = 0;
    std::optional<int> lastCount_;
    quint64 tickGeneration_ = 0;
    int inFlight_ = 0;
};

}  // namespace nuvra

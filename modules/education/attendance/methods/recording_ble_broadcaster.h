#pragma once

#include "modules/education/attendance/methods/ble_broadcaster.h"

#include <QList>

namespace nuvra::attendance {

// Test double that records what it was asked, in order.
class RecordingBleBroadcaster final : public BleBroadcaster {
public:
    struct Call {
        enum class Kind { Update, Stop };
        Kind kind;
        QByteArray beacon;  // empty for Stop

        bool operator==(const Call&) const = default;
    };

    QCoro::Task<> update(QByteArray beacon) override;
    QCoro::Task<> stop() override;

    const QList<Call>& calls() const { return calls_; }
    // The beacons of the update calls, in order.
    QList<QByteArray> updates() const;
    int stops() const;
    void clear() { calls_.clear(); }

private:
    QList<Call> calls_;
};

}  // namespace nuvra::attendance

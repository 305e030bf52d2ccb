/*
 * Appends updates and stops to one list, so their order across both kinds survives; the per-kind
 * results are filtered from that list on demand, and clearing it resets them too.
 */
#include "modules/education/attendance/methods/recording_ble_broadcaster.h"

#include <algorithm>

namespace nuvra::attendance {

QCoro::Task<> RecordingBleBroadcaster::update(QByteArray beacon) {
    calls_.append({Call::Kind::Update, std::move(beacon)});
    co_return;
}

QCoro::Task<> RecordingBleBroadcaster::stop() {
    calls_.append({Call::Kind::Stop, {}});
    co_return;
}

QList<QByteArray> RecordingBleBroadcaster::updates() const {
    QList<QByteArray> beacons;
    for (const auto& call : calls_) {
        // Repeated beacons are kept, one entry for each update call.
        if (call.kind == Call::Kind::Update) beacons.append(call.beacon);
    }
    return beacons;
}

int RecordingBleBroadcaster::stops() const {
    return int(std::count_if(calls_.cbegin(), calls_.cend(), [](const Call& call) { return call.kind == Call::Kind::Stop; }));
}

}  // namespace nuvra::attendance

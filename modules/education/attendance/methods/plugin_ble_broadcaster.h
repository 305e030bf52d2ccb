#pragma once

#include "modules/education/attendance/methods/ble_advertiser.h"
#include "modules/education/attendance/methods/ble_broadcaster.h"

#include <memory>

namespace nuvra::attendance {

// Company identifier under which the beacon travels as manufacturer data.
inline constexpr quint16 kBeaconCompanyId = 0xFFFF;

// Manufacturer data only: no name, power level or service entries, so the
// packet stays within the 31-byte legacy advertising limit.
QLowEnergyAdvertisingData beaconAdvertisingData(const QByteArray& beacon);

// Refreshes the advertised beacon while advertising runs. Nothing in this
// broadcaster begins advertising; the flag is only ever cleared (by stop or by
// a failure), so update does nothing until something begins it.
class PluginBleBroadcaster final : public BleBroadcaster {
public:
    explicit PluginBleBroadcaster(std::unique_ptr<BleAdvertiser> advertiser = std::make_unique<QtBleAdvertiser>());

    QCoro::Task<> update(QByteArray beacon) override;
    QCoro::Task<> stop() override;

    bool isAdvertising() const { return advertising_; }

private:
    std::unique_ptr<BleAdvertiser> advertiser_;
    bool advertising_ = false;
};

}  // namespace nuvra::attendance

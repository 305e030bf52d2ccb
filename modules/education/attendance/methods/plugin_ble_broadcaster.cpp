/*
 * Replaces the advertised beacon by a stop followed by a start, and gives up on the first failure.
 * The advertising_ flag gates updates; stop, a failed update and the advertiser's failure handler
 * each clear it.
 */
#include "modules/education/attendance/methods/plugin_ble_broadcaster.h"

#include <QLoggingCategory>

namespace nuvra::attendance {

namespace {
Q_LOGGING_CATEGORY(lcBle, "nuvra.education.ble")
}  // namespace

QLowEnergyAdvertisingData beaconAdvertisingData(const QByteArray& beacon) {
    QLowEnergyAdvertisingData data;
    data.setManufacturerData(kBeaconCompanyId, beacon);
    data.setIncludePowerLevel(false);
    return data;
}

PluginBleBroadcaster::PluginBleBroadcaster(std::unique_ptr<BleAdvertiser> advertiser) : advertiser_(std::move(advertiser)) {
    advertiser_->setFailureHandler([this] { advertising_ = false; });
}

QCoro::Task<> PluginBleBroadcaster::update(QByteArray beacon) {
    if (!advertising_) co_return;
    bool ok = false;
    try {
        // A refused stop skips the start, and a throw from either leaves ok false.
        ok = advertiser_->stopAdvertising() && advertiser_->startAdvertising(beaconAdvertisingData(beacon));
    } catch (const std::exception& error) {
        qCWarning(lcBle) << "BLE advertising failed:" << error.what();
    }
    if (!ok) advertising_ = false;
}

QCoro::Task<> PluginBleBroadcaster::stop() {
    // Cleared first, so a stop that throws or is refused still blocks later updates.
    advertising_ = false;
    try {
        advertiser_->stopAdvertising();
    } catch (const std::exception& error) {
        qCWarning(lcBle) << "Stopping BLE advertising failed:" << error.what();
    }
    co_return;
}

}  // namespace nuvra::attendance

/*
 * Drives one lazily created QLowEnergyController, reused across starts and stops, and reports
 * errors both through return values and through a stored handler.
 */
#include "modules/education/attendance/methods/ble_advertiser.h"

#include <QLowEnergyAdvertisingParameters>
#include <QLowEnergyController>

namespace nuvra::attendance {

QtBleAdvertiser::QtBleAdvertiser() = default;

// Defined here, where QLowEnergyController is a complete type, because unique_ptr has to delete
// it.
QtBleAdvertiser::~QtBleAdvertiser() = default;

bool QtBleAdvertiser::startAdvertising(const QLowEnergyAdvertisingData& data) {
    if (!controller_) {
        controller_.reset(QLowEnergyController::createPeripheral());
        if (!controller_) return false;
        // The controller is also the context object, so this connection, which captures this, ends
        // when the controller is destroyed with its owner.
        QObject::connect(controller_.get(), &QLowEnergyController::errorOccurred, controller_.get(),
                         [this](QLowEnergyController::Error) {
                             if (onFailure_) onFailure_();
                         });
    }
    if (controller_->error() != QLowEnergyController::NoError) return false;
    controller_->startAdvertising(QLowEnergyAdvertisingParameters(), data);
    return controller_->error() == QLowEnergyController::NoError;
}

bool QtBleAdvertiser::stopAdvertising() {
    if (!controller_) return true;  // nothing was ever on air
    controller_->stopAdvertising();
    return controller_->error() == QLowEnergyController::NoError;
}

void QtBleAdvertiser::setFailureHandler(std::function<void()> onFailure) { onFailure_ = std::move(onFailure); }

}  // namespace nuvra::attendance

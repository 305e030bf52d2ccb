#pragma once

#include <QLowEnergyAdvertisingData>

#include <functional>
#include <memory>

class QLowEnergyController;

namespace nuvra::attendance {

// The platform's BLE peripheral advertising.
class BleAdvertiser {
public:
    virtual ~BleAdvertiser() = default;

    // False when the platform refused at once.
    virtual bool startAdvertising(const QLowEnergyAdvertisingData& data) = 0;
    virtual bool stopAdvertising() = 0;
    // Called when the platform reports an advertising failure later on.
    virtual void setFailureHandler(std::function<void()> onFailure) = 0;
};

// Qt Bluetooth peripheral role. The controller is created on first start, so
// a device that never advertises never opens its Bluetooth adapter.
class QtBleAdvertiser final : public BleAdvertiser {
public:
    QtBleAdvertiser();
    ~QtBleAdvertiser() override;

    bool startAdvertising(const QLowEnergyAdvertisingData& data) override;
    bool stopAdvertising() override;
    void setFailureHandler(std::function<void()> onFailure) override;

private:
    std::unique_ptr<QLowEnergyController> controller_;
    std::function<void()> onFailure_;
};

}  // namespace nuvra::attendance

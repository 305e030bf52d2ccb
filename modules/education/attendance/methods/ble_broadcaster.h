#pragma once

#include <QByteArray>

#include <QCoro/QCoroTask>

namespace nuvra::attendance {

// Hands the current 24-byte beacon to BLE advertising. Neither call fails.
class BleBroadcaster {
public:
    virtual ~BleBroadcaster() = default;

    virtual QCoro::Task<> update(QByteArray beacon) = 0;
    virtual QCoro::Task<> stop() = 0;
};

}  // namespace nuvra::attendance

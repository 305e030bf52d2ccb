#pragma once

#include <QCoro/QCoroTask>

#include <QObject>
#include <QString>

#include <optional>

namespace nuvra {

// What the back end is told about the device a push token belongs to.
struct PushDeviceInfo {
    QString deviceName;
    QString deviceType;
    QString platformOs;
    QString appVersion;

    bool operator==(const PushDeviceInfo&) const = default;
};

// Where push tokens come from. `onTokenRefresh` announces every new token to
// any number of listeners.
class PushTokenSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual bool isSupported() const = 0;
    // The current token, or none.
    virtual QCoro::Task<std::optional<QString>> currentToken() = 0;
    virtual PushDeviceInfo deviceInfo() const = 0;

signals:
    void onTokenRefresh(const QString& token);
};

}  // namespace nuvra

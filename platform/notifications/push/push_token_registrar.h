#pragma once

#include "platform/notifications/push/api_push_token_gateway.h"
#include "platform/notifications/push/push_token_source.h"

#include <QCoro/QCoroTask>

#include <QMetaObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace nuvra {

class PreferenceStore;

// Keeps this device's push token registered with the back end for the
// signed-in person and takes it back at logout. Nothing it does ever fails
// for its caller: every failure goes to the debug console.
class PushTokenRegistrar {
public:
    static constexpr char kDeviceIdKey[] = "nuvra.push.device_id";

    // Gives the installation's device id; throws when it cannot.
    using DeviceIdProvider = std::function<QString()>;

    PushTokenRegistrar(std::shared_ptr<PushTokenSource> source, ApiPushTokenGateway gateway, DeviceIdProvider deviceId);
    ~PushTokenRegistrar();
    PushTokenRegistrar(const PushTokenRegistrar&) = delete;
    PushTokenRegistrar& operator=(const PushTokenRegistrar&) = delete;

    // The process's registrar, made on first use with no push source.
    static PushTokenRegistrar& instance();
    // Tests only: the next instance() is `replacement` (none: made as usual).
    static void resetForTesting(std::unique_ptr<PushTokenRegistrar> replacement = {});

    // Registers the source's current token and follows its refreshes.
    QCoro::Task<> sync();
    // Registers one token unless it is empty or already registered.
    QCoro::Task<> registerToken(QString token);
    // Stops following refreshes and removes this device's token.
    QCoro::Task<> unregister();

    // The installation's id from `store`: made once as "push-" plus a version 4
    // UUID and kept under kDeviceIdKey. Throws when it cannot be stored.
    static QString storedDeviceId(PreferenceStore& store);

    bool followsRefreshes() const { return bool(subscription_); }
    const std::optional<QString>& lastRegisteredToken() const { return lastRegisteredToken_; }

private:
    std::shared_ptr<PushTokenSource> source_;
    ApiPushTokenGateway gateway_;
    DeviceIdProvider deviceId_;
    QMetaObject::Connection subscription_;
    std::optional<QString> lastRegisteredToken_;
    // Registrations started from refreshes check it before they touch the registrar.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace nuvra

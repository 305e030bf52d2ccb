/*
 * Keeps the back end's record of this device's push token in step with the source. A sync asks for
 * the current token, registers it if it is new and then subscribes to refreshes, which go through
 * the same registration step. Unregistering ends the subscription and removes the token. The last
 * registered token links these paths: it suppresses duplicates and decides whether there is
 * anything to remove. Errors are caught inside each coroutine and logged, so awaiting one does not
 * throw them.
 */
#include "platform/notifications/push/push_token_registrar.h"

#include "platform/common/async.h"
#include "platform/common/preference_store.h"
#include "platform/notifications/push/no_push_token_source.h"

#include <QDebug>
#include <QUuid>

#include <exception>
#include <stdexcept>

namespace nuvra {

namespace {

// Holds the process's registrar for both instance() and resetForTesting(). Null means the next
// instance() builds the default.
std::unique_ptr<PushTokenRegistrar>& slot() {
    static std::unique_ptr<PushTokenRegistrar> registrar;
    return registrar;
}

QString errorText(const std::exception_ptr& error) {
    try {
        // Rethrowing is how the message inside an exception_ptr can be reached.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}

// The debug console, not the application log: nothing here is the person's concern.
void reportToConsole(const char* prefix, const std::exception_ptr& error) {
    qDebug().noquote() << QString::fromLatin1(prefix) + errorText(error);
}

std::unique_ptr<PushTokenRegistrar> makeDefault() {
    auto preferences = std::make_shared<SettingsPreferenceStore>();
    // The lambda shares ownership of the preferences and reads the id when a registration needs
    // it, not when the registrar is built.
    return std::make_unique<PushTokenRegistrar>(NoPushTokenSource::shared(), ApiPushTokenGateway(PlatformApiClient()),
                                                [preferences] { return PushTokenRegistrar::storedDeviceId(*preferences); });
}

}  // namespace

PushTokenRegistrar::PushTokenRegistrar(std::shared_ptr<PushTokenSource> source, ApiPushTokenGateway gateway,
                                       DeviceIdProvider deviceId)
    : source_(std::move(source)), gateway_(std::move(gateway)), deviceId_(std::move(deviceId)) {}

// Suspended coroutines hold their own copy of the flag's pointer, so they can still read false
// after the registrar is gone.
PushTokenRegistrar::~PushTokenRegistrar() {
    *alive_ = false;
    QObject::disconnect(subscription_);
}

PushTokenRegistrar& PushTokenRegistrar::instance() {
    auto& registrar = slot();
    if (!registrar) registrar = makeDefault();
    return *registrar;
}

void PushTokenRegistrar::resetForTesting(std::unique_ptr<PushTokenRegistrar> replacement) { slot() = std::move(replacement); }

QString PushTokenRegistrar::storedDeviceId(PreferenceStore& store) {
    const QString key = QString::fromLatin1(kDeviceIdKey);
    // An empty stored value counts as missing and is replaced.
    if (const std::optional<QString> stored = store.getString(key); stored && !stored->isEmpty()) return *stored;
    // createUuid gives a random (version 4) UUID.
    const QString made = QStringLiteral("push-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    // An id that was not saved would differ on the next call, and a later removal would then name
    // another device than the registration did.
    if (!store.setString(key, made)) throw std::runtime_error("the device id could not be stored");
    return made;
}

QCoro::Task<> PushTokenRegistrar::sync() {
    if (!source_->isSupported()) co_return;
    const std::shared_ptr<bool> alive = alive_;
    std::exception_ptr failure;
    try {
        auto asking = source_->currentToken();
        const std::optional<QString> token = co_await std::move(asking);
        // The registrar may have been destroyed during the wait, so the flag is checked before any
        // member is touched.
        if (!*alive) co_return;
        if (token && !token->isEmpty()) {
            auto registering = registerToken(*token);
            co_await std::move(registering);
            if (!*alive) co_return;
        }
        // Subscribes even when there was no token, since one may arrive later as a refresh. The
        // check keeps repeated syncs from subscribing twice. An exception from currentToken()
        // skips this step, and the next sync tries again.
        if (!subscription_) {
            subscription_ = QObject::connect(source_.get(), &PushTokenSource::onTokenRefresh, source_.get(),
                                             [this, alive](const QString& refreshed) {
                                                 if (!*alive) return;
                                                 fireAndForget(registerToken(refreshed), QStringLiteral("push token refresh"));
                                             });
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) reportToConsole("[PUSH] token sync failed: ", failure);
}

QCoro::Task<> PushTokenRegistrar::registerToken(QString token) {
    if (token.isEmpty() || token == lastRegisteredToken_) co_return;
    const std::shared_ptr<bool> alive = alive_;
    std::exception_ptr failure;
    try {
        // Inside the try because the provider can throw; nothing is sent then.
        const QString deviceId = deviceId_();
        auto sending = gateway_.registerToken(deviceId, source_->deviceInfo(), token);
        co_await std::move(sending);
        // Set only after the request succeeded, so a failed token is not taken for a duplicate and
        // the next sync sends it again.
        if (*alive) lastRegisteredToken_ = token;
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) reportToConsole("[PUSH] token registration failed: ", failure);
}

QCoro::Task<> PushTokenRegistrar::unregister() {
    if (subscription_) {
        QObject::disconnect(subscription_);
        subscription_ = {};
    }
    // Forgotten before the request goes out, whatever its result. If the DELETE for "tok-1" fails
    // with 503, the next sync still registers "tok-1" instead of skipping it.
    const std::optional<QString> token = std::exchange(lastRegisteredToken_, std::nullopt);
    if (!source_->isSupported() || !token) co_return;
    std::exception_ptr failure;
    try {
        const QString deviceId = deviceId_();
        auto sending = gateway_.unregister(deviceId);
        co_await std::move(sending);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) reportToConsole("[PUSH] token unregister failed: ", failure);
}

}  // namespace nuvra

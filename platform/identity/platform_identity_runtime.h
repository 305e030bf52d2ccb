#pragma once

#include "platform/common/async.h"
#include "platform/common/clock.h"
#include "platform/common/json.h"
#include "platform/common/preference_store.h"
#include "platform/common/secure_store.h"
#include "platform/identity/runtime_context.h"
#include "platform/identity/session_mode.h"
#include "platform/identity/value_notifier.h"
#include "platform/identity/web_session_storage_adapter.h"
#include "platform/network/platform_api_client.h"
#include "platform/network/session_source.h"

#include <QCoro/QCoroTask>

#include <QDateTime>
#include <QMap>
#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace nuvra {

struct HttpResponse;

// What the runtime is built from; every member has a production default.
struct IdentityRuntimeDependencies {
    Clock* clock = nullptr;                        // the system clock
    std::shared_ptr<SecureStore> secureStore;      // the platform keychain
    std::shared_ptr<PreferenceStore> preferences;  // the application's settings file
    std::optional<QString> identityBaseUrl;        // NuvraAppConfig::identityApiBaseUrl()
    std::chrono::milliseconds requestTimeout{10000};
    RetryDelay retryDelay;  // the clock's wait
    // Unregisters this device's push token; none: the desktop holds no token.
    std::function<QCoro::Task<>()> unregisterPushToken;
};

// The signed-in session: tokens, renewal, the published runtime context and
// the signals the client reacts to. One per process.
class PlatformIdentityRuntime final : public QObject, public SessionSource {
    Q_OBJECT
public:
    static constexpr std::chrono::seconds kPushUnregisterLimit{3};
    static constexpr qint64 kDefaultLifetimeSeconds = 900;
    // How long a failed removal of a stored session waits before it is tried again.
    static constexpr std::chrono::seconds kRemovalRetryDelay{30};

    // Created on first use and installed as the interceptors' session.
    static PlatformIdentityRuntime& instance();
    // Tests only: a fresh runtime built from `dependencies`, offline mode
    // off and the in-memory session mirror emptied.
    static void resetForTesting(IdentityRuntimeDependencies dependencies = {});

    // Working on the last user's cached context without a confirmed session.
    static ValueNotifier<bool>& offlineModeNotifier();

    ValueNotifier<std::optional<RuntimeContext>> currentContextNotifier;
    ValueNotifier<bool> authenticationRequiredNotifier{false};

    const std::optional<RuntimeContext>& currentContext() const { return currentContextNotifier.value(); }
    const std::optional<QString>& activeUserId() const { return activeUserId_; }
    // Changes whenever a session is established or cleared.
    quint64 sessionGeneration() const { return sessionGeneration_; }
    const std::optional<QString>& refreshToken() const { return refreshToken_; }
    std::optional<QString> accessTokenValue() const { return accessToken_; }
    SessionMode sessionMode() const { return sessionMode_; }
    const std::optional<QDateTime>& accessTokenExpiry() const { return expiry_; }
    bool isContextLoading() const { return isContextLoading_; }
    const std::optional<QString>& contextError() const { return contextError_; }
    bool isSwitchInProgress() const { return switchInProgress_; }
    bool isRenewalScheduled() const { return refreshTimer_.has_value(); }
    bool isRemovalRetryScheduled() const { return removalRetry_.has_value(); }

    // The preference flag that marks `userId`'s stored session as ended: set
    // while its removal from the secure store keeps failing, so it is never
    // restored.
    static QString revokedSessionKey(const QString& userId);

    // SessionSource
    QString accessToken() const override { return accessToken_.value_or(QString()); }
    QString organizationId() const override;
    QString tenantId() const override;
    bool refreshRejected() const override { return refreshRejected_; }
    // Single-flight: callers arriving while a renewal runs share its answer.
    QCoro::Task<bool> refreshAccessToken() override;
    // Clears the session with authentication required.
    void handleAuthenticationFailure() override;

    QCoro::Task<> initializeRuntime();
    // Takes over a session just obtained by a sign-in. The mode decides what
    // is kept beyond the process (an unknown name counts as thisDeviceOnly).
    QCoro::Task<> establishAuthenticatedSession(QString accessToken, qint64 lifetimeSeconds, QString savedIdentity,
                                                std::optional<QString> refreshToken, QString sessionModeName, QString userId);
    QCoro::Task<RuntimeContext> fetchRuntimeContext(std::optional<QString> userId = std::nullopt);
    // Publishes only when the authorization part changed; true when it did.
    QCoro::Task<bool> refreshContextInBackground();
    void updateContextFromMap(const Json& map);
    void cachePlatformContextMap(const Json& map);
    QCoro::Task<std::optional<Json>> readCachedPlatformContextMap();
    void setActiveUserId(const QString& userId);
    QCoro::Task<RuntimeContext> switchContext(std::optional<QString> facilityId,
                                              std::optional<QString> targetOrganizationId = std::nullopt);
    // Never fails; does not raise authenticationRequiredNotifier.
    QCoro::Task<> logout();
    // "saved_identity" and "session_mode".
    QCoro::Task<QMap<QString, QString>> loadSavedIdentityPreferences();

    static bool authorizationChanged(const RuntimeContext& previous, const RuntimeContext& next);

    // Installed by the notifications subsystem; logout waits for it at most 3 s.
    void setPushTokenUnregistrar(std::function<QCoro::Task<>()> unregister) { unregisterPushToken_ = std::move(unregister); }

    const PlatformApiClient& identityClient() const { return identityClient_; }
    Clock& clock() const { return clock_; }
    // What this runtime was built from (other identity-base clients follow it).
    const IdentityRuntimeDependencies& dependencies() const { return dependencies_; }

signals:
    // The session ended (logout, refusal, authentication failure).
    void sessionCleared();
    // The signed-in user's id changed (empty: nobody is signed in).
    void signedInUserChanged(const QString& userId);
    // A "keep me signed in" session could not be written to the secure
    // store: it lasts only as long as this process. Once per session.
    void sessionNotKept();

private:
    explicit PlatformIdentityRuntime(IdentityRuntimeDependencies dependencies);

    QCoro::Task<bool> runRenewal();
    QCoro::Task<bool> exchangeRefreshToken();
    QCoro::Task<HttpResponse> send(QString method, QString path, std::optional<Json> body, bool skipTokenRefresh);
    QCoro::Task<> clearLocalSession(bool authenticationRequired);
    // Writes one key of a kept session; a failure is reported (once).
    QCoro::Task<bool> keep(QString key, QString value);
    void reportNotKept();
    // Removes `userId`'s session from the secure store; while that fails the
    // session is marked revoked and the removal is tried again later.
    QCoro::Task<bool> forgetStoredSession(QString userId);
    void scheduleRemovalRetry(const QString& userId);
    void cancelRemovalRetry();
    void markRevoked(const QString& userId, bool revoked);
    bool isRevoked(const QString& userId) const;
    void recordExpiry(qint64 lifetimeSeconds);
    void scheduleRenewal(qint64 lifetimeSeconds);
    void cancelRenewal();
    void setUser(std::optional<QString> userId);
    void publish(std::optional<RuntimeContext> context);
    qint64 nowSeconds() const;

    IdentityRuntimeDependencies dependencies_;
    Clock& clock_;
    std::shared_ptr<SecureStore> secureStore_;
    std::shared_ptr<PreferenceStore> preferences_;
    WebSessionStorageAdapter store_;
    PlatformApiClient identityClient_;
    std::function<QCoro::Task<>()> unregisterPushToken_;

    SharedTask<bool> renewal_;
    std::optional<Clock::CallId> refreshTimer_;
    std::optional<Clock::CallId> removalRetry_;
    bool notKeptReported_ = false;
    bool refreshRejected_ = false;
    bool isContextLoading_ = false;
    std::optional<QString> contextError_;
    std::optional<QString> activeUserId_;
    std::optional<QString> accessToken_;
    std::optional<QString> refreshToken_;
    std::optional<QDateTime> expiry_;
    SessionMode sessionMode_ = SessionMode::thisDeviceOnly;
    bool switchInProgress_ = false;
    // Changes whenever a session is established or cleared, so an answer
    // that arrives for an earlier session is dropped.
    quint64 sessionGeneration_ = 0;
};

}  // namespace nuvra

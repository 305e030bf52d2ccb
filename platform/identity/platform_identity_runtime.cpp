/*
 * Runs the signed-in session of the process: restores it at start-up, establishes a new one,
 * renews its access token, loads and switches the runtime context, and ends it. Calls use the
 * tokens in memory; the secure store is given a copy only in modes that keep tokens. A successful
 * renewal sets the timer for the next and refreshes the context in the background, while a refusal
 * leads into clearLocalSession. Establishing and clearing both raise sessionGeneration_, which
 * renewal and logout compare after their network waits to drop an answer that belongs to an
 * earlier session.
 */
#include "platform/identity/platform_identity_runtime.h"

#include "core/config/nuvra_app_config.h"
#include "platform/cache/platform_cache_manager.h"
#include "platform/common/error_kinds.h"
#include "platform/identity/context_format_error.h"
#include "platform/identity/session_keys.h"
#include "platform/logging/nuvra_logger.h"
#include "platform/network/http_client.h"
#include "platform/network/http_exception.h"

#include <QPointer>

#include <stdexcept>

namespace nuvra {

namespace {

// The pointer must hold an exception, since rethrowing a null one is undefined. HttpException is
// caught first so that its own message is used instead of the general what() text.
QString failureText(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const HttpException& httpError) {
        return httpError.message();
    } catch (const std::exception& other) {
        return QString::fromUtf8(other.what());
    } catch (...) {
        return QStringLiteral("Unknown error");
    }
}

const QString kLog = QStringLiteral("[IDENTITY_RUNTIME] ");

QString key(const char* name) { return QString::fromLatin1(name); }

std::shared_ptr<PlatformIdentityRuntime>& instanceSlot() {
    // Never destroyed: the runtime lives as long as the process.
    static auto* slot = new std::shared_ptr<PlatformIdentityRuntime>();
    return *slot;
}

IdentityRuntimeDependencies& pendingDependencies() {
    static auto* dependencies = new IdentityRuntimeDependencies();
    return *dependencies;
}

PlatformApiClientOptions identityClientOptions(const IdentityRuntimeDependencies& dependencies, Clock& clock) {
    PlatformApiConfig config;
    config.configuredBaseUrl = dependencies.identityBaseUrl.value_or(NuvraAppConfig::identityApiBaseUrl());
    config.connectTimeout = config.sendTimeout = config.receiveTimeout = dependencies.requestTimeout;
    config.maxRetries = 3;
    PlatformApiClientOptions options;
    options.config = config;
    // Through instance(): a call still in flight may outlive a runtime replaced in tests.
    options.refreshTokenCallback = [] { return PlatformIdentityRuntime::instance().refreshAccessToken(); };
    options.clock = &clock;
    options.retryDelay = dependencies.retryDelay;
    return options;
}

// Tries the form with milliseconds first, which is the one recordExpiry writes. Missing or
// unreadable text gives none, and initializeRuntime takes that as not expired.
std::optional<QDateTime> parseExpiry(const std::optional<QString>& text) {
    if (!text || text->isEmpty()) return std::nullopt;
    QDateTime parsed = QDateTime::fromString(*text, Qt::ISODateWithMs);
    if (!parsed.isValid()) parsed = QDateTime::fromString(*text, Qt::ISODate);
    if (!parsed.isValid()) return std::nullopt;
    return parsed.toUTC();
}

// These statuses are taken as the server's final word on the refresh token and end the session.
// Others, such as 500 or 429, count as passing trouble: the session stays and the renewal is tried
// again.
bool isRefusal(int status) { return status == 400 || status == 401 || status == 403; }

// "expires_in" through its text form; 900 when missing or not a whole number.
qint64 lifetimeOf(const Json& body) {
    bool ok = false;
    // A number and a quoted number read alike, so 600 gives 600 either way, while 12.5 gives the
    // default. Zero passes through here as a whole number; recordExpiry then replaces it with the
    // default.
    const qint64 seconds = readText(body, "expires_in").toLongLong(&ok);
    return ok ? seconds : PlatformIdentityRuntime::kDefaultLifetimeSeconds;
}

bool nonEmpty(const std::optional<QString>& text) { return text && !text->isEmpty(); }

// Not found and failed look the same after this, so a caller that must tell them apart has to
// check isFailed first, as initializeRuntime does.
std::optional<QString> valueOf(const SecureRead& read) {
    return read.isFound() ? std::optional<QString>(read.value()) : std::nullopt;
}

// What a session leaves in the secure store (the saved identity and the
// mode are the sign-in form's, not the session's).
constexpr const char* kStoredSessionKeys[] = {sessionkeys::activeUserId, sessionkeys::accessToken, sessionkeys::refreshToken,
                                              sessionkeys::accessTokenExpiresAt, sessionkeys::cachedPlatformContext};

}  // namespace

// Builds the runtime on first use, from the dependencies pending at that moment; changing those
// later does not reach a runtime that already exists.
PlatformIdentityRuntime& PlatformIdentityRuntime::instance() {
    auto& slot = instanceSlot();
    if (!slot) {
        slot.reset(new PlatformIdentityRuntime(pendingDependencies()));
        SessionSource::setCurrent(slot);
    }
    return *slot;
}

// The timers are cancelled while the runtime still exists, and SessionSource is detached before
// the slot lets go. The new dependencies are only parked for the next instance() call. The
// in-memory web storage and the offline flag belong to the process, not to the runtime, so they
// would otherwise carry over into the next test.
void PlatformIdentityRuntime::resetForTesting(IdentityRuntimeDependencies dependencies) {
    auto& slot = instanceSlot();
    if (slot) {
        slot->cancelRenewal();
        slot->cancelRemovalRetry();
        SessionSource::setCurrent(nullptr);
        slot.reset();
    }
    pendingDependencies() = std::move(dependencies);
    WebSessionStorageAdapter::inMemorySessionStorage().clear();
    offlineModeNotifier().setValue(false);
}

ValueNotifier<bool>& PlatformIdentityRuntime::offlineModeNotifier() {
    static auto* notifier = new ValueNotifier<bool>(false);
    return *notifier;
}

// A dependency left out is replaced by the real one: the system clock, the keychain store or the
// settings store. A clock that is passed in is not owned, so it must outlive the runtime.
PlatformIdentityRuntime::PlatformIdentityRuntime(IdentityRuntimeDependencies dependencies)
    : dependencies_(dependencies),
      clock_(dependencies.clock != nullptr ? *dependencies.clock : SystemClock::instance()),
      secureStore_(dependencies.secureStore ? dependencies.secureStore
                                            : std::make_shared<KeychainSecureStore>(QStringLiteral("nuvra"))),
      preferences_(dependencies.preferences ? dependencies.preferences : std::make_shared<SettingsPreferenceStore>()),
      store_(secureStore_),
      identityClient_(identityClientOptions(dependencies, clock_)),
      unregisterPushToken_(std::move(dependencies.unregisterPushToken)) {
    // Keeps the address the client settled on, since the dependencies may have named none.
    dependencies_.identityBaseUrl = identityClient_.config().baseUrl();
}

QString PlatformIdentityRuntime::organizationId() const {
    return currentContext() ? currentContext()->execution.organizationId : QString();
}

QString PlatformIdentityRuntime::tenantId() const { return currentContext() ? currentContext()->execution.tenantId : QString(); }

qint64 PlatformIdentityRuntime::nowSeconds() const { return clock_.now().toSecsSinceEpoch(); }

// An empty id counts as no user. The signal goes out only on a real change and after the new value
// is set, so a listener that asks the runtime sees the same user the signal names; signed out is
// sent as an empty text.
void PlatformIdentityRuntime::setUser(std::optional<QString> userId) {
    if (userId && userId->isEmpty()) userId.reset();
    if (userId == activeUserId_) return;
    activeUserId_ = std::move(userId);
    emit signedInUserChanged(activeUserId_.value_or(QString()));
}

void PlatformIdentityRuntime::publish(std::optional<RuntimeContext> context) {
    currentContextNotifier.setValue(std::move(context));
}

// --- restore and establish -------------------------------------------------

QCoro::Task<> PlatformIdentityRuntime::initializeRuntime() {
    // Set once a cached context has been published. Without one there is nothing to work on
    // offline, so offline mode is not switched on below.
    bool cachedFound = false;
    try {
        auto readingUser = store_.read(key(sessionkeys::activeUserId));
        const SecureRead userRead = co_await std::move(readingUser);
        auto readingAccess = store_.read(key(sessionkeys::accessToken));
        const SecureRead accessRead = co_await std::move(readingAccess);
        auto readingRefresh = store_.read(key(sessionkeys::refreshToken));
        const SecureRead refreshRead = co_await std::move(readingRefresh);
        auto readingMode = store_.read(key(sessionkeys::sessionMode));
        const SecureRead modeRead = co_await std::move(readingMode);
        auto readingExpiry = store_.read(key(sessionkeys::accessTokenExpiresAt));
        const SecureRead expiryRead = co_await std::move(readingExpiry);
        // Half a session is no session: the stored one stays for a later
        // start, and this one begins signed out.
        for (const SecureRead* read : {&userRead, &accessRead, &refreshRead, &modeRead, &expiryRead}) {
            // A key that is simply not there is no failure; it goes on as an empty value.
            if (read->isFailed()) {
                NuvraLogger::warning(kLog + QStringLiteral("The secure store could not be read; the session is not "
                                                           "restored and the user signs in again."));
                co_return;
            }
        }
        const std::optional<QString> storedUser = valueOf(userRead);
        const std::optional<QString> storedAccess = valueOf(accessRead);
        const std::optional<QString> storedRefresh = valueOf(refreshRead);
        const std::optional<QString> storedMode = valueOf(modeRead);
        const std::optional<QString> storedExpiry = valueOf(expiryRead);
        // The mark stands for a session that has ended but could not be removed from the store. It
        // is checked before any member is set, so nothing of that session reaches memory, and the
        // removal is tried once more.
        if (nonEmpty(storedUser) && isRevoked(*storedUser)) {
            NuvraLogger::warning(kLog + QStringLiteral("The stored session was ended earlier and is not restored."));
            auto forgetting = forgetStoredSession(*storedUser);
            co_await std::move(forgetting);
            co_return;
        }

        accessToken_ = storedAccess;
        refreshToken_ = storedRefresh;
        // A missing or unknown mode name falls back to thisDeviceOnly, as it does in
        // establishAuthenticatedSession.
        sessionMode_ = sessionModeFromName(storedMode.value_or(QString())).value_or(SessionMode::thisDeviceOnly);
        expiry_ = parseExpiry(storedExpiry);
        setUser(storedUser);
        NuvraLogger::info(kLog + QStringLiteral("Initialized runtime storage. Restored activeUserId: ") +
                          activeUserId_.value_or(QStringLiteral("none")) + QStringLiteral(" | mode: ") +
                          storedMode.value_or(QStringLiteral("none")));
        if (!nonEmpty(activeUserId_)) co_return;

        auto readingCache = readCachedPlatformContextMap();
        const std::optional<Json> cached = co_await std::move(readingCache);
        if (cached) {
            // The cached context is published before the network is tried, so there is something
            // to show during a slow or failed start. A cache that does not parse is only logged,
            // and the start goes on without it.
            try {
                publish(RuntimeContext::fromJson(*cached, nowSeconds()));
                cachedFound = true;
            } catch (const std::exception& error) {
                NuvraLogger::warning(kLog + QStringLiteral("Failed to parse RuntimeContext from response map: ") +
                                     QString::fromUtf8(error.what()));
            }
        }

        std::optional<QString> failure;
        try {
            // An expiry equal to the present moment already counts as expired: at 12:00:00 a token
            // ending at 12:00:00 is renewed, one ending at 12:00:01 is used as it is. With no
            // known expiry the held token is used too, and the server decides.
            const bool expired = expiry_ && *expiry_ <= clock_.now();
            bool renewed = false;
            const bool heldValid = nonEmpty(accessToken_) && !expired;
            if (!heldValid && nonEmpty(refreshToken_)) {
                if (storesTokens(sessionMode_)) {
                    auto renewing = refreshAccessToken();
                    renewed = co_await std::move(renewing);
                } else {
                    // Left behind under a mode that keeps nothing: no session
                    // of this process, so nothing to renew.
                    refreshRejected_ = true;
                    NuvraLogger::warning(kLog + QStringLiteral("Stored tokens of a session that was not kept are dropped."));
                    auto clearing = clearLocalSession(true);
                    co_await std::move(clearing);
                }
            }
            if (nonEmpty(accessToken_) && (heldValid || renewed)) {
                // A successful renewal has already set its own timer, so only a token taken over
                // from the store needs one here. With no known expiry the default lifetime is
                // assumed.
                if (!renewed) {
                    const qint64 left = expiry_ ? clock_.now().secsTo(*expiry_) : kDefaultLifetimeSeconds;
                    scheduleRenewal(left);
                }
                auto fetching = fetchRuntimeContext(activeUserId_);
                co_await std::move(fetching);
                offlineModeNotifier().setValue(false);
            } else if (cachedFound && !refreshRejected_ && allowsOfflineWork(sessionMode_)) {
                // Reached when no usable token could be had without the server refusing one, for
                // example when the renewal found no network. After a refusal clearLocalSession has
                // already withdrawn the cached context, so refreshRejected_ keeps offline mode
                // off.
                offlineModeNotifier().setValue(true);
            }
        } catch (const std::exception& error) {
            failure = QString::fromUtf8(error.what());
        } catch (...) {
            failure = QStringLiteral("unknown error");
        }
        if (failure) {
            // A context fetch that fails with a good token ends up here, under the same conditions
            // for offline work as a failed renewal.
            if (cachedFound && !refreshRejected_ && allowsOfflineWork(sessionMode_)) offlineModeNotifier().setValue(true);
            NuvraLogger::warning(kLog + QStringLiteral("Startup network unreachable — staying in offline mode for last user: ") +
                                 *failure);
        }
    } catch (const std::exception& error) {
        NuvraLogger::error(kLog + QStringLiteral("Runtime initialization failed: ") + QString::fromUtf8(error.what()));
    } catch (...) {
        NuvraLogger::error(kLog + QStringLiteral("Runtime initialization failed."));
    }
}

QCoro::Task<> PlatformIdentityRuntime::establishAuthenticatedSession(QString accessToken, qint64 lifetimeSeconds,
                                                                     QString savedIdentity, std::optional<QString> refreshToken,
                                                                     QString modeName, QString userId) {
    // Raised before any wait, so a renewal or logout still waiting for its answer finds a
    // different number and leaves this session alone.
    ++sessionGeneration_;
    cancelRenewal();
    // A removal still pending for an earlier session must not strike this one.
    cancelRemovalRetry();
    notKeptReported_ = false;
    // The members are set before the first co_await, so calls made while the store is still being
    // written already use the new session.
    accessToken_ = accessToken;
    refreshToken_ = refreshToken;
    sessionMode_ = sessionModeFromName(modeName).value_or(SessionMode::thisDeviceOnly);
    setUser(userId);
    authenticationRequiredNotifier.setValue(false);
    offlineModeNotifier().setValue(false);
    refreshRejected_ = false;
    contextError_.reset();

    // Copied because another sign-in can change sessionMode_ while the writes below are waiting.
    const SessionMode mode = sessionMode_;
    if (storesTokens(mode)) {
        auto w1 = keep(key(sessionkeys::activeUserId), userId);
        bool kept = co_await std::move(w1);
        auto w2 = keep(key(sessionkeys::accessToken), accessToken);
        // The co_await stands on the left so that the write is made even when an earlier one
        // failed; with kept first, && would skip it.
        kept = co_await std::move(w2) && kept;
        if (nonEmpty(refreshToken)) {
            auto w3 = keep(key(sessionkeys::refreshToken), *refreshToken);
            kept = co_await std::move(w3) && kept;
        } else {
            // An older refresh token has to go, or the next start would pair it with this
            // session's access token.
            auto r3 = store_.remove(key(sessionkeys::refreshToken));
            kept = co_await std::move(r3) && kept;
        }
        // The stored session is this one now; a mark left by an earlier
        // failed removal would keep it from being restored.
        if (kept) markRevoked(userId, false);
    } else {
        // Nothing of an earlier kept session may outlive this one.
        auto readingStored = store_.read(key(sessionkeys::activeUserId));
        const SecureRead storedUser = co_await std::move(readingStored);
        // The store may hold another person's session, so the removal and its mark go under the id
        // found there, and under the new user's id only when none is found.
        auto forgetting = forgetStoredSession(storedUser.isFound() ? storedUser.value() : userId);
        co_await std::move(forgetting);
    }
    // The saved identity follows its own mode rule, apart from the tokens. It is written without
    // keep(), so a failure here does not raise sessionNotKept.
    if (storesSavedIdentity(mode)) {
        auto w4 = store_.write(key(sessionkeys::savedIdentity), savedIdentity);
        co_await std::move(w4);
    } else {
        auto r4 = store_.remove(key(sessionkeys::savedIdentity));
        co_await std::move(r4);
    }
    auto w5 = store_.write(key(sessionkeys::sessionMode), sessionModeName(mode));
    co_await std::move(w5);

    recordExpiry(lifetimeSeconds);
    scheduleRenewal(lifetimeSeconds);
}

// --- expiry and renewal ----------------------------------------------------

void PlatformIdentityRuntime::recordExpiry(qint64 lifetimeSeconds) {
    // A lifetime below 1 is replaced by the default, so the expiry lies ahead of the clock: 600 at
    // 10:00:00 gives 10:10:00, in UTC. The store write is not awaited; memory already holds the
    // value.
    expiry_ = clock_.now().toUTC().addSecs(lifetimeSeconds < 1 ? kDefaultLifetimeSeconds : lifetimeSeconds);
    if (storesTokens(sessionMode_)) {
        fireAndForget(keep(key(sessionkeys::accessTokenExpiresAt), expiry_->toString(Qt::ISODateWithMs)),
                      QStringLiteral("store token expiry"));
    }
}

void PlatformIdentityRuntime::scheduleRenewal(qint64 lifetimeSeconds) {
    cancelRenewal();
    if (!nonEmpty(refreshToken_)) return;
    // Above 120 seconds the renewal comes a minute before the end, otherwise after 30 seconds: 900
    // gives 840, 121 gives 61 and 120 gives 30.
    const qint64 delaySeconds = lifetimeSeconds <= 120 ? 30 : lifetimeSeconds - 60;
    refreshTimer_ = clock_.callAfter(std::chrono::seconds(delaySeconds), this, [this] {
        // The call has fired, so its handle is dropped first; otherwise the scheduleRenewal inside
        // the renewal would try to cancel a call that is already over.
        refreshTimer_.reset();
        fireAndForget(refreshAccessToken(), QStringLiteral("proactive token renewal"));
    });
}

void PlatformIdentityRuntime::cancelRenewal() {
    if (refreshTimer_) clock_.cancelCall(*refreshTimer_);
    refreshTimer_.reset();
}

// The timer, the start-up and the client's refresh callback all come through here and share one
// running renewal. This matters because a renewal replaces the refresh token, and a second
// exchange started alongside could still send the old one.
QCoro::Task<bool> PlatformIdentityRuntime::refreshAccessToken() {
    if (renewal_.isRunning()) NuvraLogger::info(kLog + QStringLiteral("Joining the token renewal in progress."));
    return renewal_.run([this] { return runRenewal(); });
}

// Turns an exception into false, so callers that joined the renewal get a plain answer and need no
// error handling of their own.
QCoro::Task<bool> PlatformIdentityRuntime::runRenewal() {
    bool renewed = false;
    try {
        auto exchanging = exchangeRefreshToken();
        renewed = co_await std::move(exchanging);
    } catch (const std::exception& error) {
        NuvraLogger::error(kLog + QStringLiteral("Token renewal failed unexpectedly: ") + QString::fromUtf8(error.what()));
        renewed = false;
    } catch (...) {
        NuvraLogger::error(kLog + QStringLiteral("Token renewal failed unexpectedly."));
        renewed = false;
    }
    co_return renewed;
}

QCoro::Task<bool> PlatformIdentityRuntime::exchangeRefreshToken() {
    // Every mode renews with the token held in memory (restored at start-up
    // for a kept session); the store is never asked here, so a session
    // cleared in this process cannot come back through a stale stored token.
    const std::optional<QString> token = refreshToken_;
    if (!nonEmpty(token)) {
        refreshRejected_ = true;
        NuvraLogger::warning(kLog + QStringLiteral("Token renewal refused: no refresh token is held."));
        auto clearing = clearLocalSession(true);
        co_await std::move(clearing);
        co_return false;
    }

    // Taken before the wait and compared after it. If someone signs in or out meanwhile, the
    // answer belongs to a session that is gone: storing its tokens, or clearing on its refusal,
    // would strike the new session.
    const quint64 generation = sessionGeneration_;
    std::optional<HttpResponse> response;
    std::optional<int> failedStatus;
    QString failure;
    try {
        // The last argument keeps a 401 to this call from starting a renewal, which would join the
        // very one that is waiting here.
        auto sending =
            send(QStringLiteral("POST"), QStringLiteral("/token/refresh/"), Json{{"refresh_token", toStdString(*token)}}, true);
        response = co_await std::move(sending);
    } catch (const HttpException& error) {
        failedStatus = error.statusCode();
        failure = error.message();
    } catch (const std::exception& error) {
        failure = QString::fromUtf8(error.what());
    }
    if (generation != sessionGeneration_) {
        NuvraLogger::info(kLog + QStringLiteral("Token renewal answer dropped: the session changed meanwhile."));
        co_return false;
    }

    if (response) {
        const Json& body = response->data;
        const Json* access = findMember(body, "access_token");
        // A missing access token, or a status other than 200, counts as a refusal and ends the
        // session. An access token of the wrong kind or an unusable refresh token in the check
        // below is treated as a failure instead: the old tokens stay and the renewal is tried
        // again.
        if (response->statusCode.value_or(0) != 200 || access == nullptr) {
            refreshRejected_ = true;
            NuvraLogger::warning(kLog + QStringLiteral("Token renewal refused: the answer carries no access token."));
            auto clearing = clearLocalSession(true);
            co_await std::move(clearing);
            co_return false;
        }
        const Json* rotated = findMember(body, "refresh_token");
        if (!access->is_string() || rotated == nullptr || !rotated->is_string()) {
            failure = QStringLiteral("malformed token renewal answer");
        } else {
            accessToken_ = toQString(access->get<std::string>());
            refreshToken_ = toQString(rotated->get<std::string>());
            if (storesTokens(sessionMode_)) {
                auto w1 = keep(key(sessionkeys::accessToken), *accessToken_);
                co_await std::move(w1);
                auto w2 = keep(key(sessionkeys::refreshToken), *refreshToken_);
                co_await std::move(w2);
            }
            refreshRejected_ = false;
            const qint64 lifetime = lifetimeOf(body);
            recordExpiry(lifetime);
            scheduleRenewal(lifetime);
            NuvraLogger::info(kLog + QStringLiteral("Access token renewed."));
            // Not awaited, so a call that is waiting for the new token can go on at once.
            fireAndForget(refreshContextInBackground(), QStringLiteral("background context refresh"));
            co_return true;
        }
    }
    if (failedStatus && isRefusal(*failedStatus)) {
        refreshRejected_ = true;
        NuvraLogger::warning(kLog + QStringLiteral("Token renewal refused by the server (status ") +
                             QString::number(failedStatus.value_or(0)) + QStringLiteral(")."));
        auto clearing = clearLocalSession(true);
        co_await std::move(clearing);
        co_return false;
    }
    // Trouble on the way is no refusal. With the flag down, initializeRuntime may still fall back
    // on the cached context for offline work.
    refreshRejected_ = false;
    NuvraLogger::error(kLog + QStringLiteral("Token renewal failed, retrying in 30 seconds: ") + failure);
    // The 60 is not the token's lifetime; it only selects the 30 second delay in scheduleRenewal.
    // The refresh token in memory is unchanged, so the next try sends the same one.
    scheduleRenewal(60);
    co_return false;
}

// --- calls -----------------------------------------------------------------

QCoro::Task<HttpResponse> PlatformIdentityRuntime::send(QString method, QString path, std::optional<Json> body,
                                                        bool skipTokenRefresh) {
    RequestOptions options;
    options.method = method;
    options.path = path;
    if (body) {
        options.setBody(std::move(*body));
        options.contentType = QStringLiteral("application/json");
    }
    if (skipTokenRefresh) options.extra["nuvra.skipTokenRefresh"] = true;
    if (nonEmpty(accessToken_)) options.headers.set(QStringLiteral("Authorization"), QStringLiteral("Bearer ") + *accessToken_);
    // The shared pointer keeps the HTTP client alive until the answer is in, even if the runtime
    // is replaced meanwhile.
    const std::shared_ptr<HttpClient> http = identityClient_.httpClient().shared_from_this();
    auto fetching = http->fetch(std::move(options));
    HttpResponse response = co_await std::move(fetching);
    co_return response;
}

QCoro::Task<RuntimeContext> PlatformIdentityRuntime::fetchRuntimeContext(std::optional<QString> userId) {
    // The user id only goes into this log line; the request itself is authorised by the access
    // token in memory.
    NuvraLogger::info(kLog + QStringLiteral("Fetching RuntimeContext from Backend (userId: ") +
                      userId.value_or(activeUserId_.value_or(QStringLiteral("none"))) + QStringLiteral(")..."));
    isContextLoading_ = true;
    contextError_.reset();
    std::optional<RuntimeContext> context;
    QString failure;
    std::exception_ptr error;
    // Errors are held back in an exception_ptr so that the loading flag is lowered and
    // contextError_ is filled before the caller sees them.
    try {
        std::optional<HttpResponse> response;
        try {
            auto sending = send(QStringLiteral("GET"), QStringLiteral("/context/"), std::nullopt, false);
            response = co_await std::move(sending);
        } catch (const HttpException& httpError) {
            // Without a status no answer arrived, and the original exception is passed on. With
            // one, the number goes into the message, as in "Failed to load context: 503".
            if (!httpError.statusCode()) throw;
            throw std::runtime_error("Failed to load context: " + std::to_string(*httpError.statusCode()));
        }
        if (response->statusCode.value_or(0) != 200) {
            throw std::runtime_error("Failed to load context: " + std::to_string(response->statusCode.value_or(0)));
        }
        if (!response->data.is_object()) throw ContextFormatError("the context answer is not a JSON object");
        context = RuntimeContext::fromJson(response->data, nowSeconds());
        publish(context);
        authenticationRequiredNotifier.setValue(false);
        // The raw answer is cached, not the parsed context, so the next start reads it through the
        // same RuntimeContext::fromJson.
        cachePlatformContextMap(response->data);
        NuvraLogger::info(kLog + QStringLiteral("RuntimeContext loaded successfully. Status: ") + context->session.status);
    } catch (...) {
        error = std::current_exception();
        failure = failureText(error);
    }
    isContextLoading_ = false;
    if (error) {
        contextError_ = failure;
        NuvraLogger::error(kLog + QStringLiteral("RuntimeContext fetch failed: ") + failure);
        std::rethrow_exception(error);
    }
    co_return *context;
}

bool PlatformIdentityRuntime::authorizationChanged(const RuntimeContext& previous, const RuntimeContext& next) {
    // Compared as serialised text, so permissions that merely arrive in another order count as a
    // change too.
    return previous.authorization.toJson().dump() != next.authorization.toJson().dump();
}

QCoro::Task<bool> PlatformIdentityRuntime::refreshContextInBackground() {
    if (!currentContext() || !nonEmpty(accessToken_)) co_return false;
    try {
        // It follows a renewal: a 401 here must not start another one.
        auto sending = send(QStringLiteral("GET"), QStringLiteral("/context/"), std::nullopt, true);
        const HttpResponse response = co_await std::move(sending);
        if (response.statusCode.value_or(0) != 200 || !response.data.is_object()) co_return false;
        RuntimeContext next = RuntimeContext::fromJson(response.data, nowSeconds());
        // The current context is asked for again because the session may have been cleared during
        // the wait, and publishing would bring its context back. A change in sections other than
        // the authorization is not published from here.
        if (!currentContext() || !authorizationChanged(*currentContext(), next)) co_return false;
        publish(std::move(next));
        co_return true;
    } catch (const std::exception& error) {
        NuvraLogger::warning(kLog + QStringLiteral("Background context refresh skipped: ") + QString::fromUtf8(error.what()));
    }
    co_return false;
}

// --- platform-context maps and the cache -----------------------------------

void PlatformIdentityRuntime::updateContextFromMap(const Json& map) {
    std::optional<RuntimeContext> context;
    // A map that does not parse leaves the current context, the offline flag and the cache as they
    // were.
    try {
        context = RuntimeContext::fromJson(map, nowSeconds());
    } catch (const std::exception& error) {
        NuvraLogger::warning(kLog + QStringLiteral("Failed to parse RuntimeContext from response map: ") +
                             QString::fromUtf8(error.what()));
        return;
    }
    const Json* flag = findMember(map, "offline_cached");
    // Only the JSON value true counts as offline. Such a map is shown but not written to the
    // cache, so it does not replace the entry stored there.
    const bool offline = flag != nullptr && flag->is_boolean() && flag->get<bool>();
    publish(std::move(context));
    offlineModeNotifier().setValue(offline);
    if (!offline) cachePlatformContextMap(map);
    NuvraLogger::info(kLog + QStringLiteral("Updated currentContextNotifier from response map (offline=") +
                      (offline ? QStringLiteral("true") : QStringLiteral("false")) + QStringLiteral(")"));
}

void PlatformIdentityRuntime::cachePlatformContextMap(const Json& map) {
    // Only a kept session leaves its context behind for offline work.
    if (!storesTokens(sessionMode_)) return;
    QString text;
    try {
        // dump throws on text that is not valid UTF-8. That costs only the cache entry, since
        // callers publish the context before they come here.
        text = toQString(map.dump());
    } catch (const std::exception& error) {
        NuvraLogger::warning(kLog + QStringLiteral("Failed to cache platform context: ") + QString::fromUtf8(error.what()));
        return;
    }
    fireAndForget(keep(key(sessionkeys::cachedPlatformContext), text), QStringLiteral("cache platform context"));
}

QCoro::Task<std::optional<Json>> PlatformIdentityRuntime::readCachedPlatformContextMap() {
    // The answer depends on the user and mode held in memory, so initializeRuntime has to set both
    // before it calls this.
    if (!nonEmpty(activeUserId_) || refreshRejected_ || !allowsOfflineWork(sessionMode_)) co_return std::nullopt;
    try {
        auto reading = store_.read(key(sessionkeys::cachedPlatformContext));
        // An unreadable cache is no cache.
        const SecureRead stored = co_await std::move(reading);
        const std::optional<QString> text = valueOf(stored);
        if (!text || text->isEmpty()) co_return std::nullopt;
        std::optional<Json> parsed = parseJson(text->toUtf8());
        if (!parsed || !parsed->is_object()) co_return std::nullopt;
        co_return parsed;
    } catch (const std::exception& error) {
        NuvraLogger::warning(kLog + QStringLiteral("Failed to read cached platform context: ") + QString::fromUtf8(error.what()));
    }
    co_return std::nullopt;
}

void PlatformIdentityRuntime::setActiveUserId(const QString& userId) {
    // Only the id changes here. Tokens, timers and the session number stay as they are, so this
    // does not begin a new session.
    setUser(userId);
    if (storesTokens(sessionMode_)) {
        fireAndForget(keep(key(sessionkeys::activeUserId), userId), QStringLiteral("store active user"));
    }
    NuvraLogger::info(kLog + QStringLiteral("Persisted activeUserId: ") + userId);
}

// --- switch, logout, clearing ----------------------------------------------

QCoro::Task<RuntimeContext> PlatformIdentityRuntime::switchContext(std::optional<QString> facilityId,
                                                                   std::optional<QString> targetOrganizationId) {
    // A second switch is turned away, not queued. The throw comes before the flag is set, because
    // the flag belongs to the switch already running and only that one may lower it.
    if (switchInProgress_) throw std::logic_error("Context switch already in progress");
    switchInProgress_ = true;
    const QString organization = targetOrganizationId.value_or(QString());
    const QString facility = facilityId.value_or(QString());
    NuvraLogger::info(kLog + QStringLiteral("Executing context switch: org=") + organization + QStringLiteral(", facility=") +
                      facility);

    Json body = Json::object();
    // The current context's language goes along, or "ar" when there is no context. Empty ids are
    // left out of the body instead of being sent as empty texts.
    body["language"] = currentContext() ? toStdString(currentContext()->runtime.locale.language) : std::string("ar");
    if (!organization.isEmpty()) body["target_organization_id"] = toStdString(organization);
    if (!facility.isEmpty()) body["target_facility_id"] = toStdString(facility);

    std::optional<RuntimeContext> switched;
    std::exception_ptr error;
    QString failure;
    // The runtime may be gone by the time the answer arrives (a test replaces it).
    const QPointer<PlatformIdentityRuntime> self(this);
    try {
        std::optional<HttpResponse> response;
        Json answer;
        try {
            auto sending = send(QStringLiteral("POST"), QStringLiteral("/context/switch/"), body, false);
            response = co_await std::move(sending);
            answer = response->data;
        } catch (const HttpException& httpError) {
            // A refusal that carries an answer is read for its error text, which goes into the
            // message below. response stays empty in that case, so the switch is not accepted
            // whatever status the body claims.
            if (!httpError.response()) throw;
            answer = httpError.response()->data;
        }
        if (!self) throw StateError(QStringLiteral("The identity runtime ended during the context switch."));
        const bool accepted =
            response && response->statusCode.value_or(0) == 200 && readString(answer, "status") == QLatin1String("SUCCESS");
        if (!accepted) {
            const QString reason = readText(answer, "error", QStringLiteral("Unknown error"));
            throw std::runtime_error(toStdString(QStringLiteral("Context switch rejected: ") + reason));
        }
        const Json* nested = findMember(answer, "runtime_context");
        if (nested == nullptr || !nested->is_object()) throw ContextFormatError("the switch answer carries no runtime_context");
        // Only the nested object is parsed, unlike in fetchRuntimeContext. The result is published
        // but not written to the cache.
        switched = RuntimeContext::fromJson(*nested, nowSeconds());
        publish(switched);
        NuvraLogger::info(kLog + QStringLiteral("Context switched successfully to org: ") + switched->execution.organizationId +
                          QStringLiteral(", facility: ") + switched->execution.facilityId);
    } catch (...) {
        error = std::current_exception();
        failure = failureText(error);
    }
    // With the runtime gone, an error was caught above, and no member may be touched any more, not
    // even switchInProgress_.
    if (!self) std::rethrow_exception(error);
    switchInProgress_ = false;
    if (error) {
        NuvraLogger::error(kLog + QStringLiteral("Context switch failed: ") + failure);
        std::rethrow_exception(error);
    }
    co_return *switched;
}

QCoro::Task<> PlatformIdentityRuntime::logout() {
    // Ends the session held now: one that began while this waited (another person
    // signing in on the same screen) is not this logout's to end.
    const quint64 generation = sessionGeneration_;
    if (unregisterPushToken_) {
        try {
            // Done first, while the tokens are still held, and for at most kPushUnregisterLimit. A
            // timeout or failure is only logged, so that the logout itself goes ahead.
            auto limited = withTimeout(unregisterPushToken_(), kPushUnregisterLimit, clock_);
            co_await std::move(limited);
        } catch (...) {
            NuvraLogger::warning(kLog + QStringLiteral("Push token unregistration failed; ignored."));
        }
    }
    if (generation != sessionGeneration_) {
        NuvraLogger::info(kLog + QStringLiteral("Logout dropped: its session had already ended."));
        co_return;
    }
    if (nonEmpty(accessToken_) || nonEmpty(refreshToken_)) {
        // The refresh token lets the server end the session even when the
        // access token has run out.
        std::optional<Json> body;
        if (nonEmpty(refreshToken_)) body = Json{{"refresh_token", toStdString(*refreshToken_)}};
        try {
            // The last argument keeps a 401 from renewing a session that is just being ended.
            // Without a refresh token the call goes out with no body.
            auto sending = send(QStringLiteral("POST"), QStringLiteral("/logout/"), std::move(body), true);
            co_await std::move(sending);
        } catch (const std::exception& error) {
            NuvraLogger::warning(kLog + QStringLiteral("Logout call failed; ignored: ") + QString::fromUtf8(error.what()));
        }
        // The network wait is a second chance for another sign-in, so the check is made again
        // before anything is cleared.
        if (generation != sessionGeneration_) co_return;
    }
    try {
        auto clearing = clearLocalSession(false);
        co_await std::move(clearing);
    } catch (...) {
        NuvraLogger::warning(kLog + QStringLiteral("Clearing the local session failed."));
    }
}

void PlatformIdentityRuntime::handleAuthenticationFailure() {
    fireAndForget(clearLocalSession(true), QStringLiteral("clear session after authentication failure"));
}

QCoro::Task<> PlatformIdentityRuntime::clearLocalSession(bool authenticationRequired) {
    // The new number makes a renewal or logout still waiting drop its answer. From here to the
    // final co_await there is no wait, so the members are cleared in one go and only the store
    // removals may still be under way afterwards.
    ++sessionGeneration_;
    // Copied before setUser empties the id, because the mark for a failed removal is kept per
    // user.
    const QString endedUser = activeUserId_.value_or(QString());
    PlatformCacheManager::instance().clear();
    cancelRenewal();
    accessToken_.reset();
    refreshToken_.reset();
    expiry_.reset();
    setUser(std::nullopt);
    // logout passes false and leaves no error behind; the other callers pass true, which also
    // raises authenticationRequiredNotifier below.
    contextError_ = authenticationRequired ? std::optional<QString>(QStringLiteral("SESSION_EXPIRED")) : std::nullopt;
    isContextLoading_ = false;
    publish(std::nullopt);
    // The offline banner must not outlive the session it belonged to.
    offlineModeNotifier().setValue(false);
    // Started before anyone hears of the end, so a sign-in that follows is
    // ordered after these removals.
    auto forgetting = forgetStoredSession(endedUser);
    authenticationRequiredNotifier.setValue(authenticationRequired);
    emit sessionCleared();
    co_await std::move(forgetting);
}

// --- what stays in the stores ----------------------------------------------

QString PlatformIdentityRuntime::revokedSessionKey(const QString& userId) {
    // One preference key per user, such as nuvra_revoked_session/u1 for u1, so one person's mark
    // does not stop another's session from being restored.
    return QStringLiteral("nuvra_revoked_session/") + userId;
}

QCoro::Task<bool> PlatformIdentityRuntime::keep(QString storeKey, QString value) {
    auto writing = store_.write(std::move(storeKey), std::move(value));
    const bool written = co_await std::move(writing);
    // A failed write does not end the session: it goes on in memory, and the caller learns of it
    // through the result and the signal.
    if (!written) reportNotKept();
    co_return written;
}

void PlatformIdentityRuntime::reportNotKept() {
    // Reported once per session, as establishAuthenticatedSession lowers the flag again. In a mode
    // that stores no tokens nothing is reported.
    if (notKeptReported_ || !storesTokens(sessionMode_)) return;
    notKeptReported_ = true;
    NuvraLogger::warning(kLog + QStringLiteral("The session could not be stored; it ends with this process."));
    emit sessionNotKept();
}

QCoro::Task<bool> PlatformIdentityRuntime::forgetStoredSession(QString userId) {
    cancelRemovalRetry();
    bool removed = true;
    // Up to two passes are made, and each tries every key even after a failure, so one stubborn
    // entry does not leave the others behind. removed starts afresh each time: if the first pass
    // misses a key and the second succeeds throughout, the session counts as removed.
    for (int attempt = 0; attempt < 2; ++attempt) {
        removed = true;
        for (const char* name : kStoredSessionKeys) {
            auto removing = store_.remove(key(name));
            removed = co_await std::move(removing) && removed;
        }
        if (removed) break;
    }
    if (removed) {
        markRevoked(userId, false);
        co_return true;
    }
    NuvraLogger::warning(kLog + QStringLiteral("The stored session could not be removed; it is marked as ended and "
                                               "removed again later."));
    // The mark goes into the preferences, as the secure store has just failed. initializeRuntime
    // checks it at the next start and does not restore the session.
    markRevoked(userId, true);
    scheduleRemovalRetry(userId);
    co_return false;
}

void PlatformIdentityRuntime::scheduleRemovalRetry(const QString& userId) {
    cancelRemovalRetry();
    // The id is captured by value because activeUserId_ may be empty or name someone else by then.
    // A retry that fails sets the next one, until a removal succeeds or a new sign-in cancels it.
    removalRetry_ = clock_.callAfter(kRemovalRetryDelay, this, [this, userId] {
        removalRetry_.reset();
        fireAndForget(forgetStoredSession(userId), QStringLiteral("remove the stored session again"));
    });
}

void PlatformIdentityRuntime::cancelRemovalRetry() {
    if (removalRetry_) clock_.cancelCall(*removalRetry_);
    removalRetry_.reset();
}

void PlatformIdentityRuntime::markRevoked(const QString& userId, bool revoked) {
    const QString flag = revokedSessionKey(userId);
    if (revoked) {
        if (!preferences_->setBool(flag, true)) {
            NuvraLogger::error(kLog + QStringLiteral("The ended session could not be marked in the preferences."));
        }
    } else if (preferences_->contains(flag)) {
        preferences_->remove(flag);
    }
}

bool PlatformIdentityRuntime::isRevoked(const QString& userId) const {
    // A missing mark means the session was not revoked.
    return preferences_->getBool(revokedSessionKey(userId)).value_or(false);
}

QCoro::Task<QMap<QString, QString>> PlatformIdentityRuntime::loadSavedIdentityPreferences() {
    // Only prefills of the sign-in form: unreadable ones give the defaults.
    auto readingIdentity = store_.read(key(sessionkeys::savedIdentity));
    const SecureRead identityRead = co_await std::move(readingIdentity);
    const std::optional<QString> identity = valueOf(identityRead);
    auto readingMode = store_.read(key(sessionkeys::sessionMode));
    const SecureRead modeRead = co_await std::move(readingMode);
    const std::optional<QString> mode = valueOf(modeRead);
    QMap<QString, QString> preferences;
    preferences.insert(QStringLiteral("saved_identity"), identity.value_or(QString()));
    // For the form, a missing or empty mode becomes keepMeSignedIn, while the session itself falls
    // back to thisDeviceOnly.
    preferences.insert(QStringLiteral("session_mode"), nonEmpty(mode) ? *mode : QStringLiteral("keepMeSignedIn"));
    co_return preferences;
}

}  // namespace nuvra

#include "platform/routing/service/platform_routing_service.h"

#include "core/workspace/screen_runtime_registry.h"
#include "platform/identity/platform_identity_runtime.h"
#include "platform/logging/nuvra_logger.h"
#include "platform/navigation/page_registry.h"
#include "platform/network/http_client.h"
#include "platform/network/http_exception.h"
#include "platform/network/platform_api_client.h"
#include "platform/routing/module_route_registry.h"
#include "platform/routing/service/quillon_home.h"

#include <QDir>
#include <QHash>
#include <QPointer>
#include <QUrlQuery>
#include <QWidget>

namespace nuvra {

namespace {

const QString kLog = QStringLiteral("[ROUTING_ENGINE] ");
const QString kHome = QStringLiteral("/nuvra/home");

struct RoutingState {
    std::unique_ptr<PlatformApiClient> client;
    PlatformIdentityRuntime* clientRuntime = nullptr;  // the runtime the client was made for
    std::optional<QString> activeFacilityId;
    std::shared_ptr<PreferenceStore> preferences;
    FullPagePusher pusher;
    QHash<QString, RoutedPageBuilder> routedPages;
    std::optional<QUrl> baseAddress;
};

RoutingState& state() {
    static auto* routing = new RoutingState();
    return *routing;
}

PreferenceStore& preferences() {
    auto& routing = state();
    if (!routing.preferences) routing.preferences = std::make_shared<SettingsPreferenceStore>();
    return *routing.preferences;
}

QString textOrNone(const std::optional<QString>& text) { return text && !text->isEmpty() ? *text : QStringLiteral("none"); }

bool nonEmpty(const std::optional<QString>& text) { return text && !text->isEmpty(); }

void storeActiveFacility(const std::optional<QString>& facilityId) {
    // A failing preference store changes nothing but the stored copy.
    try {
        if (nonEmpty(facilityId)) {
            preferences().setString(QString::fromLatin1(PlatformRoutingService::kActiveFacilityKey), *facilityId);
        } else {
            preferences().remove(QString::fromLatin1(PlatformRoutingService::kActiveFacilityKey));
        }
    } catch (...) {
    }
}

Json offlineCopy(Json cached, bool markSuccess) {
    if (markSuccess) cached["status"] = "SUCCESS";
    cached["offline_cached"] = true;
    return cached;
}

QString pathSegmentAfterLastSlash(const QString& route) {
    // Split before decoding, so an encoded "/" stays inside its segment.
    const QString path = QUrl(route).path(QUrl::FullyEncoded);
    if (path.isEmpty() || path == QLatin1String("/")) return {};
    return QUrl::fromPercentEncoding(path.section(QLatin1Char('/'), -1).toUtf8());
}

}  // namespace

PlatformIdentityRuntime& PlatformRoutingService::identityRuntime() { return PlatformIdentityRuntime::instance(); }

PlatformApiClient& PlatformRoutingService::apiClient() {
    auto& routing = state();
    PlatformIdentityRuntime& runtime = identityRuntime();
    if (!routing.client || routing.clientRuntime != &runtime) {
        const IdentityRuntimeDependencies& dependencies = runtime.dependencies();
        PlatformApiConfig config;
        config.configuredBaseUrl = dependencies.identityBaseUrl;
        config.connectTimeout = config.sendTimeout = config.receiveTimeout = dependencies.requestTimeout;
        config.maxRetries = 3;
        PlatformApiClientOptions options;
        options.config = config;
        options.refreshTokenCallback = [] { return PlatformIdentityRuntime::instance().refreshAccessToken(); };
        options.onAuthFailed = [] { PlatformIdentityRuntime::instance().handleAuthenticationFailure(); };
        options.clock = &runtime.clock();
        options.retryDelay = dependencies.retryDelay;
        routing.client = std::make_unique<PlatformApiClient>(std::move(options));
        routing.clientRuntime = &runtime;
    }
    return *routing.client;
}

Json PlatformRoutingService::unauthenticatedMap() {
    return Json{{"status", "UNAUTHENTICATED"}, {"person_completed", false}, {"default_route", toStdString(kHome)}};
}

Json PlatformRoutingService::errorMap() {
    return Json{{"status", "ERROR"}, {"person_completed", false}, {"default_route", toStdString(kHome)}};
}

QCoro::Task<> PlatformRoutingService::initializeStorage() {
    try {
        auto initializing = identityRuntime().initializeRuntime();
        co_await std::move(initializing);
        state().activeFacilityId = preferences().getString(QString::fromLatin1(kActiveFacilityKey));
        NuvraLogger::info(kLog + QStringLiteral("Storage initialized. user: ") + textOrNone(activeUserId()) +
                          QStringLiteral(", facility: ") + textOrNone(state().activeFacilityId));
    } catch (const std::exception& error) {
        NuvraLogger::error(kLog + QStringLiteral("Storage initialization failed: ") + QString::fromUtf8(error.what()));
    } catch (...) {
        NuvraLogger::error(kLog + QStringLiteral("Storage initialization failed."));
    }
}

std::optional<QString> PlatformRoutingService::activeUserId() { return identityRuntime().activeUserId(); }

void PlatformRoutingService::setActiveUserId(const std::optional<QString>& userId) {
    if (userId) {
        identityRuntime().setActiveUserId(*userId);
        return;
    }
    fireAndForget(identityRuntime().logout(), QStringLiteral("logout"));
}

std::optional<QString> PlatformRoutingService::activeFacilityId() { return state().activeFacilityId; }

QCoro::Task<> PlatformRoutingService::setActiveFacilityId(std::optional<QString> facilityId) {
    state().activeFacilityId = facilityId;
    storeActiveFacility(facilityId);
    co_return;
}

QCoro::Task<> PlatformRoutingService::clearSession() {
    auto loggingOut = identityRuntime().logout();
    co_await std::move(loggingOut);
    auto clearingFacility = setActiveFacilityId(std::nullopt);
    co_await std::move(clearingFacility);
    NuvraLogger::info(kLog + QStringLiteral("Session cleared."));
}

QCoro::Task<> PlatformRoutingService::clearSessionAndNavigateToLogin(QWidget* origin) {
    const QPointer<QWidget> mounted(origin);
    const bool hadContext = origin != nullptr;
    auto clearing = clearSession();
    co_await std::move(clearing);
    if (hadContext && !mounted) co_return;
    returnToQuillonHome();
}

QMap<QString, QString> PlatformRoutingService::effectiveQueryParameters() {
    const QUrl base = state().baseAddress.value_or(QUrl::fromLocalFile(QDir::currentPath() + QLatin1Char('/')));
    QMap<QString, QString> parameters;
    for (const auto& [name, value] : QUrlQuery(base).queryItems(QUrl::FullyDecoded)) parameters.insert(name, value);
    const QString fragment = base.fragment(QUrl::FullyEncoded);
    const qsizetype mark = fragment.indexOf(QLatin1Char('?'));
    if (mark >= 0) {
        for (const auto& [name, value] : QUrlQuery(fragment.mid(mark + 1)).queryItems(QUrl::FullyDecoded)) {
            parameters.insert(name, value);
        }
    }
    return parameters;
}

QCoro::Task<Json> PlatformRoutingService::fetchPlatformContext(std::optional<QString> organizationId,
                                                               std::optional<QString> userId,
                                                               std::optional<QString> targetFacilityId) {
    PlatformIdentityRuntime& runtime = identityRuntime();
    if (!userId && !runtime.activeUserId()) {
        auto initializing = initializeStorage();
        co_await std::move(initializing);
    }
    const QString screen = effectiveQueryParameters().value(QStringLiteral("screen"));
    const bool signInRequested = screen == QLatin1String("login") || screen == QLatin1String("register");

    QString accessToken = runtime.accessToken();
    if (!signInRequested && accessToken.isEmpty() && nonEmpty(runtime.refreshToken())) {
        auto renewing = runtime.refreshAccessToken();
        const bool renewed = co_await std::move(renewing);
        if (renewed) accessToken = runtime.accessToken();
    }
    if (signInRequested || accessToken.isEmpty()) {
        if (!signInRequested) {
            auto reading = runtime.readCachedPlatformContextMap();
            const std::optional<Json> cached = co_await std::move(reading);
            if (cached) {
                Json copy = offlineCopy(*cached, false);
                runtime.updateContextFromMap(copy);
                co_return copy;
            }
        }
        co_return unauthenticatedMap();
    }

    const std::optional<QString> facility = nonEmpty(targetFacilityId) ? targetFacilityId : state().activeFacilityId;
    RequestOptions options;
    options.method = QStringLiteral("GET");
    options.path = QStringLiteral("/context/");
    if (nonEmpty(organizationId)) options.queryParameters.set(QStringLiteral("organization_id"), toStdString(*organizationId));
    if (nonEmpty(facility)) options.queryParameters.set(QStringLiteral("facility_id"), toStdString(*facility));
    NuvraLogger::info(kLog + QStringLiteral("Fetching platform context (user: ") + textOrNone(userId) + QStringLiteral(")"));

    std::optional<HttpResponse> response;
    std::optional<int> failedStatus;
    QString failure;
    try {
        const std::shared_ptr<HttpClient> http = apiClient().httpClient().shared_from_this();
        auto fetching = http->fetch(std::move(options));
        response = co_await std::move(fetching);
        if (!response->data.is_object()) {
            failure = QStringLiteral("the platform context is not a JSON object");
            response.reset();
        }
    } catch (const HttpException& error) {
        failedStatus = error.statusCode();
        failure = error.message();
    } catch (const std::exception& error) {
        failure = QString::fromUtf8(error.what());
    }

    if (response) {
        const Json& body = response->data;
        const QString status = readString(body, "status");
        if (response->statusCode.value_or(0) == 200 && status != QLatin1String("UNAUTHENTICATED") &&
            status != QLatin1String("ERROR")) {
            runtime.updateContextFromMap(body);
            const QString user = readText(readObject(body, "user"), "id");
            if (!user.isEmpty()) runtime.setActiveUserId(user);
            const Json* current = findMember(body, "current_facility");
            if (current != nullptr && current->is_object() && findMember(*current, "id") != nullptr) {
                const QString facilityId = readText(*current, "id");
                if (facilityId != state().activeFacilityId.value_or(QString())) {
                    state().activeFacilityId = facilityId;
                    storeActiveFacility(facilityId);
                }
            }
            co_return body;
        }
        NuvraLogger::warning(QStringLiteral("Failed to load Platform Context: ") + toQString(body.dump()));
        co_return unauthenticatedMap();
    }

    NuvraLogger::error(kLog + QStringLiteral("Platform context request failed: ") + failure);
    if (failedStatus && (*failedStatus == 401 || *failedStatus == 403)) co_return errorMap();
    auto reading = runtime.readCachedPlatformContextMap();
    const std::optional<Json> cached = co_await std::move(reading);
    if (!cached) co_return errorMap();
    Json copy = offlineCopy(*cached, true);
    runtime.updateContextFromMap(copy);
    co_return copy;
}

QString PlatformRoutingService::resolveInitialRoute(const Json& map) {
    const QString status = readString(map, "status");
    if (status == QLatin1String("UNAUTHENTICATED") || status == QLatin1String("ERROR")) return kHome;
    const Json* route = findMember(map, "default_route");
    if (route == nullptr) return kHome;
    // The back end sends a text; anything else cannot be a route.
    if (!route->is_string()) return kHome;
    const QString text = toQString(route->get<std::string>());
    if (text == QLatin1String("/auth") || text == QLatin1String("/login")) return kHome;
    NuvraLogger::info(kLog + QStringLiteral("Initial route: ") + text);
    return text;
}

QCoro::Task<> PlatformRoutingService::openPage(QWidget* origin, QString pageId, QVariantMap args,
                                               std::optional<QString> entityId) {
    std::optional<QVariantMap> shellArgs;
    if (entityId) shellArgs = args;
    if (ModuleRouteRegistry::navigateInActiveShell(origin, pageId, shellArgs, entityId)) co_return;

    QWidget* page = nullptr;
    auto& routing = state();
    if (const auto it = routing.routedPages.constFind(pageId); it != routing.routedPages.constEnd()) {
        page = (*it)(origin, args);
    } else if (!entityId) {
        // Pages that need no arguments come from the shared registries.
        page = PageRegistry::instance().build(pageId, origin);
        if (page == nullptr) {
            if (const auto contract = ScreenRuntimeRegistry::screen(pageId); contract && contract->builder) {
                page = contract->builder(origin);
            }
        }
    }
    if (page == nullptr) {
        NuvraLogger::warning(kLog + QStringLiteral("No page is registered for ") + pageId);
        co_return;
    }
    auto pushing = pushPage(origin, page);
    co_await std::move(pushing);
}

QCoro::Task<> PlatformRoutingService::pushPage(QWidget* origin, QWidget* page) {
    if (page == nullptr) co_return;
    const FullPagePusher pusher = state().pusher;
    if (!pusher) {
        NuvraLogger::warning(kLog + QStringLiteral("No navigator to push ") + page->objectName());
        delete page;
        co_return;
    }
    auto pushing = pusher(origin, page);
    co_await std::move(pushing);
}

QCoro::Task<> PlatformRoutingService::navigateTo(QWidget* origin, QString route) {
    NuvraLogger::info(kLog + QStringLiteral("navigateTo ") + route);
    static const QStringList home = {QStringLiteral("/nuvra/home"),
                                     QStringLiteral("/home"),
                                     QStringLiteral("/platform/launcher"),
                                     QStringLiteral("/platform/invitations"),
                                     QStringLiteral("/facility/owner_dashboard"),
                                     QStringLiteral("/facility/dashboard"),
                                     QStringLiteral("/facility/staff_dashboard")};
    static const QStringList myWork = {QStringLiteral("/my-work"), QStringLiteral("/laboratory/my-work")};
    static const QStringList notifications = {QStringLiteral("/notifications"), QStringLiteral("/laboratory/notifications"),
                                              QStringLiteral("platform.notifications"), QStringLiteral("lab.notifications")};
    static const QStringList support = {QStringLiteral("platform.support.create"), QStringLiteral("platform.contact_support"),
                                        QStringLiteral("lab.contact_support"), QStringLiteral("/laboratory/contact-support"),
                                        QStringLiteral("/support/create")};
    if (home.contains(route)) {
        returnToQuillonHome();
        co_return;
    }
    if (route.startsWith(QLatin1String("/my-work/tasks/"))) {
        const QString taskId = pathSegmentAfterLastSlash(route);
        if (taskId.isEmpty()) co_return;
        auto opening =
            openPage(origin, QStringLiteral("platform.task_detail"), QVariantMap{{QStringLiteral("taskUuid"), taskId}}, taskId);
        co_await std::move(opening);
        co_return;
    }
    QString pageId;
    QVariantMap args;
    if (myWork.contains(route)) {
        pageId = QStringLiteral("platform.my_work");
        args.insert(QStringLiteral("workspaceKey"), QStringLiteral("my_work"));
    } else if (notifications.contains(route)) {
        pageId = QStringLiteral("platform.notifications");
    } else if (support.contains(route)) {
        pageId = QStringLiteral("platform.support.create");
        // A form pushed for the route sends it as where it was opened; a shell gets no arguments.
        args.insert(QStringLiteral("route"), route);
    }
    if (!pageId.isEmpty()) {
        auto opening = openPage(origin, pageId, args, std::nullopt);
        co_await std::move(opening);
        co_return;
    }
    const std::optional<ModuleRouteHandler> handler = ModuleRouteRegistry::resolve(route);
    if (!handler) {
        NuvraLogger::warning(QStringLiteral("PlatformRoutingService: no module registered for route ") + route);
        co_return;
    }
    const ModuleRouteHandler run = *handler;
    auto handling = run(origin, ModuleRouteRequest{route});
    co_await std::move(handling);
}

void PlatformRoutingService::setPreferenceStore(std::shared_ptr<PreferenceStore> store) {
    state().preferences = std::move(store);
}

void PlatformRoutingService::setFullPagePusher(FullPagePusher pusher) { state().pusher = std::move(pusher); }

void PlatformRoutingService::registerRoutedPage(const QString& pageId, RoutedPageBuilder builder) {
    state().routedPages.insert(pageId, std::move(builder));
}

void PlatformRoutingService::setBaseAddress(const QUrl& address) { state().baseAddress = address; }

void PlatformRoutingService::resetForTesting() {
    auto& routing = state();
    routing.client.reset();
    routing.clientRuntime = nullptr;
    routing.activeFacilityId.reset();
    routing.preferences.reset();
    routing.pusher = {};
    routing.routedPages.clear();
    routing.baseAddress.reset();
}

}  // namespace nuvra

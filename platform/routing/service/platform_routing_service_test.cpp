#include "platform/routing/service/platform_routing_service.h"

#include "platform/identity/identity_runtime_test_support.h"
#include "platform/navigation/page_registry.h"
#include "platform/routing/module_route_registry.h"
#include "platform/routing/service/quillon_home.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using identitytest::contextBody;
using identitytest::kContextPath;
using identitytest::kRefreshPath;
using identitytest::tokenBody;
using testing::runTask;
using testing::ScriptedResponse;

class RoutingService : public identitytest::IdentityRuntimeFixture {
protected:
    void SetUp() override {
        IdentityRuntimeFixture::SetUp();
        PlatformRoutingService::resetForTesting();
        preferences = std::make_shared<MemoryPreferenceStore>();
        PlatformRoutingService::setPreferenceStore(preferences);
        PlatformRoutingService::setBaseAddress(QUrl(QStringLiteral("file:///opt/nuvra/")));
        ModuleRouteRegistry::resetForTesting();
        PageRegistry::resetForTesting();
        setGoHomeCallback([this] { ++wentHome; });
    }
    void TearDown() override {
        setGoHomeCallback({});
        PlatformRoutingService::resetForTesting();
        ModuleRouteRegistry::resetForTesting();
        PageRegistry::resetForTesting();
        IdentityRuntimeFixture::TearDown();
    }

    // A remembered user with a refresh token but no access token.
    void rememberUserWithoutAccessToken(const Json& cached) {
        put(sessionkeys::activeUserId, QStringLiteral("u1"));
        put(sessionkeys::refreshToken, QStringLiteral("r1"));
        put(sessionkeys::sessionMode, QStringLiteral("keepMeSignedIn"));
        put(sessionkeys::cachedPlatformContext, QString::fromStdString(cached.dump()));
        rebuild();
        runTask(runtime().initializeRuntime());
    }

    void signedInWithCache() {
        establish();
        runtime().updateContextFromMap(contextBody("Cached"));
        settle(20);
    }

    std::shared_ptr<MemoryPreferenceStore> preferences;
    int wentHome = 0;
};

Json withoutStatus(Json map) {
    map.erase("status");
    return map;
}

TEST_F(RoutingService, FailedRenewalFallsBackToTheCachedContext) {
    backend.on("POST", kRefreshPath).closeWithoutAnswer();
    rememberUserWithoutAccessToken(withoutStatus(contextBody("Cached")));
    const Json map = runTask(PlatformRoutingService::fetchPlatformContext(std::nullopt, QStringLiteral("u1")));
    EXPECT_EQ(map["offline_cached"], true);
    EXPECT_FALSE(map.contains("status"));  // its own status, not forced
    EXPECT_EQ(map["runtime_context"]["identity"]["display_name"], "Cached");
    EXPECT_TRUE(PlatformIdentityRuntime::offlineModeNotifier().value());
    EXPECT_EQ(hits("GET", kContextPath), 0);
}

TEST_F(RoutingService, RefusedRenewalGivesTheUnauthenticatedMap) {
    backend.on("POST", kRefreshPath).reply(401, Json{{"code", "TOKEN_INVALID"}});
    rememberUserWithoutAccessToken(contextBody("Cached"));
    const Json map = runTask(PlatformRoutingService::fetchPlatformContext(std::nullopt, QStringLiteral("u1")));
    EXPECT_EQ(map, PlatformRoutingService::unauthenticatedMap());
    EXPECT_EQ(map["status"], "UNAUTHENTICATED");
    EXPECT_EQ(map["default_route"], "/nuvra/home");
    EXPECT_EQ(map["person_completed"], false);
}

TEST_F(RoutingService, RequestedSignInSkipsRenewalAndCache) {
    PlatformRoutingService::setBaseAddress(QUrl(QStringLiteral("file:///opt/nuvra/#/start?screen=login")));
    EXPECT_EQ(PlatformRoutingService::effectiveQueryParameters().value(QStringLiteral("screen")), "login");
    backend.on("POST", kRefreshPath).reply(200, tokenBody("a2", "r2"));
    rememberUserWithoutAccessToken(contextBody("Cached"));
    backend.clearRequests();
    const Json map = runTask(PlatformRoutingService::fetchPlatformContext(std::nullopt, QStringLiteral("u1")));
    EXPECT_EQ(map, PlatformRoutingService::unauthenticatedMap());
    EXPECT_EQ(backend.requestCount(), 0);
}

struct FailureCase {
    const char* name;
    ScriptedResponse response;
    bool usesCache;
};

TEST_F(RoutingService, FailedContextCallsAndTheCache) {
    const FailureCase cases[] = {
        {"503", ScriptedResponse::json(503, Json{{"code", "UNAVAILABLE"}}), true},
        {"500", ScriptedResponse::json(500, Json{{"code", "SERVER_ERROR"}}), true},
        {"not an object", ScriptedResponse::json(200, Json::array({1, 2})), true},
        {"closed", ScriptedResponse::closeWithoutAnswer(), true},
        {"403", ScriptedResponse::json(403, Json{{"code", "FORBIDDEN"}}), false},
        {"401", ScriptedResponse::json(401, Json{{"code", "TOKEN_INVALID"}}), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        rebuild();
        PlatformRoutingService::resetForTesting();
        PlatformRoutingService::setPreferenceStore(preferences);
        backend.on("POST", kRefreshPath).reply(200, tokenBody("a2", "r2"));
        signedInWithCache();
        backend.on("GET", kContextPath).reply(c.response);
        const Json map = runTask(PlatformRoutingService::fetchPlatformContext());
        if (c.usesCache) {
            EXPECT_EQ(map["status"], "SUCCESS");
            EXPECT_EQ(map["offline_cached"], true);
            EXPECT_EQ(map["runtime_context"]["identity"]["display_name"], "Cached");
            EXPECT_TRUE(PlatformIdentityRuntime::offlineModeNotifier().value());
        } else {
            EXPECT_EQ(map, PlatformRoutingService::errorMap());
            EXPECT_EQ(map["status"], "ERROR");
        }
    }
}

TEST_F(RoutingService, AnsweredErrorStatusGivesTheUnauthenticatedMap) {
    signedInWithCache();
    for (const char* status : {"ERROR", "UNAUTHENTICATED"}) {
        backend.on("GET", kContextPath).reply(200, Json{{"status", status}, {"default_route", "/x"}});
        EXPECT_EQ(runTask(PlatformRoutingService::fetchPlatformContext()), PlatformRoutingService::unauthenticatedMap())
            << status;
    }
}

TEST_F(RoutingService, SuccessfulContextUpdatesUserAndFacility) {
    establish();
    runTask(PlatformRoutingService::setActiveFacilityId(QStringLiteral("fac-old")));
    Json body = contextBody("Fresh");
    body["user"]["id"] = 77;
    body["current_facility"] = Json{{"id", "fac-new"}, {"name", "Lab"}};
    backend.on("GET", kContextPath).reply(200, body);

    const Json map = runTask(PlatformRoutingService::fetchPlatformContext(QStringLiteral("org 1+2")));
    EXPECT_EQ(map, body);
    const auto request = backend.lastRequest();
    EXPECT_EQ(request.queryValue(QStringLiteral("organization_id")), QStringLiteral("org 1+2"));
    EXPECT_EQ(request.queryValue(QStringLiteral("facility_id")), QStringLiteral("fac-old"));
    EXPECT_EQ(request.header("authorization"), "Bearer a1");
    EXPECT_EQ(runtime().activeUserId(), QStringLiteral("77"));
    EXPECT_EQ(PlatformRoutingService::activeFacilityId(), QStringLiteral("fac-new"));
    EXPECT_EQ(preferences->getString(QString::fromLatin1(PlatformRoutingService::kActiveFacilityKey)), QStringLiteral("fac-new"));
    EXPECT_EQ(runtime().currentContext()->identity.displayName, "Fresh");
    EXPECT_FALSE(PlatformIdentityRuntime::offlineModeNotifier().value());

    runTask(PlatformRoutingService::setActiveFacilityId(std::nullopt));
    runTask(PlatformRoutingService::fetchPlatformContext(std::nullopt, std::nullopt, QStringLiteral("fac-target")));
    EXPECT_EQ(backend.lastRequest().queryValue(QStringLiteral("facility_id")), QStringLiteral("fac-target"));
    EXPECT_FALSE(backend.lastRequest().queryValue(QStringLiteral("organization_id")).has_value());
    runTask(PlatformRoutingService::setActiveFacilityId(std::nullopt));
    body.erase("current_facility");
    backend.on("GET", kContextPath).reply(200, body);
    runTask(PlatformRoutingService::fetchPlatformContext());
    EXPECT_TRUE(backend.lastRequest().rawQuery.isEmpty());
}

TEST_F(RoutingService, ActiveFacilityPreference) {
    const QString key = QString::fromLatin1(PlatformRoutingService::kActiveFacilityKey);
    runTask(PlatformRoutingService::setActiveFacilityId(QStringLiteral("fac-1")));
    EXPECT_EQ(preferences->getString(key), QStringLiteral("fac-1"));
    runTask(PlatformRoutingService::setActiveFacilityId(QString()));
    EXPECT_FALSE(preferences->contains(key));
    EXPECT_EQ(PlatformRoutingService::activeFacilityId(), QString());
    // A failing store still changes the value in memory.
    preferences->setWritable(false);
    runTask(PlatformRoutingService::setActiveFacilityId(QStringLiteral("fac-2")));
    EXPECT_EQ(PlatformRoutingService::activeFacilityId(), QStringLiteral("fac-2"));

    preferences->setWritable(true);
    preferences->setString(key, QStringLiteral("fac-stored"));
    runTask(PlatformRoutingService::initializeStorage());
    EXPECT_EQ(PlatformRoutingService::activeFacilityId(), QStringLiteral("fac-stored"));
    runTask(PlatformRoutingService::clearSession());
    EXPECT_FALSE(PlatformRoutingService::activeFacilityId().has_value());
    EXPECT_FALSE(preferences->contains(key));
}

TEST_F(RoutingService, InitialRoute) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"status":"UNAUTHENTICATED","default_route":"/laboratory/shell"})", "/nuvra/home"},
        {R"({"status":"ERROR","default_route":"/laboratory/shell"})", "/nuvra/home"},
        {R"({"status":"SUCCESS"})", "/nuvra/home"},
        {R"({"status":"SUCCESS","default_route":"/login"})", "/nuvra/home"},
        {R"({"status":"SUCCESS","default_route":"/auth"})", "/nuvra/home"},
        {R"({"status":"SUCCESS","default_route":7})", "/nuvra/home"},
        {R"({"status":"SUCCESS","default_route":"/laboratory/shell"})", "/laboratory/shell"},
        {R"({"default_route":"/teacher"})", "/teacher"},
    };
    for (const auto& [map, route] : cases) {
        EXPECT_EQ(PlatformRoutingService::resolveInitialRoute(Json::parse(map)), QString::fromLatin1(route)) << map;
    }
}

TEST_F(RoutingService, NavigateToNamedRoutes) {
    QWidget context;
    for (const char* route : {"/nuvra/home", "/home", "/platform/launcher", "/platform/invitations", "/facility/owner_dashboard",
                              "/facility/dashboard", "/facility/staff_dashboard"}) {
        const int before = wentHome;
        runTask(PlatformRoutingService::navigateTo(&context, QString::fromLatin1(route)));
        EXPECT_EQ(wentHome, before + 1) << route;
    }

    QStringList opened;
    ModuleRouteRegistry::registerShellNavigator(
        [&](QWidget*, const QString& pageId, const std::optional<QVariantMap>& args, const std::optional<QString>& entityId) {
            opened << pageId + QLatin1Char('|') + (args ? args->value(QStringLiteral("taskUuid")).toString() : QString()) +
                          QLatin1Char('|') + entityId.value_or(QStringLiteral("-"));
            return true;
        });
    runTask(PlatformRoutingService::navigateTo(&context, QStringLiteral("/my-work/tasks/")));
    EXPECT_TRUE(opened.isEmpty());
    runTask(PlatformRoutingService::navigateTo(&context, QStringLiteral("/my-work/tasks/t-42")));
    runTask(PlatformRoutingService::navigateTo(&context, QStringLiteral("/laboratory/my-work")));
    runTask(PlatformRoutingService::navigateTo(&context, QStringLiteral("lab.notifications")));
    runTask(PlatformRoutingService::navigateTo(&context, QStringLiteral("/support/create")));
    EXPECT_EQ(opened, (QStringList{QStringLiteral("platform.task_detail|t-42|t-42"), QStringLiteral("platform.my_work||-"),
                                   QStringLiteral("platform.notifications||-"), QStringLiteral("platform.support.create||-")}));
}

TEST_F(RoutingService, NavigateToPushesAFullPageWhenNoShellAccepts) {
    QWidget context;
    QStringList pushed;
    PlatformRoutingService::setFullPagePusher([&pushed](QWidget*, QWidget* page) -> QCoro::Task<> {
        pushed << page->objectName();
        delete page;
        co_return;
    });
    QVariantMap taskArgs;
    PlatformRoutingService::registerRoutedPage(QStringLiteral("platform.task_detail"),
                                               [&taskArgs](QWidget*, const QVariantMap& args) {
                                                   taskArgs = args;
                                                   auto* page = new QWidget;
                                                   page->setObjectName(QStringLiteral("taskDetail"));
                                                   return page;
                                               });
    PageRegistry::instance().registerPage(QStringLiteral("platform.notifications"), [](QWidget*) {
        auto* page = new QWidget;
        page->setObjectName(QStringLiteral("notificationCenter"));
        return page;
    });
    runTask(PlatformRoutingService::navigateTo(&context, QStringLiteral("/my-work/tasks/a%2Fb")));
    runTask(PlatformRoutingService::navigateTo(&context, QStringLiteral("/notifications")));
    // Nothing registered for the support form: only a warning.
    runTask(PlatformRoutingService::navigateTo(&context, QStringLiteral("platform.contact_support")));
    EXPECT_EQ(pushed, (QStringList{QStringLiteral("taskDetail"), QStringLiteral("notificationCenter")}));
    EXPECT_EQ(taskArgs.value(QStringLiteral("taskUuid")).toString(), "a/b");
}

TEST_F(RoutingService, NavigateToModuleRoutes) {
    QWidget context;
    QStringList handled;
    ModuleRouteRegistry::registerMatcher([](const QString& route) { return route.startsWith(QLatin1String("/laboratory")); },
                                         [&handled](QWidget*, ModuleRouteRequest request) -> QCoro::Task<> {
                                             handled << request.route;
                                             co_return;
                                         });
    runTask(PlatformRoutingService::navigateTo(&context, QStringLiteral("/laboratory/requests?tab=open")));
    runTask(PlatformRoutingService::navigateTo(&context, QStringLiteral("/nowhere")));
    EXPECT_EQ(handled, QStringList{QStringLiteral("/laboratory/requests?tab=open")});
    EXPECT_EQ(wentHome, 0);
}

TEST_F(RoutingService, ClearSessionAndNavigateToLogin) {
    backend.on("POST", identitytest::kLogoutPath).replyEmpty(204);
    establish();
    QWidget context;
    runTask(PlatformRoutingService::clearSessionAndNavigateToLogin(&context));
    EXPECT_EQ(wentHome, 1);
    EXPECT_FALSE(runtime().activeUserId().has_value());
    EXPECT_FALSE(runtime().authenticationRequiredNotifier.value());

    establish();
    PlatformRoutingService::setActiveUserId(std::nullopt);
    EXPECT_TRUE(testing::waitUntil([&] { return !runtime().activeUserId().has_value(); }));
}

}  // namespace
}  // namespace nuvra

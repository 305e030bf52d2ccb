/*
 * Tests how controllers, the catalogue service and the session cache share a loaded catalogue. The
 * tenant, facility, application and user form the cache key; a load takes the entry under that key
 * or asks the server, and its result is applied only while its context is still current. Request
 * counts tell a cache hit from a fetch. Where timing matters, a test holds the route, waits until
 * the request has arrived, and only then changes state. The identity runtime is shared by the
 * process, so a user set in one test could reach another.
 */
#include "platform/identity/platform_identity_runtime.h"
#include "platform/reporting/document_studio/binding/authoring/binding_controller_test_fixture.h"
#include "platform/reporting/repositories/saved_queries_changed_notice.h"

namespace nuvra::reporting {
namespace {

// Keeps order and repeats, so a reference listed twice shows up twice.
QStringList refsOf(const DocumentStudioAuthoringCatalogue& catalogue) {
    QStringList refs;
    for (const StatisticalSavedQuerySource& source : catalogue.sources) refs.append(source.savedQueryRef);
    return refs;
}

// The cases turn on whole dotted segments: "laboratory.samples" is offered for
// "laboratory.construction" because both start with the segment "laboratory", while "laboratoryx"
// shares only letters. An empty source matches no named family, but an empty request takes any
// source.
TEST(DocumentStudioAuthoringCatalogueService, TheFamilyRule) {
    struct Case {
        const char* source;
        const char* requested;
        bool offered;
    };
    const std::vector<Case> cases{
        {"laboratory.construction", "laboratory.construction", true},
        {"laboratory", "laboratory.construction", true},
        {"laboratory.samples", "laboratory.construction", true},
        {"laboratory.construction.x", "laboratory.construction", true},
        {"laboratoryx", "laboratory.construction", false},
        {"", "laboratory.construction", false},
        {"education.academics", "laboratory.construction", false},
        {"anything", "", true},
        {"laboratory.x", "laboratory", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(
            DocumentStudioAuthoringCatalogueService::belongsToFamily(QString::fromUtf8(c.source), QString::fromUtf8(c.requested)),
            c.offered)
            << c.source << " for " << c.requested;
    }
}

TEST_F(BindingControllerTest, LoadFiltersByFamilyAndTheLaterSchemaOfARepeatedReferenceWins) {
    // Without a context the load ends quietly, with neither a request nor a notification.
    runTask(controller.loadCatalogue());
    EXPECT_EQ(notifications, 0) << "no context yet";
    EXPECT_EQ(catalogueRequests(), 0);

    loadContext();
    // Both come from the load, as setContext does not notify.
    EXPECT_EQ(notifications, 2);
    // Of the eight entries listed, q3, q4 and q5 fail the family rule and q6 has canUse false.
    // Both q8 entries stay.
    EXPECT_EQ(refsOf(controller.catalogue()),
              (QStringList{QStringLiteral("q1"), QStringLiteral("q2"), QStringLiteral("q8"), QStringLiteral("q8")}));
    // For a repeated reference the two lookups differ: schemaOf answers from the last entry,
    // revision 2, and getSource from the first, revision 1.
    EXPECT_EQ(controller.catalogue().schemaOf(QStringLiteral("q8"))->version, 2);
    EXPECT_EQ(controller.catalogue().getSource(QStringLiteral("q8"))->revision, 1);
    EXPECT_EQ(controller.catalogue().schemaOf(QStringLiteral("q1"))->fields.size(), 4);
    EXPECT_EQ(backend.lastRequest().header("X-Tenant-Id"), "tenant-1");
    EXPECT_EQ(backend.lastRequest().header("X-Facility-Id"), "fac-7");
}

TEST_F(BindingControllerTest, CacheHitRefreshInvalidationUserSwitchAndContextChange) {
    loadContext();
    EXPECT_EQ(catalogueRequests(), 1);

    // Another page of the same scope and user takes the cached catalogue.
    DocumentDataBindingController second(bridge, service);
    second.setContext(QStringLiteral("tenant-1"), QStringLiteral("fac-7"));
    runTask(second.loadCatalogue());
    EXPECT_TRUE(second.isCatalogueLoaded());
    EXPECT_EQ(catalogueRequests(), 1);

    // The last argument forces a fetch although the cache holds an entry, so the count goes from 1
    // to 2.
    runTask(second.loadCatalogue(std::nullopt, std::nullopt, std::nullopt, true));
    EXPECT_EQ(catalogueRequests(), 2);

    // Drops the cached entry as well as the loaded state; otherwise the ensure below would be
    // served from the cache and the count would stay at 2.
    controller.invalidateCatalogueCache();
    EXPECT_FALSE(controller.isCatalogueLoaded());
    EXPECT_EQ(controller.catalogue().sources.size(), 4) << "the catalogue stays until the next load";
    runTask(controller.ensureCatalogueLoaded());
    EXPECT_EQ(catalogueRequests(), 3);
    runTask(controller.ensureCatalogueLoaded());
    EXPECT_EQ(catalogueRequests(), 3) << "loaded: nothing to do";

    // Another signed-in user never sees the first user's catalogue.
    userId = QStringLiteral("user-2");
    // The service asks its callback for the user, so changing the fixture's userId is enough to
    // give the same tenant and facility a different key.
    DocumentDataBindingController third(bridge, service);
    third.setContext(QStringLiteral("tenant-1"), QStringLiteral("fac-7"));
    runTask(third.loadCatalogue());
    EXPECT_EQ(catalogueRequests(), 4);

    // The same context again keeps the loaded catalogue; another facility empties it.
    controller.setContext(QStringLiteral("tenant-1"), QStringLiteral("fac-7"));
    EXPECT_TRUE(controller.isCatalogueLoaded());
    // Leaving the facility empties the catalogue without emitting `changed`, so a listener is not
    // told by that signal.
    const int before = notifications;
    controller.setContext(QStringLiteral("tenant-1"), QStringLiteral("fac-8"));
    EXPECT_FALSE(controller.isCatalogueLoaded());
    EXPECT_TRUE(controller.catalogue().sources.isEmpty());
    EXPECT_EQ(notifications, before);
}

TEST_F(BindingControllerTest, SavedQueriesChangedDropsThatScopeOnly) {
    loadContext();
    DocumentStudioAuthoringCatalogue other;
    // Only the presence of this entry matters, so its catalogue is empty. It differs from the
    // loaded one in facility and must survive the notice for fac-7.
    cache.write({QStringLiteral("tenant-1"), QStringLiteral("fac-9"), QString(), QStringLiteral("user-1")}, other);
    ASSERT_EQ(cache.size(), 2);
    // The notice takes effect before announce returns: no events are processed between it and the
    // checks.
    SavedQueriesChangedNotice::announce(QStringLiteral("tenant-1"), QStringLiteral("fac-7"));
    EXPECT_EQ(cache.size(), 1);
    EXPECT_FALSE(controller.isCatalogueLoaded());
    // The entry for fac-7 is gone, so this load has to ask the server, making the second request.
    runTask(controller.ensureCatalogueLoaded());
    EXPECT_EQ(catalogueRequests(), 2);
    cache.clear();
    EXPECT_EQ(cache.size(), 0);
}

TEST(DocumentStudioCatalogueSessionCache, AnEndedSessionOrAnotherUserEmptiesIt) {
    PlatformIdentityRuntime& identity = PlatformIdentityRuntime::instance();
    DocumentStudioCatalogueSessionCache cache;
    cache.followIdentity(identity);
    // Following the same identity a second time must leave the clearing intact.
    cache.followIdentity(identity);
    const DocumentStudioCatalogueCacheKey key{QStringLiteral("t"), QStringLiteral("f"), QStringLiteral("a"),
                                              QStringLiteral("u-1")};
    const std::function<void()> ends[] = {[&] { emit identity.sessionCleared(); },
                                          [&] { emit identity.signedInUserChanged(QStringLiteral("u-2")); }};
    // Each ending starts from a freshly written entry that is proved readable, so the miss
    // afterwards can only come from the signal.
    for (const auto& end : ends) {
        cache.write(key, DocumentStudioAuthoringCatalogue{});
        ASSERT_TRUE(cache.read(key).has_value());
        end();
        EXPECT_FALSE(cache.read(key).has_value());
    }
}

// The controller drops a loaded catalogue when the identity changes and the
// next load is made under the new user's key.
TEST_F(BindingControllerTest, AnotherUserOrAnEndedSessionDropsTheLoadedCatalogue) {
    // Clears what earlier tests left in the shared runtime before anything here follows it.
    PlatformIdentityRuntime::resetForTesting();
    PlatformIdentityRuntime& identity = PlatformIdentityRuntime::instance();
    // Built without a user callback, this service takes the user from the identity runtime.
    DocumentStudioAuthoringCatalogueService signedIn(repository, cache);
    DocumentDataBindingController following(bridge, signedIn);
    following.followIdentity(identity);
    identity.setActiveUserId(QStringLiteral("user-7"));
    EXPECT_EQ(DocumentStudioAuthoringCatalogueService::signedInUserId(), QStringLiteral("user-7"));
    following.setContext(QStringLiteral("tenant-1"), QStringLiteral("fac-7"));
    runTask(following.loadCatalogue());
    ASSERT_TRUE(following.isCatalogueLoaded());
    // cacheKey takes application, facility, tenant, while setContext takes tenant before facility;
    // these are all strings, so a swap would still compile.
    EXPECT_EQ(cache
                  .read(signedIn.cacheKey(DocumentDataBindingController::kApplicationCode, QStringLiteral("fac-7"),
                                          QStringLiteral("tenant-1")))
                  .has_value(),
              true);

    // Counting starts after the first load, so only what follows adds to `notified`.
    int notified = 0;
    QObject::connect(&following, &DocumentDataBindingController::changed, [&] { ++notified; });
    identity.setActiveUserId(QStringLiteral("user-8"));
    EXPECT_FALSE(following.isCatalogueLoaded());
    EXPECT_TRUE(following.catalogue().sources.isEmpty());
    EXPECT_EQ(notified, 1);
    const int before = catalogueRequests();
    runTask(following.ensureCatalogueLoaded());
    EXPECT_EQ(catalogueRequests(), before + 1) << "user-8 has no cached catalogue";
    EXPECT_TRUE(following.isCatalogueLoaded());

    emit identity.sessionCleared();
    EXPECT_FALSE(following.isCatalogueLoaded());
    following.dispose();
    identity.setActiveUserId(QStringLiteral("user-9"));
    // One for the switch to user-8, two for the load after it and one for the cleared session make
    // 4; the switch to user-9 comes after dispose and adds none.
    EXPECT_EQ(notified, 4) << "a disposed controller hears nothing";
    PlatformIdentityRuntime::resetForTesting();
}

TEST_F(BindingControllerTest, AFailedLoadKeepsTheOldCatalogueAndAFailedReloadLeavesItUnloaded) {
    loadContext();
    catalogueRoute().reply(500, Json{{"code", "BOOM"}, {"message", "down"}});
    // Forced, because the cached catalogue would otherwise answer and the 500 reply would never be
    // reached.
    runTask(controller.loadCatalogue(std::nullopt, std::nullopt, std::nullopt, true));
    EXPECT_TRUE(controller.isCatalogueLoaded());
    EXPECT_EQ(controller.catalogue().sources.size(), 4);
    ASSERT_TRUE(controller.lastError().has_value());
    EXPECT_FALSE(controller.isCatalogueLoading());

    // Unlike a forced load, a reload gives up the loaded state even when it fails, so
    // ensureCatalogueLoaded would try again.
    runTask(controller.reloadCatalogue());
    EXPECT_FALSE(controller.isCatalogueLoaded());
    EXPECT_TRUE(controller.lastError().has_value());
}

// The owner of a service may drop it while its load waits for the server.
TEST_F(BindingControllerTest, ALoadOutlivingItsServiceStillFillsTheCache) {
    auto dropped =
        std::make_unique<DocumentStudioAuthoringCatalogueService>(repository, cache, [] { return QStringLiteral("user-2"); });
    // Computed while the service still exists, to find the entry once it is gone.
    const DocumentStudioCatalogueCacheKey key =
        dropped->cacheKey(QStringLiteral("laboratory.construction"), QStringLiteral("fac-7"), QStringLiteral("tenant-1"));
    catalogueRoute().hold();
    auto loading =
        dropped->load(QStringLiteral("laboratory.construction"), QStringLiteral("fac-7"), false, QStringLiteral("tenant-1"));
    while (catalogueRoute().heldCount() == 0) QCoreApplication::processEvents();
    // The request is known to be waiting at the server, so the load must finish without touching
    // the service or its user callback. The repository and cache belong to the fixture and live
    // on.
    dropped.reset();
    catalogueRoute().release();
    const DocumentStudioAuthoringCatalogue loaded = runTask(std::move(loading));
    EXPECT_EQ(refsOf(loaded),
              (QStringList{QStringLiteral("q1"), QStringLiteral("q2"), QStringLiteral("q8"), QStringLiteral("q8")}));
    // The entry must be under user-2's key, the user the load was started for.
    const std::optional<DocumentStudioAuthoringCatalogue> cached = cache.read(key);
    ASSERT_TRUE(cached.has_value());
    EXPECT_EQ(refsOf(*cached), refsOf(loaded));
}

TEST_F(BindingControllerTest, EnsureReturnsAtOnceWhileALoadRuns) {
    controller.setContext(QStringLiteral("tenant-1"), QStringLiteral("fac-7"));
    catalogueRoute().hold();
    auto loading = controller.loadCatalogue();
    while (catalogueRoute().heldCount() == 0) QCoreApplication::processEvents();
    EXPECT_TRUE(controller.isCatalogueLoading());
    // The route is still held, so an ensure that waited for the running load could not finish
    // here.
    EXPECT_EQ(outcomeOf(controller.ensureCatalogueLoaded()), QStringLiteral("ok"));
    EXPECT_TRUE(controller.isCatalogueLoading());
    // A mutation meanwhile fails at once: the catalogue is not loaded yet.
    EXPECT_EQ(outcomeOf(controller.removeBinding(QStringLiteral("x"))),
              QStringLiteral("Bad state: DOCUMENT_QUERY_CATALOGUE_REQUIRED"));
    // The refusal comes before the canvas is told, so there is nothing to undo.
    EXPECT_TRUE(canvas.payloadsOf(QStringLiteral("removeReportObject")).empty());
    catalogueRoute().release();
    runTask(std::move(loading));
    EXPECT_TRUE(controller.isCatalogueLoaded());
}

// A load that ends after its facility or its user was left applies nothing;
// of two overlapping loads only the newer one applies.
TEST_F(BindingControllerTest, OnlyTheNewestLoadForTheCurrentContextApplies) {
    PlatformIdentityRuntime::resetForTesting();
    controller.followIdentity(PlatformIdentityRuntime::instance());
    const std::function<void()> leaves[] = {
        [&] { controller.setContext(QStringLiteral("tenant-1"), QStringLiteral("fac-8")); },
        [&] { PlatformIdentityRuntime::instance().setActiveUserId(QStringLiteral("user-2")); },
    };
    for (const auto& leave : leaves) {
        controller.setContext(QStringLiteral("tenant-1"), QStringLiteral("fac-7"));
        // An entry left from the earlier pass could answer at once, and then no load would be
        // waiting when `leave` runs.
        cache.clear();
        catalogueRoute().hold();
        auto loading = controller.loadCatalogue();
        while (catalogueRoute().heldCount() == 0) QCoreApplication::processEvents();
        leave();
        // Leaving ends the loading state at once, though the abandoned request is still held.
        EXPECT_FALSE(controller.isCatalogueLoading()) << "the running load is not the current context's";
        catalogueRoute().release();
        runTask(std::move(loading));
        EXPECT_FALSE(controller.isCatalogueLoaded());
        EXPECT_TRUE(controller.catalogue().sources.isEmpty());
    }

    // The older load's answer comes last and lists a single source.
    controller.setContext(QStringLiteral("tenant-1"), QStringLiteral("fac-7"));
    cache.clear();
    // Ends the hold left by the loop, so the handler below can answer.
    catalogueRoute().release();
    int answered = 0;
    // Replies go by order of arrival: the first request gets q2 alone, after a delay, and later
    // ones get the full list at once.
    catalogueRoute().handle([&answered](const nuvra::testing::RecordedRequest&) {
        if (++answered > 1) return nuvra::testing::ScriptedResponse::json(200, catalogueReply());
        const Json one{{"queries", Json::array({savedQuery("q2", "laboratory", 1)})}};
        return nuvra::testing::ScriptedResponse::json(200, one).withDelay(300);
    });
    // The newer load may start only after the older request has arrived, or the two could swap
    // replies.
    const int hitsBefore = catalogueRoute().hits();
    auto older = controller.loadCatalogue();
    while (catalogueRoute().hits() == hitsBefore) QCoreApplication::processEvents();
    runTask(controller.loadCatalogue(std::nullopt, std::nullopt, std::nullopt, true));
    ASSERT_EQ(controller.catalogue().sources.size(), 4);
    runTask(std::move(older));
    // Had the older answer been applied, one source would be left instead of q1, q2 and the two q8
    // entries.
    EXPECT_EQ(controller.catalogue().sources.size(), 4) << "the older answer, arriving last, is dropped";
    EXPECT_TRUE(controller.isCatalogueLoaded());
    EXPECT_FALSE(controller.isCatalogueLoading());
    PlatformIdentityRuntime::resetForTesting();
}

}  // namespace
}  // namespace nuvra::reporting

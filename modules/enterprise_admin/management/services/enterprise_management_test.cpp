/*
 * Checks the repository and the service against a scripted backend and an inspectable preference
 * store, with a clock the tests advance by hand. The first fixture calls the repository directly
 * and covers requests, fallbacks, cache keys and the time limit. The second puts the service over
 * a real identity runtime to check the notifier and the clearing at the end of a session. Rows in
 * the table tests share one rig, so what a row depends on is set again in each round.
 */
#include "modules/enterprise_admin/management/services/enterprise_management_service.h"

#include "modules/enterprise_admin/management/models/profile_update_body.h"
#include "modules/enterprise_admin/management/services/management_test_support.h"
#include "platform/common/api_path.h"
#include "platform/identity/platform_identity_runtime.h"
#include "testing/run_task.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using enterprise_test::ManagementRig;
using testing::runTask;

const QString kStats = QStringLiteral("/api/v1/organizations/dashboard-stats/");
const QString kOrg1 = QStringLiteral("/api/v1/organizations/organizations/o1/");

class ManagementRepository : public ::testing::Test {
protected:
    ManagementRig rig;
    ApiEnterpriseManagementRepository repository{rig.dependencies()};

    // Looks straight into the store, so a test can tell a written copy from a value that merely
    // came back from a request.
    std::optional<QString> cached(const QString& prefix, const QString& user, const QString& org) {
        return rig.store.getString(ApiEnterpriseManagementRepository::cacheKey(prefix, user, org));
    }
};

// Covers an id that needs encoding, one that is present but empty, and none at all; the last two
// must both send no query.
TEST_F(ManagementRepository, StatisticsNameTheCurrentOrganizationOnlyWhenThereIsOne) {
    rig.answerStats(QStringLiteral("o1"));
    struct Row {
        std::optional<QString> organization;
        QString rawQuery;
    };
    for (const Row& row :
         std::vector<Row>{{QStringLiteral("o 1"), "organization_id=o%201"}, {QString(), ""}, {std::nullopt, ""}}) {
        rig.organization = row.organization;
        EXPECT_EQ(runTask(repository.fetchDashboardStats()).totalUsersCount, 3);
        EXPECT_EQ(rig.backend.lastRequest().rawQuery, row.rawQuery);
    }
    // A count sent as the text "3" must raise, not be converted to a number.
    rig.backend.on("GET", kStats).reply(200, Json{{"success", true}, {"data", {{"total_users_count", "3"}}}});
    EXPECT_THROW(runTask(repository.fetchDashboardStats()), std::exception);
    rig.backend.on("GET", kStats).reply(500, Json{{"detail", "down"}});
    EXPECT_THROW(runTask(repository.fetchDashboardStats()), std::exception);
}

// Fills the cache for u1 in o1, then takes the server away and changes one part of the key at a
// time.
TEST_F(ManagementRepository, ProfileFallsBackOnlyToTheCurrentOrganizationsOwnCopy) {
    rig.answerStats(QStringLiteral("o1"));
    EXPECT_EQ(runTask(repository.fetchProfile()).name, QStringLiteral("Org o1"));
    ASSERT_TRUE(cached(ApiEnterpriseManagementRepository::kProfileCachePrefix, QStringLiteral("u1"), QStringLiteral("o1")));

    rig.backend.on("GET", kStats).reply(503, Json::object());
    // The key now ends in u1_o2, where nothing is stored, so the server's failure must come
    // through.
    rig.organization = QStringLiteral("o2");
    EXPECT_THROW(runTask(repository.fetchProfile()), std::exception);
    // Same organization, other user: a copy kept for u1 must not be shown to u2.
    rig.user = QStringLiteral("u2");
    rig.organization = QStringLiteral("o1");
    EXPECT_THROW(runTask(repository.fetchProfile()), std::exception);
    rig.user = QStringLiteral("u1");
    EXPECT_EQ(runTask(repository.fetchProfile()).name, QStringLiteral("Org o1"));
    // No copy may be stored under a key that names no user and organization, since it could be
    // served in the wrong session.
    EXPECT_TRUE(rig.store.keys(QStringLiteral("nuvra_enterprise_profile_cache_last")).isEmpty());
}

// Saves the same edit twice, first refused and then accepted, and looks at the copy after each.
TEST_F(ManagementRepository, TheProfileCacheFollowsOnlyASuccessfulSave) {
    rig.answerStats(QStringLiteral("o1"));
    const EnterpriseProfileDTO loaded = runTask(repository.fetchProfile());
    EnterpriseProfileDTO edited = loaded;
    edited.name = QStringLiteral("Renamed");
    rig.backend.on("PATCH", kOrg1).reply(400, Json{{"code", "INVALID"}});
    EXPECT_THROW(runTask(repository.updateProfile(edited)), std::exception);
    // The old name proves that the refused PATCH ended updateProfile before its cache write.
    EXPECT_EQ(runTask(repository.getCachedProfile())->name, QStringLiteral("Org o1"));

    rig.backend.on("PATCH", kOrg1).reply(200, Json{{"success", true}, {"data", Json::object()}});
    runTask(repository.updateProfile(edited));
    EXPECT_EQ(rig.backend.lastRequest().json(), profileUpdateBody(edited));
    EXPECT_EQ(runTask(repository.getCachedProfile())->name, QStringLiteral("Renamed"));
}

// With an empty id in the statistics, branding swallows the error while settings raise it, on
// reading and on saving. In no case may a request go out with the gap in its path.
TEST_F(ManagementRepository, AnEmptyOrganizationIdNeverReachesThePath) {
    rig.answerStats(QString());
    EXPECT_EQ(runTask(repository.fetchBranding()), EnterpriseBrandingDTO{});
    EXPECT_THROW(runTask(repository.fetchSettings()), InvalidPathSegment);
    EXPECT_THROW(runTask(repository.updateSettings(EnterpriseSettingsDTO{})), InvalidPathSegment);
    for (const auto& request : rig.backend.requests()) {
        EXPECT_FALSE(request.path.endsWith(QStringLiteral("//"))) << request.path.toStdString();
        // The save has to fail while the path is built, so not even a rejected PATCH may show up
        // among the requests.
        EXPECT_NE(request.method, QStringLiteral("PATCH"));
    }
}

// Each row gives the detail record, the expected logo and whether a copy may exist afterwards. An
// empty result must leave no copy, whether it comes from empty data or from a failed read.
TEST_F(ManagementRepository, BrandingChoosesTheObjectThenTheTextAndCachesOnlyARealMap) {
    rig.answerStats(QStringLiteral("o1"));
    const QString key = ApiEnterpriseManagementRepository::cacheKey(ApiEnterpriseManagementRepository::kBrandingCachePrefix,
                                                                    QStringLiteral("u1"), QStringLiteral("o1"));
    struct Row {
        const char* name;
        Json data;
        int status;
        QString logo;
        bool cachedNow;
    };
    const std::vector<Row> rows = {
        {"object wins", Json{{"branding_config", {{"logo_url", "obj"}}}, {"branding_config_json", R"({"logo_url":"txt"})"}}, 200,
         "obj", true},
        {"text", Json{{"branding_config_json", R"({"logo_url":"txt"})"}}, 200, "txt", true},
        {"empty text", Json{{"branding_config_json", ""}}, 200, "", false},
        {"braces", Json{{"branding_config_json", "{}"}}, 200, "", false},
        {"empty object", Json{{"branding_config", Json::object()}}, 200, "", false},
        {"text not an object", Json{{"branding_config_json", "[1]"}}, 200, "", false},
        {"failed read", Json::object(), 500, "", false},
    };
    for (const Row& row : rows) {
        // Removes what an earlier row stored; otherwise the copy from "object wins" would still be
        // there when "empty text" expects none.
        rig.store.remove(key);
        rig.answerDetail(QStringLiteral("o1"), row.data, row.status);
        EXPECT_EQ(runTask(repository.fetchBranding()).logoUrl, row.logo) << row.name;
        EXPECT_EQ(rig.store.contains(key), row.cachedNow) << row.name;
    }
}

// Separates nothing usable stored, which gives the defaults, from a broken or failed read, which
// raises.
TEST_F(ManagementRepository, SettingsDefaultOnlyWhenNothingIsStored) {
    rig.answerStats(QStringLiteral("o1"));
    struct Row {
        const char* name;
        Json data;
        bool emailAlerts;
        QString currency;
    };
    // The last row shows two different starting points: with nothing stored the alerts are on, but
    // stored settings that lack the flag read as off. An object in place of the text is ignored,
    // so its USD does not show and IQD remains.
    const std::vector<Row> rows = {
        {"nothing stored", Json{{"id", "o1"}}, true, "IQD"},
        {"braces", Json{{"settings_json", "{}"}}, true, "IQD"},
        {"an object in the text's place", Json{{"settings_json", {{"currency", "USD"}}}}, true, "IQD"},
        {"stored without the flag", Json{{"settings_json", R"({"currency":"USD"})"}}, false, "USD"},
    };
    for (const Row& row : rows) {
        rig.answerDetail(QStringLiteral("o1"), row.data);
        const EnterpriseSettingsDTO settings = runTask(repository.fetchSettings());
        EXPECT_EQ(settings.emailAlerts, row.emailAlerts) << row.name;
        EXPECT_EQ(settings.currency, row.currency) << row.name;
    }
    // Defaults here would hide that the stored text is damaged.
    rig.answerDetail(QStringLiteral("o1"), Json{{"settings_json", "{broken"}});
    EXPECT_THROW(runTask(repository.fetchSettings()), std::exception);
    rig.answerDetail(QStringLiteral("o1"), Json::object(), 500);
    EXPECT_THROW(runTask(repository.fetchSettings()), std::exception);
}

// Neither save is given an organization id, so the PATCH to o1 can succeed only if the id was
// taken from the statistics.
TEST_F(ManagementRepository, BrandingAndSettingsSavesLearnTheIdFromTheStatistics) {
    rig.answerStats(QStringLiteral("o1"));
    rig.backend.on("PATCH", kOrg1).reply(200, Json{{"success", true}, {"data", Json::object()}});
    EnterpriseBrandingDTO branding;
    branding.logoUrl = QStringLiteral("https://x/logo.png");
    runTask(repository.updateBranding(branding));
    EXPECT_EQ(rig.backend.lastRequest().json(), (Json{{"branding_config", branding.toJson()}}));
    EXPECT_EQ(runTask(repository.getCachedBranding()), branding);

    EnterpriseSettingsDTO settings;
    settings.theme = QStringLiteral("DARK");
    runTask(repository.updateSettings(settings));
    const Json body = rig.backend.lastRequest().json();
    // Checks for a string first, because fetchSettings ignores an object in this place.
    ASSERT_TRUE(body["settings_json"].is_string());
    EXPECT_EQ(*parseJson(body["settings_json"].get<std::string>()), settings.toJson());
    // One statistics request for each of the two saves; reading the cached branding in between
    // adds none.
    EXPECT_EQ(rig.backend.requestsTo("GET", kStats).size(), 2u);

    rig.backend.on("PATCH", kOrg1).reply(500, Json::object());
    EnterpriseBrandingDTO refused;
    refused.logoUrl = QStringLiteral("refused");
    EXPECT_THROW(runTask(repository.updateBranding(refused)), std::exception);
    // The refused logo must not reach the cache, so the copy from the first save is still the one
    // read.
    EXPECT_EQ(runTask(repository.getCachedBranding()), branding);
}

// The profile is stored before the store turns slow, so an empty answer comes from the time limit
// and not from a missing copy.
TEST_F(ManagementRepository, ASlowStoreCountsAsNoProfileCopyAfterThreeHundredMilliseconds) {
    rig.answerStats(QStringLiteral("o1"));
    runTask(repository.fetchProfile());
    rig.slowStore = true;
    // A QCoro task starts running when it is called, so the limit is already counting before the
    // clock is moved.
    auto reading = repository.getCachedProfile();
    // 299 and 1 add up to exactly the 300 milliseconds of kProfileCacheLimit.
    rig.clock.advance(std::chrono::milliseconds(299));
    rig.clock.advance(std::chrono::milliseconds(1));
    EXPECT_FALSE(runTask(std::move(reading)).has_value());
    // Branding has no limit: it waits for the store.
    auto branding = repository.getCachedBranding();
    rig.clock.advance(std::chrono::milliseconds(300));
    rig.slowStore = false;
    rig.clock.advance(std::chrono::hours(1));
    // No branding was stored in this test, so the result is empty once the store has opened.
    EXPECT_FALSE(runTask(std::move(branding)).has_value());
}

// Starts each test with a reset runtime, so no user or context is carried over from another test.
// The rig is declared before the service and therefore outlives it, which the service needs for
// the store and clock it was given.
class ManagementServiceTest : public ::testing::Test {
protected:
    ManagementServiceTest() {
        PlatformIdentityRuntime::resetForTesting();
        service = std::make_unique<EnterpriseManagementService>(rig.dependencies(), &PlatformIdentityRuntime::instance());
    }
    ~ManagementServiceTest() override {
        // The service goes first, so that its signal connections end before the runtime they
        // belong to is reset.
        service.reset();
        PlatformIdentityRuntime::resetForTesting();
    }
    ManagementRig rig;
    std::unique_ptr<EnterpriseManagementService> service;
};

// Counts the change signals through a read, a cached read, a failed read and two saves.
TEST_F(ManagementServiceTest, TheBrandingNotifierFollowsReadsAndSaves) {
    rig.answerStats(QStringLiteral("o1"));
    rig.answerDetail(QStringLiteral("o1"), Json{{"branding_config", {{"logo_url", "a"}}}});
    int changes = 0;
    QObject::connect(&service->brandingNotifier, &NotifierSignal::changed, [&] { ++changes; });
    EXPECT_EQ(runTask(service->getBranding()).logoUrl, QStringLiteral("a"));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(runTask(service->getCachedBranding())->logoUrl, QStringLiteral("a"));
    EXPECT_EQ(changes, 1);  // the same record tells nobody

    rig.answerDetail(QStringLiteral("o1"), Json::object(), 500);
    // A failed read publishes the empty branding, which differs from the logo "a" and so counts as
    // the second change.
    EXPECT_EQ(runTask(service->getBranding()), EnterpriseBrandingDTO{});
    EXPECT_EQ(service->brandingNotifier.value(), EnterpriseBrandingDTO{});
    EXPECT_EQ(changes, 2);

    rig.backend.on("PATCH", kOrg1).reply(500, Json::object());
    EnterpriseBrandingDTO wanted;
    wanted.faviconUrl = QStringLiteral("f");
    EXPECT_THROW(runTask(service->saveBranding(wanted)), std::exception);
    // The refused save leaves the notifier at the empty branding; the accepted one below moves it
    // to the wanted value.
    EXPECT_EQ(service->brandingNotifier.value(), EnterpriseBrandingDTO{});
    rig.backend.on("PATCH", kOrg1).reply(200, Json{{"success", true}, {"data", Json::object()}});
    runTask(service->saveBranding(wanted));
    EXPECT_EQ(service->brandingNotifier.value(), wanted);
}

// Keeps copies for two users in the same organization and ends the session of one.
TEST_F(ManagementServiceTest, AnEndedSessionTakesItsUsersCopiesAlong) {
    rig.answerStats(QStringLiteral("o1"));
    runTask(service->getProfile());
    const QString otherUsers = ApiEnterpriseManagementRepository::cacheKey(ApiEnterpriseManagementRepository::kProfileCachePrefix,
                                                                           QStringLiteral("u9"), QStringLiteral("o1"));
    rig.store.setString(otherUsers, QStringLiteral("{}"));
    PlatformIdentityRuntime& runtime = PlatformIdentityRuntime::instance();
    // Gives the service the id to clear by. With an empty id clearCachedCopies would drop the copy
    // of u9 as well, and the last check would fail.
    emit runtime.signedInUserChanged(QStringLiteral("u1"));
    emit runtime.sessionCleared();
    // The clearing is started without being awaited, so the test has to wait for its effect
    // instead of checking at once.
    EXPECT_TRUE(testing::waitUntil([&] {
        return rig.store.keys(ApiEnterpriseManagementRepository::kProfileCachePrefix + QStringLiteral("u1_")).isEmpty();
    }));
    EXPECT_TRUE(rig.store.contains(otherUsers));
}

}  // namespace
}  // namespace nuvra

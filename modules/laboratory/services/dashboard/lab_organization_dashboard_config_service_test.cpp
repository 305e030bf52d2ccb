/*
 * Checks how a dashboard configuration is read from JSON, found in an organization record and
 * exchanged with a test backend. The first two tests work on plain JSON values without a server;
 * the fixture tests run the service's coroutines to completion with runTask() and inspect the
 * requests the backend recorded.
 */
#include "modules/laboratory/services/dashboard/lab_organization_dashboard_config_service.h"

#include "modules/laboratory/infrastructure/repositories/lab_repository_test_support.h"
#include "platform/network/client_test_support.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

using nuvra::testing::runTask;

// The order expected when nothing is stored; cards missing from a stored order are also appended
// in this sequence.
const QStringList kDefaultOrder{"kpis_summary", "volume_trend", "status_distribution", "test_throughput", "top_tests"};

TEST(LabDashboardConfigTest, ReaderDropsUnknownCardsAndAppendsMissingOnes) {
    // "nope" and the second "top_tests" are dropped, which leaves top_tests and kpis_summary; the
    // three absent cards follow in default order.
    const auto config = LabDashboardConfig::fromJson(Json::parse(
        R"({"card_order":["top_tests","nope","kpis_summary","top_tests"],"card_visibility":{"top_tests":false},"palette_id":"warm"})"));
    EXPECT_EQ(config.cardOrder,
              (QStringList{"top_tests", "kpis_summary", "volume_trend", "status_distribution", "test_throughput"}));
    EXPECT_FALSE(config.cardVisibility.value("top_tests"));
    EXPECT_TRUE(config.cardVisibility.value("volume_trend"));
    // The reader keeps a palette id that LabDashboardPalette does not list; findById() is where
    // such an id turns into "high_contrast".
    EXPECT_EQ(config.paletteId, "warm");
    // Writing and reading back must lose nothing, including the completed card order.
    EXPECT_EQ(LabDashboardConfig::fromJson(config.toJson()), config);
    const auto fallback = LabDashboardConfig::fromJson(Json::object());
    EXPECT_EQ(fallback, LabDashboardConfig::defaultConfig());
    EXPECT_EQ(fallback.cardOrder, kDefaultOrder);
    EXPECT_EQ(fallback.paletteId, "high_contrast");
}

TEST(LabDashboardConfigTest, OrganizationRecordReadsSettingsBeforeSettingsJson) {
    const std::string stored = R"({"lab_dashboard_config":{"card_order":["top_tests"]}})";
    struct Row {
        Json organization;
        bool found;
    };
    // The rows cover a null "settings" beside an empty text, the stored entry as text and as
    // object, a non-object "settings" that hides a good "settings_json", broken text, an entry
    // that is no object, and empty settings.
    const std::vector<Row> rows{
        {Json{{"settings", nullptr}, {"settings_json", "{}"}}, false},  {Json{{"settings_json", stored}}, true},
        {Json{{"settings_json", Json::parse(stored)}}, true},           {Json{{"settings", Json::parse(stored)}}, true},
        {Json{{"settings", "text"}, {"settings_json", stored}}, false}, {Json{{"settings_json", "{broken"}}, false},
        {Json{{"settings", {{"lab_dashboard_config", "x"}}}}, false},   {Json{{"settings", Json::object()}}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.organization.dump());
        const auto config = LabOrganizationDashboardConfigService::configOf(row.organization);
        ASSERT_EQ(config.has_value(), row.found);
        if (config) {
            // The default order starts with "kpis_summary", so this front card proves that the
            // stored entry was read.
            EXPECT_EQ(config->cardOrder.front(), "top_tests");
        }
    }
}

class DashboardServiceTest : public test::LabBackendTest {
protected:
    LabOrganizationDashboardConfigService service() {
        return LabOrganizationDashboardConfigService(nuvra::testing::clientOn(backend.baseUrl()));
    }
};

TEST_F(DashboardServiceTest, LoadReadsTheRecordAndFallsBackSilently) {
    // The service asks for "org/1", so this route matches only if the slash is escaped. The record
    // sits under "data", which the client unwraps before configOf() sees it.
    backend.on("GET", "/api/v1/organizations/organizations/org%2F1/")
        .reply(200, Json::parse(R"({"success":true,"data":{"settings":{"lab_dashboard_config":{"palette_id":"calm"}}}})"));
    auto svc = service();
    EXPECT_EQ(runTask(svc.loadConfig("org/1")).paletteId, "calm");
    backend.on("GET", "/api/v1/organizations/organizations/org%2F1/").reply(500, Json{{"detail", "down"}});
    // The server error must not surface as an exception from loadConfig().
    EXPECT_EQ(runTask(svc.loadConfig("org/1")), LabDashboardConfig::defaultConfig());
    // Cleared so that the zero count below speaks for the empty id alone.
    backend.clearRequests();
    EXPECT_EQ(runTask(svc.loadConfig("")), LabDashboardConfig::defaultConfig());
    EXPECT_EQ(backend.requestCount(), 0);
}

TEST_F(DashboardServiceTest, SaveSendsOnlyTheEntryAndReportsFailures) {
    backend.on("PATCH", "/api/v1/organizations/organizations/org-1/").reply(200, Json{{"success", true}, {"data", {}}});
    auto svc = service();
    auto config = LabDashboardConfig::defaultConfig();
    config.paletteId = "calm";
    runTask(svc.saveConfig("org-1", config));
    const Json sent = backend.lastRequest().json();
    // One member at each level shows that the body carries no other settings.
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent.at("settings").size(), 1u);
    EXPECT_EQ(sent.at("settings").at("lab_dashboard_config").at("palette_id"), "calm");

    backend.on("PATCH", "/api/v1/organizations/organizations/org-1/").reply(403, Json{{"code", "FORBIDDEN"}, {"detail", "no"}});
    EXPECT_THROW(runTask(svc.saveConfig("org-1", config)), NuvraApiException);
    backend.clearRequests();
    // A try block instead of EXPECT_THROW, because the message is checked too.
    try {
        runTask(svc.saveConfig("", config));
        ADD_FAILURE() << "an empty organization id was accepted";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "organizationId cannot be empty when saving organization configuration.");
    }
    EXPECT_EQ(backend.requestCount(), 0);
}

}  // namespace
}  // namespace nuvra::lab

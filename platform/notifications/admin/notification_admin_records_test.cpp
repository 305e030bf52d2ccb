#include "platform/notifications/admin/notification_admin_records.h"
#include "platform/notifications/admin/notification_admin_errors.h"
#include "platform/notifications/admin/notification_administration_service.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

Json parsed(const char* text) { return Json::parse(text); }

TEST(NotificationAdminRecords, ListPayloadShapes) {
    struct Row {
        const char* data;
        std::vector<std::string> uuids;
    };
    const std::vector<Row> rows = {
        {R"([{"uuid":"a"},{"uuid":"b"}])", {"a", "b"}},
        {R"({"count":3,"results":[{"uuid":"a"},1,"x",null,{"uuid":"c"}]})", {"a", "c"}},
        {R"({"count":3})", {}},
        {R"({"results":{"uuid":"a"}})", {}},
        {R"("text")", {}},
        {"12", {}},
        {"null", {}},
    };
    for (const Row& row : rows) {
        const std::vector<Json> list = NotificationAdministrationService::listPayload(parsed(row.data));
        std::vector<std::string> uuids;
        for (const Json& entry : list) uuids.push_back(entry.value("uuid", ""));
        EXPECT_EQ(uuids, row.uuids) << row.data;
    }
}

TEST(NotificationAdminRecords, PipelineHealthAndCounters) {
    struct Row {
        const char* json;
        bool healthy;
        qint64 age;
    };
    const std::vector<Row> rows = {
        {R"({})", true, 0},
        {R"({"oldest_pending_age_seconds":300})", true, 300},
        {R"({"oldest_pending_age_seconds":301})", false, 301},
        {R"({"oldest_pending_age_seconds":"abc"})", true, 0},
        {R"({"is_pipeline_healthy":null,"oldest_pending_age_seconds":"301"})", false, 301},
        {R"({"is_pipeline_healthy":false,"oldest_pending_age_seconds":0})", false, 0},
        {R"({"is_pipeline_healthy":"true"})", false, 0},
        {R"({"is_pipeline_healthy":true,"oldest_pending_age_seconds":9000})", true, 9000},
    };
    for (const Row& row : rows) {
        const auto snapshot = NotificationOperationsSnapshot::fromJson(parsed(row.json));
        EXPECT_EQ(snapshot.isPipelineHealthy, row.healthy) << row.json;
        EXPECT_EQ(snapshot.oldestPendingAgeSeconds, row.age) << row.json;
    }
    const auto counters = NotificationOperationsSnapshot::fromJson(
        parsed(R"({"requests":12,"dispatches":"12","queued":12.0,"dead_letter":4,"outbox_pending":"x",
                   "oldest_pending_at":"2026-01-01T00:00:00Z","pipeline_warning":null})"));
    EXPECT_EQ(counters.requests, 12);
    EXPECT_EQ(counters.dispatches, 12);
    EXPECT_EQ(counters.queued, 0);
    EXPECT_EQ(counters.deadLetter, 4);
    EXPECT_EQ(counters.outboxPending, 0);
    EXPECT_EQ(counters.oldestPendingAt, QStringLiteral("2026-01-01T00:00:00Z"));
    EXPECT_FALSE(counters.lastWorkerDispatchAt.has_value());
    EXPECT_FALSE(counters.pipelineWarning.has_value());
}

TEST(NotificationAdminRecords, RouteDefaultsAndFlags) {
    const auto bare = NotificationProviderRouteItem::fromJson(Json::object());
    EXPECT_EQ(bare.precedence, 100);
    EXPECT_TRUE(bare.isActive);
    EXPECT_FALSE(bare.isDefault);
    EXPECT_EQ(bare.healthStatus, QStringLiteral("UNKNOWN"));
    EXPECT_EQ(bare.scope, QStringLiteral("TENANT"));
    EXPECT_EQ(bare.configJson, Json::object());

    const auto route = NotificationProviderRouteItem::fromJson(parsed(
        R"({"precedence":"abc","is_active":null,"is_default":"true","config_json":{"host":"mail","port":25},"has_secret_reference":true})"));
    EXPECT_EQ(route.precedence, 100);
    EXPECT_TRUE(route.isActive);
    EXPECT_FALSE(route.isDefault);
    EXPECT_EQ(route.configJson.dump(), R"({"host":"mail","port":25})");

    const auto inactive =
        NotificationProviderRouteItem::fromJson(parsed(R"({"precedence":"20","is_active":false,"is_default":true})"));
    EXPECT_EQ(inactive.precedence, 20);
    EXPECT_FALSE(inactive.isActive);
    EXPECT_TRUE(inactive.isDefault);
}

TEST(NotificationAdminRecords, NonObjectFieldsFailTheRecord) {
    const std::vector<const char*> routes = {R"({"config_json":"{}"})", R"({"config_json":[]})",
                                             R"({"healthcheck_config_json":5})"};
    for (const char* json : routes) {
        EXPECT_THROW(NotificationProviderRouteItem::fromJson(parsed(json)), NotificationRecordTypeError) << json;
    }
    EXPECT_THROW(NotificationTemplateItem::fromJson(parsed(R"({"versions":[{"variables_schema_json":"x"}]})")),
                 NotificationRecordTypeError);
    EXPECT_NO_THROW(NotificationProviderRouteItem::fromJson(parsed(R"({"config_json":null,"healthcheck_config_json":{}})")));
}

TEST(NotificationAdminRecords, TemplatesAndVersions) {
    struct Row {
        const char* versions;
        qint64 next;
    };
    const std::vector<Row> rows = {
        {R"([{"version_number":1},{"version_number":3},{"version_number":2}])", 4},
        {R"([])", 1},
        {R"([{},{}])", 2},
        {R"([{"version_number":1},{"version_number":2},{"version_number":5}])", 6},
    };
    for (const Row& row : rows) {
        const Json json = Json{{"versions", parsed(row.versions)}};
        EXPECT_EQ(NotificationTemplateItem::fromJson(json).nextVersionNumber(), row.next) << row.versions;
    }
    const auto bare = NotificationTemplateItem::fromJson(Json::object());
    EXPECT_EQ(bare.category, QStringLiteral("GLOBAL"));
    EXPECT_EQ(bare.defaultLocale, QStringLiteral("ar"));
    const auto version = NotificationTemplateVersionItem::fromJson(parsed(R"({"version_number":2.0,"body_template":"  Hi\n"})"));
    EXPECT_EQ(version.lifecycleStatus, QStringLiteral("DRAFT"));
    EXPECT_EQ(version.versionNumber, 1);
    EXPECT_EQ(version.bodyTemplate, QStringLiteral("  Hi\n"));
}

TEST(NotificationAdminRecords, DispatchActionsByStatus) {
    struct Row {
        const char* status;
        bool cancel;
        bool retry;
    };
    const std::vector<Row> rows = {
        {"QUEUED", true, false},     {"PROCESSING", true, false}, {"FAILED", false, true}, {"DEAD_LETTER", false, true},
        {"queued", false, false},    {"failed", false, false},    {"SENT", false, false},  {"DELIVERED", false, false},
        {"CANCELLED", false, false}, {"", false, false},
    };
    for (const Row& row : rows) {
        const auto dispatch = NotificationDispatchItem::fromJson(Json{{"status", row.status}});
        EXPECT_EQ(dispatch.canCancel(), row.cancel) << row.status;
        EXPECT_EQ(dispatch.canRetry(), row.retry) << row.status;
    }
    const auto full = NotificationDispatchItem::fromJson(parsed(
        R"({"uuid":"d1","dispatch_code":7,"channel":"EMAIL","provider_adapter":"SMTP","failure_code":null,"delivery_attempts":[1,{"uuid":"a"}]})"));
    EXPECT_EQ(full.dispatchCode, QStringLiteral("7"));
    EXPECT_EQ(full.failureCode, QString());
}

TEST(NotificationAdminRecords, ProviderConfigurationText) {
    EXPECT_EQ(NotificationAdministrationService::parseProviderConfiguration(QStringLiteral(" \n\t ")), Json::object());
    EXPECT_EQ(NotificationAdministrationService::parseProviderConfiguration(QStringLiteral(R"({"b":1,"a":2})")).dump(),
              R"({"b":1,"a":2})");
    for (const char* bad : {"[1]", "5", "\"x\"", "{", "{'a':1}"}) {
        EXPECT_THROW(NotificationAdministrationService::parseProviderConfiguration(QString::fromUtf8(bad)),
                     NotificationConfigurationError)
            << bad;
    }
    try {
        NotificationAdministrationService::parseProviderConfiguration(QStringLiteral("[]"));
        FAIL();
    } catch (const NotificationConfigurationError& error) {
        EXPECT_STREQ(error.what(), "Provider configuration must be an object.");
    }
}

}  // namespace
}  // namespace nuvra

#include "platform/notifications/admin/notification_admin_records.h"

#include "platform/notifications/admin/notification_admin_errors.h"
#include "platform/notifications/notification_records.h"
#include "platform/tasks/models/task_json_reading.h"

#include <algorithm>

namespace nuvra {
namespace {

qint64 readInteger(const Json& json, std::string_view key, qint64 fallback) {
    return readWholeNumber(json, key).value_or(fallback);
}

std::optional<QString> readOptionalText(const Json& json, std::string_view key) {
    if (findMember(json, key) == nullptr) return std::nullopt;
    return readText(json, key);
}

// Absent or null reads as an empty object; any other non-object fails the record.
Json readObjectStrict(const Json& json, std::string_view key) {
    const Json* member = findMember(json, key);
    if (member == nullptr || member->is_null()) return Json::object();
    if (!member->is_object()) {
        throw NotificationRecordTypeError("Field " + std::string(key) + " of a notification record is not an object.");
    }
    return *member;
}

bool pipelineHealthy(const Json& json, qint64 oldestPendingAgeSeconds) {
    const Json* flag = findMember(json, "is_pipeline_healthy");
    if (flag != nullptr && flag->is_boolean() && flag->get<bool>()) return true;
    if (flag == nullptr || flag->is_null()) return oldestPendingAgeSeconds <= 300;
    return false;
}

}  // namespace

NotificationOperationsSnapshot NotificationOperationsSnapshot::fromJson(const Json& json) {
    NotificationOperationsSnapshot s;
    s.requests = readInteger(json, "requests", 0);
    s.dispatches = readInteger(json, "dispatches", 0);
    s.queued = readInteger(json, "queued", 0);
    s.processing = readInteger(json, "processing", 0);
    s.sent = readInteger(json, "sent", 0);
    s.delivered = readInteger(json, "delivered", 0);
    s.failed = readInteger(json, "failed", 0);
    s.deadLetter = readInteger(json, "dead_letter", 0);
    s.digestPending = readInteger(json, "digest_pending", 0);
    s.outboxPending = readInteger(json, "outbox_pending", 0);
    s.oldestPendingAgeSeconds = readInteger(json, "oldest_pending_age_seconds", 0);
    s.oldestPendingAt = readOptionalText(json, "oldest_pending_at");
    s.lastWorkerDispatchAt = readOptionalText(json, "last_worker_dispatch_at");
    s.isPipelineHealthy = pipelineHealthy(json, s.oldestPendingAgeSeconds);
    s.pipelineWarning = readOptionalText(json, "pipeline_warning");
    return s;
}

NotificationDispatchItem NotificationDispatchItem::fromJson(const Json& json) {
    NotificationDispatchItem d;
    d.uuid = readText(json, "uuid");
    d.dispatchCode = readText(json, "dispatch_code");
    d.channel = readText(json, "channel");
    d.providerAdapter = readText(json, "provider_adapter");
    d.status = readText(json, "status");
    d.failureCode = readText(json, "failure_code");
    // Attempts are read so that their shape is checked the same way, and dropped.
    task_json::records<NotificationDispatchAttemptItem>(json, "delivery_attempts");
    return d;
}

bool NotificationDispatchItem::canCancel() const { return status == u"QUEUED" || status == u"PROCESSING"; }
bool NotificationDispatchItem::canRetry() const { return status == u"FAILED" || status == u"DEAD_LETTER"; }

NotificationDispatchAttemptItem NotificationDispatchAttemptItem::fromJson(const Json&) { return {}; }

NotificationProviderRouteItem NotificationProviderRouteItem::fromJson(const Json& json) {
    NotificationProviderRouteItem r;
    r.uuid = readText(json, "uuid");
    r.routeCode = readText(json, "route_code");
    r.channel = readText(json, "channel");
    r.providerAdapter = readText(json, "provider_adapter");
    r.precedence = readInteger(json, "precedence", r.precedence);
    r.isDefault = task_json::flag(json, "is_default", false);
    r.healthStatus = readText(json, "health_status", r.healthStatus);
    r.scope = readText(json, "scope", r.scope);
    r.configJson = readObjectStrict(json, "config_json");
    readObjectStrict(json, "healthcheck_config_json");
    r.isActive = task_json::flag(json, "is_active", true);
    return r;
}

NotificationTemplateVersionItem NotificationTemplateVersionItem::fromJson(const Json& json) {
    NotificationTemplateVersionItem v;
    v.uuid = readText(json, "uuid");
    v.versionNumber = readInteger(json, "version_number", v.versionNumber);
    v.channel = readText(json, "channel");
    v.languageCode = readText(json, "language_code");
    v.lifecycleStatus = readText(json, "lifecycle_status", v.lifecycleStatus);
    v.subjectTemplate = readText(json, "subject_template");
    v.bodyTemplate = readText(json, "body_template");
    readObjectStrict(json, "variables_schema_json");
    return v;
}

NotificationTemplateItem NotificationTemplateItem::fromJson(const Json& json) {
    NotificationTemplateItem t;
    t.uuid = readText(json, "uuid");
    t.templateCode = readText(json, "template_code");
    t.name = readText(json, "name");
    t.category = readText(json, "category", t.category);
    t.defaultLocale = readText(json, "default_locale", t.defaultLocale);
    t.description = readText(json, "description");
    t.versions = task_json::records<NotificationTemplateVersionItem>(json, "versions");
    return t;
}

qint64 NotificationTemplateItem::nextVersionNumber() const {
    if (versions.empty()) return 1;
    const auto highest = std::max_element(versions.begin(), versions.end(),
                                          [](const auto& a, const auto& b) { return a.versionNumber < b.versionNumber; });
    return highest->versionNumber + 1;
}

NotificationTemplatePreviewResult NotificationTemplatePreviewResult::fromJson(const Json& json) {
    return {readText(json, "subject"), readText(json, "body")};
}

}  // namespace nuvra

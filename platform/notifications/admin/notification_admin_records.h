#pragma once

#include "platform/common/json.h"

#include <QString>

#include <optional>
#include <vector>

namespace nuvra {

// The delivery pipeline's counters.
struct NotificationOperationsSnapshot {
    qint64 requests = 0;
    qint64 dispatches = 0;
    qint64 queued = 0;
    qint64 processing = 0;
    qint64 sent = 0;
    qint64 delivered = 0;
    qint64 failed = 0;
    qint64 deadLetter = 0;
    qint64 digestPending = 0;
    qint64 outboxPending = 0;
    qint64 oldestPendingAgeSeconds = 0;
    std::optional<QString> oldestPendingAt;
    std::optional<QString> lastWorkerDispatchAt;
    bool isPipelineHealthy = true;
    std::optional<QString> pipelineWarning;

    static NotificationOperationsSnapshot fromJson(const Json& json);
};

// One delivery of one notification over one channel.
struct NotificationDispatchItem {
    QString uuid;
    QString dispatchCode;
    QString channel;
    QString providerAdapter;
    QString status;
    QString failureCode;

    static NotificationDispatchItem fromJson(const Json& json);
    bool canCancel() const;
    bool canRetry() const;
};

// One entry of a dispatch's delivery attempts; the console keeps none of it.
struct NotificationDispatchAttemptItem {
    static NotificationDispatchAttemptItem fromJson(const Json& json);
};

// Which provider adapter delivers a channel, in which precedence.
struct NotificationProviderRouteItem {
    QString uuid;
    QString routeCode;
    QString channel;
    QString providerAdapter;
    qint64 precedence = 100;
    bool isDefault = false;
    QString healthStatus = QStringLiteral("UNKNOWN");
    QString scope = QStringLiteral("TENANT");
    Json configJson = Json::object();
    bool isActive = true;

    // Throws NotificationRecordTypeError for a non-object configuration.
    static NotificationProviderRouteItem fromJson(const Json& json);
};

// One version of a template for one channel and language.
struct NotificationTemplateVersionItem {
    QString uuid;
    qint64 versionNumber = 1;
    QString channel;
    QString languageCode;
    QString lifecycleStatus = QStringLiteral("DRAFT");
    QString subjectTemplate;
    QString bodyTemplate;

    // Throws NotificationRecordTypeError for a non-object variables schema.
    static NotificationTemplateVersionItem fromJson(const Json& json);
};

struct NotificationTemplateItem {
    QString uuid;
    QString templateCode;
    QString name;
    QString category = QStringLiteral("GLOBAL");
    QString defaultLocale = QStringLiteral("ar");
    QString description;
    std::vector<NotificationTemplateVersionItem> versions;

    static NotificationTemplateItem fromJson(const Json& json);
    // The highest version number plus one; 1 without versions.
    qint64 nextVersionNumber() const;
};

struct NotificationTemplatePreviewResult {
    QString subject;
    QString body;

    static NotificationTemplatePreviewResult fromJson(const Json& json);
};

// Everything the administration console shows, read in one go.
struct NotificationAdministrationSnapshot {
    NotificationOperationsSnapshot operations;
    std::vector<NotificationTemplateItem> templates;
    std::vector<NotificationProviderRouteItem> providerRoutes;
    std::vector<NotificationDispatchItem> dispatches;
};

}  // namespace nuvra

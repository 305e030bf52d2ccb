#pragma once

#include "platform/common/clock.h"
#include "platform/common/json.h"
#include "platform/reporting/models/label_map.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace nuvra::reporting {

// One entry of the runnable report list.
struct RunnableReportSummary {
    QString reportUuid;
    QString code;
    LabelMap name;
    LabelMap description;

    static RunnableReportSummary fromJson(const Json& json);

    // The name in `languageCode`, else "en", else the code (never "ar").
    QString localizedName(const QString& languageCode) const;
    // The first of `languageCode`, "en" and "ar" that is not blank, trimmed.
    QString localizedDescription(const QString& languageCode) const;
};

// A parameter a report declares.
struct ReportParameterSchema {
    QString code;
    QString type;
    QString source;
    QString description;
    bool required = true;
    std::optional<Json> defaultValue;

    static ReportParameterSchema fromJson(const Json& json);
};

// A runnable report with its languages and bound queries.
struct RunnableReportDetail {
    RunnableReportSummary summary;
    QStringList supportedLanguages;
    std::optional<qint64> boundQueryCount;

    static RunnableReportDetail fromJson(const Json& json);
};

// One document of document management.
struct DmsDocumentItem {
    QString uuid;
    QString documentCode;
    QString documentType = QStringLiteral("GENERAL");
    QString status = QStringLiteral("DRAFT");
    QString approvalState = QStringLiteral("NOT_REQUIRED");
    QDateTime createdAt;
    qint64 versionCount = 0;
    qint64 versionNumber = 1;
    QString versionHash;

    // A missing or unreadable `created_at` takes `clock`'s current local time.
    static DmsDocumentItem fromJson(const Json& json, const Clock& clock = SystemClock::instance());

    bool isDraft() const;
    bool isLocked() const;
    // The first listed version carries a content hash.
    bool hasCryptographicLock() const { return !versionHash.isEmpty(); }
};

}  // namespace nuvra::reporting

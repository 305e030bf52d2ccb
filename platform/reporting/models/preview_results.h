#pragma once

#include "platform/common/json.h"
#include "platform/common/ordered_map.h"

#include <QList>
#include <QString>

#include <optional>

namespace nuvra::reporting {

enum class StatisticalBlockResultStatus { success, empty, error };

// "StatisticalBlockResultStatus." followed by the member's name.
QString toString(StatisticalBlockResultStatus status);

// One result block of a preview: a summary, rows and series, or an error.
struct StatisticalBlockResult {
    StatisticalBlockResultStatus status = StatisticalBlockResultStatus::empty;
    Json summary = Json::object();
    QList<Json> rows;
    QList<Json> series;
    QString errorCode;
    QString errorPath;
    QString errorMessage;

    static StatisticalBlockResult fromJson(const Json& json);
};

// The reply of an unsaved binding's preview: blocks by key, in reply order.
struct StatisticalReportPreview {
    OrderedMap<StatisticalBlockResult> blockResults;

    static StatisticalReportPreview fromJson(const Json& json);
};

// The reply of a saved query's preview.
struct SavedQueryPreviewResult {
    QString status = QStringLiteral("SUCCESS");
    StatisticalBlockResult data;
    Json metadata = Json::object();

    static SavedQueryPreviewResult fromJson(const Json& json);

    const QList<Json>& rows() const { return data.rows; }
    const QList<Json>& series() const { return data.series; }
    const Json& summary() const { return data.summary; }
    bool isError() const;
    bool isEmpty() const;

    // The error message takes no part.
    bool operator==(const SavedQueryPreviewResult& other) const;
};
std::size_t qHash(const SavedQueryPreviewResult& result, std::size_t seed = 0);

// The part of preview metadata that may be shown.
struct DocumentPreviewSafeMetadata {
    std::optional<qint64> rowCount;
    std::optional<bool> truncated;
    std::optional<qint64> executionDurationMs;

    static DocumentPreviewSafeMetadata fromRawMetadata(const Json& metadata);
};

// The preview of one report object of a runnable report's template.
struct ReportPreviewProjection {
    QString bindingId;
    QString kind;
    std::optional<Json> value;
    QList<Json> columns;
    QList<Json> rows;
    QList<Json> series;

    static ReportPreviewProjection fromJson(const Json& json);
};

// The reply of a runnable report's preview.
struct ReportPreviewResult {
    QList<ReportPreviewProjection> projections;

    static ReportPreviewResult fromJson(const Json& json);
};

}  // namespace nuvra::reporting

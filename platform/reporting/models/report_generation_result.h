#pragma once

#include "platform/common/json.h"

#include <QMap>
#include <QString>

#include <optional>

namespace nuvra::reporting {

// One generated file, fetched later by its uuid.
struct ReportExecutionArtifact {
    QString fileUuid;

    static ReportExecutionArtifact fromJson(const Json& json);
};

// Where document management archived an execution.
struct ReportExecutionDmsReference {
    QString documentUuid;
    QString versionUuid;
    std::optional<qint64> versionNumber;

    static ReportExecutionDmsReference fromJson(const Json& json);
};

// The reply of executing an asset or generating a runnable report. Both a
// "pdf" and a "docx" artifact are required (FormatError otherwise).
class ReportGenerationResult {
public:
    QString executionUuid;
    qint64 rowCount = 0;
    qint64 durationMs = 0;

    static ReportGenerationResult fromJson(const Json& json);

    const QMap<QString, ReportExecutionArtifact>& artifacts() const { return artifacts_; }

private:
    QMap<QString, ReportExecutionArtifact> artifacts_;
};

}  // namespace nuvra::reporting

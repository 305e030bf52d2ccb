/*
 * Reads the reply of a report run and keeps its artifacts by format. The artifacts are collected
 * and checked before the other members are read, so a result is returned only if it holds both
 * required formats; other formats are kept as well.
 */
#include "platform/reporting/models/report_generation_result.h"

#include "platform/common/error_kinds.h"
#include "platform/reporting/models/tolerant_record_reading.h"

namespace nuvra::reporting {

using namespace tolerant;

ReportExecutionArtifact ReportExecutionArtifact::fromJson(const Json& json) {
    for (std::string_view key : {"format", "mimeType", "sha256", "downloadToken", "downloadPath"}) text(json, key);
    return ReportExecutionArtifact{.fileUuid = text(json, "fileUuid")};
}

ReportExecutionDmsReference ReportExecutionDmsReference::fromJson(const Json& json) {
    return ReportExecutionDmsReference{.documentUuid = text(json, "documentUuid"),
                                       .versionUuid = text(json, "versionUuid"),
                                       .versionNumber = integer(json, "versionNumber", WholeNumber::truncated)};
}

ReportGenerationResult ReportGenerationResult::fromJson(const Json& json) {
    ReportGenerationResult result;
    const Json artifacts = object(json, "artifacts");
    for (const auto& [format, artifact] : artifacts.items()) {
        // A value that is no object is skipped, not refused here, so "pdf": null ends in the
        // FormatError below.
        if (artifact.is_object()) result.artifacts_.insert(toQString(format), ReportExecutionArtifact::fromJson(artifact));
    }
    // Keys are matched exactly: an artifact under "PDF" does not satisfy the check.
    if (!result.artifacts_.contains(QStringLiteral("pdf")) || !result.artifacts_.contains(QStringLiteral("docx")))
        throw FormatError(QStringLiteral("Report execution response must include PDF and DOCX artifacts."));
    result.executionUuid = text(json, "executionUuid");
    result.rowCount = integer(json, "rowCount", WholeNumber::truncated).value_or(0);
    result.durationMs = integer(json, "durationMs", WholeNumber::truncated).value_or(0);
    text(json, "idempotencyKey");
    text(json, "status");
    // The reference is built and dropped; the result has no field for it.
    ReportExecutionDmsReference::fromJson(object(json, "dms"));
    checkObject(json, "provenance");
    return result;
}

}  // namespace nuvra::reporting

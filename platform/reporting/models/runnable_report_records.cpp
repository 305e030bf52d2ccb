/*
 * Reads runnable reports, their parameters and archived documents from JSON, and answers the small
 * questions asked of them, such as which name to show or whether a document is locked. A report
 * detail is flat: its summary is read from the same object as the detail's own members. Members
 * without a field are read and dropped.
 */
#include "platform/reporting/models/runnable_report_records.h"

#include "platform/reporting/models/reporting_type_error.h"
#include "platform/reporting/models/tolerant_record_reading.h"

namespace nuvra::reporting {

using namespace tolerant;

RunnableReportSummary RunnableReportSummary::fromJson(const Json& json) {
    for (std::string_view key : {"category", "applicationCode", "validationStatus"}) text(json, key);
    integer(json, "revision", WholeNumber::truncated);
    dateTime(json, "updatedAt");
    return RunnableReportSummary{.reportUuid = text(json, "reportUuid"),
                                 .code = text(json, "code"),
                                 .name = labelMap(json, "name"),
                                 .description = labelMap(json, "description")};
}

QString RunnableReportSummary::localizedName(const QString& languageCode) const {
    // Falls back on presence, so an empty name is returned, and Arabic is not tried before the
    // code.
    for (const QString& language : {languageCode, QStringLiteral("en")}) {
        if (auto it = name.constFind(language); it != name.constEnd()) return *it;
    }
    return code;
}

QString RunnableReportSummary::localizedDescription(const QString& languageCode) const {
    for (const QString& language : {languageCode, QStringLiteral("en"), QStringLiteral("ar")}) {
        // Descriptions fall back on content instead: with "en" blank and "ar" set to " x ", the
        // result is "x". A missing language gives an empty string and is passed over in the same
        // way.
        const QString trimmed = description.value(language).trimmed();
        if (!trimmed.isEmpty()) return trimmed;
    }
    return {};
}

ReportParameterSchema ReportParameterSchema::fromJson(const Json& json) {
    ReportParameterSchema schema{.code = text(json, "code"),
                                 .type = text(json, "type"),
                                 .source = text(json, "source"),
                                 .description = text(json, "description"),
                                 .required = defaultTrueFlag(json, "required")};
    // Stays unset for null as well as for a missing key.
    if (const Json* value = findMember(json, "defaultValue")) schema.defaultValue = *value;
    return schema;
}

RunnableReportDetail RunnableReportDetail::fromJson(const Json& json) {
    // The parsed parameters are not kept, but a value that is no list still fails the detail.
    objectList(json, "parameters", &ReportParameterSchema::fromJson);
    textList(json, "supportedFormats");
    return RunnableReportDetail{
        .summary = RunnableReportSummary::fromJson(json),
        .supportedLanguages = textList(json, "supportedLanguages"),
        .boundQueryCount = integer(json, "boundQueryCount", WholeNumber::integerOnly, WrongKind::ignored)};
}

DmsDocumentItem DmsDocumentItem::fromJson(const Json& json, const Clock& clock) {
    DmsDocumentItem item;
    item.uuid = text(json, "uuid");
    item.documentCode = text(json, "document_code");
    // The field's own initial value serves as the fallback, so the defaults stay in the struct.
    item.documentType = text(json, "document_type", item.documentType);
    item.status = text(json, "status", item.status);
    item.approvalState = text(json, "approval_state", item.approvalState);
    // Without a creation time the document appears as created now, in local time, so a later read
    // can give a different value. The clock is passed in, which lets a caller fix that time.
    item.createdAt = dateTime(json, "created_at").value_or(clock.now().toLocalTime());
    checkObject(json, "content_json");
    const Json& versions = list(json, "versions");
    item.versionCount = qint64(versions.size());
    // front() on an empty list is undefined, so a document without versions keeps its default
    // version fields.
    if (!versions.empty()) {
        // Only the first element describes the version, while the count covers the whole list:
        // three versions whose first has version_number 5 give count 3 and number 5.
        const Json& first = versions.front();
        if (!first.is_object()) throw ReportingTypeError(QStringLiteral("versions elements must be objects"));
        item.versionNumber = integer(first, "version_number").value_or(1);
        item.versionHash = text(first, "version_hash");
        for (const Json& attachment : list(first, "attachments")) text(attachment, "attachment_role");
    }
    return item;
}

// Compared without upper-casing a copy: the archive counts these per keystroke.
bool DmsDocumentItem::isDraft() const { return status.compare(QLatin1String("DRAFT"), Qt::CaseInsensitive) == 0; }

// Approved documents count as locked too. Only `status` decides this; `approvalState` is not
// consulted.
bool DmsDocumentItem::isLocked() const {
    return status.compare(QLatin1String("LOCKED"), Qt::CaseInsensitive) == 0 ||
           status.compare(QLatin1String("APPROVED"), Qt::CaseInsensitive) == 0;
}

}  // namespace nuvra::reporting

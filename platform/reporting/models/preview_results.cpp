/*
 * Turns JSON preview replies into typed records. StatisticalBlockResult::fromJson is the shared
 * core: the report preview calls it for each entry of "blockResults", and the saved query preview
 * calls it for the one object it picks as the block. The block status is worked out from the
 * content, so isError, isEmpty, equality and hashing rest on that reading. Reads go through the
 * tolerant helpers, which let missing members fall back to defaults but throw ReportingTypeError
 * for containers of the wrong kind.
 */
#include "platform/reporting/models/preview_results.h"

#include "nuvra_documents/src/contracts/json_text_form.h"
#include "platform/reporting/models/reporting_type_error.h"
#include "platform/reporting/models/tolerant_record_reading.h"

#include <QHashFunctions>

namespace nuvra::reporting {

using namespace tolerant;

namespace {

// Tests presence alone, so a key with a null value counts here, whereas findMember treats null as
// missing.
bool holds(const Json& json, const char* key) { return json.is_object() && json.contains(key); }

bool objectMember(const Json& json, const char* key) {
    const Json* member = findMember(json, key);
    return member != nullptr && member->is_object();
}

// `error.<key>` when not null, else `<flatKey>`, in its text form.
QString errorText(const Json& json, const Json& error, std::string_view key, std::string_view flatKey) {
    if (auto form = optionalText(error, key)) return *form;
    return text(json, flatKey);
}

// The value's text parsed as a decimal integer (so 12 and "12" give 12, 7.5
// gives none).
std::optional<qint64> wholeNumber(const Json& value) {
    // Going through the text form means 3.0 gives none as well, and digits beyond the qint64 range
    // fail the parse instead of wrapping.
    const std::optional<QString> form = documents::jsonTextForm(value);
    if (!form) return std::nullopt;
    bool ok = false;
    const qint64 parsed = form->toLongLong(&ok, 10);
    return ok ? std::optional<qint64>(parsed) : std::nullopt;
}

// `key`, or `fallbackKey` when `key` is missing or null.
const Json* firstMember(const Json& json, std::string_view key, std::string_view fallbackKey) {
    const Json* member = findMember(json, key);
    return member != nullptr ? member : findMember(json, fallbackKey);
}

}  // namespace

QString toString(StatisticalBlockResultStatus status) {
    // Indexed by the enumerator's value, so the order must match the enum declaration.
    static const char* const names[] = {"success", "empty", "error"};
    return QStringLiteral("StatisticalBlockResultStatus.") + QLatin1String(names[int(status)]);
}

StatisticalBlockResult StatisticalBlockResult::fromJson(const Json& json) {
    StatisticalBlockResult block;
    const Json data = object(json, "data");
    block.summary = object(data, "summary");
    block.rows = objectCopies(data, "rows");
    block.series = objectCopies(data, "series");
    const Json error = object(json, "error");
    block.errorCode = errorText(json, error, "code", "error_code");
    block.errorPath = errorText(json, error, "path", "error_path");
    block.errorMessage = errorText(json, error, "message", "error_message");
    // An error status wins over content, in any letter case: "eRRor" with one row is still an
    // error. Other status texts are ignored, so "OK" without content keeps the default `empty`. An
    // error code alone does not make the block an error.
    if (text(json, "status").toUpper() == QLatin1String("ERROR"))
        block.status = StatisticalBlockResultStatus::error;
    else if (!block.summary.empty() || !block.rows.isEmpty() || !block.series.isEmpty())
        block.status = StatisticalBlockResultStatus::success;
    return block;
}

StatisticalReportPreview StatisticalReportPreview::fromJson(const Json& json) {
    StatisticalReportPreview preview;
    // Held in a named value because items() refers to the object it walks, which must outlive the
    // loop.
    const Json blocks = object(json, "blockResults");
    for (const auto& [key, block] : blocks.items()) {
        // One value that is no object fails the whole preview instead of being skipped.
        if (!block.is_object()) throw ReportingTypeError(QStringLiteral("blockResults values must be objects"));
        preview.blockResults.set(toQString(key), StatisticalBlockResult::fromJson(block));
    }
    return preview;
}

SavedQueryPreviewResult SavedQueryPreviewResult::fromJson(const Json& json) {
    SavedQueryPreviewResult result;
    result.status = text(json, "status", result.status);
    const Json* inner = findMember(json, "data");
    // A reply may wrap the block: with {"status": "SUCCESS", "data": {"status": "ok", "data":
    // {...}}} the inner object is the block. Without both keys inside "data", as in {"data":
    // {"rows": [...]}}, the reply itself is the block.
    const Json& block = inner != nullptr && holds(*inner, "data") && holds(*inner, "status") ? *inner : json;
    result.data = StatisticalBlockResult::fromJson(block);
    // Metadata sits beside the rows: inside the block's "data", or in the block itself when "data"
    // is no object and "rows" is present. The latter supplies metadata only, since rows are read
    // from "data" alone. The key checks must come first, because const operator[] needs an
    // existing key.
    const Json* source = objectMember(block, "data") ? &block["data"] : holds(block, "rows") ? &block : nullptr;
    if (source != nullptr && objectMember(*source, "metadata")) result.metadata = (*source)["metadata"];
    return result;
}

// The reply status and the block status can come from different objects, so either may report the
// failure: {"data": {"status": "ERROR", "data": {}}} keeps "SUCCESS" as its own status.
bool SavedQueryPreviewResult::isError() const {
    const QString upper = status.toUpper();
    return upper == QLatin1String("ERROR") || upper == QLatin1String("INVALID") ||
           data.status == StatisticalBlockResultStatus::error;
}

// A reply with status "invalid" and no content has an `empty` block, so the error check is needed
// to keep it out.
bool SavedQueryPreviewResult::isEmpty() const { return data.status == StatisticalBlockResultStatus::empty && !isError(); }

bool SavedQueryPreviewResult::operator==(const SavedQueryPreviewResult& other) const {
    return status == other.status && data.status == other.data.status && data.errorCode == other.data.errorCode &&
           data.errorPath == other.data.errorPath && data.summary == other.data.summary && metadata == other.metadata &&
           data.rows == other.data.rows && data.series == other.data.series;
}

// JSON parts enter by size only. Equal results have equal sizes, so they hash alike; results that
// differ in one cell value collide and are told apart by operator==. The error message must stay
// out here as long as equality ignores it.
std::size_t qHash(const SavedQueryPreviewResult& result, std::size_t seed) {
    return qHashMulti(seed, result.status, int(result.data.status), result.data.errorCode, result.data.errorPath,
                      result.data.summary.size(), result.data.rows.size(), result.data.series.size(), result.metadata.size());
}

DocumentPreviewSafeMetadata DocumentPreviewSafeMetadata::fromRawMetadata(const Json& metadata) {
    // Leaves `truncated` unset, whereas non-empty metadata without that key gives false.
    if (!metadata.is_object() || metadata.empty()) return {};
    DocumentPreviewSafeMetadata safe;
    // The fallback key is tried only for a missing or null first key, not for one that fails to
    // parse.
    if (const Json* rows = firstMember(metadata, "rowCount", "row_count")) safe.rowCount = wholeNumber(*rows);
    const Json* truncated = findMember(metadata, "truncated");
    // A real boolean is taken as it is; otherwise only the text "true" in any case counts, so the
    // number 1 gives false.
    if (truncated != nullptr && truncated->is_boolean())
        safe.truncated = truncated->get<bool>();
    else
        safe.truncated = text(metadata, "truncated").toLower() == QLatin1String("true");
    if (const Json* duration = firstMember(metadata, "executionDurationMs", "execution_ms"))
        safe.executionDurationMs = wholeNumber(*duration);
    return safe;
}

ReportPreviewProjection ReportPreviewProjection::fromJson(const Json& json) {
    ReportPreviewProjection projection;
    projection.bindingId = text(json, "bindingId");
    projection.kind = text(json, "kind");
    if (const Json* value = findMember(json, "value")) projection.value = *value;
    projection.columns = objectCopies(json, "columns");
    projection.rows = objectCopies(json, "rows");
    projection.series = objectCopies(json, "series");
    text(json, "status");
    text(json, "chartType");
    return projection;
}

ReportPreviewResult ReportPreviewResult::fromJson(const Json& json) {
    text(json, "reportUuid");
    // The revision is not kept, but reading it still rejects a wrong kind such as "2" in quotes.
    integer(json, "revision", WholeNumber::truncated);
    return ReportPreviewResult{.projections = objectList(json, "projections", &ReportPreviewProjection::fromJson)};
}

}  // namespace nuvra::reporting

/*
 * Turns the result or the error of a query preview into a projection for one bound report object.
 * projectSuccess turns away error results, accepts empty ones as they are, and sends the rest to
 * the scalar, table or chart function by the binding's kind; each of these reports a mismatch if
 * the data holds none of the fields it looks for. Failures pass through projectFailure, which
 * normalizes the code by way of mapError and the error table. Nothing is kept between calls: the
 * table is constant, and each projection is built afresh.
 */
#include "platform/reporting/document_studio/preview/document_preview_projection.h"

#include "nuvra_documents/src/contracts/document_studio_validation_exception.h"
#include "nuvra_documents/src/contracts/json_text_form.h"
#include "platform/errors/nuvra_api_exception.h"
#include "platform/reporting/document_studio/preview/document_preview_value_formatter.h"

#include <stdexcept>

namespace nuvra::reporting {

using documents::CompiledOutputSchema;
using documents::DocumentStudioReportBinding;
using documents::ReportObjectKind;

namespace {

// The text is what arrives; code and key are what is given out. The views do not own their
// characters, so rows must be built from literals or other lasting strings.
struct ErrorRow {
    QLatin1String text;
    QLatin1String code;
    QLatin1String key;
};

#define ROW(text, code, key) \
    ErrorRow { QLatin1String(text), QLatin1String(code), QLatin1String(key) }
// Several texts may lead to one code, as EMPTY_SOURCE_FIELD leads to INVALID_FIELD_MAPPING. Texts
// must be in upper case, because lookUp raises its input before comparing. Each code given out
// also has a row that maps it to itself, and that must stay so: projectSuccess maps an error and
// projectFailure then maps the code again, so a code without its own row would end as
// DOCUMENT_PREVIEW_FAILED.
const ErrorRow kErrorRows[] = {
    ROW("PERMISSION_DENIED", "PERMISSION_DENIED", "document_preview_permission_denied"),
    ROW("DATASET_TIMEOUT", "DATASET_TIMEOUT", "document_preview_timeout"),
    ROW("SCOPE_VIOLATION", "SCOPE_VIOLATION", "document_preview_scope_denied"),
    ROW("CHART_MEASURE_NOT_NUMERIC", "CHART_MEASURE_NOT_NUMERIC", "document_preview_chart_measure_not_numeric"),
    ROW("CHART_CIRCULAR_SINGLE_MEASURE_REQUIRED", "CHART_CIRCULAR_SINGLE_MEASURE_REQUIRED",
        "document_preview_chart_single_measure_required"),
    ROW("CHART_AGGREGATION_UNSUPPORTED", "CHART_AGGREGATION_UNSUPPORTED", "document_preview_invalid_mapping"),
    ROW("INVALID_FIELD_MAPPING", "INVALID_FIELD_MAPPING", "document_preview_invalid_mapping"),
    ROW("UNKNOWN_MAPPED_FIELD", "INVALID_FIELD_MAPPING", "document_preview_invalid_mapping"),
    ROW("EMPTY_SOURCE_FIELD", "INVALID_FIELD_MAPPING", "document_preview_invalid_mapping"),
    ROW("EMPTY_TARGET_ROLE", "INVALID_FIELD_MAPPING", "document_preview_invalid_mapping"),
    ROW("EMPTY_TABLE_COLUMNS", "INVALID_FIELD_MAPPING", "document_preview_invalid_mapping"),
    ROW("INVALID_SCALAR_MAPPINGS_COUNT", "INVALID_FIELD_MAPPING", "document_preview_invalid_mapping"),
    ROW("INVALID_SCALAR_TARGET_ROLE", "INVALID_FIELD_MAPPING", "document_preview_invalid_mapping"),
    ROW("INSUFFICIENT_CHART_MAPPINGS", "INVALID_FIELD_MAPPING", "document_preview_invalid_mapping"),
    ROW("CHART_ROLES_INCOMPLETE", "INVALID_FIELD_MAPPING", "document_preview_invalid_mapping"),
    ROW("SHAPE_MISMATCH_SCALAR", "INVALID_FIELD_MAPPING", "document_preview_invalid_mapping"),
    ROW("SHAPE_MISMATCH_TABLE", "INVALID_FIELD_MAPPING", "document_preview_invalid_mapping"),
    ROW("SHAPE_MISMATCH_CHART", "INVALID_FIELD_MAPPING", "document_preview_invalid_mapping"),
    ROW("MISSING_QUERY_VERSION", "MISSING_QUERY_VERSION", "document_preview_missing_query"),
    ROW("INVALID_QUERY_UUID", "MISSING_QUERY_VERSION", "document_preview_missing_query"),
    ROW("FORBIDDEN_ALL_ZERO_UUID", "MISSING_QUERY_VERSION", "document_preview_missing_query"),
    ROW("QUERY_VERSION_SCHEMA_NOT_FOUND", "QUERY_VERSION_SCHEMA_NOT_FOUND", "document_preview_schema_not_found"),
    ROW("PREVIEW_PAYLOAD_SCHEMA_MISMATCH", "PREVIEW_PAYLOAD_SCHEMA_MISMATCH", "document_preview_payload_mismatch"),
    ROW("MISSING_PARAMETER", "MISSING_PARAMETER", "document_preview_missing_parameter"),
    ROW("INVALID_PARAMETER_VALUE", "INVALID_PARAMETER_VALUE", "document_preview_invalid_parameter"),
    ROW("UNDEFINED_PARAMETER", "INVALID_PARAMETER_VALUE", "document_preview_invalid_parameter"),
    ROW("INVALID_PRESENTATION", "INVALID_PRESENTATION", "document_preview_invalid_presentation"),
};
#undef ROW

// Case and outer spaces do not matter: " empty_source_field " finds the EMPTY_SOURCE_FIELD row.
// Without a matching row the result is empty, and the caller picks the fallback.
std::optional<DocumentPreviewError> lookUp(const QString& text) {
    const QString normal = text.trimmed().toUpper();
    for (const ErrorRow& row : kErrorRows) {
        if (normal == row.text) return DocumentPreviewError{row.code, row.key};
    }
    return std::nullopt;
}

// A known text beats the status: SCOPE_VIOLATION with 403 stays SCOPE_VIOLATION, while an unknown
// text with 403 becomes PERMISSION_DENIED. Callers without an HTTP status pass 0, which matches
// neither case.
DocumentPreviewError mapped(const QString& text, int status) {
    if (std::optional<DocumentPreviewError> known = lookUp(text)) return *known;
    if (status == 403) return {QStringLiteral("PERMISSION_DENIED"), QStringLiteral("document_preview_permission_denied")};
    if (status == 504) return {QStringLiteral("DATASET_TIMEOUT"), QStringLiteral("document_preview_timeout")};
    return {QStringLiteral("DOCUMENT_PREVIEW_FAILED"), QStringLiteral("document_preview_failed")};
}

DocumentObjectPreviewProjection mismatch(const DocumentStudioReportBinding& binding) {
    return DocumentPreviewProjectionService::projectFailure(binding, QStringLiteral("PREVIEW_PAYLOAD_SCHEMA_MISMATCH"),
                                                            QStringLiteral("document_preview_payload_mismatch"));
}

// The author's configuration ("formatterConfig", "formatter_config" or a map
// "formatter") and legacy format name (a text "formatter") of a spec map.
struct AuthorFormat {
    std::optional<Json> configuration;
    std::optional<QString> legacyName;

    // The first configuration found wins, in the order written. The legacy name is read apart from
    // it, so a spec with a formatterConfig and a text formatter fills both.
    static AuthorFormat of(const Json& spec) {
        AuthorFormat format;
        const Json* formatter = findMember(spec, "formatter");
        if (const Json* config = findMember(spec, "formatterConfig")) {
            format.configuration = *config;
        } else if (const Json* snake = findMember(spec, "formatter_config")) {
            format.configuration = *snake;
        } else if (formatter != nullptr && formatter->is_object()) {
            format.configuration = *formatter;
        }
        if (formatter != nullptr && formatter->is_string()) format.legacyName = toQString(formatter->get<std::string>());
        return format;
    }
};

// Keeps first appearances in mapping order, so sources a, b, a give a, b, and a field mapped to
// two roles is handled once.
QStringList mappedFields(const DocumentStudioReportBinding& binding) {
    QStringList fields;
    for (const documents::FieldMapping& mapping : binding.fieldMappings()) {
        if (!fields.contains(mapping.sourceField)) fields.append(mapping.sourceField);
    }
    return fields;
}

// One present field is enough. With no fields the answer is false, so a table or chart binding
// without mappings turns non-empty data into a mismatch.
bool holdsAnyOf(const Json& item, const QStringList& fields) {
    if (!item.is_object()) return false;
    for (const QString& field : fields) {
        if (item.contains(toStdString(field))) return true;
    }
    return false;
}

// Absent fields are left out, not set to null, and an item that is not an object gives an empty
// object.
Json pickFields(const Json& item, const QStringList& fields) {
    Json picked = Json::object();
    if (!item.is_object()) return picked;
    for (const QString& field : fields) {
        const std::string key = toStdString(field);
        if (const auto found = item.find(key); found != item.end()) picked[key] = *found;
    }
    return picked;
}

// Column specs by field key; a later spec of the same key wins.
QHash<QString, Json> columnSpecs(const std::optional<Json>& spec) {
    QHash<QString, Json> specs;
    const Json* columns = spec ? findMember(*spec, "columns") : nullptr;
    if (columns == nullptr || !columns->is_array()) return specs;
    for (const Json& column : *columns) {
        if (!column.is_object()) continue;
        QString key = documents::memberTextForm(column, "fieldKey");
        // The field_key spelling is consulted only when fieldKey is absent; a fieldKey whose text
        // is empty leads to the column being skipped.
        if (findMember(column, "fieldKey") == nullptr) key = documents::memberTextForm(column, "field_key");
        if (!key.isEmpty()) specs.insert(key, column);
    }
    return specs;
}

// Sets only the kind and the flag. Callers add value, rows or series, and an empty result is
// returned just like this.
DocumentObjectPreviewProjection succeeded(const DocumentStudioReportBinding& binding) {
    DocumentObjectPreviewProjection projection;
    projection.kind = binding.kind();
    projection.succeeded = true;
    return projection;
}

// Uses the first mapping only. The summary comes before the rows: with total 5 in the summary and
// 7 in the first row, 5 is shown. A key that is present with a null value counts as found and goes
// to the formatter.
DocumentObjectPreviewProjection projectScalar(const DocumentStudioReportBinding& binding, const QString& language,
                                              const CompiledOutputSchema* schema, const SavedQueryPreviewResult& result) {
    const QString field = binding.fieldMappings().isEmpty() ? QString() : binding.fieldMappings().first().sourceField;
    const std::string key = toStdString(field);
    const Json* raw = nullptr;
    if (result.summary().is_object() && result.summary().contains(key)) {
        raw = &result.summary()[key];
    } else if (!result.rows().isEmpty() && result.rows().first().is_object() && result.rows().first().contains(key)) {
        raw = &result.rows().first()[key];
    }
    if (raw == nullptr) return mismatch(binding);
    const AuthorFormat format = binding.bindingSpec() ? AuthorFormat::of(*binding.bindingSpec()) : AuthorFormat{};
    DocumentObjectPreviewProjection projection = succeeded(binding);
    projection.value = DocumentPreviewValueFormatter::displayConfigured(*raw, schema ? schema->findField(field) : nullptr,
                                                                        format.configuration, format.legacyName, language);
    return projection;
}

DocumentObjectPreviewProjection projectTable(const DocumentStudioReportBinding& binding, const QString& language,
                                             const CompiledOutputSchema* schema, const SavedQueryPreviewResult& result) {
    const QStringList fields = mappedFields(binding);
    // Only the first row is tested, so later rows may lack fields. An empty row list passes and
    // gives a table without rows.
    if (!result.rows().isEmpty() && !holdsAnyOf(result.rows().first(), fields)) return mismatch(binding);
    const QHash<QString, Json> specs = columnSpecs(binding.bindingSpec());
    // One formatter per mapped field that shows a display value, resolved once for all rows.
    std::vector<std::pair<std::string, std::optional<DocumentPreviewCellFormatter>>> formatters;
    for (const QString& field : fields) {
        const auto spec = specs.constFind(field);
        const documents::CompiledOutputField* schemaField = schema ? schema->findField(field) : nullptr;
        std::optional<DocumentPreviewCellFormatter> formatter;
        // A field gets a formatter if it has a column spec or its schema field has a presentation.
        // Without one, only its raw value is passed on.
        if (spec != specs.constEnd() || DocumentPreviewValueFormatter::hasPresentation(schemaField)) {
            const AuthorFormat format = spec == specs.constEnd() ? AuthorFormat{} : AuthorFormat::of(*spec);
            formatter.emplace(schemaField, format.configuration, format.legacyName, language);
        }
        formatters.emplace_back(toStdString(field), std::move(formatter));
    }
    DocumentObjectPreviewProjection projection = succeeded(binding);
    projection.rows.reserve(result.rows().size());
    for (const Json& row : result.rows()) {
        Json cells = Json::object();
        Json displayValues = Json::object();
        // The extra slot is for the displayValues entry, so the object need not grow while it is
        // filled.
        cells.get_ref<Json::object_t&>().reserve(formatters.size() + 1);
        displayValues.get_ref<Json::object_t&>().reserve(formatters.size());
        for (const auto& [key, formatter] : formatters) {
            // In a row that is not an object, find returns end for each key, so the row keeps its
            // place with no cells.
            const auto found = row.find(key);
            if (found == row.end()) continue;
            cells[key] = *found;
            if (formatter) displayValues[key] = formatter->format(*found);
        }
        // Raw and formatted values travel side by side: an amount of 1200 with a formatter stays
        // 1200 under amount, and its formatted form goes under displayValues. Rows without
        // formatted cells have no displayValues key.
        if (!displayValues.empty()) cells["displayValues"] = std::move(displayValues);
        projection.rows.append(std::move(cells));
    }
    return projection;
}

DocumentObjectPreviewProjection projectChart(const DocumentStudioReportBinding& binding, const SavedQueryPreviewResult& result) {
    const QStringList fields = mappedFields(binding);
    // The series win if there are any; otherwise the rows serve as the series.
    const QList<Json>& source = result.series().isEmpty() ? result.rows() : result.series();
    if (!source.isEmpty() && !holdsAnyOf(source.first(), fields)) return mismatch(binding);
    DocumentObjectPreviewProjection projection = succeeded(binding);
    // One item goes out for each source item, with raw values and no formatting.
    for (const Json& item : source) projection.series.append(pickFields(item, fields));
    return projection;
}

}  // namespace

Json DocumentObjectPreviewProjection::toJson() const {
    throw std::logic_error(
        "DocumentObjectPreviewProjection is transient runtime data and must never be serialized into canonical document "
        "snapshots.");
}

DocumentObjectPreviewProjection DocumentPreviewProjectionService::projectSuccess(const DocumentStudioReportBinding& binding,
                                                                                 const QString& language,
                                                                                 const CompiledOutputSchema* schema,
                                                                                 const SavedQueryPreviewResult& result) {
    // Errors are tested first, so a failed result that also counts as empty is still reported as a
    // failure.
    if (result.isError()) {
        const DocumentPreviewError error = mapError(result.data.errorCode);
        return projectFailure(binding, error.code, error.localizationKey);
    }
    // No data is a success, and the mapped fields are not checked for it.
    if (result.isEmpty()) return succeeded(binding);
    switch (binding.kind()) {
    case ReportObjectKind::scalar: return projectScalar(binding, language, schema, result);
    case ReportObjectKind::table: return projectTable(binding, language, schema, result);
    case ReportObjectKind::chart: return projectChart(binding, result);
    }
    return mismatch(binding);
}

DocumentObjectPreviewProjection DocumentPreviewProjectionService::projectFailure(const DocumentStudioReportBinding& binding,
                                                                                 const QString& code,
                                                                                 const QString& localizationKey) {
    DocumentObjectPreviewProjection projection;
    projection.kind = binding.kind();
    // The code is normalized but the localization key is kept as given, so a caller that wants a
    // matching pair must pass both from mapError, as projectSuccess does.
    projection.code = mapError(code).code;
    projection.localizationKey = localizationKey;
    return projection;
}

DocumentPreviewError DocumentPreviewProjectionService::mapError(const QString& text) { return mapped(text, 0); }

// Rethrowing is how the type behind the pointer is found. API errors bring a code and a status, so
// an unknown code with 504 becomes DATASET_TIMEOUT; validation errors bring only a code.
DocumentPreviewError DocumentPreviewProjectionService::mapError(const std::exception_ptr& error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const NuvraApiException& api) {
        return mapped(api.error().code, api.error().statusCode);
    } catch (const documents::DocumentStudioValidationException& invalid) {
        return mapped(invalid.code(), 0);
    } catch (...) {
    }
    // Reached for a null pointer and for other exception types; the text matches no row, so the
    // result is DOCUMENT_PREVIEW_FAILED.
    return mapped(QString(), 0);
}

}  // namespace nuvra::reporting

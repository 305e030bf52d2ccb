/*
 * Decides whether a report binding may be used, and throws a DocumentStudioValidationException
 * carrying a code and a message when it may not. validateBinding first checks what the binding
 * says by itself: ids, query reference, cardinality, presentation, mappings and nesting. When a
 * schema is passed, it goes on to validateAgainstQuerySchema for field names, output shape and
 * roles, and for a chart then to validateChartSeries. Failures are not collected, so the order of
 * the checks decides which code a binding with several faults gets. No state is kept between calls
 * apart from one compiled regular expression.
 */
#include "nuvra_documents/src/contracts/document_studio_binding_validator.h"

#include "nuvra_documents/src/contracts/document_studio_validation_exception.h"
#include "nuvra_documents/src/contracts/json_text_form.h"

#include <QHash>

#include <initializer_list>

namespace nuvra::documents {

namespace {

// The refusal text in validateBinding spells this limit out as 5, so the two have to change
// together.
constexpr int kMaxDisplayConfigDepth = 5;

// Marked noreturn because callers rely on it to stop them: the code after a refuse call goes on to
// use what was just checked, such as the first element of a list.
[[noreturn]] void refuse(const char* code, const QString& message) {
    throw DocumentStudioValidationException(QString::fromLatin1(code), message);
}

QString bindingLabel(const QString& id) { return QStringLiteral("Binding '") + id + QStringLiteral("'"); }

// The comparison is exact, case included, so callers fold the text to the case of their member
// list first.
bool isOneOf(const QString& text, std::initializer_list<const char*> members) {
    for (const char* member : members) {
        if (text == QLatin1String(member)) return true;
    }
    return false;
}

// Shared by validateAgainstQuerySchema and validateChartSeries, so both count the same mappings as
// measures. Case is ignored but blanks are not: "Value" is a measure, " value" is not.
bool isMeasureRole(const QString& role) { return isOneOf(role.toLower(), {"measure", "series", "value"}); }
bool isDimensionRole(const QString& role) { return isOneOf(role.toLower(), {"category", "dimension", "time"}); }

// `level` is the level of `value` itself. The limit is tested before descending, so the recursion
// stays at five calls deep however deeply the input is nested. With level 4, a structured child
// sits at 5 and is entered; with level 5, it would sit at 6 and the answer is false.
bool nestedWithin(const Json& value, int level) {
    for (const Json& child : value) {
        // Plain values add no level, so a number or string inside a level 5 object is still
        // accepted.
        if (!child.is_structured()) continue;
        if (level + 1 > kMaxDisplayConfigDepth || !nestedWithin(child, level + 1)) return false;
    }
    return true;
}

// An absent presentation falls back to one that passes: INLINE for a scalar, the kind's own name
// for a table or chart. The switch has no default, so a new ReportObjectKind would get through
// unchecked until it is given a case here.
void validatePresentation(const DocumentStudioReportBinding& binding) {
    const QString label = bindingLabel(binding.id());
    const auto presentation = [&](const QString& absent) {
        return memberTextForm(binding.displayConfig(), "presentation", absent).toUpper();
    };
    switch (binding.kind()) {
    case ReportObjectKind::scalar: {
        const QString found = presentation(QStringLiteral("INLINE"));
        if (!isOneOf(found, {"INLINE", "FIELD_GROUP", "CARD"}))
            refuse("INVALID_PRESENTATION", label + QStringLiteral(" of kind SCALAR has invalid presentation '") + found +
                                               QStringLiteral("'. Must be INLINE, FIELD_GROUP, or CARD."));
        return;
    }
    case ReportObjectKind::table:
    case ReportObjectKind::chart: {
        // A table or chart has a single allowed presentation, its own kind, so "table" passes on a
        // table after upper-casing while CARD is refused.
        const QString kind = wireText(binding.kind());
        const QString found = presentation(kind);
        if (found != kind)
            refuse("INVALID_PRESENTATION", label + QStringLiteral(" of kind ") + kind +
                                               QStringLiteral(" has invalid presentation '") + found +
                                               QStringLiteral("'. Must be ") + kind + QStringLiteral("."));
        return;
    }
    }
}

// Runs after validateAgainstQuerySchema, which has already refused unknown fields and charts
// without a measure. What is left to check is the number of measures against the chart type, and
// each measure's aggregation against the data type of its field.
void validateChartSeries(const DocumentStudioReportBinding& binding, const CompiledOutputSchema& schema) {
    const QString label = bindingLabel(binding.id());
    QList<FieldMapping> measures;
    for (const FieldMapping& mapping : binding.fieldMappings()) {
        if (isMeasureRole(mapping.targetRole)) measures.append(mapping);
    }
    // A binding without a bindingSpec, or with one that lacks chartType, is judged as a bar chart,
    // which has no limit on measures here.
    const QString chartType = (binding.bindingSpec() ? memberTextForm(*binding.bindingSpec(), "chartType", QStringLiteral("BAR"))
                                                     : QStringLiteral("BAR"))
                                  .toUpper();
    // Mappings with the roles category, value and series give two measures, so a PIE is refused
    // where a BAR would pass.
    if (isOneOf(chartType, {"PIE", "DONUT"}) && measures.size() != 1)
        refuse("CHART_CIRCULAR_SINGLE_MEASURE_REQUIRED",
               label + QStringLiteral(" of kind ") + chartType + QStringLiteral(" requires exactly one measure."));

    // Maps a field name to its upper-cased aggregation. When a field is listed twice, the later
    // entry replaces the earlier one. Missing or oddly typed chartOptions or series leave the
    // table empty, which makes every measure count as NONE.
    QHash<QString, QString> aggregationByField;
    const Json* chartOptions = findMember(binding.displayConfig(), "chartOptions");
    const Json* series = chartOptions ? findMember(*chartOptions, "series") : nullptr;
    if (chartOptions && chartOptions->is_object() && series && series->is_array()) {
        for (const Json& entry : *series) {
            if (!entry.is_object()) continue;
            const QString field = memberTextForm(entry, "field").trimmed();
            if (!field.isEmpty())
                aggregationByField.insert(field, memberTextForm(entry, "aggregation", QStringLiteral("NONE")).toUpper());
        }
    }
    // Only mapped measures are looked up, so a series entry for some other field is ignored, even
    // if its aggregation is unknown.
    for (const FieldMapping& measure : measures) {
        const CompiledOutputField* field = schema.findField(measure.sourceField);
        // validateBinding lets no unknown field get this far; the test keeps the dereferences
        // below valid regardless of the caller.
        if (field == nullptr) continue;
        const QString aggregation = aggregationByField.value(measure.sourceField, QStringLiteral("NONE"));
        if (!isOneOf(aggregation, {"NONE", "COUNT", "SUM", "AVG", "MIN", "MAX"}))
            refuse("CHART_AGGREGATION_UNSUPPORTED",
                   label + QStringLiteral(" uses unsupported chart aggregation '") + aggregation + QStringLiteral("'."));
        // Counting rows works for any data type, so COUNT skips the numeric test below. NONE does
        // not: a TEXT field without an aggregation is refused.
        if (aggregation == QLatin1String("COUNT")) continue;
        if (!isOneOf(field->dataType.trimmed().toUpper(),
                     {"INTEGER", "DECIMAL", "NUMBER", "FLOAT", "DOUBLE", "BIGINT", "SMALLINT", "INT", "LONG", "REAL", "NUMERIC"}))
            refuse("CHART_MEASURE_NOT_NUMERIC",
                   label + QStringLiteral(" requires COUNT for non-numeric chart field '") + field->code + QStringLiteral("'."));
    }
}

}  // namespace

// A displayConfig that is a plain value has no levels and passes.
bool DocumentStudioBindingValidator::displayConfigWithinDepth(const Json& displayConfig) {
    return !displayConfig.is_structured() || nestedWithin(displayConfig, 1);
}

// Tests only the 8-4-4-4-12 hex layout, in either case, not the version or variant digits. The
// pattern is anchored, so surrounding blanks fail and validateBinding trims first. Being static,
// it is compiled once, on the first call.
bool DocumentStudioBindingValidator::isQueryUuid(const QString& ref) {
    static const QRegularExpression pattern(
        QStringLiteral("^[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}$"));
    return pattern.match(ref).hasMatch();
}

bool DocumentStudioBindingValidator::isAllZeroUuid(const QString& ref) {
    return ref.toLower() == QLatin1String("00000000-0000-0000-0000-000000000000");
}

void DocumentStudioBindingValidator::validateBinding(const DocumentStudioReportBinding& binding, bool allowAllZeroQueryRef,
                                                     const CompiledOutputSchema* schema) {
    const QString& id = binding.id();
    const QString label = bindingLabel(id);
    if (id.isEmpty()) refuse("MISSING_BINDING_ID", QStringLiteral("Binding id must be a non-empty string."));
    // The binding's constructor holds the same rule but throws std::invalid_argument; here a
    // breach is reported with a validation code.
    if (binding.canvasControlId() != id)
        refuse("CANVAS_CONTROL_ID_MISMATCH", label + QStringLiteral(" violates contract: canvasControlId ('") +
                                                 binding.canvasControlId() + QStringLiteral("') must equal binding id ('") + id +
                                                 QStringLiteral("')."));
    // The trimmed text is used for the checks and messages only; the binding keeps its reference
    // as given.
    const QString ref = binding.savedQueryRef().trimmed();
    if (ref.isEmpty()) refuse("MISSING_QUERY_REFERENCE", label + QStringLiteral(" has empty savedQueryRef."));
    if (!isQueryUuid(ref))
        refuse("INVALID_QUERY_UUID",
               label + QStringLiteral(" has invalid savedQueryRef: '") + ref + QStringLiteral("'. Must be valid UUID."));
    if (!allowAllZeroQueryRef && isAllZeroUuid(ref))
        refuse("FORBIDDEN_ALL_ZERO_UUID", label + QStringLiteral(" references forbidden all-zero UUID in production."));
    // Cardinality follows from the kind: ONE for a scalar, MANY for a table or chart. The defaults
    // in DocumentStudioReportBinding::fromJson obey the same pairing.
    if (binding.kind() == ReportObjectKind::scalar && binding.cardinality() == BindingCardinality::many)
        refuse("INVALID_SCALAR_CARDINALITY", label + QStringLiteral(" of kind SCALAR requires cardinality ONE."));
    if (binding.kind() != ReportObjectKind::scalar && binding.cardinality() == BindingCardinality::one)
        refuse("INVALID_CONTAINER_CARDINALITY",
               label + QStringLiteral(" of kind ") + wireText(binding.kind()) + QStringLiteral(" requires cardinality MANY."));
    validatePresentation(binding);
    // 100 mappings pass and 101 are refused. The message repeats the number as text, so it must
    // follow kMaxFieldMappings.
    if (binding.fieldMappings().size() > kMaxFieldMappings)
        refuse("TOO_MANY_FIELD_MAPPINGS", label + QStringLiteral(" exceeds maximum field mappings limit of 100."));
    for (qsizetype index = 0; index < binding.fieldMappings().size(); ++index) {
        const FieldMapping& mapping = binding.fieldMappings()[index];
        // Trimming serves the test and the message. The schema lookup later uses sourceField as it
        // stands, blanks included.
        const QString source = mapping.sourceField.trimmed();
        if (source.isEmpty())
            refuse("EMPTY_SOURCE_FIELD", label + QStringLiteral(" field mapping at index ") + QString::number(index) +
                                             QStringLiteral(" has empty sourceField."));
        if (mapping.targetRole.trimmed().isEmpty())
            refuse("EMPTY_TARGET_ROLE",
                   label + QStringLiteral(" field mapping for '") + source + QStringLiteral("' has empty targetRole."));
    }
    if (!displayConfigWithinDepth(binding.displayConfig()))
        refuse("DISPLAY_CONFIG_TOO_DEEP", label + QStringLiteral(" displayConfig exceeds maximum nesting depth of 5."));
    // Without a schema, only the rules above apply, so unknown fields, output shape and roles go
    // unchecked.
    if (schema == nullptr) return;
    validateAgainstQuerySchema(id, binding.fieldMappings(), binding.kind(), *schema);
    if (binding.kind() == ReportObjectKind::chart) validateChartSeries(binding, *schema);
}

// ROWSET suits all three kinds, while LOOKUP_OPTIONS suits only a scalar and the category and time
// shapes only a chart. The last return covers a value outside the enumerators.
bool DocumentStudioBindingValidator::acceptsOutputShape(ReportObjectKind kind, const QString& outputShape) {
    const QString shape = outputShape.toUpper();
    switch (kind) {
    case ReportObjectKind::scalar: return isOneOf(shape, {"SCALAR", "LOOKUP_OPTIONS", "ROWSET"});
    case ReportObjectKind::table: return shape == QLatin1String("ROWSET");
    case ReportObjectKind::chart: return isOneOf(shape, {"CATEGORY_SERIES", "TIME_SERIES", "CATEGORY_SHARE", "ROWSET"});
    }
    return false;
}

// Can be called on its own, but then aggregations and numeric measures of a chart are not checked,
// as validateChartSeries is reached only through validateBinding.
void DocumentStudioBindingValidator::validateAgainstQuerySchema(const QString& id, const QList<FieldMapping>& fieldMappings,
                                                                ReportObjectKind kind, const CompiledOutputSchema& schema) {
    const QString label = bindingLabel(id);
    const QString shape = schema.outputShape.toUpper();
    // Field names come before the shape, so a binding with both faults is reported as
    // UNKNOWN_MAPPED_FIELD. An empty list passes this loop and is refused by the size checks of
    // each kind. The same field mapped twice is not refused.
    for (const FieldMapping& mapping : fieldMappings) {
        if (schema.findField(mapping.sourceField) == nullptr)
            refuse("UNKNOWN_MAPPED_FIELD", label + QStringLiteral(" references unknown field '") + mapping.sourceField +
                                               QStringLiteral("' not in query output schema."));
    }
    switch (kind) {
    case ReportObjectKind::scalar:
        if (!acceptsOutputShape(kind, shape))
            refuse("SHAPE_MISMATCH_SCALAR",
                   label + QStringLiteral(" of kind SCALAR requires scalar-compatible query output (found '") + shape +
                       QStringLiteral("')."));
        // Must come before the role check, because calling front() on an empty list is undefined.
        if (fieldMappings.size() != 1)
            refuse("INVALID_SCALAR_MAPPINGS_COUNT",
                   label + QStringLiteral(" of kind SCALAR must have exactly one field mapping (found ") +
                       QString::number(fieldMappings.size()) + QStringLiteral(")."));
        if (const QString role = fieldMappings.front().targetRole.toLower(); !isOneOf(role, {"value", "text", "label", "scalar"}))
            refuse("INVALID_SCALAR_TARGET_ROLE", label + QStringLiteral(" of kind SCALAR has invalid presentation targetRole '") +
                                                     role + QStringLiteral("'. Expected 'value' or 'text'."));
        return;
    case ReportObjectKind::table:
        if (!acceptsOutputShape(kind, shape))
            refuse("SHAPE_MISMATCH_TABLE", label + QStringLiteral(" of kind TABLE requires ROWSET query output (found '") +
                                               shape + QStringLiteral("')."));
        if (fieldMappings.isEmpty())
            refuse("EMPTY_TABLE_COLUMNS", label + QStringLiteral(" of kind TABLE must define at least one column mapping."));
        return;
    case ReportObjectKind::chart: {
        if (!acceptsOutputShape(kind, shape))
            refuse("SHAPE_MISMATCH_CHART", label +
                                               QStringLiteral(" of kind CHART requires series or rowset query output (found '") +
                                               shape + QStringLiteral("')."));
        // A single "value" mapping stops here. Two "value" mappings pass this count but fail the
        // role check below, since no role counts as both dimension and measure.
        if (fieldMappings.size() < 2)
            refuse("INSUFFICIENT_CHART_MAPPINGS",
                   label + QStringLiteral(" of kind CHART must map at least dimension and measure fields."));
        bool hasDimension = false;
        bool hasMeasure = false;
        for (const FieldMapping& mapping : fieldMappings) {
            hasDimension = hasDimension || isDimensionRole(mapping.targetRole);
            hasMeasure = hasMeasure || isMeasureRole(mapping.targetRole);
        }
        if (!hasDimension || !hasMeasure)
            refuse("CHART_ROLES_INCOMPLETE",
                   label + QStringLiteral(" of kind CHART must map at least one dimension/category/time "
                                          "role and one measure/series role."));
        return;
    }
    }
}

}  // namespace nuvra::documents

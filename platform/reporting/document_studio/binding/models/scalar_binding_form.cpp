/*
 * Moves a scalar binding between its stored JSON and the values of an editing form. Seeding reads
 * the spec, the display settings and the field mappings into a form seed, noting unreadable parts
 * as refusals instead of failing. The type helpers decide which formats a field may have and how
 * typed fallback text becomes JSON or an error key. On the way back, the edit functions change
 * copies of the stored spec and display, so keys they do not touch survive. Type names are
 * compared in lower case, which scalarFieldDataType supplies.
 */
#include "platform/reporting/document_studio/binding/models/scalar_binding_form.h"

#include "nuvra_documents/src/contracts/json_text_form.h"
#include "platform/common/error_text.h"
#include "platform/common/numbers.h"
#include "platform/reporting/document_studio/binding/models/scalar_formatter_config.h"

#include <QRegularExpression>

#include <cmath>
#include <exception>

namespace nuvra::reporting {

using documents::CompiledOutputField;
using documents::DocumentStudioReportBinding;
using documents::jsonTextForm;
using documents::memberTextForm;

namespace {

// A JSON null counts as absent, so callers handle one empty case. The pointer refers into the
// given map and must not outlive it.
const Json* mapMember(const Json& map, const char* key) {
    if (!map.is_object()) return nullptr;
    const Json* member = findMember(map, key);
    return member && !member->is_null() ? member : nullptr;
}

// A missing or non-object spec reads as an empty object, which lets callers look up members
// without a check. The static gives the returned reference something lasting to refer to.
const Json& specOf(const DocumentStudioReportBinding& binding) {
    static const Json empty = Json::object();
    return binding.bindingSpec() && binding.bindingSpec()->is_object() ? *binding.bindingSpec() : empty;
}

// The first stored format, in the order the preview reads them.
const Json* storedFormatter(const Json& spec) {
    for (const char* key : {"formatterConfig", "formatter_config", "formatter"}) {
        const Json* value = mapMember(spec, key);
        // A value of another kind, such as a number, is passed over and the next key gets its
        // turn.
        if (value && (value->is_object() || value->is_string())) return value;
    }
    return nullptr;
}

// Reads either form of a stored format: a bare string names just the kind, while an object may add
// options. A kind that cannot be read becomes a refusal and falls back to none, but an object's
// options are still read, so the stored currency and places are not lost.
void readFormatter(const Json& formatter, ScalarBindingFormSeed& seed) {
    try {
        if (formatter.is_string()) {
            seed.formatKind = scalarFormatKindFromString(QString::fromStdString(formatter.get<std::string>()));
            return;
        }
        seed.formatKind = scalarFormatKindFromString(memberTextForm(formatter, "kind", std::nullopt));
    } catch (const std::exception& error) {
        seed.refusals.append(errorText(error));
        seed.formatKind = ScalarFormatKind::none;
    }
    if (!formatter.is_object()) return;
    const Json* options = mapMember(formatter, "options");
    if (!options || !options->is_object()) return;
    if (const std::optional<QString> code = memberTextForm(*options, "currencyCode", std::nullopt)) seed.currencyCode = *code;
    const Json* places = mapMember(*options, "decimalPlaces");
    // Only a JSON integer is taken; 2.5 or "2" leaves the seed's own default in place.
    if (places && places->is_number_integer()) seed.decimalPlaces = places->get<int>();
}

const QString kFallbackIntegerError = QStringLiteral("fallback_integer_error");
const QString kFallbackNumberError = QStringLiteral("fallback_number_error");
const QString kFallbackDateError = QStringLiteral("fallback_date_error");

}  // namespace

// Lower-cases because the type tests below match lower-case names exactly. It does not trim.
// Without a field the type is "string", which leads to the text formats.
QString scalarFieldDataType(const CompiledOutputField* field) {
    return field ? field->dataType.toLower() : QStringLiteral("string");
}

bool isScalarDateType(const QString& dataType) {
    return dataType == u"date" || dataType == u"datetime" || dataType == u"timestamp";
}

bool isScalarNumericType(const QString& dataType) {
    static const QStringList numeric{QStringLiteral("integer"), QStringLiteral("int"),   QStringLiteral("decimal"),
                                     QStringLiteral("number"),  QStringLiteral("float"), QStringLiteral("double")};
    return numeric.contains(dataType);
}

bool isScalarBooleanType(const QString& dataType) { return dataType == u"boolean" || dataType == u"bool"; }

bool isScalarIntegerType(const QString& dataType) { return dataType == u"integer" || dataType == u"int"; }

QList<ScalarFormatKind> availableFormatKinds(const QString& dataType) {
    using K = ScalarFormatKind;
    if (isScalarNumericType(dataType)) return {K::none, K::integer, K::decimal, K::currency, K::percent};
    if (isScalarDateType(dataType)) return {K::none, K::date, K::dateTime};
    return {K::none, K::text};
}

QString formatKindLabelKey(ScalarFormatKind kind) {
    switch (kind) {
    case ScalarFormatKind::none: return QStringLiteral("format_none");
    case ScalarFormatKind::text: return QStringLiteral("format_text");
    case ScalarFormatKind::integer: return QStringLiteral("format_integer");
    case ScalarFormatKind::decimal: return QStringLiteral("format_decimal");
    case ScalarFormatKind::currency: return QStringLiteral("format_currency");
    case ScalarFormatKind::percent: return QStringLiteral("format_percent");
    case ScalarFormatKind::date: return QStringLiteral("format_date");
    case ScalarFormatKind::dateTime: return QStringLiteral("format_datetime");
    }
    return QStringLiteral("format_none");
}

// The decimalPlaces argument counts for the decimal kind alone. Currency derives its places from
// the code, so currency with "IQD" and 3 still stores 0, and decimal with 3 stores 3 without a
// currency code. The remaining kinds carry empty options, and none gives no config at all.
std::optional<Json> buildScalarFormatterConfig(ScalarFormatKind kind, const QString& currencyCode, int decimalPlaces) {
    if (kind == ScalarFormatKind::none) return std::nullopt;
    Json options = Json::object();
    if (kind == ScalarFormatKind::currency) {
        options["currencyCode"] = currencyCode.toStdString();
        options["decimalPlaces"] = currencyCode == u"IQD" ? 0 : 2;
    } else if (kind == ScalarFormatKind::decimal) {
        options["decimalPlaces"] = decimalPlaces;
    }
    return ScalarFormatterConfig(kind, std::move(options)).toJson();
}

// Has three outcomes: a value, an error key, or neither when the author left the fallback blank.
// Booleans come from their own argument and ignore the text; for the other types the trimmed text
// is parsed by data type.
TypedFallback buildTypedFallback(const QString& dataType, std::optional<bool> booleanFallback, const QString& text) {
    if (isScalarBooleanType(dataType)) {
        if (!booleanFallback) return {};
        return {Json(*booleanFallback), std::nullopt};
    }
    const QString input = text.trimmed();
    if (input.isEmpty()) return {};
    if (isScalarIntegerType(dataType)) {
        const std::optional<double> number = parseFiniteDecimal(input);
        // Whole values only, inside the range a JSON integer can carry here.
        if (!number || std::trunc(*number) != *number || std::fabs(*number) > 9.0e15)
            return {std::nullopt, kFallbackIntegerError};
        return {Json(static_cast<qint64>(*number)), std::nullopt};
    }
    if (isScalarNumericType(dataType)) {
        // Whole numbers are tried first so that large ones stay exact; going through a double
        // could round them beyond 2^53.
        if (const std::optional<qint64> whole = parseStrictInteger(input)) return {Json(*whole), std::nullopt};
        const std::optional<double> number = parseFiniteDecimal(input);
        if (!number) return {std::nullopt, kFallbackNumberError};
        return {Json(*number), std::nullopt};
    }
    if (isScalarDateType(dataType)) {
        static const QRegularExpression offset(QStringLiteral("[+-]\\d{2}:\\d{2}$"));
        // The text must name its zone, by a final "Z" or an offset like "+03:00", as well as parse
        // as an ISO date and time with a "T". "T08:30:00" after a date is refused for want of a
        // zone. An accepted value is stored as typed, not converted.
        const bool zoned = input.endsWith(u'Z') || offset.match(input).hasMatch();
        const bool dateTime = input.contains(u'T') && QDateTime::fromString(input, Qt::ISODateWithMs).isValid();
        if (!zoned || !dateTime) return {std::nullopt, kFallbackDateError};
        return {Json(input.toStdString()), std::nullopt};
    }
    return {Json(input.toStdString()), std::nullopt};
}

// Writes local time with its own offset and drops fractions of a second. The sign is taken apart
// from the magnitude so that the minutes never turn negative: -16200 seconds gives 4 hours and 270
// % 60 = 30 minutes, hence "-04:30". Zero becomes "Z", and both endings satisfy the zone test in
// buildTypedFallback.
QString formatIsoWithExplicitOffset(const QDateTime& local) {
    const int offset = local.offsetFromUtc();
    QString suffix = QStringLiteral("Z");
    if (offset != 0) {
        const int magnitude = std::abs(offset);
        suffix = QStringLiteral("%1%2:%3")
                     .arg(offset > 0 ? QStringLiteral("+") : QStringLiteral("-"))
                     .arg(magnitude / 3600, 2, 10, QLatin1Char('0'))
                     .arg((magnitude / 60) % 60, 2, 10, QLatin1Char('0'));
    }
    const QDate date = local.date();
    const QTime time = local.time();
    return QStringLiteral("%1-%2-%3T%4:%5:%6")
               .arg(date.year(), 4, 10, QLatin1Char('0'))
               .arg(date.month(), 2, 10, QLatin1Char('0'))
               .arg(date.day(), 2, 10, QLatin1Char('0'))
               .arg(time.hour(), 2, 10, QLatin1Char('0'))
               .arg(time.minute(), 2, 10, QLatin1Char('0'))
               .arg(time.second(), 2, 10, QLatin1Char('0')) +
           suffix;
}

// The mode alone is enough; otherwise an existing binding counts when its presentation is "CARD"
// in whatever letter case.
bool isKpiScalarBinding(DocumentStudioScalarBindingMode mode, const std::optional<DocumentStudioReportBinding>& existing) {
    if (mode == DocumentStudioScalarBindingMode::kpi) return true;
    return existing && memberTextForm(existing->displayConfig(), "presentation").toUpper() == u"CARD";
}

bool isFieldGroupMember(const DocumentStudioReportBinding& binding) {
    return memberTextForm(binding.displayConfig(), "presentation").toUpper() == u"FIELD_GROUP";
}

ScalarBindingFormSeed seedScalarBindingForm(const std::optional<DocumentStudioReportBinding>& existing) {
    ScalarBindingFormSeed seed;
    if (!existing) return seed;
    const Json& spec = specOf(*existing);
    const Json& display = existing->displayConfig();
    seed.selectedQueryRef = existing->savedQueryRef();
    seed.sourceAlias = memberTextForm(spec, "sourceAlias", QStringLiteral("primary"));
    seed.fieldKey = memberTextForm(spec, "fieldKey", std::nullopt);
    // The field key is sought under "fieldKey", then "field", then in the first field mapping. The
    // label below likewise tries the spec, then the display settings, then this key, and ends up
    // empty if none is there.
    if (!seed.fieldKey) seed.fieldKey = memberTextForm(spec, "field", std::nullopt);
    if (!seed.fieldKey && !existing->fieldMappings().isEmpty()) seed.fieldKey = existing->fieldMappings().first().sourceField;
    std::optional<QString> label = memberTextForm(spec, "label", std::nullopt);
    if (!label) label = memberTextForm(display, "label", std::nullopt);
    seed.label = label.value_or(seed.fieldKey.value_or(QString()));
    if (const std::optional<QString> policy = memberTextForm(spec, "cardinalityPolicy", std::nullopt)) {
        try {
            seed.cardinalityPolicy = scalarCardinalityPolicyFromString(*policy);
        } catch (const std::exception& error) {
            // An unreadable policy is reported and the seed keeps its default, so the form can
            // still open.
            seed.refusals.append(errorText(error));
        }
    }
    if (const Json* formatter = storedFormatter(spec)) readFormatter(*formatter, seed);
    if (const Json* fallback = mapMember(spec, "fallback")) {
        // Booleans go to their own form value, matching buildTypedFallback, which takes them apart
        // from text. Other kinds are shown as text.
        if (fallback->is_boolean()) {
            seed.booleanFallback = fallback->get<bool>();
        } else {
            seed.fallbackText = jsonTextForm(*fallback).value_or(QString());
        }
    }
    return seed;
}

// Starts from a copy of the stored spec, so members not named here are carried over.
Json editedScalarSpec(const DocumentStudioReportBinding& binding, const ScalarBindingEdit& edit) {
    Json spec = specOf(binding);
    spec["specVersion"] = "1.0";
    spec["type"] = "scalar";
    spec["bindingType"] = "SCALAR";
    spec["objectId"] = binding.id().toStdString();
    spec["sourceAlias"] = edit.sourceAlias.toStdString();
    spec["fieldKey"] = edit.fieldKey.toStdString();
    // Written under both names with the same key; a stale "field" would otherwise disagree with
    // "fieldKey".
    spec["field"] = edit.fieldKey.toStdString();
    spec["cardinalityPolicy"] = wireText(edit.cardinalityPolicy).toStdString();
    spec["label"] = edit.label.toStdString();
    spec.erase("metricKey");
    const std::string formatKey = isFieldGroupMember(binding) ? "formatterConfig" : "formatter";
    // Leaves at most one format key. The two other spellings always go, and the chosen one goes
    // too when the edit has no format. If an old "formatterConfig" stayed beside a new
    // "formatter", storedFormatter would find the old one first.
    for (const char* key : {"formatterConfig", "formatter_config", "formatter"}) {
        if (key != formatKey || !edit.formatter) spec.erase(key);
    }
    if (edit.formatter) spec[formatKey] = *edit.formatter;
    if (edit.fallback) {
        spec["fallback"] = *edit.fallback;
    } else {
        spec.erase("fallback");
    }
    return spec;
}

Json editedScalarDisplay(const DocumentStudioReportBinding& binding, const QString& label, bool kpi) {
    Json display = binding.displayConfig().is_object() ? binding.displayConfig() : Json::object();
    display["label"] = label.toStdString();
    // Set only for a KPI; otherwise the stored presentation stays, so a "FIELD_GROUP" member
    // remains one after an edit.
    if (kpi) display["presentation"] = "CARD";
    return display;
}

// Gives a list with a single mapping: for "amount" it is
// [{"sourceField":"amount","targetRole":"value"}].
Json scalarValueMapping(const QString& fieldKey) {
    Json mapping = Json::object();
    mapping["sourceField"] = fieldKey.toStdString();
    mapping["targetRole"] = "value";
    return Json::array({mapping});
}

}  // namespace nuvra::reporting

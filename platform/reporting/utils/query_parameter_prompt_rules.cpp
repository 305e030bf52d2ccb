/*
 * Turns query parameter definitions into what a prompt needs: the kind of input, a type label, the
 * values to begin with and the errors on submit. Type decisions go through dataTypeOf, so the
 * input kind, the badge and the start value agree on what counts as a date, boolean or number. The
 * functions keep no state: a caller builds the object with startValues, stores edits in it, for
 * instance through numberFieldValue, and passes it to validate.
 */
#include "platform/reporting/utils/query_parameter_prompt_rules.h"

#include "platform/common/numbers.h"

namespace nuvra::reporting::QueryParameterPromptRules {

namespace {

bool isDateType(const QString& type) { return type == QLatin1String("DATE") || type == QLatin1String("DATETIME"); }
bool isNumberType(const QString& type) { return type == QLatin1String("INTEGER") || type == QLatin1String("DECIMAL"); }

std::optional<QStringList> optionsOf(const QueryParameterDefinition& definition) {
    if (!definition.member) return std::nullopt;
    auto values = definition.member->optionValues();
    // An empty list counts as no options, so a caller that gets a value can call first() on it
    // without checking.
    if (!values || values->isEmpty()) return std::nullopt;
    return values;
}

bool isBlank(const Json& value) {
    return value.is_null() || (value.is_string() && toQString(value.get<std::string>()).trimmed().isEmpty());
}

}  // namespace

QString dataTypeOf(const QueryParameterDefinition& definition) {
    return definition.member ? definition.member->dataType.toUpper() : QStringLiteral("STRING");
}

InputKind inputKindOf(const QueryParameterDefinition& definition) {
    // Options win over the data type: a DATE member with a list of values is picked from the list,
    // although typeBadge still labels it as a date.
    if (optionsOf(definition)) return InputKind::options;
    const QString type = dataTypeOf(definition);
    if (isDateType(type)) return InputKind::date;
    if (type == QLatin1String("BOOLEAN")) return InputKind::boolean;
    if (isNumberType(type)) return InputKind::number;
    return InputKind::text;
}

QString typeBadge(const QueryParameterDefinition& definition) {
    const QString type = dataTypeOf(definition);
    if (isDateType(type)) return QStringLiteral("تاريخ");
    if (type == QLatin1String("BOOLEAN")) return QStringLiteral("منطقي");
    if (isNumberType(type)) return QStringLiteral("رقم");
    return QStringLiteral("نص");
}

Json startValues(const QList<QueryParameterDefinition>& definitions, const Json& initialValues, const QDate& today) {
    Json values = Json::object();
    for (const QueryParameterDefinition& definition : definitions) {
        const std::string key = toStdString(definition.key);
        // Presence decides, not content, so an explicit null or false is kept and no default
        // replaces it. An initialValues that is not an object is treated as having no keys.
        if (initialValues.is_object() && initialValues.contains(key)) {
            values[key] = initialValues[key];
        } else if (const auto options = optionsOf(definition)) {
            values[key] = toStdString(options->first());
        } else if (const QString type = dataTypeOf(definition); type == QLatin1String("BOOLEAN")) {
            values[key] = true;
        } else if (isDateType(type)) {
            // Number and text parameters without options match no branch, so their key stays
            // absent and validate reports it until a value is stored.
            values[key] = toStdString(today.toString(QStringLiteral("yyyy-MM-dd")));
        }
    }
    return values;
}

Json numberFieldValue(const QString& typed, bool decimal) {
    const QString text = typed.trimmed();
    // The integer reading comes first even for decimal fields, so "-3" is stored as the integer
    // -3, and "12.5" as a real if decimal is set, else as the text "12.5".
    if (const auto whole = parseStrictInteger(text)) return Json(*whole);
    if (decimal) {
        if (const auto number = parseFiniteDecimal(text)) return Json(*number);
    }
    return Json(toStdString(text));
}

QHash<QString, QString> validate(const QList<QueryParameterDefinition>& definitions, const Json& values) {
    QHash<QString, QString> errors;
    for (const QueryParameterDefinition& definition : definitions) {
        const std::string key = toStdString(definition.key);
        const bool present = values.is_object() && values.contains(key);
        // The presence test must come first, because a const JSON object can't be indexed by a key
        // it lacks. Only blankness is judged: 0, false and "12a" pass.
        if (!present || isBlank(values[key])) errors.insert(definition.key, missingValueError());
    }
    return errors;
}

QString missingValueError() { return QStringLiteral("يرجى إدخال قيمة لهذا الحقل"); }

}  // namespace nuvra::reporting::QueryParameterPromptRules

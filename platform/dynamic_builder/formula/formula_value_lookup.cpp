/*
 * Turns a field reference into a number, trying the name itself as a number before searching the
 * values from the closest spelling to the loosest.
 */
#include "platform/dynamic_builder/formula/formula_value_lookup.h"

#include "platform/dynamic_builder/formula/formula_number_text.h"

namespace nuvra::dynamic_builder {
namespace {

// Drops brackets and quotes wherever they stand, then trims again: [ "dry weight" ] becomes dry
// weight.
QString plainName(const QString& trimmed) {
    QString plain = trimmed;
    plain.remove(QLatin1Char('[')).remove(QLatin1Char(']')).remove(QLatin1Char('"')).remove(QLatin1Char('\''));
    return plain.trimmed();
}

// Dry_Weight and "dry weight" both become dryweight. Brackets are stripped just for the stored
// keys, as plainName() has already taken them off the reference.
QString looseKey(QString text, bool stripBrackets) {
    text = text.toLower();
    if (stripBrackets) text.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
    return text.remove(QLatin1Char('_')).remove(QLatin1Char(' ')).trimmed();
}

// A null entry counts as missing, so the search goes on to the next spelling.
const Json* nonNull(const Json& values, const QString& key) {
    const auto it = values.find(key.toStdString());
    return it == values.end() || it->is_null() ? nullptr : &*it;
}

const Json* findValue(const Json& values, const QString& trimmed, const QString& plain) {
    for (const QString& key : {trimmed, plain, plain.toLower(), plain.toUpper()}) {
        if (const Json* value = nonNull(values, key)) return value;
    }
    const QString wanted = looseKey(plain, false);
    for (auto it = values.begin(); it != values.end(); ++it) {
        if (!it->is_null() && looseKey(QString::fromStdString(it.key()), true) == wanted) return &*it;
    }
    return nullptr;
}

}  // namespace

std::optional<double> lookUpFormulaField(const QString& reference, const Json& values) {
    const QString trimmed = reference.trimmed();
    if (trimmed.isEmpty()) return std::nullopt;
    const QString plain = plainName(trimmed);
    // Comes before the object check, so a numeric reference has a value even when there are no
    // field values.
    if (const auto number = readNumberText(plain)) return number->get<double>();
    if (!values.is_object()) return std::nullopt;

    const Json* value = findValue(values, trimmed, plain);
    if (!value) return std::nullopt;
    if (value->is_number()) return value->get<double>();
    return readDecimalText(jsonTextForm(*value).trimmed());
}

}  // namespace nuvra::dynamic_builder

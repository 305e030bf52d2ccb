/*
 * Looks up a number in a JSON object under several spellings of a name, and reads numeric texts
 * through the builder's decimal reader.
 */
#include "platform/dynamic_runtime/evaluation/context_number.h"

#include "platform/dynamic_builder/formula/formula_number_text.h"

namespace nuvra::dynamic_runtime {

std::optional<double> readContextDecimal(const QString& text) { return dynamic_builder::readDecimalText(text.trimmed()); }

std::optional<double> resolveContextNumber(const QString& name, const Json& values) {
    if (!values.is_object()) {
        return std::nullopt;
    }
    const QString trimmed = name.trimmed();
    const QString plainKeys[] = {trimmed, trimmed.toLower(), trimmed.toUpper()};
    QStringList keys(std::begin(plainKeys), std::end(plainKeys));
    for (const QString& key : plainKeys) {
        keys.append(QLatin1Char('[') + key + QLatin1Char(']'));
    }
    // The copies are needed because replace changes its string in place. These two spellings keep
    // the letter case and get no brackets, so "Dry weight" tries "Dry_weight" but not
    // "dry_weight".
    keys.append(QString(trimmed).replace(QLatin1Char(' '), QLatin1Char('_')));
    keys.append(QString(trimmed).replace(QLatin1Char('_'), QLatin1Char(' ')));

    for (const QString& key : keys) {
        const auto it = values.find(key.toStdString());
        if (it == values.end()) {
            continue;
        }
        if (it->is_number()) {
            return it->get<double>();
        }
        if (it->is_string()) {
            // An unreadable text does not end the search: with "x": "n/a" and "X": " 7 ", the name
            // x gives 7.
            if (const auto number = readContextDecimal(QString::fromStdString(it->get_ref<const std::string&>()))) {
                return number;
            }
        }
    }
    return std::nullopt;
}

}  // namespace nuvra::dynamic_runtime

/*
 * Holds one value's format as a kind plus an options map, and reads, writes, compares and hashes
 * it. The constructor makes sure that the options are a JSON object, which writing, equality and
 * hashing rely on when they walk the entries.
 */
#include "platform/reporting/document_studio/binding/models/scalar_formatter_config.h"

#include "nuvra_documents/src/contracts/json_text_form.h"
#include "platform/reporting/models/reporting_type_error.h"

#include <QHash>

#include <stdexcept>

namespace nuvra::reporting {

namespace {

// Numbers hash by value, so 2 and 2.0 (which compare equal) hash alike.
std::size_t hashOfValue(const Json& value) {
    if (value.is_number()) return ::qHash(value.get<double>());
    return ::qHash(QByteArray::fromStdString(value.dump()));
}

// Used for the error message only. A string, or a value without a text form, is shown as its JSON
// dump, such as [1,"a"].
QString textFormOf(const Json& value) {
    if (const std::optional<QString> text = documents::jsonTextForm(value); text && !value.is_string()) return *text;
    return QString::fromStdString(value.dump());
}

}  // namespace

// Options that are not a map are replaced by an empty one instead of being refused.
ScalarFormatterConfig::ScalarFormatterConfig(ScalarFormatKind kind, Json options)
    : kind_(kind), options_(options.is_object() ? std::move(options) : Json::object()) {}

ScalarFormatterConfig ScalarFormatterConfig::fromJson(const Json& value) {
    if (value.is_string()) {
        return ScalarFormatterConfig(scalarFormatKindFromString(QString::fromStdString(value.get<std::string>())));
    }
    if (!value.is_object()) {
        throw std::invalid_argument((QStringLiteral("Invalid ScalarFormatterConfig json: ") + textFormOf(value)).toStdString());
    }
    std::optional<QString> kindText;
    // A null "kind" counts as a missing one and ends as none; a number such as 3 is a type error.
    if (const auto it = value.find("kind"); it != value.end() && !it->is_null()) {
        if (!it->is_string()) throw ReportingTypeError(QStringLiteral("ScalarFormatterConfig kind is not a text"));
        kindText = QString::fromStdString(it->get<std::string>());
    }
    // Unlike a wrong "kind", wrong "options" are dropped quietly: {"kind":"decimal","options":5}
    // reads as a decimal without options.
    const auto options = value.find("options");
    return ScalarFormatterConfig(scalarFormatKindFromString(kindText),
                                 options != value.end() && options->is_object() ? *options : Json::object());
}

Json ScalarFormatterConfig::toJson() const {
    Json json = Json::object();
    json["kind"] = wireText(kind_).toStdString();
    if (!options_.empty()) json["options"] = options_;
    return json;
}

bool ScalarFormatterConfig::operator==(const ScalarFormatterConfig& other) const {
    // With equal sizes, finding each of this side's keys in the other proves the key sets equal,
    // so no second pass is needed.
    if (kind_ != other.kind_ || options_.size() != other.options_.size()) return false;
    for (const auto& [key, value] : options_.items()) {
        const auto it = other.options_.find(key);
        if (it == other.options_.end() || *it != value) return false;
    }
    return true;
}

std::size_t qHash(const ScalarFormatterConfig& config, std::size_t seed) {
    std::size_t entries = 0;
    for (const auto& [key, value] : config.options().items()) {
        // A sum is the same in any order, which keeps the hash in step with equality. Key and
        // value are hashed together so that each value stays tied to its key.
        entries += qHashMulti(0, QString::fromStdString(key), hashOfValue(value));
    }
    return qHashMulti(seed, static_cast<int>(config.kind()), entries);
}

}  // namespace nuvra::reporting

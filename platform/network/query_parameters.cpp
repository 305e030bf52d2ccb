#include "platform/network/query_parameters.h"

#include "platform/errors/json_text.h"

namespace nuvra {

namespace {

QString parameterText(const Json& value) {
    // Objects go as JSON text: the back end parses them, a "{a: 1}" form it could not.
    if (value.is_object()) return toQString(value.dump());
    return jsonTextForm(value);
}

}  // namespace

QueryParameters::QueryParameters(std::initializer_list<Entry> entries) {
    for (const auto& [name, value] : entries) set(name, value);
}

void QueryParameters::set(const QString& name, Json value) {
    for (auto& entry : entries_) {
        if (entry.first == name) {
            entry.second = std::move(value);
            return;
        }
    }
    entries_.emplace_back(name, std::move(value));
}

void QueryParameters::merge(const QueryParameters& other) {
    for (const auto& [name, value] : other.entries_) set(name, value);
}

QStringList parameterTexts(const Json& value) {
    QStringList texts;
    if (value.is_array()) {
        for (const auto& element : value) {
            if (!element.is_null()) texts.append(parameterText(element));
        }
    } else if (!value.is_null()) {
        texts.append(parameterText(value));
    }
    return texts;
}

ApiQuery QueryParameters::toApiQuery() const {
    ApiQuery query;
    for (const auto& [name, value] : entries_) query.addAll(name, parameterTexts(value));
    return query;
}

}  // namespace nuvra

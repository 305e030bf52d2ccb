/*
 * Gives loosely typed JSON one text reading, so callers can compare a member without caring
 * whether it was written as a string or a number.
 */
#include "nuvra_documents/src/contracts/json_text_form.h"

#include "platform/common/numbers.h"

namespace nuvra::documents {

std::optional<QString> jsonTextForm(const Json& value) {
    switch (value.type()) {
    case Json::value_t::null:
    case Json::value_t::discarded: return std::nullopt;
    case Json::value_t::string: return toQString(value.get_ref<const std::string&>());
    case Json::value_t::boolean: return value.get<bool>() ? QStringLiteral("true") : QStringLiteral("false");
    case Json::value_t::number_integer: return QString::number(value.get<qint64>());
    // Needs its own case: 18446744073709551615 read as a signed value would come out as -1.
    case Json::value_t::number_unsigned: return QString::number(value.get<quint64>());
    case Json::value_t::number_float: return shortestNumberTextWithPoint(value.get<double>());
    default: break;
    }
    // Objects and arrays end up here as compact JSON, so an empty list gives "[]", not empty text.
    return toQString(value.dump(-1, ' ', false, Json::error_handler_t::replace));
}

std::optional<QString> memberTextForm(const Json& object, const char* key, std::nullopt_t) {
    if (!object.is_object()) return std::nullopt;
    const auto found = object.find(key);
    return found == object.end() ? std::nullopt : jsonTextForm(*found);
}

// An absent member and a null one are indistinguishable to the caller.
QString memberTextForm(const Json& object, const char* key, const QString& absent) {
    return memberTextForm(object, key, std::nullopt).value_or(absent);
}

}  // namespace nuvra::documents

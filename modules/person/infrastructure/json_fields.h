#pragma once

#include "platform/common/json.h"
#include "platform/common/json_record_fields.h"

#include <QString>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace nuvra::person {

// The text form of the first of `keys` present and not null.
std::optional<QString> firstText(const Json& json, std::initializer_list<std::string_view> keys);
// Writes `value` under `key` when present.
void writeOptional(Json& json, const char* key, const std::optional<QString>& value);
// Throws MalformedResponse unless `data` is an object.
const Json& requireObject(const Json& data);

// The readers above as rules of a field table (platform/common/json_record_fields.h):
// the member's default is the fallback of a missing or null member.
namespace fieldrule {
// The key's text form, read leniently (readText).
inline constexpr auto text = jsonRule<&readText>;
// The key's text form when present (an unreadable kind gives an empty text).
inline QString presentText(const Json& json, std::string_view key, const QString& fallback) {
    return firstText(json, {key}).value_or(fallback);
}
inline std::optional<QString> optionalText(const Json& json, std::string_view key, const std::optional<QString>&) {
    return firstText(json, {key});
}
// The key, else the others in order.
template <JsonKey... Others>
std::optional<QString> optionalFirstText(const Json& json, std::string_view key, const std::optional<QString>&) {
    return firstText(json, {key, Others.view()...});
}
inline bool flag(const Json& json, std::string_view key, const bool& fallback) { return readBool(json, key, fallback); }
}  // namespace fieldrule

// Texts and flags always, optional texts only when set.
struct FieldWriter {
    void operator()(Json& out, const std::string& key, const QString& value) const { out[key] = toStdString(value); }
    void operator()(Json& out, const std::string& key, const std::optional<QString>& value) const {
        writeOptional(out, key.c_str(), value);
    }
    void operator()(Json& out, const std::string& key, bool value) const { out[key] = value; }
};

}  // namespace nuvra::person

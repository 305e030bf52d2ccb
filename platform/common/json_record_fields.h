#pragma once

#include "platform/common/json.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <tuple>

namespace nuvra {

// A wire key known at compile time, so a reading rule can name the keys it
// falls back to (`firstText<"uuid">`) as a template argument.
template <std::size_t N>
struct JsonKey {
    char text[N];
    constexpr JsonKey(const char (&key)[N]) {
        for (std::size_t i = 0; i < N; ++i) text[i] = key[i];
    }
    constexpr std::string_view view() const { return {text, N - 1}; }
};

// A reader `T read(json, key, fallback)`, or one without a fallback,
// `T read(json, key)`, as a rule of a field table: jsonRule<&readText>.
template <auto Read>
struct JsonRule;

template <typename T, typename Fallback, T (*Read)(const Json&, std::string_view, Fallback)>
struct JsonRule<Read> {
    static T read(const Json& json, std::string_view key, const T& fallback) { return Read(json, key, fallback); }
};

template <typename T, T (*Read)(const Json&, std::string_view)>
struct JsonRule<Read> {
    static T read(const Json& json, std::string_view key, const T&) { return Read(json, key); }
};

template <auto Read>
inline constexpr auto jsonRule = &JsonRule<Read>::read;

// One wire field of a record: its key, the member it fills and the rule
// that reads it. The member's value before the read is the rule's fallback,
// so a record's defaults stay where the record declares them.
template <typename Record, typename T>
struct JsonField {
    std::string_view key;
    T Record::*member;
    T (*read)(const Json& json, std::string_view key, const T& fallback);
};

template <typename Record, typename T>
constexpr JsonField<Record, T> jsonField(std::string_view key, T Record::*member,
                                         T (*read)(const Json&, std::string_view, const T&)) {
    return {key, member, read};
}

// A record's fields in wire order; a record names its fields once for
// reading and writing and keeps its exceptions beside the table.
template <typename Record, typename... T>
constexpr std::tuple<JsonField<Record, T>...> jsonFields(JsonField<Record, T>... fields) {
    return {fields...};
}

// Fills every field of the table from `json`, in the table's order.
template <typename Record, typename... T>
void readJsonFields(const Json& json, Record& record, const std::tuple<JsonField<Record, T>...>& fields) {
    std::apply([&](const auto&... field) { ((record.*field.member = field.read(json, field.key, record.*field.member)), ...); },
               fields);
}

// Writes every field of the table in its order through `write(out, key,
// value)`, an overload set that says how each kind of member goes on the
// wire (and whether an empty one is left out).
template <typename Record, typename Write, typename... T>
void writeJsonFields(const Record& record, Json& out, const std::tuple<JsonField<Record, T>...>& fields, const Write& write) {
    std::apply([&](const auto&... field) { (write(out, std::string(field.key), record.*field.member), ...); }, fields);
}

// A record made from its defaults and the table.
template <typename Record, typename... T>
Record readJsonRecord(const Json& json, const std::tuple<JsonField<Record, T>...>& fields) {
    Record record;
    readJsonFields(json, record, fields);
    return record;
}

// A new object with the table's fields.
template <typename Record, typename Write, typename... T>
Json writeJsonRecord(const Record& record, const std::tuple<JsonField<Record, T>...>& fields, const Write& write) {
    Json out = Json::object();
    writeJsonFields(record, out, fields, write);
    return out;
}

}  // namespace nuvra

#pragma once

#include "platform/common/json.h"
#include "platform/common/json_record_fields.h"
#include "platform/dynamic_builder/models/capabilities/lenient_json.h"
#include "platform/dynamic_builder/models/json_reading.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <string_view>

// The tolerant capability readers as rules of a field table
// (platform/common/json_record_fields.h), and how the capability records go
// on the wire. A member's default is the fallback of a member that is
// missing or of the wrong kind.
namespace nuvra::dynamic_builder::capability_fields {

inline constexpr auto text = jsonRule<&json_read::text>;
inline constexpr auto optionalText = jsonRule<&json_read::optionalText>;
inline constexpr auto wholeNumber = jsonRule<&lenient::wholeNumber>;
inline constexpr auto boolean = jsonRule<&lenient::boolean>;
inline constexpr auto dateTime = jsonRule<&json_read::dateTime>;
inline constexpr auto textList = jsonRule<&lenient::textList>;
// The object elements of a list, each read by the record's own fromJson.
template <typename T>
QList<T> records(const Json& json, std::string_view key, const QList<T>&) {
    QList<T> items;
    for (const Json& element : lenient::objectElements(json, key)) items.append(T::fromJson(element));
    return items;
}
// An enum from its code; an absent code reads as the empty text.
template <typename Enum>
Enum code(const Json& json, std::string_view key, const Enum&) {
    return Enum::fromCode(json_read::text(json, key));
}

// Every member goes out: enums as their wire values, an unset text or time
// as null, lists of records as their objects.
struct Writer {
    void operator()(Json& out, const std::string& key, const QString& value) const { out[key] = toStdString(value); }
    void operator()(Json& out, const std::string& key, int value) const { out[key] = value; }
    void operator()(Json& out, const std::string& key, bool value) const { out[key] = value; }
    void operator()(Json& out, const std::string& key, const std::optional<QString>& value) const {
        out[key] = lenient::optionalText(value);
    }
    void operator()(Json& out, const std::string& key, const std::optional<QDateTime>& value) const {
        out[key] = lenient::dateTime(value);
    }
    void operator()(Json& out, const std::string& key, const QStringList& value) const {
        Json list = Json::array();
        for (const QString& text : value) list.push_back(toStdString(text));
        out[key] = std::move(list);
    }
    template <typename Record>
    void operator()(Json& out, const std::string& key, const QList<Record>& value) const {
        Json list = Json::array();
        for (const Record& record : value) list.push_back(record.toJson());
        out[key] = std::move(list);
    }
    template <typename Enum>
    requires requires(const Enum& value) { value.wireValue(); }
    void operator()(Json& out, const std::string& key, const Enum& value) const { out[key] = toStdString(value.wireValue()); }
};

}  // namespace nuvra::dynamic_builder::capability_fields

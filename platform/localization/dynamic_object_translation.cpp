/*
 * Converts server-translated objects between JSON and structs and picks the text to show for a
 * language. Reading is lenient about single values, which fall back to defaults, but throws when a
 * container has the wrong shape, so a caller gets either a whole object or an exception. What
 * toJson writes can be read back by fromJson.
 */
#include "platform/localization/dynamic_object_translation.h"

#include "platform/localization/localization_errors.h"

namespace nuvra {

namespace {

// Absent, not a string and unreadable all give nullopt, so a bad date costs only the date and not
// the object around it.
std::optional<QDateTime> readDateTime(const Json& json, std::string_view key) {
    const Json* member = findMember(json, key);
    if (member == nullptr || !member->is_string()) return std::nullopt;
    const QString text = toQString(member->get<std::string>());
    QDateTime value = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!value.isValid()) value = QDateTime::fromString(text, Qt::ISODate);
    if (!value.isValid()) return std::nullopt;
    return value;
}

}  // namespace

LocalizedValueDTO LocalizedValueDTO::fromJson(const Json& json) {
    LocalizedValueDTO value;
    value.language = readString(json, "language", QStringLiteral("ar"));
    value.text = readString(json, "text");
    const Json* flag = findMember(json, "is_fallback");
    // Only a JSON true counts; the string "yes" or the number 1 reads as false.
    value.isFallback = flag != nullptr && flag->is_boolean() && flag->get<bool>();
    value.lastModified = readDateTime(json, "last_modified");
    return value;
}

Json LocalizedValueDTO::toJson() const {
    Json json = Json::object();
    json["language"] = toStdString(language);
    json["text"] = toStdString(text);
    json["is_fallback"] = isFallback;
    // An unknown date is written as null, which keeps the key present and reads back as no date.
    json["last_modified"] = lastModified ? Json(toStdString(lastModified->toString(Qt::ISODateWithMs))) : Json();
    return json;
}

DynamicObjectTranslationDTO DynamicObjectTranslationDTO::fromJson(const Json& json) {
    if (!json.is_object()) throw JsonValueTypeError(QStringLiteral("translation object is not a JSON object"));
    DynamicObjectTranslationDTO dto;
    // Unlike the fields below, a code sent as a number is accepted: 42 becomes "42".
    dto.code = readText(json, "code");
    dto.ns = readString(json, "namespace", QStringLiteral("platform"));
    dto.version = readString(json, "version", QStringLiteral("1.0.0"));
    if (const Json* etag = findMember(json, "etag"); etag != nullptr && etag->is_string()) {
        dto.etag = toQString(etag->get<std::string>());
    }
    // A null list is treated like a missing one and leaves the vector empty.
    if (const Json* list = findMember(json, "translations")) {
        if (!list->is_array()) throw JsonValueTypeError(QStringLiteral("\"translations\" is not a list"));
        for (const Json& element : *list) {
            if (!element.is_object()) {
                throw JsonValueTypeError(QStringLiteral("an element of \"translations\" is not an object"));
            }
            dto.translations.push_back(LocalizedValueDTO::fromJson(element));
        }
    }
    if (const Json* metadata = findMember(json, "metadata")) {
        if (!metadata->is_object()) throw JsonValueTypeError(QStringLiteral("\"metadata\" is not an object"));
        dto.metadata = *metadata;
    }
    return dto;
}

Json DynamicObjectTranslationDTO::toJson() const {
    Json json = Json::object();
    json["code"] = toStdString(code);
    json["namespace"] = toStdString(ns);
    json["version"] = toStdString(version);
    json["etag"] = etag ? Json(toStdString(*etag)) : Json();
    Json list = Json::array();
    for (const auto& value : translations) list.push_back(value.toJson());
    json["translations"] = std::move(list);
    json["metadata"] = metadata;
    return json;
}

// Each preference gets a full pass over the list, so order matters only within one preference.
// Asked for "en" with the entries tr, ar, the result is the Arabic text although the Turkish one
// comes first. Empty texts are skipped in every pass.
QString DynamicObjectTranslationDTO::getForLanguage(const QString& language) const {
    for (const auto& value : translations) {
        if (value.language == language && !value.text.isEmpty()) return value.text;
    }
    for (const auto& value : translations) {
        if (value.language == QLatin1String("ar") && !value.text.isEmpty()) return value.text;
    }
    for (const auto& value : translations) {
        if (!value.text.isEmpty()) return value.text;
    }
    return {};
}

}  // namespace nuvra

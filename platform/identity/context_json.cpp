/*
 * Reads single members of the runtime context's JSON records and turns lists of texts to and from
 * JSON. The tolerant readers answer with a text whatever they find, while the strict ones pass a
 * wrong kind to wrongKind, whose ContextFormatError ends the read in progress.
 */
#include "platform/identity/context_json.h"

#include "platform/identity/context_format_error.h"

namespace nuvra::contextjson {

namespace {

[[noreturn]] void wrongKind(std::string_view key, const char* kind) {
    throw ContextFormatError("runtime context member \"" + std::string(key) + "\" must be " + kind);
}

}  // namespace

QString scalarText(const Json& value) {
    if (value.is_string()) return toQString(value.get_ref<const std::string&>());
    if (value.is_null()) return QStringLiteral("null");
    // readText works on a member of an object, so the bare value is wrapped under a throwaway key
    // to get the same text form a member would have.
    if (value.is_primitive()) return readText(Json{{"v", value}}, "v");
    return toQString(value.dump());
}

QString text(const Json& object, std::string_view key, const QString& fallback) { return readText(object, key, fallback); }

QString firstText(const Json& object, std::string_view first, std::string_view second) {
    // Presence decides, not content: a first key holding an empty text still wins over the second.
    if (findMember(object, first) != nullptr) return readText(object, first);
    return readText(object, second);
}

bool isTrue(const Json& object, std::string_view key) {
    const Json* member = findMember(object, key);
    return member != nullptr && member->is_boolean() && member->get<bool>();
}

std::optional<qint64> strictInt(const Json& object, std::string_view key) {
    const Json* member = findMember(object, key);
    if (member == nullptr) return std::nullopt;
    if (!member->is_number_integer()) wrongKind(key, "an integer");
    // is_number_integer is also true for unsigned values beyond qint64, such as
    // 9223372036854775808, so an empty result from readInt is raised as an error rather than
    // returned as if the member were missing.
    const auto value = readInt(object, key);
    if (!value) wrongKind(key, "a 64-bit integer");
    return value;
}

std::optional<bool> strictBool(const Json& object, std::string_view key) {
    const Json* member = findMember(object, key);
    if (member == nullptr) return std::nullopt;
    if (!member->is_boolean()) wrongKind(key, "a boolean");
    return member->get<bool>();
}

const Json* strictObject(const Json& object, std::string_view key) {
    const Json* member = findMember(object, key);
    if (member == nullptr) return nullptr;
    if (!member->is_object()) wrongKind(key, "an object");
    return member;
}

const Json* strictList(const Json& object, std::string_view key) {
    const Json* member = findMember(object, key);
    if (member == nullptr) return nullptr;
    if (!member->is_array()) wrongKind(key, "a list");
    return member;
}

QStringList textList(const Json& list) {
    QStringList texts;
    for (const Json& element : list) texts.append(scalarText(element));
    return texts;
}

Json textListJson(const QStringList& texts) {
    Json list = Json::array();
    for (const QString& t : texts) list.push_back(toStdString(t));
    return list;
}

}  // namespace nuvra::contextjson

/*
 * Reads single values out of a JSON object under differing degrees of strictness, and writes texts
 * back. Nearly every reader looks the key up first and treats a missing or null value as absent,
 * giving an unset optional, a fallback or an empty list. They part ways on a value of the wrong
 * kind: some convert its text form, some ignore it, and the strict ones throw through fail(),
 * which ends the read of the enclosing record.
 */
#include "modules/laboratory/contracts/common/lab_json_fields.h"

#include "platform/errors/json_text.h"

#include <cmath>

namespace nuvra::lab {

namespace {

// Names the key in the message, for example "appointments must be a list".
[[noreturn]] void fail(std::string_view key, const char* expected) {
    throw LabRecordReadError(std::string(key) + " must be " + expected);
}

qint64 truncated(const Json& number) {
    // Integers skip the double conversion, which would lose digits beyond 2^53. Other numbers are
    // cut toward zero: 2.7 gives 2 and -2.7 gives -2.
    if (number.is_number_integer()) return number.get<qint64>();
    return qint64(std::trunc(number.get<double>()));
}

}  // namespace

std::optional<QString> optionalText(const Json& json, std::string_view key) {
    const Json* member = findMember(json, key);
    if (member == nullptr) return std::nullopt;
    return jsonTextForm(*member);
}

QString text(const Json& json, std::string_view key, const QString& fallback) {
    return optionalText(json, key).value_or(fallback);
}

std::optional<QString> firstText(const Json& json, std::initializer_list<std::string_view> keys) {
    for (const auto key : keys) {
        // Empty text counts as a value and ends the search; only missing or null moves on to the
        // next key.
        if (auto value = optionalText(json, key)) return value;
    }
    return std::nullopt;
}

bool trueOnly(const Json& json, std::string_view key) {
    const Json* member = findMember(json, key);
    return member != nullptr && member->is_boolean() && member->get<bool>();
}

bool trueUnlessFalse(const Json& json, std::string_view key) {
    const Json* member = findMember(json, key);
    // Only a JSON boolean can make this false; the text "false" still gives true.
    return member == nullptr || !member->is_boolean() || member->get<bool>();
}

qint64 numberCount(const Json& json, std::string_view key, qint64 fallback) {
    const Json* member = findMember(json, key);
    if (member == nullptr) return fallback;
    if (!member->is_number()) fail(key, "a number");
    return truncated(*member);
}

qint64 countFromText(const Json& json, std::string_view key, qint64 fallback) {
    const Json* member = findMember(json, key);
    if (member == nullptr) return fallback;
    if (member->is_number()) return truncated(*member);
    bool ok = false;
    // Only whole numbers parse, so "4" gives 4 while "4.5" and "" give the fallback.
    const qint64 value = jsonTextForm(*member).toLongLong(&ok);
    return ok ? value : fallback;
}

qint64 integerOnly(const Json& json, std::string_view key, qint64 fallback) { return readInt(json, key).value_or(fallback); }

std::optional<qint64> optionalIntegerFromText(const Json& json, std::string_view key) {
    if (auto integer = readInt(json, key)) return integer;
    const Json* member = findMember(json, key);
    // Floats are turned away before the text step, so 12.5 is absent and not rounded.
    if (member == nullptr || member->is_number_float()) return std::nullopt;
    bool ok = false;
    const qint64 value = jsonTextForm(*member).toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

std::optional<double> optionalRealFromText(const Json& json, std::string_view key) {
    const Json* member = findMember(json, key);
    if (member == nullptr) return std::nullopt;
    if (member->is_number()) return member->get<double>();
    bool ok = false;
    const double value = jsonTextForm(*member).toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

std::optional<double> strictReal(const Json& json, std::string_view key) {
    const Json* member = findMember(json, key);
    if (member == nullptr) return std::nullopt;
    if (!member->is_number()) fail(key, "a number");
    return member->get<double>();
}

Json objectOrEmpty(const Json& json, std::string_view key) { return readObject(json, key); }

std::optional<Json> optionalObject(const Json& json, std::string_view key) {
    const Json* member = findMember(json, key);
    if (member == nullptr || !member->is_object()) return std::nullopt;
    return *member;
}

QStringList textList(const Json& json, std::string_view key, ListRule rule) {
    QStringList texts;
    const Json* member = findMember(json, key);
    if (member == nullptr) return texts;
    if (!member->is_array()) {
        if (rule == ListRule::strict) fail(key, "a list");
        return texts;
    }
    for (const Json& entry : *member) {
        // Null entries are dropped even under the strict rule, so the result may be shorter than
        // the array. Numbers are kept as text.
        if (!entry.is_null()) texts.append(jsonTextForm(entry));
    }
    return texts;
}

std::vector<Json> objectList(const Json& json, std::string_view key, ListRule rule) {
    std::vector<Json> objects;
    const Json* member = findMember(json, key);
    if (member == nullptr) return objects;
    if (!member->is_array()) {
        if (rule == ListRule::strict) fail(key, "a list");
        return objects;
    }
    for (const Json& entry : *member) {
        if (entry.is_object())
            objects.push_back(entry);
        else if (rule == ListRule::strict)
            fail(key, "a list of objects");
    }
    return objects;
}

void putIfSet(Json& out, const char* key, const std::optional<QString>& value) {
    // An unset value adds no key at all, whereas empty text is written as "".
    if (value) out[key] = toStdString(*value);
}

Json textJson(const QString& text) { return toStdString(text); }

Json textListJson(const QStringList& texts) {
    Json list = Json::array();
    for (const QString& text : texts) list.push_back(toStdString(text));
    return list;
}

}  // namespace nuvra::lab

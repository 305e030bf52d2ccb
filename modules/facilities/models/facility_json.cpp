/*
 * Reads single values out of facility JSON in two manners: the text readers accept every kind,
 * while the strict ones return none for an absent key and throw FacilityRecordError for a wrong
 * kind.
 */
#include "modules/facilities/models/facility_json.h"

#include <cmath>

namespace nuvra::facility_json {

namespace {

const Json* member(const Json& json, std::string_view key) { return findMember(json, key); }

// Never returns, so the strict readers can use the value right after their kind check.
[[noreturn]] void wrongKind(std::string_view key, const char* expected) {
    throw FacilityRecordError(QStringLiteral("The facility field \"%1\" is not a %2.")
                                  .arg(QString::fromUtf8(key.data(), qsizetype(key.size())), QLatin1String(expected)));
}

}  // namespace

const Json* firstPresent(const Json& json, std::initializer_list<std::string_view> keys) {
    for (const std::string_view key : keys) {
        if (const Json* found = member(json, key)) return found;
    }
    return nullptr;
}

// Objects and arrays become their compact JSON text.
QString textOf(const Json& value) {
    if (value.is_string()) return toQString(value.get_ref<const std::string&>());
    if (value.is_object() || value.is_array()) return toQString(value.dump());
    // readText looks a value up by key, so the bare scalar is wrapped in an object with one key.
    const Json holder = Json{{"v", value}};
    return readText(holder, "v");
}

std::optional<QString> firstText(const Json& json, std::initializer_list<std::string_view> keys) {
    const Json* found = firstPresent(json, keys);
    if (found == nullptr) return std::nullopt;
    return textOf(*found);
}

std::optional<QString> strictString(const Json& json, std::string_view key) {
    const Json* found = member(json, key);
    if (found == nullptr) return std::nullopt;
    if (!found->is_string()) wrongKind(key, "string");
    return toQString(found->get_ref<const std::string&>());
}

std::optional<qint64> strictWhole(const Json& json, std::string_view key) {
    // Checks presence and kind first, so the lookup below cannot come back null.
    const std::optional<double> real = strictReal(json, key);
    if (!real) return std::nullopt;
    const Json* found = member(json, key);
    // Integers skip the double, which is exact only up to 2^53: 9007199254740993 would come back
    // as 9007199254740992.
    if (found->is_number_integer()) return found->get<qint64>();
    if (!std::isfinite(*real)) wrongKind(key, "finite number");
    // Cuts toward zero: 12.9 gives 12 and -12.9 gives -12.
    return qint64(std::trunc(*real));
}

std::optional<double> strictReal(const Json& json, std::string_view key) {
    const Json* found = member(json, key);
    if (found == nullptr) return std::nullopt;
    if (!found->is_number()) wrongKind(key, "number");
    return found->get<double>();
}

std::optional<bool> strictBool(const Json& json, std::string_view key) {
    const Json* found = member(json, key);
    if (found == nullptr) return std::nullopt;
    if (!found->is_boolean()) wrongKind(key, "boolean");
    return found->get<bool>();
}

Json objectOrEmpty(const Json& json, std::string_view key) { return readObject(json, key); }

// Lenient unlike the strict readers: a text such as "not a date" gives none and does not throw.
std::optional<QDateTime> isoDate(const Json& json, std::string_view key) {
    const Json* found = member(json, key);
    if (found == nullptr) return std::nullopt;
    const QDateTime parsed = QDateTime::fromString(textOf(*found), Qt::ISODateWithMs);
    if (!parsed.isValid()) return std::nullopt;
    return parsed;
}

}  // namespace nuvra::facility_json

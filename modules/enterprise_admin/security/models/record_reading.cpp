/*
 * Reads members of a JSON record under several levels of strictness, so that a record class can
 * pick a rule for each member. The plain text readers convert whatever kind arrives, the strict
 * ones throw RecordFormatError through wrongKind, and the flag readers isTrue and isNotFalse
 * settle on a value without throwing. A member that is missing or null counts as absent. The
 * functions ending in Field give these rules the signature that the field tables take.
 */
#include "modules/enterprise_admin/security/models/record_reading.h"

#include "platform/common/numbers.h"

#include <cmath>
#include <limits>

namespace nuvra::records {

namespace {

// Both arguments are filled in by one arg call, so a key that contains "%2" is not expanded again.
// The key's size is passed because a string_view need not end in a null character.
[[noreturn]] void wrongKind(std::string_view key, const char* wanted) {
    throw RecordFormatError(QStringLiteral("Member \"%1\" must be %2.")
                                .arg(QString::fromUtf8(key.data(), qsizetype(key.size())), QLatin1String(wanted)));
}

}  // namespace

const Json* present(const Json& json, std::string_view key) { return findMember(json, key); }

const Json* firstPresent(const Json& json, std::initializer_list<std::string_view> keys) {
    for (const std::string_view key : keys) {
        // An empty text counts as present, so it stops the search and later keys are not tried.
        if (const Json* member = findMember(json, key)) return member;
    }
    return nullptr;
}

QString textForm(const Json& value) {
    if (value.is_string()) return toQString(value.get_ref<const std::string&>());
    if (value.is_boolean()) return value.get<bool>() ? QStringLiteral("true") : QStringLiteral("false");
    if (value.is_number_integer()) {
        // Unsigned values are read as such, since one above the qint64 maximum, such as
        // 18446744073709551615, would otherwise turn negative.
        return value.is_number_unsigned() ? QString::number(value.get<quint64>()) : QString::number(value.get<qint64>());
    }
    if (value.is_number()) return jsNumberToString(value.get<double>());
    // Matters for null list elements; `present` already filters out null members.
    if (value.is_null()) return {};
    return toQString(value.dump());
}

QString text(const Json& json, std::string_view key, const QString& fallback) {
    const Json* member = present(json, key);
    return member ? textForm(*member) : fallback;
}

QString firstText(const Json& json, std::initializer_list<std::string_view> keys, const QString& fallback) {
    const Json* member = firstPresent(json, keys);
    return member ? textForm(*member) : fallback;
}

std::optional<QString> optionalText(const Json& json, std::string_view key) {
    const Json* member = present(json, key);
    if (!member) return std::nullopt;
    return textForm(*member);
}

std::optional<QString> optionalFirstText(const Json& json, std::initializer_list<std::string_view> keys) {
    const Json* member = firstPresent(json, keys);
    if (!member) return std::nullopt;
    return textForm(*member);
}

Json textListJson(const QStringList& items) {
    // Starts as an array so that an empty list is written as [] and not as null.
    Json list = Json::array();
    for (const QString& item : items) list.push_back(toStdString(item));
    return list;
}

bool isTrue(const Json& json, std::string_view key) {
    const Json* member = present(json, key);
    // The number 1 and the text "true" give false.
    return member && member->is_boolean() && member->get<bool>();
}

bool isNotFalse(const Json& json, std::string_view key) {
    const Json* member = present(json, key);
    // Here 0 and the text "false" still give true.
    return !(member && member->is_boolean() && !member->get<bool>());
}

bool strictBool(const Json& json, std::string_view key) {
    const Json* member = present(json, key);
    if (!member) return false;
    if (!member->is_boolean()) wrongKind(key, "true or false");
    return member->get<bool>();
}

std::optional<qint64> strictOptionalInt(const Json& json, std::string_view key) {
    const Json* member = present(json, key);
    if (!member) return std::nullopt;
    // A real such as 5.0 is rejected too, even though its value is whole.
    if (!member->is_number_integer()) wrongKind(key, "an integer");
    // 9223372036854775808 parses as unsigned and would wrap to a negative qint64;
    // 9223372036854775807 passes.
    if (member->is_number_unsigned() && member->get<quint64>() > quint64(std::numeric_limits<qint64>::max())) {
        wrongKind(key, "an integer in range");
    }
    return member->get<qint64>();
}

qint64 strictInt(const Json& json, std::string_view key, qint64 fallback) {
    return strictOptionalInt(json, key).value_or(fallback);
}

std::optional<qint64> truncatedNumber(const Json& json, std::string_view key) {
    const Json* member = present(json, key);
    if (!member) return std::nullopt;
    // Integers bypass the double below, which cannot hold every value beyond 2^53 exactly.
    if (member->is_number_integer()) return strictOptionalInt(json, key);
    if (!member->is_number()) wrongKind(key, "a number");
    const double value = std::trunc(member->get<double>());
    // Converting a double outside the qint64 range is undefined. The limit 9.0e18 lies below the
    // maximum of about 9.22e18; -2.9 passes as -2.
    if (!std::isfinite(value) || std::fabs(value) > 9.0e18) wrongKind(key, "a number in range");
    return qint64(value);
}

const Json* strictObject(const Json& json, std::string_view key) {
    const Json* member = present(json, key);
    if (member && !member->is_object()) wrongKind(key, "an object");
    return member;
}

const Json* strictList(const Json& json, std::string_view key) {
    const Json* member = present(json, key);
    if (member && !member->is_array()) wrongKind(key, "a list");
    return member;
}

QStringList strictTextList(const Json& json, std::string_view key, const QStringList& fallback) {
    const Json* list = strictList(json, key);
    // An empty list that was sent gives an empty result, not the fallback.
    if (!list) return fallback;
    QStringList out;
    for (const Json& element : *list) out.append(textForm(element));
    return out;
}

std::optional<QString> optionalTextField(const Json& json, std::string_view key, const std::optional<QString>&) {
    return optionalText(json, key);
}

qint64 strictIntField(const Json& json, std::string_view key, const qint64& fallback) { return strictInt(json, key, fallback); }

bool isTrueField(const Json& json, std::string_view key, const bool&) { return isTrue(json, key); }

bool isNotFalseField(const Json& json, std::string_view key, const bool&) { return isNotFalse(json, key); }

bool strictBoolField(const Json& json, std::string_view key, const bool&) { return strictBool(json, key); }

qint64 truncatedNumberField(const Json& json, std::string_view key, const qint64& fallback) {
    return truncatedNumber(json, key).value_or(fallback);
}

QStringList trimmedTextListField(const Json& json, std::string_view key, const QStringList&) {
    QStringList out;
    const Json* list = present(json, key);
    if (!list || !list->is_array()) return out;
    for (const Json& item : *list) {
        // A null element becomes an empty text and drops out: ["  a ", null, 7] gives "a" and "7".
        const QString text = textForm(item).trimmed();
        if (!text.isEmpty()) out.append(text);
    }
    return out;
}

}  // namespace nuvra::records

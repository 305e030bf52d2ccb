/*
 * Reads typed members out of JSON records, in lenient and strict forms. Except for flag, noFlag
 * and requiredText, the member readers go through present, which treats null like an absent
 * member; a kind check and a conversion follow where needed. Lenient texts are converted by
 * textOf, while numbers and lists are checked by number and array. The functions keep no state,
 * and the pointers some of them return lead into the caller's JSON.
 */
#include "modules/education/attendance/domain/record_fields.h"

#include "platform/attendance_crypto/attendance_errors.h"

#include <cmath>

namespace nuvra::attendance::recordfields {

namespace {

// The result points into json and must not outlive it or a change to it. A json that is not an
// object gives nullptr too, since find then returns end.
const Json* present(const Json& json, const char* key) {
    const auto it = json.find(key);
    return it == json.end() || it->is_null() ? nullptr : &*it;
}

// Only a present value of another kind throws, so the text "5" fails while null gives nullptr.
const Json* number(const Json& json, const char* key) {
    const Json* value = present(json, key);
    if (value != nullptr && !value->is_number()) throw FormatError(std::string("\"") + key + "\" is not a number");
    return value;
}

qint64 truncated(const Json& value, const char* key) {
    // Integers skip the double below, which is exact only up to 2^53: 9007199254740993 would come
    // back as 9007199254740992.
    if (value.is_number_integer()) return value.get<qint64>();
    // Rounds toward zero: 2.9 gives 2 and -2.9 gives -2.
    const double real = std::trunc(value.get<double>());
    // 2^63 as a double: a cast of anything at or beyond it is undefined.
    constexpr double kLimit = 9223372036854775808.0;
    // The bounds differ because -2^63 fits a qint64 and 2^63 does not. NaN would slip past both
    // comparisons, hence the isfinite test.
    if (!std::isfinite(real) || real >= kLimit || real < -kLimit)
        throw FormatError(std::string("\"") + key + "\" is outside the integer range");
    return qint64(real);
}

QString textOf(const Json& value) {
    // Texts are taken out directly because dump would add quotes and escapes. Arrays and objects
    // do go through dump and become their JSON text.
    if (value.is_string()) return toQString(value.get<std::string>());
    return toQString(value.dump());  // numbers in decimal, true and false as words
}

}  // namespace

QString text(const Json& json, const char* key, const QString& fallback) {
    const Json* value = present(json, key);
    return value != nullptr ? textOf(*value) : fallback;
}

QString textEither(const Json& json, const char* first, const char* second, const QString& fallback) {
    // The fallback belongs to the second key alone; the first is read only once it is known to be
    // present.
    return present(json, first) != nullptr ? text(json, first) : text(json, second, fallback);
}

std::optional<QString> optionalText(const Json& json, const char* key) {
    const Json* value = present(json, key);
    return value != nullptr ? std::optional(textOf(*value)) : std::nullopt;
}

std::optional<QString> optionalTextEither(const Json& json, const char* first, const char* second) {
    return present(json, first) != nullptr ? optionalText(json, first) : optionalText(json, second);
}

std::optional<qint64> optionalInteger(const Json& json, const char* key) {
    const Json* value = number(json, key);
    if (value == nullptr) return std::nullopt;
    return truncated(*value, key);
}

// The fallback covers absent and null only: a wrong kind or an out-of-range real still throws.
qint64 integer(const Json& json, const char* key, qint64 fallback) { return optionalInteger(json, key).value_or(fallback); }

std::optional<qint64> optionalStrictInteger(const Json& json, const char* key) {
    const Json* value = number(json, key);
    if (value == nullptr) return std::nullopt;
    // The test is on how the number is stored, not on its value, which is why 3.0 fails.
    if (!value->is_number_integer()) throw FormatError(std::string("\"") + key + "\" is not a whole number");
    return value->get<qint64>();
}

double real(const Json& json, const char* key, double fallback) {
    const Json* value = number(json, key);
    return value != nullptr ? value->get<double>() : fallback;
}

// Other kinds do not throw: 1, null and "true" all give false.
bool flag(const Json& json, const char* key) {
    const auto it = json.find(key);
    return it != json.end() && it->is_boolean() && it->get<bool>();
}

// Mirrors flag with the opposite default, so absent, null, 0 and "false" all give true.
bool noFlag(const Json& json, const char* key) {
    const auto it = json.find(key);
    return !(it != json.end() && it->is_boolean() && !it->get<bool>());
}

// Bypasses present because null is an error here, just like an absent member. An empty text is
// accepted.
QString requiredText(const Json& json, const char* key) {
    const auto it = json.find(key);
    if (it == json.end() || !it->is_string()) throw FormatError(std::string("\"") + key + "\" is not a text");
    return toQString(it->get<std::string>());
}

QString strictText(const Json& json, const char* key, const QString& fallback) {
    const Json* value = present(json, key);
    if (value == nullptr) return fallback;
    if (!value->is_string()) throw FormatError(std::string("\"") + key + "\" is not a text");
    return toQString(value->get<std::string>());
}

std::optional<QDateTime> dateTime(const Json& json, const char* key) {
    const Json* value = present(json, key);
    if (value == nullptr) return std::nullopt;
    // There is no kind check: a number is handed to the parser in its text form, and a failed
    // parse gives nothing instead of an error.
    const QString source = textOf(*value);
    QDateTime time = QDateTime::fromString(source, Qt::ISODateWithMs);
    if (!time.isValid()) time = QDateTime::fromString(source, Qt::ISODate);
    return time.isValid() ? std::optional(time) : std::nullopt;
}

const Json* member(const Json& json, const char* key) { return present(json, key); }

void requireObject(const Json& json, const char* what) {
    if (!json.is_object()) throw FormatError(std::string(what) + " is not an object");
}

// Returns the error for the caller to throw; the objects template in the header uses it as well.
FormatError listError(const char* key) { return FormatError(std::string("\"") + key + "\" is not a list"); }

FormatError elementError(const char* key) { return FormatError(std::string("an element of \"") + key + "\" is not an object"); }

QStringList texts(const Json& json, const char* key) {
    QStringList items;
    const Json* list = present(json, key);
    if (list == nullptr) return items;
    if (!list->is_array()) throw listError(key);
    // Elements are not filtered, so a null element becomes the text "null" and positions are kept.
    for (const Json& item : *list) items.append(textOf(item));
    return items;
}

namespace {

// Shared by the list readers below, which turn nullptr into an empty list.
const Json* array(const Json& json, const char* key) {
    const Json* list = present(json, key);
    if (list != nullptr && !list->is_array()) throw listError(key);
    return list;
}

}  // namespace

QStringList strictTexts(const Json& json, const char* key) {
    QStringList items;
    const Json* list = array(json, key);
    if (list == nullptr) return items;
    for (const Json& item : *list) {
        if (!item.is_string()) throw FormatError(std::string("an element of \"") + key + "\" is not a text");
        items.append(toQString(item.get<std::string>()));
    }
    return items;
}

QList<qint64> integers(const Json& json, const char* key) {
    QList<qint64> items;
    const Json* list = array(json, key);
    if (list == nullptr) return items;
    for (const Json& item : *list) {
        if (!item.is_number()) throw FormatError(std::string("an element of \"") + key + "\" is not a number");
        // An out-of-range element fails the whole list, and the error names the list's key, not
        // the position.
        items.append(truncated(item, key));
    }
    return items;
}

QList<QStringList> textRows(const Json& json, const char* key) {
    QList<QStringList> rows;
    const Json* list = array(json, key);
    if (list == nullptr) return rows;
    for (const Json& row : *list) {
        if (!row.is_array()) throw FormatError(std::string("an element of \"") + key + "\" is not a list");
        QStringList cells;
        // Rows must be lists, but cells are lenient and rows may differ in length; an empty row
        // stays as an empty entry.
        for (const Json& cell : row) cells.append(textOf(cell));
        rows.append(cells);
    }
    return rows;
}

const Json* object(const Json& json, const char* key) {
    const Json* value = present(json, key);
    if (value != nullptr && !value->is_object()) throw FormatError(std::string("\"") + key + "\" is not an object");
    return value;
}

}  // namespace nuvra::attendance::recordfields

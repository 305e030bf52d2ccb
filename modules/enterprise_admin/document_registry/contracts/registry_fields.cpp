/*
 * Reads single members of a JSON object into texts, numbers, booleans and dates, with a missing or
 * null member giving the fallback or no value.
 */
#include "modules/enterprise_admin/document_registry/contracts/registry_fields.h"

#include "modules/enterprise_admin/security/models/record_reading.h"

namespace nuvra::registry_fields {

QString text(const Json& json, std::string_view key, const QString& fallback) {
    const Json* value = records::present(json, key);
    return value ? records::textForm(*value) : fallback;
}

std::optional<QString> optionalText(const Json& json, std::string_view key) {
    const Json* value = records::present(json, key);
    if (!value) return std::nullopt;
    return records::textForm(*value);
}

std::optional<qint64> integer(const Json& json, std::string_view key) { return records::truncatedNumber(json, key); }

bool boolean(const Json& json, std::string_view key, bool fallback) {
    // Checked first, so that strictBool is reached only with a value that is present and not null.
    if (!records::present(json, key)) return fallback;
    return records::strictBool(json, key);
}

QDateTime parseDateTime(const QString& text) {
    QDateTime parsed = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!parsed.isValid()) {
        // Second attempt for a date alone; the result is the first moment of that day in local
        // time.
        const QDate date = QDate::fromString(text, Qt::ISODate);
        if (date.isValid()) parsed = date.startOfDay();
    }
    return parsed;
}

std::optional<QDateTime> dateTime(const Json& json, std::string_view key) {
    const Json* value = records::present(json, key);
    // A number or object in place of a date gives none rather than an error.
    if (!value || !value->is_string()) return std::nullopt;
    const QDateTime parsed = parseDateTime(toQString(value->get<std::string>()));
    // An invalid QDateTime becomes nullopt, so callers need to test only the optional.
    if (!parsed.isValid()) return std::nullopt;
    return parsed;
}

const Json* nestedObject(const Json& json, std::string_view key) {
    const Json* value = records::present(json, key);
    return value && value->is_object() ? value : nullptr;
}

}  // namespace nuvra::registry_fields

/*
 * Reads members out of JSON and refuses what does not fit, with valueAt turning a missing key into
 * null so that absent and null values meet the same refusal.
 */
#include "platform/reporting/contracts/query_binding/strict_json_reading.h"

#include "nuvra_documents/src/contracts/json_text_form.h"
#include "platform/reporting/contracts/query_binding/query_binding_format_error.h"

#include <QStringList>

#include <algorithm>

namespace nuvra::reporting::strict {

const Json& valueAt(const Json& object, std::string_view key) {
    // Static, so that a reference can be returned for a missing key; a found member's reference
    // lives only as long as `object`.
    static const Json null;
    if (!object.is_object()) return null;
    const auto found = object.find(key);
    return found == object.end() ? null : *found;
}

bool isStrictText(const Json& value) {
    if (!value.is_string()) return false;
    const QString text = toQString(value.get_ref<const std::string&>());
    // "" fails the first test; " a" fails the second, as its trimmed form "a" differs.
    return !text.isEmpty() && text == text.trimmed();
}

QString strictText(const Json& object, std::string_view key, const QString& message) {
    const Json& value = valueAt(object, key);
    if (!isStrictText(value)) fail(message);
    return toQString(value.get_ref<const std::string&>());
}

QString textOneOf(const Json& object, std::string_view key, const QStringList& allowed, const QString& messagePrefix,
                  const QString& messageSuffix) {
    const Json& value = valueAt(object, key);
    // A number, a null or a missing key skips to the same failure as a text outside `allowed`.
    if (value.is_string()) {
        QString text = toQString(value.get_ref<const std::string&>());
        if (allowed.contains(text)) return text;
    }
    fail(messagePrefix + messageText(value) + messageSuffix);
}

void rejectUnapprovedKeys(const Json& object, std::initializer_list<std::string_view> approved, const QString& prefix) {
    // Anything but an object passes here, so this check alone does not prove that the value is
    // one.
    if (!object.is_object()) return;
    QStringList extra;
    for (const auto& [key, value] : object.items()) {
        if (std::find(approved.begin(), approved.end(), std::string_view(key)) == approved.end()) extra << toQString(key);
    }
    if (!extra.isEmpty()) fail(prefix + QLatin1Char('{') + extra.join(QStringLiteral(", ")) + QLatin1Char('}'));
}

QString messageText(const Json& value) { return documents::jsonTextForm(value).value_or(QStringLiteral("null")); }

void fail(const QString& message) { throw QueryBindingFormatError(message); }

}  // namespace nuvra::reporting::strict

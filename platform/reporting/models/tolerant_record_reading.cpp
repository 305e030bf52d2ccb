/*
 * Turns loosely typed JSON members into Qt values. Each reader looks its key up with `findMember`
 * and treats a null pointer as absent; what remains is converted, defaulted or rejected through
 * `wrongKind`, the one place here that builds the error. `list` underlies the list readers, and
 * `elementText` gives their text elements a form.
 */
#include "platform/reporting/models/tolerant_record_reading.h"

#include "nuvra_documents/src/contracts/json_text_form.h"
#include "platform/reporting/models/reporting_type_error.h"

#include <cmath>

namespace nuvra::reporting::tolerant {

namespace {

// Lives at namespace scope because `list` returns a reference to it when the member is absent.
const Json kEmptyList = Json::array();

// Being [[noreturn]], it can end `integer`, `string` and `flag` without a return after it. The
// key's size is passed along because a string_view need not end in a zero byte. A bad `labels`
// gives "labels must be an object".
[[noreturn]] void wrongKind(std::string_view key, const char* kind) {
    throw ReportingTypeError(QString::fromUtf8(key.data(), qsizetype(key.size())) + QStringLiteral(" must be ") +
                             QLatin1String(kind));
}

}  // namespace

QString text(const Json& json, std::string_view key, const QString& fallback) {
    const Json* member = findMember(json, key);
    // The fallback serves two cases: no member, and a member for which `jsonTextForm` yields
    // nothing.
    return member == nullptr ? fallback : documents::jsonTextForm(*member).value_or(fallback);
}

std::optional<QString> optionalText(const Json& json, std::string_view key) {
    const Json* member = findMember(json, key);
    return member == nullptr ? std::nullopt : documents::jsonTextForm(*member);
}

bool defaultTrueFlag(const Json& json, std::string_view key) {
    const Json* member = findMember(json, key);
    return !(member != nullptr && member->is_boolean() && !member->get<bool>());
}

bool defaultFalseFlag(const Json& json, std::string_view key) {
    const Json* member = findMember(json, key);
    return member != nullptr && member->is_boolean() && member->get<bool>();
}

LabelMap labelMap(const Json& json, std::string_view key) {
    const Json* member = findMember(json, key);
    if (member == nullptr) return {};
    if (!member->is_object()) wrongKind(key, "an object");
    LabelMap labels;
    for (const auto& [language, label] : member->items()) {
        // A label without a text form is left out, so its language is missing from the map instead
        // of mapped to an empty text.
        if (auto labelText = documents::jsonTextForm(label)) labels.insert(toQString(language), *labelText);
    }
    return labels;
}

Json object(const Json& json, std::string_view key) {
    const Json* member = findMember(json, key);
    if (member == nullptr) return Json::object();
    if (!member->is_object()) wrongKind(key, "an object");
    return *member;
}

// The reference points into `json` or to the shared empty list. The caller must keep `json` alive
// and unchanged while using it; a temporary would leave it dangling.
const Json& list(const Json& json, std::string_view key) {
    const Json* member = findMember(json, key);
    if (member == nullptr) return kEmptyList;
    if (!member->is_array()) wrongKind(key, "a list");
    return *member;
}

QStringList textList(const Json& json, std::string_view key) {
    QStringList texts;
    for (const Json& element : list(json, key)) texts << elementText(element);
    return texts;
}

// Exact integers are tried first, so large ones don't lose digits through a double. With
// `truncated`, 3.7 gives 3 and -3.7 gives -3; with `integerOnly`, 3.7 is the wrong kind. The
// parameter is called `wrong` because `wrongKind` would hide the function called at the end.
std::optional<qint64> integer(const Json& json, std::string_view key, WholeNumber rule, WrongKind wrong) {
    const Json* member = findMember(json, key);
    if (member == nullptr) return std::nullopt;
    if (auto value = readInt(json, key)) return value;
    if (rule == WholeNumber::truncated && member->is_number()) {
        // Converting a double outside the qint64 range is undefined behaviour.
        const double whole = std::trunc(member->get<double>());
        // The bounds sit just inside the qint64 limits of about 9.22e18. A value such as 1e19
        // falls through and is handled as the wrong kind.
        if (std::isfinite(whole) && whole >= -9.2e18 && whole <= 9.2e18) return qint64(whole);
    }
    if (wrong == WrongKind::ignored) return std::nullopt;
    wrongKind(key, rule == WholeNumber::integerOnly ? "an integer" : "a number");
}

std::optional<QString> string(const Json& json, std::string_view key, WrongKind wrong) {
    const Json* member = findMember(json, key);
    if (member == nullptr) return std::nullopt;
    // No conversion from other kinds: 5 fails here, where `text` would give "5".
    if (member->is_string()) return toQString(member->get_ref<const std::string&>());
    if (wrong == WrongKind::ignored) return std::nullopt;
    wrongKind(key, "a text");
}

std::optional<bool> flag(const Json& json, std::string_view key, WrongKind wrong) {
    const Json* member = findMember(json, key);
    if (member == nullptr) return std::nullopt;
    if (member->is_boolean()) return member->get<bool>();
    if (wrong == WrongKind::ignored) return std::nullopt;
    wrongKind(key, "true or false");
}

std::optional<QDateTime> dateTime(const Json& json, std::string_view key) {
    const std::optional<QString> form = optionalText(json, key);
    if (!form) return std::nullopt;
    // Unparsable text gives none instead of throwing. Qt reads a text without an offset as local
    // time.
    QDateTime parsed = QDateTime::fromString(*form, Qt::ISODateWithMs);
    if (!parsed.isValid()) return std::nullopt;
    return parsed;
}

void checkObject(const Json& json, std::string_view key) {
    const Json* member = findMember(json, key);
    if (member != nullptr && !member->is_object()) wrongKind(key, "an object");
}

QList<Json> objectCopies(const Json& json, std::string_view key) {
    // Elements that are no objects are skipped by default: [{"a": 1}, 5] gives one copy. The
    // lambda returns by value, which makes the result a list of Json, not of references.
    return objectList(json, key, [](const Json& element) { return element; });
}

QString elementText(const Json& value) { return documents::jsonTextForm(value).value_or(QStringLiteral("null")); }

}  // namespace nuvra::reporting::tolerant

#include "platform/reporting/models/tolerant_record_reading.h"

#include "nuvra_documents/src/contracts/json_text_form.h"
#include "platform/reporting/models/reporting_type_error.h"

namespace nuvra::reporting::tolerant {

namespace {

const Json kEmptyList = Json::array();

[[noreturn]] void wrongKind(std::string_view key, const char* kind) {
    throw ReportingTypeError(QString::fromUtf8(key.data(), qsizetype(key.size())) + QStringLiteral(" must be ") +
                             QLatin1String(kind));
}

}  // namespace

QString text(const Json& json, std::string_view key, const QString& fallback) {
    const Json* member = findMember(json, key);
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

std::optional<qint64> integer(const Json& json, std::string_view key) {
    const Json* member = findMember(json, key);
    if (member == nullptr) return std::nullopt;
    if (auto value = readInt(json, key)) return value;
    wrongKind(key, "an integer");
}

QString elementText(const Json& value) { return documents::jsonTextForm(value).value_or(QStringLiteral("null")); }

}  // namespace nuvra::reporting::tolerant

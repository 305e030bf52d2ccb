#include "modules/organization/data/organization_result_dto.h"

#include "modules/organization/data/wire_text.h"
#include "platform/common/json_record_fields.h"

namespace nuvra {

namespace {

QString textOr(const Json& json, std::string_view key, const QString& fallback) { return textForm(json, key).value_or(fallback); }

Json objectOr(const Json& json, std::string_view key) {
    const Json* member = findMember(json, key);
    return member && member->is_object() ? *member : Json::object();
}

std::optional<QDateTime> dateOf(const Json& json, std::string_view key) {
    const auto text = textForm(json, key);
    if (!text) return std::nullopt;
    const QDateTime parsed = QDateTime::fromString(*text, Qt::ISODateWithMs);
    if (!parsed.isValid()) return std::nullopt;
    return parsed;
}

// A boolean flag decides; without one only a raw "status" of "ACTIVE" does.
bool activeOf(const Json& json, std::string_view key) {
    const Json* flag = findMember(json, key);
    if (flag && flag->is_boolean()) return flag->get<bool>();
    const Json* status = findMember(json, "status");
    return status && status->is_string() && status->get_ref<const std::string&>() == "ACTIVE";
}

// Every member goes out, unset ones as null and dates as ISO-8601 text.
struct ResultWriter {
    void operator()(Json& out, const std::string& key, const QString& value) const { out[key] = toStdString(value); }
    void operator()(Json& out, const std::string& key, const std::optional<QString>& value) const {
        out[key] = value ? Json(toStdString(*value)) : Json(nullptr);
    }
    void operator()(Json& out, const std::string& key, const Json& value) const { out[key] = value; }
    void operator()(Json& out, const std::string& key, bool value) const { out[key] = value; }
    void operator()(Json& out, const std::string& key, const std::optional<QDateTime>& value) const {
        out[key] = value ? Json(toStdString(value->toString(Qt::ISODateWithMs))) : Json(nullptr);
    }
};

using R = OrganizationResultDTO;
constexpr auto kResultFields = jsonFields(
    jsonField("id", &R::id, textOr), jsonField("organization_code", &R::organizationCode, textOr),
    jsonField("name", &R::name, textOr), jsonField("legal_name", &R::legalName, jsonRule<&textForm>),
    jsonField("organization_type", &R::organizationType, textOr),
    jsonField("organization_category", &R::organizationCategory, textOr), jsonField("status", &R::status, textOr),
    jsonField("parent_id", &R::parentId, jsonRule<&textForm>),
    jsonField("owner_person_id", &R::ownerPersonId, jsonRule<&textForm>),
    jsonField("identifiers", &R::identifiers, jsonRule<&objectOr>), jsonField("settings", &R::settings, jsonRule<&objectOr>),
    jsonField("branding_config", &R::brandingConfig, jsonRule<&objectOr>),
    jsonField("working_calendar", &R::workingCalendar, jsonRule<&objectOr>),
    jsonField("is_active", &R::isActive, jsonRule<&activeOf>), jsonField("created_at", &R::createdAt, jsonRule<&dateOf>),
    jsonField("updated_at", &R::updatedAt, jsonRule<&dateOf>));

}  // namespace

OrganizationResultDTO OrganizationResultDTO::fromJson(const Json& json) { return readJsonRecord<R>(json, kResultFields); }

Json OrganizationResultDTO::toJson() const { return writeJsonRecord(*this, kResultFields, ResultWriter{}); }

}  // namespace nuvra

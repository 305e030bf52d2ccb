#include "modules/organization/data/organization_result_dto.h"

#include "modules/organization/data/wire_text.h"

namespace nuvra {

namespace {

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

Json textOrNull(const std::optional<QString>& text) { return text ? Json(toStdString(*text)) : Json(nullptr); }

Json dateOrNull(const std::optional<QDateTime>& date) {
    return date ? Json(toStdString(date->toString(Qt::ISODateWithMs))) : Json(nullptr);
}

bool activeOf(const Json& json) {
    const Json* flag = findMember(json, "is_active");
    if (flag && flag->is_boolean()) return flag->get<bool>();
    const Json* status = findMember(json, "status");
    return status && status->is_string() && status->get_ref<const std::string&>() == "ACTIVE";
}

}  // namespace

OrganizationResultDTO OrganizationResultDTO::fromJson(const Json& json) {
    OrganizationResultDTO dto;
    dto.id = textForm(json, "id").value_or(QString());
    dto.organizationCode = textForm(json, "organization_code").value_or(QString());
    dto.name = textForm(json, "name").value_or(QString());
    dto.legalName = textForm(json, "legal_name");
    dto.organizationType = textForm(json, "organization_type").value_or(dto.organizationType);
    dto.organizationCategory = textForm(json, "organization_category").value_or(dto.organizationCategory);
    dto.status = textForm(json, "status").value_or(dto.status);
    dto.parentId = textForm(json, "parent_id");
    dto.ownerPersonId = textForm(json, "owner_person_id");
    dto.identifiers = objectOr(json, "identifiers");
    dto.settings = objectOr(json, "settings");
    dto.brandingConfig = objectOr(json, "branding_config");
    dto.workingCalendar = objectOr(json, "working_calendar");
    dto.isActive = activeOf(json);
    dto.createdAt = dateOf(json, "created_at");
    dto.updatedAt = dateOf(json, "updated_at");
    return dto;
}

Json OrganizationResultDTO::toJson() const {
    return Json{{"id", toStdString(id)},
                {"organization_code", toStdString(organizationCode)},
                {"name", toStdString(name)},
                {"legal_name", textOrNull(legalName)},
                {"organization_type", toStdString(organizationType)},
                {"organization_category", toStdString(organizationCategory)},
                {"status", toStdString(status)},
                {"parent_id", textOrNull(parentId)},
                {"owner_person_id", textOrNull(ownerPersonId)},
                {"identifiers", identifiers},
                {"settings", settings},
                {"branding_config", brandingConfig},
                {"working_calendar", workingCalendar},
                {"is_active", isActive},
                {"created_at", dateOrNull(createdAt)},
                {"updated_at", dateOrNull(updatedAt)}};
}

}  // namespace nuvra

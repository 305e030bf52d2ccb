#include "modules/facilities/infrastructure/facility_mapper.h"

#include "modules/facilities/models/facility_json.h"

namespace nuvra {

namespace {

using namespace facility_json;

void requireObject(const Json& json, const char* what) {
    if (!json.is_object()) throw FacilityRecordError(QStringLiteral("%1 is not a JSON object.").arg(QLatin1String(what)));
}

std::optional<QString> optionalText(const Json& json, std::string_view key) { return firstText(json, {key}); }

}  // namespace

FacilityTypeDTO FacilityMapper::typeFromJson(const Json& json) const {
    requireObject(json, "A facility type");
    FacilityTypeDTO dto;
    const auto id = strictString(json, "id");
    const auto typeCode = strictString(json, "type_code");
    const auto code = strictString(json, "code");
    dto.id = id.value_or(typeCode.value_or(code.value_or(QString())));
    dto.name = strictString(json, "name").value_or(QString());
    strictString(json, "description");
    strictBool(json, "is_system_default");
    return dto;
}

FacilityCategoryDTO FacilityMapper::categoryFromJson(const Json& json) const {
    requireObject(json, "A facility category");
    strictString(json, "id");
    strictString(json, "code");
    FacilityCategoryDTO dto;
    dto.name = strictString(json, "name").value_or(QString());
    dto.facilitiesCount = strictWhole(json, "facilities_count").value_or(0);
    dto.description = strictString(json, "description").value_or(QString());
    return dto;
}

FacilityStatsDTO FacilityMapper::statsFromJson(const Json& json) const {
    requireObject(json, "The facility statistics");
    FacilityStatsDTO dto;
    dto.totalFacilities = strictWhole(json, "total_facilities").value_or(0);
    dto.activeFacilities = strictWhole(json, "active_facilities").value_or(0);
    dto.pendingFacilities = strictWhole(json, "pending_facilities").value_or(0);
    dto.totalAssignedUsers = strictWhole(json, "total_assigned_users").value_or(0);
    if (const Json* recent = findMember(json, "recent_facilities")) {
        if (!recent->is_array()) throw FacilityRecordError(QStringLiteral("\"recent_facilities\" is not a list."));
        for (const Json& item : *recent) {
            requireObject(item, "A recent facility");
            dto.recentFacilities.push_back(FacilityDTO::fromJson(item));
        }
    }
    return dto;
}

FacilityApplicationAssignmentDTO FacilityMapper::workLaunchAssignmentFromJson(const Json& json) const {
    requireObject(json, "A facility application");
    FacilityApplicationAssignmentDTO dto;
    dto.facilityId = optionalText(json, "facility_id").value_or(QString());
    dto.applicationCode = optionalText(json, "application_code").value_or(QString());
    dto.applicationNameAr = optionalText(json, "application_name_ar").value_or(QString());
    dto.applicationNameEn = optionalText(json, "application_name_en").value_or(QString());
    dto.icon = optionalText(json, "icon").value_or(dto.icon);
    dto.isEnabled = readBool(json, "is_enabled", false);
    dto.isDefault = readBool(json, "is_default", false);
    dto.serverDisplayName = optionalText(json, "display_name");
    dto.serverDisplayIcon = optionalText(json, "display_icon");
    dto.isCustomized = readBool(json, "is_customized", false);
    dto.displayIconOverride = optionalText(json, "display_icon_override");
    dto.displayNameAr = optionalText(json, "display_name_ar");
    dto.displayNameEn = optionalText(json, "display_name_en");
    dto.displayNameKu = optionalText(json, "display_name_ku");
    dto.displayNameTr = optionalText(json, "display_name_tr");
    return dto;
}

}  // namespace nuvra

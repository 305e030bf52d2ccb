/*
 * Chooses the name and icon shown for an assigned application and reads an available application
 * from JSON. Members are read leniently through one helper, so a number is taken as its printed
 * text.
 */
#include "modules/facilities/models/facility_work_launch_records.h"

#include "modules/facilities/models/facility_json.h"

namespace nuvra {

namespace {

QString textOr(const Json& json, std::string_view key, const QString& fallback) {
    return facility_json::firstText(json, {key}).value_or(fallback);
}

}  // namespace

QString FacilityApplicationAssignmentDTO::displayName() const {
    // Trimmed first, so a server name of blanks does not hide the local names.
    const QString server = serverDisplayName.value_or(QString()).trimmed();
    if (!server.isEmpty()) return server;
    return applicationNameAr.isEmpty() ? applicationNameEn : applicationNameAr;
}

QString FacilityApplicationAssignmentDTO::displayIcon() const {
    const QString server = serverDisplayIcon.value_or(QString()).trimmed();
    if (!server.isEmpty()) return server;
    return icon.isEmpty() ? QStringLiteral("apps") : icon;
}

FacilityAvailableApplicationDTO FacilityAvailableApplicationDTO::fromJson(const Json& json) {
    FacilityAvailableApplicationDTO dto;
    dto.code = textOr(json, "code", QString());
    // The code must be read before the names, because it is their fallback.
    dto.nameAr = textOr(json, "name_ar", dto.code);
    dto.nameEn = textOr(json, "name_en", dto.code);
    // Passing the member itself as the fallback keeps the struct's initial value when the key is
    // missing.
    dto.icon = textOr(json, "icon", dto.icon);
    dto.category = textOr(json, "category", dto.category);
    dto.version = textOr(json, "version", dto.version);
    return dto;
}

}  // namespace nuvra

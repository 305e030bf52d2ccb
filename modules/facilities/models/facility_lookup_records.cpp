#include "modules/facilities/models/facility_lookup_records.h"

#include "modules/facilities/models/facility_json.h"

namespace nuvra {

namespace {

using namespace facility_json;

}  // namespace

ApiQuery FacilityFilterDTO::toQueryParams() const {
    ApiQuery query;
    const auto optional = [&](const char* name, const std::optional<QString>& value) {
        if (value) query.addIfNotEmpty(QLatin1String(name), *value);
    };
    optional("search", search);
    optional("organization_id", organizationId);
    optional("category", category);
    optional("status", status);
    optional("parent_facility_id", parentFacilityId);
    query.add(QStringLiteral("ordering"), ordering);
    query.add(QStringLiteral("page"), page);
    query.add(QStringLiteral("page_size"), pageSize);
    return query;
}

FacilityResultDTO FacilityResultDTO::fromJson(const Json& json) {
    if (!json.is_object()) throw FacilityRecordError(QStringLiteral("A facility is not a JSON object."));
    FacilityResultDTO dto;
    dto.id = strictString(json, "id").value_or(QString());
    dto.facilityCode = strictString(json, "facility_code").value_or(QString());
    dto.name = strictString(json, "name").value_or(QString());
    dto.category = strictString(json, "category").value_or(dto.category);
    dto.status = strictString(json, "status").value_or(dto.status);
    dto.organizationId = strictString(json, "organization_id");
    dto.organizationName = strictString(json, "organization_name");
    dto.campusId = strictString(json, "campus_id");
    dto.campusName = strictString(json, "campus_name");
    dto.facilityTypeId = strictString(json, "facility_type_id");
    dto.facilityTypeName = strictString(json, "facility_type_name");
    dto.parentFacilityId = strictString(json, "parent_facility_id");
    dto.capacityTotal = strictWhole(json, "capacity_total").value_or(0);
    dto.capacityAvailable = strictWhole(json, "capacity_available").value_or(0);
    dto.capacityReserved = strictWhole(json, "capacity_reserved").value_or(0);
    dto.capacityStatus = strictString(json, "capacity_status").value_or(dto.capacityStatus);
    dto.gpsLatitude = strictReal(json, "gps_latitude");
    dto.gpsLongitude = strictReal(json, "gps_longitude");
    dto.altitude = strictReal(json, "altitude");
    dto.spatialPath = strictString(json, "spatial_path");
    dto.identifierJson = objectOrEmpty(json, "identifier_json");
    dto.operatingHoursJson = objectOrEmpty(json, "operating_hours_json");
    dto.geojsonData = objectOrEmpty(json, "geojson_data");
    dto.isActive = strictBool(json, "is_active").value_or(true);
    dto.createdAt = isoDate(json, "created_at");
    dto.updatedAt = isoDate(json, "updated_at");
    return dto;
}

Json FacilityResultDTO::toJson() const {
    Json out = {{"id", jsonText(id)},
                {"facility_code", jsonText(facilityCode)},
                {"name", jsonText(name)},
                {"category", jsonText(category)},
                {"status", jsonText(status)}};
    putIfSet(out, "organization_id", organizationId);
    putIfSet(out, "organization_name", organizationName);
    putIfSet(out, "campus_id", campusId);
    putIfSet(out, "campus_name", campusName);
    putIfSet(out, "facility_type_id", facilityTypeId);
    putIfSet(out, "facility_type_name", facilityTypeName);
    putIfSet(out, "parent_facility_id", parentFacilityId);
    out["capacity_total"] = capacityTotal;
    out["capacity_available"] = capacityAvailable;
    out["capacity_reserved"] = capacityReserved;
    out["capacity_status"] = jsonText(capacityStatus);
    putIfSet(out, "gps_latitude", gpsLatitude);
    putIfSet(out, "gps_longitude", gpsLongitude);
    putIfSet(out, "altitude", altitude);
    putIfSet(out, "spatial_path", spatialPath);
    out["identifier_json"] = identifierJson;
    out["operating_hours_json"] = operatingHoursJson;
    out["geojson_data"] = geojsonData;
    out["is_active"] = isActive;
    putIfSet(out, "created_at", createdAt);
    putIfSet(out, "updated_at", updatedAt);
    return out;
}

}  // namespace nuvra

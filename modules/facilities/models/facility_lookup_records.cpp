/*
 * Turns a lookup filter into query parameters and converts a facility between JSON and its struct.
 * One field table serves both directions, so a key or member changed there changes reading and
 * writing together. The rule in an entry decides how a missing or mistyped value is read, while
 * the writer picks its form by the member's C++ type.
 */
#include "modules/facilities/models/facility_lookup_records.h"

#include "modules/facilities/models/facility_json.h"
#include "platform/common/json_record_fields.h"

namespace nuvra {

namespace {

using namespace facility_json;

using Result = FacilityResultDTO;
// Text, whole and flag rules fall back to the member's initial value: a record without "status"
// reads as ACTIVE, and one without "capacity_total" as 0. The object and date rules do not throw
// on another kind; they give an empty object or no date.
constexpr auto kResultFields = jsonFields(
    jsonField("id", &Result::id, fieldrule::text), jsonField("facility_code", &Result::facilityCode, fieldrule::text),
    jsonField("name", &Result::name, fieldrule::text), jsonField("category", &Result::category, fieldrule::text),
    jsonField("status", &Result::status, fieldrule::text),
    jsonField("organization_id", &Result::organizationId, fieldrule::optionalText),
    jsonField("organization_name", &Result::organizationName, fieldrule::optionalText),
    jsonField("campus_id", &Result::campusId, fieldrule::optionalText),
    jsonField("campus_name", &Result::campusName, fieldrule::optionalText),
    jsonField("facility_type_id", &Result::facilityTypeId, fieldrule::optionalText),
    jsonField("facility_type_name", &Result::facilityTypeName, fieldrule::optionalText),
    jsonField("parent_facility_id", &Result::parentFacilityId, fieldrule::optionalText),
    jsonField("capacity_total", &Result::capacityTotal, fieldrule::whole),
    jsonField("capacity_available", &Result::capacityAvailable, fieldrule::whole),
    jsonField("capacity_reserved", &Result::capacityReserved, fieldrule::whole),
    jsonField("capacity_status", &Result::capacityStatus, fieldrule::text),
    jsonField("gps_latitude", &Result::gpsLatitude, fieldrule::real),
    jsonField("gps_longitude", &Result::gpsLongitude, fieldrule::real), jsonField("altitude", &Result::altitude, fieldrule::real),
    jsonField("spatial_path", &Result::spatialPath, fieldrule::optionalText),
    jsonField("identifier_json", &Result::identifierJson, fieldrule::object),
    jsonField("operating_hours_json", &Result::operatingHoursJson, fieldrule::object),
    jsonField("geojson_data", &Result::geojsonData, fieldrule::object),
    jsonField("is_active", &Result::isActive, fieldrule::flag), jsonField("created_at", &Result::createdAt, fieldrule::date),
    jsonField("updated_at", &Result::updatedAt, fieldrule::date));

}  // namespace

ApiQuery FacilityFilterDTO::toQueryParams() const {
    ApiQuery query;
    const auto optional = [&](const char* name, const std::optional<QString>& value) {
        // An unset filter and an empty one both send no parameter.
        if (value) query.addIfNotEmpty(QLatin1String(name), *value);
    };
    optional("search", search);
    optional("organization_id", organizationId);
    optional("category", category);
    optional("status", status);
    optional("parent_facility_id", parentFacilityId);
    // These three are sent even for an untouched filter: ordering=-created_at, page=1,
    // page_size=20.
    query.add(QStringLiteral("ordering"), ordering);
    query.add(QStringLiteral("page"), page);
    query.add(QStringLiteral("page_size"), pageSize);
    return query;
}

FacilityResultDTO FacilityResultDTO::fromJson(const Json& json) {
    // Throws the same type as the strict readers, so one handler covers a wrong record and a wrong
    // member.
    if (!json.is_object()) throw FacilityRecordError(QStringLiteral("A facility is not a JSON object."));
    return readJsonRecord<FacilityResultDTO>(json, kResultFields);
}

// An unset optional leaves its key out instead of writing null; empty objects are still written.
Json FacilityResultDTO::toJson() const { return writeJsonRecord(*this, kResultFields, FacilityFieldWriter{}); }

}  // namespace nuvra

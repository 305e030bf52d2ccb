#include "modules/person/infrastructure/person_write_dto.h"

#include "modules/person/infrastructure/json_fields.h"

namespace nuvra {

using person::writeOptional;

Json PersonWriteDTO::toJson() const {
    Json json = Json::object();
    json["first_name"] = toStdString(firstName);
    writeOptional(json, "second_name", secondName);
    writeOptional(json, "third_name", thirdName);
    writeOptional(json, "surname", surname);
    json["gender"] = toStdString(gender);
    writeOptional(json, "date_of_birth", dateOfBirth);
    writeOptional(json, "place_of_birth", placeOfBirth);
    json["status"] = toStdString(status);
    writeOptional(json, "phone", phone);
    writeOptional(json, "national_id", nationalId);
    return json;
}

}  // namespace nuvra

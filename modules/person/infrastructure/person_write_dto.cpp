#include "modules/person/infrastructure/person_write_dto.h"

#include "modules/person/infrastructure/person_shared_fields.h"

namespace nuvra {

Json PersonWriteDTO::toJson() const {
    Json json = Json::object();
    json["first_name"] = toStdString(firstName);
    person::writeLaterNameParts(json, *this);
    person::writeCivilDetails(json, *this);
    return json;
}

}  // namespace nuvra

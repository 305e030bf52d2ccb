/*
 * Builds the body in a fixed key order from the field tables that person records share; first_name
 * is written by hand and is present even when empty.
 */
#include "modules/person/infrastructure/person_write_dto.h"

#include "modules/person/infrastructure/person_shared_fields.h"

namespace nuvra {

Json PersonWriteDTO::toJson() const {
    Json json = Json::object();
    json["first_name"] = toStdString(firstName);
    writeJsonFields(*this, json, person::laterNamePartFields<PersonWriteDTO>(), person::FieldWriter{});
    writeJsonFields(*this, json, person::civilDetailFields<PersonWriteDTO>(), person::FieldWriter{});
    return json;
}

}  // namespace nuvra

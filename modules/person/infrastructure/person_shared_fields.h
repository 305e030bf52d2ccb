#pragma once

#include "modules/person/infrastructure/json_fields.h"

namespace nuvra::person {

// The fields a person record and a person write body both carry, written in
// the order both put them: the name parts after the first name, then the
// civil details from gender to national id.
template <typename Person>
void writeLaterNameParts(Json& json, const Person& person) {
    writeOptional(json, "second_name", person.secondName);
    writeOptional(json, "third_name", person.thirdName);
    writeOptional(json, "surname", person.surname);
}

template <typename Person>
void writeCivilDetails(Json& json, const Person& person) {
    json["gender"] = toStdString(person.gender);
    writeOptional(json, "date_of_birth", person.dateOfBirth);
    writeOptional(json, "place_of_birth", person.placeOfBirth);
    json["status"] = toStdString(person.status);
    writeOptional(json, "phone", person.phone);
    writeOptional(json, "national_id", person.nationalId);
}

}  // namespace nuvra::person

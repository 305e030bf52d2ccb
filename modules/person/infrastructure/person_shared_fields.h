#pragma once

#include "modules/person/infrastructure/json_fields.h"

namespace nuvra::person {

// The fields a person record and a person write body both carry, in the
// order both put them: the name parts after the first name, then the civil
// details from gender to national id (a phone may come as "mobile").
template <typename Person>
constexpr auto laterNamePartFields() {
    return jsonFields(jsonField("second_name", &Person::secondName, fieldrule::optionalText),
                      jsonField("third_name", &Person::thirdName, fieldrule::optionalText),
                      jsonField("surname", &Person::surname, fieldrule::optionalText));
}

template <typename Person>
constexpr auto civilDetailFields() {
    return jsonFields(jsonField("gender", &Person::gender, fieldrule::presentText),
                      jsonField("date_of_birth", &Person::dateOfBirth, fieldrule::optionalText),
                      jsonField("place_of_birth", &Person::placeOfBirth, fieldrule::optionalText),
                      jsonField("status", &Person::status, fieldrule::presentText),
                      jsonField("phone", &Person::phone, fieldrule::optionalFirstText<"mobile">),
                      jsonField("national_id", &Person::nationalId, fieldrule::optionalText));
}

}  // namespace nuvra::person

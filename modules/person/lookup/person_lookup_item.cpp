/*
 * Reduces a person record to what the lookup lists and writes it as JSON.
 */
#include "modules/person/lookup/person_lookup_item.h"

namespace nuvra {

// The values are matched by position, so they must follow the order of the struct's members;
// swapping the two names, both texts, would still compile.
PersonLookupItem PersonLookupItem::fromPerson(const PersonDTO& person) {
    return PersonLookupItem{person.id,    person.personCode,     person.displayName, person.fullName,
                            person.phone, person.hasUserAccount, person.status};
}

Json PersonLookupItem::toJson() const {
    Json json = Json::object();
    json["uuid"] = toStdString(uuid);
    json["person_code"] = toStdString(personCode);
    json["display_name"] = toStdString(displayName);
    json["full_name"] = toStdString(fullName);
    // An absent phone leaves no key, while empty texts are written.
    if (phone) json["phone"] = toStdString(*phone);
    json["has_user_account"] = hasUserAccount;
    json["status"] = toStdString(status);
    return json;
}

}  // namespace nuvra

/*
 * Converts the profile projection and its parts between JSON and DTOs.
 * MyProfileProjectionDTO::fromJson hands each nested object to the matching part, and toJson
 * rebuilds the same shape. Reading tolerates missing and null members by using defaults, but a
 * section, flag or revision of the wrong type throws MalformedResponse and so rejects the whole
 * profile. Texts are read more leniently, through firstText.
 */
#include "modules/person/infrastructure/my_profile_dtos.h"

#include "modules/person/infrastructure/json_fields.h"
#include "platform/network/response_envelope.h"

namespace nuvra {

using person::firstText;

namespace {
// The nested object under `key`, an empty one when absent or null.
Json nested(const Json& json, const char* key) {
    // Absent and null both become {}, so the part's fromJson still runs and fills in its defaults.
    // The result is a copy, independent of the parsed document.
    const Json* member = findMember(json, key);
    if (!member) return Json::object();
    if (!member->is_object()) throw MalformedResponse(std::string(key) + " is not an object");
    return *member;
}

// Strict about the type: 1 or "true" throws instead of being converted, and only a missing or null
// member gives the fallback.
bool flag(const Json& json, const char* key, bool fallback) {
    const Json* member = findMember(json, key);
    if (!member) return fallback;
    if (!member->is_boolean()) throw MalformedResponse(std::string(key) + " is not a boolean");
    return member->get<bool>();
}

// The fallback applies only when none of the keys is found; a present but empty text stays empty.
QString text(const Json& json, std::initializer_list<std::string_view> keys, const QString& fallback = {}) {
    return firstText(json, keys).value_or(fallback);
}

// Writes an explicit null, so the key is always in the output, unlike person::writeOptional, which
// leaves it out.
Json optionalText(const std::optional<QString>& value) { return value ? Json(toStdString(*value)) : Json(nullptr); }
}  // namespace

AvatarPresentationDTO AvatarPresentationDTO::fromJson(const Json& json) {
    AvatarPresentationDTO avatar;
    avatar.url = firstText(json, {"url"});
    // Passing the member's own initial value as fallback keeps the default from its declaration
    // when the key is missing.
    avatar.initials = text(json, {"initials"}, avatar.initials);
    return avatar;
}

Json AvatarPresentationDTO::toJson() const { return Json{{"url", optionalText(url)}, {"initials", toStdString(initials)}}; }

IdentityProjectionDTO IdentityProjectionDTO::fromJson(const Json& json) {
    IdentityProjectionDTO identity;
    identity.displayName = text(json, {"displayName"});
    identity.emailDisplay = text(json, {"emailDisplay"});
    identity.emailVerified = flag(json, "emailVerified", false);
    identity.phoneDisplay = text(json, {"phoneDisplay"});
    identity.phoneVerified = flag(json, "phoneVerified", false);
    // Without an avatar object this still yields an avatar, with no url and the default initials.
    identity.avatarPresentation = AvatarPresentationDTO::fromJson(nested(json, "avatarPresentation"));
    return identity;
}

Json IdentityProjectionDTO::toJson() const {
    return Json{{"displayName", toStdString(displayName)}, {"emailDisplay", toStdString(emailDisplay)},
                {"emailVerified", emailVerified},          {"phoneDisplay", toStdString(phoneDisplay)},
                {"phoneVerified", phoneVerified},          {"avatarPresentation", avatarPresentation.toJson()}};
}

PersonDetailsDTO PersonDetailsDTO::fromJson(const Json& json) {
    PersonDetailsDTO person;
    // Camel case is tried first, then snake case. With {"personCode": null, "person_code": "P-7"}
    // the null is skipped and "P-7" is read; if both hold text, the camel case one wins.
    person.personCode = text(json, {"personCode", "person_code"});
    person.firstName = text(json, {"firstName", "first_name"});
    person.secondName = text(json, {"secondName", "second_name"});
    person.thirdName = text(json, {"thirdName", "third_name"});
    person.surname = text(json, {"surname"});
    person.displayName = text(json, {"displayName", "display_name"});
    // Stays an optional, so an unknown date is kept apart from an empty text.
    person.dateOfBirth = firstText(json, {"dateOfBirth", "date_of_birth"});
    person.gender = text(json, {"gender"}, person.gender);
    person.placeOfBirth = text(json, {"placeOfBirth", "place_of_birth"});
    person.nationalId = text(json, {"nationalId", "national_id"});
    return person;
}

// Writes only the camel case keys, so a record read from snake case comes out in the other
// spelling. fromJson accepts both.
Json PersonDetailsDTO::toJson() const {
    return Json{{"personCode", toStdString(personCode)},     {"firstName", toStdString(firstName)},
                {"secondName", toStdString(secondName)},     {"thirdName", toStdString(thirdName)},
                {"surname", toStdString(surname)},           {"displayName", toStdString(displayName)},
                {"dateOfBirth", optionalText(dateOfBirth)},  {"gender", toStdString(gender)},
                {"placeOfBirth", toStdString(placeOfBirth)}, {"nationalId", toStdString(nationalId)}};
}

AddressProjectionDTO AddressProjectionDTO::fromJson(const Json& json) {
    AddressProjectionDTO address;
    // Country keeps its declared default when missing; the other address texts become empty.
    address.country = text(json, {"country"}, address.country);
    address.governorate = text(json, {"governorate"});
    address.city = text(json, {"city"});
    address.streetAddress = text(json, {"streetAddress"});
    return address;
}

Json AddressProjectionDTO::toJson() const {
    return Json{{"country", toStdString(country)},
                {"governorate", toStdString(governorate)},
                {"city", toStdString(city)},
                {"streetAddress", toStdString(streetAddress)}};
}

// The fallbacks are not uniform: from an empty object, canChangeEmail is false and the other six
// flags are true. A missing editability section gives this same policy, because nested() supplies
// {}.
EditabilityPolicyDTO EditabilityPolicyDTO::fromJson(const Json& json) {
    EditabilityPolicyDTO policy;
    policy.canEditLegalName = flag(json, "canEditLegalName", true);
    policy.canEditDateOfBirth = flag(json, "canEditDateOfBirth", true);
    policy.canEditNationalId = flag(json, "canEditNationalId", true);
    policy.canChangeEmail = flag(json, "canChangeEmail", false);
    policy.canChangePhone = flag(json, "canChangePhone", true);
    policy.canChangeAvatar = flag(json, "canChangeAvatar", true);
    policy.canEditAddress = flag(json, "canEditAddress", true);
    return policy;
}

Json EditabilityPolicyDTO::toJson() const {
    return Json{{"canEditLegalName", canEditLegalName},   {"canEditDateOfBirth", canEditDateOfBirth},
                {"canEditNationalId", canEditNationalId}, {"canChangeEmail", canChangeEmail},
                {"canChangePhone", canChangePhone},       {"canChangeAvatar", canChangeAvatar},
                {"canEditAddress", canEditAddress}};
}

// An empty object gives a complete profile made of defaults. Exceptions from the parts are not
// caught here; callers must expect MalformedResponse.
MyProfileProjectionDTO MyProfileProjectionDTO::fromJson(const Json& json) {
    MyProfileProjectionDTO profile;
    profile.identity = IdentityProjectionDTO::fromJson(nested(json, "identity"));
    profile.person = PersonDetailsDTO::fromJson(nested(json, "person"));
    profile.address = AddressProjectionDTO::fromJson(nested(json, "address"));
    profile.editability = EditabilityPolicyDTO::fromJson(nested(json, "editability"));
    if (const Json* revision = findMember(json, "revision")) {
        // Accepts 7 but not 7.0 or "7". When the member is missing or null, the check is skipped
        // and the declared default stays.
        if (!revision->is_number_integer()) throw MalformedResponse("revision is not an integer");
        profile.revision = revision->get<qint64>();
    }
    profile.updatedAt = firstText(json, {"updatedAt"});
    return profile;
}

// The output can be read back by fromJson: an unset updatedAt is written as null, which is read as
// none again.
Json MyProfileProjectionDTO::toJson() const {
    return Json{{"identity", identity.toJson()},       {"person", person.toJson()}, {"address", address.toJson()},
                {"editability", editability.toJson()}, {"revision", revision},      {"updatedAt", optionalText(updatedAt)}};
}

}  // namespace nuvra

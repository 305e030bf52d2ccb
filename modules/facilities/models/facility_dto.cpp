/*
 * Turns facility JSON of varying shape into a record and writes it back, either whole or as the
 * body of an update. Reading goes from the most direct source to the weakest: top-level keys, then
 * the identifier map, then the contacts list, and last the values derived from those. The record
 * then keeps a snapshot of itself, which copies share and the update body is compared against. Two
 * tables of member pointers drive the text fields, so reading, writing, copying and comparing
 * follow the same rows.
 */
#include "modules/facilities/models/facility_dto.h"

#include "modules/facilities/models/facility_json.h"
#include "platform/localization/record_name.h"

#include <array>
#include <string>
#include <string_view>

namespace nuvra {

namespace {

using facility_json::firstPresent;
using facility_json::firstText;
using facility_json::textOf;

// The first present key decides: if it holds something other than a list, the result is empty and
// the later keys are not tried.
QStringList readApplications(const Json& json) {
    QStringList out;
    const Json* list = firstPresent(json, {"applications", "apps", "enabled_applications"});
    if (list == nullptr || !list->is_array()) return out;
    for (const Json& element : *list) {
        // A null code counts as missing, so {"code": null} is kept as its own JSON text, not as an
        // empty entry.
        const Json* code = element.is_object() ? findMember(element, "code") : nullptr;
        out << (code != nullptr ? textOf(*code) : textOf(element));
    }
    return out;
}

// Accepts the map as an object or as a string holding JSON text. Anything else gives an empty
// object, so callers can look up keys without checking the kind.
Json identifierMapOf(const Json& json) {
    const Json* raw = findMember(json, "identifier_json");
    if (raw == nullptr) return Json::object();
    if (raw->is_object()) return *raw;
    // The kind is tested first because get_ref throws when the value is not a string.
    if (!raw->is_string() || raw->get_ref<const std::string&>().empty()) return Json::object();
    std::optional<Json> decoded = parseJson(std::string_view(raw->get_ref<const std::string&>()));
    // Valid JSON is not enough: "[1, 2]" decodes but has no keys, so it counts as an empty map.
    if (!decoded || !decoded->is_object()) return Json::object();
    return std::move(*decoded);
}

// A text read from the first present of its keys (an empty key ends the list).
struct FacilityTextKeys {
    QString FacilityDTO::*member;
    // A row with one key leaves the second slot an empty view, which is the end mark firstTextOf
    // stops at.
    std::array<std::string_view, 2> keys;
};

// A key that is present with an empty text still ends the search, since the optional is set; only
// absent keys lead on to the next one.
std::optional<QString> firstTextOf(const Json& json, const std::array<std::string_view, 2>& keys) {
    for (const std::string_view key : keys) {
        if (key.empty()) break;
        if (auto text = firstText(json, {key})) return text;
    }
    return std::nullopt;
}

// The plain texts; a missing one keeps the record's default.
constexpr FacilityTextKeys kPlainTexts[] = {
    {&FacilityDTO::id, {"id", "uuid"}},
    {&FacilityDTO::code, {"code", "facility_code"}},
    {&FacilityDTO::shortCode, {"short_code"}},
    {&FacilityDTO::name, {"name"}},
    {&FacilityDTO::nameAr, {"name_ar"}},
    {&FacilityDTO::category, {"category"}},
    {&FacilityDTO::owner, {"owner"}},
    {&FacilityDTO::status, {"status"}},
    {&FacilityDTO::healthStatus, {"health_status"}},
    {&FacilityDTO::createdAt, {"created_at"}},
    {&FacilityDTO::lastActivity, {"last_activity"}},
};

// The contact and branding texts: read at the top level first, then in the
// identifier map; written at the top and again inside the map under their
// key and, for the address, its second name.
struct FacilityIdentifierField {
    // The first key is also the one written back, so its place in the row matters: "address" is
    // sent, while "street_address" goes out only through the alias.
    FacilityTextKeys read;
    std::string_view writtenAlias;
    // Where an edit gives the text; none for texts an edit never changes
    // (they stay out of an update body too).
    std::optional<QString> FacilityDTO::Changes::*change;
};

// The order of the rows is the order of these keys in toJson.
constexpr FacilityIdentifierField kIdentifierFields[] = {
    {{&FacilityDTO::phone, {"phone"}}, {}, &FacilityDTO::Changes::phone},
    {{&FacilityDTO::email, {"email"}}, {}, &FacilityDTO::Changes::email},
    {{&FacilityDTO::address, {"address", "street_address"}}, "street_address", &FacilityDTO::Changes::address},
    {{&FacilityDTO::city, {"city"}}, {}, &FacilityDTO::Changes::city},
    {{&FacilityDTO::governorate, {"governorate"}}, {}, &FacilityDTO::Changes::governorate},
    {{&FacilityDTO::country, {"country"}}, {}, &FacilityDTO::Changes::country},
    {{&FacilityDTO::logoUrl, {"logo_url"}}, {}, &FacilityDTO::Changes::logoUrl},
    {{&FacilityDTO::logoBase64, {"logo_base64"}}, {}, nullptr},
    {{&FacilityDTO::iconName, {"icon_name", "icon_code"}}, {}, nullptr},
    {{&FacilityDTO::faviconUrl, {"favicon_url"}}, {}, &FacilityDTO::Changes::faviconUrl},
};

std::string wireKey(std::string_view key) { return std::string(key); }

// Needs dto.identifierMap to be filled already. A field found in neither place keeps its default,
// such as "business" for the icon.
void readIdentifierFields(const Json& json, FacilityDTO& dto) {
    for (const FacilityIdentifierField& field : kIdentifierFields) {
        QString& value = dto.*field.read.member;
        // An empty text at the top level still hides the one in the map, because presence is
        // tested and not content.
        if (auto text = firstTextOf(json, field.read.keys)) {
            value = *text;
        } else if (auto inner = firstTextOf(dto.identifierMap, field.read.keys)) {
            value = *inner;
        }
    }
}

// Ten rows and one alias give eleven keys.
Json identifierFieldsJson(const FacilityDTO& dto) {
    Json out = Json::object();
    for (const FacilityIdentifierField& field : kIdentifierFields) {
        const Json value = facility_json::jsonText(dto.*field.read.member);
        out[wireKey(field.read.keys[0])] = value;
        if (!field.writtenAlias.empty()) out[wireKey(field.writtenAlias)] = value;
    }
    return out;
}

// Fills phone, email and address only while they are empty, so it must run after the identifier
// fields. The first contact with a value wins: after SITE_PHONE "1", a later PHONE "2" changes
// nothing.
void applyContacts(const Json& json, FacilityDTO& dto) {
    const Json* contacts = findMember(json, "contacts");
    if (contacts == nullptr || !contacts->is_array()) return;
    for (const Json& contact : *contacts) {
        if (!contact.is_object()) continue;
        const Json* typeValue = findMember(contact, "contact_type");
        if (typeValue == nullptr) continue;
        // Upper-cased so that "site_phone" and "SITE_PHONE" match alike.
        const QString type = textOf(*typeValue).toUpper();
        const Json* valueJson = findMember(contact, "contact_value");
        // A contact without a value gives an empty text, which leaves the field open for a later
        // contact of that type.
        const QString value = valueJson ? textOf(*valueJson) : QString();
        if (dto.phone.isEmpty() && (type == QLatin1String("PHONE") || type == QLatin1String("SITE_PHONE"))) {
            dto.phone = value;
        } else if (dto.email.isEmpty() && type == QLatin1String("EMAIL")) {
            dto.email = value;
        } else if (dto.address.isEmpty() && type == QLatin1String("ADDRESS")) {
            dto.address = value;
        }
    }
}

using facility_json::jsonText;

}  // namespace

// The order of the steps matters: the map comes before the fields read from it, the contacts after
// those fields, and the location after the address and city it may be taken from.
FacilityDTO FacilityDTO::fromJson(const Json& json) {
    FacilityDTO dto;
    dto.applications = readApplications(json);
    dto.identifierMap = identifierMapOf(json);
    readIdentifierFields(json, dto);
    applyContacts(json, dto);

    const std::optional<QString> plainType = firstText(json, {"type"});
    dto.typeCode = firstText(json, {"type_code", "facility_type_code", "unit_type"}).value_or(QString());
    dto.typeName = firstText(json, {"type_name", "facility_type_name", "type"}).value_or(QString());
    // The readable name is preferred, then the plain type, then the code: {"type_code": "LAB",
    // "type_name": ""} gives type "LAB" while typeName stays empty.
    dto.type = !dto.typeName.isEmpty() ? dto.typeName : plainType.value_or(dto.typeCode);
    // Runs after the type is settled, and also replaces a code that was sent empty: {"type_code":
    // "", "type": "X"} gives code "X".
    if (dto.typeCode.isEmpty()) dto.typeCode = plainType.value_or(QString());

    // A count that is not a whole number, such as the text "5", is ignored, and the length of the
    // application list is used.
    dto.activeAppsCount = readInt(json, "active_apps_count").value_or(qint64(dto.applications.size()));
    dto.usersCount = readInt(json, "users_count").value_or(0);

    if (auto location = firstText(json, {"location"})) {
        dto.location = *location;
    } else {
        dto.location = !dto.address.isEmpty() ? dto.address : dto.city;
    }
    dto.organizationId = firstText(json, {"organization_id", "organization"});

    for (const FacilityTextKeys& text : kPlainTexts) {
        if (auto value = firstTextOf(json, text.keys)) dto.*text.member = *value;
    }

    // The snapshot is copied while dto.asRead is still null, so it holds no further snapshot and
    // no ownership cycle arises. It must stay the last step: a field set after it would look like
    // an edit.
    dto.asRead = std::make_shared<const FacilityDTO>(dto);
    return dto;
}

QString FacilityDTO::shownName() const { return nameInLanguage(name, nameAr); }

Json FacilityDTO::toJson() const {
    Json applicationList = Json::array();
    for (const QString& app : applications) applicationList.push_back(jsonText(app));
    Json out = {{"id", jsonText(id)},
                {"code", jsonText(code)},
                {"facility_code", jsonText(code)},
                {"name", jsonText(name)},
                {"type", jsonText(type)},
                {"type_code", jsonText(typeCode)},
                {"type_name", jsonText(typeName)},
                {"category", jsonText(category)},
                {"owner", jsonText(owner)},
                {"status", jsonText(status)},
                {"active_apps_count", activeAppsCount},
                {"users_count", usersCount},
                {"health_status", jsonText(healthStatus)},
                {"created_at", jsonText(createdAt)},
                {"last_activity", jsonText(lastActivity)},
                {"location", jsonText(location)},
                {"applications", applicationList}};
    // The identifier texts travel both at the top and inside the map.
    const Json identifiers = identifierFieldsJson(*this);
    // Adds the identifier keys after those above; the position matters because the key order of
    // the output is kept.
    out.update(identifiers);
    out["facility_type_code"] = jsonText(typeCode);
    // Built from the record's own fields, unlike the update body, which starts from the map that
    // was read.
    out["identifier_json"] = identifiers;
    if (organizationId) out["organization_id"] = jsonText(*organizationId);
    return out;
}

// A given but empty text clears the field; only a value not given keeps it. The copy shares
// asRead, so after several edits in a row the update body still compares with the record first
// read.
FacilityDTO FacilityDTO::copyWith(const Changes& c) const {
    FacilityDTO copy = *this;
    const auto take = [](QString& field, const std::optional<QString>& value) {
        if (value) field = *value;
    };
    take(copy.name, c.name);
    take(copy.type, c.type);
    take(copy.typeCode, c.typeCode);
    take(copy.status, c.status);
    take(copy.location, c.location);
    for (const FacilityIdentifierField& field : kIdentifierFields) {
        // Rows without a change pointer, the inline logo and the icon name, are carried over as
        // they are.
        if (field.change != nullptr) take(copy.*field.read.member, c.*field.change);
    }
    return copy;
}

// Works by comparing each editable field with the snapshot, so setting a field back to the value
// that was read takes it out of the body again.
Json facilityUpdateBody(const FacilityDTO& facility) {
    const FacilityDTO* before = facility.asRead.get();
    Json body = Json::object();
    // Without a snapshot every field counts as changed.
    const auto changed = [&](QString FacilityDTO::*field) { return !before || facility.*field != before->*field; };
    const auto plain = [&](const char* key, QString FacilityDTO::*field) {
        if (changed(field)) body[key] = jsonText(facility.*field);
    };
    plain("name", &FacilityDTO::name);
    plain("type_code", &FacilityDTO::typeCode);
    plain("status", &FacilityDTO::status);
    plain("location", &FacilityDTO::location);

    // Identifier fields travel both at the top and inside the map.
    Json identifiers = facility.identifierMap.is_object() ? facility.identifierMap : Json::object();
    bool identifiersChanged = false;
    for (const FacilityIdentifierField& field : kIdentifierFields) {
        QString FacilityDTO::*member = field.read.member;
        if (field.change == nullptr || !changed(member)) continue;
        const std::string key = wireKey(field.read.keys[0]);
        body[key] = jsonText(facility.*member);
        identifiers[key] = jsonText(facility.*member);
        identifiersChanged = true;
    }
    // The map goes out whole and not as a difference, so {"phone": "1", "tax_no": "T-9"} with a
    // new phone "2" is sent with "tax_no" still in it. Without an identifier change it is left
    // out.
    if (identifiersChanged) body["identifier_json"] = std::move(identifiers);
    return body;
}

}  // namespace nuvra

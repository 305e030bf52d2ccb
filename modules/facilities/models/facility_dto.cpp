#include "modules/facilities/models/facility_dto.h"

#include "modules/facilities/models/facility_json.h"

#include <initializer_list>
#include <string_view>

namespace nuvra {

namespace {

using facility_json::firstPresent;
using facility_json::firstText;
using facility_json::textOf;

QStringList readApplications(const Json& json) {
    QStringList out;
    const Json* list = firstPresent(json, {"applications", "apps", "enabled_applications"});
    if (list == nullptr || !list->is_array()) return out;
    for (const Json& element : *list) {
        const Json* code = element.is_object() ? findMember(element, "code") : nullptr;
        out << (code != nullptr ? textOf(*code) : textOf(element));
    }
    return out;
}

Json identifierMapOf(const Json& json) {
    const Json* raw = findMember(json, "identifier_json");
    if (raw == nullptr) return Json::object();
    if (raw->is_object()) return *raw;
    if (!raw->is_string() || raw->get_ref<const std::string&>().empty()) return Json::object();
    std::optional<Json> decoded = parseJson(std::string_view(raw->get_ref<const std::string&>()));
    if (!decoded || !decoded->is_object()) return Json::object();
    return std::move(*decoded);
}

// The top-level keys first, then the same keys in the identifier map.
QString topOrIdentifier(const Json& json, const Json& identifiers, std::initializer_list<std::string_view> keys,
                        const QString& fallback = {}) {
    if (auto text = firstText(json, keys)) return *text;
    if (auto text = firstText(identifiers, keys)) return *text;
    return fallback;
}

void applyContacts(const Json& json, FacilityDTO& dto) {
    const Json* contacts = findMember(json, "contacts");
    if (contacts == nullptr || !contacts->is_array()) return;
    for (const Json& contact : *contacts) {
        if (!contact.is_object()) continue;
        const Json* typeValue = findMember(contact, "contact_type");
        if (typeValue == nullptr) continue;
        const QString type = textOf(*typeValue).toUpper();
        const Json* valueJson = findMember(contact, "contact_value");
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

FacilityDTO FacilityDTO::fromJson(const Json& json) {
    FacilityDTO dto;
    dto.applications = readApplications(json);
    dto.identifierMap = identifierMapOf(json);
    const Json& ids = dto.identifierMap;
    dto.phone = topOrIdentifier(json, ids, {"phone"});
    dto.email = topOrIdentifier(json, ids, {"email"});
    dto.address = topOrIdentifier(json, ids, {"address", "street_address"});
    dto.city = topOrIdentifier(json, ids, {"city"});
    dto.governorate = topOrIdentifier(json, ids, {"governorate"});
    dto.country = topOrIdentifier(json, ids, {"country"});
    dto.logoUrl = topOrIdentifier(json, ids, {"logo_url"});
    dto.logoBase64 = topOrIdentifier(json, ids, {"logo_base64"});
    dto.iconName = topOrIdentifier(json, ids, {"icon_name", "icon_code"}, QStringLiteral("business"));
    dto.faviconUrl = topOrIdentifier(json, ids, {"favicon_url"});
    applyContacts(json, dto);

    const std::optional<QString> plainType = firstText(json, {"type"});
    dto.typeCode = firstText(json, {"type_code", "facility_type_code", "unit_type"}).value_or(QString());
    dto.typeName = firstText(json, {"type_name", "facility_type_name", "type"}).value_or(QString());
    dto.type = !dto.typeName.isEmpty() ? dto.typeName : plainType.value_or(dto.typeCode);
    if (dto.typeCode.isEmpty()) dto.typeCode = plainType.value_or(QString());

    dto.activeAppsCount = readInt(json, "active_apps_count").value_or(qint64(dto.applications.size()));
    dto.usersCount = readInt(json, "users_count").value_or(0);

    if (auto location = firstText(json, {"location"})) {
        dto.location = *location;
    } else {
        dto.location = !dto.address.isEmpty() ? dto.address : dto.city;
    }
    dto.organizationId = firstText(json, {"organization_id", "organization"});

    dto.id = firstText(json, {"id", "uuid"}).value_or(QString());
    dto.code = firstText(json, {"code", "facility_code"}).value_or(QString());
    dto.shortCode = firstText(json, {"short_code"}).value_or(QString());
    dto.name = firstText(json, {"name"}).value_or(QString());
    dto.category = firstText(json, {"category"}).value_or(QString());
    dto.owner = firstText(json, {"owner"}).value_or(QString());
    dto.status = firstText(json, {"status"}).value_or(QStringLiteral("ACTIVE"));
    dto.healthStatus = firstText(json, {"health_status"}).value_or(QStringLiteral("HEALTHY"));
    dto.createdAt = firstText(json, {"created_at"}).value_or(QString());
    dto.lastActivity = firstText(json, {"last_activity"}).value_or(QString());

    dto.asRead = std::make_shared<const FacilityDTO>(dto);
    return dto;
}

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
                {"applications", applicationList},
                {"phone", jsonText(phone)},
                {"email", jsonText(email)},
                {"address", jsonText(address)},
                {"street_address", jsonText(address)},
                {"city", jsonText(city)},
                {"governorate", jsonText(governorate)},
                {"country", jsonText(country)},
                {"logo_url", jsonText(logoUrl)},
                {"logo_base64", jsonText(logoBase64)},
                {"icon_name", jsonText(iconName)},
                {"favicon_url", jsonText(faviconUrl)},
                {"facility_type_code", jsonText(typeCode)},
                {"identifier_json",
                 {{"phone", jsonText(phone)},
                  {"email", jsonText(email)},
                  {"address", jsonText(address)},
                  {"street_address", jsonText(address)},
                  {"city", jsonText(city)},
                  {"governorate", jsonText(governorate)},
                  {"country", jsonText(country)},
                  {"logo_url", jsonText(logoUrl)},
                  {"logo_base64", jsonText(logoBase64)},
                  {"icon_name", jsonText(iconName)},
                  {"favicon_url", jsonText(faviconUrl)}}}};
    if (organizationId) out["organization_id"] = jsonText(*organizationId);
    return out;
}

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
    take(copy.phone, c.phone);
    take(copy.email, c.email);
    take(copy.address, c.address);
    take(copy.city, c.city);
    take(copy.governorate, c.governorate);
    take(copy.country, c.country);
    take(copy.logoUrl, c.logoUrl);
    take(copy.faviconUrl, c.faviconUrl);
    return copy;
}

Json facilityUpdateBody(const FacilityDTO& facility) {
    const FacilityDTO* before = facility.asRead.get();
    Json body = Json::object();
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
    const auto identifier = [&](const char* key, QString FacilityDTO::*field) {
        if (!changed(field)) return;
        body[key] = jsonText(facility.*field);
        identifiers[key] = jsonText(facility.*field);
        identifiersChanged = true;
    };
    identifier("phone", &FacilityDTO::phone);
    identifier("email", &FacilityDTO::email);
    identifier("address", &FacilityDTO::address);
    identifier("city", &FacilityDTO::city);
    identifier("governorate", &FacilityDTO::governorate);
    identifier("country", &FacilityDTO::country);
    identifier("logo_url", &FacilityDTO::logoUrl);
    identifier("favicon_url", &FacilityDTO::faviconUrl);
    if (identifiersChanged) body["identifier_json"] = std::move(identifiers);
    return body;
}

}  // namespace nuvra

/*
 * Reads the security catalogue from JSON as a tree: an entry holds an application, its resources
 * with their actions, and its screens. Flat members go mostly through field tables, and nested
 * lists through strictObjectList, which hands the elements to the next level's fromJson. A nested
 * list of the wrong kind throws, so one bad element fails the whole entry, while flat texts are
 * converted from other kinds.
 */
#include "modules/enterprise_admin/security/models/security_catalog_dto.h"

#include "modules/enterprise_admin/security/models/record_reading.h"
#include "platform/common/json_record_fields.h"

namespace nuvra {

using namespace records;

SecurityCatalogApplicationDTO SecurityCatalogApplicationDTO::fromJson(const Json& json) {
    using A = SecurityCatalogApplicationDTO;
    static constexpr auto fields = jsonFields(jsonField("code", &A::code, text), jsonField("name_ar", &A::nameAr, text),
                                              jsonField("name_en", &A::nameEn, text), jsonField("version", &A::version, text));
    return readJsonRecord(json, fields);
}

SecurityCatalogActionDTO SecurityCatalogActionDTO::fromJson(const Json& json) {
    using A = SecurityCatalogActionDTO;
    // `is_administrative` needs the JSON value true; 1 or a missing member gives false.
    static constexpr auto fields =
        jsonFields(jsonField("permission_code", &A::permissionCode, text), jsonField("name_ar", &A::nameAr, text),
                   jsonField("name_en", &A::nameEn, text), jsonField("audit_level", &A::auditLevel, text),
                   jsonField("is_administrative", &A::isAdministrative, isTrueField));
    return readJsonRecord(json, fields);
}

SecurityCatalogResourceDTO SecurityCatalogResourceDTO::fromJson(const Json& json) {
    using R = SecurityCatalogResourceDTO;
    static constexpr auto fields = jsonFields(jsonField("key", &R::key, text), jsonField("name_ar", &R::nameAr, text),
                                              jsonField("name_en", &R::nameEn, text));
    R resource = readJsonRecord(json, fields);
    // Read after the table, which creates `resource`. A missing list leaves no actions; a list
    // element that is not an object throws.
    resource.actions = strictObjectList<SecurityCatalogActionDTO>(json, "actions", SecurityCatalogActionDTO::fromJson);
    return resource;
}

SecurityCatalogScreenDTO SecurityCatalogScreenDTO::fromJson(const Json& json) {
    using S = SecurityCatalogScreenDTO;
    static constexpr auto fields =
        jsonFields(jsonField("screen_code", &S::screenCode, text), jsonField("name_ar", &S::nameAr, text),
                   jsonField("name_en", &S::nameEn, text), jsonField("route_path", &S::routePath, text),
                   jsonField("visibility_permission", &S::visibilityPermission, text));
    S screen = readJsonRecord(json, fields);
    // Unlike a resource's actions, these are an object of key and text pairs, and another kind is
    // ignored instead of throwing.
    if (const Json* actions = present(json, "actions"); actions && actions->is_object()) {
        for (const auto& [key, value] : actions->items()) screen.actions.set(toQString(key), textForm(value));
    }
    // Supported unless the JSON value false is sent, so a missing member gives true.
    screen.uiRulesSupported = isNotFalse(json, "ui_rules_supported");
    return screen;
}

SecurityCatalogEntryDTO SecurityCatalogEntryDTO::fromJson(const Json& json) {
    SecurityCatalogEntryDTO entry;
    const Json* application = strictObject(json, "application");
    // A missing application is read from an empty object, so its texts keep their defaults;
    // another kind has already thrown above.
    entry.application = SecurityCatalogApplicationDTO::fromJson(application ? *application : Json::object());
    entry.resources = strictObjectList<SecurityCatalogResourceDTO>(json, "resources", SecurityCatalogResourceDTO::fromJson);
    entry.screens = strictObjectList<SecurityCatalogScreenDTO>(json, "screens", SecurityCatalogScreenDTO::fromJson);
    return entry;
}

}  // namespace nuvra

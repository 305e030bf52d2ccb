#include "modules/enterprise_admin/security/models/security_catalog_dto.h"

#include "modules/enterprise_admin/security/models/record_reading.h"

namespace nuvra {

using namespace records;

SecurityCatalogApplicationDTO SecurityCatalogApplicationDTO::fromJson(const Json& json) {
    SecurityCatalogApplicationDTO application;
    application.code = text(json, "code");
    application.nameAr = text(json, "name_ar");
    application.nameEn = text(json, "name_en");
    application.version = text(json, "version", application.version);
    return application;
}

SecurityCatalogActionDTO SecurityCatalogActionDTO::fromJson(const Json& json) {
    SecurityCatalogActionDTO action;
    action.permissionCode = text(json, "permission_code");
    action.nameAr = text(json, "name_ar");
    action.nameEn = text(json, "name_en");
    action.auditLevel = text(json, "audit_level", action.auditLevel);
    action.isAdministrative = isTrue(json, "is_administrative");
    return action;
}

SecurityCatalogResourceDTO SecurityCatalogResourceDTO::fromJson(const Json& json) {
    SecurityCatalogResourceDTO resource;
    resource.key = text(json, "key");
    resource.nameAr = text(json, "name_ar");
    resource.nameEn = text(json, "name_en");
    resource.actions = strictObjectList<SecurityCatalogActionDTO>(json, "actions", SecurityCatalogActionDTO::fromJson);
    return resource;
}

SecurityCatalogScreenDTO SecurityCatalogScreenDTO::fromJson(const Json& json) {
    SecurityCatalogScreenDTO screen;
    screen.screenCode = text(json, "screen_code");
    screen.nameAr = text(json, "name_ar");
    screen.nameEn = text(json, "name_en");
    screen.routePath = text(json, "route_path");
    screen.visibilityPermission = text(json, "visibility_permission");
    if (const Json* actions = present(json, "actions"); actions && actions->is_object()) {
        for (const auto& [key, value] : actions->items()) screen.actions.set(toQString(key), textForm(value));
    }
    screen.uiRulesSupported = isNotFalse(json, "ui_rules_supported");
    return screen;
}

SecurityCatalogEntryDTO SecurityCatalogEntryDTO::fromJson(const Json& json) {
    SecurityCatalogEntryDTO entry;
    const Json* application = strictObject(json, "application");
    entry.application = SecurityCatalogApplicationDTO::fromJson(application ? *application : Json::object());
    entry.resources = strictObjectList<SecurityCatalogResourceDTO>(json, "resources", SecurityCatalogResourceDTO::fromJson);
    entry.screens = strictObjectList<SecurityCatalogScreenDTO>(json, "screens", SecurityCatalogScreenDTO::fromJson);
    return entry;
}

}  // namespace nuvra

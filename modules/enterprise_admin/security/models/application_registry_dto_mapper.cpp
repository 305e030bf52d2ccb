#include "modules/enterprise_admin/security/models/application_registry_dto_mapper.h"

#include "modules/enterprise_admin/security/models/record_reading.h"

namespace nuvra {

using namespace records;

namespace {

QString keyText(std::string_view key) { return QString::fromUtf8(key.data(), qsizetype(key.size())); }

// A list gives its elements; an object its values, or "key:value" per entry
// with `keyed`.
QStringList capabilityTexts(const Json& json, std::string_view key, bool keyed) {
    const Json* member = present(json, key);
    if (!member) return {};
    if (member->is_array()) return strictTextList(json, key);
    if (!member->is_object()) throw RecordFormatError(QStringLiteral("\"%1\" must be a list or an object.").arg(keyText(key)));
    QStringList out;
    for (const auto& [name, value] : member->items()) {
        out << (keyed ? toQString(name) + QLatin1Char(':') + textForm(value) : textForm(value));
    }
    return out;
}

}  // namespace

OrderedMap<bool> ApplicationRegistryDtoMapper::capabilityMap(const Json& json, std::string_view key) {
    OrderedMap<bool> map;
    const Json* member = present(json, key);
    if (!member || !member->is_object()) return map;
    for (const auto& [name, value] : member->items()) map.set(toQString(name), value.is_boolean() && value.get<bool>());
    return map;
}

ScreenRegistryDTO ApplicationRegistryDtoMapper::screenFromJson(const Json& json, const QString& ownerCode) {
    ScreenRegistryDTO screen = ScreenRegistryDTO::placeFromJson(json, ownerCode);
    // An item's screens are read leniently: audiences other than a list keep the default.
    if (const Json* audiences = present(json, "supported_audiences"); audiences && audiences->is_array()) {
        screen.supportedAudiences = strictTextList(json, "supported_audiences");
    }
    screen.requiredCapabilities = capabilityTexts(json, "required_capabilities", false);
    screen.actionCapabilities = capabilityTexts(json, "action_capabilities", true);
    screen.displayOrder = truncatedNumber(json, "display_order").value_or(0);
    return screen;
}

ApplicationWorkspaceCompositionDTO ApplicationRegistryDtoMapper::workspaceFromJson(const Json& json) {
    return ApplicationWorkspaceCompositionDTO{text(json, "name_ar"), text(json, "name_en")};
}

ApplicationRegistryDTO ApplicationRegistryDtoMapper::fromJson(const Json& json) {
    ApplicationRegistryDTO app;
    app.id = text(json, "id");
    app.code = text(json, "code");
    app.nameAr = text(json, "name_ar");
    app.nameEn = text(json, "name_en");
    app.icon = text(json, "icon", app.icon);
    app.version = text(json, "version", app.version);
    app.sourceType = text(json, "source_type", app.sourceType);
    app.category = text(json, "category", app.category);
    app.compositionType = text(json, "composition_type", app.compositionType);
    app.availabilityStatus = text(json, "availability_status", app.availabilityStatus);
    app.catalogVisibility = text(json, "catalog_visibility", app.catalogVisibility);
    app.capabilities = capabilityMap(json, "capabilities");
    app.status = text(json, "status", app.status);
    // The lists are read to check them; only the screens' count is kept.
    const QString owner = app.code;
    const auto screens =
        strictObjectList<ScreenRegistryDTO>(json, "screens", [&](const Json& entry) { return screenFromJson(entry, owner); });
    strictObjectList<ApplicationWorkspaceCompositionDTO>(json, "workspace_compositions", workspaceFromJson);
    app.screensCount = truncatedNumber(json, "screens_count").value_or(qint64(screens.size()));
    app.facilityAssignmentsCount = truncatedNumber(json, "facility_assignments_count").value_or(0);
    return app;
}

ApplicationRegistrySummaryDTO ApplicationRegistryDtoMapper::summaryFromJson(const Json& json) {
    return ApplicationRegistrySummaryDTO{strictInt(json, "total"), strictInt(json, "platform_count"),
                                         strictInt(json, "studio_count"), strictInt(json, "active_count"),
                                         strictInt(json, "inactive_count")};
}

PlatformCatalogAppDTO ApplicationRegistryDtoMapper::platformCatalogFromJson(const Json& json) {
    PlatformCatalogAppDTO app;
    app.code = text(json, "code");
    app.nameAr = text(json, "name_ar");
    app.nameEn = text(json, "name_en");
    app.icon = text(json, "icon", app.icon);
    app.version = text(json, "version", app.version);
    app.category = text(json, "category", app.category);
    app.descriptionAr = text(json, "description_ar");
    app.isRegistered = strictBool(json, "is_registered");
    return app;
}

PlatformApplicationDefinitionDTO ApplicationRegistryDtoMapper::platformDefinitionFromJson(const Json& json) {
    PlatformApplicationDefinitionDTO definition;
    definition.definitionCode = firstText(json, {"definition_code", "code"});
    definition.version = text(json, "version", definition.version);
    definition.nameAr = text(json, "name_ar");
    definition.nameEn = text(json, "name_en");
    definition.specialization = text(json, "specialization", definition.specialization);
    definition.descriptionAr = text(json, "description_ar");
    definition.screensCount = strictInt(json, "screens_count");
    definition.workspacesCount = strictInt(json, "workspaces_count");
    definition.workflowBindingsCount = strictInt(json, "workflow_bindings_count");
    definition.isRegistered = strictBool(json, "is_registered");
    definition.availabilityStatus = text(json, "availability_status", definition.availabilityStatus);
    definition.capabilities = capabilityMap(json, "capabilities");
    return definition;
}

PlatformApplicationFamilyDTO ApplicationRegistryDtoMapper::platformFamilyFromJson(const Json& json) {
    PlatformApplicationFamilyDTO family;
    family.familyCode = firstText(json, {"family_code", "code"});
    family.baseEngine = text(json, "base_engine", family.baseEngine);
    family.nameAr = text(json, "name_ar");
    family.nameEn = text(json, "name_en");
    family.icon = text(json, "icon", family.icon);
    family.compositionType = text(json, "composition_type", family.compositionType);
    family.descriptionAr = text(json, "description_ar");
    family.definitions = strictObjectList<PlatformApplicationDefinitionDTO>(json, "definitions", platformDefinitionFromJson);
    return family;
}

StudioCatalogAppDTO ApplicationRegistryDtoMapper::studioCatalogFromJson(const Json& json) {
    StudioCatalogAppDTO app;
    app.studioId = firstText(json, {"studio_id", "code"});
    app.code = text(json, "code");
    app.nameAr = text(json, "name_ar");
    app.nameEn = text(json, "name_en");
    app.category = text(json, "category", app.category);
    app.descriptionAr = text(json, "description_ar");
    app.isRegistered = strictBool(json, "is_registered");
    return app;
}

}  // namespace nuvra

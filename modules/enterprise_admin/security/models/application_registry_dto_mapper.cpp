/*
 * Builds the application records of the registry and the catalogs from JSON. Plain members go
 * through key tables, while members with two possible keys, maps or nested lists are read by hand
 * around them. Nested records are read by the mapper's own functions: an application passes its
 * screens to screenFromJson, and a family its definitions to platformDefinitionFromJson.
 * Capability flags are read leniently, and a capability list of the wrong shape is refused.
 */
#include "modules/enterprise_admin/security/models/application_registry_dto_mapper.h"

#include "modules/enterprise_admin/security/models/record_reading.h"
#include "platform/common/json_record_fields.h"

namespace nuvra {

using namespace records;

namespace {

// The length is passed because a string_view need not end in a null character.
QString keyText(std::string_view key) { return QString::fromUtf8(key.data(), qsizetype(key.size())); }

// A list gives its elements; an object its values, or "key:value" per entry
// with `keyed`.
QStringList capabilityTexts(const Json& json, std::string_view key, bool keyed) {
    const Json* member = present(json, key);
    // A missing member means no capabilities and is not an error.
    if (!member) return {};
    if (member->is_array()) return strictTextList(json, key);
    // A plain number or text is refused here, since reading it as an empty list would hide that a
    // requirement was sent.
    if (!member->is_object()) throw RecordFormatError(QStringLiteral("\"%1\" must be a list or an object.").arg(keyText(key)));
    QStringList out;
    for (const auto& [name, value] : member->items()) {
        // An entry "open" with the value "LAB_VIEW" becomes "open:LAB_VIEW" when keyed, and the
        // value alone otherwise.
        out << (keyed ? toQString(name) + QLatin1Char(':') + textForm(value) : textForm(value));
    }
    return out;
}

}  // namespace

OrderedMap<bool> ApplicationRegistryDtoMapper::capabilityMap(const Json& json, std::string_view key) {
    OrderedMap<bool> map;
    const Json* member = present(json, key);
    // A member that is missing or not an object gives an empty map, in which every flag reads as
    // not granted.
    if (!member || !member->is_object()) return map;
    // The name is kept even when the value is not a boolean, but it is stored as false, so 1 or
    // "yes" grants nothing.
    for (const auto& [name, value] : member->items()) map.set(toQString(name), value.is_boolean() && value.get<bool>());
    return map;
}

ScreenRegistryDTO ApplicationRegistryDtoMapper::screenFromJson(const Json& json, const QString& ownerCode) {
    ScreenRegistryDTO screen = ScreenRegistryDTO::placeFromJson(json, ownerCode);
    // An item's screens are read leniently: audiences other than a list keep the default.
    if (const Json* audiences = present(json, "supported_audiences"); audiences && audiences->is_array()) {
        // Only the outer shape is forgiven: once it is a list, its elements go through the strict
        // reader.
        screen.supportedAudiences = strictTextList(json, "supported_audiences");
    }
    screen.requiredCapabilities = capabilityTexts(json, "required_capabilities", false);
    // Keyed, unlike the required capabilities above, so that each text still tells which action it
    // belongs to.
    screen.actionCapabilities = capabilityTexts(json, "action_capabilities", true);
    // Takes a truncated number or 0, where ScreenRegistryDTO::fromJson uses the strict integer
    // reader.
    screen.displayOrder = truncatedNumber(json, "display_order").value_or(0);
    return screen;
}

ApplicationWorkspaceCompositionDTO ApplicationRegistryDtoMapper::workspaceFromJson(const Json& json) {
    return ApplicationWorkspaceCompositionDTO{text(json, "name_ar"), text(json, "name_en")};
}

ApplicationRegistryDTO ApplicationRegistryDtoMapper::fromJson(const Json& json) {
    using A = ApplicationRegistryDTO;
    static constexpr auto fields = jsonFields(
        jsonField("id", &A::id, text), jsonField("code", &A::code, text), jsonField("name_ar", &A::nameAr, text),
        jsonField("name_en", &A::nameEn, text), jsonField("icon", &A::icon, text), jsonField("version", &A::version, text),
        jsonField("source_type", &A::sourceType, text), jsonField("category", &A::category, text),
        jsonField("composition_type", &A::compositionType, text), jsonField("availability_status", &A::availabilityStatus, text),
        jsonField("catalog_visibility", &A::catalogVisibility, text), jsonField("status", &A::status, text));
    // Comes first because the code read here is needed as the owner of the screens below.
    A app = readJsonRecord(json, fields);
    app.capabilities = capabilityMap(json, "capabilities");
    // The lists are read to check them; only the screens' count is kept.
    const QString owner = app.code;
    // A screen without its own "app_code" takes the application's code while it is being read.
    const auto screens =
        strictObjectList<ScreenRegistryDTO>(json, "screens", [&](const Json& entry) { return screenFromJson(entry, owner); });
    // The result is dropped on purpose; the call stays for the checks made while reading.
    strictObjectList<ApplicationWorkspaceCompositionDTO>(json, "workspace_compositions", workspaceFromJson);
    // The given count is preferred, so a record that states 20 but lists 5 screens keeps 20; the
    // list's size is used only without a count.
    app.screensCount = truncatedNumber(json, "screens_count").value_or(qint64(screens.size()));
    app.facilityAssignmentsCount = truncatedNumber(json, "facility_assignments_count").value_or(0);
    return app;
}

// The counts are taken as sent; nothing here checks that the parts add up to the total.
ApplicationRegistrySummaryDTO ApplicationRegistryDtoMapper::summaryFromJson(const Json& json) {
    using S = ApplicationRegistrySummaryDTO;
    static constexpr auto fields = jsonFields(
        jsonField("total", &S::total, strictIntField), jsonField("platform_count", &S::platformCount, strictIntField),
        jsonField("studio_count", &S::studioCount, strictIntField), jsonField("active_count", &S::activeCount, strictIntField),
        jsonField("inactive_count", &S::inactiveCount, strictIntField));
    return readJsonRecord(json, fields);
}

PlatformCatalogAppDTO ApplicationRegistryDtoMapper::platformCatalogFromJson(const Json& json) {
    using A = PlatformCatalogAppDTO;
    static constexpr auto fields = jsonFields(
        jsonField("code", &A::code, text), jsonField("name_ar", &A::nameAr, text), jsonField("name_en", &A::nameEn, text),
        jsonField("icon", &A::icon, text), jsonField("version", &A::version, text), jsonField("category", &A::category, text),
        jsonField("description_ar", &A::descriptionAr, text), jsonField("is_registered", &A::isRegistered, strictBoolField));
    // The registered flag goes through a strict boolean reader, unlike the capability flags, where
    // a wrong type simply becomes false.
    return readJsonRecord(json, fields);
}

PlatformApplicationDefinitionDTO ApplicationRegistryDtoMapper::platformDefinitionFromJson(const Json& json) {
    using D = PlatformApplicationDefinitionDTO;
    static constexpr auto fields = jsonFields(
        jsonField("version", &D::version, text), jsonField("name_ar", &D::nameAr, text), jsonField("name_en", &D::nameEn, text),
        jsonField("specialization", &D::specialization, text), jsonField("description_ar", &D::descriptionAr, text),
        jsonField("screens_count", &D::screensCount, strictIntField),
        jsonField("workspaces_count", &D::workspacesCount, strictIntField),
        jsonField("workflow_bindings_count", &D::workflowBindingsCount, strictIntField),
        jsonField("is_registered", &D::isRegistered, strictBoolField),
        jsonField("availability_status", &D::availabilityStatus, text));
    D definition;
    // Tries two keys in order, which a table entry with its single key cannot do. The table leaves
    // this member out, so the read below does not overwrite it.
    definition.definitionCode = firstText(json, {"definition_code", "code"});
    readJsonFields(json, definition, fields);
    // Flags follow the same rule as an installed application's, so only a true value grants one.
    definition.capabilities = capabilityMap(json, "capabilities");
    return definition;
}

PlatformApplicationFamilyDTO ApplicationRegistryDtoMapper::platformFamilyFromJson(const Json& json) {
    using F = PlatformApplicationFamilyDTO;
    static constexpr auto fields = jsonFields(
        jsonField("base_engine", &F::baseEngine, text), jsonField("name_ar", &F::nameAr, text),
        jsonField("name_en", &F::nameEn, text), jsonField("icon", &F::icon, text),
        jsonField("composition_type", &F::compositionType, text), jsonField("description_ar", &F::descriptionAr, text));
    F family;
    family.familyCode = firstText(json, {"family_code", "code"});
    readJsonFields(json, family, fields);
    // Each entry becomes a full definition with its own capabilities, and the family keeps them
    // all.
    family.definitions = strictObjectList<PlatformApplicationDefinitionDTO>(json, "definitions", platformDefinitionFromJson);
    return family;
}

StudioCatalogAppDTO ApplicationRegistryDtoMapper::studioCatalogFromJson(const Json& json) {
    using A = StudioCatalogAppDTO;
    static constexpr auto fields = jsonFields(jsonField("code", &A::code, text), jsonField("name_ar", &A::nameAr, text),
                                              jsonField("name_en", &A::nameEn, text), jsonField("category", &A::category, text),
                                              jsonField("description_ar", &A::descriptionAr, text),
                                              jsonField("is_registered", &A::isRegistered, strictBoolField));
    A app;
    // Prefers "studio_id" and turns to "code" next; "code" is also read into its own member below,
    // so both may hold the same text.
    app.studioId = firstText(json, {"studio_id", "code"});
    readJsonFields(json, app, fields);
    return app;
}

}  // namespace nuvra

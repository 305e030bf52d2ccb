/*
 * Reads one application's record member by member, handing over the struct's own defaults as
 * fallbacks. The screens and workspace compositions are only checked and counted, not kept.
 */
#include "modules/enterprise_admin/security/models/application_registry_dto.h"

#include "modules/enterprise_admin/security/models/record_reading.h"

namespace nuvra {

using namespace records;

namespace {

// Uses the strict list reader purely for its checks; the zeros it collects are thrown away.
void requireObjectElements(const Json& json, std::string_view key) {
    strictObjectList<int>(json, key, [](const Json&) { return 0; });
}

}  // namespace

ApplicationRegistryDTO ApplicationRegistryDTO::fromJson(const Json& json) {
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
    if (const Json* capabilities = present(json, "capabilities"); capabilities && capabilities->is_object()) {
        for (const auto& [name, value] : capabilities->items()) {
            // Only a JSON true grants a capability: a value of 1 or "true" is stored as false.
            app.capabilities.set(toQString(name), value.is_boolean() && value.get<bool>());
        }
    }
    app.status = text(json, "status", app.status);
    requireObjectElements(json, "screens");
    requireObjectElements(json, "workspace_compositions");
    const Json* screens = present(json, "screens");
    // A given count wins over the list: a count of 12 with 3 screens listed gives 12, and without
    // a count the result is 3.
    app.screensCount = truncatedNumber(json, "screens_count").value_or(screens ? qint64(screens->size()) : 0);
    app.facilityAssignmentsCount = truncatedNumber(json, "facility_assignments_count").value_or(0);
    return app;
}

}  // namespace nuvra

/*
 * Fills the store with demo definitions by the same merge and publish steps a request takes, so
 * the server lists them like any others. The entries do not pass through the endpoints' request
 * checks, so their codes must be valid and unique, and their types known, as written here.
 */
#include "sandbox/dynamic_attributes/dynamic_attribute_seed.h"

#include "sandbox/demo_seed.h"
#include "sandbox/dynamic_attributes/dynamic_attribute_workspaces.h"

namespace nuvra::sandbox::dynamic_attributes {

namespace {

// Shapes one entry as mergeDraft takes it. The Arabic name also serves as display_name, and a
// SELECT field passes its options as configuration.
Json entry(const char* code, const char* nameAr, const char* nameEn, const char* dataType, const char* category,
           Json configuration = Json::object()) {
    return Json{{"attribute_code", code},
                {"display_name", nameAr},
                {"display_name_ar", nameAr},
                {"display_name_en", nameEn},
                {"data_type", dataType},
                {"category", category},
                {"is_required", false},
                {"default_value", nullptr},
                {"configuration_json", std::move(configuration)},
                {"validation_rules_json", Json::object()},
                {"layout_rules_json", Json::object()}};
}

// Merging leaves only a draft; without the publish after it the plain list would not show the
// fields.
void seed(SandboxServer& server, const WorkspaceKey& key, const Json& entries) {
    mergeDraft(server, key, entries);
    publishDraft(server, key);
}

}  // namespace

void seedDynamicAttributeDemo(SandboxServer& server) {
    const WorkspaceKey facilityGlobal{QStringLiteral("Facility"), QStringLiteral("GLOBAL"), {}};
    // One workspace stands for all three: if it has published definitions nothing is seeded, so a
    // second call adds nothing and raises no version. A draft alone does not count.
    if (!workspaceDefinitions(server, facilityGlobal, false).empty()) return;
    seed(server, facilityGlobal,
         Json::array(
             {entry("license_number", "رقم الترخيص", "License Number", "STRING", "Identity"),
              entry("facility_class", "فئة المنشأة", "Facility Class", "SELECT", "Identity", Json{{"options", {"A", "B", "C"}}}),
              entry("opened_on", "تاريخ الافتتاح", "Opened On", "DATE", "Operations"),
              entry("has_generator", "مولد احتياطي", "Backup Generator", "BOOLEAN", "Operations"),
              entry("floor_area", "المساحة", "Floor Area", "NUMBER", "Operations")}));
    // Listed only for callers of the demo tenant.
    seed(server, {QStringLiteral("Facility"), QStringLiteral("TENANT"), demo::tenantId},
         Json::array({entry("regional_code", "الرمز الإقليمي", "Regional Code", "STRING", "Identity")}));
    seed(server, {QStringLiteral("LabSample"), QStringLiteral("GLOBAL"), {}},
         Json::array({entry("storage_temperature", "درجة حرارة الحفظ", "Storage Temperature", "NUMBER", "Handling"),
                      entry("hazard_class", "فئة الخطورة", "Hazard Class", "SELECT", "Handling",
                            Json{{"options", {"Low", "Medium", "High"}}})}));
}

}  // namespace nuvra::sandbox::dynamic_attributes

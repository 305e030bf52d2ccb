/*
 * Seeds the demo catalog with a detailed concrete cube test and three small definitions that cover
 * other scopes and an archived state. The cube is parsed from JSON text and completed with its
 * facility and organization, while the small ones are built from table rows by simpleDefinition.
 * Both kinds go through insertDemoDefinitionOnce. The ids are fixed and share one number range, so
 * a new entry must not reuse an id of the others.
 */
#include "sandbox/laboratory/laboratory_catalog_scope_demo.h"

#include "sandbox/demo_seed.h"
#include "sandbox/laboratory/laboratory_catalog_seed.h"
#include "sandbox/resource_store.h"
#include "sandbox/sandbox_server.h"

namespace nuvra::sandbox::laboratory {
namespace {

// The 7- and 28-day cube test the demo requests ask for (code CONC-CUBE).
constexpr char kCubeDefinition[] = R"json({
  "uuid": "6f1c2a10-0000-4000-8000-000000008400", "code": "CONC-CUBE",
  "name_ar": "مقاومة ضغط المكعبات (7 و28 يوماً)", "name_en": "Concrete cube strength (7 and 28 days)",
  "category": "Concrete", "scope": "FACILITY", "is_active": true,
  "versions": [{
    "uuid": "6f1c2a10-0000-4000-8000-000000008401", "version_number": "2.0", "version_status": "PUBLISHED",
    "schema_fingerprint": "demo-8401",
    "parameters": [
      {"uuid": "6f1c2a10-0000-4000-8000-000000008450", "code": "COMP_7D", "name_ar": "مقاومة الضغط بعد 7 أيام",
       "name_en": "Compressive strength at 7 days", "value_type": "NUMERIC", "unit_code": "MPa", "is_required": true,
       "display_order": 0, "evaluation_rules": [{"uuid": "range-comp-7d", "rule_code": "range-comp-7d",
       "evaluation_type": "RANGE", "min_value": 16, "max_value": 40, "context_criteria": {}}]},
      {"uuid": "6f1c2a10-0000-4000-8000-000000008451", "code": "COMP_28D", "name_ar": "مقاومة الضغط بعد 28 يوماً",
       "name_en": "Compressive strength at 28 days", "value_type": "NUMERIC", "unit_code": "MPa", "is_required": true,
       "display_order": 1, "evaluation_rules": [{"uuid": "range-comp-28d", "rule_code": "range-comp-28d",
       "evaluation_type": "RANGE", "min_value": 25, "max_value": 60, "context_criteria": {}}]},
      {"uuid": "6f1c2a10-0000-4000-8000-000000008452", "code": "DENSITY", "name_ar": "الكثافة", "name_en": "Density",
       "value_type": "NUMERIC", "unit_code": "kg/m3", "is_required": false, "display_order": 2}
    ],
    "configuration": {
      "category": "Concrete", "description": "Compressive strength of cast concrete cubes at 7 and 28 days",
      "requirements": "Three cubes per age, cured in water at 20 degrees", "scope": "FACILITY",
      "capabilities_data": {
        "test_results": {
          "clinical_significance": "Acceptance of structural concrete against its specified class",
          "reference_ranges": [
            {"id": "range-comp-7d", "target_field_code": "COMP_7D", "range_type": "NUMERIC", "normal_low": 16,
             "normal_high": 40, "unit_override": "MPa"},
            {"id": "range-comp-28d", "target_field_code": "COMP_28D", "range_type": "NUMERIC", "normal_low": 25,
             "normal_high": 60, "critical_low": 20, "unit_override": "MPa"}
          ]
        },
        "methodology": {
          "methods": [
            {"code": "BS_EN_12390_3", "name_ar": "المواصفة الأوروبية 12390-3", "name_en": "Compression of cubes",
             "standard": "BS EN 12390-3", "version": "2019", "is_active": true},
            {"code": "ASTM_C39", "name_ar": "المواصفة الأمريكية سي 39", "name_en": "Compression of cylinders",
             "standard": "ASTM C39", "version": "2021", "is_active": true}
          ],
          "default_method_code": "BS_EN_12390_3"
        },
        "lifecycle_reminders": [
          {"milestone_key": "7D_COMPRESSION", "name_ar": "كسر 7 أيام", "name_en": "7-day break",
           "anchor_type": "EVENT", "anchor_code": "TEST_STARTED", "due_offset_days": 7, "due_offset_hours": 0,
           "reminders": [{"offset_hours": 24, "offset_days": 0, "channel": "IN_APP"}],
           "completion_event": "RESULT_VERIFIED", "recipient_resolver": "ASSIGNED_ANALYST", "custom_role": null,
           "channels": ["IN_APP"]},
          {"milestone_key": "28D_COMPRESSION", "name_ar": "كسر 28 يوماً", "name_en": "28-day break",
           "anchor_type": "EVENT", "anchor_code": "TEST_STARTED", "due_offset_days": 28, "due_offset_hours": 0,
           "reminders": [{"offset_hours": 0, "offset_days": 2, "channel": "EMAIL"}],
           "completion_event": "RESULT_VERIFIED", "recipient_resolver": "ASSIGNED_ANALYST", "custom_role": null,
           "channels": ["EMAIL"]}
        ],
        "turnaround": {"value": 30, "unit": "DAYS"}
      },
      "dynamic_fields": [
        {"field_code": "COMP_7D", "name_en": "Compressive strength at 7 days", "name_ar": "مقاومة الضغط بعد 7 أيام",
         "data_type": "DECIMAL", "unit": "MPa", "display_order": 1, "is_required": true},
        {"field_code": "COMP_28D", "name_en": "Compressive strength at 28 days", "name_ar": "مقاومة الضغط بعد 28 يوماً",
         "data_type": "DECIMAL", "unit": "MPa", "display_order": 2, "is_required": true},
        {"field_code": "DENSITY", "name_en": "Density", "name_ar": "الكثافة", "data_type": "DECIMAL", "unit": "kg/m3",
         "display_order": 3, "is_required": false}
      ]
    }
  }]
})json";

// One table row for a definition with a single version and a single numeric parameter.
// simpleDefinition reads the number, status, category and parameter fields itself and hands the
// whole row to demoDefinitionDocument.
struct SimpleDefinition {
    // Keep it at two digits: it is read as a number for the ids and also appended as text to the
    // fingerprint.
    const char* number;  // the last two digits of the definition id; its version adds 1, its parameter 5
    const char* code;
    const char* nameAr;
    const char* nameEn;
    const char* category;
    // Decides whether the catalog's import accepts the definition as a template: GLOBAL and
    // PLATFORM pass, FACILITY does not.
    const char* scope;
    // Becomes the version_status of the only version; the definition's own state is the separate
    // flag below.
    const char* status;
    bool active;
    const char* parameterCode;
    const char* parameterAr;
    const char* parameterEn;
    // Must not be null, as its first character is read. An empty string means that the parameter
    // has no unit.
    const char* unit;
};

// Each row takes three ids: row 10 uses the endings 8410, 8411 and 8415. The cube test holds 8400,
// 8401 and 8450 to 8452, so 40 would be free for another row, while 50 would clash with the cube's
// first parameter.
constexpr SimpleDefinition kScopedTemplates[] = {
    {"10", "AGG-SIEVE", "التدرج الحبيبي للركام", "Sieve analysis of aggregates", "Aggregates", "GLOBAL", "PUBLISHED", true,
     "PASSING_4_75", "المار من منخل 4.75 مم", "Passing the 4.75 mm sieve", "%"},
    {"20", "WATER-PH", "الرقم الهيدروجيني لماء الخلط", "pH of mixing water", "Water", "PLATFORM", "PUBLISHED", true, "PH",
     "الرقم الهيدروجيني", "pH", ""},
    {"30", "ASPH-BINDER-OLD", "اختراق البيتومين (ملغى)", "Bitumen penetration (withdrawn)", "Asphalt", "FACILITY", "ARCHIVED",
     false, "PENETRATION", "الاختراق", "Penetration", "0.1 mm"},
};

// Builds an id from the row's number and an offset: "10" with offset 5 gives 15 and an id ending
// in 8415. A sum below 10 gets a leading zero. The sum must stay between 0 and 99, or the last
// group no longer has its 12 digits.
std::string demoId(const char* number, int offset) {
    const int value = std::stoi(number) + offset;
    return std::string("6f1c2a10-0000-4000-8000-0000000084") + (value < 10 ? "0" : "") + std::to_string(value);
}

Json simpleDefinition(const SimpleDefinition& d) {
    Json parameter{{"uuid", demoId(d.number, 5)}, {"code", d.parameterCode}, {"name_ar", d.parameterAr},
                   {"name_en", d.parameterEn},    {"value_type", "NUMERIC"}, {"is_required", true},
                   {"display_order", 0}};
    // The key is left out when there is no unit: WATER-PH gets no unit_code, while AGG-SIEVE gets
    // "%".
    if (*d.unit) parameter["unit_code"] = d.unit;
    // The fingerprint is a fixed label such as "demo-8410", not a digest of the parameters. The
    // archived row carries no record of an earlier status, so this version has none to return to.
    Json version{{"uuid", demoId(d.number, 1)},
                 {"version_number", "1.0"},
                 {"version_status", d.status},
                 {"parameters", Json::array({parameter})},
                 {"configuration", Json{{"category", d.category}}},
                 {"schema_fingerprint", std::string("demo-84") + d.number}};
    return demoDefinitionDocument(d, demoId(d.number, 0), std::move(version));
}

}  // namespace

void seedCatalogScopeDemo(SandboxServer& server) {
    // The text is parsed when the seed runs, so a syntax slip in it shows up as an exception at
    // that point and not when compiling. Its parts refer to each other by code: COMP_7D appears as
    // a parameter, a reference range and a dynamic field, and its limits 16 and 40 stand in both
    // the evaluation rule and the reference range. Change them together.
    Json cube = Json::parse(kCubeDefinition);
    // The facility and organization come from the shared demo constants and not from the JSON
    // text, so the cube test follows the demo laboratory if those ids change.
    cube["facility_id"] = toStdString(demo::laboratoryFacilityId);
    cube["organization_id"] = toStdString(demo::organizationId);
    insertDemoDefinitionOnce(server, std::move(cube));
    // The table rows are built anew at each call but with the same ids, so a repeated seeding
    // names the same definitions.
    for (const SimpleDefinition& definition : kScopedTemplates) insertDemoDefinitionOnce(server, simpleDefinition(definition));
}

}  // namespace nuvra::sandbox::laboratory

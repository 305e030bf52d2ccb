/*
 * Fills the laboratory catalog collection with demo tests. Each row of a constant table becomes a
 * nested document, a definition holding one version, which holds one parameter with one range
 * rule. definitionJson builds it from the inside out and leaves the outer layer to the shared
 * demoDefinitionDocument. seedCatalogDemo goes on only if firstDemoSeeding lets it, inserts the
 * rows whose id is not stored yet, and then has seedCatalogScopeDemo add the rest.
 */
#include "sandbox/laboratory/laboratory_catalog_seed.h"

#include "sandbox/demo_rows.h"
#include "sandbox/demo_seed.h"
#include "sandbox/laboratory/laboratory_catalog_scope_demo.h"
#include "sandbox/resource_store.h"
#include "sandbox/sandbox_server.h"

namespace nuvra::sandbox::laboratory {
namespace {

struct DemoParameter {
    const char* code;
    const char* nameAr;
    const char* nameEn;
    const char* unit;
    double min;
    double max;
};

// demoDefinitionDocument is a template that reads code, nameAr, nameEn, category, scope and active
// by name, so renaming one of these fields breaks that call. The status belongs to the version and
// active to the definition: row 07 is PUBLISHED yet inactive.
struct DemoDefinition {
    const char* number;  // the last digits of the ids
    const char* code;
    const char* nameAr;
    const char* nameEn;
    const char* category;
    const char* scope;
    const char* status;
    bool active;
    DemoParameter parameter;
};

constexpr DemoDefinition kCatalog[] = {
    {"01",
     "CONC-CUBE-COMP",
     "مقاومة الضغط لمكعبات الخرسانة",
     "Concrete cube compressive strength",
     "Concrete",
     "FACILITY",
     "PUBLISHED",
     true,
     {"COMP_STRENGTH", "مقاومة الضغط", "Compressive strength", "MPa", 20, 60}},
    {"02",
     "CONC-SLUMP",
     "هبوط الخرسانة",
     "Concrete slump",
     "Concrete",
     "ORGANIZATION",
     "PUBLISHED",
     true,
     {"SLUMP", "الهبوط", "Slump", "mm", 50, 150}},
    {"03",
     "SOIL-PROCTOR",
     "بروكتور التربة",
     "Soil Proctor compaction",
     "Soil",
     "FACILITY",
     "PUBLISHED",
     true,
     {"MAX_DRY_DENSITY", "الكثافة الجافة العظمى", "Maximum dry density", "g/cm3", 1.6, 2.4}},
    {"04",
     "ASPH-MARSHALL",
     "ثبات مارشال",
     "Marshall stability",
     "Asphalt",
     "ORGANIZATION",
     "PUBLISHED",
     true,
     {"STABILITY", "الثبات", "Stability", "kN", 8, 18}},
    {"05",
     "STEEL-REBAR-TENSILE",
     "شد حديد التسليح",
     "Rebar tensile strength",
     "Steel",
     "FACILITY",
     "PUBLISHED",
     true,
     {"YIELD_STRENGTH", "مقاومة الخضوع", "Yield strength", "MPa", 420, 620}},
    {"06",
     "CONC-CHLORIDE",
     "الكلوريدات في الخرسانة",
     "Chloride content of concrete",
     "Concrete",
     "FACILITY",
     "DRAFT",
     true,
     {"CHLORIDE", "الكلوريدات", "Chloride", "%", 0, 0.4}},
    {"07",
     "SOIL-CBR-OLD",
     "نسبة تحمل كاليفورنيا (قديم)",
     "California bearing ratio (old)",
     "Soil",
     "FACILITY",
     "PUBLISHED",
     false,
     {"CBR", "نسبة التحمل", "Bearing ratio", "%", 10, 100}},
};

// The prefix leaves room for four characters: one for the kind, two for the row number and the "0"
// that the callers append. Kind "3" of row "01" ends in 0000000c3010. A number of another length
// would no longer give a well-formed id.
std::string idOf(const char* kind, const char* number) { return std::string("6f1c2a10-0000-4000-8000-0000000c") + kind + number; }

// Kinds "0" to "3" stand for definition, version, parameter and rule, which keeps the four ids of
// one row apart. The first row yields a rule COMP_STRENGTH_RANGE from 20 to 60 MPa.
Json definitionJson(const DemoDefinition& d) {
    const DemoParameter& p = d.parameter;
    const Json rule{{"uuid", idOf("3", d.number) + "0"},
                    {"rule_code", std::string(p.code) + "_RANGE"},
                    {"evaluation_type", "RANGE"},
                    {"min_value", p.min},
                    {"max_value", p.max},
                    {"expected_text", nullptr},
                    {"expression", nullptr},
                    {"context_criteria", Json::object()}};
    const Json parameter{{"uuid", idOf("2", d.number) + "0"},
                         {"code", p.code},
                         {"name_ar", p.nameAr},
                         {"name_en", p.nameEn},
                         {"value_type", "NUMERIC"},
                         {"unit_code", p.unit},
                         {"is_required", true},
                         {"display_order", 1},
                         {"evaluation_rules", Json::array({rule})}};
    const Json version{{"uuid", idOf("1", d.number) + "0"},
                       {"version_number", "1.0"},
                       {"parameters", Json::array({parameter})},
                       {"version_status", d.status},
                       {"configuration", Json{{"category", d.category}}},
                       {"schema_fingerprint", std::string("demo-") + d.number}};
    return demoDefinitionDocument(d, idOf("0", d.number) + "0", version);
}

}  // namespace

// The id is copied out before the document is moved into the store. A stored row wins, so edits to
// it survive, and a document without a "uuid" throws at the lookup.
void insertDemoDefinitionOnce(SandboxServer& server, Json document) {
    const QString id = QString::fromStdString(document.at("uuid").get<std::string>());
    if (server.resources().find(QLatin1String(kCatalogDefinitions), id, ResourceScope{})) return;
    insertDemoRow(server.resources(), kCatalogDefinitions, id, std::move(document));
}

void seedCatalogDemo(SandboxServer& server) {
    // The check by id cannot tell a deleted definition from one never written; this guard, taken
    // once for the whole catalog, is what keeps deleted ones from coming back.
    if (!firstDemoSeeding(server.resources(), QStringLiteral("laboratory_catalog"))) return;
    for (const DemoDefinition& definition : kCatalog) insertDemoDefinitionOnce(server, definitionJson(definition));
    seedCatalogScopeDemo(server);
}

}  // namespace nuvra::sandbox::laboratory

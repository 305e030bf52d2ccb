/*
 * Fills the demo organization's units from a fixed table, once per database. A setting marks the
 * work as done and is written in the same transaction as the rows, so the two are stored together.
 * The units form a tree through the parent's id.
 */
#include "sandbox/organization/organization_structure_seed.h"

#include "sandbox/demo_rows.h"
#include "sandbox/demo_seed.h"
#include "sandbox/organization/organization_structure_endpoints.h"
#include "sandbox/sandbox_server.h"

namespace nuvra::sandbox::organization {

namespace {

// The two pointers that may be null become JSON null in the stored row.
struct SeedUnit {
    const char* id;
    const char* parent;  // nullptr: top level
    const char* code;
    const char* name;
    const char* type;
    const char* manager;  // nullptr: none
    int staff;
};

// Works with string literals only, since neighbouring literals are joined at compile time: "01"
// completes the last group as 000000114001.
#define NUVRA_UNIT_ID(n) "6f1c2a10-0000-4000-8000-0000001140" n

// Parents stand above their children, so a parent's row is already inserted when a child names it.
const SeedUnit seedUnits[] = {
    {NUVRA_UNIT_ID("01"), nullptr, "ADM", "Administration", "DEPARTMENT", "Rana Kareem", 12},
    {NUVRA_UNIT_ID("02"), NUVRA_UNIT_ID("01"), "ADM-HR", "Human Resources", "DEPARTMENT", "Omar Saleh", 5},
    {NUVRA_UNIT_ID("03"), NUVRA_UNIT_ID("02"), "ADM-HR-REC", "Recruitment", "UNIT", nullptr, 2},
    {NUVRA_UNIT_ID("04"), nullptr, "LABS", "Laboratory Services", "DEPARTMENT", "Huda Ali", 30},
    {NUVRA_UNIT_ID("05"), NUVRA_UNIT_ID("04"), "LABS-QC", "Quality Control", "UNIT", "Sami Nouri", 6},
    {NUVRA_UNIT_ID("06"), nullptr, "EDU", "Education Affairs", "DEPARTMENT", nullptr, 0},
};

#undef NUVRA_UNIT_ID

}  // namespace

void seedOrganizationStructure(SandboxServer& server) {
    const QString key = QStringLiteral("organization.structure_seeded");
    if (server.database().meta(key) == QLatin1String("1")) return;
    // Without the demo organization the mark stays unset, so a later call can still seed.
    if (!server.resources().find(QStringLiteral("organizations"), demo::organizationId, ResourceScope{})) return;
    server.database().transaction([&] {
        for (const SeedUnit& unit : seedUnits) {
            insertDemoRow(server.resources(), unitsCollection, QString::fromLatin1(unit.id),
                          Json{{"unit_code", unit.code},
                               {"name", unit.name},
                               {"unit_type", unit.type},
                               {"parent_unit", unit.parent ? Json(unit.parent) : Json(nullptr)},
                               {"manager_name", unit.manager ? Json(unit.manager) : Json(nullptr)},
                               {"staff_count", unit.staff}});
        }
        server.database().setMeta(key, QStringLiteral("1"));
    });
}

}  // namespace nuvra::sandbox::organization

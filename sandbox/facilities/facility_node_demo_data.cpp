/*
 * Fills the unit collection from one fixed table, so that the demo tree has the same ids and shape
 * in every database. Table rows give only the last four digits of their own id and their parent's;
 * demoId() turns both into full ids when the row is inserted. A marker in the database's meta
 * values makes later calls return early. The header's unitdemo ids repeat some of these suffixes
 * in full, so a suffix changed here must be changed there too.
 */
#include "sandbox/facilities/facility_node_demo_data.h"

#include "sandbox/demo_rows.h"
#include "sandbox/demo_seed.h"
#include "sandbox/resource_store.h"
#include "sandbox/sandbox_database.h"
#include "sandbox/sandbox_server.h"

namespace nuvra::sandbox {

namespace {

// One table row; the description, the metadata and the full ids are filled in at insertion.
struct DemoUnit {
    const char* idSuffix;  // the last four digits of the id
    // Points at a shared facility id rather than copying it, and is dereferenced when the row is
    // inserted.
    const QString* facility;
    const char* parentSuffix;  // empty: top level
    const char* nodeType;
    const char* code;
    const char* name;
    bool active;
};

// The prefix ends in eight zeros, so a suffix must be exactly four characters to complete the last
// group of twelve: "7101" gives 000000007101.
QString demoId(const char* suffix) { return QStringLiteral("6f1c2a10-0000-4000-8000-00000000") + QLatin1String(suffix); }

}  // namespace

void seedFacilityNodeDemoData(SandboxServer& server) {
    SandboxDatabase& db = server.database();
    if (db.meta(QStringLiteral("facility_node_demo_seeded")) == QLatin1String("1")) return;
    const QString* lab = &demo::laboratoryFacilityId;
    const QString* edu = &demo::educationFacilityId;
    const DemoUnit units[] = {
        {"7101", lab, "", "DIVISION", "QA", "Quality Assurance", true},
        {"7102", lab, "", "DIVISION", "OPS", "Laboratory Operations", true},
        {"7103", lab, "7101", "DEPARTMENT", "QA-DOC", "Document Control", true},
        {"7104", lab, "7101", "DEPARTMENT", "QA-AUD", "Internal Audit", true},
        {"7105", lab, "7102", "DEPARTMENT", "OPS-CON", "Concrete Testing", true},
        {"7106", lab, "7102", "DEPARTMENT", "OPS-SOIL", "Soil Mechanics", true},
        {"7107", lab, "7102", "DEPARTMENT", "OPS-ASP", "Asphalt Testing", true},
        {"7108", lab, "7105", "SECTION", "CON-CMP", "Compression Bay", true},
        {"7109", lab, "7105", "SECTION", "CON-CUR", "Curing Room", true},
        {"7110", lab, "7106", "SECTION", "SOIL-FLD", "Field Sampling", true},
        {"7111", lab, "7102", "DEPARTMENT", "OPS-ARC", "Sample Archive", false},
        {"7112", lab, "7111", "SECTION", "ARC-REC", "Retention Records", true},
        {"7113", lab, "7104", "SECTION", "AUD-CAL", "Calibration Audit", true},
        {"7114", lab, "", "DIVISION", "ADM", "Administration", true},
        {"7115", lab, "7114", "DEPARTMENT", "ADM-FIN", "Finance", true},
        {"3101", lab, "7108", "UNIT", "CMP-CUBE", "Cube Testing Unit", true},
        {"3102", lab, "3101", "TEAM", "CUBE-NGT", "Night Shift Team", true},
        {"3103", lab, "7110", "UNIT", "FLD-BORE", "وحدة الحفر", true},
        {"3104", lab, "7103", "TEAM", "DOC-REV", "فريق المراجعة", true},
        {"3105", lab, "7115", "SECTION", "FIN-PAY", "Payroll", true},
        {"3106", lab, "7114", "UNIT", "ADM-IT", "IT Support", true},
        {"3107", lab, "3199", "DEPARTMENT", "OPS-MOB", "Mobile Laboratory", true},
        {"3108", lab, "", "DIVISION", "RND", "Research and Development", true},
        {"3109", lab, "3108", "UNIT", "RND-TEAM", "فريق الابتكار", false},
        {"7201", edu, "", "DIVISION", "ACA", "Academic Affairs", true},
        {"7202", edu, "7201", "DEPARTMENT", "ACA-REG", "Registration", true},
    };
    db.transaction([&] {
        for (const DemoUnit& unit : units) {
            // An empty parentSuffix has the terminating zero as its first character, so the unit
            // is stored with an empty parent. Parents stand above their children in the table. The
            // exception is OPS-MOB, whose parent 3199 has no row at all.
            insertDemoRow(server.resources(), facilityNodesCollection, demoId(unit.idSuffix),
                          Json{{"node_type", unit.nodeType},
                               {"code", unit.code},
                               {"name", unit.name},
                               {"description", nullptr},
                               {"metadata", Json::object()},
                               {"is_active", unit.active}},
                          *unit.facility, *unit.parentSuffix ? demoId(unit.parentSuffix) : QString());
        }
        // Written in the same transaction as the rows, because the marker alone decides whether a
        // later start inserts these fixed ids again.
        db.setMeta(QStringLiteral("facility_node_demo_seeded"), QStringLiteral("1"));
    });
}

}  // namespace nuvra::sandbox

/*
 * Fills the demo tenant's laboratory facility with sample data for task administration: SLA
 * policies, task templates, a recurrence rule, an escalation rule and a batch of tasks.
 * seedDemoTaskAdministration looks for a marker in the database's metadata, inserts the rows of
 * entities(), then the tasks built by listTask, and writes the marker last. The rows name one
 * another by the fixed ids declared at the top, and nothing here checks that such a reference
 * resolves, so an id and its uses must change together.
 */
#include "sandbox/demo_rows.h"
#include "sandbox/demo_seed.h"
#include "sandbox/resource_store.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/tasks/task_admin_endpoints.h"
#include "sandbox/tasks/task_endpoints.h"

#include <QDateTime>

#include <array>

namespace nuvra::sandbox::tasks {
// Named: the folder compiles as one unit.
namespace admin_seed {

const std::string kAdmin = toStdString(demo::users::admin);
// Fixed rather than generated, because templates, rules and the first listed task point at these
// ids, and a reference has to match the uuid of the row it names.
const char* const kRoutineTemplate = "6f1c2a10-0000-4000-8000-00000000f101";
const char* const kCalibrationTemplate = "6f1c2a10-0000-4000-8000-00000000f102";
const char* const kStandardSla = "6f1c2a10-0000-4000-8000-00000000f201";
const char* const kUrgentSla = "6f1c2a10-0000-4000-8000-00000000f202";
// The sample reception queue of the task demo.
const char* const kReceptionQueue = "6f1c2a10-0000-4000-8000-00000000e501";

// So many that the console's task list has three pages.
constexpr int kListTasks = 36;

Json label(const char* ar, const char* en, const char* ku, const char* tr) {
    return Json{{"ar", ar}, {"en", en}, {"ku", ku}, {"tr", tr}};
}

// Adds the members the sample entities share. The scope named here must be the facility that
// insert() files the row under: the endpoints filter by the row's facility, while a reader of the
// document sees scope_uuid. An is_active given by the entity is kept, and a missing one becomes
// true.
Json scoped(Json document) {
    document["tenant_id"] = toStdString(demo::tenantId);
    document["scope_type"] = "FACILITY";
    document["scope_uuid"] = toStdString(demo::laboratoryFacilityId);
    document["is_active"] = document.value("is_active", true);
    document["created_at"] = "2026-12-01T08:00:00.000Z";
    return document;
}

std::vector<std::pair<const char*, Json>> entities() {
    // Goes into the calibration template alone; the routine one has an empty contract. createTask
    // copies the object into the tasks it makes from a template, so this sample gives a generated
    // task with required fields of two types and a required attachment role.
    const Json contract{{"require_checklist_complete", true},
                        {"required_attachment_roles", {"EVIDENCE"}},
                        {"required_fields",
                         {Json{{"key", "instrument_id"},
                               {"type", "string"},
                               {"required", true},
                               {"label_i18n", label("رقم الجهاز", "Instrument ID", "ژمارەی ئامێر", "Cihaz numarası")}},
                          Json{{"key", "reading"},
                               {"type", "number"},
                               {"required", true},
                               {"label_i18n", label("القراءة", "Reading", "خوێندنەوە", "Okuma")}}}}};
    // Local wall-clock text without a zone, the form in which localMoment reads next_run_at and
    // localText writes it back. An hour in the past makes the daily rule due at once: seeded at
    // 10:00 it holds 09:00, and a successful run at 10:05 moves it to 09:00 the next day, so a
    // second run straight after finds nothing due.
    const QString anHourAgo = QDateTime::currentDateTime().addSecs(-3600).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    return {
        {kSlaPolicies, scoped({{"uuid", kStandardSla},
                               {"policy_code", "SLA-STANDARD"},
                               {"name", "Standard response"},
                               {"description", "Answer within a working day."},
                               {"response_duration_minutes", 240},
                               {"completion_duration_minutes", 1440},
                               {"warning_threshold_minutes", 60}})},
        {kSlaPolicies, scoped({{"uuid", kUrgentSla},
                               {"policy_code", "SLA-URGENT"},
                               {"name", "Urgent samples"},
                               {"description", "Critical values."},
                               {"response_duration_minutes", 15},
                               {"completion_duration_minutes", 60},
                               {"warning_threshold_minutes", 30}})},
        {kTemplates, scoped({{"uuid", kRoutineTemplate},
                             {"template_code", "DAILY-QC"},
                             {"name", "Daily quality control"},
                             {"task_kind", "MANUAL"},
                             {"title_template", "Run the daily quality control"},
                             {"description_template", "Controls at two levels before the first run."},
                             {"priority", "NORMAL"},
                             {"due_offset_minutes", 120},
                             {"sla_policy", kStandardSla},
                             {"default_routing_policy", nullptr},
                             {"completion_contract", Json::object()}})},
        {kTemplates, scoped({{"uuid", kCalibrationTemplate},
                             {"template_code", "CALIBRATION"},
                             {"name", "Instrument calibration"},
                             {"task_kind", "MANUAL"},
                             {"title_template", "Calibrate the analyser"},
                             {"description_template", "Record the instrument and its reading."},
                             {"priority", "HIGH"},
                             {"due_offset_minutes", 480},
                             {"sla_policy", kUrgentSla},
                             {"default_routing_policy", nullptr},
                             {"completion_contract", contract}})},
        {kRecurrenceRules, scoped({{"uuid", "6f1c2a10-0000-4000-8000-00000000f301"},
                                   {"rule_code", "QC-EVERY-DAY"},
                                   {"name", "Quality control every morning"},
                                   {"template", kRoutineTemplate},
                                   {"frequency", "DAILY"},
                                   {"interval", 1},
                                   {"custom_interval_minutes", nullptr},
                                   {"next_run_at", toStdString(anHourAgo)},
                                   {"end_at", nullptr},
                                   {"max_occurrences", nullptr},
                                   {"actor_user_uuid", kAdmin}})},
        {kEscalationRules, scoped({{"uuid", "6f1c2a10-0000-4000-8000-00000000f401"},
                                   {"rule_code", "URGENT-TO-RECEPTION"},
                                   {"name", "Overdue urgent samples to reception"},
                                   {"sla_policy", kUrgentSla},
                                   {"trigger", "OVERDUE"},
                                   {"offset_minutes", 0},
                                   {"threshold_percent", nullptr},
                                   {"action", "ROUTE_QUEUE"},
                                   {"target_queue_uuid", kReceptionQueue},
                                   {"target_priority", ""},
                                   {"precedence", 100}})},
    };
}

// Tasks of every status and priority; one is past its SLA warning point.
Json listTask(int i) {
    // The lists are walked by remainder, so i = 7 gives IN_PROGRESS, LOW and "File the maintenance
    // sheet (8)". Priorities and titles both have four entries and therefore move in step: a title
    // keeps the same priority throughout. Status and priority together repeat after twelve tasks,
    // so 36 tasks hold three rounds.
    static const std::array<const char*, 6> statuses{"OPEN", "IN_PROGRESS", "ON_HOLD", "COMPLETED", "CANCELLED", "VOIDED"};
    static const std::array<const char*, 4> priorities{"URGENT", "HIGH", "NORMAL", "LOW"};
    static const std::array<const char*, 4> titles{"Check the fridge temperature log", "Restock the collection tubes",
                                                   "Review the reagent lot", "File the maintenance sheet"};
    // The counter is padded to four decimal digits, which keeps the last group of the uuid at
    // twelve characters: i = 0 ends in 0001 and i = 35 in 0036. The digit f stands one place
    // further left than in the template and policy ids, so the two series do not meet.
    const QString id = QStringLiteral("6f1c2a10-0000-4000-8000-0000000f%1").arg(i + 1, 4, 10, QLatin1Char('0'));
    const std::string number = "TSK-" + std::to_string(1100 + i);
    Json task = ownedTaskDocument(id, demo::tenantId, demo::laboratoryFacilityId, kAdmin, "2026-12-02T08:00:00.000Z");
    task["task_number"] = number;
    task["status"] = statuses[std::size_t(i) % statuses.size()];
    task["priority"] = priorities[std::size_t(i) % priorities.size()];
    task["title"] = std::string(titles[std::size_t(i) % titles.size()]) + " (" + std::to_string(i + 1) + ")";
    task["description"] = "Routine laboratory work.";
    task["source_display_code"] = "QC-" + std::to_string(i + 1);
    // Index 0 has status OPEN, which evaluateDue requires. With the urgent policy's threshold of
    // 30 minutes, a due time of 09:00Z puts the warning point at 08:30Z. The other listed tasks
    // get neither a policy nor a due time, so evaluateDue passes over them.
    if (i == 0) {
        task["sla_policy"] = kUrgentSla;
        task["due_at"] = "2026-12-02T09:00:00.000Z";
    }
    return task;
}

// The row's id is taken from the document's own uuid, so the two agree and a reference by uuid can
// be looked up by row id.
void insert(ResourceStore& store, const char* collection, const Json& document) {
    insertDemoRow(store, collection, readString(document, "uuid"), document, demo::laboratoryFacilityId);
}

}  // namespace admin_seed

void seedDemoTaskAdministration(SandboxServer& server) {
    using namespace admin_seed;
    SandboxDatabase& db = server.database();
    // A marked database is left alone, so changes made to the demo rows stay when the server
    // starts again on it. For the same reason, an edit to the sample data above does not reach a
    // database that already carries the marker.
    if (db.meta(QStringLiteral("task_admin_demo_seeded")) == QLatin1String("1")) return;
    ResourceStore& store = server.resources();
    for (const auto& [collection, document] : entities()) insert(store, collection, document);
    for (int i = 0; i < kListTasks; ++i) insert(store, kTasks, listTask(i));
    // Written after both loops: if an insert throws, the marker stays unset and the next call
    // starts again from the first row.
    db.setMeta(QStringLiteral("task_admin_demo_seeded"), QStringLiteral("1"));
}

}  // namespace nuvra::sandbox::tasks

/*
 * Fills the store once with eight demo tasks, five queues and six routing policies. seedDemoTasks
 * first looks at a flag in the database, then inserts the documents the builders return, and sets
 * the flag at the end. The tasks start from one common document and change only what sets them
 * apart. The records refer to each other, to demo files and to work groups by id, and several of
 * these ids are written out in more than one place, so they have to be changed together.
 */
#include "sandbox/demo_rows.h"
#include "sandbox/demo_seed.h"
#include "sandbox/files/file_endpoints.h"
#include "sandbox/resource_store.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/tasks/task_blank_parts.h"
#include "sandbox/tasks/task_endpoints.h"
#include "sandbox/work_groups/work_group_demo_data.h"

namespace nuvra::sandbox::tasks {
namespace {

// Held as std::string because that is the form in which the documents below store ids.
const std::string kAdmin = toStdString(demo::users::admin);
const std::string kLabAdmin = toStdString(demo::users::labAdmin);
const std::string kTechnician = toStdString(demo::users::technician);
// A facility of the demo tenant where the technician has no membership.
const QString kOtherFacility = QStringLiteral("6f1c2a10-0000-4000-8000-00000000e0f0");

// Each attachment has its own id, also where two attach the same file.
Json attachmentOf(const char* id, const QString& fileId, const char* name, const char* mime, int size, const char* role) {
    // Name, type and size are copies kept with the attachment, so one file can appear under two
    // names. The download path is built from the file's id and not the attachment's, so two
    // attachments of one file share it.
    return {{"uuid", id},
            {"file_uuid", toStdString(fileId)},
            {"role", role},
            {"filename_snapshot", name},
            {"mime_type_snapshot", mime},
            {"file_size_bytes_snapshot", size},
            {"download_path", "/api/v1/files/attachments/" + toStdString(fileId) + "/download/"},
            {"is_active", true}};
}

// The author's id and the display name are passed separately and nothing here compares them, so
// the call has to give a matching pair.
Json commentOf(const char* uuid, const std::string& author, const char* name, const std::string& body, const char* at) {
    return {{"uuid", uuid}, {"author_user_uuid", author}, {"author_display_snapshot", name},
            {"body", body}, {"created_at", at},           {"is_deleted", false}};
}

// A conversation of every kind by two people, over the task's own files.
Json demoConversation() {
    const std::string image = toStdString(demo_files::taskImage);
    const std::string report = toStdString(demo_files::taskReport);
    const std::string voice = toStdString(demo_files::taskVoiceNote);
    // Comments run from oldest to newest, five minutes or less apart. A file, a voice note or a
    // place is written into the body as a marker in square brackets after an emoji, for example
    // file, the file's id and its name, divided by colons. The three file ids are also those
    // attached to the task that gets this conversation, so both lists must change together.
    return Json::array({commentOf("6f1c2a10-0000-4000-8000-000000002401", kLabAdmin, "Laboratory Administrator",
                                  "The method is at https://lab.example/methods/glucose (page 4).", "2026-12-01T08:10:00.000Z"),
                        commentOf("6f1c2a10-0000-4000-8000-000000002402", kTechnician, "Laboratory Technician",
                                  "\U0001F4CE [file:" + image + ":sample-photo.png]", "2026-12-01T08:12:00.000Z"),
                        commentOf("6f1c2a10-0000-4000-8000-000000002403", kLabAdmin, "Laboratory Administrator",
                                  "\U0001F4CE [file:" + report + ":lab-report.pdf]", "2026-12-01T08:15:00.000Z"),
                        commentOf("6f1c2a10-0000-4000-8000-000000002404", kTechnician, "Laboratory Technician",
                                  "\U0001F399\uFE0F [voice:4:" + voice + "]", "2026-12-01T08:20:00.000Z"),
                        commentOf("6f1c2a10-0000-4000-8000-000000002405", kTechnician, "Laboratory Technician",
                                  "\U0001F4CD [loc:33.312805,44.361488]", "2026-12-01T08:25:00.000Z"),
                        commentOf("6f1c2a10-0000-4000-8000-000000002406", kLabAdmin, "Laboratory Administrator",
                                  "Thank you, the result is due by noon.", "2026-12-01T08:30:00.000Z")});
}

// Gives the shape the demo tasks share: normal priority, revision 1, facility scope and sample
// S-0001 as the source. A task about something else must override the source members. The
// technician appears here only as a display name and a candidate; assignee and claim ids are added
// by the tasks that need them.
Json baseTask(const QString& id, const char* number, const char* title, const char* status, const QString& facility) {
    Json task{{"uuid", toStdString(id)},
              {"tenant_id", toStdString(demo::tenantId)},
              {"task_number", number},
              {"task_kind", "RESOURCE"},
              {"revision", 1},
              {"status", status},
              {"priority", "NORMAL"},
              {"title", title},
              {"description", ""},
              {"notes", ""},
              {"due_at", "2026-12-31T12:00:00.000Z"},
              {"advanced_assignment_enabled", false},
              {"assignment_mode", "ANY_ONE"},
              {"scope_type", "FACILITY"},
              {"scope_uuid", toStdString(facility)},
              {"source_application", "laboratory"},
              {"source_resource", "laboratory.sample"},
              {"source_uuid", "6f1c2a10-0000-4000-8000-00000000a002"},
              {"source_display_code", "S-0001"},
              {"route_key", "lab.samples.detail"},
              {"completion_contract", Json::object()},
              {"completion_data", Json::object()},
              {"metadata", Json::object()},
              {"participants", Json::array()},
              {"active_assignment",
               {{"tenant_id", toStdString(demo::tenantId)}, {"assignee_display_name", "Laboratory Technician"}, {"notes", ""}}}};
    // update() replaces members of the same name, so the empty lists must go in before a task
    // fills its own. Called later, this would wipe them.
    task.update(blankTaskParts());
    // None of these keys occurs above or in blankTaskParts, so this adds members and replaces
    // nothing.
    task.update(Json{{"candidate_user_uuids", Json::array({kTechnician, kLabAdmin})},
                     {"created_by_user_uuid", kLabAdmin},
                     {"created_at", "2026-12-01T08:00:00.000Z"},
                     {"updated_at", "2026-12-01T08:00:00.000Z"}});
    return task;
}

// Builds one task for each situation: open, in progress, with a completion contract, sequential,
// voided, completed, in another facility and written by hand. Assigning a member replaces the
// value baseTask gave it, and what is not assigned keeps the common value.
std::vector<Json> demoTasks() {
    const QString lab = demo::laboratoryFacilityId;
    Json open = baseTask(demo_tasks::openForTechnician, "TSK-0001", "Receive sample S-0001", "OPEN", lab);
    // Links the same sample that baseTask names as the source, with the same id and code, so the
    // link and the source agree.
    open["object_links"] = Json::array({{{"resource_key", "laboratory.sample"},
                                         {"resource_uuid", "6f1c2a10-0000-4000-8000-00000000a002"},
                                         {"relation_type", "PRIMARY"},
                                         {"display_code_snapshot", "S-0001"},
                                         {"display_title_snapshot", "Sample S-0001"}}});
    // Shows both kinds of reminder. The first is relative: 60 minutes before the 12:00 due time
    // gives 11:00, and it is still pending. The second has neither an offset nor a reminder time,
    // only the moment it fired, and was sent five seconds after it.
    open["reminders"] = Json::array({{{"id", 1},
                                      {"uuid", "6f1c2a10-0000-4000-8000-00000000e101"},
                                      {"task_uuid", toStdString(demo_tasks::openForTechnician)},
                                      {"offset_minutes", 60},
                                      {"remind_at", "2026-12-31T11:00:00.000Z"},
                                      {"fire_at", "2026-12-31T11:00:00.000Z"},
                                      {"status", "PENDING"},
                                      {"user_uuid", kTechnician},
                                      {"sent_at", nullptr},
                                      {"created_at", "2026-12-01T08:00:00.000Z"}},
                                     {{"id", 2},
                                      {"uuid", "6f1c2a10-0000-4000-8000-00000000e102"},
                                      {"task_uuid", toStdString(demo_tasks::openForTechnician)},
                                      {"offset_minutes", nullptr},
                                      {"remind_at", nullptr},
                                      {"fire_at", "2026-12-02T08:00:00.000Z"},
                                      {"status", "SENT"},
                                      {"user_uuid", kTechnician},
                                      {"sent_at", "2026-12-02T08:00:05.000Z"},
                                      {"created_at", "2026-12-01T08:00:00.000Z"}}});
    // Stored beside the list and not worked out from it. It is true because the first reminder is
    // pending, and has to be changed if that status does.
    open["has_pending_reminders"] = true;
    open["comments"] = Json::array({{{"uuid", "6f1c2a10-0000-4000-8000-00000000e201"},
                                     {"author_user_uuid", kLabAdmin},
                                     {"author_display_snapshot", "Laboratory Administrator"},
                                     {"body", "Please receive this sample today."},
                                     {"created_at", "2026-12-01T08:05:00.000Z"},
                                     {"is_deleted", false}}});

    Json working = baseTask(demo_tasks::inProgressForTechnician, "TSK-0002", "Run the glucose test", "IN_PROGRESS", lab);
    // The technician is both claimer and assignee here, whereas the contract task below sets only
    // the claim.
    working["claimed_by_user_uuid"] = kTechnician;
    working["assignee_user_uuid"] = kTechnician;
    working["priority"] = "HIGH";
    // The sizes and types are written out here and not read from the files, so a changed demo file
    // needs its snapshot changed as well.
    working["attachments"] = Json::array({attachmentOf("6f1c2a10-0000-4000-8000-00000000e701", demo_files::taskImage,
                                                       "sample-photo.png", "image/png", 68, "GENERAL"),
                                          attachmentOf("6f1c2a10-0000-4000-8000-00000000e702", demo_files::taskVoiceNote,
                                                       "voice-note.m4a", "audio/mp4", 32, "GENERAL"),
                                          attachmentOf("6f1c2a10-0000-4000-8000-00000000e703", demo_files::taskReport,
                                                       "lab-report.pdf", "application/pdf", 320, "GENERAL")});
    working["comments"] = demoConversation();

    Json contract = baseTask(demo_tasks::withContract, "TSK-0003", "Approve the result set", "IN_PROGRESS", lab);
    contract["claimed_by_user_uuid"] = kTechnician;
    contract["source_resource"] = "laboratory.result_set";
    contract["route_key"] = "lab.results.detail";
    // Makes the pair of English and Arabic texts that each field label consists of.
    auto label = [](const char* en, const char* ar) { return Json{{"en", en}, {"ar", ar}}; };
    // Asks for a complete checklist, an attachment in the REPORT role and four required fields,
    // one each of text, number, boolean and date; the fifth, a string, is optional. The
    // completion_data from baseTask stays empty, so no field has a value at the start.
    contract["completion_contract"] = {
        {"require_checklist_complete", true},
        {"required_attachment_roles", Json::array({"REPORT"})},
        {"required_fields",
         Json::array(
             {{{"key", "summary"}, {"type", "text"}, {"required", true}, {"label_i18n", label("Summary", "الملخص")}},
              {{"key", "reading"}, {"type", "number"}, {"required", true}, {"label_i18n", label("Reading", "القراءة")}},
              {{"key", "verified"}, {"type", "boolean"}, {"required", true}, {"label_i18n", label("Verified", "تم التحقق")}},
              {{"key", "checked_on"}, {"type", "date"}, {"required", true}, {"label_i18n", label("Checked on", "تاريخ الفحص")}},
              {{"key", "remark"}, {"type", "string"}, {"required", false}, {"label_i18n", label("Remark", "ملاحظة")}}})}};
    // The single item is not completed, so the checklist demand of the contract is still open.
    contract["checklist"] = Json::array({{{"uuid", "6f1c2a10-0000-4000-8000-00000000e301"},
                                          {"title", "Check the controls"},
                                          {"sort_order", 0},
                                          {"is_completed", false}}});
    // The same file is attached twice under different ids, names and roles. The REFERENCE one does
    // not have the role the contract asks for; the REPORT one does, so that demand is already met.
    contract["attachments"] = Json::array({attachmentOf("6f1c2a10-0000-4000-8000-00000000e704", demo_files::taskReport,
                                                        "lab-report.pdf", "application/pdf", 320, "REFERENCE"),
                                           attachmentOf("6f1c2a10-0000-4000-8000-00000000e705", demo_files::taskReport,
                                                        "signed-report.pdf", "application/pdf", 320, "REPORT")});

    Json sequential = baseTask(demo_tasks::sequential, "TSK-0004", "Review then sign the report", "IN_PROGRESS", lab);
    // Both members leave the common values, false and ANY_ONE, so the participants below are to
    // act one after another.
    sequential["advanced_assignment_enabled"] = true;
    sequential["assignment_mode"] = "SEQUENTIAL";
    // The sequence numbers run from 1 to 3 and only the first participant is ACTIVE; the other two
    // are PENDING until their turn. The third is a queue and not a person, and its id and name
    // must match the review queue in demoQueues.
    sequential["participants"] = Json::array({{{"uuid", "6f1c2a10-0000-4000-8000-00000000e401"},
                                               {"tenant_id", toStdString(demo::tenantId)},
                                               {"assignee_type", "USER_ACCOUNT"},
                                               {"assignee_uuid", kTechnician},
                                               {"assignee_display_name", "Laboratory Technician"},
                                               {"sequence_order", 1},
                                               {"is_required", true},
                                               {"state", "ACTIVE"},
                                               {"is_active", true}},
                                              {{"uuid", "6f1c2a10-0000-4000-8000-00000000e402"},
                                               {"tenant_id", toStdString(demo::tenantId)},
                                               {"assignee_type", "USER_ACCOUNT"},
                                               {"assignee_uuid", kLabAdmin},
                                               {"assignee_display_name", "Laboratory Administrator"},
                                               {"sequence_order", 2},
                                               {"is_required", true},
                                               {"state", "PENDING"},
                                               {"is_active", true}},
                                              {{"uuid", "6f1c2a10-0000-4000-8000-000000062001"},
                                               {"tenant_id", toStdString(demo::tenantId)},
                                               {"assignee_type", "QUEUE"},
                                               {"assignee_uuid", "6f1c2a10-0000-4000-8000-00000000e502"},
                                               {"assignee_display_name", "Result review"},
                                               {"sequence_order", 3},
                                               {"is_required", true},
                                               {"state", "PENDING"},
                                               {"is_active", true}}});

    // Keeps the reason and the status the task had before it was voided, next to the VOIDED status
    // itself.
    Json voided = baseTask(demo_tasks::voided, "TSK-0005", "Duplicate sample check", "VOIDED", lab);
    voided["void_reason"] = "Raised twice.";
    voided["previous_status"] = "OPEN";

    Json completed = baseTask(demo_tasks::completed, "TSK-0006", "Calibrate the analyser", "COMPLETED", lab);
    // Lies a day after the common creation time and before the due time, so the task counts as
    // finished in time.
    completed["completed_at"] = "2026-12-02T10:00:00.000Z";

    // Its scope is the other facility, and seedDemoTasks files the row under that scope.
    Json other = baseTask(demo_tasks::otherFacility, "TSK-0007", "Task of another facility", "OPEN", kOtherFacility);
    // Replaces the common candidates, which include the technician, who has no membership in that
    // facility.
    other["candidate_user_uuids"] = Json::array({kAdmin});
    // A task someone wrote by hand: its creator may edit and void it.
    Json manual = baseTask(demo_tasks::manualByTechnician, "TSK-0008", "Order new pipette tips", "OPEN", lab);
    manual["task_kind"] = "MANUAL";
    manual["description"] = "The 200 µl tips run out next week.";
    // baseTask names the laboratory administrator as creator, so this has to be replaced for the
    // technician to count as the author.
    manual["created_by_user_uuid"] = kTechnician;
    manual["assignee_user_uuid"] = kTechnician;
    // A task written by hand comes from no record, so the sample's resource, id and route from
    // baseTask are blanked.
    manual["source_resource"] = "";
    manual["source_uuid"] = "";
    manual["route_key"] = "";
    return {open, working, contract, sequential, voided, completed, other, manual};
}

// Three queues are active and two are not, with facility and tenant scopes among them. The first
// is the target of the demo policies and the second a participant of the sequential task, so their
// ids are used elsewhere. Only these two name a work group for eligibility; the others leave the
// member out.
std::vector<Json> demoQueues() {
    const std::string lab = toStdString(demo::laboratoryFacilityId);
    const std::string tenant = toStdString(demo::tenantId);
    // The sort keys do not follow the order of this list: the archive desk has 5 but stands before
    // the retired desk with 4. The archive desk also writes its scope type in lower case, so a
    // comparison with FACILITY finds it only when it ignores case.
    return {{{"uuid", "6f1c2a10-0000-4000-8000-00000000e501"},
             {"tenant_id", tenant},
             {"queue_code", "LAB-RECEPTION"},
             {"name", "Sample reception"},
             {"eligibility_workgroup_uuid", toStdString(workgroupdemo::collectionTeamId)},
             {"scope_type", "FACILITY"},
             {"scope_uuid", lab},
             {"is_active", true},
             {"sort_key", 1}},
            {{"uuid", "6f1c2a10-0000-4000-8000-00000000e502"},
             {"tenant_id", tenant},
             {"queue_code", "LAB-REVIEW"},
             {"name", "Result review"},
             {"eligibility_workgroup_uuid", toStdString(workgroupdemo::qualityCommitteeId)},
             {"scope_type", "FACILITY"},
             {"scope_uuid", lab},
             {"is_active", true},
             {"sort_key", 2}},
            {{"uuid", "6f1c2a10-0000-4000-8000-00000000e503"},
             {"tenant_id", tenant},
             {"queue_code", "TENANT-DESK"},
             {"name", "Tenant desk"},
             {"scope_type", "TENANT"},
             {"scope_uuid", tenant},
             {"is_active", true},
             {"sort_key", 3}},
            {{"uuid", "6f1c2a10-0000-4000-8000-000000062010"},
             {"tenant_id", tenant},
             {"queue_code", "LAB-ARCHIVE"},
             {"name", "Closed archive desk"},
             {"scope_type", "facility"},
             {"scope_uuid", lab},
             {"is_active", false},
             {"sort_key", 5}},
            {{"uuid", "6f1c2a10-0000-4000-8000-00000000e504"},
             {"tenant_id", tenant},
             {"queue_code", "OLD-DESK"},
             {"name", "Retired desk"},
             {"scope_type", "TENANT"},
             {"scope_uuid", tenant},
             {"is_active", false},
             {"sort_key", 4}}};
}

// Covers three strategies, both scopes and active as well as inactive policies. Samples have two
// active policies, one for the facility and one for the tenant, and an inactive third; requests
// have an inactive policy and an active one.
std::vector<Json> demoPolicies() {
    const std::string lab = toStdString(demo::laboratoryFacilityId);
    const std::string tenant = toStdString(demo::tenantId);
    // Fills in what the policies share: the tenant, the reception queue as target and auto_apply
    // off. The target is set for the round robin and least loaded strategies too. It captures by
    // reference, which holds because it is called only inside this function.
    auto policy = [&](const char* id, const char* code, const char* name, const char* strategy, const char* scope,
                      const std::string& scopeId, const char* source, bool active, int order) {
        return Json{{"uuid", id},
                    {"tenant_id", tenant},
                    {"policy_code", code},
                    {"name", name},
                    {"strategy", strategy},
                    {"scope_type", scope},
                    {"scope_uuid", scopeId},
                    {"target_assignee_type", "QUEUE"},
                    {"target_assignee_uuid", "6f1c2a10-0000-4000-8000-00000000e501"},
                    {"target_display", "Sample reception"},
                    {"is_active", active},
                    {"auto_apply", false},
                    {"source_resource", source},
                    {"sort_key", order}};
    };
    // The first id is also written out in the recurrence test, which expects a task routed by this
    // policy to land in the reception queue. The last argument is the sort key and rises with the
    // order here.
    return {policy("6f1c2a10-0000-4000-8000-00000000e601", "SAMPLES-TO-RECEPTION", "Samples to reception", "FIXED_TARGET",
                   "FACILITY", lab, "laboratory.sample", true, 1),
            policy("6f1c2a10-0000-4000-8000-00000000e602", "RESULTS-ROUND-ROBIN", "Results round robin", "ROUND_ROBIN",
                   "FACILITY", lab, "laboratory.result_set", true, 2),
            policy("6f1c2a10-0000-4000-8000-00000000e603", "TENANT-LEAST-LOADED", "Least loaded in the tenant", "LEAST_LOADED",
                   "TENANT", tenant, "laboratory.sample", true, 3),
            policy("6f1c2a10-0000-4000-8000-00000000e604", "TENANT-RETIRED", "Retired policy", "FIXED_TARGET", "TENANT", tenant,
                   "laboratory.sample", false, 4),
            policy("6f1c2a10-0000-4000-8000-000000062020", "REQUESTS-OLD", "Old request intake", "FIXED_TARGET", "FACILITY", lab,
                   "laboratory.request", false, 5),
            policy("6f1c2a10-0000-4000-8000-000000062021", "REQUESTS-TO-RECEPTION", "Requests to reception", "FIXED_TARGET",
                   "FACILITY", lab, "laboratory.request", true, 6)};
}

// Takes the row's id from the document's own uuid, so the key in the store and the id inside the
// document cannot differ.
void insert(ResourceStore& store, const char* collection, const Json& document, const QString& facility) {
    insertDemoRow(store, collection, readString(document, "uuid"), document, facility);
}

}  // namespace

// Needs the server's database and resource store ready. The three collections are filled in turn,
// and a second call on the same database changes nothing.
void seedDemoTasks(SandboxServer& server) {
    SandboxDatabase& db = server.database();
    // The flag is kept in the database, so a database that was seeded before does not receive
    // later changes to the documents above.
    if (db.meta(QStringLiteral("tasks_demo_seeded")) == QLatin1String("1")) return;
    ResourceStore& store = server.resources();
    // The scope id can serve as the row's facility because baseTask gives each of these tasks a
    // facility scope; a task with a tenant scope would be filed under the tenant's id.
    for (const Json& task : demoTasks()) insert(store, kTasks, task, readString(task, "scope_uuid"));
    // Queues and policies are stored without a facility, as some belong to the whole tenant; the
    // scope members inside the document tell where each applies.
    for (const Json& queue : demoQueues()) insert(store, kQueues, queue, {});
    for (const Json& policy : demoPolicies()) insert(store, kPolicies, policy, {});
    // Set last, so that a run ended early by an exception is not recorded as done.
    db.setMeta(QStringLiteral("tasks_demo_seeded"), QStringLiteral("1"));
}

}  // namespace nuvra::sandbox::tasks

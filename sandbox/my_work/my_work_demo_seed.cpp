/*
 * Fills the store with demo work items, saved views and board tasks. Board tasks are copies of a
 * task already in the store, and work items point at laboratory records read back from it, so both
 * of those must be seeded before this runs. An item's provider, status, title, record and people
 * follow from its number by remainders, which gives a repeatable spread, while its due date is set
 * relative to the moment of seeding. A lookup of the first item and of the first board task keeps
 * a later run from adding the same rows again.
 */
#include "sandbox/demo_rows.h"
#include "sandbox/demo_seed.h"
#include "sandbox/laboratory/laboratory_access.h"
#include "sandbox/laboratory/laboratory_demo_seed.h"
#include "sandbox/my_work/my_work_endpoints.h"
#include "sandbox/resource_store.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/tasks/task_endpoints.h"

#include <QDateTime>

#include <array>
#include <vector>

namespace nuvra::sandbox::my_work {
namespace {

const std::string kAdmin = toStdString(demo::users::admin);
const std::string kLabAdmin = toStdString(demo::users::labAdmin);
const std::string kTechnician = toStdString(demo::users::technician);

// Pads the number to two digits, so 1 ends the id in 4401. A number above 99 would make the last
// group too long. Items use 1 to 72 and the saved views 80 and 81.
QString demoId(int n) { return QStringLiteral("6f1c2a10-0000-4000-8000-0000000044%1").arg(n, 2, 10, QLatin1Char('0')); }

// A laboratory record a demo item points at: what it is, where it opens, and
// the words its title is made of.
struct DemoRecord {
    std::string resource;
    std::string route;
    std::string id;
    std::string code;
    std::string name;
    std::string facility;
};

enum class RecordKind { request, sample, result };

// The kind must fit the wording, since the record of that kind supplies the name, the code and the
// route of the item.
struct TitleShape {
    const char* format;  // "%1" is the record's name
    RecordKind kind;
};

// The array lengths 8 and 4 are also the divisors used in demoItem, so they must change together.
// A list with too few entries would leave null pointers at its end.
struct ProviderShape {
    const char* provider;
    const char* type;
    std::array<const char*, 8> statuses;
    std::array<TitleShape, 4> titles;
    const char* application;
};

// The position matters beyond the provider: the same n % 3 also decides the assignee in demoItem.
// Approvals therefore go to the technician, workflow steps to the administrator, and laboratory
// orders stay unassigned.
const std::array<ProviderShape, 3> kShapes = {{
    {"APPROVALS",
     "APPROVAL",
     {"PENDING", "ESCALATED", "IN_PROGRESS", "PENDING", "APPROVED", "IN_PROGRESS", "PENDING", "REJECTED"},
     {{{"Approve the laboratory request", RecordKind::request},
       {"Approve the external party's request", RecordKind::request},
       {"Sign off the %1 result", RecordKind::result},
       {"Approve the urgent handling of the request", RecordKind::request}}},
     "laboratory"},
    {"WORKFLOW",
     "WORKFLOW_STEP",
     {"OPEN", "IN_PROGRESS", "ON_HOLD", "OPEN", "COMPLETED", "IN_PROGRESS", "OPEN", "CANCELLED"},
     {{{"Check the intake of the request", RecordKind::request},
       {"Confirm the delivery of the request", RecordKind::request},
       {"Label sample", RecordKind::sample},
       {"Review the request before its release", RecordKind::request}}},
     "laboratory"},
    {"LABORATORY",
     "LAB_ORDER",
     {"OPEN", "IN_PROGRESS", "ON_HOLD", "OPEN", "COMPLETED", "IN_PROGRESS", "OPEN", "VOIDED"},
     {{{"Verify the %1 result", RecordKind::result},
       {"Repeat the %1 result", RecordKind::result},
       {"Collect sample", RecordKind::sample},
       {"Release the %1 result", RecordKind::result}}},
     "laboratory"},
}};

// The demo laboratory's records of each kind, as the laboratory stand-in seeded them.
struct DemoRecords {
    std::vector<DemoRecord> requests;
    std::vector<DemoRecord> samples;
    std::vector<DemoRecord> results;

    const std::vector<DemoRecord>& of(RecordKind kind) const {
        return kind == RecordKind::request ? requests : kind == RecordKind::sample ? samples : results;
    }
    // demoItem takes a remainder by the size of one of these lists, so an empty list would mean a
    // division by zero. The seeding asks this first.
    bool complete() const { return !requests.empty() && !samples.empty() && !results.empty(); }
};

std::vector<DemoRecord> recordsOf(const ResourceStore& store, const char* collection, const char* resource, const char* route,
                                  const char* codeKey, const char* nameKey) {
    ListQuery query;
    query.collection = QLatin1String(collection);
    query.scope.facility = demo::laboratoryFacilityId;
    // Items pick their record by position in this list, so an explicit order keeps the choice from
    // depending on how the store happens to return its rows.
    query.order = ListQuery::Order{QStringLiteral("$.created_at"), false};
    query.limit = 500;
    std::vector<DemoRecord> records;
    for (const ResourceRow& row : store.list(query).rows) {
        const std::string code = row.document.value(codeKey, std::string());
        // The code and the name both end up in an item's title, so a row lacking either is passed
        // over.
        if (code.empty() || row.document.value(nameKey, std::string()).empty()) continue;
        records.push_back(
            {resource, route, toStdString(row.id), code, row.document.value(nameKey, std::string()), toStdString(row.facility)});
    }
    return records;
}

// Requests and samples have no separate name, so their code serves as both. Result sets give the
// English test name, which fills the %1 in titles such as "Verify the %1 result".
DemoRecords demoRecords(const ResourceStore& store) {
    return {
        recordsOf(store, laboratory::kRequests, "laboratory.request", "lab.requests.detail", "request_number", "request_number"),
        recordsOf(store, laboratory::kSamples, "laboratory.sample", "lab.samples.detail", "barcode", "barcode"),
        recordsOf(store, laboratory::kResultSets, "laboratory.result_set", "lab.results.detail", "request_number",
                  "test_name_en")};
}

const std::array<const char*, 4> kPriorities = {"URGENT", "HIGH", "NORMAL", "LOW"};

Json ids(std::initializer_list<std::string> users) {
    Json list = Json::array();
    for (const std::string& user : users) list.push_back(user);
    return list;
}

// Item n of the demo: every status, priority and relation comes round, and
// each names a record of the kind its title says.
Json demoItem(int n, const QDateTime& now, const DemoRecords& records) {
    // For n = 5 the shape is LABORATORY (5 % 3 = 2), the status IN_PROGRESS (5 / 3 = 1) and the
    // title "Repeat the %1 result" (5 % 4 = 1). The record is then the second result set, or the
    // first if there is only one.
    const ProviderShape& shape = kShapes[std::size_t(n % 3)];
    const std::string status = shape.statuses[std::size_t((n / 3) % 8)];
    const TitleShape& title = shape.titles[std::size_t(n % 4)];
    const std::vector<DemoRecord>& kind = records.of(title.kind);
    const DemoRecord& record = kind[std::size_t(n / 3) % kind.size()];
    QString text = QString::fromLatin1(title.format);
    // Calling arg() on text without a placeholder makes Qt print a warning, so titles without %1
    // are left alone.
    text = text.contains(QStringLiteral("%1")) ? text.arg(QString::fromStdString(record.name)) : text;
    // The priority is ROUTINE for n = 8, 17, 26 and so on, and otherwise goes round the four in
    // kPriorities. The last activity lies 90 minutes further back with each item, so item 16 was
    // last touched a day before seeding.
    Json item{{"provider", shape.provider},
              {"type", shape.type},
              {"title", toStdString(text) + " (" + record.code + ")"},
              {"summary", n % 2 == 0 ? "Check the attached figures before the end of the shift." : ""},
              {"priority", n % 9 == 8 ? "ROUTINE" : kPriorities[std::size_t(n % 4)]},
              {"status", status},
              {"revision", 1},
              {"domain_code", shape.application},
              {"source_display_code", record.code},
              {"source_resource", record.resource},
              {"source_uuid", record.id},
              {"source_application", shape.application},
              {"route_key", record.route},
              {"scope_type", "FACILITY"},
              {"scope_uuid", record.facility},
              {"task_number", n % 5 == 0 ? "T-" + std::to_string(200 + n) : ""},
              {"created_by_user_uuid", n % 4 == 0 ? kAdmin : kLabAdmin},
              {"created_by_display", n % 4 == 0 ? "Demo Administrator" : "Laboratory Administrator"},
              {"last_activity_kind", n % 3 == 0 ? "COMMENT" : "STATUS"},
              {"last_activity_at", toStdString(now.addSecs(-qint64(n) * 5400).toString(Qt::ISODateWithMs))},
              {"context", Json::array({Json{{"label_key", "myWorkContextFacility"}, {"value", "Central laboratory"}},
                                       Json{{"label_key", "task_kind"}, {"value", shape.type}}})}};
    // Items 3, 10, 17 and so on have no due date. The others fall between four days back and six
    // days ahead, plus an hour: item 1 is overdue (1 - 4 = -3 days), and item 4 is due one hour
    // after seeding.
    if (n % 7 != 3) item["due_at"] = toStdString(now.addSecs(qint64(n % 11 - 4) * 86400 + 3600).toString(Qt::ISODateWithMs));
    // The remainder by 101 keeps the value within 0 to 100: item 7 gets 91 and item 13 gets 68.
    if (n % 6 == 1) item["progress"] = (n * 13) % 101;
    if (n % 4 == 2)
        item["context"].push_back({{"label_key", "myWorkContextPatient"}, {"value", "P-" + std::to_string(5000 + n)}});
    // A third assigned to the technician, a third to the administrator, a
    // third waiting in the shared queue of both.
    if (n % 3 == 0) {
        item["assignee_user_uuid"] = kTechnician;
        item["assignee_display"] = "Laboratory Technician";
    } else if (n % 3 == 1) {
        item["assignee_user_uuid"] = kAdmin;
        item["assignee_display"] = "Demo Administrator";
    }
    // Set on assigned items too, so both users remain candidates whoever holds the item.
    item["candidate_user_uuids"] = ids({kAdmin, kTechnician});
    // Must come after the assignee is set, because it copies that value. An unassigned item such
    // as number 5 is IN_PROGRESS yet gets no claimant.
    if (status == "IN_PROGRESS" && item.contains("assignee_user_uuid")) item["claimed_by_user_uuid"] = item["assignee_user_uuid"];
    // Items outside these two selections have no such key at all, rather than an empty list. Item
    // 1 is in both.
    if (n % 5 == 1) item["watcher_user_uuids"] = ids({kAdmin, kTechnician});
    if (n % 4 == 1) item["unseen_user_uuids"] = ids({kAdmin, kTechnician});
    return item;
}

Json savedView(const char* name) {
    return {{"workspace_key", "my_work"}, {"name", name},
            {"view_mode", "cards"},       {"filters", {{"provider", "APPROVALS"}, {"overdue_only", true}}},
            {"is_default", false},        {"created_at", "2026-12-01T08:00:00.000Z"}};
}

QString boardTaskId(int n) { return QStringLiteral("6f1c2a10-0000-4000-8000-0000000070%1").arg(n, 2, 10, QLatin1Char('0')); }

struct BoardTask {
    const char* number;
    const char* title;
    const char* status;
    const char* priority;
    int dueInDays;  // from the seeding day; 99: no due date
    // Null leaves the task without assignee and claimant. Otherwise it points at one of the user
    // id constants above, which last as long as the table does.
    const std::string* claimedBy;
};

// Tasks for every drop of the board (open ones to claim, claimed ones to
// release or complete) and due dates across this week and month.
const std::array<BoardTask, 8> kBoardTasks = {{
    {"TSK-0701", "Check the centrifuge log", "OPEN", "HIGH", 1, nullptr},
    {"TSK-0702", "Restock the reagent fridge", "OPEN", "NORMAL", 3, nullptr},
    {"TSK-0703", "Review the night shift results", "IN_PROGRESS", "URGENT", 0, &kLabAdmin},
    {"TSK-0704", "Label the archive boxes", "IN_PROGRESS", "LOW", 6, &kLabAdmin},
    {"TSK-0705", "Prepare the audit folder", "IN_PROGRESS", "NORMAL", 12, &kTechnician},
    {"TSK-0706", "Clean the microscope lenses", "ON_HOLD", "NORMAL", 18, nullptr},
    {"TSK-0707", "Send the monthly quality figures", "OPEN", "URGENT", -2, nullptr},
    {"TSK-0708", "Plan the training session", "OPEN", "LOW", 99, nullptr},
}};

// Copies an existing task for each row of the table and overwrites what should differ, so the
// copies keep the model's remaining fields.
void seedBoardTasks(ResourceStore& store, const QDateTime& now) {
    const std::optional<ResourceRow> model = store.find(QLatin1String(tasks::kTasks), tasks::demo_tasks::openForTechnician, {});
    // Without the model there is nothing to copy, and if the first board task exists the set was
    // seeded before. In both cases the store is left as it is.
    if (!model || store.find(QLatin1String(tasks::kTasks), boardTaskId(1), {}).has_value()) return;
    for (std::size_t i = 0; i < kBoardTasks.size(); ++i) {
        const BoardTask& shape = kBoardTasks[i];
        ResourceRow row = *model;
        row.id = boardTaskId(int(i) + 1);
        Json& d = row.document;
        d["uuid"] = toStdString(row.id);
        d["task_number"] = shape.number;
        d["title"] = shape.title;
        d["status"] = shape.status;
        d["priority"] = shape.priority;
        d["task_kind"] = "MANUAL";
        // Links, comments and activity belong to the model task, so they are emptied or every copy
        // would show the same history.
        d["object_links"] = Json::array();
        d["comments"] = Json::array();
        d["activity"] = Json::array();
        // 99 marks a task without a due date. The key has to be erased, as the copy may carry the
        // model's own date. A negative count gives a past date, so TSK-0707 is already two days
        // overdue.
        if (shape.dueInDays == 99)
            d.erase("due_at");
        else
            d["due_at"] = toStdString(now.addDays(shape.dueInDays).toString(Qt::ISODateWithMs));
        d["candidate_user_uuids"] = ids({kTechnician, kLabAdmin});
        // Both keys are removed first, so an unclaimed task does not inherit the model's holder.
        // TSK-0703 then gets the laboratory administrator in both, and TSK-0706 stays without
        // either.
        d.erase("assignee_user_uuid");
        d.erase("claimed_by_user_uuid");
        if (shape.claimedBy != nullptr) {
            d["assignee_user_uuid"] = *shape.claimedBy;
            d["claimed_by_user_uuid"] = *shape.claimedBy;
        }
        store.insert(row);
    }
}

}  // namespace

void seedDemoMyWork(SandboxServer& server) {
    // Runs before the check on the items below, whose early return would otherwise keep the board
    // tasks from being added to a store that already has the items.
    seedBoardTasks(server.resources(), QDateTime::currentDateTimeUtc());
    ResourceStore& store = server.resources();
    // Item 1 stands for the whole set: when it exists, neither the items nor the saved views are
    // written again.
    if (store.find(QLatin1String(kItems), demoId(1), {}).has_value()) return;
    // One moment is shared by all items, so their due dates and activity times keep exact
    // distances from each other.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Without the laboratory's records there is nothing for the items to name.
    const DemoRecords records = demoRecords(store);
    if (records.complete()) {
        // Provider, status and title repeat after 24 numbers, so 72 items make three full rounds,
        // with records, due dates and progress varying between them.
        for (int n = 1; n <= 72; ++n) {
            insertDemoRow(store, kItems, demoId(n), demoItem(n, now, records), demo::laboratoryFacilityId);
        }
    }
    // The views do not depend on laboratory records, so they are stored even when no items were.
    // Each user gets a copy of the same view, with the user's id as the row's parent.
    const std::array<std::pair<int, std::string>, 2> owners = {{{80, kAdmin}, {81, kTechnician}}};
    for (const auto& [n, owner] : owners) {
        ResourceRow row;
        row.collection = QLatin1String(kSavedViews);
        row.id = demoId(n);
        row.tenant = demo::tenantId;
        row.parent = toQString(owner);
        row.document = savedView("Overdue approvals");
        store.insert(row);
    }
}

}  // namespace nuvra::sandbox::my_work

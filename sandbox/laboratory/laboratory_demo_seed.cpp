/*
 * Writes the demo laboratory's requests, visits and external parties into the resource store.
 * seedLaboratoryDemo returns at once if the first demo request exists; otherwise it seeds the
 * history, then eight hand-written requests, 32 generated ones, further collection visits and two
 * parties. The small builders return Json documents and leave the store alone, while put writes
 * them under the right facility. The documents refer to each other by ids and barcodes repeated as
 * text, so these strings have to agree across the builders.
 */
#include "sandbox/laboratory/laboratory_demo_seed.h"

#include "sandbox/demo_rows.h"
#include "sandbox/demo_seed.h"
#include "sandbox/laboratory/laboratory_history_seed.h"
#include "sandbox/laboratory/laboratory_visit_seed.h"
#include "sandbox/resource_store.h"
#include "sandbox/sandbox_server.h"

#include <QCryptographicHash>
#include <QDateTime>

#include <iterator>

namespace nuvra::sandbox::laboratory {
namespace {

// A 1x1 blue PNG: the printed document shows the laboratory's logo.
constexpr char kLogo[] = "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNkYPhfDwAChwGA60e6kgAAAABJRU5ErkJggg==";

// Intake and processing are two separate states of one request. testStatus applies to both of its
// tests, samples adds one accepted sample, and field turns the delivery mode to field collection
// and makes seedLaboratoryDemo add a visit and tasks.
struct DemoRequest {
    const char* id;
    const char* number;
    const char* intake;
    const char* processing;
    const char* testStatus;  // "" : no tests yet
    bool samples;
    bool field;
};

// The rows keep the flags in step with the states: only APPROVED requests have a test status, and
// samples is true only where processing has moved past NOT_RECEIVED. Each id has the full 36
// characters, which requestOf relies on when it cuts the print token out of it.
constexpr DemoRequest kDemo[] = {
    {"6f1c2a10-0000-4000-8000-00000000a001", "LAB-2026-0001", "DRAFT", "NOT_RECEIVED", "", false, false},
    {"6f1c2a10-0000-4000-8000-00000000a002", "LAB-2026-0002", "PENDING_APPROVAL", "NOT_RECEIVED", "", false, false},
    {"6f1c2a10-0000-4000-8000-00000000a003", "LAB-2026-0003", "APPROVED", "NOT_RECEIVED", "WAITING_SAMPLE", false, false},
    {"6f1c2a10-0000-4000-8000-00000000a004", "LAB-2026-0004", "APPROVED", "RECEIVED", "READY_FOR_EXECUTION", true, false},
    {"6f1c2a10-0000-4000-8000-00000000a005", "LAB-2026-0005", "APPROVED", "IN_PROGRESS", "IN_PROGRESS", true, false},
    {"6f1c2a10-0000-4000-8000-00000000a006", "LAB-2026-0006", "APPROVED", "REPORT_ISSUED", "COMPLETED", true, false},
    {"6f1c2a10-0000-4000-8000-00000000a007", "LAB-2026-0007", "REJECTED", "NOT_RECEIVED", "", false, false},
    {"6f1c2a10-0000-4000-8000-00000000a008", "LAB-2026-0008", "APPROVED", "NOT_RECEIVED", "WAITING_SAMPLE", false, true},
};

// Returns the SHA-256 of both texts joined, as lowercase hex. Because the previous hash goes in
// first, changing one entry changes the hash of every later one.
std::string hashOf(const std::string& previous, const std::string& entry) {
    return QCryptographicHash::hash(QByteArray::fromStdString(previous + entry), QCryptographicHash::Sha256)
        .toHex()
        .toStdString();
}

// Builds the custody log as a hash chain. For LAB-2026-0004 the first hash covers
// "LAB-2026-0004-S01RECEIVED", and the second covers that hex text followed by
// "LAB-2026-0004-S01ACCEPTED". Only barcode and action are hashed, not the actor or the timestamp,
// and the order of the actions is part of the result.
Json samplesOf(const DemoRequest& demo) {
    const std::string barcode = std::string(demo.number) + "-S01";
    Json logs = Json::array();
    std::string previous;
    for (const char* action : {"RECEIVED", "ACCEPTED"}) {
        const std::string entry = barcode + action;
        previous = hashOf(previous, entry);
        logs.push_back({{"id", barcode + "-" + action},
                        {"action", action},
                        {"actor_user_id", "6f1c2a10-0000-4000-8000-000000001003"},
                        {"actor_display_name", "Laboratory Technician"},
                        {"timestamp", "2026-03-02T09:00:00Z"},
                        {"entry_hash", previous}});
    }
    return Json::array({{{"uuid", "s-" + std::string(demo.id)},
                         {"barcode", barcode},
                         {"request_uuid", demo.id},
                         {"request_number", demo.number},
                         {"sample_type_code", "CONCRETE_CUBE"},
                         {"container_type_code", "MOULD"},
                         {"status", "ACCEPTED"},
                         {"custody_logs", logs}}});
}

// The demo requests' tests, named in both languages as new requests' lines are.
struct DemoTestName {
    const char* code;
    const char* nameEn;
    const char* nameAr;
};

// The order matters: requestOf takes the first two entries and hubRequestOf the first one to
// three, so it needs at least three here. The codes of the first two also stand as
// target_test_codes in the collection tasks.
constexpr DemoTestName kDemoTestNames[] = {
    {"CONC-CUBE", "Concrete cube compressive strength", "مقاومة الضغط لمكعبات الخرسانة"},
    {"SLUMP", "Slump test", "فحص الهطول"},
    {"AGG-GRAD", "Aggregate grading", "تدرج الركام"},
};

// Each request gets the same two items, whatever its state. The visit and task lists start out
// empty; for the field request the caller fills them in before it stores the document.
Json requestOf(const DemoRequest& demo, const QString& createdAt) {
    Json items = Json::array();
    Json tests = Json::array();
    const DemoTestName kinds[] = {kDemoTestNames[0], kDemoTestNames[1]};
    // The binding goes by position, not by name: code, English name, Arabic name. All three fields
    // have the same type, so reordering them in DemoTestName would swap the names without a
    // compile error.
    for (const auto& [code, name, nameAr] : kinds) {
        items.push_back({{"uuid", std::string(demo.id) + "-" + code},
                         {"request_id", demo.id},
                         {"laboratory_test_code", code},
                         {"test_name_en", name},
                         {"test_name_ar", nameAr},
                         {"priority", "ROUTINE"},
                         {"expected_samples_count", 3}});
        // An empty status starts with the terminating null character, so the request has items but
        // no tests. The barcode listed in a test has to match the one samplesOf builds, the
        // request number plus "-S01".
        if (*demo.testStatus) {
            tests.push_back(
                {{"uuid", std::string("t-") + demo.id + "-" + code},
                 {"laboratory_test_code", code},
                 {"request_number", demo.number},
                 {"test_name_en", name},
                 {"status", demo.testStatus},
                 {"expected_samples_count", 3},
                 {"sample_barcodes", demo.samples ? Json::array({std::string(demo.number) + "-S01"}) : Json::array()}});
        }
    }
    // In the print token, demo.id + 28 is pointer arithmetic: it skips 28 characters of the id and
    // keeps the last eight. The id ending in 00000000a001 gives IDV-REQ-0000a001. An id shorter
    // than 28 characters would read past its end.
    return {{"id", demo.id},
            {"request_number", demo.number},
            {"tenant_id", toStdString(demo::tenantId)},
            {"facility_id", toStdString(demo::laboratoryFacilityId)},
            {"facility_name", "Central Laboratory"},
            {"facility_logo_base64", kLogo},
            {"customer_organization_name", "Northern Roads Directorate"},
            {"requester_user_id", "6f1c2a10-0000-4000-8000-000000001002"},
            {"requester_user_name", "Laboratory Administrator"},
            {"source_application", "external"},
            {"project_name", "Ring road bridge"},
            {"specialization_snapshot", "engineering"},
            {"dynamic_form_data", Json::object()},
            {"sample_delivery_mode", demo.field ? "FIELD_COLLECTION" : "CUSTOMER_DELIVERY"},
            {"intake_status", demo.intake},
            {"processing_status", demo.processing},
            {"items", items},
            {"tests", tests},
            {"samples", demo.samples ? samplesOf(demo) : Json::array()},
            {"collection_visits", Json::array()},
            {"collection_tasks", Json::array()},
            {"attachments", Json::array()},
            {"print_token", std::string("IDV-REQ-") + (demo.id + 28)},
            {"created_at", toStdString(createdAt)}};
}

// Tasks of the field-collected request that stand at the later steps of
// reception: two handed over, one of them partly received.
Json handedOverTaskOf(const char* id, const char* number) {
    return Json{{"uuid", id},
                {"task_number", number},
                {"status", "HANDED_OVER"},
                {"assigned_team_id", "field-team-1"},
                {"assigned_workgroup_name", "Field sampling team"},
                {"location_address", "Ring road, pier 7"},
                {"expected_samples_count", 4},
                {"target_test_codes", {"CONC-CUBE", "SLUMP"}},
                {"members", Json::array()}};
}

// The source task id is that of CT-0522, the second handed-over task in seedLaboratoryDemo. This
// link makes that task partly received, with one sample of the four expected, while CT-0521 has
// none. Change the id in both places or the sample loses its task.
Json partlyReceivedSample(const DemoRequest& demo) {
    return {{"uuid", "6f1c2a10-0000-4000-8000-000000005211"},
            {"barcode", std::string(demo.number) + "-S01"},
            {"request_uuid", demo.id},
            {"request_number", demo.number},
            {"sample_type_code", "CONCRETE_CUBE"},
            {"container_type_code", "MOULD"},
            {"source_collection_task_uuid", "6f1c2a10-0000-4000-8000-000000005203"}};
}

// More requests for the hub's periods, filters and paging: every status and
// both delivery modes, created today, this week, this month and earlier
// (relative to the day the demo data is written).
Json hubRequestOf(int n, const QDateTime& now) {
    struct Shape {
        const char* intake;
        const char* processing;
    };
    static constexpr Shape kShapes[] = {
        {"PENDING_APPROVAL", "NOT_RECEIVED"},
        {"APPROVED", "NOT_RECEIVED"},
        {"APPROVED", "RECEIVED"},
        {"APPROVED", "IN_PROGRESS"},
        {"APPROVED", "REPORT_ISSUED"},
        {"REJECTED", "NOT_RECEIVED"},
        {"DRAFT", "NOT_RECEIVED"},
        {"SUBMITTED", "NOT_RECEIVED"},
        {"CANCELLED", "NOT_RECEIVED"},
        {"COMPLETED", "COMPLETED"},
    };
    // Age in days, picked by n. The 32 requests run through the 16 entries twice; the three zeros
    // put six of them on today (n = 1, 2, 16, 17, 18 and 32), and the oldest lie 60 days back.
    static constexpr int kDaysBack[] = {0, 0, 0, 1, 2, 3, 4, 6, 9, 12, 16, 20, 27, 34, 45, 60};
    static constexpr const char* kCustomers[] = {"Northern Roads Directorate", "Al-Rafidain Construction",
                                                 "Tigris Consulting Engineers", "Basra Water Authority"};
    static constexpr const char* kProjects[] = {"Ring road bridge", "Airport apron", "Water treatment plant",
                                                "School building 14", "Flood wall section B"};
    // Each table wraps at its own length, so the values mix. n = 5 gives REJECTED, created three
    // days back, for the first project. n = 1 and n = 17 are both of today but differ in state,
    // APPROVED and SUBMITTED, because the shapes repeat after 10 and the days after 16.
    const Shape& shape = kShapes[n % std::size(kShapes)];
    // n is padded to two digits, so 5 ends the id in 4105 and gives LAB-2026-0105, clear of the
    // hand-written 0001 to 0008. From 100 on, the id would grow beyond 36 characters.
    const std::string id = QStringLiteral("6f1c2a10-0000-4000-8000-0000000041%1").arg(n, 2, 10, QLatin1Char('0')).toStdString();
    const std::string number = QStringLiteral("LAB-2026-01%1").arg(n, 2, 10, QLatin1Char('0')).toStdString();
    const QDateTime created = now.addDays(-kDaysBack[n % std::size(kDaysBack)]);
    Json items = Json::array();
    const DemoTestName* kinds = kDemoTestNames;
    // A request has one to three items. n = 5 has three, expecting 3, 1 and 2 samples. Where n
    // divides by 3 there is a single item, and those same requests are the field collections.
    for (int k = 0; k <= n % 3; ++k) {
        items.push_back({{"uuid", id + "-" + kinds[k].code},
                         {"request_id", id},
                         {"laboratory_test_code", kinds[k].code},
                         {"test_name_en", kinds[k].nameEn},
                         {"test_name_ar", kinds[k].nameAr},
                         {"priority", "ROUTINE"},
                         {"expected_samples_count", 1 + (n + k) % 3}});
    }
    Json request{{"id", id},
                 {"request_number", number},
                 {"tenant_id", toStdString(demo::tenantId)},
                 {"facility_id", toStdString(demo::laboratoryFacilityId)},
                 {"facility_name", "Central Laboratory"},
                 {"customer_organization_name", kCustomers[n % std::size(kCustomers)]},
                 {"source_application", "external"},
                 {"project_name", kProjects[n % std::size(kProjects)]},
                 {"specialization_snapshot", "engineering"},
                 {"dynamic_form_data", Json::object()},
                 {"sample_delivery_mode", n % 3 == 0 ? "FIELD_COLLECTION" : "CUSTOMER_DELIVERY"},
                 {"intake_status", shape.intake},
                 {"processing_status", shape.processing},
                 {"items", items},
                 {"tests", Json::array()},
                 {"samples", Json::array()},
                 {"collection_visits", Json::array()},
                 {"collection_tasks", Json::array()},
                 {"attachments", Json::array()},
                 {"print_token", QStringLiteral("IDV-REQ-H%1").arg(n, 3, 10, QLatin1Char('0')).toStdString()},
                 {"created_at", created.toUTC().toString(Qt::ISODate).toStdString()}};
    // Every fourth request carries a customer reference, starting with n = 1 as REF-301; the
    // others lack the key altogether.
    if (n % 4 == 1) request["incoming_reference_number"] = "REF-" + std::to_string(300 + n);
    return request;
}

// External parties are stored without a facility, and everything else under the laboratory's.
// Wrapping kParties in a string_view makes the comparison go by content; two plain char pointers
// would be compared by address.
void put(ResourceStore& store, const char* collection, const std::string& id, const Json& document) {
    insertDemoRow(store, collection, toQString(id), document,
                  collection == std::string_view(kParties) ? QString() : demo::laboratoryFacilityId);
}

}  // namespace

void seedLaboratoryDemo(SandboxServer& server) {
    ResourceStore& store = server.resources();
    // The first demo request stands for the whole set, so later runs leave all rows alone. The
    // empty scope looks it up without naming a facility. With another id in kDemo[0], a store
    // already filled would be seeded again.
    if (store.find(QLatin1String(kRequests), QLatin1String(kDemo[0].id), ResourceScope{})) return;
    // Written first, the finished work lists after the demo's open requests,
    // which are this morning's work.
    seedLaboratoryHistory(server);
    // Takes the store's clock, goes back one hour and drops the milliseconds: 10:30:00.000 becomes
    // 09:30:00 in UTC. All eight hand-written requests share this creation time.
    const QString openedAt =
        QDateTime::fromString(store.timestampNow(), Qt::ISODateWithMs).addSecs(-3600).toUTC().toString(Qt::ISODate);
    for (const DemoRequest& demo : kDemo) {
        Json request = requestOf(demo, openedAt);
        if (demo.field) {
            // This task is copied into both the visit and the request's own task list. Json holds
            // values, not references, so it has to be complete before either copy is made.
            const Json task{{"uuid", "task-" + std::string(demo.id)},
                            {"task_number", "CT-0001"},
                            {"status", "ASSIGNED"},
                            {"assigned_team_id", "field-team-1"},
                            {"assigned_workgroup_name", "Field sampling team"},
                            {"location_address", "Ring road, pier 4"},
                            {"expected_samples_count", 6},
                            {"target_test_codes", {"CONC-CUBE", "SLUMP"}},
                            {"members", Json::array()}};
            const Json visit{{"uuid", "visit-" + std::string(demo.id)},
                             {"visit_number", "CV-0001"},
                             {"status", "SCHEDULED"},
                             {"preferred_datetime", "2026-03-05T09:00:00"},
                             {"time_slot_code", "MORNING"},
                             {"site_address", "Ring road, pier 4"},
                             {"laboratory_request_uuid", demo.id},
                             {"laboratory_request_number", demo.number},
                             {"project_name", "Ring road bridge"},
                             {"customer_organization_name", "Northern Roads Directorate"},
                             {"target_tests", Json::array()},
                             {"appointments", Json::array()},
                             {"collection_tasks", Json::array({task})}};
            // The visit is kept twice, inside the request and as a row of its own in kVisits, with
            // the same uuid. Neither follows a later change to the other.
            request["collection_visits"] = Json::array({visit});
            request["collection_tasks"] = Json::array({task, handedOverTaskOf("6f1c2a10-0000-4000-8000-000000005202", "CT-0521"),
                                                       handedOverTaskOf("6f1c2a10-0000-4000-8000-000000005203", "CT-0522")});
            // Replaces the empty list from requestOf, since this row has samples set to false. It
            // has to happen before the request is put into the store below.
            request["samples"] = Json::array({partlyReceivedSample(demo)});
            put(store, kVisits, visit.at("uuid").get<std::string>(), visit);
        }
        put(store, kRequests, demo.id, request);
    }
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Counting starts at 1, and 32 is two full passes through the day offsets. These requests are
    // dated from the system clock in UTC, read once so that all offsets start from the same
    // moment.
    for (int n = 1; n <= 32; ++n) {
        const Json request = hubRequestOf(n, now);
        put(store, kRequests, request.at("id").get<std::string>(), request);
    }
    seedCollectionVisitDemo(store, QDate::currentDate());
    // The uuid in each document repeats the row id. The two names are spelled as in kCustomers, so
    // these parties also appear as customers of generated requests.
    put(store, kParties, "6f1c2a10-0000-4000-8000-00000000b001",
        {{"uuid", "6f1c2a10-0000-4000-8000-00000000b001"}, {"name", "Al-Rafidain Construction"}});
    put(store, kParties, "6f1c2a10-0000-4000-8000-00000000b002",
        {{"uuid", "6f1c2a10-0000-4000-8000-00000000b002"}, {"name", "Tigris Consulting Engineers"}});
}

}  // namespace nuvra::sandbox::laboratory

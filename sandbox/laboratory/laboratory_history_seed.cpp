/*
 * Fills the request, sample and test collections with finished demo work, dated back from the
 * store's current time. A single running index drives everything: ids, request number, project,
 * customer, durations, lateness and rejection are arithmetic on it, so the same index gives the
 * same record apart from its dates. For each index the moments are worked out first, then the
 * sample and test are built from them, then the request that embeds both. The three are inserted
 * as separate rows, and a marker checked at the start keeps a second call from adding them again.
 */
#include "sandbox/laboratory/laboratory_history_seed.h"

#include "sandbox/demo_rows.h"
#include "sandbox/demo_seed.h"
#include "sandbox/laboratory/laboratory_access.h"
#include "sandbox/laboratory/laboratory_demo_seed.h"
#include "sandbox/resource_store.h"
#include "sandbox/sandbox_server.h"

#include <QDateTime>

namespace nuvra::sandbox::laboratory {
namespace {

struct HistoryTest {
    const char* code;
    const char* nameEn;
    const char* nameAr;
};

// Rows are picked by position, so inserting, removing or reordering one changes which test each
// seeded request gets.
constexpr HistoryTest kHistoryTests[] = {
    {"CONC-CUBE", "Concrete cube compressive strength", "مقاومة الضغط لمكعبات الخرسانة"},
    {"SLUMP", "Slump test", "فحص الهطول"},
    {"AGG-GRAD", "Aggregate grading", "تدرج الركام"},
    {"SOIL-CBR", "California bearing ratio", "نسبة تحمل كاليفورنيا"},
    {"ASPH-MARSHALL", "Marshall stability", "ثبات مارشال"},
    {"WATER-PH", "Water pH", "الأس الهيدروجيني للماء"},
    {"SIEVE", "Sieve analysis", "التحليل المنخلي"},
    {"ABRASION", "Los Angeles abrasion", "تآكل لوس أنجلوس"},
    {"CORE-STR", "Core compressive strength", "مقاومة ضغط اللباب"},
    {"DENSITY", "Field density", "الكثافة الحقلية"},
    {"STEEL-TENSILE", "Rebar tensile strength", "شد حديد التسليح"},
};
constexpr int kHistoryTestCount = int(sizeof(kHistoryTests) / sizeof(kHistoryTests[0]));
// Both arrays are indexed with index % 3, so their length is tied to that number. The shared index
// also pairs them: "Airport apron" goes with the third customer.
constexpr const char* kProjects[] = {"Ring road bridge", "Euphrates crossing", "Airport apron"};
constexpr const char* kCustomers[] = {"Northern Roads Directorate", "Al-Rafidain Construction", "Tigris Consulting Engineers"};

std::string at(const QDateTime& moment) { return toStdString(moment.toString(Qt::ISODate)); }
// The product is formed before the cast, so half hours survive: 1.5 becomes 5400 seconds.
QDateTime afterHours(const QDateTime& from, double hours) { return from.addSecs(qint64(hours * 3600)); }

// The ids of one finished request, its sample and its test.
std::string idOf(int number) {
    // Four padded digits complete the last group of the uuid to twelve characters, so numbers have
    // to stay below 10000. Index 7 gives an id ending in 0007, its sample 5007 and its test 7007.
    return toStdString(QStringLiteral("6f1c2a10-0000-4000-8000-0000000d%1").arg(number, 4, 10, QLatin1Char('0')));
}
// These offsets keep the three kinds of id apart. The seeding loop reaches index 179, well below
// the first sample id.
constexpr int kSampleIds = 5000;
constexpr int kTestIds = 7000;

// The moments of one finished test, from its request to its completion.
struct Moments {
    QDateTime created, collected, received, accepted, scheduled, measured, verified, completed, due;
};

// Each moment builds on the one before, so the order of the steps holds for any index; the
// remainders only vary the gaps. Index 7 is received after 8 hours, accepted after 9.5, measured
// after 26.5 and completed after 31.5, past its 24 hour limit. The total runs from 19 to at most
// 38 hours, so the 96 hour limit is met.
Moments momentsOf(const QDateTime& created, int index) {
    Moments m;
    m.created = created;
    m.collected = afterHours(created, 4);
    m.received = afterHours(m.collected, 2 + index % 5);
    m.accepted = afterHours(m.received, 1 + (index % 3) * 0.5);
    m.scheduled = afterHours(m.accepted, 2);
    m.measured = afterHours(m.scheduled, 6 + (index % 4) * 3);
    m.verified = afterHours(m.measured, 3 + index % 6);
    m.completed = afterHours(m.verified, 1);
    // Every seventh test was due within a day, which it missed.
    m.due = afterHours(created, index % 7 == 0 ? 24 : 96);
    return m;
}

// A rejected sample was still received, so it keeps received_at and its RECEIVED custody entry.
// The rejection takes the moment at which the sample would have been accepted.
Json sampleOf(int index, const std::string& requestId, const std::string& number, const Moments& m, bool rejected) {
    const QString actor = demo::users::technician;
    const QString actorName = QStringLiteral("Laboratory Technician");
    Json sample{{"uuid", idOf(kSampleIds + index)},
                {"barcode", number + "-S01"},
                {"request_uuid", requestId},
                {"request_number", number},
                {"project_name", kProjects[index % 3]},
                {"sample_type_code", "CONCRETE_CUBE"},
                {"container_type_code", "MOULD"},
                {"status", rejected ? "REJECTED" : "ACCEPTED"},
                {"collected_at", at(m.collected)},
                {"received_at", at(m.received)}};
    appendCustody(sample, QStringLiteral("RECEIVED"), actor, actorName, toQString(at(m.received)));
    if (rejected) {
        sample["rejection_reason_code"] = "DAMAGED";
        appendCustody(sample, QStringLiteral("REJECTED"), actor, actorName, toQString(at(m.accepted)));
    } else {
        appendCustody(sample, QStringLiteral("ACCEPTED"), actor, actorName, toQString(at(m.accepted)));
    }
    return sample;
}

// The barcode has to be formed as in sampleOf, since it is what names the sample here.
Json testOf(int index, const HistoryTest& kind, const std::string& requestId, const std::string& number, const Moments& m,
            bool rejected) {
    Json test{{"uuid", idOf(kTestIds + index)},
              {"laboratory_test_code", kind.code},
              {"test_definition_code", kind.code},
              {"test_name_en", kind.nameEn},
              {"test_name_ar", kind.nameAr},
              {"request_uuid", requestId},
              {"request_number", number},
              {"project_name", kProjects[index % 3]},
              {"status", rejected ? "CANCELLED" : "COMPLETED"},
              {"expected_samples_count", 1},
              {"usable_samples_count", rejected ? 0 : 1},
              {"sample_barcodes", Json::array({number + "-S01"})},
              {"created_at", at(m.created)},
              {"due_at", at(m.due)}};
    // A cancelled test gets none of the later times, so it has no completion to be counted by; its
    // creation and due time remain.
    if (!rejected) {
        test["accepted_at"] = at(m.accepted);
        test["scheduled_at"] = at(m.scheduled);
        test["measured_at"] = at(m.measured);
        test["verified_at"] = at(m.verified);
        test["completed_at"] = at(m.completed);
    }
    return test;
}

// The sample and test are embedded as copies of the rows stored separately. A later change to one
// of those rows does not by itself reach the copy in the request.
Json requestOf(int index, const HistoryTest& kind, const std::string& number, const Moments& m, bool rejected, const Json& sample,
               const Json& test) {
    const std::string id = idOf(index);
    return {{"id", id},
            {"request_number", number},
            {"tenant_id", toStdString(demo::tenantId)},
            {"facility_id", toStdString(demo::laboratoryFacilityId)},
            {"facility_name", "Central Laboratory"},
            {"customer_organization_name", kCustomers[index % 3]},
            {"source_application", "external"},
            {"project_name", kProjects[index % 3]},
            {"specialization_snapshot", "engineering"},
            {"dynamic_form_data", Json::object()},
            {"sample_delivery_mode", "CUSTOMER_DELIVERY"},
            {"intake_status", rejected ? "CANCELLED" : "COMPLETED"},
            {"processing_status", rejected ? "NOT_RECEIVED" : "COMPLETED"},
            {"items", Json::array({{{"uuid", id + "-" + kind.code},
                                    {"request_id", id},
                                    {"laboratory_test_code", kind.code},
                                    {"test_name_en", kind.nameEn},
                                    {"test_name_ar", kind.nameAr},
                                    {"priority", "ROUTINE"},
                                    {"expected_samples_count", 1}}})},
            {"tests", Json::array({test})},
            {"samples", Json::array({sample})},
            {"collection_visits", Json::array()},
            {"collection_tasks", Json::array()},
            {"attachments", Json::array()},
            {"print_token", "IDV-REQ-" + number},
            {"created_at", at(m.created)}};
}

}  // namespace

void seedLaboratoryHistory(SandboxServer& server) {
    // The marker has its own "/history" suffix, so it is distinct from one kept under the plain
    // collection name.
    if (!firstDemoSeeding(server.resources(), QLatin1String(kRequests) + QStringLiteral("/history"))) return;
    // The clock is the resource store's and not the system's, so the seeded dates agree with the
    // other times the store gives out.
    const QDateTime now = QDateTime::fromString(server.resources().timestampNow(), Qt::ISODateWithMs).toUTC();
    Caller system;
    system.tenant = demo::tenantId;
    system.organization = demo::organizationId;
    int index = 0;
    // The days run from the oldest to yesterday, so the index grows with the date. The last tests
    // can still end after the moment of seeding: index 178 starts yesterday at 08:00 and takes
    // 32.5 hours.
    for (int day = 89; day >= 1; --day) {
        // A day gets one to three requests, at 08:00, 10:00 and 12:00 UTC: day 89 gets three, day
        // 87 one.
        for (int k = 0; k <= day % 3; ++k) {
            ++index;
            // Steps of 3 within a table of 11 keep the tests of one day different: day 89 gives
            // 623 % 11 = 7, then 10, then 2.
            const HistoryTest& kind = kHistoryTests[(day * 7 + k * 3) % kHistoryTestCount];
            const Moments m = momentsOf(QDateTime(now.date().addDays(-day), QTime(8 + 2 * k, 0), Qt::UTC), index);
            // Every thirteenth sample was rejected at acceptance: its test never ran.
            const bool rejected = index % 13 == 0;
            const std::string number = toStdString(QStringLiteral("LAB-H-%1").arg(index, 4, 10, QLatin1Char('0')));
            const std::string requestId = idOf(index);
            const Json sample = sampleOf(index, requestId, number, m, rejected);
            const Json test = testOf(index, kind, requestId, number, m, rejected);
            insertRow(server, kRequests, system, demo::laboratoryFacilityId,
                      requestOf(index, kind, number, m, rejected, sample, test));
            insertRow(server, kSamples, system, demo::laboratoryFacilityId, sample);
            insertRow(server, kTests, system, demo::laboratoryFacilityId, test);
        }
    }
}

}  // namespace nuvra::sandbox::laboratory

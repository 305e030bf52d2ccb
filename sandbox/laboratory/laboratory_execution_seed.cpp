/*
 * Fills the store with five demo tests in different states of work, with stages, barcodes and due
 * times. All times are offsets from one reading of the store's clock, so what is overdue or still
 * to come looks the same whenever the seed runs. baseTest and stage supply the common shape,
 * multiStageTest builds the most detailed row, and seedExecutionDemoTests adds the rest and
 * inserts them all. A repeated run finds the multi-stage row and leaves the store alone.
 */
#include "sandbox/laboratory/laboratory_execution_seed.h"

#include "sandbox/access_guard.h"
#include "sandbox/demo_seed.h"
#include "sandbox/laboratory/laboratory_access.h"
#include "sandbox/resource_store.h"
#include "sandbox/sandbox_server.h"

#include <QDateTime>

namespace nuvra::sandbox::laboratory {
namespace {

// Both the id of the multi-stage row and the mark by which the seed recognises that it has already
// run.
constexpr char kMultiStage[] = "6f1c2a10-0000-4000-8000-000000004902";

// Gives the time so many minutes after now, or before it when negative, as ISO text in whole
// seconds: -125 is two hours and five minutes ago, 1440 one day ahead.
std::string at(const QDateTime& now, qint64 minutes) { return toStdString(now.addSecs(minutes * 60).toString(Qt::ISODate)); }

// Starts a test with three expected samples, none usable and no barcodes; callers overwrite what
// differs. One code fills both code fields. There is no due time here, so a row has one only if
// its caller sets it.
Json baseTest(const char* id, const char* code, const char* nameEn, const char* nameAr, const char* number, const char* status) {
    return {{"uuid", id},
            {"laboratory_test_code", code},
            {"test_name_en", nameEn},
            {"test_name_ar", nameAr},
            {"test_definition_code", code},
            {"request_number", number},
            {"project_name", "Ring road bridge"},
            {"status", status},
            {"expected_samples_count", 3},
            {"usable_samples_count", 0},
            {"sample_barcodes", Json::array()}};
}

// Offset, unit and anchor are stored as given, and nothing is calculated from them. The caller
// passes matching scheduled and due times, already formatted by at().
Json stage(const char* code, const char* nameEn, const char* nameAr, qint64 offset, const char* unit, const char* from,
           const char* status, const char* barcode, const std::string& scheduled, const std::string& due) {
    return {{"stage_code", code},     {"stage_name_en", nameEn},   {"stage_name_ar", nameAr},
            {"offset_value", offset}, {"offset_unit", unit},       {"offset_from", from},
            {"status", status},       {"sample_barcode", barcode}, {"scheduled_at", scheduled},
            {"due_at", due}};
}

Json multiStageTest(const QDateTime& now) {
    Json test = baseTest(kMultiStage, "CONC-CURE", "Concrete curing strength", "مقاومة الخرسانة بعد المعالجة", "LAB-2026-0005",
                         "IN_PROGRESS");
    // The start that the two stages counted from it are worked out against; moving it means moving
    // their times too.
    test["started_at"] = at(now, -125);
    test["started_by_display_name"] = "Laboratory Technician";
    test["approved_at"] = at(now, -3 * 1440);
    test["due_at"] = at(now, 10 * 1440);
    test["test_version_number"] = "2";
    test["project_part_code"] = "DECK-A";
    test["incoming_reference_number"] = "IN-2026-117";
    test["incoming_reference_date"] = "2026-03-01";
    test["turnaround"] = {{"value", 240}, {"unit", "HOURS"}};
    test["sample_barcodes"] = Json::array({"LAB-2026-0005-S01", "LAB-2026-0005-S02", "LAB-2026-0005-S03"});
    Json stages = Json::array();
    // Due two days ahead and scheduled one day before that, so it is still to come.
    Json twoDays = stage("AGE_2D", "Two-day break", "كسر بعمر يومين", 2, "DAYS", "SAMPLE_COLLECTION", "SCHEDULED",
                         "LAB-2026-0005-S03", at(now, 1440), at(now, 2 * 1440));
    // The second reminder has no offset_unit, so readers of this row meet both forms.
    twoDays["reminder_configs"] = Json::array({{{"offset_value", -2}, {"offset_unit", "HOURS"}}, {{"offset_value", 1}}});
    stages.push_back(twoDays);
    // 90 minutes after a start 125 minutes ago is 35 minutes ago, hence -35.
    Json ninety = stage("SETTING_90", "Initial setting", "زمن الشك الابتدائي", 90, "MINUTES", "TEST_STARTED", "VERIFIED",
                        "LAB-2026-0005-S01", at(now, -35), at(now, -35));
    stages.push_back(ninety);
    // Three hours are 180 minutes; less the 125 already gone, 55 remain until it is due.
    Json threeHours = stage("SLUMP_3H", "Slump retention", "احتفاظ الهبوط", 3, "HOURS", "EXECUTION_STARTED", "IN_PROGRESS",
                            "LAB-2026-0005-S02", at(now, -60), at(now, 55));
    threeHours["milestone"] = {{"code", "RETENTION"}, {"waiting_for_anchor", false}};
    stages.push_back(threeHours);
    Json anchored = stage("AGE_28D", "28-day break", "كسر بعمر 28 يوماً", 28, "DAYS", "CURING_TANK", "PENDING", "",
                          at(now, 28 * 1440), at(now, 28 * 1440));
    // The event this stage counts from has not happened yet, unlike the milestone above. Its times
    // are therefore provisional, and it is marked as not overdue outright.
    anchored["milestone"] = {{"code", "CURING"}, {"waiting_for_anchor", true}};
    anchored["is_overdue"] = false;
    stages.push_back(anchored);
    test["stages"] = stages;
    return test;
}

}  // namespace

// Expects a server whose store can already be read and written. The check looks at one row only,
// so if that row exists none of the other four is added either.
void seedExecutionDemoTests(SandboxServer& server) {
    if (server.resources().find(QLatin1String(kTests), QLatin1String(kMultiStage), ResourceScope{})) return;
    // Read once and turned into UTC, so all rows share one reference time.
    const QDateTime now = QDateTime::fromString(server.resources().timestampNow(), Qt::ISODateWithMs).toUTC();
    // Carries just the tenant and organization the rows are filed under; the facility is passed
    // separately on insert.
    Caller system;
    system.tenant = demo::tenantId;
    system.organization = demo::organizationId;

    Json cancelled = baseTest("6f1c2a10-0000-4000-8000-000000004901", "SIEVE", "Sieve analysis", "التحليل المنخلي",
                              "LAB-2026-0004", "CANCELLED");
    // The cancelled test's stages will not run: they count nothing.
    cancelled["stages"] = Json::array(
        {stage("SIEVE_WASH", "Washing", "الغسل", 1, "DAYS", "SAMPLE_COLLECTION", "CANCELLED", "", at(now, -1440), at(now, 0)),
         stage("SIEVE_DRY", "Oven drying", "التجفيف بالفرن", 2, "DAYS", "SAMPLE_COLLECTION", "CANCELLED", "", at(now, -1440),
               at(now, 1440))});
    Json overdue = baseTest("6f1c2a10-0000-4000-8000-000000004903", "ABRASION", "Los Angeles abrasion", "تآكل لوس أنجلوس",
                            "LAB-2026-0004", "READY_FOR_EXECUTION");
    // One day past due while still waiting to be started, which gives the overdue tab a row.
    overdue["due_at"] = at(now, -1440);
    overdue["sample_barcodes"] = Json::array({"LAB-2026-0004-S01"});
    // A definition without stages of its own runs in the default one.
    overdue["stages"] = Json::array({stage("INITIAL", "Execution", "التنفيذ", 0, "DAYS", "SAMPLE_COLLECTION", "PENDING",
                                           "LAB-2026-0004-S01", at(now, -2 * 1440), at(now, -1440))});
    Json seven = baseTest("6f1c2a10-0000-4000-8000-000000004904", "CORE-STR", "Core compressive strength", "مقاومة ضغط اللباب",
                          "LAB-2026-0006", "READY_FOR_EXECUTION");
    Json barcodes = Json::array();
    // The fixed "C0" prefix gives C01 to C07 and suits single digits only; a tenth would read
    // C010.
    for (int i = 1; i <= 7; ++i) barcodes.push_back("LAB-2026-0006-C0" + std::to_string(i));
    seven["sample_barcodes"] = barcodes;
    // Replaces the default of three so that it agrees with the seven barcodes.
    seven["expected_samples_count"] = 7;
    seven["due_at"] = at(now, 5 * 1440);
    // The trimming stage was named in Arabic only.
    seven["stages"] = Json::array({stage("CORE_TRIM", "", "تشذيب اللباب", 1, "DAYS", "SAMPLE_COLLECTION", "SCHEDULED",
                                         "LAB-2026-0006-C01", at(now, 1440), at(now, 2 * 1440)),
                                   stage("CORE_CAP", "Core capping", "تسوية سطح اللباب", 2, "DAYS", "SAMPLE_COLLECTION",
                                         "MEASURED", "LAB-2026-0006-C02", at(now, -1440), at(now, 1440))});
    Json waiting = baseTest("6f1c2a10-0000-4000-8000-000000004905", "DENSITY", "Field density", "الكثافة الحقلية",
                            "LAB-2026-0003", "WAITING_SAMPLE");
    // One usable sample out of the three expected, so the test goes on waiting.
    waiting["usable_samples_count"] = 1;
    waiting["stages"] = Json::array({stage("DENSITY_FIELD", "Field density reading", "قراءة الكثافة الحقلية", 0, "DAYS",
                                           "SAMPLE_COLLECTION", "SCHEDULED", "", at(now, 2 * 1440), at(now, 3 * 1440))});
    // Each row is copied because created_at is added to it, and the elements of a braced list are
    // const.
    for (Json test : {cancelled, multiStageTest(now), overdue, seven, waiting}) {
        test["created_at"] = at(now, -30);
        insertRow(server, kTests, system, demo::laboratoryFacilityId, test);
    }
}

}  // namespace nuvra::sandbox::laboratory

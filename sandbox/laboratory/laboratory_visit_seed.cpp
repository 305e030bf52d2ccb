/*
 * Builds eleven demo visits from a fixed table, dates them relative to a given day and stores them
 * together with one archived work group. The seeding function walks the table in order, turns each
 * row into a JSON document with its tests, appointment, task and team members nested inside, and
 * stores it under the demo laboratory's facility. Visits, tasks, tests and the archived group draw
 * their ids from one shared range of small numbers. A single counter for test ids runs through the
 * whole walk, so the order of the rows decides which test gets which id.
 */
#include "sandbox/laboratory/laboratory_visit_seed.h"

#include "sandbox/demo_rows.h"
#include "sandbox/demo_seed.h"
#include "sandbox/laboratory/laboratory_demo_seed.h"
#include "sandbox/resource_store.h"
#include "sandbox/work_groups/work_group_demo_data.h"
#include "sandbox/work_groups/work_group_endpoints.h"

namespace nuvra::sandbox::laboratory {

namespace {

// Pads n to two digits to complete the last group of the UUID, so 7 ends in 7207. Numbers must
// stay within 0 to 99, since a third digit would make the id too long. In use are 0 for the
// archived group, 1 to 11 for visits, 24 to 30 for tasks and 40 to 59 for tests; new rows must
// keep these ranges apart.
std::string seededId(int n) {
    return QStringLiteral("6f1c2a10-0000-4000-8000-0000000072%1").arg(n, 2, 10, QLatin1Char('0')).toStdString();
}

// The id is held by address and read only while a visit is being built, so initialising the tables
// here does not depend on that string being constructed first.
struct Team {
    const QString* id;
    const char* name;
    const char* code;
};

// membersOf recognises this team by its address, so rows have to point at this very object; a copy
// with equal values would get no members.
const Team kCollect{&workgroupdemo::collectionTeamId, "Sample Collection Team", "WG-COLLECT"};
const Team kNight{&workgroupdemo::nightShiftId, "Night Shift", "WG-NIGHT"};

// Address and coordinates are independent of each other: visit 7 has only coordinates, visit 1
// only an address.
struct Site {
    const char* address;  // nullptr: none
    std::optional<std::pair<double, double>> gps;
};

// A row with an appointment needs a time, because the end is computed from the start text. A task
// needs only dayOffset, which dates it by day. The number of tests may not exceed the five entries
// of kTestCodes.
struct DemoVisit {
    int id;
    const char* status;
    int dayOffset;
    const char* time;  // nullptr: no date at all
    bool appointment;
    const Team* team;
    Site site;
    int tests;
    const char* taskStatus;  // nullptr: no task
    const char* customer;
    const char* project;
};

// Parallel arrays: a visit takes the first entries of both, so they must keep the same length and
// order.
const char* kTestCodes[] = {"CONC-CUBE", "SLUMP", "SOIL-CBR", "ASPH-MARSHALL", "WATER-PH"};
const char* kTestNames[] = {"Concrete cube strength", "Slump", "Soil CBR", "Marshall stability", "Water pH"};

// New rows belong at the end, as one in the middle would shift the test ids of the rows after it.
const DemoVisit kDemoVisits[] = {
    {1,
     "PENDING_SCHEDULING",
     1,
     "10:00",
     false,
     nullptr,
     {"Al-Mansour, street 14, house 9", std::nullopt},
     0,
     nullptr,
     "Baghdad Housing Fund",
     "Mansour residential block"},
    {2,
     "REQUESTED",
     2,
     "09:00",
     false,
     &kCollect,
     {"Airport road, km 7", std::pair{33.2625, 44.2346}},
     2,
     nullptr,
     "Northern Roads Directorate",
     "Airport road widening"},
    {3,
     "REQUESTED",
     0,
     nullptr,
     false,
     &kNight,
     {"Karrada, Abu Nuwas street", std::nullopt},
     5,
     nullptr,
     "Tigris Consulting Engineers",
     "River wall repair"},
    {4,
     "SCHEDULED",
     0,
     "07:30",
     true,
     &kCollect,
     {"Dora refinery gate 3", std::pair{33.2590, 44.3920}},
     1,
     "ACCEPTED",
     "Midland Refineries",
     "Tank foundations"},
    {5,
     "CONFIRMED",
     0,
     "09:00",
     true,
     &kCollect,
     {"Zayouna, district 712", std::nullopt},
     2,
     "ASSIGNED",
     "Al-Rafidain Construction",
     "Zayouna school"},
    {6,
     "IN_PROGRESS",
     0,
     "09:45",
     true,
     &kCollect,
     {"Ring road, pier 11", std::pair{33.3128, 44.3615}},
     3,
     "ON_SITE",
     "Northern Roads Directorate",
     "Ring road bridge"},
    {7,
     "SCHEDULED",
     0,
     "14:00",
     true,
     &kNight,
     {nullptr, std::pair{33.3406, 44.4009}},
     1,
     "EN_ROUTE",
     "Baghdad Water Authority",
     "Pumping station 4"},
    {8,
     "SCHEDULED",
     0,
     "19:30",
     true,
     &kNight,
     {"Jadriya campus, gate 2", std::nullopt},
     2,
     "COLLECTING",
     "University of Baghdad",
     "Laboratory wing"},
    {9,
     "SCHEDULED",
     1,
     "08:30",
     true,
     &kCollect,
     {"Adhamiya, street 5", std::pair{33.3700, 44.3600}},
     1,
     "ASSIGNED",
     "Al-Rafidain Construction",
     "Adhamiya clinic"},
    {10,
     "COMPLETED",
     -2,
     "10:00",
     true,
     &kCollect,
     {"Shaab stadium, west stand", std::nullopt},
     2,
     "COMPLETED",
     "Ministry of Youth",
     "Stadium repairs"},
    {11,
     "CANCELLED",
     -1,
     "11:00",
     true,
     nullptr,
     {"Sadr city, sector 10", std::nullopt},
     1,
     nullptr,
     "Baghdad Housing Fund",
     "Sector 10 homes"},
};

// Advances the caller's counter by one for each test, which keeps test ids distinct across visits:
// visit 2 gets 40 and 41, visit 3 gets 42 to 46. The expected sample counts rise with the
// position, 2, 3, 4 and so on.
Json targetTestsOf(const DemoVisit& visit, int& nextTestId) {
    Json tests = Json::array();
    for (int i = 0; i < visit.tests; ++i) {
        tests.push_back({{"uuid", seededId(nextTestId++)},
                         {"laboratory_test_code", kTestCodes[i]},
                         {"name_en", kTestNames[i]},
                         {"name_ar", kTestNames[i]},
                         {"status", "REQUESTED"},
                         {"expected_samples_count", i + 2}});
    }
    return tests;
}

// Visits of the night shift or without a team get an empty array rather than null, so readers of a
// task can iterate over its members either way.
Json membersOf(const DemoVisit& visit) {
    if (visit.team != &kCollect) return Json::array();
    return Json::array({{{"id", 1},
                         {"person_id", "person-lab.technician"},
                         {"person_display_name", "Laboratory Technician"},
                         {"role", "LEADER"},
                         {"role_display_name", "Team leader"},
                         {"status", "ACTIVE"}},
                        {{"id", 2},
                         {"person_id", "6f1c2a10-0000-4000-8000-000000001241"},
                         {"person_display_name", "Field Collector"},
                         {"role", "COLLECTOR"},
                         {"role_display_name", "Collector"},
                         {"status", "ACTIVE"}}});
}

Json visitOf(const DemoVisit& v, const QDate& today, int& nextTestId) {
    const std::string number = QStringLiteral("CV-%1").arg(100 + v.id).toStdString();
    const std::string request = QStringLiteral("LAB-2026-%1").arg(900 + v.id).toStdString();
    const QDate day = today.addDays(v.dayOffset);
    // For today 2026-03-10, visit 9 (offset 1, 08:30) starts at 2026-03-11T08:30:00. Without a
    // time the text stays empty and preferred_datetime becomes null.
    const std::string start =
        v.time ? (day.toString(Qt::ISODate) + QLatin1Char('T') + QLatin1String(v.time) + ":00").toStdString() : "";
    // Spreads creation over four to ten days before today: visit 6 gives -10 + 6 = -4, visit 7
    // gives -10 + 0 = -10. That is earlier than the oldest visit day, two days back.
    const std::string created = (today.addDays(-10 + v.id % 7).toString(Qt::ISODate) + QStringLiteral("T08:00:00")).toStdString();
    Json visit{{"uuid", seededId(v.id)},
               {"visit_number", number},
               {"status", v.status},
               {"visit_purpose", "Field sampling"},
               {"preferred_datetime", v.time ? Json(start) : Json(nullptr)},
               {"time_slot_code", "MORNING"},
               {"site_address", v.site.address ? Json(v.site.address) : Json(nullptr)},
               {"site_gps_lat", v.site.gps ? Json(v.site.gps->first) : Json(nullptr)},
               {"site_gps_lng", v.site.gps ? Json(v.site.gps->second) : Json(nullptr)},
               {"contact_name", "Site engineer"},
               {"contact_phone", "+964 770 000 01" + std::to_string(v.id % 10)},
               {"laboratory_request_number", request},
               {"project_name", v.project},
               {"customer_organization_name", v.customer},
               {"requester_user_name", "Laboratory Administrator"},
               {"target_tests", targetTestsOf(v, nextTestId)},
               {"appointments", Json::array()},
               {"collection_tasks", Json::array()},
               {"created_at", created},
               {"updated_at", created}};
    // Without a team these three keys are left out of the visit, while its appointment carries the
    // team fields as null.
    if (v.team) {
        visit["assigned_workgroup_uuid"] = v.team->id->toStdString();
        visit["assigned_workgroup_name"] = v.team->name;
        visit["assigned_workgroup_code"] = v.team->code;
    }
    if (v.appointment) {
        // Appointments last one hour, so visit 8 runs from 19:30 to 20:30.
        const QDateTime end = QDateTime::fromString(QString::fromStdString(start), Qt::ISODate).addSecs(3600);
        visit["appointments"].push_back(
            {{"id", 1},
             {"scheduled_start", start},
             {"scheduled_end", end.toString(Qt::ISODate).toStdString()},
             {"assigned_team_id", v.team ? Json(v.team->id->toStdString()) : Json(nullptr)},
             {"assigned_workgroup_name", v.team ? Json(v.team->name) : Json(nullptr)},
             {"assigned_workgroup_code", v.team ? Json(v.team->code) : Json(nullptr)},
             {"status", QLatin1String(v.status) == QLatin1String("CANCELLED") ? "CANCELLED" : "CONFIRMED"}});
    }
    if (v.taskStatus) {
        Json codes = Json::array();
        for (int i = 0; i < v.tests; ++i) codes.push_back(kTestCodes[i]);
        // The task id is the visit id plus 20, which keeps it clear of the visits below and the
        // tests from 40 up. A missing address becomes an empty string here, though it is null on
        // the visit. The expected samples follow from the number of tests alone: 3 tests give 7.
        visit["collection_tasks"].push_back({{"uuid", seededId(20 + v.id)},
                                             {"task_number", QStringLiteral("CT-%1").arg(100 + v.id).toStdString()},
                                             {"status", v.taskStatus},
                                             {"assigned_team_id", v.team ? Json(v.team->id->toStdString()) : Json(nullptr)},
                                             {"assigned_workgroup_name", v.team ? Json(v.team->name) : Json(nullptr)},
                                             {"assigned_workgroup_code", v.team ? Json(v.team->code) : Json(nullptr)},
                                             {"location_address", v.site.address ? v.site.address : ""},
                                             {"scheduled_date", day.toString(Qt::ISODate).toStdString()},
                                             {"expected_samples_count", v.tests * 2 + 1},
                                             {"instructions", "Bring cube moulds"},
                                             {"target_test_codes", codes},
                                             {"members", membersOf(v)},
                                             {"created_at", created}});
    }
    return visit;
}

void putFacilityRow(ResourceStore& store, const char* collection, const std::string& id, const Json& document) {
    insertDemoRow(store, collection, QString::fromStdString(id), document, demo::laboratoryFacilityId);
}

}  // namespace

void seedCollectionVisitDemo(ResourceStore& store, const QDate& today) {
    // Starts above the highest task id, 30, and must live outside the loop so that numbering
    // continues from one visit to the next.
    int nextTestId = 40;
    for (const DemoVisit& visit : kDemoVisits)
        putFacilityRow(store, kVisits, seededId(visit.id), visitOf(visit, today, nextTestId));
    // Number 0 is free because visit ids start at 1. The group's dates are fixed, not relative to
    // today.
    const std::string archived = seededId(0);
    putFacilityRow(store, workGroupsCollection, archived,
                   {{"code", "WG-FORMER"},
                    {"name", "Former Field Team"},
                    {"description", "Replaced by the sample collection team"},
                    {"group_type", "TEAM"},
                    {"scope_type", "FACILITY"},
                    {"scope_id", demo::laboratoryFacilityId.toStdString()},
                    {"status", "ARCHIVED"},
                    {"start_date", "2025-01-01"},
                    {"end_date", "2025-12-31"}});
}

}  // namespace nuvra::sandbox::laboratory

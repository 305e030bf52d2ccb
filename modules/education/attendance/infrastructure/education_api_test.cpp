/*
 * Runs the EducationApi client against a scripted backend and checks both directions of each
 * exchange: the request that went out and the value read from the answer. The main test is driven
 * by a table in which a row holds a call together with the method, path, query and body it must
 * send; the row's answer kind selects the scripted reply and the expected result. Overloads of one
 * adapter turn the different result types into JSON, so a single loop can compare them. The
 * remaining tests cover what the table cannot express: envelope detection, unreadable lists, error
 * codes, refused ids and multipart uploads. They share the backend and the client of the fixture,
 * and routes must be registered before a call is run.
 */
#include "modules/education/attendance/infrastructure/education_api.h"

#include "modules/education/attendance/data/education_api_test_support.h"
#include "modules/education/attendance/infrastructure/education_readers.h"
#include "platform/common/api_path.h"
#include "platform/network/client_test_support.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"

#include <gtest/gtest.h>

#include <functional>

namespace nuvra::attendance {
namespace {

namespace E = EducationEndpoints;
using nuvra::testing::RecordedRequest;
using nuvra::testing::runTask;
using nuvra::testing::ScriptedResponse;

// Every result kind as one JSON value, so one table covers all operations.
QCoro::Task<Json> asJson(QCoro::Task<Json> task) {
    // The task arrives by value and so lives in this coroutine's frame across the suspension. It
    // has to be moved into co_await because a QCoro task cannot be copied.
    Json value = co_await std::move(task);
    co_return value;
}
// Starts from an explicit empty array, so an empty list becomes [] and stays distinct from the
// null that stands for an operation without a result.
QCoro::Task<Json> asJson(QCoro::Task<QList<Json>> task) {
    const QList<Json> items = co_await std::move(task);
    Json list = Json::array();
    for (const Json& item : items) list.push_back(item);
    co_return list;
}
// Raw bytes need not be valid UTF-8, which a JSON string must be to be dumped in a failure
// message. Hex avoids that, and the wrapping object keeps a download from comparing equal to a
// plain string.
QCoro::Task<Json> asJson(QCoro::Task<QByteArray> task) {
    const QByteArray bytes = co_await std::move(task);
    co_return Json{{"bytes", bytes.toHex().toStdString()}};
}
// A task without a value still has to be awaited, since that is how its exception reaches the
// test. Null then marks plain completion.
QCoro::Task<Json> asJson(QCoro::Task<> task) {
    co_await std::move(task);
    co_return Json(nullptr);
}

// Shape of the answer, which decides both the scripted reply and the expected value. With object
// and list, the payload is the data member itself; with under, it is an array one level deeper,
// below a named key; bytes is an unwrapped download, and none is a 204 without content.
enum class Kind { object, list, under, bytes, none };

// One table row, filled by position as an aggregate, so the order of the members is the order of
// the values in the rows. Only the last two have defaults and may be left out. A new member
// without a default would have to be added to each row.
struct Op {
    const char* name;
    // Wraps its client call in asJson, which gives operations with different result types this one
    // signature.
    std::function<QCoro::Task<Json>(EducationApi&)> call;
    const char* method;
    const char* path;   // after /api/v1/education, as on the wire
    const char* query;  // raw query as sent; "" means none at all
    const char* body;   // compact JSON in member order; nullptr means no body
    // A row that stops after the body therefore expects a single JSON object.
    Kind kind = Kind::object;
    // Must be set in rows of Kind::under, because answerFor uses it as a member name and a null
    // pointer cannot become one.
    const char* key = nullptr;  // for Kind::under
};

// Serves as the scripted download, as the expected download and as the uploaded file, so a
// comparison shows whether the bytes passed through unchanged in either direction.
const QByteArray kWorkbook = QByteArray::fromHex("504b0304140000000800");

// Builds the reply that a row's operation should be able to read. JSON answers use the
// success/data envelope, while downloads and 204 answers have none. For example, the key
// "sections" gives {"success":true,"data":{"sections":[{"id":"x1"}]}}, from which the client must
// return just [{"id":"x1"}].
ScriptedResponse answerFor(const Op& op) {
    switch (op.kind) {
    case Kind::object: return ScriptedResponse::json(200, Json{{"success", true}, {"data", {{"id", "x1"}}}});
    // The brace depth matters: the innermost pair is a member, the next level an object and the
    // outermost the argument list of array(), which gives [{"id":"x1"}].
    case Kind::list: return ScriptedResponse::json(200, Json{{"success", true}, {"data", Json::array({{{"id", "x1"}}})}});
    case Kind::under:
        return ScriptedResponse::json(200, Json{{"success", true}, {"data", {{op.key, Json::array({{{"id", "x1"}}})}}}});
    case Kind::bytes:
        return ScriptedResponse::raw(200, kWorkbook, "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet");
    case Kind::none: return ScriptedResponse::empty(204);
    }
    // Each enumerator returns inside the switch, so this is reached only with a value outside the
    // enum. Leaving out a default case lets compilers warn when a new kind is not handled.
    return ScriptedResponse::empty(500);
}

// Counterpart of answerFor, and the two must change together. It gives what remains once the
// envelope and, for Kind::under, the key are removed, which is why list and under share one
// result.
Json expectedResult(const Op& op) {
    switch (op.kind) {
    case Kind::object: return Json{{"id", "x1"}};
    case Kind::list:
    case Kind::under: return Json::array({{{"id", "x1"}}});
    case Kind::bytes: return Json{{"bytes", kWorkbook.toHex().toStdString()}};
    // Converts to JSON null, the value that the asJson overload for tasks without a result
    // returns.
    case Kind::none: return nullptr;
    }
    return nullptr;
}

// Test bodies are classes derived from this fixture, so protected inheritance is enough for them
// to use backend and api directly. The leading colons on ::testing::Test are needed because a
// plain testing finds the project's own nested namespace first.
class EducationApiTest : public ::testing::Test, protected testing::ScriptedEducationApi {
protected:
    // Matches any method and any path, so a request sent to the wrong place is still answered. The
    // mistake then shows up as a readable mismatch in the recorded request instead of as a missing
    // route.
    void answerEverything(ScriptedResponse response) {
        backend.onMatch(QStringLiteral("*"), QRegularExpression(QStringLiteral(".*"))).reply(std::move(response));
    }
};

// Used for sections and sessions alike, so only the path segment in front of it, sections or
// sessions, tells the two apart in the expected paths.
const QString S = QStringLiteral("s-1");
const QString F = QStringLiteral("f-1");
// The members are deliberately out of alphabetical order. Rows that pass this value on expect
// {"z":1,"a":"b"}, so a client that sorted the members into {"a":"b","z":1} would fail.
const Json kGiven = Json{{"z", 1}, {"a", "b"}};

// Operations with optional arguments appear more than once, because empty values are not treated
// alike. An empty term is dropped from teacherAlerts, but an empty status still goes out as
// status= from facilityClaimRequests. discoverClaimInstitutions trims its text, so "  eng +1 "
// becomes q=eng%20%2B1 and spaces alone send no query, whereas searchClaimStudents keeps the
// leading space of " ab" and sends q= for empty text.
std::vector<Op> operations() {
    // A local object, so the rows that use it must capture it, hence their [=]. S and F have
    // static storage and can be used in the lambdas without a capture.
    const auto given = [] { return kGiven; };
    // Paths and queries are written in their encoded form. The device id "../x/y?z#w" must arrive
    // as the single segment ..%2Fx%2Fy%3Fz%23w; unescaped, its slashes would add segments and its
    // ? and # would end the path early. Rows also fix the values sent for arguments the call
    // leaves out, such as 5 extra minutes in extendSession, the PRIMARY role in
    // assignSectionInstructor and the empty note in decideClaimRequest.
    return {
        // Attendance: student side.
        {"syncEvidence",
         [](EducationApi& a) {
             // The inner braces build one event object and the outer ones a list holding it. The
             // client has to put that list below "events" when sending and take its answer from
             // below "results".
             return asJson(a.syncEvidence({Json{{"event_uuid", "e1"}}}));
         },
         "POST", "/attendance/sync/evidence/", "", R"({"events":[{"event_uuid":"e1"}]})", Kind::under, "results"},
        {"studentBundle", [](EducationApi& a) { return asJson(a.studentBundle()); }, "GET", "/attendance/student/bundle/", "",
         nullptr},
        {"devices", [](EducationApi& a) { return asJson(a.devices()); }, "GET", "/attendance/devices/", "", nullptr, Kind::list},
        {"registerDevice", [=](EducationApi& a) { return asJson(a.registerDevice(given())); }, "POST", "/attendance/devices/", "",
         R"({"z":1,"a":"b"})"},
        {"deviceChallenge", [](EducationApi& a) { return asJson(a.deviceChallenge()); }, "POST", "/attendance/devices/challenge/",
         "", "{}"},
        {"revokeDevice", [](EducationApi& a) { return asJson(a.revokeDevice(QStringLiteral("d-1"))); }, "DELETE",
         "/attendance/devices/d-1/", "", nullptr, Kind::none},
        {"revokeDevice with a hostile id", [](EducationApi& a) { return asJson(a.revokeDevice(QStringLiteral("../x/y?z#w"))); },
         "DELETE", "/attendance/devices/..%2Fx%2Fy%3Fz%23w/", "", nullptr, Kind::none},
        {"studentDashboard", [](EducationApi& a) { return asJson(a.studentDashboard()); }, "GET",
         "/attendance/student/dashboard/", "", nullptr},
        {"studentSchedule", [](EducationApi& a) { return asJson(a.studentSchedule()); }, "GET", "/attendance/student/schedule/",
         "", nullptr},
        {"submitStudentExcuse", [=](EducationApi& a) { return asJson(a.submitStudentExcuse(given())); }, "POST",
         "/attendance/student/excuses/", "", R"({"z":1,"a":"b"})"},
        {"myClaimStatus", [](EducationApi& a) { return asJson(a.myClaimStatus()); }, "GET", "/attendance/students/claim/request/",
         "", nullptr},
        {"submitSelfClaim", [=](EducationApi& a) { return asJson(a.submitSelfClaim(given())); }, "POST",
         "/attendance/students/claim/request/", "", R"({"z":1,"a":"b"})"},
        {"applyNewStudentJoin", [=](EducationApi& a) { return asJson(a.applyNewStudentJoin(given())); }, "POST",
         "/attendance/students/claim/apply-new/", "", R"({"z":1,"a":"b"})"},
        {"discoverClaimInstitutions trimmed",
         [](EducationApi& a) { return asJson(a.discoverClaimInstitutions(QStringLiteral("  eng +1 "))); }, "GET",
         "/attendance/students/claim/directory/", "q=eng%20%2B1", nullptr, Kind::under, "departments"},
        {"discoverClaimInstitutions spaces only",
         [](EducationApi& a) { return asJson(a.discoverClaimInstitutions(QStringLiteral("   "))); }, "GET",
         "/attendance/students/claim/directory/", "", nullptr, Kind::under, "departments"},
        {"searchClaimStudents empty", [](EducationApi& a) { return asJson(a.searchClaimStudents({}, {})); }, "GET",
         "/attendance/students/claim/search/", "q=", nullptr, Kind::under, "students"},
        {"searchClaimStudents", [](EducationApi& a) { return asJson(a.searchClaimStudents(QStringLiteral(" ab"), F)); }, "GET",
         "/attendance/students/claim/search/", "q=%20ab&facility_id=f-1", nullptr, Kind::under, "students"},
        {"claimStudent", [](EducationApi& a) { return asJson(a.claimStudent(QStringLiteral("CE2"), QStringLiteral("K-9"))); },
         "POST", "/attendance/students/claim/", "", R"({"student_number":"CE2","claim_code":"K-9"})"},
        // Attendance: teacher side.
        {"teacherSections", [](EducationApi& a) { return asJson(a.teacherSections()); }, "GET", "/attendance/teacher/sections/",
         "", nullptr, Kind::under, "sections"},
        {"teacherSchedule", [](EducationApi& a) { return asJson(a.teacherSchedule()); }, "GET", "/attendance/teacher/schedule/",
         "", nullptr},
        {"teacherAlerts empty term", [](EducationApi& a) { return asJson(a.teacherAlerts(QString())); }, "GET",
         "/attendance/teacher/alerts/", "", nullptr, Kind::under, "alerts"},
        {"teacherAlerts", [](EducationApi& a) { return asJson(a.teacherAlerts(QStringLiteral("t 1"))); }, "GET",
         "/attendance/teacher/alerts/", "term=t%201", nullptr, Kind::under, "alerts"},
        {"sectionHistory", [](EducationApi& a) { return asJson(a.sectionHistory(S, std::nullopt)); }, "GET",
         "/attendance/sections/s-1/history/", "", nullptr},
        {"sectionHistory of a student", [](EducationApi& a) { return asJson(a.sectionHistory(S, QStringLiteral("st-1"))); },
         "GET", "/attendance/sections/s-1/history/", "student=st-1", nullptr},
        {"exportCourseExcel", [](EducationApi& a) { return asJson(a.exportCourseExcel(S)); }, "GET",
         "/attendance/sections/s-1/export/", "", nullptr, Kind::bytes},
        {"openSession, options left out",
         [](EducationApi& a) {
             // Values are given by position. Absent optionals, empty strings and false flags must
             // all vanish from the body, not travel as null, "" or false, which leaves only
             // section_id and methods.
             return asJson(a.openSession({S,
                                          {QStringLiteral("qr"), QStringLiteral("code")},
                                          std::nullopt,
                                          QString(),
                                          false,
                                          {},
                                          std::nullopt,
                                          {},
                                          false}));
         },
         "POST", "/attendance/sessions/", "", R"({"section_id":"s-1","methods":["qr","code"]})"},
        {"openSession, every option",
         [](EducationApi& a) {
             // The same positions with each one filled. In order after the methods they become
             // duration_minutes, schedule_slot_id, is_makeup, lecture_type, room_id, room_label
             // and new_makeup_lecture, and the body must list them in that order because it is
             // compared as text.
             return asJson(a.openSession({S,
                                          {QStringLiteral("qr")},
                                          90,
                                          QStringLiteral("slot-1"),
                                          true,
                                          QStringLiteral("THEORY"),
                                          QStringLiteral("r-1"),
                                          QStringLiteral("Hall 2"),
                                          true}));
         },
         "POST", "/attendance/sessions/", "",
         R"({"section_id":"s-1","methods":["qr"],"duration_minutes":90,"schedule_slot_id":"slot-1","is_makeup":true,"lecture_type":"THEORY","room_id":"r-1","room_label":"Hall 2","new_makeup_lecture":true})"},
        {"teacherBundle", [](EducationApi& a) { return asJson(a.teacherBundle(S)); }, "GET",
         "/attendance/sessions/s-1/teacher-bundle/", "", nullptr},
        {"sessionChallenge", [](EducationApi& a) { return asJson(a.sessionChallenge(S)); }, "GET",
         "/attendance/sessions/s-1/challenge/", "", nullptr},
        {"liveRoster", [](EducationApi& a) { return asJson(a.liveRoster(S)); }, "GET", "/attendance/sessions/s-1/roster-live/",
         "", nullptr},
        {"updateSessionMethods", [](EducationApi& a) { return asJson(a.updateSessionMethods(S, {QStringLiteral("code")})); },
         "POST", "/attendance/sessions/s-1/methods/", "", R"({"methods":["code"]})"},
        {"extendSession", [](EducationApi& a) { return asJson(a.extendSession(S)); }, "POST", "/attendance/sessions/s-1/extend/",
         "", R"({"extra_minutes":5})"},
        {"closeSession", [](EducationApi& a) { return asJson(a.closeSession(S)); }, "POST", "/attendance/sessions/s-1/close/", "",
         "{}"},
        {"exportSessionExcel", [](EducationApi& a) { return asJson(a.exportSessionExcel(S)); }, "GET",
         "/attendance/sessions/s-1/export/", "", nullptr, Kind::bytes},
        {"submitNfcCopies",
         [](EducationApi& a) {
             // The session goes into the path only; the body carries nothing but the list of
             // copies.
             return asJson(a.submitNfcCopies(S, {Json{{"exchange_id", "x"}}}));
         },
         "POST", "/attendance/sessions/s-1/nfc-copies/", "", R"({"copies":[{"exchange_id":"x"}]})", Kind::under, "results"},
        {"records", [](EducationApi& a) { return asJson(a.records(S)); }, "GET", "/attendance/records/", "session=s-1", nullptr,
         Kind::list},
        {"manualRecord",
         [](EducationApi& a) { return asJson(a.manualRecord(S, QStringLiteral("st"), QStringLiteral("PRESENT"), QString())); },
         "POST", "/attendance/records/manual/", "",
         R"({"session_id":"s-1","student_id":"st","status":"PRESENT","justification":""})"},
        {"manualRecordBulk",
         [](EducationApi& a) {
             // No id is in the path here, unlike the calls on a single session, so whatever
             // identifies a record has to be inside the items themselves.
             return asJson(a.manualRecordBulk({Json{{"n", 1}}}));
         },
         "POST", "/attendance/records/manual-bulk/", "", R"({"items":[{"n":1}]})", Kind::under, "results"},
        // Governance.
        {"departmentSummary", [](EducationApi& a) { return asJson(a.departmentSummary()); }, "GET",
         "/attendance/department/summary/", "", nullptr, Kind::list},
        {"reviewCases", [](EducationApi& a) { return asJson(a.reviewCases()); }, "GET", "/attendance/review-cases/", "", nullptr,
         Kind::list},
        {"requestCaseInfo",
         [](EducationApi& a) { return asJson(a.requestCaseInfo(QStringLiteral("c-1"), QStringLiteral("why?"))); }, "POST",
         "/attendance/review-cases/c-1/request-info/", "", R"({"message":"why?"})"},
        {"decideCase",
         [](EducationApi& a) {
             // The first argument becomes a path segment and the other two the body, decision
             // before justification. All three are strings, so the compiler would not notice if
             // they were swapped; the expected path and body do.
             return asJson(a.decideCase(QStringLiteral("c-1"), QStringLiteral("APPROVE"), QStringLiteral("ok")));
         },
         "POST", "/attendance/review-cases/c-1/decide/", "", R"({"decision":"APPROVE","justification":"ok"})"},
        {"pendingRosters", [](EducationApi& a) { return asJson(a.pendingRosters()); }, "GET", "/attendance/rosters/pending/", "",
         nullptr, Kind::list},
        {"roster", [](EducationApi& a) { return asJson(a.roster(QStringLiteral("r-1"))); }, "GET", "/attendance/rosters/r-1/", "",
         nullptr},
        {"approveRoster", [](EducationApi& a) { return asJson(a.approveRoster(QStringLiteral("r-1"), QStringLiteral("n"))); },
         "POST", "/attendance/rosters/r-1/approve/", "", R"({"note":"n"})"},
        {"rejectRoster", [](EducationApi& a) { return asJson(a.rejectRoster(QStringLiteral("r-1"), QStringLiteral("n"))); },
         "POST", "/attendance/rosters/r-1/reject/", "", R"({"note":"n"})"},
        // Facility administration.
        {"accessibleFacilities", [](EducationApi& a) { return asJson(a.accessibleFacilities()); }, "GET",
         "/facilities/accessible/", "", nullptr, Kind::under, "facilities"},
        {"facilityDashboard", [](EducationApi& a) { return asJson(a.facilityDashboard(F, QString())); }, "GET",
         "/facilities/f-1/dashboard/", "", nullptr},
        {"facilityDashboard of a term", [](EducationApi& a) { return asJson(a.facilityDashboard(F, QStringLiteral("t1"))); },
         "GET", "/facilities/f-1/dashboard/", "term_id=t1", nullptr},
        {"facilityLiveSessions", [](EducationApi& a) { return asJson(a.facilityLiveSessions(F)); }, "GET",
         "/facilities/f-1/live-sessions/", "", nullptr, Kind::under, "live_sessions"},
        {"facilityTerms", [](EducationApi& a) { return asJson(a.facilityRecords(E::termRecords, F)); }, "GET",
         "/facilities/f-1/terms/", "", nullptr, Kind::under, "terms"},
        {"createFacilityTerm", [=](EducationApi& a) { return asJson(a.createFacilityRecord(E::termRecords, F, given())); },
         "POST", "/facilities/f-1/terms/", "", R"({"z":1,"a":"b"})"},
        {"updateFacilityTerm", [=](EducationApi& a) { return asJson(a.updateFacilityTerm(F, QStringLiteral("t1"), given())); },
         "PATCH", "/facilities/f-1/terms/t1/", "", R"({"z":1,"a":"b"})"},
        {"deleteFacilityTerm",
         [](EducationApi& a) { return asJson(a.deleteFacilityRecord(E::termRecords, F, QStringLiteral("t1"))); }, "DELETE",
         "/facilities/f-1/terms/t1/", "", nullptr, Kind::none},
        {"facilityGroups", [](EducationApi& a) { return asJson(a.facilityRecords(E::groupRecords, F)); }, "GET",
         "/facilities/f-1/groups/", "", nullptr, Kind::under, "groups"},
        {"createFacilityGroup", [=](EducationApi& a) { return asJson(a.createFacilityRecord(E::groupRecords, F, given())); },
         "POST", "/facilities/f-1/groups/", "", R"({"z":1,"a":"b"})"},
        {"updateFacilityGroup", [=](EducationApi& a) { return asJson(a.updateFacilityGroup(F, QStringLiteral("g1"), given())); },
         "PATCH", "/facilities/f-1/groups/g1/", "", R"({"z":1,"a":"b"})"},
        {"deleteFacilityGroup",
         [](EducationApi& a) { return asJson(a.deleteFacilityRecord(E::groupRecords, F, QStringLiteral("g1"))); }, "DELETE",
         "/facilities/f-1/groups/g1/", "", nullptr, Kind::none},
        {"facilityCourses", [](EducationApi& a) { return asJson(a.facilityRecords(E::courseRecords, F)); }, "GET",
         "/facilities/f-1/courses/", "", nullptr, Kind::under, "courses"},
        {"createFacilityCourse", [=](EducationApi& a) { return asJson(a.createFacilityRecord(E::courseRecords, F, given())); },
         "POST", "/facilities/f-1/courses/", "", R"({"z":1,"a":"b"})"},
        {"updateFacilityCourse",
         [=](EducationApi& a) { return asJson(a.updateFacilityCourse(F, QStringLiteral("c1"), given())); }, "PATCH",
         "/facilities/f-1/courses/c1/", "", R"({"z":1,"a":"b"})"},
        {"deleteFacilityCourse",
         [](EducationApi& a) { return asJson(a.deleteFacilityRecord(E::courseRecords, F, QStringLiteral("c1"))); }, "DELETE",
         "/facilities/f-1/courses/c1/", "", nullptr, Kind::none},
        {"facilitySections", [](EducationApi& a) { return asJson(a.facilityRecords(E::sectionRecords, F)); }, "GET",
         "/facilities/f-1/sections/", "", nullptr, Kind::under, "sections"},
        {"createFacilitySection", [=](EducationApi& a) { return asJson(a.createFacilityRecord(E::sectionRecords, F, given())); },
         "POST", "/facilities/f-1/sections/", "", R"({"z":1,"a":"b"})"},
        {"deleteFacilitySection", [](EducationApi& a) { return asJson(a.deleteFacilityRecord(E::sectionRecords, F, S)); },
         "DELETE", "/facilities/f-1/sections/s-1/", "", nullptr, Kind::none},
        {"assignSectionInstructor", [](EducationApi& a) { return asJson(a.assignSectionInstructor(F, S, QStringLiteral("p1"))); },
         "POST", "/facilities/f-1/sections/s-1/instructors/", "", R"({"person_uuid":"p1","role":"PRIMARY"})"},
        {"unassignSectionInstructor",
         [](EducationApi& a) { return asJson(a.unassignSectionInstructor(F, S, QStringLiteral("p1"))); }, "DELETE",
         "/facilities/f-1/sections/s-1/instructors/p1/", "", nullptr, Kind::none},
        {"facilityInstructors", [](EducationApi& a) { return asJson(a.facilityInstructors(F)); }, "GET",
         "/facilities/f-1/instructors/", "", nullptr, Kind::under, "instructors"},
        {"upsertInstructorProfile",
         [=](EducationApi& a) { return asJson(a.upsertInstructorProfile(F, QStringLiteral("p1"), given())); }, "PUT",
         "/facilities/f-1/instructors/p1/profile/", "", R"({"z":1,"a":"b"})"},
        {"facilityStudents, no filters",
         [](EducationApi& a) { return asJson(a.facilityStudents(F, std::nullopt, {}, std::nullopt, std::nullopt)); }, "GET",
         "/facilities/f-1/students/", "", nullptr, Kind::under, "students"},
        {"facilityStudents, linked false",
         [](EducationApi& a) { return asJson(a.facilityStudents(F, false, {}, std::nullopt, QString())); }, "GET",
         "/facilities/f-1/students/", "linked=false", nullptr, Kind::under, "students"},
        {"facilityStudents, every filter",
         [](EducationApi& a) { return asJson(a.facilityStudents(F, true, QStringLiteral("عبد"), 2, QStringLiteral("EVENING"))); },
         "GET", "/facilities/f-1/students/", "stage=2&study_type=EVENING&linked=true&search=%D8%B9%D8%A8%D8%AF", nullptr,
         Kind::under, "students"},
        {"facilityStudentDetail", [](EducationApi& a) { return asJson(a.facilityStudentDetail(F, QStringLiteral("st"))); }, "GET",
         "/facilities/f-1/students/st/", "", nullptr},
        {"createFacilityStudent", [=](EducationApi& a) { return asJson(a.createFacilityStudent(F, given())); }, "POST",
         "/facilities/f-1/students/", "", R"({"z":1,"a":"b"})"},
        {"transferFacilityStudent",
         [=](EducationApi& a) { return asJson(a.transferFacilityStudent(F, QStringLiteral("st"), given())); }, "PATCH",
         "/facilities/f-1/students/st/", "", R"({"z":1,"a":"b"})"},
        {"deleteFacilityStudent", [](EducationApi& a) { return asJson(a.deleteFacilityStudent(F, QStringLiteral("st"))); },
         "DELETE", "/facilities/f-1/students/st/", "", nullptr, Kind::none},
        {"regenerateStudentClaim", [](EducationApi& a) { return asJson(a.regenerateStudentClaim(F, QStringLiteral("st"))); },
         "POST", "/facilities/f-1/students/st/claim-code/", "", "{}"},
        {"exportFacilityStudents",
         [](EducationApi& a) { return asJson(a.exportFacilityStudents(F, 3, QStringLiteral("MORNING"))); }, "GET",
         "/facilities/f-1/students/export/", "stage=3&study_type=MORNING", nullptr, Kind::bytes},
        {"exportFacilityStudents, no filters",
         [](EducationApi& a) { return asJson(a.exportFacilityStudents(F, std::nullopt, QString())); }, "GET",
         "/facilities/f-1/students/export/", "", nullptr, Kind::bytes},
        {"downloadStudentTemplate", [](EducationApi& a) { return asJson(a.downloadStudentTemplate(F)); }, "GET",
         "/facilities/f-1/students/template/", "", nullptr, Kind::bytes},
        {"facilityRooms", [](EducationApi& a) { return asJson(a.facilityRecords(E::roomRecords, F)); }, "GET",
         "/facilities/f-1/rooms/", "", nullptr, Kind::under, "rooms"},
        {"createFacilityRoom", [=](EducationApi& a) { return asJson(a.createFacilityRecord(E::roomRecords, F, given())); },
         "POST", "/facilities/f-1/rooms/", "", R"({"z":1,"a":"b"})"},
        {"deleteFacilityRoom",
         [](EducationApi& a) { return asJson(a.deleteFacilityRecord(E::roomRecords, F, QStringLiteral("r1"))); }, "DELETE",
         "/facilities/f-1/rooms/r1/", "", nullptr, Kind::none},
        {"facilityTimetable", [](EducationApi& a) { return asJson(a.facilityTimetable(F, QStringLiteral("t1"))); }, "GET",
         "/facilities/f-1/timetable/", "term_id=t1", nullptr, Kind::under, "slots"},
        {"createTimetableSlot",
         [=](EducationApi& a) { return asJson(a.createFacilityRecord(E::timetableSlotRecords, F, given())); }, "POST",
         "/facilities/f-1/timetable/", "", R"({"z":1,"a":"b"})"},
        {"deleteTimetableSlot",
         [](EducationApi& a) { return asJson(a.deleteFacilityRecord(E::timetableSlotRecords, F, QStringLiteral("sl"))); },
         "DELETE", "/facilities/f-1/timetable/sl/", "", nullptr, Kind::none},
        {"exportFacilityTimetable",
         [](EducationApi& a) { return asJson(a.exportFacilityTimetable(F, QStringLiteral("EVENING"), QStringLiteral("t1"))); },
         "GET", "/facilities/f-1/timetable/export/", "term_id=t1&study_type=EVENING", nullptr, Kind::bytes},
        {"facilityAlerts",
         [](EducationApi& a) { return asJson(a.facilityAlerts(F, 1, QStringLiteral("MORNING"), QStringLiteral("t1"))); }, "GET",
         "/facilities/f-1/alerts/", "term_id=t1&stage=1&study_type=MORNING", nullptr, Kind::under, "alerts"},
        {"facilityAlerts, no filters",
         [](EducationApi& a) { return asJson(a.facilityAlerts(F, std::nullopt, QString(), QString())); }, "GET",
         "/facilities/f-1/alerts/", "", nullptr, Kind::under, "alerts"},
        {"exportFacilityAlerts",
         [](EducationApi& a) { return asJson(a.exportFacilityAlerts(F, 1, QStringLiteral("MORNING"), QStringLiteral("t1"))); },
         "GET", "/facilities/f-1/alerts/export/", "term_id=t1&stage=1&study_type=MORNING", nullptr, Kind::bytes},
        {"facilityClaimRequests", [](EducationApi& a) { return asJson(a.facilityClaimRequests(F, QString())); }, "GET",
         "/facilities/f-1/claim-requests/", "status=", nullptr},
        {"decideClaimRequest", [](EducationApi& a) { return asJson(a.decideClaimRequest(F, QStringLiteral("q1"), false)); },
         "POST", "/facilities/f-1/claim-requests/q1/decide/", "", R"({"approve":false,"note":""})"},
        {"approveAllClaimRequests", [](EducationApi& a) { return asJson(a.approveAllClaimRequests(F)); }, "POST",
         "/facilities/f-1/claim-requests/approve-all/", "", R"({"note":""})"},
        {"updateFacilityClaimPolicy", [=](EducationApi& a) { return asJson(a.updateFacilityClaimPolicy(F, given())); }, "PUT",
         "/facilities/f-1/claim-policy/", "", R"({"z":1,"a":"b"})"},
        {"facilityExcuses, no status", [](EducationApi& a) { return asJson(a.facilityExcuses(F, std::nullopt)); }, "GET",
         "/facilities/f-1/excuses/", "", nullptr, Kind::under, "excuses"},
        {"facilityExcuses", [](EducationApi& a) { return asJson(a.facilityExcuses(F, QStringLiteral("PENDING"))); }, "GET",
         "/facilities/f-1/excuses/", "status=PENDING", nullptr, Kind::under, "excuses"},
        {"decideFacilityExcuse", [](EducationApi& a) { return asJson(a.decideFacilityExcuse(F, QStringLiteral("x1"), true)); },
         "POST", "/facilities/f-1/excuses/x1/decide/", "", R"({"approve":true,"note":""})"},
    };
}

// For each row: script the answer, run the call, then compare the recorded request and the
// returned value. A new operation needs only a new row, as long as its answer fits one of the
// kinds.
TEST_F(EducationApiTest, EveryOperationSendsItsRequestAndReadsItsAnswer) {
    for (const Op& op : operations()) {
        // Adds the row's name to failure messages, which would otherwise point to the same lines
        // for each operation.
        SCOPED_TRACE(op.name);
        // Routes and recorded requests would otherwise carry over from the previous row. The old
        // catch-all route could compete with the new one, and the count below would already be 2
        // on the second row.
        backend.clearRoutes();
        backend.clearRequests();
        answerEverything(answerFor(op));
        const Json result = runTask(op.call(*api));
        // Exactly one request also rules out retries and extra lookups. This is an ASSERT because
        // the checks below read the last request, which has to exist; a failure here ends the
        // whole test, not just the row.
        ASSERT_EQ(backend.requestCount(), 1);
        const RecordedRequest& request = backend.lastRequest();
        EXPECT_EQ(request.method, QString::fromLatin1(op.method));
        // The path is compared without decoding, so an escaped slash and a real one count as
        // different.
        EXPECT_EQ(request.path, QStringLiteral("/api/v1/education") + QString::fromUtf8(op.path));
        // Compares the raw text, so the order of the parameters and their escaping both matter. A
        // row with "" requires that there is no query text.
        EXPECT_EQ(request.rawQuery, QString::fromUtf8(op.query));
        EXPECT_EQ(request.header("authorization"), "Bearer tok");
        // No body and an empty object are different expectations: reads and deletes have nullptr,
        // while actions without input, such as closeSession, must send {}.
        if (op.body == nullptr) {
            EXPECT_TRUE(request.body.isEmpty()) << request.body.toStdString();
        } else {
            // Parsing and dumping again removes any whitespace the client may have sent but keeps
            // the member order, so the text can be compared with the row directly.
            EXPECT_EQ(request.json().dump(), op.body);
            // Only the start is checked, which leaves room for a parameter such as a charset after
            // the media type.
            EXPECT_TRUE(request.header("content-type").startsWith("application/json"));
        }
        EXPECT_EQ(result, expectedResult(op));
    }
}

// The data member is unwrapped only when success or status stands beside it.
// {"status":"ok","data":{"a":2}} gives {"a":2}, but {"data":{"a":4}} comes back whole, since there
// data may be an ordinary member of the payload.
TEST_F(EducationApiTest, EnvelopedAndBareAnswers) {
    const std::vector<std::pair<Json, Json>> cases{
        {Json{{"data", {{"a", 1}}}, {"success", true}}, Json{{"a", 1}}},
        {Json{{"status", "ok"}, {"data", {{"a", 2}}}}, Json{{"a", 2}}},
        {Json{{"a", 3}}, Json{{"a", 3}}},
        {Json{{"data", {{"a", 4}}}}, Json{{"data", {{"a", 4}}}}},  // no success or status: not an envelope
    };
    for (const auto& [answer, expected] : cases) {
        SCOPED_TRACE(answer.dump());
        // Registers the same method and path again on each pass without clearing, so the test
        // depends on the newest reply being the one served.
        backend.on(QStringLiteral("GET"), QStringLiteral("/api/v1/education/attendance/student/bundle/")).reply(200, answer);
        EXPECT_EQ(runTask(api->studentBundle()), expected);
    }
}

// Separates two places where a well-formed 200 answer can turn out unusable. If data has the wrong
// outer type, the client itself reports an API error. If data is an object but the list inside it
// is missing or malformed, a separate format error is thrown after the call. Callers have to catch
// different types for the two.
TEST_F(EducationApiTest, ListsThatDoNotRead) {
    struct Case {
        const char* name;
        Json data;
        bool formatErrorAfterTheCall;  // else NETWORK_ERROR inside the client
        std::function<QCoro::Task<Json>(EducationApi&)> call;
    };
    // Expects an object with the list below a key, so only a data value that is not an object
    // fails inside the client. A null, absent or mistyped list fails afterwards.
    const auto sections = [](EducationApi& a) { return asJson(a.teacherSections()); };
    // Expects data to be the array itself, so here even a wrong element, such as the string in
    // ["x"], already fails inside the client. The same kind of mistake in a section fails later.
    const auto records = [](EducationApi& a) { return asJson(a.records(S)); };
    const Case cases[] = {
        {"sections null", Json{{"sections", nullptr}}, true, sections},
        {"sections absent", Json::object(), true, sections},
        {"sections not a list", Json{{"sections", "x"}}, true, sections},
        {"a section that is not an object", Json{{"sections", {1}}}, true, sections},
        {"data not an object", Json::array(), false, sections},
        {"records as an object", Json{{"items", Json::array()}}, false, records},
        {"a record that is not an object", Json::array({"x"}), false, records},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        backend.clearRoutes();
        // The envelope is kept valid in each case, so a failure can come only from the shape of
        // data.
        answerEverything(ScriptedResponse::json(200, Json{{"success", true}, {"data", c.data}}));
        if (c.formatErrorAfterTheCall) {
            EXPECT_THROW(runTask(c.call(*api)), EducationFormatError);
        } else {
            // Written out instead of using EXPECT_THROW because the fields of the caught exception
            // are checked as well.
            try {
                runTask(c.call(*api));
                // Reached only if nothing was thrown; without it a call that succeeded would pass
                // unnoticed.
                ADD_FAILURE() << "the call succeeded";
            } catch (const NuvraApiException& error) {
                EXPECT_EQ(error.error().code, QStringLiteral("NETWORK_ERROR"));
                // Zero although the backend answered 200: an unreadable answer is reported as
                // having no HTTP status, so code that branches on the status must not expect 200
                // here.
                EXPECT_EQ(error.error().statusCode, 0);
            }
        }
    }
}

// The same error body is sent to a JSON call and to two downloads. The JSON call reports the code
// from the body, while the downloads ignore it and derive a general code from the status.
TEST_F(EducationApiTest, FailuresKeepTheServerCodeExceptForDownloads) {
    const Json body{{"code", "NOT_SECTION_INSTRUCTOR"}, {"message", "no"}};
    backend.on(QStringLiteral("*"), QStringLiteral("/api/v1/education/attendance/sessions/s-1/close/")).reply(403, body);
    // This path and the next differ only in sessions and sections, since both use the same id.
    // Their different statuses show which general code belongs to which: 403 gives HTTP_ERROR and
    // 503 gives SERVER_ERROR.
    backend.on(QStringLiteral("*"), QStringLiteral("/api/v1/education/attendance/sessions/s-1/export/")).reply(403, body);
    backend.on(QStringLiteral("*"), QStringLiteral("/api/v1/education/attendance/sections/s-1/export/")).reply(503, body);
    // Generic because the calls return tasks of different types, one for JSON and one for bytes.
    // Both return statements must yield the same string type for the lambda's return type to be
    // deduced.
    const auto codeOf = [](auto task) {
        try {
            runTask(std::move(task));
        } catch (const NuvraApiException& error) {
            return error.error().code;
        }
        // Differs from the codes expected below, so a call that wrongly succeeds fails the
        // comparison and says so.
        return QStringLiteral("no failure");
    };
    EXPECT_EQ(codeOf(api->closeSession(S)), QStringLiteral("NOT_SECTION_INSTRUCTOR"));
    EXPECT_EQ(codeOf(api->exportSessionExcel(S)), QStringLiteral("HTTP_ERROR"));
    EXPECT_EQ(codeOf(api->exportCourseExcel(S)), QStringLiteral("SERVER_ERROR"));
}

// Escaping cannot help with these ids, as they contain nothing to escape. An empty one would leave
// sessions//close/, and sessions/../close/ normalizes to close/, a different resource. An id that
// merely contains such parts, like "../x/y?z#w" in the table, is escaped and sent instead.
TEST_F(EducationApiTest, IdsThatWouldNameAnotherResourceAreRefused) {
    for (const QString& id : {QString(), QStringLiteral("."), QStringLiteral("..")}) {
        SCOPED_TRACE(id.toStdString());
        EXPECT_THROW(runTask(api->closeSession(id)), InvalidPathSegment);
    }
    // Checked once after the loop: the refusal must come before anything is sent, for all three
    // ids.
    EXPECT_EQ(backend.requestCount(), 0);
}

// Parts of a multipart body by name: (file name or empty, bytes).
std::map<QByteArray, std::pair<QByteArray, QByteArray>> partsOf(const RecordedRequest& request) {
    // A small parser for the bodies these tests produce. It needs a boundary parameter at the end
    // of the content type, CRLF line ends and a quoted name in each part. Parts are keyed by name,
    // so a repeated name would keep only the last one.
    const QByteArray type = request.header("content-type");
    // Skips the nine characters of "boundary=" and drops optional quotes: boundary="abc" becomes
    // --abc, the form in which the delimiter appears in the body.
    const QByteArray boundary = "--" + type.mid(type.indexOf("boundary=") + 9).replace("\"", "");
    std::map<QByteArray, std::pair<QByteArray, QByteArray>> parts;
    const QByteArray& chunk = request.body;
    {
        qsizetype at = 0;
        while ((at = chunk.indexOf(boundary, at)) >= 0) {
            // The 2 skips the CRLF after the delimiter, so the part's headers start here.
            const qsizetype headStart = at + boundary.size() + 2;
            const qsizetype headEnd = chunk.indexOf("\r\n\r\n", headStart);
            // The CRLF in front of a delimiter belongs to the delimiter. Searching for both
            // together keeps those two bytes out of the part's content.
            const qsizetype next = chunk.indexOf("\r\n" + boundary, headEnd);
            // The normal way out: after the closing delimiter there is neither a header block nor
            // another delimiter. A truncated body stops here too, keeping the parts read so far.
            if (headEnd < 0 || next < 0) break;
            const QByteArray head = chunk.mid(headStart, headEnd - headStart);
            // Returns the quoted value after key=, or an empty array if the key is absent, which
            // is how a part without a file gets an empty file name. In name="file";
            // filename="list.xlsx", the search for name=" also matches inside filename=", so the
            // lookup relies on name coming first.
            const auto field = [&](const QByteArray& key) {
                const qsizetype start = head.indexOf(key + "=\"");
                return start < 0
                           ? QByteArray()
                           : head.mid(start + key.size() + 2, head.indexOf('"', start + key.size() + 2) - start - key.size() - 2);
            };
            // The content starts after the four bytes of the blank line and is cut by position, so
            // binary data comes through as it was sent.
            parts[field("name")] = {field("filename"), chunk.mid(headEnd + 4, next - headEnd - 4)};
            // Steps over the CRLF only, which puts the position right on the next delimiter for
            // the following search.
            at = next + 2;
        }
    }
    return parts;
}

// Uploads have no place in the table because their bodies are not JSON and contain a boundary that
// has to be read from the request first. The one catch-all route answers all three calls, and each
// check reads the most recent request.
TEST_F(EducationApiTest, UploadsAreMultipartFormsReadAsObjects) {
    answerEverything(ScriptedResponse::json(200, Json{{"success", true}, {"data", {{"imported", 3}}}}));
    // The expected value is in parentheses because the preprocessor would otherwise split the
    // macro arguments at the comma inside its braces.
    EXPECT_EQ(runTask(api->importGroupStudentsExcel(F, QStringLiteral("g1"), kWorkbook, QStringLiteral("list.xlsx"),
                                                    QStringLiteral("Sheet 1"))),
              (Json{{"imported", 3}}));
    auto parts = partsOf(backend.lastRequest());
    EXPECT_EQ(backend.lastRequest().path, QStringLiteral("/api/v1/education/facilities/f-1/groups/g1/students/import/"));
    EXPECT_TRUE(backend.lastRequest().header("content-type").startsWith("multipart/form-data"));
    // Has to come before the lookups below, since operator[] on a map inserts an empty entry for a
    // missing name and would change the size.
    ASSERT_EQ(parts.size(), 2u);
    // Compares the file name and the content together, so the workbook must arrive byte for byte.
    EXPECT_EQ(parts["file"], std::make_pair(QByteArray("list.xlsx"), kWorkbook));
    EXPECT_EQ(parts["sheet_name"].second, "Sheet 1");

    // With an empty sheet name the part must be left out altogether, not sent empty. The size of 1
    // together with the presence of "file" proves that.
    runTask(api->importGroupStudentsExcel(F, QStringLiteral("g1"), kWorkbook, QStringLiteral("list.xlsx"), QString()));
    parts = partsOf(backend.lastRequest());
    EXPECT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts.count("file"), 1u);

    // The preview takes no sheet name, so the file is the only part. Its result is not compared
    // here; only the path and the form are.
    runTask(api->previewStudentExcel(F, kWorkbook, QStringLiteral("p.xlsx")));
    parts = partsOf(backend.lastRequest());
    EXPECT_EQ(backend.lastRequest().path, QStringLiteral("/api/v1/education/facilities/f-1/students/excel-preview/"));
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts["file"], std::make_pair(QByteArray("p.xlsx"), kWorkbook));
}

}  // namespace
}  // namespace nuvra::attendance

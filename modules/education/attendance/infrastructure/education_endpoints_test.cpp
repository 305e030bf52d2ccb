/*
 * Checks the endpoint constants without sending anything. One test compares built descriptors with
 * paths and verbs written out in full, one checks how the workbook timeout reaches the request
 * options, and one checks that unusable ids throw. The tests share no state and can run in any
 * order. The lists are kept by hand, so a new endpoint is covered once it is added both to the
 * table of paths and, if it takes ids, to the list for its number of ids.
 */
#include "modules/education/attendance/infrastructure/education_endpoints.h"

#include "platform/common/api_path.h"
#include "platform/network/endpoints/endpoint_case_test_support.h"
#include "platform/network/request_options_builder.h"

#include <gtest/gtest.h>

namespace nuvra::attendance {
namespace {

namespace E = EducationEndpoints;

// Every attendance and facility call, with ids that must be encoded as one
// segment each.
TEST(EducationEndpointsTest, EveryPathAndVerb) {
    // Expected paths are spelled out instead of being built from kAttendance or kFacilities, so a
    // mistaken change to a root fails here too. The sample ids need encoding: the space in "f 1"
    // becomes "%20", the slash in "x/2" becomes "%2F" and the question mark in "p?3" becomes
    // "%3F". Different ids per position also reveal swapped placeholders: updateFacilityTerm("f
    // 1", "x/2") must end in "/f%201/terms/x%2F2/", and the reverse order would not match. Rows
    // sharing a path, such as devices and registerDevice, are told apart by the verb.
    const EndpointCase cases[] = {
        {E::syncEvidence, "/api/v1/education/attendance/sync/evidence/", HttpMethod::post},
        {E::studentBundle, "/api/v1/education/attendance/student/bundle/", HttpMethod::get},
        {E::devices, "/api/v1/education/attendance/devices/", HttpMethod::get},
        {E::registerDevice, "/api/v1/education/attendance/devices/", HttpMethod::post},
        {E::deviceChallenge, "/api/v1/education/attendance/devices/challenge/", HttpMethod::post},
        {E::studentDashboard, "/api/v1/education/attendance/student/dashboard/", HttpMethod::get},
        {E::studentSchedule, "/api/v1/education/attendance/student/schedule/", HttpMethod::get},
        {E::submitStudentExcuse, "/api/v1/education/attendance/student/excuses/", HttpMethod::post},
        {E::myClaimStatus, "/api/v1/education/attendance/students/claim/request/", HttpMethod::get},
        {E::submitSelfClaim, "/api/v1/education/attendance/students/claim/request/", HttpMethod::post},
        {E::applyNewStudentJoin, "/api/v1/education/attendance/students/claim/apply-new/", HttpMethod::post},
        {E::discoverClaimInstitutions, "/api/v1/education/attendance/students/claim/directory/", HttpMethod::get},
        {E::searchClaimStudents, "/api/v1/education/attendance/students/claim/search/", HttpMethod::get},
        {E::claimStudent, "/api/v1/education/attendance/students/claim/", HttpMethod::post},
        {E::teacherSections, "/api/v1/education/attendance/teacher/sections/", HttpMethod::get},
        {E::teacherSchedule, "/api/v1/education/attendance/teacher/schedule/", HttpMethod::get},
        {E::teacherAlerts, "/api/v1/education/attendance/teacher/alerts/", HttpMethod::get},
        {E::openSession, "/api/v1/education/attendance/sessions/", HttpMethod::post},
        {E::records, "/api/v1/education/attendance/records/", HttpMethod::get},
        {E::manualRecord, "/api/v1/education/attendance/records/manual/", HttpMethod::post},
        {E::manualRecordBulk, "/api/v1/education/attendance/records/manual-bulk/", HttpMethod::post},
        {E::departmentSummary, "/api/v1/education/attendance/department/summary/", HttpMethod::get},
        {E::reviewCases, "/api/v1/education/attendance/review-cases/", HttpMethod::get},
        {E::pendingRosters, "/api/v1/education/attendance/rosters/pending/", HttpMethod::get},
        {E::accessibleFacilities, "/api/v1/education/facilities/accessible/", HttpMethod::get},
        {E::revokeDevice("f 1"), "/api/v1/education/attendance/devices/f%201/", HttpMethod::delete_},
        {E::sectionHistory("f 1"), "/api/v1/education/attendance/sections/f%201/history/", HttpMethod::get},
        {E::sectionExport("f 1"), "/api/v1/education/attendance/sections/f%201/export/", HttpMethod::get},
        {E::teacherBundle("f 1"), "/api/v1/education/attendance/sessions/f%201/teacher-bundle/", HttpMethod::get},
        {E::sessionChallenge("f 1"), "/api/v1/education/attendance/sessions/f%201/challenge/", HttpMethod::get},
        {E::liveRoster("f 1"), "/api/v1/education/attendance/sessions/f%201/roster-live/", HttpMethod::get},
        {E::updateSessionMethods("f 1"), "/api/v1/education/attendance/sessions/f%201/methods/", HttpMethod::post},
        {E::extendSession("f 1"), "/api/v1/education/attendance/sessions/f%201/extend/", HttpMethod::post},
        {E::closeSession("f 1"), "/api/v1/education/attendance/sessions/f%201/close/", HttpMethod::post},
        {E::sessionExport("f 1"), "/api/v1/education/attendance/sessions/f%201/export/", HttpMethod::get},
        {E::nfcCopies("f 1"), "/api/v1/education/attendance/sessions/f%201/nfc-copies/", HttpMethod::post},
        {E::caseInfo("f 1"), "/api/v1/education/attendance/review-cases/f%201/request-info/", HttpMethod::post},
        {E::decideCase("f 1"), "/api/v1/education/attendance/review-cases/f%201/decide/", HttpMethod::post},
        {E::roster("f 1"), "/api/v1/education/attendance/rosters/f%201/", HttpMethod::get},
        {E::approveRoster("f 1"), "/api/v1/education/attendance/rosters/f%201/approve/", HttpMethod::post},
        {E::rejectRoster("f 1"), "/api/v1/education/attendance/rosters/f%201/reject/", HttpMethod::post},
        {E::facilityDashboard("f 1"), "/api/v1/education/facilities/f%201/dashboard/", HttpMethod::get},
        {E::facilityLiveSessions("f 1"), "/api/v1/education/facilities/f%201/live-sessions/", HttpMethod::get},
        {E::facilityTerms("f 1"), "/api/v1/education/facilities/f%201/terms/", HttpMethod::get},
        {E::createFacilityTerm("f 1"), "/api/v1/education/facilities/f%201/terms/", HttpMethod::post},
        {E::facilityGroups("f 1"), "/api/v1/education/facilities/f%201/groups/", HttpMethod::get},
        {E::createFacilityGroup("f 1"), "/api/v1/education/facilities/f%201/groups/", HttpMethod::post},
        {E::facilityCourses("f 1"), "/api/v1/education/facilities/f%201/courses/", HttpMethod::get},
        {E::createFacilityCourse("f 1"), "/api/v1/education/facilities/f%201/courses/", HttpMethod::post},
        {E::facilitySections("f 1"), "/api/v1/education/facilities/f%201/sections/", HttpMethod::get},
        {E::createFacilitySection("f 1"), "/api/v1/education/facilities/f%201/sections/", HttpMethod::post},
        {E::facilityInstructors("f 1"), "/api/v1/education/facilities/f%201/instructors/", HttpMethod::get},
        {E::facilityStudents("f 1"), "/api/v1/education/facilities/f%201/students/", HttpMethod::get},
        {E::createFacilityStudent("f 1"), "/api/v1/education/facilities/f%201/students/", HttpMethod::post},
        {E::facilityStudentsExport("f 1"), "/api/v1/education/facilities/f%201/students/export/", HttpMethod::get},
        {E::facilityStudentTemplate("f 1"), "/api/v1/education/facilities/f%201/students/template/", HttpMethod::get},
        {E::previewStudentExcel("f 1"), "/api/v1/education/facilities/f%201/students/excel-preview/", HttpMethod::post},
        {E::facilityRooms("f 1"), "/api/v1/education/facilities/f%201/rooms/", HttpMethod::get},
        {E::createFacilityRoom("f 1"), "/api/v1/education/facilities/f%201/rooms/", HttpMethod::post},
        {E::facilityTimetable("f 1"), "/api/v1/education/facilities/f%201/timetable/", HttpMethod::get},
        {E::createTimetableSlot("f 1"), "/api/v1/education/facilities/f%201/timetable/", HttpMethod::post},
        {E::exportFacilityTimetable("f 1"), "/api/v1/education/facilities/f%201/timetable/export/", HttpMethod::get},
        {E::facilityAlerts("f 1"), "/api/v1/education/facilities/f%201/alerts/", HttpMethod::get},
        {E::facilityAlertsExport("f 1"), "/api/v1/education/facilities/f%201/alerts/export/", HttpMethod::get},
        {E::facilityClaimRequests("f 1"), "/api/v1/education/facilities/f%201/claim-requests/", HttpMethod::get},
        {E::approveAllClaimRequests("f 1"), "/api/v1/education/facilities/f%201/claim-requests/approve-all/", HttpMethod::post},
        {E::updateFacilityClaimPolicy("f 1"), "/api/v1/education/facilities/f%201/claim-policy/", HttpMethod::put},
        {E::facilityExcuses("f 1"), "/api/v1/education/facilities/f%201/excuses/", HttpMethod::get},
        {E::updateFacilityTerm("f 1", "x/2"), "/api/v1/education/facilities/f%201/terms/x%2F2/", HttpMethod::patch},
        {E::deleteFacilityTerm("f 1", "x/2"), "/api/v1/education/facilities/f%201/terms/x%2F2/", HttpMethod::delete_},
        {E::updateFacilityGroup("f 1", "x/2"), "/api/v1/education/facilities/f%201/groups/x%2F2/", HttpMethod::patch},
        {E::deleteFacilityGroup("f 1", "x/2"), "/api/v1/education/facilities/f%201/groups/x%2F2/", HttpMethod::delete_},
        {E::importGroupStudents("f 1", "x/2"), "/api/v1/education/facilities/f%201/groups/x%2F2/students/import/",
         HttpMethod::post},
        {E::updateFacilityCourse("f 1", "x/2"), "/api/v1/education/facilities/f%201/courses/x%2F2/", HttpMethod::patch},
        {E::deleteFacilityCourse("f 1", "x/2"), "/api/v1/education/facilities/f%201/courses/x%2F2/", HttpMethod::delete_},
        {E::deleteFacilitySection("f 1", "x/2"), "/api/v1/education/facilities/f%201/sections/x%2F2/", HttpMethod::delete_},
        {E::assignSectionInstructor("f 1", "x/2"), "/api/v1/education/facilities/f%201/sections/x%2F2/instructors/",
         HttpMethod::post},
        {E::upsertInstructorProfile("f 1", "x/2"), "/api/v1/education/facilities/f%201/instructors/x%2F2/profile/",
         HttpMethod::put},
        {E::facilityStudentDetail("f 1", "x/2"), "/api/v1/education/facilities/f%201/students/x%2F2/", HttpMethod::get},
        {E::transferFacilityStudent("f 1", "x/2"), "/api/v1/education/facilities/f%201/students/x%2F2/", HttpMethod::patch},
        {E::deleteFacilityStudent("f 1", "x/2"), "/api/v1/education/facilities/f%201/students/x%2F2/", HttpMethod::delete_},
        {E::regenerateStudentClaim("f 1", "x/2"), "/api/v1/education/facilities/f%201/students/x%2F2/claim-code/",
         HttpMethod::post},
        {E::deleteFacilityRoom("f 1", "x/2"), "/api/v1/education/facilities/f%201/rooms/x%2F2/", HttpMethod::delete_},
        {E::deleteTimetableSlot("f 1", "x/2"), "/api/v1/education/facilities/f%201/timetable/x%2F2/", HttpMethod::delete_},
        {E::decideClaimRequest("f 1", "x/2"), "/api/v1/education/facilities/f%201/claim-requests/x%2F2/decide/",
         HttpMethod::post},
        {E::decideFacilityExcuse("f 1", "x/2"), "/api/v1/education/facilities/f%201/excuses/x%2F2/decide/", HttpMethod::post},
        {E::unassignSectionInstructor("f 1", "x/2", "p?3"),
         "/api/v1/education/facilities/f%201/sections/x%2F2/instructors/p%3F3/", HttpMethod::delete_},
    };
    // The comparison itself lives in the shared test support, so this test holds just the data. A
    // new endpoint needs a row above and no new code.
    expectEndpointCases(cases);
}

// Whichever id is refused, the call is never built.
TEST(EducationEndpointsTest, WorkbookImportsAndPreviewsWaitLongerThanOtherCalls) {
    // Both calls are wrapped here, since the templates themselves keep the default timeout. The
    // ids "f" and "g" need no encoding, because paths are not what this test is about.
    const EndpointDescriptor calls[] = {E::withWorkbookWait(E::importGroupStudents(QStringLiteral("f"), QStringLiteral("g"))),
                                        E::withWorkbookWait(E::previewStudentExcel(QStringLiteral("f")))};
    // The same checks run on import and preview, so a wait that reached just one of them would
    // still be noticed.
    for (const EndpointDescriptor& call : calls) {
        // Adds the path to any failure message in this round; without it a failed timeout would
        // not show which of the two calls it came from.
        SCOPED_TRACE(call.path.toStdString());
        // Goes through the real builder instead of reading call.timeout, so the test also covers
        // the step that copies the descriptor's timeout into the options. The remaining arguments
        // are the same as in the unwrapped case below, which leaves the descriptor as the
        // difference.
        const RequestOptions options = RequestOptionsBuilder::build(call, {}, std::nullopt, ResponseType::json);
        // Compares with five minutes written out and not with kWorkbookWait, so shortening that
        // constant fails the test while raising it passes.
        EXPECT_GE(options.receiveTimeout, std::chrono::minutes(5));
        // The send side matters as well, because a large workbook also takes time to upload; a
        // longer receive timeout alone would not cover that.
        EXPECT_GE(options.sendTimeout, std::chrono::minutes(5));
    }
    // The counterpart: a call that was not wrapped. It concerns student workbooks too, which shows
    // that the longer wait comes from withWorkbookWait and not from the subject of the path.
    const RequestOptions other =
        RequestOptionsBuilder::build(E::facilityStudentTemplate(QStringLiteral("f")), {}, std::nullopt, ResponseType::json);
    // Exact equality here, where the wrapped calls use "at least": an ordinary call must keep the
    // default, neither shorter nor longer.
    EXPECT_EQ(other.receiveTimeout, kDefaultRequestTimeout);
}

// Runs id-taking endpoints with ids that cannot stand as a path segment and expects an exception
// instead of a descriptor. Endpoints with one or two ids go through a shared helper; the single
// endpoint with three ids is checked by hand at the end, with the bad id in each position in turn.
TEST(EducationEndpointsTest, EveryRefusedIdThrows) {
    // The templates themselves are listed, not calls to them, because the helper has to supply the
    // ids. Fixed endpoints have no place here, as they take no id that could be refused.
    const OneIdEndpoint oneId[] = {
        E::revokeDevice,
        E::sectionHistory,
        E::sectionExport,
        E::teacherBundle,
        E::sessionChallenge,
        E::liveRoster,
        E::updateSessionMethods,
        E::extendSession,
        E::closeSession,
        E::sessionExport,
        E::nfcCopies,
        E::caseInfo,
        E::decideCase,
        E::roster,
        E::approveRoster,
        E::rejectRoster,
        E::facilityDashboard,
        E::facilityLiveSessions,
        E::facilityTerms,
        E::createFacilityTerm,
        E::facilityGroups,
        E::createFacilityGroup,
        E::facilityCourses,
        E::createFacilityCourse,
        E::facilitySections,
        E::createFacilitySection,
        E::facilityInstructors,
        E::facilityStudents,
        E::createFacilityStudent,
        E::facilityStudentsExport,
        E::facilityStudentTemplate,
        E::previewStudentExcel,
        E::facilityRooms,
        E::createFacilityRoom,
        E::facilityTimetable,
        E::createTimetableSlot,
        E::exportFacilityTimetable,
        E::facilityAlerts,
        E::facilityAlertsExport,
        E::facilityClaimRequests,
        E::approveAllClaimRequests,
        E::updateFacilityClaimPolicy,
        E::facilityExcuses,
    };
    // Kept apart from the list above because these need two ids, and a refusal has to be noticed
    // for the facility id as well as for the record id.
    const TwoIdEndpoint twoIds[] = {
        E::updateFacilityTerm,      E::deleteFacilityTerm,      E::updateFacilityGroup,   E::deleteFacilityGroup,
        E::importGroupStudents,     E::updateFacilityCourse,    E::deleteFacilityCourse,  E::deleteFacilitySection,
        E::assignSectionInstructor, E::upsertInstructorProfile, E::facilityStudentDetail, E::transferFacilityStudent,
        E::deleteFacilityStudent,   E::regenerateStudentClaim,  E::deleteFacilityRoom,    E::deleteTimetableSlot,
        E::decideClaimRequest,      E::decideFacilityExcuse,
    };
    // Receives both lists in one call, in the order one id, then two ids.
    expectRefusedIds(oneId, twoIds);
    // An empty id would leave "//" in the path, and "." and ".." are the dot segments that URL
    // handling resolves away, which could lead to another endpoint. Percent-encoding does not help
    // with these three, as they hold no character to escape, so they are refused. Three values in
    // three positions make nine expected throws.
    for (const QString& bad : {QString(), QStringLiteral("."), QStringLiteral("..")}) {
        // Names the bad id in failure messages. For the first value the text is empty, so a trace
        // with nothing in it points to the empty id.
        SCOPED_TRACE(bad.toStdString());
        // The other two ids are valid, so the exception can come from the facility id alone.
        // EXPECT_THROW lets the test go on after a failure, so the remaining positions are still
        // tried.
        EXPECT_THROW(E::unassignSectionInstructor(bad, QStringLiteral("ok"), QStringLiteral("ok")), InvalidPathSegment);
        // Bad id in the section position, between two valid ones; this fails if the middle id were
        // put into the path unchecked.
        EXPECT_THROW(E::unassignSectionInstructor(QStringLiteral("ok"), bad, QStringLiteral("ok")), InvalidPathSegment);
        // Bad id in the person position, the last segment of the path. There a ".." would point
        // back at the instructors' parent, the section itself, under a delete verb, which is why
        // this position is tested as well.
        EXPECT_THROW(E::unassignSectionInstructor(QStringLiteral("ok"), QStringLiteral("ok"), bad), InvalidPathSegment);
    }
}

}  // namespace
}  // namespace nuvra::attendance

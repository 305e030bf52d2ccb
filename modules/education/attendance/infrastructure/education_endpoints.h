/*
 * Declares the attendance and facility endpoints as constants under two root paths. Calls without
 * ids are ready-made descriptors; calls with ids are templates that turn into a descriptor when
 * called with their ids, in the order of the placeholders. Workbook calls can then go through
 * withWorkbookWait to get a longer timeout. At the end the facility templates are grouped by
 * record kind, so that code can list, create and delete records of a kind without naming its
 * endpoints one by one.
 */
#pragma once

#include "platform/network/endpoints/endpoint_template.h"

#include <string_view>

namespace nuvra::attendance::EducationEndpoints {

// No trailing slash, because the pieces joined to it start with one: with "/devices/" it gives
// "/api/v1/education/attendance/devices/". A change here moves all the attendance endpoints below
// at once.
inline constexpr std::string_view kAttendance = "/api/v1/education/attendance";
// Root for calls scoped to a facility. In the templates below its first placeholder is the
// facility id.
inline constexpr std::string_view kFacilities = "/api/v1/education/facilities";

// Fixed paths.
inline const EndpointDescriptor syncEvidence = fixedEndpoint(HttpMethod::post, kAttendance, "/sync/evidence/");
inline const EndpointDescriptor studentBundle = fixedEndpoint(HttpMethod::get, kAttendance, "/student/bundle/");
// Same path as registerDevice. Get lists and post registers, so the two differ in the verb alone.
inline const EndpointDescriptor devices = fixedEndpoint(HttpMethod::get, kAttendance, "/devices/");
inline const EndpointDescriptor registerDevice = fixedEndpoint(HttpMethod::post, kAttendance, "/devices/");
// Posted before any device id is put in a path, hence a fixed path under "/devices/" and not a
// template.
inline const EndpointDescriptor deviceChallenge = fixedEndpoint(HttpMethod::post, kAttendance, "/devices/challenge/");
inline const EndpointDescriptor studentDashboard = fixedEndpoint(HttpMethod::get, kAttendance, "/student/dashboard/");
inline const EndpointDescriptor studentSchedule = fixedEndpoint(HttpMethod::get, kAttendance, "/student/schedule/");
inline const EndpointDescriptor submitStudentExcuse = fixedEndpoint(HttpMethod::post, kAttendance, "/student/excuses/");
// Reads the state of the claim that submitSelfClaim posts to this same path; neither carries an
// id.
inline const EndpointDescriptor myClaimStatus = fixedEndpoint(HttpMethod::get, kAttendance, "/students/claim/request/");
inline const EndpointDescriptor submitSelfClaim = fixedEndpoint(HttpMethod::post, kAttendance, "/students/claim/request/");
inline const EndpointDescriptor applyNewStudentJoin = fixedEndpoint(HttpMethod::post, kAttendance, "/students/claim/apply-new/");
inline const EndpointDescriptor discoverClaimInstitutions =
    fixedEndpoint(HttpMethod::get, kAttendance, "/students/claim/directory/");
inline const EndpointDescriptor searchClaimStudents = fixedEndpoint(HttpMethod::get, kAttendance, "/students/claim/search/");
// Ends at "/students/claim/", the stem of the directory, search, request and apply-new paths
// above, so the closing slash marks a complete path and not a prefix to extend.
inline const EndpointDescriptor claimStudent = fixedEndpoint(HttpMethod::post, kAttendance, "/students/claim/");
inline const EndpointDescriptor teacherSections = fixedEndpoint(HttpMethod::get, kAttendance, "/teacher/sections/");
inline const EndpointDescriptor teacherSchedule = fixedEndpoint(HttpMethod::get, kAttendance, "/teacher/schedule/");
inline const EndpointDescriptor teacherAlerts = fixedEndpoint(HttpMethod::get, kAttendance, "/teacher/alerts/");
// Opening takes no id because the session does not exist yet. The "/sessions/{}/" templates below
// need the id of an opened one.
inline const EndpointDescriptor openSession = fixedEndpoint(HttpMethod::post, kAttendance, "/sessions/");
inline const EndpointDescriptor records = fixedEndpoint(HttpMethod::get, kAttendance, "/records/");
inline const EndpointDescriptor manualRecord = fixedEndpoint(HttpMethod::post, kAttendance, "/records/manual/");
// Separate path from manualRecord, so one record and a batch go to different endpoints though both
// use post.
inline const EndpointDescriptor manualRecordBulk = fixedEndpoint(HttpMethod::post, kAttendance, "/records/manual-bulk/");
inline const EndpointDescriptor departmentSummary = fixedEndpoint(HttpMethod::get, kAttendance, "/department/summary/");
inline const EndpointDescriptor reviewCases = fixedEndpoint(HttpMethod::get, kAttendance, "/review-cases/");
inline const EndpointDescriptor pendingRosters = fixedEndpoint(HttpMethod::get, kAttendance, "/rosters/pending/");
// The one fixed path under the facilities root; "accessible" sits where the templates put a
// facility id.
inline const EndpointDescriptor accessibleFacilities = fixedEndpoint(HttpMethod::get, kFacilities, "/accessible/");

// Paths with ids, one row each (`roster(id)` gives the descriptor): every id
// is one path segment (ApiPath::segment), so an id holding "/", "?", "#" or
// ".." never reaches another endpoint.
inline constexpr EndpointTemplate<1> revokeDevice{HttpMethod::delete_, kAttendance, "/devices/{}/"};
// The number in angle brackets matches the count of "{}" in the text and so the count of ids to
// pass: sectionHistory("f 1") gives ".../sections/f%201/history/". Adding a placeholder means
// raising the number too.
inline constexpr EndpointTemplate<1> sectionHistory{HttpMethod::get, kAttendance, "/sections/{}/history/"};
inline constexpr EndpointTemplate<1> sectionExport{HttpMethod::get, kAttendance, "/sections/{}/export/"};
inline constexpr EndpointTemplate<1> teacherBundle{HttpMethod::get, kAttendance, "/sessions/{}/teacher-bundle/"};
inline constexpr EndpointTemplate<1> sessionChallenge{HttpMethod::get, kAttendance, "/sessions/{}/challenge/"};
inline constexpr EndpointTemplate<1> liveRoster{HttpMethod::get, kAttendance, "/sessions/{}/roster-live/"};
inline constexpr EndpointTemplate<1> updateSessionMethods{HttpMethod::post, kAttendance, "/sessions/{}/methods/"};
inline constexpr EndpointTemplate<1> extendSession{HttpMethod::post, kAttendance, "/sessions/{}/extend/"};
inline constexpr EndpointTemplate<1> closeSession{HttpMethod::post, kAttendance, "/sessions/{}/close/"};
inline constexpr EndpointTemplate<1> sessionExport{HttpMethod::get, kAttendance, "/sessions/{}/export/"};
inline constexpr EndpointTemplate<1> nfcCopies{HttpMethod::post, kAttendance, "/sessions/{}/nfc-copies/"};
inline constexpr EndpointTemplate<1> caseInfo{HttpMethod::post, kAttendance, "/review-cases/{}/request-info/"};
// The student's answer to the department's question on a record under review.
inline constexpr EndpointTemplate<1> answerReviewQuestion{HttpMethod::post, kAttendance, "/student/review-cases/{}/answer/"};
inline constexpr EndpointTemplate<1> decideCase{HttpMethod::post, kAttendance, "/review-cases/{}/decide/"};
// Get on the bare roster path; with the id "f 1" it ends in "/rosters/f%201/", while approving and
// rejecting are posts one word further down.
inline constexpr EndpointTemplate<1> roster{HttpMethod::get, kAttendance, "/rosters/{}/"};
inline constexpr EndpointTemplate<1> approveRoster{HttpMethod::post, kAttendance, "/rosters/{}/approve/"};
inline constexpr EndpointTemplate<1> rejectRoster{HttpMethod::post, kAttendance, "/rosters/{}/reject/"};
inline constexpr EndpointTemplate<1> facilityDashboard{HttpMethod::get, kFacilities, "/{}/dashboard/"};
inline constexpr EndpointTemplate<1> facilityLiveSessions{HttpMethod::get, kFacilities, "/{}/live-sessions/"};
inline constexpr EndpointTemplate<1> facilityTerms{HttpMethod::get, kFacilities, "/{}/terms/"};
inline constexpr EndpointTemplate<1> createFacilityTerm{HttpMethod::post, kFacilities, "/{}/terms/"};
// Two ids, filled from left to right: updateFacilityTerm("f 1", "x/2") gives "/f%201/terms/x%2F2/"
// after the root. Facility comes first in all the two-id templates here.
inline constexpr EndpointTemplate<2> updateFacilityTerm{HttpMethod::patch, kFacilities, "/{}/terms/{}/"};
inline constexpr EndpointTemplate<2> deleteFacilityTerm{HttpMethod::delete_, kFacilities, "/{}/terms/{}/"};
inline constexpr EndpointTemplate<1> facilityGroups{HttpMethod::get, kFacilities, "/{}/groups/"};
inline constexpr EndpointTemplate<1> createFacilityGroup{HttpMethod::post, kFacilities, "/{}/groups/"};
inline constexpr EndpointTemplate<2> updateFacilityGroup{HttpMethod::patch, kFacilities, "/{}/groups/{}/"};
inline constexpr EndpointTemplate<2> deleteFacilityGroup{HttpMethod::delete_, kFacilities, "/{}/groups/{}/"};
// Carries no long timeout by itself. Wrap the built descriptor:
// withWorkbookWait(importGroupStudents(facility, group)).
inline constexpr EndpointTemplate<2> importGroupStudents{HttpMethod::post, kFacilities, "/{}/groups/{}/students/import/"};
// A large workbook keeps the server working on its import or preview far past
// the default wait: these calls wait up to this long for the answer.
inline constexpr std::chrono::minutes kWorkbookWait{5};
// Takes its argument by value, so the change lands on a copy and the caller's descriptor keeps its
// own timeout. It works on a built descriptor, not on a template, so the ids must be filled in
// first.
inline EndpointDescriptor withWorkbookWait(EndpointDescriptor endpoint) {
    // Replaces whatever timeout was set before, even a longer one. RequestOptionsBuilder carries
    // the value into both the send and the receive timeout, which the test checks.
    endpoint.timeout = kWorkbookWait;
    return endpoint;
}
inline constexpr EndpointTemplate<1> facilityCourses{HttpMethod::get, kFacilities, "/{}/courses/"};
inline constexpr EndpointTemplate<1> createFacilityCourse{HttpMethod::post, kFacilities, "/{}/courses/"};
inline constexpr EndpointTemplate<2> updateFacilityCourse{HttpMethod::patch, kFacilities, "/{}/courses/{}/"};
inline constexpr EndpointTemplate<2> deleteFacilityCourse{HttpMethod::delete_, kFacilities, "/{}/courses/{}/"};
inline constexpr EndpointTemplate<1> facilitySections{HttpMethod::get, kFacilities, "/{}/sections/"};
inline constexpr EndpointTemplate<1> createFacilitySection{HttpMethod::post, kFacilities, "/{}/sections/"};
inline constexpr EndpointTemplate<2> deleteFacilitySection{HttpMethod::delete_, kFacilities, "/{}/sections/{}/"};
// Posts to the section's list of instructors; the person is not among the ids, while the removal
// below needs the person as its third id.
inline constexpr EndpointTemplate<2> assignSectionInstructor{HttpMethod::post, kFacilities, "/{}/sections/{}/instructors/"};
inline constexpr EndpointTemplate<3> unassignSectionInstructor{HttpMethod::delete_, kFacilities,
                                                               "/{}/sections/{}/instructors/{}/"};
inline constexpr EndpointTemplate<1> facilityInstructors{HttpMethod::get, kFacilities, "/{}/instructors/"};
// The person id follows the facility directly, with no section between, and put writes the one
// profile at that path.
inline constexpr EndpointTemplate<2> upsertInstructorProfile{HttpMethod::put, kFacilities, "/{}/instructors/{}/profile/"};
inline constexpr EndpointTemplate<1> facilityStudents{HttpMethod::get, kFacilities, "/{}/students/"};
inline constexpr EndpointTemplate<2> facilityStudentDetail{HttpMethod::get, kFacilities, "/{}/students/{}/"};
inline constexpr EndpointTemplate<1> createFacilityStudent{HttpMethod::post, kFacilities, "/{}/students/"};
inline constexpr EndpointTemplate<2> transferFacilityStudent{HttpMethod::patch, kFacilities, "/{}/students/{}/"};
inline constexpr EndpointTemplate<2> deleteFacilityStudent{HttpMethod::delete_, kFacilities, "/{}/students/{}/"};
inline constexpr EndpointTemplate<2> regenerateStudentClaim{HttpMethod::post, kFacilities, "/{}/students/{}/claim-code/"};
inline constexpr EndpointTemplate<1> facilityStudentsExport{HttpMethod::get, kFacilities, "/{}/students/export/"};
inline constexpr EndpointTemplate<1> facilityStudentTemplate{HttpMethod::get, kFacilities, "/{}/students/template/"};
// Posts a workbook for a facility and names no group. Like the import, it needs withWorkbookWait
// for the longer wait.
inline constexpr EndpointTemplate<1> previewStudentExcel{HttpMethod::post, kFacilities, "/{}/students/excel-preview/"};
inline constexpr EndpointTemplate<1> facilityRooms{HttpMethod::get, kFacilities, "/{}/rooms/"};
inline constexpr EndpointTemplate<1> createFacilityRoom{HttpMethod::post, kFacilities, "/{}/rooms/"};
inline constexpr EndpointTemplate<2> deleteFacilityRoom{HttpMethod::delete_, kFacilities, "/{}/rooms/{}/"};
inline constexpr EndpointTemplate<1> facilityTimetable{HttpMethod::get, kFacilities, "/{}/timetable/"};
inline constexpr EndpointTemplate<1> createTimetableSlot{HttpMethod::post, kFacilities, "/{}/timetable/"};
inline constexpr EndpointTemplate<2> deleteTimetableSlot{HttpMethod::delete_, kFacilities, "/{}/timetable/{}/"};
inline constexpr EndpointTemplate<1> exportFacilityTimetable{HttpMethod::get, kFacilities, "/{}/timetable/export/"};
inline constexpr EndpointTemplate<1> facilityAlerts{HttpMethod::get, kFacilities, "/{}/alerts/"};
inline constexpr EndpointTemplate<1> facilityAlertsExport{HttpMethod::get, kFacilities, "/{}/alerts/export/"};
inline constexpr EndpointTemplate<1> facilityClaimRequests{HttpMethod::get, kFacilities, "/{}/claim-requests/"};
inline constexpr EndpointTemplate<2> decideClaimRequest{HttpMethod::post, kFacilities, "/{}/claim-requests/{}/decide/"};
inline constexpr EndpointTemplate<1> approveAllClaimRequests{HttpMethod::post, kFacilities, "/{}/claim-requests/approve-all/"};
inline constexpr EndpointTemplate<1> updateFacilityClaimPolicy{HttpMethod::put, kFacilities, "/{}/claim-policy/"};
inline constexpr EndpointTemplate<1> facilityExcuses{HttpMethod::get, kFacilities, "/{}/excuses/"};
inline constexpr EndpointTemplate<2> decideFacilityExcuse{HttpMethod::post, kFacilities, "/{}/excuses/{}/decide/"};

// A facility record kind: its list (the records under `listKey` of the
// answer) and a new record on the kind's path, a deletion on the record's.
struct FacilityRecordKind {
    // Filled with the facility id alone, as is create. The templates are held by value, so a kind
    // keeps its own copies.
    EndpointTemplate<1> list;
    // Must match the key in the server's answer, which is not always the word in the path. The
    // pointer does not own its text, so it has to point at something that outlives the kind, as
    // the string literals below do.
    const char* listKey;
    EndpointTemplate<1> create;
    // Takes the facility id first and the record id second.
    EndpointTemplate<2> remove;
};

// The kinds copy templates at compile time, so they have to stay below the templates they name.
// Order inside the braces is list, key, create, remove; list and create have the same type, so
// swapping them would compile and post where a read was meant.
inline constexpr FacilityRecordKind termRecords{facilityTerms, "terms", createFacilityTerm, deleteFacilityTerm};
inline constexpr FacilityRecordKind groupRecords{facilityGroups, "groups", createFacilityGroup, deleteFacilityGroup};
inline constexpr FacilityRecordKind courseRecords{facilityCourses, "courses", createFacilityCourse, deleteFacilityCourse};
inline constexpr FacilityRecordKind sectionRecords{facilitySections, "sections", createFacilitySection, deleteFacilitySection};
inline constexpr FacilityRecordKind roomRecords{facilityRooms, "rooms", createFacilityRoom, deleteFacilityRoom};
// Here key and path differ: the records come under "slots" while the path says "timetable", so the
// key cannot be derived from the path.
inline constexpr FacilityRecordKind timetableSlotRecords{facilityTimetable, "slots", createTimetableSlot, deleteTimetableSlot};

}  // namespace nuvra::attendance::EducationEndpoints

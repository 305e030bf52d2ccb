/*
 * Builds the verb, path and auth flag for attendance and facility calls whose paths carry ids.
 * Each public call encodes its ids one by one with ApiPath::segment, sets them between fixed
 * pieces and hands the finished tail to descriptor along with a verb and a root. Nothing is sent
 * and no state is kept, so the calls need no order among themselves. An id that ApiPath::segment
 * refuses, such as an empty one or "..", throws while the tail is being built, before descriptor
 * runs, so no half-filled endpoint comes back.
 */
#include "modules/education/attendance/infrastructure/education_endpoints.h"

#include "platform/common/api_path.h"

namespace nuvra::attendance::EducationEndpoints {

// Common last step of the functions below. It does no encoding of its own, so ids must already
// have gone through ApiPath::segment when they reach tail; a raw "x/2" would count as two segments
// here.
EndpointDescriptor descriptor(HttpMethod method, const QString& root, const QString& tail) {
    EndpointDescriptor endpoint;
    // Plain joining with no separator added: root "/r" and tail "/devices/d1/" give
    // "/r/devices/d1/". A tail without its leading slash would run into the last word of the root.
    endpoint.path = root + tail;
    endpoint.method = method;
    // Set for each endpoint built here, so a call that must work without a signed-in user cannot
    // go through this helper as it stands. Fields not assigned here, the timeout among them, keep
    // the defaults of EndpointDescriptor.
    endpoint.requiresAuth = true;
    return endpoint;
}

// The id is the last segment, so the closing slash has to be added after it: "f 1" gives the tail
// "/devices/f%201/". The verb is what makes this a removal, as the path holds no action word.
EndpointDescriptor revokeDevice(const QString& deviceId) {
    return descriptor(HttpMethod::delete_, kAttendanceRoot,
                      QStringLiteral("/devices/") + ApiPath::segment(deviceId) + QStringLiteral("/"));
}

// Sections are reached from two roots: history and export hang under the attendance root and need
// the section id alone, while creating, deleting and staffing a section go through the facilities
// root with the facility id in front.
EndpointDescriptor sectionHistory(const QString& sectionId) {
    return descriptor(HttpMethod::get, kAttendanceRoot,
                      QStringLiteral("/sections/") + ApiPath::segment(sectionId) + QStringLiteral("/history/"));
}

EndpointDescriptor sectionExport(const QString& sectionId) {
    return descriptor(HttpMethod::get, kAttendanceRoot,
                      QStringLiteral("/sections/") + ApiPath::segment(sectionId) + QStringLiteral("/export/"));
}

// First of the calls on one session. They share the "/sessions/<id>/" stem and differ in the last
// word and the verb, so a wrong last word still compiles and shows up as a wrong path in the
// endpoint test.
EndpointDescriptor teacherBundle(const QString& sessionId) {
    return descriptor(HttpMethod::get, kAttendanceRoot,
                      QStringLiteral("/sessions/") + ApiPath::segment(sessionId) + QStringLiteral("/teacher-bundle/"));
}

EndpointDescriptor sessionChallenge(const QString& sessionId) {
    return descriptor(HttpMethod::get, kAttendanceRoot,
                      QStringLiteral("/sessions/") + ApiPath::segment(sessionId) + QStringLiteral("/challenge/"));
}

EndpointDescriptor liveRoster(const QString& sessionId) {
    return descriptor(HttpMethod::get, kAttendanceRoot,
                      QStringLiteral("/sessions/") + ApiPath::segment(sessionId) + QStringLiteral("/roster-live/"));
}

// The path names the session but not the methods to set; those have to travel with the request,
// which the descriptor does not hold.
EndpointDescriptor updateSessionMethods(const QString& sessionId) {
    return descriptor(HttpMethod::post, kAttendanceRoot,
                      QStringLiteral("/sessions/") + ApiPath::segment(sessionId) + QStringLiteral("/methods/"));
}

// Says which session to extend, not by how much, since no duration goes into the path.
EndpointDescriptor extendSession(const QString& sessionId) {
    return descriptor(HttpMethod::post, kAttendanceRoot,
                      QStringLiteral("/sessions/") + ApiPath::segment(sessionId) + QStringLiteral("/extend/"));
}

// Takes the same argument and verb as extendSession, so the word "close" is all that separates the
// two calls.
EndpointDescriptor closeSession(const QString& sessionId) {
    return descriptor(HttpMethod::post, kAttendanceRoot,
                      QStringLiteral("/sessions/") + ApiPath::segment(sessionId) + QStringLiteral("/close/"));
}

// Reads with get, unlike the post calls around it, and exports one session; sectionExport covers a
// section through the "/sections/" stem instead.
EndpointDescriptor sessionExport(const QString& sessionId) {
    return descriptor(HttpMethod::get, kAttendanceRoot,
                      QStringLiteral("/sessions/") + ApiPath::segment(sessionId) + QStringLiteral("/export/"));
}

EndpointDescriptor nfcCopies(const QString& sessionId) {
    return descriptor(HttpMethod::post, kAttendanceRoot,
                      QStringLiteral("/sessions/") + ApiPath::segment(sessionId) + QStringLiteral("/nfc-copies/"));
}

// The path word is "request-info", not the function's name: case "c1" gives
// "/review-cases/c1/request-info/". Searching for the name will not find the server path.
EndpointDescriptor caseInfo(const QString& caseId) {
    return descriptor(HttpMethod::post, kAttendanceRoot,
                      QStringLiteral("/review-cases/") + ApiPath::segment(caseId) + QStringLiteral("/request-info/"));
}

// One call serves whatever the decision is. The outcome is not part of the path, in contrast to
// rosters, where approving and rejecting have a path each.
EndpointDescriptor decideCase(const QString& caseId) {
    return descriptor(HttpMethod::post, kAttendanceRoot,
                      QStringLiteral("/review-cases/") + ApiPath::segment(caseId) + QStringLiteral("/decide/"));
}

// The bare roster path, read with get. approveRoster and rejectRoster add one more word to it and
// switch to post.
EndpointDescriptor roster(const QString& rosterId) {
    return descriptor(HttpMethod::get, kAttendanceRoot,
                      QStringLiteral("/rosters/") + ApiPath::segment(rosterId) + QStringLiteral("/"));
}

EndpointDescriptor approveRoster(const QString& rosterId) {
    return descriptor(HttpMethod::post, kAttendanceRoot,
                      QStringLiteral("/rosters/") + ApiPath::segment(rosterId) + QStringLiteral("/approve/"));
}

// Mirrors approveRoster in all but the final word, so a copied line that keeps "approve" would
// turn a rejection into an approval without any compile error.
EndpointDescriptor rejectRoster(const QString& rosterId) {
    return descriptor(HttpMethod::post, kAttendanceRoot,
                      QStringLiteral("/rosters/") + ApiPath::segment(rosterId) + QStringLiteral("/reject/"));
}

// From here on the facility id follows the root directly, which is why the tail opens with a lone
// "/": facility "f 1" gives "/f%201/dashboard/". Dropping that piece would glue the id to the
// root.
EndpointDescriptor facilityDashboard(const QString& facilityId) {
    return descriptor(HttpMethod::get, kFacilitiesRoot,
                      QStringLiteral("/") + ApiPath::segment(facilityId) + QStringLiteral("/dashboard/"));
}

EndpointDescriptor facilityLiveSessions(const QString& facilityId) {
    return descriptor(HttpMethod::get, kFacilitiesRoot,
                      QStringLiteral("/") + ApiPath::segment(facilityId) + QStringLiteral("/live-sessions/"));
}

// Shares its path with createFacilityTerm. Get reads the terms and post adds one, so the verb has
// to stay right in both.
EndpointDescriptor facilityTerms(const QString& facilityId) {
    return descriptor(HttpMethod::get, kFacilitiesRoot,
                      QStringLiteral("/") + ApiPath::segment(facilityId) + QStringLiteral("/terms/"));
}

EndpointDescriptor createFacilityTerm(const QString& facilityId) {
    return descriptor(HttpMethod::post, kFacilitiesRoot,
                      QStringLiteral("/") + ApiPath::segment(facilityId) + QStringLiteral("/terms/"));
}

// The two ids are encoded separately and the slashes between them are added afterwards. With "f 1"
// and "x/2" the tail is "/f%201/terms/x%2F2/"; encoding the joined string instead would also
// escape the slashes that divide the path.
EndpointDescriptor updateFacilityTerm(const QString& facilityId, const QString& termId) {
    return descriptor(HttpMethod::patch, kFacilitiesRoot,
                      QStringLiteral("/") + ApiPath::segment(facilityId) + QStringLiteral("/terms/") + ApiPath::segment(termId) +
                          QStringLiteral("/"));
}

// Same path as updateFacilityTerm, with the verb deciding between a change and a removal. Both
// parameters are plain strings, so swapped ids compile and address another record.
EndpointDescriptor deleteFacilityTerm(const QString& facilityId, const QString& termId) {
    return descriptor(HttpMethod::delete_, kFacilitiesRoot,
                      QStringLiteral("/") + ApiPath::segment(facilityId) + QStringLiteral("/terms/") + ApiPath::segment(termId) +
                          QStringLiteral("/"));
}

EndpointDescriptor facilityGroups(const QString& facilityId) {
    return descriptor(HttpMethod::get, kFacilitiesRoot,
                      QStringLiteral("/") + ApiPath::segment(facilityId) + QStringLiteral("/groups/"));
}

EndpointDescriptor createFacilityGroup(const QString& facilityId) {
    return descriptor(HttpMethod::post, kFacilitiesRoot,
                      QStringLiteral("/") + ApiPath::segment(facilityId) + QStringLiteral("/groups/"));
}

// The group path follows the pattern of terms: facility first, then the collection word, then the
// record's own id and a closing slash.
EndpointDescriptor updateFacilityGroup(const QString& facilityId, const QString& groupId) {
    return descriptor(HttpMethod::patch, kFacilitiesRoot,
                      QStringLiteral("/") + ApiPath::segment(facilityId) + QStringLiteral("/groups/") +
                          ApiPath::segment(groupId) + QStringLiteral("/"));
}

EndpointDescriptor deleteFacilityGroup(const QString& facilityId, const QString& groupId) {
    return descriptor(HttpMethod::delete_, kFacilitiesRoot,
                      QStringLiteral("/") + ApiPath::segment(facilityId) + QStringLiteral("/groups/") +
                          ApiPath::segment(groupId) + QStringLiteral("/"));
}

// Works on the students of one group, so both ids are needed. The endpoint leaves here with the
// default timeout; callers sending a large workbook pass it through withWorkbookWait from the
// header.
EndpointDescriptor importGroupStudents(const QString& facilityId, const QString& groupId) {
    return descriptor(HttpMethod::post, kFacilitiesRoot,
                      QStringLiteral("/") + ApiPath::segment(facilityId) + QStringLiteral("/groups/") +
                          ApiPath::segment(groupId) + QStringLiteral("/students/import/"));
}

EndpointDescriptor facilityCourses(const QString& facilityId) {
    return descriptor(HttpMethod::get, kFacilitiesRoot,
                      QStringLiteral("/") + ApiPath::segment(facilityId) + QStringLiteral("/courses/"));
}

EndpointDescriptor createFacilityCourse(const QString& facilityId) {
    return descriptor(HttpMethod::post, kFacilitiesRoot,
                      QStringLiteral("/") + ApiPath::segment(facilityId) + QStringLiteral("/courses/"));
}

// Patch on the course's own path, which deleteFacilityCourse also uses; the facility id scopes the
// course and cannot be left out, since ApiPath::segment refuses an empty id.
EndpointDescriptor updateFacilityCourse(const QString& facilityId, const QString& courseId) {
    return descriptor(HttpMethod::patch, kFacilitiesRoot,
                      QStringLiteral("/") + ApiPath::segment(facilityId) + QStringLiteral("/courses/") +
                          ApiPath::segment(courseId) + QStringLiteral("/"));
}

EndpointDescriptor deleteFacilityCourse(const QString& facilityId, const QString& courseId) {
    return descriptor(HttpMethod::delete_, kFacilitiesRoot,
                      QStringLiteral("/") + ApiPath::segment(facilityId) + QStringLiteral("/courses/") +
                          ApiPath::segment(courseId) + QStringLiteral("/"));
}

EndpointDescriptor facilitySections(const QString& facilityId) {
    return descriptor(HttpMethod::get, kFacilitiesRoot,
                      QStringLiteral("/") + ApiPath::segment(facilityId) + QStringLiteral("/sections/"));
}

EndpointDescriptor createFacilitySection(const QString& facilityId) {
    return descriptor(HttpMethod::post, kFacilitiesRoot,
                      QStringLiteral("/") + ApiPath::segment(facilityId) + QStringLiteral("/sections/"));
}

// Removes the section as a whole. The instructor calls below extend this same path with
// "/instructors/".
EndpointDescriptor deleteFacilitySection(const QString& facilityId, const QString& sectionId) {
    return descriptor(HttpMethod::delete_, kFacilitiesRoot,
                      QStringLiteral("/") + ApiPath::segment(facilityId) + QStringLiteral("/sections/") +
                          ApiPath::segment(sectionId) + QStringLiteral("/"));
}

// The instructor to add is not in the path: "f 1" and "x/2" give
// "/f%201/sections/x%2F2/instructors/". The person has to be named in the request itself, whereas
// unassignSectionInstructor puts the person id in the path.
EndpointDescriptor assignSectionInstructor(const QString& facilityId, const QString& sectionId) {
    return descriptor(HttpMethod::post, kFacilitiesRoot,
                      QStringLiteral("/") + ApiPath::segment(facilityId) + QStringLiteral("/sections/") +
                          ApiPath::segment(sectionId) + QStringLiteral("/instructors/"));
}

// Needs three ids in the order facility, section, person. All are strings, so the compiler cannot
// catch a wrong order. With "f 1", "x/2" and "p?3" the tail is
// "/f%201/sections/x%2F2/instructors/p%3F3/"; the encoded "?" keeps the rest of the id from being
// read as a query.
EndpointDescriptor unassignSectionInstructor(const QString& facilityId, const QString& sectionId, const QString& personId) {
    return descriptor(HttpMethod::delete_, kFacilitiesRoot,
                      QStringLiteral("/") + ApiPath::segment(facilityId) + QStringLiteral("/sections/") +
                          ApiPath::segment(sectionId) + QStringLiteral("/instructors/") + ApiPath::segment(personId) +
                          QStringLiteral("/"));
}

EndpointDescriptor facilityInstructors(const QString& facilityId) {
    return descriptor(HttpMethod::get, kFacilitiesRoot,
                      QStringLiteral("/") + ApiPath::segment(facilityId) + QStringLiteral("/instructors/"));
}

// Uses put on the one profile belonging to a person in a facility, so the same path serves a first
// write and a later one. The person sits directly under the facility here, with no section
// involved.
EndpointDescriptor upsertInstructorProfile(const QString& facilityId, const QString& personId) {
    return descriptor(HttpMethod::put, kFacilitiesRoot,
                      QStringLiteral("/") + ApiPath::segment(facilityId) + QStringLiteral("/instructors/") +
                          ApiPath::segment(personId) + QStringLiteral("/profile/"));
}

EndpointDescriptor facilityStudents(const QString& facilityId) {
    return descriptor(HttpMethod::get, kFacilitiesRoot,
                      QStringLiteral("/") + ApiPath::segment(facilityId) + QStringLiteral("/students/"));
}

// Shares its path with transferFacilityStudent and deleteFacilityStudent; get, patch and delete
// tell the three apart.
EndpointDescriptor facilityStudentDetail(const QString& facilityId, const QString& studentId) {
    return descriptor(HttpMethod::get, kFacilitiesRoot,
                      QStringLiteral("/") + ApiPath::segment(facilityId) + QStringLiteral("/students/") +
                          ApiPath::segment(studentId) + QStringLiteral("/"));
}

EndpointDescriptor createFacilityStudent(const QString& facilityId) {
    return descriptor(HttpMethod::post, kFacilitiesRoot,
                      QStringLiteral("/") + ApiPath::segment(facilityId) + QStringLiteral("/students/"));
}

// Patches the student's own path. Where the student is moved to does not appear in it, so the
// facility id is the one the student is looked up under, not a destination argument of its own.
EndpointDescriptor transferFacilityStudent(const QString& facilityId, const QString& studentId) {
    return descriptor(HttpMethod::patch, kFacilitiesRoot,
                      QStringLiteral("/") + ApiPath::segment(facilityId) + QStringLiteral("/students/") +
                          ApiPath::segment(studentId) + QStringLiteral("/"));
}

EndpointDescriptor deleteFacilityStudent(const QString& facilityId, const QString& studentId) {
    return descriptor(HttpMethod::delete_, kFacilitiesRoot,
                      QStringLiteral("/") + ApiPath::segment(facilityId) + QStringLiteral("/students/") +
                          ApiPath::segment(studentId) + QStringLiteral("/"));
}

// Post on "claim-code" below the student's path, so asking for a new code does not touch the path
// used to read, change or delete the student.
EndpointDescriptor regenerateStudentClaim(const QString& facilityId, const QString& studentId) {
    return descriptor(HttpMethod::post, kFacilitiesRoot,
                      QStringLiteral("/") + ApiPath::segment(facilityId) + QStringLiteral("/students/") +
                          ApiPath::segment(studentId) + QStringLiteral("/claim-code/"));
}

// Here "export" stands where facilityStudentDetail puts a student id. Both are get, so an id
// spelled "export" would build this very path.
EndpointDescriptor facilityStudentsExport(const QString& facilityId) {
    return descriptor(HttpMethod::get, kFacilitiesRoot,
                      QStringLiteral("/") + ApiPath::segment(facilityId) + QStringLiteral("/students/export/"));
}

EndpointDescriptor facilityStudentTemplate(const QString& facilityId) {
    return descriptor(HttpMethod::get, kFacilitiesRoot,
                      QStringLiteral("/") + ApiPath::segment(facilityId) + QStringLiteral("/students/template/"));
}

// Sends with post although it is a preview, as a workbook has to be uploaded. It takes no group
// id, unlike importGroupStudents, and the longer wait is likewise added by the caller.
EndpointDescriptor previewStudentExcel(const QString& facilityId) {
    return descriptor(HttpMethod::post, kFacilitiesRoot,
                      QStringLiteral("/") + ApiPath::segment(facilityId) + QStringLiteral("/students/excel-preview/"));
}

EndpointDescriptor facilityRooms(const QString& facilityId) {
    return descriptor(HttpMethod::get, kFacilitiesRoot,
                      QStringLiteral("/") + ApiPath::segment(facilityId) + QStringLiteral("/rooms/"));
}

EndpointDescriptor createFacilityRoom(const QString& facilityId) {
    return descriptor(HttpMethod::post, kFacilitiesRoot,
                      QStringLiteral("/") + ApiPath::segment(facilityId) + QStringLiteral("/rooms/"));
}

EndpointDescriptor deleteFacilityRoom(const QString& facilityId, const QString& roomId) {
    return descriptor(HttpMethod::delete_, kFacilitiesRoot,
                      QStringLiteral("/") + ApiPath::segment(facilityId) + QStringLiteral("/rooms/") + ApiPath::segment(roomId) +
                          QStringLiteral("/"));
}

EndpointDescriptor facilityTimetable(const QString& facilityId) {
    return descriptor(HttpMethod::get, kFacilitiesRoot,
                      QStringLiteral("/") + ApiPath::segment(facilityId) + QStringLiteral("/timetable/"));
}

// Adds a slot on the timetable path itself. The word "slot" appears in no path:
// deleteTimetableSlot puts the slot id straight after "/timetable/".
EndpointDescriptor createTimetableSlot(const QString& facilityId) {
    return descriptor(HttpMethod::post, kFacilitiesRoot,
                      QStringLiteral("/") + ApiPath::segment(facilityId) + QStringLiteral("/timetable/"));
}

EndpointDescriptor deleteTimetableSlot(const QString& facilityId, const QString& slotId) {
    return descriptor(HttpMethod::delete_, kFacilitiesRoot,
                      QStringLiteral("/") + ApiPath::segment(facilityId) + QStringLiteral("/timetable/") +
                          ApiPath::segment(slotId) + QStringLiteral("/"));
}

EndpointDescriptor exportFacilityTimetable(const QString& facilityId) {
    return descriptor(HttpMethod::get, kFacilitiesRoot,
                      QStringLiteral("/") + ApiPath::segment(facilityId) + QStringLiteral("/timetable/export/"));
}

EndpointDescriptor facilityAlerts(const QString& facilityId) {
    return descriptor(HttpMethod::get, kFacilitiesRoot,
                      QStringLiteral("/") + ApiPath::segment(facilityId) + QStringLiteral("/alerts/"));
}

EndpointDescriptor facilityAlertsExport(const QString& facilityId) {
    return descriptor(HttpMethod::get, kFacilitiesRoot,
                      QStringLiteral("/") + ApiPath::segment(facilityId) + QStringLiteral("/alerts/export/"));
}

EndpointDescriptor facilityClaimRequests(const QString& facilityId) {
    return descriptor(HttpMethod::get, kFacilitiesRoot,
                      QStringLiteral("/") + ApiPath::segment(facilityId) + QStringLiteral("/claim-requests/"));
}

// Decides one request. The request id comes before "decide", so this path is one segment longer
// than that of approveAllClaimRequests and the two cannot coincide, even for an id spelled
// "approve-all".
EndpointDescriptor decideClaimRequest(const QString& facilityId, const QString& requestId) {
    return descriptor(HttpMethod::post, kFacilitiesRoot,
                      QStringLiteral("/") + ApiPath::segment(facilityId) + QStringLiteral("/claim-requests/") +
                          ApiPath::segment(requestId) + QStringLiteral("/decide/"));
}

// Covers the facility's claim requests with a single call and takes no request ids, so a caller
// that means one request must use decideClaimRequest.
EndpointDescriptor approveAllClaimRequests(const QString& facilityId) {
    return descriptor(HttpMethod::post, kFacilitiesRoot,
                      QStringLiteral("/") + ApiPath::segment(facilityId) + QStringLiteral("/claim-requests/approve-all/"));
}

// Put without a record id, as the path points at one policy for the facility.
EndpointDescriptor updateFacilityClaimPolicy(const QString& facilityId) {
    return descriptor(HttpMethod::put, kFacilitiesRoot,
                      QStringLiteral("/") + ApiPath::segment(facilityId) + QStringLiteral("/claim-policy/"));
}

EndpointDescriptor facilityExcuses(const QString& facilityId) {
    return descriptor(HttpMethod::get, kFacilitiesRoot,
                      QStringLiteral("/") + ApiPath::segment(facilityId) + QStringLiteral("/excuses/"));
}

// Follows decideClaimRequest: facility id, collection, record id, then "decide", with the outcome
// left out of the path.
EndpointDescriptor decideFacilityExcuse(const QString& facilityId, const QString& excuseId) {
    return descriptor(HttpMethod::post, kFacilitiesRoot,
                      QStringLiteral("/") + ApiPath::segment(facilityId) + QStringLiteral("/excuses/") +
                          ApiPath::segment(excuseId) + QStringLiteral("/decide/"));
}

}  // namespace nuvra::attendance::EducationEndpoints

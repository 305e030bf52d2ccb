#pragma once

#include "platform/network/endpoints/endpoint_template.h"

#include <string_view>

namespace nuvra::attendance::EducationEndpoints {

inline constexpr std::string_view kAttendanceRoot = "/api/v1/education/attendance";
inline constexpr std::string_view kFacilitiesRoot = "/api/v1/education/facilities";

// Fixed paths.
inline const EndpointDescriptor syncEvidence = fixedEndpoint(HttpMethod::post, kAttendanceRoot, "/sync/evidence/");
inline const EndpointDescriptor studentBundle = fixedEndpoint(HttpMethod::get, kAttendanceRoot, "/student/bundle/");
inline const EndpointDescriptor devices = fixedEndpoint(HttpMethod::get, kAttendanceRoot, "/devices/");
inline const EndpointDescriptor registerDevice = fixedEndpoint(HttpMethod::post, kAttendanceRoot, "/devices/");
inline const EndpointDescriptor deviceChallenge = fixedEndpoint(HttpMethod::post, kAttendanceRoot, "/devices/challenge/");
inline const EndpointDescriptor studentDashboard = fixedEndpoint(HttpMethod::get, kAttendanceRoot, "/student/dashboard/");
inline const EndpointDescriptor studentSchedule = fixedEndpoint(HttpMethod::get, kAttendanceRoot, "/student/schedule/");
inline const EndpointDescriptor submitStudentExcuse = fixedEndpoint(HttpMethod::post, kAttendanceRoot, "/student/excuses/");
inline const EndpointDescriptor myClaimStatus = fixedEndpoint(HttpMethod::get, kAttendanceRoot, "/students/claim/request/");
inline const EndpointDescriptor submitSelfClaim = fixedEndpoint(HttpMethod::post, kAttendanceRoot, "/students/claim/request/");
inline const EndpointDescriptor applyNewStudentJoin =
    fixedEndpoint(HttpMethod::post, kAttendanceRoot, "/students/claim/apply-new/");
inline const EndpointDescriptor discoverClaimInstitutions =
    fixedEndpoint(HttpMethod::get, kAttendanceRoot, "/students/claim/directory/");
inline const EndpointDescriptor searchClaimStudents = fixedEndpoint(HttpMethod::get, kAttendanceRoot, "/students/claim/search/");
inline const EndpointDescriptor claimStudent = fixedEndpoint(HttpMethod::post, kAttendanceRoot, "/students/claim/");
inline const EndpointDescriptor teacherSections = fixedEndpoint(HttpMethod::get, kAttendanceRoot, "/teacher/sections/");
inline const EndpointDescriptor teacherSchedule = fixedEndpoint(HttpMethod::get, kAttendanceRoot, "/teacher/schedule/");
inline const EndpointDescriptor teacherAlerts = fixedEndpoint(HttpMethod::get, kAttendanceRoot, "/teacher/alerts/");
inline const EndpointDescriptor openSession = fixedEndpoint(HttpMethod::post, kAttendanceRoot, "/sessions/");
inline const EndpointDescriptor records = fixedEndpoint(HttpMethod::get, kAttendanceRoot, "/records/");
inline const EndpointDescriptor manualRecord = fixedEndpoint(HttpMethod::post, kAttendanceRoot, "/records/manual/");
inline const EndpointDescriptor manualRecordBulk = fixedEndpoint(HttpMethod::post, kAttendanceRoot, "/records/manual-bulk/");
inline const EndpointDescriptor departmentSummary = fixedEndpoint(HttpMethod::get, kAttendanceRoot, "/department/summary/");
inline const EndpointDescriptor reviewCases = fixedEndpoint(HttpMethod::get, kAttendanceRoot, "/review-cases/");
inline const EndpointDescriptor pendingRosters = fixedEndpoint(HttpMethod::get, kAttendanceRoot, "/rosters/pending/");
inline const EndpointDescriptor accessibleFacilities = fixedEndpoint(HttpMethod::get, kFacilitiesRoot, "/accessible/");

// Paths with ids, one row each (`roster(id)` gives the descriptor): every id
// is one path segment (ApiPath::segment), so an id holding "/", "?", "#" or
// ".." never reaches another endpoint.
inline constexpr EndpointTemplate<1> revokeDevice{HttpMethod::delete_, kAttendanceRoot, "/devices/{}/"};
inline constexpr EndpointTemplate<1> sectionHistory{HttpMethod::get, kAttendanceRoot, "/sections/{}/history/"};
inline constexpr EndpointTemplate<1> sectionExport{HttpMethod::get, kAttendanceRoot, "/sections/{}/export/"};
inline constexpr EndpointTemplate<1> teacherBundle{HttpMethod::get, kAttendanceRoot, "/sessions/{}/teacher-bundle/"};
inline constexpr EndpointTemplate<1> sessionChallenge{HttpMethod::get, kAttendanceRoot, "/sessions/{}/challenge/"};
inline constexpr EndpointTemplate<1> liveRoster{HttpMethod::get, kAttendanceRoot, "/sessions/{}/roster-live/"};
inline constexpr EndpointTemplate<1> updateSessionMethods{HttpMethod::post, kAttendanceRoot, "/sessions/{}/methods/"};
inline constexpr EndpointTemplate<1> extendSession{HttpMethod::post, kAttendanceRoot, "/sessions/{}/extend/"};
inline constexpr EndpointTemplate<1> closeSession{HttpMethod::post, kAttendanceRoot, "/sessions/{}/close/"};
inline constexpr EndpointTemplate<1> sessionExport{HttpMethod::get, kAttendanceRoot, "/sessions/{}/export/"};
inline constexpr EndpointTemplate<1> nfcCopies{HttpMethod::post, kAttendanceRoot, "/sessions/{}/nfc-copies/"};
inline constexpr EndpointTemplate<1> caseInfo{HttpMethod::post, kAttendanceRoot, "/review-cases/{}/request-info/"};
inline constexpr EndpointTemplate<1> decideCase{HttpMethod::post, kAttendanceRoot, "/review-cases/{}/decide/"};
inline constexpr EndpointTemplate<1> roster{HttpMethod::get, kAttendanceRoot, "/rosters/{}/"};
inline constexpr EndpointTemplate<1> approveRoster{HttpMethod::post, kAttendanceRoot, "/rosters/{}/approve/"};
inline constexpr EndpointTemplate<1> rejectRoster{HttpMethod::post, kAttendanceRoot, "/rosters/{}/reject/"};
inline constexpr EndpointTemplate<1> facilityDashboard{HttpMethod::get, kFacilitiesRoot, "/{}/dashboard/"};
inline constexpr EndpointTemplate<1> facilityLiveSessions{HttpMethod::get, kFacilitiesRoot, "/{}/live-sessions/"};
inline constexpr EndpointTemplate<1> facilityTerms{HttpMethod::get, kFacilitiesRoot, "/{}/terms/"};
inline constexpr EndpointTemplate<1> createFacilityTerm{HttpMethod::post, kFacilitiesRoot, "/{}/terms/"};
inline constexpr EndpointTemplate<2> updateFacilityTerm{HttpMethod::patch, kFacilitiesRoot, "/{}/terms/{}/"};
inline constexpr EndpointTemplate<2> deleteFacilityTerm{HttpMethod::delete_, kFacilitiesRoot, "/{}/terms/{}/"};
inline constexpr EndpointTemplate<1> facilityGroups{HttpMethod::get, kFacilitiesRoot, "/{}/groups/"};
inline constexpr EndpointTemplate<1> createFacilityGroup{HttpMethod::post, kFacilitiesRoot, "/{}/groups/"};
inline constexpr EndpointTemplate<2> updateFacilityGroup{HttpMethod::patch, kFacilitiesRoot, "/{}/groups/{}/"};
inline constexpr EndpointTemplate<2> deleteFacilityGroup{HttpMethod::delete_, kFacilitiesRoot, "/{}/groups/{}/"};
inline constexpr EndpointTemplate<2> importGroupStudents{HttpMethod::post, kFacilitiesRoot, "/{}/groups/{}/students/import/"};
inline constexpr EndpointTemplate<1> facilityCourses{HttpMethod::get, kFacilitiesRoot, "/{}/courses/"};
inline constexpr EndpointTemplate<1> createFacilityCourse{HttpMethod::post, kFacilitiesRoot, "/{}/courses/"};
inline constexpr EndpointTemplate<2> updateFacilityCourse{HttpMethod::patch, kFacilitiesRoot, "/{}/courses/{}/"};
inline constexpr EndpointTemplate<2> deleteFacilityCourse{HttpMethod::delete_, kFacilitiesRoot, "/{}/courses/{}/"};
inline constexpr EndpointTemplate<1> facilitySections{HttpMethod::get, kFacilitiesRoot, "/{}/sections/"};
inline constexpr EndpointTemplate<1> createFacilitySection{HttpMethod::post, kFacilitiesRoot, "/{}/sections/"};
inline constexpr EndpointTemplate<2> deleteFacilitySection{HttpMethod::delete_, kFacilitiesRoot, "/{}/sections/{}/"};
inline constexpr EndpointTemplate<2> assignSectionInstructor{HttpMethod::post, kFacilitiesRoot, "/{}/sections/{}/instructors/"};
inline constexpr EndpointTemplate<3> unassignSectionInstructor{HttpMethod::delete_, kFacilitiesRoot,
                                                               "/{}/sections/{}/instructors/{}/"};
inline constexpr EndpointTemplate<1> facilityInstructors{HttpMethod::get, kFacilitiesRoot, "/{}/instructors/"};
inline constexpr EndpointTemplate<2> upsertInstructorProfile{HttpMethod::put, kFacilitiesRoot, "/{}/instructors/{}/profile/"};
inline constexpr EndpointTemplate<1> facilityStudents{HttpMethod::get, kFacilitiesRoot, "/{}/students/"};
inline constexpr EndpointTemplate<2> facilityStudentDetail{HttpMethod::get, kFacilitiesRoot, "/{}/students/{}/"};
inline constexpr EndpointTemplate<1> createFacilityStudent{HttpMethod::post, kFacilitiesRoot, "/{}/students/"};
inline constexpr EndpointTemplate<2> transferFacilityStudent{HttpMethod::patch, kFacilitiesRoot, "/{}/students/{}/"};
inline constexpr EndpointTemplate<2> deleteFacilityStudent{HttpMethod::delete_, kFacilitiesRoot, "/{}/students/{}/"};
inline constexpr EndpointTemplate<2> regenerateStudentClaim{HttpMethod::post, kFacilitiesRoot, "/{}/students/{}/claim-code/"};
inline constexpr EndpointTemplate<1> facilityStudentsExport{HttpMethod::get, kFacilitiesRoot, "/{}/students/export/"};
inline constexpr EndpointTemplate<1> facilityStudentTemplate{HttpMethod::get, kFacilitiesRoot, "/{}/students/template/"};
inline constexpr EndpointTemplate<1> previewStudentExcel{HttpMethod::post, kFacilitiesRoot, "/{}/students/excel-preview/"};
inline constexpr EndpointTemplate<1> facilityRooms{HttpMethod::get, kFacilitiesRoot, "/{}/rooms/"};
inline constexpr EndpointTemplate<1> createFacilityRoom{HttpMethod::post, kFacilitiesRoot, "/{}/rooms/"};
inline constexpr EndpointTemplate<2> deleteFacilityRoom{HttpMethod::delete_, kFacilitiesRoot, "/{}/rooms/{}/"};
inline constexpr EndpointTemplate<1> facilityTimetable{HttpMethod::get, kFacilitiesRoot, "/{}/timetable/"};
inline constexpr EndpointTemplate<1> createTimetableSlot{HttpMethod::post, kFacilitiesRoot, "/{}/timetable/"};
inline constexpr EndpointTemplate<2> deleteTimetableSlot{HttpMethod::delete_, kFacilitiesRoot, "/{}/timetable/{}/"};
inline constexpr EndpointTemplate<1> exportFacilityTimetable{HttpMethod::get, kFacilitiesRoot, "/{}/timetable/export/"};
inline constexpr EndpointTemplate<1> facilityAlerts{HttpMethod::get, kFacilitiesRoot, "/{}/alerts/"};
inline constexpr EndpointTemplate<1> facilityAlertsExport{HttpMethod::get, kFacilitiesRoot, "/{}/alerts/export/"};
inline constexpr EndpointTemplate<1> facilityClaimRequests{HttpMethod::get, kFacilitiesRoot, "/{}/claim-requests/"};
inline constexpr EndpointTemplate<2> decideClaimRequest{HttpMethod::post, kFacilitiesRoot, "/{}/claim-requests/{}/decide/"};
inline constexpr EndpointTemplate<1> approveAllClaimRequests{HttpMethod::post, kFacilitiesRoot,
                                                             "/{}/claim-requests/approve-all/"};
inline constexpr EndpointTemplate<1> updateFacilityClaimPolicy{HttpMethod::put, kFacilitiesRoot, "/{}/claim-policy/"};
inline constexpr EndpointTemplate<1> facilityExcuses{HttpMethod::get, kFacilitiesRoot, "/{}/excuses/"};
inline constexpr EndpointTemplate<2> decideFacilityExcuse{HttpMethod::post, kFacilitiesRoot, "/{}/excuses/{}/decide/"};

}  // namespace nuvra::attendance::EducationEndpoints

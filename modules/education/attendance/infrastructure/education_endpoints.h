#pragma once

#include "platform/network/endpoint_descriptor.h"

#include <QString>

namespace nuvra::attendance::EducationEndpoints {

inline const QString kAttendanceRoot = QStringLiteral("/api/v1/education/attendance");
inline const QString kFacilitiesRoot = QStringLiteral("/api/v1/education/facilities");

// An authenticated descriptor for root + tail, with the client's own time-out.
EndpointDescriptor descriptor(HttpMethod method, const QString& root, const QString& tail);

// Fixed paths.
inline const EndpointDescriptor syncEvidence = descriptor(HttpMethod::post, kAttendanceRoot, QStringLiteral("/sync/evidence/"));
inline const EndpointDescriptor studentBundle = descriptor(HttpMethod::get, kAttendanceRoot, QStringLiteral("/student/bundle/"));
inline const EndpointDescriptor devices = descriptor(HttpMethod::get, kAttendanceRoot, QStringLiteral("/devices/"));
inline const EndpointDescriptor registerDevice = descriptor(HttpMethod::post, kAttendanceRoot, QStringLiteral("/devices/"));
inline const EndpointDescriptor deviceChallenge =
    descriptor(HttpMethod::post, kAttendanceRoot, QStringLiteral("/devices/challenge/"));
inline const EndpointDescriptor studentDashboard =
    descriptor(HttpMethod::get, kAttendanceRoot, QStringLiteral("/student/dashboard/"));
inline const EndpointDescriptor studentSchedule =
    descriptor(HttpMethod::get, kAttendanceRoot, QStringLiteral("/student/schedule/"));
inline const EndpointDescriptor submitStudentExcuse =
    descriptor(HttpMethod::post, kAttendanceRoot, QStringLiteral("/student/excuses/"));
inline const EndpointDescriptor myClaimStatus =
    descriptor(HttpMethod::get, kAttendanceRoot, QStringLiteral("/students/claim/request/"));
inline const EndpointDescriptor submitSelfClaim =
    descriptor(HttpMethod::post, kAttendanceRoot, QStringLiteral("/students/claim/request/"));
inline const EndpointDescriptor applyNewStudentJoin =
    descriptor(HttpMethod::post, kAttendanceRoot, QStringLiteral("/students/claim/apply-new/"));
inline const EndpointDescriptor discoverClaimInstitutions =
    descriptor(HttpMethod::get, kAttendanceRoot, QStringLiteral("/students/claim/directory/"));
inline const EndpointDescriptor searchClaimStudents =
    descriptor(HttpMethod::get, kAttendanceRoot, QStringLiteral("/students/claim/search/"));
inline const EndpointDescriptor claimStudent = descriptor(HttpMethod::post, kAttendanceRoot, QStringLiteral("/students/claim/"));
inline const EndpointDescriptor teacherSections =
    descriptor(HttpMethod::get, kAttendanceRoot, QStringLiteral("/teacher/sections/"));
inline const EndpointDescriptor teacherSchedule =
    descriptor(HttpMethod::get, kAttendanceRoot, QStringLiteral("/teacher/schedule/"));
inline const EndpointDescriptor teacherAlerts = descriptor(HttpMethod::get, kAttendanceRoot, QStringLiteral("/teacher/alerts/"));
inline const EndpointDescriptor openSession = descriptor(HttpMethod::post, kAttendanceRoot, QStringLiteral("/sessions/"));
inline const EndpointDescriptor records = descriptor(HttpMethod::get, kAttendanceRoot, QStringLiteral("/records/"));
inline const EndpointDescriptor manualRecord = descriptor(HttpMethod::post, kAttendanceRoot, QStringLiteral("/records/manual/"));
inline const EndpointDescriptor manualRecordBulk =
    descriptor(HttpMethod::post, kAttendanceRoot, QStringLiteral("/records/manual-bulk/"));
inline const EndpointDescriptor departmentSummary =
    descriptor(HttpMethod::get, kAttendanceRoot, QStringLiteral("/department/summary/"));
inline const EndpointDescriptor reviewCases = descriptor(HttpMethod::get, kAttendanceRoot, QStringLiteral("/review-cases/"));
inline const EndpointDescriptor pendingRosters =
    descriptor(HttpMethod::get, kAttendanceRoot, QStringLiteral("/rosters/pending/"));
inline const EndpointDescriptor accessibleFacilities =
    descriptor(HttpMethod::get, kFacilitiesRoot, QStringLiteral("/accessible/"));

// Paths with ids: every id is one path segment (ApiPath::segment), so an id
// holding "/", "?", "#" or ".." never reaches another endpoint.
EndpointDescriptor revokeDevice(const QString& deviceId);
EndpointDescriptor sectionHistory(const QString& sectionId);
EndpointDescriptor sectionExport(const QString& sectionId);
EndpointDescriptor teacherBundle(const QString& sessionId);
EndpointDescriptor sessionChallenge(const QString& sessionId);
EndpointDescriptor liveRoster(const QString& sessionId);
EndpointDescriptor updateSessionMethods(const QString& sessionId);
EndpointDescriptor extendSession(const QString& sessionId);
EndpointDescriptor closeSession(const QString& sessionId);
EndpointDescriptor sessionExport(const QString& sessionId);
EndpointDescriptor nfcCopies(const QString& sessionId);
EndpointDescriptor caseInfo(const QString& caseId);
EndpointDescriptor decideCase(const QString& caseId);
EndpointDescriptor roster(const QString& rosterId);
EndpointDescriptor approveRoster(const QString& rosterId);
EndpointDescriptor rejectRoster(const QString& rosterId);
EndpointDescriptor facilityDashboard(const QString& facilityId);
EndpointDescriptor facilityLiveSessions(const QString& facilityId);
EndpointDescriptor facilityTerms(const QString& facilityId);
EndpointDescriptor createFacilityTerm(const QString& facilityId);
EndpointDescriptor updateFacilityTerm(const QString& facilityId, const QString& termId);
EndpointDescriptor deleteFacilityTerm(const QString& facilityId, const QString& termId);
EndpointDescriptor facilityGroups(const QString& facilityId);
EndpointDescriptor createFacilityGroup(const QString& facilityId);
EndpointDescriptor updateFacilityGroup(const QString& facilityId, const QString& groupId);
EndpointDescriptor deleteFacilityGroup(const QString& facilityId, const QString& groupId);
EndpointDescriptor importGroupStudents(const QString& facilityId, const QString& groupId);
EndpointDescriptor facilityCourses(const QString& facilityId);
EndpointDescriptor createFacilityCourse(const QString& facilityId);
EndpointDescriptor updateFacilityCourse(const QString& facilityId, const QString& courseId);
EndpointDescriptor deleteFacilityCourse(const QString& facilityId, const QString& courseId);
EndpointDescriptor facilitySections(const QString& facilityId);
EndpointDescriptor createFacilitySection(const QString& facilityId);
EndpointDescriptor deleteFacilitySection(const QString& facilityId, const QString& sectionId);
EndpointDescriptor assignSectionInstructor(const QString& facilityId, const QString& sectionId);
EndpointDescriptor unassignSectionInstructor(const QString& facilityId, const QString& sectionId, const QString& personId);
EndpointDescriptor facilityInstructors(const QString& facilityId);
EndpointDescriptor upsertInstructorProfile(const QString& facilityId, const QString& personId);
EndpointDescriptor facilityStudents(const QString& facilityId);
EndpointDescriptor facilityStudentDetail(const QString& facilityId, const QString& studentId);
EndpointDescriptor createFacilityStudent(const QString& facilityId);
EndpointDescriptor transferFacilityStudent(const QString& facilityId, const QString& studentId);
EndpointDescriptor deleteFacilityStudent(const QString& facilityId, const QString& studentId);
EndpointDescriptor regenerateStudentClaim(const QString& facilityId, const QString& studentId);
EndpointDescriptor facilityStudentsExport(const QString& facilityId);
EndpointDescriptor facilityStudentTemplate(const QString& facilityId);
EndpointDescriptor previewStudentExcel(const QString& facilityId);
EndpointDescriptor facilityRooms(const QString& facilityId);
EndpointDescriptor createFacilityRoom(const QString& facilityId);
EndpointDescriptor deleteFacilityRoom(const QString& facilityId, const QString& roomId);
EndpointDescriptor facilityTimetable(const QString& facilityId);
EndpointDescriptor createTimetableSlot(const QString& facilityId);
EndpointDescriptor deleteTimetableSlot(const QString& facilityId, const QString& slotId);
EndpointDescriptor exportFacilityTimetable(const QString& facilityId);
EndpointDescriptor facilityAlerts(const QString& facilityId);
EndpointDescriptor facilityAlertsExport(const QString& facilityId);
EndpointDescriptor facilityClaimRequests(const QString& facilityId);
EndpointDescriptor decideClaimRequest(const QString& facilityId, const QString& requestId);
EndpointDescriptor approveAllClaimRequests(const QString& facilityId);
EndpointDescriptor updateFacilityClaimPolicy(const QString& facilityId);
EndpointDescriptor facilityExcuses(const QString& facilityId);
EndpointDescriptor decideFacilityExcuse(const QString& facilityId, const QString& excuseId);

}  // namespace nuvra::attendance::EducationEndpoints

/*
 * Declares the coroutine calls through which the department pages read and change a facility's
 * data, plus small structs that carry the longer write requests. A call goes out through the held
 * EducationApi and its answer comes back as domain records, raw bytes or plain JSON. Reads with an
 * offline copy are filed under the keys of departmentkeys, built from the same facility and
 * filters as the request, so a copy is found again just for an equal question. An absent optional
 * and an empty or false one mean different things to these keys, and callers must keep them apart.
 */
#pragma once

#include "modules/education/attendance/domain/accessible_facility.h"
#include "modules/education/attendance/domain/department_records.h"
#include "modules/education/attendance/domain/excuse_request_item.h"
#include "modules/education/attendance/domain/facility_room_model.h"
#include "modules/education/attendance/domain/schedule_slot_model.h"
#include "modules/education/attendance/infrastructure/education_api.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <QCoro/QCoroTask>

#include <optional>

namespace nuvra::attendance {

// Cache keys of the department reads with an offline copy.
namespace departmentkeys {
// An absent term is written as "active" here, not as "all": facility f-1 without a term gives
// dash.f-1.active, and with term t2 it gives dash.f-1.t2.
QString dashboard(const QString& facilityId, const std::optional<QString>& termId);
// The parts follow in the order term, stage, study type. A filter that is given but empty leaves
// its place empty instead of "all", so an empty term and type without a stage give
// alerts.f-1..all. with nothing after the last dot.
QString alerts(const QString& facilityId, const std::optional<QString>& termId, std::optional<int> stage,
               const std::optional<QString>& studyType);
// Between the study type and the linked part stands a further "all" that no parameter controls.
// The search text comes last and unescaped, so dots or slashes typed into it cannot shift the
// other parts: students.f-1.3.MORNING.all.all.ali/.. is a valid key.
QString students(const QString& facilityId, std::optional<int> stage, const std::optional<QString>& studyType,
                 std::optional<bool> linked, const QString& search);
// Five "all" parts follow the term although no parameter fills them. Changing their number changes
// the key, and copies already stored under the old one are no longer found.
QString timetable(const QString& facilityId, const std::optional<QString>& termId);
}  // namespace departmentkeys

// Field order matters to callers that fill this by position, and it differs from the member order
// of the request body, which starts with the course id. Without a stage or a group those members
// are left out of the body.
struct NewSection {
    QString code;
    QString courseId;
    QString termId;
    std::optional<QString> academicGroupId;
    // This default is sent as true and not dropped, just as studyType goes out as MORNING when the
    // caller sets nothing.
    bool autoEnrollGroup = true;
    std::optional<int> stage;
    QString studyType = QStringLiteral("MORNING");
};

// The four texts go into the body as they stand, while maxWeeklyHours is left out when absent.
struct InstructorProfile {
    QString academicRank;
    QString degree;
    QString titlePrefix;
    std::optional<int> maxWeeklyHours;
    QString specialization;
};

struct NewTimetableSlot {
    QString sectionId;
    int dayOfWeek = 0;
    // Days may be 0, which is sent like any other day, so 0 must not be read as "not set".
    int periodNumber = 1;
    QString studyType;
    QString lectureType;
    // Being a double, a whole number still carries a fraction in the JSON: 2 hours are sent as
    // 2.0.
    double weeklyHours = 0;
    // For the room and the instructor an empty text counts as not given and the member is left
    // out, unlike in the cache keys, where empty and absent differ.
    std::optional<QString> roomId;
    std::optional<QString> instructorPersonUuid;
};

// A partial change: just the fields that hold a value are sent. A field set to false is a real
// change and must not be mixed up with an absent one.
struct ClaimPolicyChange {
    std::optional<QString> claimMode;
    std::optional<bool> allowSearchClaim;
    std::optional<bool> allowCodeClaim;
    std::optional<bool> allowSelfRegisterRequest;
};

// The department pages' one way to the back end: request bodies, records
// read from the answers, and the offline copy of the list reads. Lists keep
// the server's order; filters go to the server.
class DepartmentService {
public:
    // The api handle is the service's sole member. Offline copies live outside it, so two services
    // in one process see the same copies.
    explicit DepartmentService(EducationApi api) : api_(std::move(api)) {}

    // Reads. The facilities are empty on any failure.
    QCoro::Task<QList<AccessibleFacility>> accessibleFacilities();
    // Arguments are taken by value here and below because a coroutine can outlive the caller's
    // expression; a reference to a temporary would dangle after the first suspension.
    QCoro::Task<FacilityDashboard> facilityDashboard(QString facilityId, std::optional<QString> termId);
    QCoro::Task<QList<FacilityLiveSession>> facilityLiveSessions(QString facilityId);
    QCoro::Task<QList<DepartmentSummary>> summary();
    QCoro::Task<QList<AcademicTerm>> facilityTerms(QString facilityId);
    QCoro::Task<QList<AcademicGroup>> facilityGroups(QString facilityId);
    QCoro::Task<QList<AcademicCourse>> facilityCourses(QString facilityId);
    QCoro::Task<QList<AcademicSection>> facilitySections(QString facilityId);
    QCoro::Task<QList<FacilityInstructor>> facilityInstructors(QString facilityId);
    // A search text keeps its copy in memory only: typed text is never stored.
    QCoro::Task<QList<FacilityStudent>> facilityStudents(QString facilityId, std::optional<bool> linked, QString search,
                                                         std::optional<int> stage, std::optional<QString> studyType);
    // Taken from the courses member of the student's own record. Without that member the list is
    // empty; a member that is no list raises FormatError.
    QCoro::Task<QList<StudentCourseAttendance>> studentCourseAttendance(QString facilityId, QString studentId);
    QCoro::Task<QList<FacilityRoomModel>> facilityRooms(QString facilityId);
    QCoro::Task<QList<ScheduleSlotModel>> facilityTimetable(QString facilityId, std::optional<QString> termId);
    QCoro::Task<QList<AbsenceAlertItem>> facilityAlerts(QString facilityId, std::optional<QString> termId,
                                                        std::optional<int> stage, std::optional<QString> studyType);
    QCoro::Task<FacilityClaimQueue> facilityClaimRequests(QString facilityId, QString status);
    QCoro::Task<QList<ExcuseRequestItem>> facilityExcuses(QString facilityId, std::optional<QString> status);
    QCoro::Task<QList<ReviewCaseItem>> reviewCases();
    QCoro::Task<QList<RosterSummary>> pendingRosters();
    QCoro::Task<RosterDetail> roster(QString rosterId);
    QCoro::Task<QList<ExcelSheetPreview>> previewStudentExcel(QString facilityId, QByteArray fileBytes, QString fileName);
    QCoro::Task<QByteArray> exportFacilityStudents(QString facilityId, std::optional<int> stage,
                                                   std::optional<QString> studyType);
    QCoro::Task<QByteArray> downloadStudentTemplate(QString facilityId);
    QCoro::Task<QByteArray> exportFacilityTimetable(QString facilityId, QString studyType, std::optional<QString> termId);
    // The study type stands before the term here, while facilityAlerts takes the term first. Both
    // are optional texts, so swapped arguments compile without a warning.
    QCoro::Task<QByteArray> exportFacilityAlerts(QString facilityId, std::optional<int> stage, std::optional<QString> studyType,
                                                 std::optional<QString> termId);

    // Academic structure and instructors.
    QCoro::Task<AcademicTerm> createFacilityTerm(QString facilityId, QString code, QString name, QString startsOn,
                                                 QString endsOn);
    QCoro::Task<AcademicTerm> updateFacilityTerm(QString facilityId, QString termId, QString code, QString name, QString startsOn,
                                                 QString endsOn);
    QCoro::Task<> deleteFacilityTerm(QString facilityId, QString termId);
    QCoro::Task<AcademicGroup> createFacilityGroup(QString facilityId, QString termId, int stage, QString studyType,
                                                   QString groupCode);
    // Takes no term, unlike the creating call: the body holds just stage, study type and group
    // code.
    QCoro::Task<AcademicGroup> updateFacilityGroup(QString facilityId, QString groupId, int stage, QString studyType,
                                                   QString groupCode);
    QCoro::Task<> deleteFacilityGroup(QString facilityId, QString groupId);
    // Without a stage the member is left out.
    QCoro::Task<AcademicCourse> createFacilityCourse(QString facilityId, QString code, QString name, std::optional<int> stage);
    // Without a stage the member is sent as null, which clears it.
    QCoro::Task<AcademicCourse> updateFacilityCourse(QString facilityId, QString courseId, QString code, QString name,
                                                     std::optional<int> stage);
    QCoro::Task<> deleteFacilityCourse(QString facilityId, QString courseId);
    QCoro::Task<AcademicSection> createFacilitySection(QString facilityId, NewSection section);
    QCoro::Task<> deleteFacilitySection(QString facilityId, QString sectionId);
    QCoro::Task<> assignInstructor(QString facilityId, QString sectionId, QString personUuid);
    QCoro::Task<> unassignInstructor(QString facilityId, QString sectionId, QString personUuid);
    QCoro::Task<> upsertInstructorProfile(QString facilityId, QString personUuid, InstructorProfile profile);

    // Students, timetable and governance.
    QCoro::Task<FacilityStudent> createFacilityStudent(QString facilityId, QString studentNumber, QString fullName,
                                                       std::optional<QString> academicGroupId, QString email);
    QCoro::Task<FacilityStudent> transferFacilityStudent(QString facilityId, QString studentId, QString academicGroupId);
    QCoro::Task<> deleteFacilityStudent(QString facilityId, QString studentId);
    // The new code; "" when the answer has none.
    QCoro::Task<QString> regenerateStudentClaimCode(QString facilityId, QString studentId);
    QCoro::Task<StudentImportResult> importGroupStudentsExcel(QString facilityId, QString groupId, QByteArray fileBytes,
                                                              QString fileName, QString sheetName);
    QCoro::Task<FacilityRoomModel> createFacilityRoom(QString facilityId, QString code, QString name, QString roomKind,
                                                      int capacity);
    QCoro::Task<> deleteFacilityRoom(QString facilityId, QString roomId);
    QCoro::Task<ScheduleSlotModel> createTimetableSlot(QString facilityId, NewTimetableSlot slot);
    QCoro::Task<> deleteTimetableSlot(QString facilityId, QString slotId);
    QCoro::Task<> decideClaimRequest(QString facilityId, QString requestId, bool approve);
    // How many were approved; 0 when the answer does not say.
    QCoro::Task<ClaimApproveAllOutcome> approveAllClaimRequests(QString facilityId);
    QCoro::Task<> updateClaimPolicy(QString facilityId, ClaimPolicyChange change);
    QCoro::Task<ExcuseRequestItem> decideExcuse(QString facilityId, QString excuseId, bool approve);
    QCoro::Task<Json> requestInfo(QString caseId, QString message);
    // The choice travels in the body as APPROVE or REJECT, next to the justification.
    QCoro::Task<Json> decideCase(QString caseId, bool approve, QString justification);
    // Here the choice is part of the path instead: a rejection posts the note to the roster's
    // reject address.
    QCoro::Task<Json> decideRoster(QString rosterId, bool approve, QString note);

private:
    EducationApi api_;
};

}  // namespace nuvra::attendance

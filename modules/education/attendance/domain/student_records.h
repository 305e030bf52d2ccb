#pragma once

#include "modules/education/attendance/domain/claim_request_item.h"
#include "modules/education/attendance/domain/excuse_request_item.h"
#include "modules/education/attendance/domain/schedule_slot_model.h"
#include "modules/education/attendance/domain/student_session_info.h"
#include "platform/common/json.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The student's own data as the dashboard, timetable and claim calls give it.
// Every fromJson throws FormatError for a member of the wrong kind.
namespace nuvra::attendance {

struct StudentProfileInfo {
    QString studentId;
    QString studentNumber;
    QString fullName;
    QString username;
    QString email;
    QString organizationName;
    QString facilityName;
    std::optional<qint64> stage;
    QString studyType = QStringLiteral("MORNING");
    QString groupCode;
    QString activeTermName;

    bool isEvening() const { return studyType.toUpper() == u"EVENING"; }
    static StudentProfileInfo fromJson(const Json& json);
};

struct StudentEnrolledCourse {
    QString sectionId;
    QString courseCode;
    QString courseName;
    QStringList instructors;
    QStringList allowedMethods;
    std::optional<StudentSessionInfo> openSession;
    qint64 totalSessions = 0;
    qint64 attendedSessions = 0;
    qint64 excusedSessions = 0;
    qint64 absentSessions = 0;
    double attendancePct = 100;
    double absencePct = 0;
    QString warningLevel = QStringLiteral("NONE");
    // The course's session history rows as the server sent them.
    QList<Json> history;
    // The student's excuses for this course with their decisions, newest first.
    QList<ExcuseRequestItem> excuses;

    bool isCritical() const { return warningLevel == u"CRITICAL"; }
    bool isWarning() const { return warningLevel == u"WARNING"; }
    static StudentEnrolledCourse fromJson(const Json& json);
};

struct StudentDashboardSnapshot {
    StudentProfileInfo profile;
    qint64 totalSessions = 0;
    qint64 attendedSessions = 0;
    qint64 warningCourses = 0;
    qint64 criticalCourses = 0;
    QList<StudentEnrolledCourse> courses;
    // Every excuse of the student; each course holds its own as well.
    QList<ExcuseRequestItem> excuses;

    static StudentDashboardSnapshot fromJson(const Json& json);
};

// The weekly timetable of one person, student or teacher.
struct PersonalScheduleModel {
    qint64 todayDay = 0;  // 0 = Sunday
    QList<ScheduleSlotModel> todaySlots;
    std::optional<ScheduleSlotModel> nextSlot;
    QList<ScheduleSlotModel> allSlots;
    QList<qint64> workingDays;
    qint64 totalWeeklyLectures = 0;
    double totalWeeklyHours = 0;

    bool operator==(const PersonalScheduleModel&) const = default;
    // Thursday and Friday are the weekend.
    bool isHoliday() const { return todayDay == 4 || todayDay == 5; }
    static PersonalScheduleModel fromJson(const Json& json);
};

struct MyClaimStatus {
    bool linked = false;
    std::optional<ClaimRequestItem> request;

    static MyClaimStatus fromJson(const Json& json);
};

struct SelfClaimOutcome {
    bool claimed = false;
    std::optional<ClaimRequestItem> request;

    static SelfClaimOutcome fromJson(const Json& json);
};

struct ClaimableGroupOption {
    QString id;
    qint64 stage = 1;
    QString studyType = QStringLiteral("MORNING");
    QString groupCode;

    static ClaimableGroupOption fromJson(const Json& json);
};

struct ClaimableDepartment {
    QString facilityId;
    QString facilityName;
    QString shortCode;
    QString organizationName;
    QString claimMode = QStringLiteral("REQUIRE_APPROVAL");
    // A missing flag enables its path; only the literal false disables it.
    bool allowSearchClaim = true;
    bool allowCodeClaim = true;
    bool allowSelfRegisterRequest = true;
    QList<ClaimableGroupOption> groups;

    static ClaimableDepartment fromJson(const Json& json);
};

struct ClaimableStudentCandidate {
    QString studentId;
    QString studentNumber;
    QString fullName;
    std::optional<qint64> stage;
    QString studyType = QStringLiteral("MORNING");
    QString groupCode;
    std::optional<QString> facilityId;
    QString claimMode = QStringLiteral("REQUIRE_APPROVAL");

    bool isInstantMode() const { return claimMode == u"INSTANT_BY_NAME_AND_NUMBER"; }
    static ClaimableStudentCandidate fromJson(const Json& json);
};

}  // namespace nuvra::attendance

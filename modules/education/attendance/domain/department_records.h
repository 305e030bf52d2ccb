#pragma once

#include "modules/education/attendance/domain/claim_request_item.h"
#include "platform/common/json.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <optional>

// What the department administration endpoints answer. Every fromJson throws
// FormatError for a member of the wrong kind; one bad element of a list fails
// the whole list.
namespace nuvra::attendance {

struct AcademicTerm {
    QString id;
    QString code;
    QString name;
    QString startsOn;
    QString endsOn;

    static AcademicTerm fromJson(const Json& json);
};

struct AcademicGroup {
    QString id;
    QString termId;
    QString termName;
    qint64 stage = 1;
    QString studyType = QStringLiteral("MORNING");
    QString groupCode = QStringLiteral("A");
    qint64 studentCount = 0;

    static AcademicGroup fromJson(const Json& json);
};

struct AcademicCourse {
    QString id;
    QString code;
    QString name;
    std::optional<qint64> stage;

    static AcademicCourse fromJson(const Json& json);
};

struct AssignedInstructorRef {
    QString personUuid;
    QString fullName;

    static AssignedInstructorRef fromJson(const Json& json);
};

struct AcademicSection {
    QString id;
    QString label;
    QString code;
    QString courseCode;
    QString courseName;
    QString termCode;
    QString studyType = QStringLiteral("MORNING");
    std::optional<QString> academicGroupId;
    qint64 studentCount = 0;
    QList<AssignedInstructorRef> instructors;

    static AcademicSection fromJson(const Json& json);
};

struct FacilityInstructor {
    QString personUuid;
    QString fullName;
    QString email;
    QStringList assignedSections;
    QString academicRank = QStringLiteral("LECTURER");
    QString degree;
    QString titlePrefix;
    qint64 maxWeeklyHours = 14;
    qint64 weeklyLectures = 0;
    double weeklyHours = 0;
    double theoryHours = 0;
    double practicalHours = 0;
    double morningHours = 0;
    double eveningHours = 0;
    QList<qint64> workingDays;
    QString specialization;

    // The title prefix and the name, or the name alone without a prefix.
    QString displayWithTitle() const;
    static FacilityInstructor fromJson(const Json& json);
};

struct FacilityStudent {
    QString id;
    QString studentNumber;
    QString fullName;
    std::optional<qint64> stage;
    QString studyType = QStringLiteral("MORNING");
    QString groupCode;
    std::optional<QString> academicGroupId;
    bool isLinked = false;
    std::optional<QString> claimCode;
    qint64 enrolledSectionsCount = 0;
    qint64 totalSessions = 0;
    qint64 attendedSessions = 0;
    qint64 excusedSessions = 0;
    qint64 absentSessions = 0;
    std::optional<double> attendancePct;
    qint64 activeDevicesCount = 0;

    static FacilityStudent fromJson(const Json& json);
};

struct StudentCourseAttendance {
    QString courseCode;
    QString courseName;
    qint64 attendedSessions = 0;
    qint64 excusedSessions = 0;
    qint64 totalSessions = 0;
    qint64 absentSessions = 0;
    double absencePct = 0;
    QString alertLevel = QStringLiteral("OK");

    static StudentCourseAttendance fromJson(const Json& json);
};

// A row of a sheet that stops its import: a repeated student number (with
// the row that first holds it) or a missing number or name.
struct ExcelRowProblem {
    qint64 row = 0;
    QString code;
    QString studentNumber;
    qint64 firstRow = 0;

    static ExcelRowProblem fromJson(const Json& json);
};

struct ExcelSheetPreview {
    QString name;
    qint64 rowCount = 0;
    QStringList headers;
    QList<QStringList> sampleRows;
    // The needed columns the sheet lacks ("student_number", "full_name").
    QStringList missingColumns;
    QList<ExcelRowProblem> problems;
    // How many faulty rows the sheet has; the server lists only the first of them.
    qint64 problemCount = 0;
    qint64 unlistedProblems() const { return std::max<qint64>(0, problemCount - problems.size()); }

    // The server refuses to import a sheet that lacks a column or has a faulty row.
    bool blocked() const { return !missingColumns.isEmpty() || !problems.isEmpty(); }
    static ExcelSheetPreview fromJson(const Json& json);
};

struct ImportedStudentToken {
    QString studentNumber;
    QString fullName;
    std::optional<QString> claimCode;
    // A code handed out before still holds; only its hash is kept, so it is not shown again.
    bool claimCodeKept = false;

    static ImportedStudentToken fromJson(const Json& json);
};

struct StudentImportResult {
    qint64 createdStudents = 0;
    qint64 enrolledStudents = 0;
    QList<ImportedStudentToken> students;
    // The same workbook went into the same group a moment before (a retry):
    // nothing was imported again, and the answer is that import's.
    bool repeated = false;

    static StudentImportResult fromJson(const Json& json);
};

struct DepartmentKpis {
    qint64 totalStudents = 0;
    qint64 morningStudents = 0;
    qint64 eveningStudents = 0;
    qint64 linkedStudents = 0;
    qint64 unlinkedStudents = 0;
    qint64 totalGroups = 0;
    qint64 totalCourses = 0;
    qint64 totalSections = 0;
    qint64 unassignedSections = 0;
    qint64 totalInstructors = 0;
    qint64 openSessions = 0;
    qint64 pendingReviews = 0;
    qint64 pendingRosters = 0;
    qint64 warningStudents = 0;
    qint64 criticalStudents = 0;

    static DepartmentKpis fromJson(const Json& json);
};

struct FacilityDashboard {
    QString facilityId;
    QString facilityCode;
    QString facilityName;
    QString organizationName;
    std::optional<QString> activeTermId;
    std::optional<QString> activeTermCode;
    std::optional<QString> activeTermName;
    DepartmentKpis kpis;

    static FacilityDashboard fromJson(const Json& json);
};

struct DepartmentSummary {
    QString organization;
    std::optional<qint64> openReviews;
    std::optional<qint64> pendingEdits;
    std::optional<qint64> infoRequested;
    std::optional<qint64> pendingRosters;
    std::optional<qint64> openSessions;

    static DepartmentSummary fromJson(const Json& json);
};

struct FacilityLiveSession {
    QString sectionLabel;
    QString courseCode;
    QString courseName;
    QString instructorName;
    qint64 remainingSeconds = 0;
    qint64 enrolledCount = 0;
    qint64 presentCount = 0;

    static FacilityLiveSession fromJson(const Json& json);
};

struct AbsenceAlertItem {
    QString studentNumber;
    QString fullName;
    std::optional<qint64> stage;
    QString studyType = QStringLiteral("MORNING");
    QString sectionCode;
    QString courseCode;
    QString courseName;
    qint64 absentSessions = 0;
    qint64 totalSessions = 0;
    double absencePct = 0;
    QString alertLevel = QStringLiteral("WARNING");

    static AbsenceAlertItem fromJson(const Json& json);
};

struct FacilityClaimQueue {
    QString claimMode = QStringLiteral("REQUIRE_APPROVAL");
    bool allowSearchClaim = true;
    bool allowCodeClaim = true;
    bool allowSelfRegisterRequest = true;
    QList<ClaimRequestItem> requests;

    static FacilityClaimQueue fromJson(const Json& json);
};

// What approve-all did: how many it approved, and each request it left
// pending with the refusal's code.
struct ClaimApproveAllOutcome {
    struct NotApproved {
        QString id;
        QString studentName;
        QString code;
        bool operator==(const NotApproved&) const = default;
    };
    qint64 approved = 0;
    QList<NotApproved> notApproved;

    static ClaimApproveAllOutcome fromJson(const Json& json);
};

struct EvidenceRow {
    QString method;
    QString outcome;
    std::optional<QString> localTime;
    QStringList reasons;

    static EvidenceRow fromJson(const Json& json);
};

struct ReviewCaseItem {
    QString id;
    QString reason;
    QString studentNumber;
    QString status;
    QList<EvidenceRow> evidence;
    // The question asked of the student and the student's answer, empty until there is one.
    QString infoMessage;
    QString studentAnswer;

    static ReviewCaseItem fromJson(const Json& json);
};

struct RosterSummary {
    QString id;
    QString section;
    qint64 version = 0;
    QString sourceFilename;

    static RosterSummary fromJson(const Json& json);
};

struct RosterEntryRow {
    QString studentNumber;
    QString name;
    QString status;

    static RosterEntryRow fromJson(const Json& json);
};

struct RosterDetail {
    RosterSummary summary;
    // Each match state and its count, in the server's order.
    QList<std::pair<QString, qint64>> counts;
    qint64 missingFromFileCount = 0;
    qint64 nameMismatches = 0;
    QList<RosterEntryRow> entries;

    // Something besides matched lines, or students missing from the file.
    bool needsNote() const;
    static RosterDetail fromJson(const Json& json);
};

}  // namespace nuvra::attendance

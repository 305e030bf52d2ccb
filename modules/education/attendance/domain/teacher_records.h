/*
 * Declares plain value records for what a teacher sees of sections, live rosters, course histories
 * and alerts, and for manual marks that wait offline. The member initialisers are part of the
 * reading contract: fromJson leaves them in place for most keys that the server omits, so changing
 * one changes how a sparse answer is understood. Records nest by value, so a copy is independent
 * of its source. Only the pending mark is also written back to JSON.
 */
#pragma once

#include "modules/education/attendance/domain/facility_room_model.h"
#include "platform/common/json.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The teacher endpoints' answers and the queued manual mark. Every fromJson
// throws FormatError for a missing required member or one of the wrong kind.
namespace nuvra::attendance {

// A timetable slot of a section that a session can be opened for.
struct SectionScheduleSlotOption {
    // Kept as text even when the server sends a number.
    QString id;
    qint64 dayOfWeek = 0;  // 0 = Sunday
    qint64 periodNumber = 1;
    QString startsAt;
    QString endsAt;
    QString lectureType = QStringLiteral("THEORY");
    QString roomCode;
    bool isToday = false;
    qint64 todayWindowsCount = 0;

    // Compares every member, so a member added later takes part in the comparison without further
    // work.
    bool operator==(const SectionScheduleSlotOption&) const = default;
    static SectionScheduleSlotOption fromJson(const Json& json);
};

// A section as the teacher picks it, with the limits for opening a session and the session already
// open, if there is one.
struct TeacherSection {
    QString sectionId;
    QString label;
    QString courseName;
    QString departmentName;
    QString term;
    QString termName;
    // Empty when the server names no stage, which keeps "unknown" apart from a stage of 0. A
    // fraction is cut: 2.7 is read as 2.
    std::optional<qint64> stage;
    QString studyType = QStringLiteral("MORNING");
    qint64 enrolledCount = 0;
    qint64 sessionsCount = 0;
    qint64 theoryLecturesCount = 0;
    qint64 practicalLecturesCount = 0;
    qint64 makeupLecturesCount = 0;
    qint64 todayMakeupWindowsCount = 0;
    QList<SectionScheduleSlotOption> scheduleSlots;
    QList<FacilityRoomModel> availableRooms;
    qint64 warningCount = 0;
    qint64 criticalCount = 0;
    qint64 maxSessionMinutes = 90;
    qint64 absenceWarningPct = 10;
    qint64 absenceCriticalPct = 15;
    // Has no default on reading: a section that omits the list is rejected.
    QStringList allowedMethods;
    // Empty without an open session, and also when the open session carries no id.
    std::optional<QString> openSessionId;
    std::optional<QDateTime> openSessionEndsAt;

    bool operator==(const TeacherSection&) const = default;
    static TeacherSection fromJson(const Json& json);
};

// One line of the live roster. Apart from the id, which must be sent, a student starts as absent
// with no warning.
struct LiveRosterStudent {
    QString studentId;
    QString studentNumber;
    QString fullName;
    QString status = QStringLiteral("ABSENT");
    QStringList methods;
    qint64 confidence = 0;
    double absencePct = 0;
    QString warningLevel = QStringLiteral("NONE");
    std::optional<QDateTime> recordedAt;
    bool attendedInPriorWindow = false;
    bool checkedInCurrentWindow = false;
    qint64 windowCheckins = 0;
    // Read from the answer, and set by copyWith for a mark that has not been sent yet.
    bool queuedOffline = false;

    // This student with another status and methods, shown as queued offline.
    LiveRosterStudent copyWith(const QString& newStatus, const QStringList& newMethods) const;
    static LiveRosterStudent fromJson(const Json& json);

    bool operator==(const LiveRosterStudent&) const = default;
};

// The state of one session together with its students, flattened from the answer's nested objects.
struct LiveSessionRoster {
    QString status = QStringLiteral("OPEN");
    QString sectionId;
    std::optional<QDateTime> endsAt;
    QStringList methods;
    // After reading, holds all known methods if the session named none; a record built by hand
    // starts with an empty list.
    QStringList allowedMethods;
    bool isMakeup = false;
    QString lectureType;
    QString roomCode;
    QString slotTimeRange;
    qint64 windowNumber = 1;
    // Falls back to the number of students listed when the summary gives no figure, so 0 means
    // that neither was there.
    qint64 enrolled = 0;
    qint64 present = 0;
    qint64 excused = 0;
    qint64 pending = 0;
    qint64 rejected = 0;
    qint64 absenceWarningPct = 10;
    qint64 absenceCriticalPct = 15;
    // Falls back to the window number when the answer has no count of its own.
    qint64 lectureWindowsCount = 1;
    QList<LiveRosterStudent> students;
    // Comes from the caller's argument, not from the JSON.
    bool fromCache = false;

    static LiveSessionRoster fromJson(const Json& json, bool fromCache = false);
};

// A manual mark waiting in the teacher's offline queue.
struct PendingManualMark {
    QString sessionId;
    QString studentId;
    QString studentNumber;
    QString fullName;
    QString status = QStringLiteral("PRESENT");
    QString justification = QStringLiteral("Direct instructor roll-call");
    // Left invalid in a mark built by hand, so set it before queuing; fromJson fills in the
    // current time if it cannot read one.
    QDateTime queuedAt;
    QString sectionLabel;

    static PendingManualMark fromJson(const Json& json);
    // The eight members in their fixed order, all as texts.
    Json toJson() const;

    bool operator==(const PendingManualMark&) const = default;
};

// A column of the history: its id is required, the start may be empty.
struct CourseSessionSummary {
    QString id;  // places the students' entries in the history matrix
    QString startsAt;

    static CourseSessionSummary fromJson(const Json& json);
};

// One student's result in one session, tied to a CourseSessionSummary by the session id.
struct StudentSessionEntry {
    QString sessionId;
    QString startsAt;
    QString status = QStringLiteral("ABSENT");
    QStringList methods;
    QString sessionStatus = QStringLiteral("CLOSED");

    static StudentSessionEntry fromJson(const Json& json);
};

struct CourseStudentHistory {
    QString studentId;
    QString studentNumber;
    QString fullName;
    qint64 totalSessions = 0;
    qint64 presentCount = 0;
    qint64 excusedCount = 0;
    qint64 absentCount = 0;
    // With no figures sent, a student shows as fully present: 100 here and 0 for the absence.
    double attendancePct = 100;
    double absencePct = 0;
    QString warningLevel = QStringLiteral("NONE");
    QList<StudentSessionEntry> entries;

    static CourseStudentHistory fromJson(const Json& json);
};

// Joins a course's sessions with each student's entries for them. Neither list is sorted on
// reading.
struct CourseHistory {
    QString courseCode;
    QString courseName;
    qint64 absenceWarningPct = 10;
    qint64 absenceCriticalPct = 15;
    qint64 theoryLecturesCount = 0;
    qint64 practicalLecturesCount = 0;
    qint64 makeupLecturesCount = 0;
    QList<CourseSessionSummary> sessions;
    QList<CourseStudentHistory> students;

    static CourseHistory fromJson(const Json& json);
};

// A student at or over an absence threshold in one of the teacher's sections.
struct TeacherAlertItem {
    QString studentId;
    QString studentNumber;
    QString fullName;
    QString sectionId;
    QString sectionLabel;
    QString courseCode;
    QString courseName;
    QString sectionCode;
    qint64 attendedSessions = 0;
    qint64 absentSessions = 0;
    qint64 totalSessions = 0;
    double absencePct = 0;
    // Starts at WARNING where the other records start at NONE, because an alert without a level is
    // still an alert.
    QString warningLevel = QStringLiteral("WARNING");

    static TeacherAlertItem fromJson(const Json& json);
};

}  // namespace nuvra::attendance

/*
 * Decides how attendance statuses, session times and students read in the teacher's history views,
 * and which status a tap leads to. Results depend on the arguments, with no state kept between
 * calls. Statuses are compared exactly, case included: the look functions give an unlisted value
 * the absent look, while the tap functions treat just ABSENT and REJECTED as absent.
 */
#include "modules/education/attendance/presentation/teacher/teacher_history_rules.h"

#include "modules/education/attendance/presentation/education_text.h"
#include "modules/education/attendance/presentation/roster_panel_rules.h"

#include <QDateTime>
#include <QHash>

namespace nuvra::attendance {

EntryStatusLook entryStatusLook(const QString& status) {
    if (status == u"PRESENT") {
        return {QStringLiteral("check_circle"), StatusTone::success, QStringLiteral("SUCCESS"),
                QStringLiteral("edu_stu_status_present")};
    }
    if (status == u"EXCUSED") {
        return {QStringLiteral("assignment_turned_in"), StatusTone::primary, QStringLiteral("INFO"),
                QStringLiteral("edu_status_excused")};
    }
    if (status == u"PENDING_REVIEW") {
        return {QStringLiteral("hourglass_empty"), StatusTone::danger, QStringLiteral("WARNING"),
                QStringLiteral("edu_status_pending")};
    }
    return {QStringLiteral("cancel"), StatusTone::danger, QStringLiteral("DANGER"), QStringLiteral("edu_stu_status_absent")};
}

bool isAbsentLike(const QString& status) { return status == u"ABSENT" || status == u"REJECTED"; }

QString toggledStatus(const QString& status) {
    // Marking absent writes REJECTED, not ABSENT, so two taps on an ABSENT row give PRESENT and
    // then REJECTED.
    return isAbsentLike(status) ? QStringLiteral("PRESENT") : QStringLiteral("REJECTED");
}

QString sessionDateLabel(const QString& startsAt) { return startsAt.left(10); }

QString sessionDateTimeLabel(const QString& startsAt) {
    // A trailing Z is read as UTC and shifted to local time below, which can change the date; text
    // without an offset is taken as local already.
    const QDateTime start = QDateTime::fromString(startsAt, Qt::ISODateWithMs);
    if (!start.isValid()) return sessionDateLabel(startsAt);
    return start.toLocalTime().toString(QStringLiteral("yyyy-MM-dd  HH:mm"));
}

MatrixCellLook matrixCellLook(const QString& status) {
    if (status == u"PRESENT") return {QStringLiteral("✓"), StatusTone::success};
    if (status == u"EXCUSED") return {QStringLiteral("م"), StatusTone::primary};
    if (status == u"PENDING_REVIEW") return {QStringLiteral("⏳"), StatusTone::danger};
    return {QStringLiteral("✗"), StatusTone::danger};
}

// Repeated taps cycle REJECTED, PRESENT, EXCUSED and back to REJECTED. PENDING_REVIEW and unknown
// values enter the cycle at REJECTED.
QString nextMatrixStatus(const QString& status) {
    if (isAbsentLike(status)) return QStringLiteral("PRESENT");
    if (status == u"PRESENT") return QStringLiteral("EXCUSED");
    return QStringLiteral("REJECTED");
}

QList<CourseStudentHistory> filteredStudents(const QList<CourseStudentHistory>& students, const QString& levelFilter,
                                             const QString& query, RosterSortMode sortMode) {
    const QString trimmed = query.trimmed();
    QList<CourseStudentHistory> kept;
    for (const CourseStudentHistory& student : students) {
        // The warning filter drops just NONE, so critical students stay in it. A filter text that
        // matches neither constant, such as ALL, keeps every level.
        if (levelFilter == QLatin1String(kLevelWarning) && student.warningLevel == u"NONE") continue;
        if (levelFilter == QLatin1String(kLevelCritical) && student.warningLevel != u"CRITICAL") continue;
        // Name and number are joined so that one query can match either.
        if (!trimmed.isEmpty() && !matchesNormalizedQuery(student.fullName + u' ' + student.studentNumber, trimmed)) continue;
        kept.append(student);
    }
    return sortRosterItems<CourseStudentHistory>(
        kept, [](const CourseStudentHistory& s) { return s.absencePct; }, sortMode,
        [](const CourseStudentHistory& s) { return s.fullName; }, [](const CourseStudentHistory& s) { return s.studentNumber; });
}

QList<std::optional<StudentSessionEntry>> matrixCells(const QList<CourseSessionSummary>& sessions,
                                                      const CourseStudentHistory& student) {
    QHash<QString, const StudentSessionEntry*> bySession;
    for (const StudentSessionEntry& entry : student.entries) {
        // The first entry wins when a session id repeats. The map points into student.entries,
        // which must not change while the map is in use.
        if (!bySession.contains(entry.sessionId)) bySession.insert(entry.sessionId, &entry);
    }
    QList<std::optional<StudentSessionEntry>> cells;
    cells.reserve(sessions.size());
    for (const CourseSessionSummary& session : sessions) {
        // An id without an entry gives a null pointer and so an empty cell, which keeps cell i
        // under column i.
        const StudentSessionEntry* entry = bySession.value(session.id);
        cells.append(entry ? std::optional<StudentSessionEntry>(*entry) : std::nullopt);
    }
    return cells;
}

QString displayNameOf(const CourseStudentHistory& student) {
    return student.fullName.isEmpty() ? student.studentNumber : student.fullName;
}

WarningBadge warningBadgeOf(const CourseStudentHistory& student) {
    // The two alert texts carry the absence share, the success badge the attendance share.
    // percentText returns the number without a sign, so the last return adds the % itself.
    const QHash<QString, QString> pct{{QStringLiteral("pct"), percentText(student.absencePct)}};
    if (student.warningLevel == u"CRITICAL") {
        return {QStringLiteral("DANGER"), EducationText::et(QStringLiteral("edu_absence_critical"), pct)};
    }
    if (student.warningLevel == u"WARNING") {
        return {QStringLiteral("WARNING"), EducationText::et(QStringLiteral("edu_absence_warning"), pct)};
    }
    return {QStringLiteral("SUCCESS"), percentText(student.attendancePct) + u'%'};
}

}  // namespace nuvra::attendance

/*
 * Turns student, group and import records into the codes, labels and lists that a department's
 * student screens show. The functions keep no state and can be called in any order;
 * visibleStudents is the one that combines steps, filtering first and then sorting by
 * absenceMeasure. Missing values are handled here with fallback text or codes.
 */
#include "modules/education/attendance/presentation/department/department_students_rules.h"

#include "modules/education/attendance/presentation/department/department_academic_rules.h"
#include "platform/common/numbers.h"

#include <QStringList>

namespace nuvra::attendance {

// Both bounds are inclusive: 90 gives SUCCESS, 85 gives WARNING and 84.9 gives DANGER. A missing
// percentage is INFO, so it isn't mistaken for zero attendance.
QString attendanceStatusCode(const std::optional<double>& percent) {
    if (!percent) return QStringLiteral("INFO");
    if (*percent >= 90) return QStringLiteral("SUCCESS");
    if (*percent >= 85) return QStringLiteral("WARNING");
    return QStringLiteral("DANGER");
}

QString attendedText(const FacilityStudent& student, bool withPercent) {
    if (student.totalSessions < 1) return QStringLiteral("0/0");
    QString text = QString::number(student.attendedSessions) + u'/' + QString::number(student.totalSessions);
    // The percentage is the student's own attendancePct, not a quotient of the two counts, and a
    // missing one prints as 0%.
    if (withPercent)
        text += QStringLiteral(" (") + shortestNumberTextWithPoint(student.attendancePct.value_or(0)) + QStringLiteral("%)");
    return text;
}

QString stageGroupText(const FacilityStudent& student) {
    if (!student.stage) return student.groupCode;
    return QString::number(*student.stage) + u'-' + student.groupCode;
}

// Percentage of sessions missed: 3 absences in 12 sessions give 25. Returning 0 without sessions
// avoids dividing by zero.
double absenceMeasure(const FacilityStudent& student) {
    if (student.totalSessions < 1) return 0;
    return double(student.absentSessions) * 100.0 / double(student.totalSessions);
}

QList<FacilityStudent> visibleStudents(const QList<FacilityStudent>& loaded, const std::optional<QString>& groupFilter,
                                       RosterSortMode mode) {
    QList<FacilityStudent> kept;
    for (const FacilityStudent& student : loaded) {
        // No filter keeps everyone, whereas a filter holding an empty string keeps only students
        // whose group id is empty.
        if (!groupFilter || student.academicGroupId == *groupFilter) kept.append(student);
    }
    return sortRosterItems<FacilityStudent>(
        kept, [](const FacilityStudent& s) { return absenceMeasure(s); }, mode,
        [](const FacilityStudent& s) { return s.fullName; }, [](const FacilityStudent& s) { return s.studentNumber; });
}

// Unrecognised levels, including an empty one, fall through to SUCCESS.
QString courseAlertCode(const QString& alertLevel) {
    if (alertLevel == u"CRITICAL") return QStringLiteral("DANGER");
    if (alertLevel == u"WARNING") return QStringLiteral("WARNING");
    return QStringLiteral("SUCCESS");
}

QString groupChipLabel(const AcademicGroup& group) {
    return groupLabel(group) + QStringLiteral(" · ") + QString::number(group.studentCount);
}

// Each part keeps its own direction: a code that begins with a digit beside
// an Arabic name would otherwise be read with its digit cut off.
QString claimCodeLine(const ImportedStudentToken& token, const QString& linkedText, const QString& keptText) {
    // U+2066 forces left-to-right, U+2068 takes direction from the first strong character, and
    // U+2069 must close either one.
    const auto leftToRight = [](const QString& text) { return QChar(0x2066) + text + QChar(0x2069); };
    const auto ownDirection = [](const QString& text) { return QChar(0x2068) + text + QChar(0x2069); };
    return leftToRight(token.studentNumber) + QStringLiteral(" · ") + ownDirection(token.fullName) + QStringLiteral(" → ") +
           (token.claimCode ? leftToRight(*token.claimCode) : ownDirection(token.claimCodeKept ? keptText : linkedText));
}

QString copiedClaimCodes(const QList<ImportedStudentToken>& students) {
    QStringList lines;
    // The dash keeps three tab-separated columns in rows without a code; no direction marks enter
    // the copied text.
    for (const ImportedStudentToken& token : students)
        lines << token.studentNumber + u'\t' + token.fullName + u'\t' + token.claimCode.value_or(QStringLiteral("-"));
    return lines.join(u'\n');
}

}  // namespace nuvra::attendance

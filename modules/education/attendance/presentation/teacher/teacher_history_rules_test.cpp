/*
 * Checks the history rules with small hand-built students and entries: status looks and taps, date
 * labels, filtering with sorting, matrix alignment, and badges. The status and filter tests run
 * tables of cases and print the case's input on failure, so a new rule usually needs just a new
 * row. Label texts that go through translation are compared with the same lookup, so those checks
 * don't depend on the wording.
 */
#include "modules/education/attendance/presentation/teacher/teacher_history_rules.h"

#include "modules/education/attendance/presentation/education_text.h"
#include "modules/education/attendance/presentation/record_list_test_support.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace nuvra::attendance {
namespace {

// Fields without a parameter keep their defaults; tests that need entries or an attendance share
// set them on the returned student.
CourseStudentHistory historyStudent(const QString& id, const QString& name, const QString& number, const QString& level,
                                    double absence = 0) {
    CourseStudentHistory s;
    s.studentId = id;
    s.fullName = name;
    s.studentNumber = number;
    s.warningLevel = level;
    s.absencePct = absence;
    return s;
}

StudentSessionEntry entry(const QString& sessionId, const QString& status) {
    StudentSessionEntry e;
    e.sessionId = sessionId;
    e.status = status;
    return e;
}

QStringList idsOf(const QList<CourseStudentHistory>& students) {
    return recordtest::textsOf(students, &CourseStudentHistory::studentId);
}

TEST(TeacherHistoryRulesTest, StatusLooksAndTaps) {
    // The field toggled is the result of a tap on a row, matrixNext that of a tap on a matrix
    // cell. The two differ just for PRESENT, which the matrix moves to EXCUSED first.
    struct Case {
        const char* status;
        const char* badge;
        const char* label;
        StatusTone tone;
        const char* toggled;
        const char* matrixNext;
        const char* symbol;
    };
    // LATE plays the unknown status: it looks absent in both views, yet both taps send it to
    // REJECTED, because isAbsentLike doesn't accept it.
    const Case cases[] = {
        {"PRESENT", "SUCCESS", "edu_stu_status_present", StatusTone::success, "REJECTED", "EXCUSED", "✓"},
        {"EXCUSED", "INFO", "edu_status_excused", StatusTone::primary, "REJECTED", "REJECTED", "م"},
        {"PENDING_REVIEW", "WARNING", "edu_status_pending", StatusTone::danger, "REJECTED", "REJECTED", "⏳"},
        {"ABSENT", "DANGER", "edu_stu_status_absent", StatusTone::danger, "PRESENT", "PRESENT", "✗"},
        {"REJECTED", "DANGER", "edu_stu_status_absent", StatusTone::danger, "PRESENT", "PRESENT", "✗"},
        {"LATE", "DANGER", "edu_stu_status_absent", StatusTone::danger, "REJECTED", "REJECTED", "✗"},
    };
    for (const Case& c : cases) {
        const QString status = QString::fromLatin1(c.status);
        const EntryStatusLook look = entryStatusLook(status);
        EXPECT_EQ(look.badgeType, QLatin1String(c.badge)) << c.status;
        EXPECT_EQ(look.labelKey, QLatin1String(c.label)) << c.status;
        EXPECT_EQ(look.tone, c.tone) << c.status;
        EXPECT_EQ(toggledStatus(status), QLatin1String(c.toggled)) << c.status;
        EXPECT_EQ(nextMatrixStatus(status), QLatin1String(c.matrixNext)) << c.status;
        // The symbols lie outside Latin-1, so they have to be decoded as UTF-8, unlike the plain
        // ASCII columns above.
        EXPECT_EQ(matrixCellLook(status).symbol, QString::fromUtf8(c.symbol)) << c.status;
    }
}

TEST(TeacherHistoryRulesTest, SessionLabelsUseTheLocalStartOrTheDateText) {
    // The expected text is built from the machine's own local time, so the test holds in any time
    // zone, even where the shift changes the date.
    const QDateTime local = QDateTime(QDate(2025, 3, 2), QTime(8, 5), Qt::UTC).toLocalTime();
    // Year is padded to four digits and the other parts to two, matching the yyyy-MM-dd  HH:mm
    // pattern with its two spaces.
    const QString expected = QStringLiteral("%1-%2-%3  %4:%5")
                                 .arg(local.date().year(), 4, 10, QLatin1Char('0'))
                                 .arg(local.date().month(), 2, 10, QLatin1Char('0'))
                                 .arg(local.date().day(), 2, 10, QLatin1Char('0'))
                                 .arg(local.time().hour(), 2, 10, QLatin1Char('0'))
                                 .arg(local.time().minute(), 2, 10, QLatin1Char('0'));
    EXPECT_EQ(sessionDateTimeLabel(QStringLiteral("2025-03-02T08:05:00Z")), expected);
    // Text that doesn't parse falls back to its first ten characters, which cuts off " late"; the
    // shorter "2025" below comes back whole.
    EXPECT_EQ(sessionDateTimeLabel(QStringLiteral("2025-03-02 late")), QStringLiteral("2025-03-02"));
    EXPECT_EQ(sessionDateTimeLabel(QStringLiteral("2025")), QStringLiteral("2025"));
    EXPECT_EQ(sessionDateLabel(QStringLiteral("2025-03-14T09:00:00Z")), QStringLiteral("2025-03-14"));
    EXPECT_EQ(sessionDateLabel(QString()), QString());
}

TEST(TeacherHistoryRulesTest, LevelFilterAndSearchKeepTheRightStudents) {
    // Numbers, names and absences are picked so that each sort mode gives its own order. Student d
    // has no name and so can be found by number alone.
    const QList<CourseStudentHistory> students = {historyStudent("a", QStringLiteral("سارة علي"), "CE3", "CRITICAL", 40),
                                                  historyStudent("b", QStringLiteral("Omar"), "CE1", "NONE", 0),
                                                  historyStudent("c", QStringLiteral("Lina"), "CE12", "WARNING", 20),
                                                  historyStudent("d", QString(), "CE2", "NONE", 5)};
    struct Case {
        const char* level;
        QString query;
        RosterSortMode sort;
        QStringList ids;
    };
    // By university id CE12 comes after CE3, so the digits are compared as a number, not as text.
    // The query CE1 also finds CE12, since a part of the number is enough. The last case is empty
    // because Omar matches the search but his level NONE fails the warning filter.
    const Case cases[] = {
        {kLevelAll, {}, RosterSortMode::universityId, {"b", "d", "a", "c"}},
        {kLevelWarning, {}, RosterSortMode::highestAbsence, {"a", "c"}},  // critical ones too
        {kLevelCritical, {}, RosterSortMode::alphabetical, {"a"}},
        {kLevelAll, QStringLiteral("  CE1 "), RosterSortMode::universityId, {"b", "c"}},  // trimmed, by number
        {kLevelAll, QStringLiteral("ساره"), RosterSortMode::alphabetical, {"a"}},         // normalised name
        {kLevelWarning, QStringLiteral("omar"), RosterSortMode::alphabetical, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(idsOf(filteredStudents(students, QString::fromLatin1(c.level), c.query, c.sort)), c.ids)
            << c.level << " " << c.query.toStdString();
    }
}

TEST(TeacherHistoryRulesTest, MatrixCellsFollowTheSessionIds) {
    // Three columns against entries for s3, gone and s1: the cells must come out as REJECTED,
    // empty, PRESENT, in column order rather than entry order.
    QList<CourseSessionSummary> sessions(3);
    sessions[0].id = QStringLiteral("s1");
    sessions[1].id = QStringLiteral("s2");
    sessions[2].id = QStringLiteral("s3");
    CourseStudentHistory s = historyStudent("a", "A", "CE1", "NONE");
    // Out of order, one session missing and one the table has no column for.
    s.entries = {entry("s3", "PRESENT"), entry("gone", "EXCUSED"), entry("s1", "REJECTED")};
    const QList<std::optional<StudentSessionEntry>> cells = matrixCells(sessions, s);
    // Stops the test here on a wrong size, since the checks below index into the list; the later
    // ASSERT_TRUE lines guard the dereferences in the same way.
    ASSERT_EQ(cells.size(), 3);
    ASSERT_TRUE(cells[0]);
    EXPECT_EQ(cells[0]->status, QStringLiteral("REJECTED"));
    EXPECT_FALSE(cells[1]);
    ASSERT_TRUE(cells[2]);
    EXPECT_EQ(cells[2]->status, QStringLiteral("PRESENT"));
    // Without columns there are no cells, even though the student has entries.
    EXPECT_TRUE(matrixCells({}, s).isEmpty());
}

TEST(TeacherHistoryRulesTest, WarningBadgesAndNames) {
    CourseStudentHistory s = historyStudent("a", QString(), "CE7", "NONE");
    // An attendance of 20 still gives a SUCCESS badge, because the badge follows the warning level
    // and not the percentage.
    s.attendancePct = 20;
    EXPECT_EQ(displayNameOf(s), QStringLiteral("CE7"));
    EXPECT_EQ(warningBadgeOf(s).type, QStringLiteral("SUCCESS"));
    EXPECT_EQ(warningBadgeOf(s).text, QStringLiteral("20.0%"));
    s.warningLevel = QStringLiteral("WARNING");
    // From here the text must show 12.5, the absence, while the attendance stays at 20; mixing up
    // the two fields would fail the check.
    s.absencePct = 12.5;
    EXPECT_EQ(warningBadgeOf(s).type, QStringLiteral("WARNING"));
    EXPECT_EQ(warningBadgeOf(s).text,
              EducationText::et(QStringLiteral("edu_absence_warning"), {{QStringLiteral("pct"), "12.5"}}));
    // Just the level changes, so the same 12.5 must now appear in the critical text.
    s.warningLevel = QStringLiteral("CRITICAL");
    EXPECT_EQ(warningBadgeOf(s).type, QStringLiteral("DANGER"));
    EXPECT_EQ(warningBadgeOf(s).text,
              EducationText::et(QStringLiteral("edu_absence_critical"), {{QStringLiteral("pct"), "12.5"}}));
}

}  // namespace
}  // namespace nuvra::attendance

// Absence as the department head, the teacher and the student read it, against
// the stand-in run as its own process: the students list, a student's detail,
// the alerts and the student's own dashboard give one figure per course, the
// figure the student's session history adds up to; an approved excuse excuses
// the sessions it covers everywhere; a student imported today has no sessions;
// a transfer stops the old section's sessions from counting.

#include "modules/education/attendance/infrastructure/education_api.h"
#include "platform/errors/nuvra_api_exception.h"
#include "platform/network/client_test_support.h"
#include "sandbox/demo_seed.h"
#include "sandbox/education/attendance_workbook.h"
#include "sandbox/education/education_seed.h"
#include "testing/demo_account_ids.h"
#include "testing/run_task.h"
#include "testing/stand_in_process_fixture.h"

#include <QStandardPaths>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace nuvra::attendance::absence_figures_test {
namespace {

using nuvra::sandbox::education::workbookBytes;
using nuvra::sandbox::education::WorkbookCell;
using nuvra::testing::runTask;
namespace educationdemo = nuvra::sandbox::education::educationdemo;

const QString kFacility = nuvra::sandbox::demo::educationFacilityId;
// A missing key reads as an empty string. The fallback covers absence only: a key holding null or
// a number throws a type error.
QString text(const Json& object, const char* key) { return QString::fromStdString(object.value(key, std::string())); }
// -1 stands for a missing figure, so it cannot pass for a real count of zero when figures are
// compared.
qint64 number(const Json& object, const char* key) { return object.value(key, qint64(-1)); }

// One course's figures as a page shows them.
struct Figures {
    // The order matters: figures are written as {total, present, excused, absent}, so {4, 1, 1, 2}
    // is four sessions with two absences.
    qint64 total = 0;
    qint64 present = 0;
    qint64 excused = 0;
    qint64 absent = 0;
    bool operator==(const Figures&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Figures& f) {
    return out << f.present << " present, " << f.excused << " excused, " << f.absent << " absent of " << f.total;
}

// By section code.
using ByCourse = std::map<QString, Figures>;

// Signed-in clients for the head and the teacher, and the readers that bring the pages' figures
// into comparable form. agreedFigures ties the readers together; a test calls it before and after
// a change and compares what it returns.
class AbsenceFiguresAgainstStandIn : public nuvra::testing::StandInProcessFixture {
protected:
    AbsenceFiguresAgainstStandIn() : StandInProcessFixture("Absence", QStringLiteral("department.head@demo.nuvra.local")) {
        // Qt then uses its test locations, so standard paths do not point at the user's own data
        // directories.
        QStandardPaths::setTestModeEnabled(true);
    }

    // An empty email reuses the token the fixture already holds, while another one signs in anew
    // with the shared password.
    std::unique_ptr<EducationApi> apiAs(const QString& email) {
        const QString signedIn = email.isEmpty() ? token : standIn.signIn(email, password);
        EXPECT_FALSE(signedIn.isEmpty()) << email.toStdString();
        return std::make_unique<EducationApi>(
            nuvra::testing::clientOn(QUrl(standIn.origin()), signedIn, nuvra::sandbox::demo::organizationId));
    }
    void onStarted() override {
        head = apiAs({});
        teacher = apiAs(nuvra::testing::demo_ids::emails::teacher);
    }

    // The student number is passed as a request argument, yet only a row with exactly that number
    // is taken. On a miss the failure is recorded and an empty object returned, whose figures read
    // as -1.
    Json listed(const QString& studentNumber) {
        for (const Json& s : runTask(head->facilityStudents(kFacility, std::nullopt, studentNumber, std::nullopt, std::nullopt)))
            if (text(s, "student_number") == studentNumber) return s;
        ADD_FAILURE() << "not listed: " << studentNumber.toStdString();
        return Json::object();
    }

    // The detail's courses.
    ByCourse detailOf(const QString& studentId) {
        ByCourse courses;
        // Kept in a named value because the loop runs over a part of it, which would die with a
        // temporary.
        const Json detail = runTask(head->facilityStudentDetail(kFacility, studentId));
        for (const Json& c : detail["courses"])
            courses[text(c, "section_code")] = {number(c, "total_sessions"), number(c, "attended_sessions"),
                                                number(c, "excused_sessions"), number(c, "absent_sessions")};
        return courses;
    }

    // The alerts' rows of the student: absent and total sessions per course.
    std::map<QString, std::pair<qint64, qint64>> alertsOf(const QString& studentNumber) {
        // Absent comes first and total second, unlike in Figures. A student without alerts gives
        // an empty map.
        std::map<QString, std::pair<qint64, qint64>> rows;
        for (const Json& a : runTask(head->facilityAlerts(kFacility, std::nullopt, std::nullopt, std::nullopt)))
            if (text(a, "student_number") == studentNumber)
                rows[text(a, "section_code")] = {number(a, "absent_sessions"), number(a, "total_sessions")};
        return rows;
    }

    // The dashboard's figures, and the same counted from its session history:
    // every listed session but the open one, an unrecorded or refused one absent,
    // one waiting for review no attendance either.
    static std::pair<ByCourse, ByCourse> dashboardOf(const Json& dashboard) {
        ByCourse shown, counted;
        for (const Json& c : dashboard["courses"]) {
            const QString course = text(c, "section_code");
            shown[course] = {number(c, "total_sessions"), number(c, "attended_sessions"), number(c, "excused_sessions"),
                             number(c, "absent_sessions")};
            const QString open = c["open_session"].is_object() ? text(c["open_session"], "id") : QString();
            // Taking the reference creates the entry, so a course without history still appears
            // with zeros and can equal the shown figures.
            Figures& f = counted[course];
            for (const Json& row : c["history"]) {
                if (text(row, "session_id") == open) continue;
                ++f.total;
                const QString status = text(row, "status");
                // Each comparison adds 0 or 1, and exactly one of the three is true for a row. One
                // PRESENT, one EXCUSED and two rows of other statuses give {4, 1, 1, 2}.
                f.present += status == u"PRESENT";
                f.excused += status == u"EXCUSED";
                f.absent += status != u"PRESENT" && status != u"EXCUSED";
            }
        }
        return {shown, counted};
    }

    // Every page gives the student the figures the history adds up to; returns them.
    ByCourse agreedFigures(const QString& studentNumber, EducationApi& student) {
        // The list row supplies the id the detail is asked for; the dashboard is read through the
        // student's own client. The history count is the yardstick for the dashboard and the
        // detail, the detail's sum for the list row, and the detail's courses for the alerts.
        const Json row = listed(studentNumber);
        const ByCourse detail = detailOf(text(row, "id"));
        const auto [shown, counted] = dashboardOf(runTask(student.studentDashboard()));
        EXPECT_EQ(shown, counted) << "the dashboard's figures are its history's";
        EXPECT_EQ(detail, counted) << "the department's detail is the student's own page";
        Figures sum;
        for (const auto& [course, f] : detail) {
            sum.total += f.total;
            sum.present += f.present;
            sum.excused += f.excused;
            sum.absent += f.absent;
        }
        EXPECT_EQ((Figures{number(row, "total_sessions"), number(row, "attended_sessions"), number(row, "excused_sessions"),
                           number(row, "absent_sessions")}),
                  sum)
            << "the list sums the detail";
        const auto alerts = alertsOf(studentNumber);
        for (const auto& [course, f] : detail) {
            SCOPED_TRACE(course.toStdString());
            // An alert is due from 15 percent absence: 3 of 20 is exactly 15.0 and alerts, 2 of 14
            // is about 14.3 and does not. A course without sessions expects none.
            const bool alerted = f.total > 0 && 100.0 * double(f.absent) / double(f.total) >= 15.0;
            EXPECT_EQ(alerts.count(course), alerted ? 1U : 0U) << f;
            // EXPECT_EQ does not stop the test, so the row is looked for again; at() would throw
            // on a missing one.
            if (alerted && alerts.count(course)) {
                EXPECT_EQ(alerts.at(course), std::make_pair(f.absent, f.total));
            }
        }
        return detail;
    }

    std::unique_ptr<EducationApi> head;
    std::unique_ptr<EducationApi> teacher;
};

TEST_F(AbsenceFiguresAgainstStandIn, AnApprovedExcuseExcusesTheCoveredSessionsOnEveryPageAndTheStudentSeesTheDecision) {
    const std::unique_ptr<EducationApi> student = apiAs(QStringLiteral("student@demo.nuvra.local"));
    const QString number = QStringLiteral("CE3");
    const ByCourse before = agreedFigures(number, *student);
    ASSERT_TRUE(before.count(QStringLiteral("CE201-A")));
    const Json dashboard = runTask(student->studentDashboard());
    // Counts rows marked ABSENT only. dashboardOf also takes other statuses, such as a refused
    // one, for absence, but the excuse is expected to move just these.
    qint64 unrecorded = 0;
    for (const Json& c : dashboard["courses"])
        if (text(c, "section_code") == u"CE201-A")
            for (const Json& row : c["history"]) unrecorded += text(row, "status") == u"ABSENT";
    // With no such row the excuse would change nothing and the checks below would pass without
    // proving anything.
    ASSERT_GT(unrecorded, 0) << "the demo student missed lectures of CE201";

    // The excuse names a section and a reason but no dates; sectionIds[0] is the section checked
    // as CE201-A.
    const Json sent = runTask(student->submitStudentExcuse(
        Json{{"section_id", educationdemo::sectionIds[0].toStdString()}, {"reason", "Hospital stay"}}));
    QString excuseId;
    for (const Json& e : runTask(head->facilityExcuses(kFacility, QStringLiteral("PENDING"))))
        if (text(e, "id") == text(sent, "id")) excuseId = text(e, "id");
    ASSERT_FALSE(excuseId.isEmpty()) << "the head's list holds the student's excuse";
    runTask(head->decideFacilityExcuse(kFacility, excuseId, true));

    const ByCourse after = agreedFigures(number, *student);
    const Figures was = before.at(QStringLiteral("CE201-A"));
    const Figures now = after.at(QStringLiteral("CE201-A"));
    // Approval moves sessions from absent to excused and leaves the total alone: {10, 6, 1, 3}
    // with two ABSENT rows becomes {10, 6, 3, 1}.
    EXPECT_EQ(now.total, was.total);
    EXPECT_EQ(now.excused, was.excused + unrecorded);
    EXPECT_EQ(now.absent, was.absent - unrecorded);
    EXPECT_EQ(after.at(QStringLiteral("CE305-A")), before.at(QStringLiteral("CE305-A"))) << "another course's excuse covers none";

    bool decisionShown = false;
    // Read again, since the dashboard fetched above predates the decision.
    const Json decided = runTask(student->studentDashboard());
    for (const Json& e : decided["excuses"])
        decisionShown = decisionShown || (text(e, "id") == excuseId && text(e, "status") == u"APPROVED");
    EXPECT_TRUE(decisionShown) << "the student's page shows the excuse's outcome";
}

TEST_F(AbsenceFiguresAgainstStandIn, AStudentImportedTodayHasNoSessionsAndATransferStopsTheOldSectionCounting) {
    const QByteArray sheet =
        workbookBytes(QStringLiteral("Students"), {QStringLiteral("Student number"), QStringLiteral("Full name")},
                      {{QStringLiteral("NEW-7"), QStringLiteral("Nada Nour")}});
    const Json imported = runTask(head->importGroupStudentsExcel(kFacility, nuvra::testing::demo_ids::student_groups::groupA,
                                                                 sheet, QStringLiteral("new.xlsx"), {}));
    ASSERT_EQ(imported["students"].size(), 1U);
    const QString code = text(imported["students"][0], "claim_code");
    ASSERT_FALSE(code.isEmpty());
    const std::unique_ptr<EducationApi> student = apiAs(QStringLiteral("newstudent@demo.nuvra.local"));
    // The code as the card shows it, typed in small letters.
    runTask(student->claimStudent(QStringLiteral("NEW-7"), code.toLower()));
    const QString number = QStringLiteral("NEW-7");

    const ByCourse fresh = agreedFigures(number, *student);
    // An empty map would let the loop below pass without checking a course.
    ASSERT_FALSE(fresh.empty()) << "the import enrolled the student in group A's sections";
    for (const auto& [course, f] : fresh) EXPECT_EQ(f, Figures{}) << course.toStdString();
    const Json freshDashboard = runTask(student->studentDashboard());
    for (const Json& c : freshDashboard["courses"])
        EXPECT_EQ(text(c, "warning_level"), QStringLiteral("NONE")) << text(c, "section_code").toStdString();

    // A lecture of CE201-A attended, then a move to group B and a lecture there without the student.
    const QString oldSection = educationdemo::sectionIds[0];
    // The seeded open session is closed before the test opens its own. The total of 1 expected
    // further down does not include it.
    runTask(teacher->closeSession(educationdemo::openSessionId));
    // Opens a session of the old section and returns its id; the caller must close it, as the
    // history count leaves out an open one.
    const auto lecture = [&] {
        return text(runTask(teacher->openSession({.sectionId = oldSection, .methods = {QStringLiteral("code")}})), "id");
    };
    const QString attended = lecture();
    runTask(teacher->manualRecord(attended, text(listed(number), "id"), QStringLiteral("PRESENT"), QStringLiteral("seen")));
    runTask(teacher->closeSession(attended));
    EXPECT_EQ(agreedFigures(number, *student).at(QStringLiteral("CE201-A")), (Figures{1, 1, 0, 0}));

    runTask(head->transferFacilityStudent(
        kFacility, text(listed(number), "id"),
        Json{{"academic_group_id", nuvra::testing::demo_ids::student_groups::groupB.toStdString()}}));
    const QString later = lecture();
    const Json roster = runTask(teacher->liveRoster(later));
    for (const Json& s : roster["students"])
        EXPECT_NE(text(s, "student_number"), number) << "a student who left is on no roster of the section";
    // Closed before the figures are read; left open, the lecture would be skipped by the history
    // count and the check would prove little. Were it counted as an absence, the result would be
    // {2, 1, 0, 1}.
    runTask(teacher->closeSession(later));
    EXPECT_EQ(agreedFigures(number, *student).at(QStringLiteral("CE201-A")), (Figures{1, 1, 0, 0}))
        << "the lecture after the move is none of the student's";
}

}  // namespace
}  // namespace nuvra::attendance::absence_figures_test

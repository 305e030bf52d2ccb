#include "modules/education/attendance/presentation/education_text.h"
#include "modules/education/attendance/presentation/education_widget_test_support.h"
#include "modules/education/attendance/presentation/student/excuse_dialog.h"
#include "modules/education/attendance/presentation/student/student_course_detail_page.h"
#include "modules/education/attendance/presentation/student/student_session_history_row.h"
#include "modules/education/attendance/presentation/student/student_stand_in_test_support.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "testing/screenshot_look.h"
#include "testing/screenshots.h"

#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace nuvra::attendance {
namespace {

using nuvra::sandbox::education::educationdemo::studentUserId;
using nuvra::testing::runTask;

// isHidden() is true only for a widget hidden itself, so a child of a window not yet shown still
// counts. The result is null when nothing matches, which some checks below rely on to prove
// absence.
template <typename T>
T* visible(const QWidget& root, const QString& name) {
    for (T* widget : root.findChildren<T*>(name)) {
        if (!widget->isHidden()) return widget;
    }
    return nullptr;
}

using widgettest::processThenDelete;

// The end time lies an hour ahead, so the session is still running throughout the test.
StudentSessionInfo sessionWith(const QString& id, QStringList methods) {
    StudentSessionInfo session;
    session.id = id;
    session.sectionLabel = QStringLiteral("CE201-A");
    session.methods = std::move(methods);
    session.endsAt = QDateTime::currentDateTimeUtc().addSecs(3600);
    return session;
}

TEST(StudentCourseDetailRules, SessionPrecedenceFiguresAndHistoryRows) {
    StudentEnrolledCourse course;
    EXPECT_FALSE(activeSessionOf(course, std::nullopt));
    EXPECT_EQ(activeSessionOf(course, sessionWith("live", {}))->id, "live");
    course.openSession = sessionWith("own", {});
    EXPECT_EQ(activeSessionOf(course, sessionWith("live", {}))->id, "own");
    EXPECT_EQ(attendancePercentText(87.6), "88%");
    EXPECT_EQ(attendancePercentText(0), "0%");

    // An unreadable date only leaves the start time empty, and a missing status is read as
    // "ABSENT". A value of the wrong type, as in the two checks further down, makes the whole row
    // throw instead.
    const auto row =
        StudentSessionHistoryRow::fromJson(Json{{"session_id", "s1"}, {"starts_at", "not a date"}, {"confidence", 0.9}});
    EXPECT_EQ(row.status, "ABSENT");
    EXPECT_FALSE(row.startsAt);
    EXPECT_ANY_THROW(StudentSessionHistoryRow::fromJson(Json{{"confidence", "high"}}));
    EXPECT_ANY_THROW(StudentSessionHistoryRow::fromJson(Json{{"reasons", "x"}}));
    // The last pair shows that statuses are matched by exact case: "present" is not "PRESENT" and
    // gets the danger look.
    const std::pair<const char*, const char*> looks[] = {{"PRESENT", "SUCCESS"},        {"EXCUSED", "INFO"},
                                                         {"PENDING_REVIEW", "WARNING"}, {"OPEN", "INFO"},
                                                         {"ABSENT", "DANGER"},          {"present", "DANGER"}};
    for (const auto& [status, badge] : looks)
        EXPECT_EQ(historyStatusLookOf(QString::fromLatin1(status)).badgeStatus, badge) << status;
}

class StudentCourseDetailTest : public EducationWidgetTest {
protected:
    testing::StudentStandIn standIn;
    testing::StudentStandIn::Device device;
};

TEST_F(StudentCourseDetailTest, CheckInPanelHistoryAndExcuse) {
    nuvra::testing::ScreenshotLook look;
    auto runtime = standIn.runtimeFor(device, studentUserId);
    const auto dashboard = runTask(runtime->bundles.refreshDashboard());
    ASSERT_TRUE(dashboard && !dashboard->courses.isEmpty());
    StudentEnrolledCourse course = dashboard->courses.first();
    // Clearing the course's own session leaves the constructor's live argument to decide which
    // session the page uses. The other fields are fixed so that the checks do not depend on the
    // demo data.
    course.openSession.reset();
    course.allowedMethods = {QStringLiteral("qr"), QStringLiteral("code"), QStringLiteral("wifi_local")};
    course.absencePct = 12.34;
    course.warningLevel = QStringLiteral("WARNING");

    // Without a session: offline-ready heading, scan works, code does not.
    {
        StudentCourseDetailPage page(runtime, course, std::nullopt);
        page.resize(720, 900);
        page.show();
        processThenDelete();
        EXPECT_EQ(visible<QLabel>(page, QStringLiteral("checkin_heading"))->text(),
                  EducationText::et(QStringLiteral("edu_stu_offline_checkin_ready")));
        EXPECT_TRUE(visible<design::NuvraButton>(page, QStringLiteral("scan_qr"))->isEnabled());
        EXPECT_FALSE(visible<design::NuvraButton>(page, QStringLiteral("enter_code"))->isEnabled());
        EXPECT_NE(visible<QLabel>(page, QStringLiteral("wifi_note")), nullptr);
        EXPECT_EQ(visible<QWidget>(page, QStringLiteral("trust_badge")), nullptr);
        EXPECT_TRUE(visible<QLabel>(page, QStringLiteral("course_figures"))->text().contains(QStringLiteral("(12.3%)")));
        page.setTab(kHistoryTab);
        processThenDelete();
        // The rows plus one for the empty state must equal the history size, but at least 1: no
        // entries give 0 + 1 = 1, three give 3 + 0 = 3. This also fails if any demo row cannot be
        // parsed.
        EXPECT_EQ(page.findChildren<QWidget*>(QStringLiteral("history_row")).size() +
                      (visible<QWidget>(page, QStringLiteral("course_history_empty")) ? 1 : 0),
                  std::max<qsizetype>(course.history.size(), 1));
    }

    // With the live session handed over: its end time and an enabled code button.
    QWidget window;
    design::NuvraToastHost toasts(&window);
    // The course still allows all three methods, but the session lists only "code". The missing
    // scan button below shows that the session's list wins.
    auto* page =
        new StudentCourseDetailPage(runtime, course, sessionWith(QStringLiteral("live-1"), {QStringLiteral("code")}), &window);
    window.resize(720, 900);
    page->resize(window.size());
    window.show();
    processThenDelete();
    EXPECT_EQ(page->activeSession()->id, "live-1");
    EXPECT_TRUE(visible<design::NuvraButton>(*page, QStringLiteral("enter_code"))->isEnabled());
    EXPECT_EQ(visible<design::NuvraButton>(*page, QStringLiteral("scan_qr")), nullptr);

    // The excuse: a blank reason cannot be sent; the reason goes trimmed and a blank note stays out.
    QTimer::singleShot(0, [] {
        ExcuseDialog* dialog = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* d = qobject_cast<ExcuseDialog*>(top); d && d->isVisible()) dialog = d;
        }
        ASSERT_NE(dialog, nullptr);
        dialog->noteField()->lineEdit()->setText(QStringLiteral("   "));
        dialog->reasonField()->lineEdit()->setText(QStringLiteral("   "));
        dialog->submitButton()->click();
        // The first click had only blanks as the reason, so the dialog must still be open for the
        // second attempt.
        EXPECT_TRUE(dialog->isVisible());
        dialog->reasonField()->lineEdit()->setText(QStringLiteral("  fever  "));
        dialog->submitButton()->click();
    });
    runTask(page->submitExcuseDialog());
    ASSERT_NE(toasts.current(), nullptr);
    EXPECT_EQ(toasts.current()->message(), EducationText::et(QStringLiteral("edu_excuse_submitted_msg")));
    // The demo department holds other students' excuses too.
    QSqlQuery q = standIn.server.database().run(
        "SELECT reason, attachment_note, section_id FROM edu_excuses WHERE student_id IN "
        "(SELECT id FROM edu_students WHERE user_id = ?)",
        {studentUserId});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), "fever");
    EXPECT_TRUE(q.value(1).toString().isEmpty());
    EXPECT_EQ(q.value(2).toString(), course.sectionId);

    for (const QString& language : {QStringLiteral("ar"), QStringLiteral("en")}) {
        useLanguage(language);
        look.useFontFor(language);
        // Built after the language is set, since the page reads its texts while building. It uses
        // the dashboard's course as it came, not the altered copy.
        auto* shown = new StudentCourseDetailPage(runtime, dashboard->courses.first(), std::nullopt, &window);
        shown->resize(window.size());
        shown->show();
        // The page from the excuse step is still in the same window, so this one is raised above
        // it.
        shown->raise();
        processThenDelete();
        EXPECT_FALSE(nuvra::testing::saveScreenshot(shown, "education", QStringLiteral("student_course_") + language).isNull());
        shown->setTab(kHistoryTab);
        processThenDelete();
        EXPECT_FALSE(
            nuvra::testing::saveScreenshot(shown, "education", QStringLiteral("student_course_history_") + language).isNull());
        // Deleted at once so that the next language's page does not share the window with this
        // one.
        delete shown;
    }
}

}  // namespace
}  // namespace nuvra::attendance

// The road of a student's excuses, against the stand-in run as its own process:
// student@ sends two excuses for a course, the department head approves one and
// rejects the other, and the course's page, read again, shows each decision
// beside the excuse and counts the covered sessions as excused.

#include "modules/education/attendance/infrastructure/education_api.h"
#include "modules/education/attendance/presentation/education_text.h"
#include "modules/education/attendance/presentation/education_widget_test_support.h"
#include "modules/education/attendance/presentation/student/student_course_detail_page.h"
#include "modules/education/attendance/presentation/student/student_road_fixture.h"
#include "platform/design_system/components/cards/nuvra_badge.h"
#include "testing/screenshots.h"

#include <QLabel>

#include <map>

namespace nuvra::attendance::excuse_decision_road {
namespace {

using nuvra::testing::runTask;
using widgettest::processThenDelete;
namespace educationdemo = nuvra::sandbox::education::educationdemo;

class ExcuseDecisionRoad : public testing::StudentRoadFixture {
protected:
    ExcuseDecisionRoad() : StudentRoadFixture("Excuse") {}

    // Refreshes the dashboard on every call, so two calls around a change give a before and an
    // after. Nothing comes back when the refresh gives no dashboard or the section is not among
    // its courses.
    static std::optional<StudentEnrolledCourse> courseOf(StudentRuntime& runtime, const QString& sectionId) {
        const auto dashboard = runTask(runtime.bundles.refreshDashboard());
        if (!dashboard) return std::nullopt;
        for (const StudentEnrolledCourse& course : dashboard->courses)
            if (course.sectionId == sectionId) return course;
        return std::nullopt;
    }
};

TEST_F(ExcuseDecisionRoad, TheCoursePageShowsEachExcusesDecisionAfterTheHeadDecides) {
    const QString section = educationdemo::sectionIds[0];
    std::shared_ptr<StudentRuntime> runtime = studentRuntime();
    const std::optional<StudentEnrolledCourse> before = courseOf(*runtime, section);
    ASSERT_TRUE(before);
    // The two reasons must differ: they are the keys by which the test later tells the excuses
    // apart, both in the data and on the page.
    const ExcuseRequestItem approved = runTask(runtime->bundles.submitExcuse({}, QStringLiteral("Hospital stay"), section));
    const ExcuseRequestItem refused = runTask(runtime->bundles.submitExcuse({}, QStringLiteral("Missed the bus"), section));
    // The head's decisions address the excuses by id, so the test stops here if either was sent
    // without getting one.
    ASSERT_FALSE(approved.id.isEmpty());
    ASSERT_FALSE(refused.id.isEmpty());

    // The head decides through an API client of its own, not through the student's runtime, so the
    // student's side has to read the course again to learn the outcome.
    EducationApi head(nuvra::testing::clientOn(QUrl(standIn.origin()), token, nuvra::sandbox::demo::organizationId));
    const QString facility = nuvra::sandbox::demo::educationFacilityId;
    runTask(head.decideFacilityExcuse(facility, approved.id, true));
    runTask(head.decideFacilityExcuse(facility, refused.id, false));

    const std::optional<StudentEnrolledCourse> after = courseOf(*runtime, section);
    ASSERT_TRUE(after);
    // An excuse missing from the course reads as an empty status through operator[], which fails
    // the comparison below instead of crashing.
    std::map<QString, QString> decisions;  // reason -> status
    for (const ExcuseRequestItem& e : after->excuses) decisions[e.reason] = e.status;
    EXPECT_EQ(decisions[QStringLiteral("Hospital stay")], QStringLiteral("APPROVED"));
    EXPECT_EQ(decisions[QStringLiteral("Missed the bus")], QStringLiteral("REJECTED"));
    // The counts can only move if there was an absence to cover. With none before, the strict
    // comparisons could not hold, so they are skipped.
    if (before->absentSessions > 0) {
        EXPECT_GT(after->excusedSessions, before->excusedSessions) << "the approved excuse covers the missed sessions";
        EXPECT_LT(after->absentSessions, before->absentSessions);
    }

    QWidget window;
    // The page has no layout around it in the window, so it is sized by hand to fill it.
    auto* page = new StudentCourseDetailPage(runtime, *after, std::nullopt, &window);
    window.resize(720, 900);
    page->resize(window.size());
    window.show();
    // The pairing below compares widget positions, so pending events, layout among them, have to
    // run first.
    processThenDelete();
    // Each excuse's line carries its reason and, beside it, its decision.
    std::map<QString, QString> shown;  // reason -> badge text
    auto* excuses = page->findChild<QWidget*>(QStringLiteral("course_excuses"));
    ASSERT_NE(excuses, nullptr) << "the summary lists the course's excuses";
    const auto labels = excuses->findChildren<QLabel*>();
    const auto badges = excuses->findChildren<design::NuvraStatusBadge*>(QStringLiteral("excuse_decision"));
    // One badge for each excuse the course holds, counting any that were there before this test.
    ASSERT_EQ(qsizetype(badges.size()), after->excuses.size());
    // Nothing ties a label to its badge but their place, so they are paired by height: a label
    // from y 40 to 59 takes a badge centred at 50. Geometry is relative to the parent, so this
    // relies on a line's label and badge sharing one.
    for (QLabel* label : labels)
        for (design::NuvraStatusBadge* badge : badges)
            if (badge->geometry().center().y() >= label->geometry().top() &&
                badge->geometry().center().y() <= label->geometry().bottom())
                for (const QString& reason : {QStringLiteral("Hospital stay"), QStringLiteral("Missed the bus")})
                    if (label->text().contains(reason)) shown[reason] = badge->label();
    // A reason that found no badge reads as an empty string and fails here.
    EXPECT_EQ(shown[QStringLiteral("Hospital stay")], EducationText::et(QStringLiteral("edu_claim_status_approved")));
    EXPECT_EQ(shown[QStringLiteral("Missed the bus")], EducationText::et(QStringLiteral("edu_claim_status_rejected")));
    // A failed EXPECT does not end the test, so the picture is also saved when a decision shows
    // wrongly.
    nuvra::testing::saveScreenshot(&window, QStringLiteral("education"), QStringLiteral("student_course_excuse_decisions"));
}

}  // namespace
}  // namespace nuvra::attendance::excuse_decision_road

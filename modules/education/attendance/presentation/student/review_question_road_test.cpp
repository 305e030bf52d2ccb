// The road of a question on a record under review, against the stand-in run as
// its own process: the department head asks student@ about a session, the
// student reads the question on the course's history and answers it, the case
// is back in the head's queue with the answer, the head decides it, and the
// student's history reads the session as decided.

#include "modules/education/attendance/infrastructure/education_api.h"
#include "modules/education/attendance/presentation/education_text.h"
#include "modules/education/attendance/presentation/education_widget_test_support.h"
#include "modules/education/attendance/presentation/student/review_answer_dialog.h"
#include "modules/education/attendance/presentation/student/student_course_detail_page.h"
#include "modules/education/attendance/presentation/student/student_road_fixture.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"

#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace nuvra::attendance::review_question_road {
namespace {

using nuvra::testing::runTask;
using widgettest::processThenDelete;

// A missing key reads as an empty string, so a comparison with a real id just fails. The object
// itself must be a JSON object.
QString textOf(const Json& object, const char* key) { return QString::fromStdString(object.value(key, std::string())); }

// isHidden tells of the label's own state and not of its ancestors', so a label inside a hidden
// parent can still be returned. Null means that no label of that name is shown.
QLabel* shownLabel(const QWidget& root, const QString& name) {
    for (QLabel* label : root.findChildren<QLabel*>(name))
        if (!label->isHidden()) return label;
    return nullptr;
}

class ReviewQuestionRoad : public testing::StudentRoadFixture {
protected:
    ReviewQuestionRoad() : StudentRoadFixture("Review") {}

    EducationApi apiWith(const QString& signedIn) {
        return EducationApi(nuvra::testing::clientOn(QUrl(standIn.origin()), signedIn, nuvra::sandbox::demo::organizationId));
    }
    // The course whose history holds the session, as the attendance page hands it over.
    std::optional<StudentEnrolledCourse> courseWith(StudentRuntime& runtime, const QString& sessionId) {
        // Each call refreshes the dashboard, so the course returned reflects the server at that
        // moment. The test relies on this when it calls again after the decision.
        const auto dashboard = runTask(runtime.bundles.refreshDashboard());
        if (!dashboard) return std::nullopt;
        for (const StudentEnrolledCourse& course : dashboard->courses)
            for (const Json& row : course.history)
                if (textOf(row, "session_id") == sessionId) return course;
        return std::nullopt;
    }
    // Without a match the result is an empty object, from which textOf reads empty strings.
    static Json rowOf(const StudentEnrolledCourse& course, const QString& sessionId) {
        for (const Json& row : course.history)
            if (textOf(row, "session_id") == sessionId) return row;
        return Json::object();
    }
};

TEST_F(ReviewQuestionRoad, TheStudentAnswersTheHeadsQuestionAndReadsTheDecision) {
    EducationApi head = apiWith(token);
    QString caseId;
    // The loop runs to its end, so the last matching case would win if there were several.
    for (const Json& c : runTask(head.reviewCases()))
        if (textOf(c["record"], "student_number") == u"CE3") caseId = textOf(c, "id");
    ASSERT_FALSE(caseId.isEmpty()) << "the demo holds a case on a record of student@";
    const QString question = QStringLiteral("Which seat did you take?");
    runTask(head.requestCaseInfo(caseId, question));
    // The case has to leave the head's list here; otherwise finding it there after the answer
    // would prove nothing.
    for (const Json& c : runTask(head.reviewCases())) EXPECT_NE(textOf(c, "id"), caseId) << "the case waits for the student";

    std::shared_ptr<StudentRuntime> runtime = studentRuntime();
    QString sessionId;
    {
        const auto dashboard = runTask(runtime->bundles.refreshDashboard());
        ASSERT_TRUE(dashboard);
        // The session is found through the case id inside the row's review object. The contains
        // check comes first because operator[] on a const Json needs the key to exist.
        for (const StudentEnrolledCourse& course : dashboard->courses)
            for (const Json& row : course.history)
                if (row.contains("review") && textOf(row["review"], "case_id") == caseId) sessionId = textOf(row, "session_id");
    }
    ASSERT_FALSE(sessionId.isEmpty()) << "the student's history names the case";
    const std::optional<StudentEnrolledCourse> course = courseWith(*runtime, sessionId);
    ASSERT_TRUE(course);

    QWidget window;
    // Declared after the window and therefore destroyed before it, so the host does not outlive
    // the widget it sits on.
    design::NuvraToastHost toasts(&window);
    auto* page = new StudentCourseDetailPage(runtime, *course, std::nullopt, &window);
    window.resize(720, 900);
    page->resize(window.size());
    window.show();
    page->setTab(kHistoryTab);
    processThenDelete();
    QLabel* asked = shownLabel(*page, QStringLiteral("review_question"));
    ASSERT_NE(asked, nullptr);
    EXPECT_TRUE(asked->text().contains(question)) << asked->text().toStdString();
    const auto answerButtons = page->findChildren<design::NuvraButton*>(QStringLiteral("review_answer"));
    ASSERT_EQ(answerButtons.size(), 1);

    const QString answer = QStringLiteral("The second row, beside the window");
    // Queued before the dialog is opened, because runTask below does not return until the dialog
    // is closed. The lambda runs from the event loop during that wait and plays the student's
    // part.
    QTimer::singleShot(0, [answer] {
        ReviewAnswerDialog* dialog = nullptr;
        // The page opens the dialog itself and hands out no pointer, so the test looks for it
        // among the visible top-level windows.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<ReviewAnswerDialog*>(top); d && d->isVisible()) dialog = d;
        // A failed assertion here leaves only the lambda, not the whole test.
        ASSERT_NE(dialog, nullptr);
        // Two spaces trim to nothing, so the click must leave the dialog open for the second try.
        dialog->answerField()->lineEdit()->setText(QStringLiteral("  "));
        dialog->sendButton()->click();
        EXPECT_TRUE(dialog->isVisible()) << "a blank answer is not sent";
        // The answer is padded on purpose: the head's copy is later compared with the unpadded
        // text, which holds only if the dialog trims it.
        dialog->answerField()->lineEdit()->setText(QStringLiteral("  ") + answer + QStringLiteral(" "));
        dialog->sendButton()->click();
    });
    runTask(page->answerReviewDialog(sessionId));
    processThenDelete();
    ASSERT_NE(toasts.current(), nullptr);
    EXPECT_EQ(toasts.current()->message(), EducationText::et(QStringLiteral("edu_review_answer_sent_msg")));
    // Once answered, the same page must drop its answer button and show the sent note instead,
    // without being built again.
    EXPECT_TRUE(page->findChildren<design::NuvraButton*>(QStringLiteral("review_answer")).isEmpty());
    ASSERT_NE(shownLabel(*page, QStringLiteral("review_answer_sent")), nullptr);

    // Back in the head's queue with the answer; the head decides it.
    bool answered = false;
    // The id and the exact answer must match on the same case; an answer attached to another case
    // does not count.
    for (const Json& c : runTask(head.reviewCases()))
        answered = answered || (textOf(c, "id") == caseId && textOf(c, "student_answer") == answer);
    EXPECT_TRUE(answered) << "the head reads the student's answer";
    runTask(head.decideCase(caseId, QStringLiteral("APPROVE"), QStringLiteral("The seat plan agrees")));

    // A fresh read of the student's page: the session is decided.
    delete page;
    // The earlier course is a copy from before the decision, so the second page needs this new
    // one.
    const std::optional<StudentEnrolledCourse> after = courseWith(*runtime, sessionId);
    ASSERT_TRUE(after);
    const Json row = rowOf(*after, sessionId);
    // An approval shows in two places: the session's own status becomes PRESENT, and its review
    // object reads APPROVED.
    EXPECT_EQ(textOf(row, "status"), QStringLiteral("PRESENT"));
    EXPECT_EQ(textOf(row["review"], "status"), QStringLiteral("APPROVED"));
    auto* decided = new StudentCourseDetailPage(runtime, *after, std::nullopt, &window);
    decided->resize(window.size());
    // The window is already visible, and Qt leaves a child added to a visible parent hidden until
    // it is shown. The first page needed no such call because it came up with the window.
    decided->show();
    decided->setTab(kHistoryTab);
    processThenDelete();
    EXPECT_TRUE(decided->findChildren<design::NuvraButton*>(QStringLiteral("review_answer")).isEmpty());
}

}  // namespace
}  // namespace nuvra::attendance::review_question_road

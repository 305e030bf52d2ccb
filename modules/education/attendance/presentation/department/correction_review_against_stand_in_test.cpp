// A correction after the lecture, against the stand-in run as its own process:
// the teacher closes the lecture and marks a student from the course history's
// matrix, the department head finds the review case and approves it, and the
// teacher's records then read the corrected status.

#include "modules/education/attendance/data/department_service.h"
#include "modules/education/attendance/data/teacher_session_service.h"
#include "modules/education/attendance/department_runtime.h"
#include "modules/education/attendance/infrastructure/education_api.h"
#include "modules/education/attendance/presentation/department/department_test_support.h"
#include "platform/attendance_crypto/secret_store.h"
#include "platform/common/clock.h"
#include "platform/common/secure_store.h"
#include "platform/network/client_test_support.h"
#include "sandbox/demo_seed.h"
#include "sandbox/education/education_seed.h"
#include "testing/run_task.h"
#include "testing/stand_in_process_fixture.h"

#include <QStandardPaths>

#include <gtest/gtest.h>

namespace nuvra::attendance {
namespace {

using nuvra::testing::runTask;

// Runs both sides of a correction against one server process: a teacher service on the fixture's
// own sign-in and a department runtime on a second one. Each side has its own token, so the
// decision reaches the teacher only through the server.
class CorrectionReviewAgainstStandIn : public nuvra::testing::StandInProcessFixture {
protected:
    // Test mode makes QStandardPaths answer with test locations, which keeps the run out of the
    // user's real settings and data.
    CorrectionReviewAgainstStandIn() : StandInProcessFixture("Review", QStringLiteral("teacher@demo.nuvra.local")) {
        QStandardPaths::setTestModeEnabled(true);
    }
    // Builds the clients here because the origin and the teacher's token come from the running
    // process.
    void onStarted() override {
        auto session = std::make_shared<nuvra::testing::FakeSession>(SystemClock::instance());
        session->token = token;
        session->organization = nuvra::sandbox::demo::organizationId;
        PlatformApiClientOptions options;
        options.config = nuvra::testing::configFor(QUrl(standIn.origin()));
        options.session = session;
        api = std::make_unique<EducationApi>(PlatformApiClient(std::move(options)));
        teacher = std::make_unique<TeacherSessionService>(*api, secrets, SystemClock::instance());
        const QString headToken = standIn.signIn(QStringLiteral("department.head@demo.nuvra.local"), password);
        // A fatal assertion leaves only this function, so after a failed sign-in head stays null.
        ASSERT_FALSE(headToken.isEmpty());
        head = runTask(testing::departmentSourceAt(QUrl(standIn.origin()), headToken)());
    }
    // Reads the status through the teacher's API, asking the server again at each call, so it
    // shows what was really stored.
    QString recordStatus(const QString& sessionId, const QString& studentId) {
        for (const Json& record : runTask(api->records(sessionId))) {
            if (record["student_id"] == studentId.toStdString())
                return QString::fromStdString(record["status"].get<std::string>());
        }
        // A student without a record in the session counts as absent.
        return QStringLiteral("ABSENT");
    }

    testing::MemoryDepartmentCache cache;
    MemorySecureStore keychain;
    // Built on keychain, so it must be declared after it: members are initialised in declaration
    // order.
    PlatformSecretStore secrets{keychain};
    std::unique_ptr<EducationApi> api;
    // Constructed from *api and secrets; being declared after both, it is destroyed before them.
    std::unique_ptr<TeacherSessionService> teacher;
    std::shared_ptr<DepartmentRuntime> head;
};

// Follows one correction from request to decision and checks the stored status on both sides of
// the approval.
TEST_F(CorrectionReviewAgainstStandIn, TheHeadsApprovalOfACorrectionAfterTheLectureAppliesIt) {
    const QString lecture = nuvra::sandbox::education::educationdemo::openSessionId;
    const auto roster = runTask(teacher->liveRoster(lecture));
    ASSERT_TRUE(roster);
    ASSERT_FALSE(roster->students.isEmpty());
    const LiveRosterStudent student = roster->students.first();
    // Closing comes first, since the case under test is a mark made after the lecture has ended.
    runTask(teacher->close(lecture));

    // The false answer means the mark was not applied at once.
    EXPECT_FALSE(runTask(teacher->markSessionRecord(lecture, student.studentId, QStringLiteral("EXCUSED"))));
    EXPECT_EQ(recordStatus(lecture, student.studentId), student.status);  // waiting for the decision

    const QList<ReviewCaseItem> cases = runTask(head->service.reviewCases());
    // The case is matched by student number, because the mark call gives back no case id.
    const auto waiting = std::find_if(cases.begin(), cases.end(),
                                      [&](const ReviewCaseItem& c) { return c.studentNumber == student.studentNumber; });
    // Must be fatal: the next line dereferences the iterator.
    ASSERT_NE(waiting, cases.end());
    runTask(head->service.decideCase(waiting->id, true, QStringLiteral("The note was seen")));
    EXPECT_EQ(recordStatus(lecture, student.studentId), QStringLiteral("EXCUSED"));
    const QString decided = waiting->id;
    // Fetched anew, as the earlier list still holds the case that was just decided.
    const QList<ReviewCaseItem> open = runTask(head->service.reviewCases());
    EXPECT_TRUE(std::none_of(open.begin(), open.end(), [&](const ReviewCaseItem& c) { return c.id == decided; }));
}

}  // namespace
}  // namespace nuvra::attendance

#include "modules/education/attendance/presentation/education_text.h"
#include "modules/education/attendance/presentation/education_widget_test_support.h"
#include "modules/education/attendance/presentation/teacher/teacher_course_history_page.h"
#include "modules/education/attendance/presentation/teacher/teacher_pages_test_support.h"
#include "modules/education/attendance/presentation/teacher/teacher_student_detail_page.h"
#include "platform/common/file_dialog_service.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/external/platform_file_environment.h"
#include "testing/backend/test_backend.h"

#include <QCoro/QCoroTimer>

#include <QFileInfo>
#include <QTemporaryDir>

namespace nuvra::attendance {
namespace {

using nuvra::testing::runTask;
using nuvra::testing::ScriptedResponse;
using nuvra::testing::waitUntil;

const QString kHistoryPath = QStringLiteral("/api/v1/education/attendance/sections/s1/history/");

Json historyNamed(const char* courseName, const char* studentName) {
    return Json{{"success", true},
                {"data",
                 {{"section", {{"id", "s1"}, {"course_code", "CE201"}, {"course_name", courseName}}},
                  {"sessions", Json::array()},
                  {"students", Json::array({{{"student_id", "st1"}, {"student_number", "CE1"}, {"full_name", studentName}}})}}}};
}

class TeacherPagesScriptedTest : public EducationWidgetTest {
protected:
    void SetUp() override {
        backend.start();
        runtime = testing::teacherRuntimeAt(keychain, backend.baseUrl(), QStringLiteral("tok"), QStringLiteral("teacher-1"));
        window.resize(800, 900);
        window.show();
    }
    void TearDown() override {
        endCallsInFlight(backend);
        TeacherRuntime::drop();
        PlatformFileEnvironment::resetForTesting();
        EducationWidgetTest::TearDown();
    }
    // Lets answers still on their way arrive.
    static void drain(int ms) {
        runTask([ms]() -> QCoro::Task<> { co_await QCoro::sleepFor(std::chrono::milliseconds(ms)); }());
    }

    nuvra::testing::TestBackend backend;
    MemorySecureStore keychain;
    std::shared_ptr<TeacherRuntime> runtime;
    QWidget window;
    design::NuvraToastHost toasts{&window};
};

TEST_F(TeacherPagesScriptedTest, OverlappingCourseHistoryLoadsApplyOnlyTheNewestAnswer) {
    // The first answer is slow, so it arrives after the second.
    backend.on(QStringLiteral("GET"), kHistoryPath)
        .replySequence({ScriptedResponse::json(200, historyNamed("old", "A")).withDelay(400),
                        ScriptedResponse::json(200, historyNamed("new", "B"))});
    auto* page = new TeacherCourseHistoryPage(runtime, QStringLiteral("s1"), QStringLiteral("CE201-A"), &window);
    runTask(page->load(), std::chrono::seconds(10));
    ASSERT_TRUE(page->history());
    EXPECT_EQ(page->history()->courseName, QStringLiteral("new"));
    drain(700);
    EXPECT_EQ(backend.requestsTo(QStringLiteral("GET"), kHistoryPath).size(), 2u);
    EXPECT_EQ(page->history()->courseName, QStringLiteral("new"));
    EXPECT_FALSE(page->isLoading());
}

TEST_F(TeacherPagesScriptedTest, OverlappingStudentLoadsApplyOnlyTheNewestAnswer) {
    backend.on(QStringLiteral("GET"), kHistoryPath)
        .replySequence({ScriptedResponse::json(200, historyNamed("c", "Old name")).withDelay(400),
                        ScriptedResponse::json(200, historyNamed("c", "New name"))});
    auto* page = new TeacherStudentDetailPage(
        runtime, {QStringLiteral("s1"), QStringLiteral("CE201-A"), QStringLiteral("st1"), {}}, &window);
    runTask(page->load(), std::chrono::seconds(10));
    drain(700);
    EXPECT_EQ(page->title(), QStringLiteral("New name"));
    EXPECT_EQ(backend.requestsTo(QStringLiteral("GET"), kHistoryPath).front().queryValue(QStringLiteral("student")),
              QStringLiteral("st1"));
}

TEST_F(TeacherPagesScriptedTest, StudentDetailEmptyStates) {
    Json noStudents = historyNamed("c", "B");
    noStudents["data"]["students"] = Json::array();
    backend.on(QStringLiteral("GET"), kHistoryPath)
        .replySequence({ScriptedResponse::json(200, historyNamed("c", "B")), ScriptedResponse::json(200, noStudents)});
    auto* page = new TeacherStudentDetailPage(
        runtime, {QStringLiteral("s1"), QStringLiteral("CE201-A"), QStringLiteral("st1"), {}}, &window);
    ASSERT_TRUE(waitUntil([&] { return !page->isLoading(); }, std::chrono::seconds(10)));
    // A student without sessions: the summary and the no-sessions state.
    EXPECT_NE(page->findChild<QWidget*>(QStringLiteral("student_summary")), nullptr);
    EXPECT_NE(page->findChild<QWidget*>(QStringLiteral("no_sessions")), nullptr);
    EXPECT_EQ(page->findChild<QWidget*>(QStringLiteral("session_row")), nullptr);
    // No student in the history: the search-empty state, and the opener's name is the title.
    runTask(page->load(), std::chrono::seconds(10));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(page->student());
    EXPECT_EQ(page->title(), EducationText::et(QStringLiteral("edu_student_detail_title")));
    const auto missing = page->findChildren<QWidget*>(QStringLiteral("student_missing"));
    EXPECT_FALSE(missing.isEmpty());
}

TEST_F(TeacherPagesScriptedTest, FailedLoadsShowTheErrorViewAndRetryRecovers) {
    backend.on(QStringLiteral("GET"), kHistoryPath)
        .replySequence({ScriptedResponse::json(500, Json{{"code", "SERVER_ERROR"}, {"detail", "down"}}),
                        ScriptedResponse::json(200, historyNamed("c", "B"))});
    auto* page = new TeacherCourseHistoryPage(runtime, QStringLiteral("s1"), QStringLiteral("CE201-A"), &window);
    ASSERT_TRUE(waitUntil([&] { return !page->isLoading(); }, std::chrono::seconds(20)));
    EXPECT_TRUE(page->hasError());
    runTask(page->load(), std::chrono::seconds(10));
    EXPECT_FALSE(page->hasError());
    ASSERT_TRUE(page->history());
    EXPECT_EQ(page->history()->students.size(), 1);
}

TEST_F(TeacherPagesScriptedTest, AnExportNameNeverShapesThePath) {
    backend.on(QStringLiteral("GET"), kHistoryPath).reply(200, historyNamed("c", "B"));
    backend.on(QStringLiteral("GET"), QStringLiteral("/api/v1/education/attendance/sections/s1/export/"))
        .replyRaw(200, "PKbytes", "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet");
    QTemporaryDir folder;
    auto dialog = std::make_shared<ScriptedFileDialogService>();
    dialog->saveAnswers.push_back(std::nullopt);
    PlatformFileEnvironment environment;
    environment.saveDialog = dialog;
    environment.downloadsFolder = [&] { return folder.path(); };
    environment.documentsFolder = [&] { return folder.path(); };
    environment.privateFolder = [&] { return folder.path(); };
    PlatformFileEnvironment::setCurrent(environment);
    auto* page = new TeacherCourseHistoryPage(runtime, QStringLiteral("s1"), QStringLiteral("../CE:201/A"), &window);
    runTask(page->exportExcel(), std::chrono::seconds(10));
    ASSERT_EQ(dialog->saveRequests.size(), 1u);
    const QFileInfo suggested(dialog->saveRequests[0].suggestedName);
    EXPECT_EQ(suggested.fileName(), QStringLiteral("course-.._CE_201_A.xlsx"));
    EXPECT_EQ(suggested.absolutePath(), QFileInfo(folder.path()).absoluteFilePath());
    EXPECT_EQ(toasts.current(), nullptr);  // cancelled: nothing to say
    EXPECT_FALSE(page->isExporting());
}

}  // namespace
}  // namespace nuvra::attendance

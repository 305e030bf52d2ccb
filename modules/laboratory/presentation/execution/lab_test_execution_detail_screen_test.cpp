// The execution detail on the scripted test back end.
#include "modules/laboratory/presentation/execution/lab_test_execution_detail_screen.h"

#include "modules/laboratory/infrastructure/repositories/api_lab_result_repository.h"
#include "modules/laboratory/infrastructure/repositories/api_laboratory_test_repository.h"
#include "modules/laboratory/presentation/execution/lab_execution_presentation.h"
#include "modules/laboratory/presentation/execution/lab_execution_test_support.h"
#include "modules/laboratory/presentation/shell/frame/lab_shell_test_state.h"
#include "platform/common/async.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/network/client_test_support.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"

#include <QApplication>
#include <QLabel>
#include <QToolButton>

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

using namespace std::chrono_literals;

using test::kTests;

// Wraps data in the success shape that the scripted 200 replies use. The failing replies are
// written out in full, since they carry success false and no data.
Json envelope(const Json& data) { return Json{{"success", true}, {"data", data}}; }

// Runs the real screen and the real REST repositories against a scripted back end, so request,
// merge and display are tested together. The toast host and the screen share one manual clock, so
// their time moves only when a test advances it.
class LabTestExecutionDetailScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        backend.start();
        useThemeWithoutAnimations();
    }
    void TearDown() override {
        // The screen is a child widget of host, and a QWidget deletes its children when it dies.
        // The children therefore go first; resetting host earlier would leave the screen's
        // unique_ptr holding a deleted object.
        screen.reset();
        toasts.reset();
        host.reset();
        // The theme source is set through a free function and not held by the fixture, so it is
        // cleared here to keep it out of the next test.
        design::setControlThemeSource({});
    }

    // The test as the screen holds it before any reply. Request number, project and barcodes
    // matter most: replies below leave them out or send them empty, which shows whether a reply is
    // merged or replaces everything.
    static LaboratoryTestDTO shown(const char* status) {
        return LaboratoryTestDTO::fromJson(Json{{"uuid", "t1"},
                                                {"laboratory_test_code", "SLUMP"},
                                                {"request_number", "LAB-7"},
                                                {"test_name_en", "Slump test"},
                                                {"status", status},
                                                {"sample_barcodes", {"S-1"}},
                                                {"project_name", "Bridge"}});
    }

    // Opening already leads to the GET for the test, without a call to refresh(), so a test
    // scripts its routes before calling this. The default width of 1200 lies above kTwoColumnsFrom
    // (1000).
    LabTestExecutionDetailScreen& open(LaboratoryTestDTO test, int width = 1200) {
        // The host comes first because both the toast host and the screen are built on it.
        host = std::make_unique<QWidget>();
        host->resize(width, 800);
        toasts = std::make_unique<design::NuvraToastHost>(host.get(), &clock);
        LabTestExecutionDetailScreenParams params;
        params.test = std::move(test);
        params.tenantId = QStringLiteral("ten-1");
        params.facilityId = QStringLiteral("fac-1");
        params.tests = std::make_shared<ApiLaboratoryTestRepository>(testing::clientOn(backend.baseUrl()));
        params.results = std::make_shared<ApiLabResultRepository>(testing::clientOn(backend.baseUrl()));
        params.clock = &clock;
        screen = std::make_unique<LabTestExecutionDetailScreen>(std::move(params), host.get());
        screen->resize(width, 800);
        host->show();
        return *screen;
    }

    // Gives an empty text when no toast is up, so a missing toast fails the comparison instead of
    // dereferencing null.
    QString toastText() const {
        design::NuvraToast* toast = toasts->current();
        return toast ? toast->message() : QString();
    }

    testing::TestBackend backend;
    // Noon UTC is the reference for the start times in the replies and for the clock texts derived
    // from them.
    ManualClock clock{QDateTime(QDate(2026, 3, 10), QTime(12, 0), Qt::UTC)};
    std::unique_ptr<QWidget> host;
    std::unique_ptr<design::NuvraToastHost> toasts;
    std::unique_ptr<LabTestExecutionDetailScreen> screen;
};

TEST_F(LabTestExecutionDetailScreenTest, TheRefreshMergesOverWhatIsShownAndTheClockRunsEverySecond) {
    // The reply sends an empty request number and no project or barcodes. None of these may wipe
    // what is shown, while the new status must come through.
    backend.on("GET", kTests + "t1/")
        .reply(200, envelope({{"uuid", "t1"},
                              {"laboratory_test_code", "SLUMP"},
                              {"request_number", ""},
                              {"status", "IN_PROGRESS"},
                              {"started_at", "2026-03-10T10:57:57Z"}}));
    LabTestExecutionDetailScreen& detail = open(shown("READY_FOR_EXECUTION"));
    // Still READY_FOR_EXECUTION here, a status without a clock. The reply is handled once
    // waitUntil lets the event loop turn.
    EXPECT_FALSE(detail.isClockRunning());
    ASSERT_TRUE(testing::waitUntil([&] { return detail.test().status == LabTestStatus::inProgress; }));
    EXPECT_EQ(detail.test().requestNumber, QStringLiteral("LAB-7"));
    EXPECT_EQ(detail.test().projectName, QStringLiteral("Bridge"));
    EXPECT_EQ(detail.test().sampleBarcodes, QStringList{QStringLiteral("S-1")});
    EXPECT_TRUE(detail.isClockRunning());
    // From 10:57:57 to 12:00:00 is 1 h 2 min 3 s.
    EXPECT_EQ(detail.clockText(), QStringLiteral("01:02:03"));
    clock.advance(1s);
    EXPECT_EQ(detail.clockText(), QStringLiteral("01:02:04"));
}

TEST_F(LabTestExecutionDetailScreenTest, AFailedStartShowsTheErrorsOwnTextAndEnablesTheButtonAgain) {
    // The refresh on opening fails on purpose, so a status seen later can come only from shown()
    // or from the start reply.
    backend.on("GET", kTests + "t1/").reply(500, Json{{"success", false}});
    testing::Route& start = backend.on("POST", kTests + "t1/start/");
    // The held reply keeps the first start pending until release(), which gives the test time to
    // look at the state in between.
    start
        .reply(409,
               Json{{"success", false}, {"code", "INVALID_TRANSITION"}, {"message", "Only a test ready for execution starts."}})
        .hold();
    LabTestExecutionDetailScreen& detail = open(shown("READY_FOR_EXECUTION"));
    // Not awaited: the coroutine cannot finish before release() below, so running it to its end
    // here would block the test.
    fireAndForget(detail.startExecution());
    ASSERT_TRUE(testing::waitUntil([&] { return start.heldCount() == 1; }));
    EXPECT_TRUE(detail.isStarting());
    // This call can be awaited although the reply is still held, because it returns without
    // sending anything. The hit count of 1 proves that no second POST went out.
    testing::runTask(detail.startExecution());  // refused while the first runs
    EXPECT_EQ(start.hits(), 1);
    start.release();
    ASSERT_TRUE(testing::waitUntil([&] { return !detail.isStarting(); }));
    // The toast carries the exception's text, with its type name in front and the server's message
    // inside.
    EXPECT_TRUE(toastText().startsWith(QStringLiteral("LabDomainException: [")));
    EXPECT_TRUE(toastText().contains(QStringLiteral("Only a test ready for execution starts.")));
    EXPECT_EQ(detail.test().status, LabTestStatus::readyForExecution);
    EXPECT_NE(detail.findChild<QWidget*>(QStringLiteral("lab.execution.action:start")), nullptr);
}

TEST_F(LabTestExecutionDetailScreenTest, ASuccessfulStartStartsTheClockFromTheMomentWithoutAStartTime) {
    backend.on("GET", kTests + "t1/").reply(500, Json{{"success", false}});
    // The reply has no started_at, so the screen has to take the moment of the successful start as
    // the anchor of its clock.
    backend.on("POST", kTests + "t1/start/").reply(200, envelope({{"uuid", "t1"}, {"status", "IN_PROGRESS"}}));
    LabTestExecutionDetailScreen& detail = open(shown("READY_FOR_EXECUTION"));
    testing::runTask(detail.startExecution());
    EXPECT_EQ(detail.test().status, LabTestStatus::inProgress);
    // The start reply is merged like a refresh: it holds only uuid and status, yet the request
    // number stays.
    EXPECT_EQ(detail.test().requestNumber, QStringLiteral("LAB-7"));
    EXPECT_EQ(toastText(), labTr("msg_execution_started"));
    // Below one hour the text has minutes and seconds only, as 59:05 shows further down; the hours
    // part appears from one hour on, as in 01:02:03 above.
    EXPECT_EQ(detail.clockText(), QStringLiteral("00:00"));
    clock.advance(59min + 5s);
    EXPECT_EQ(detail.clockText(), QStringLiteral("59:05"));
    EXPECT_NE(detail.findChild<QWidget*>(QStringLiteral("lab.execution.action:enter_results")), nullptr);
}

TEST_F(LabTestExecutionDetailScreenTest, ASingleStageTestShowsNoStagesAndItsSamplesOnTheRightWhenWide) {
    backend.on("GET", kTests + "t1/").reply(500, Json{{"success", false}});
    LaboratoryTestDTO test = shown("WAITING_SAMPLE");
    // One stage is not enough for a schedule; the section belongs to tests with several stages.
    test.stages = {LabTestWorkItemDTO::fromJson(Json{{"stage_code", "ONLY"}})};
    LabTestExecutionDetailScreen& detail = open(test, 1200);
    EXPECT_TRUE(detail.isTwoColumns());
    EXPECT_EQ(detail.findChild<QWidget*>(QStringLiteral("lab_execution_detail_stages")), nullptr);
    EXPECT_NE(detail.findChild<QWidget*>(QStringLiteral("lab_execution_detail_samples")), nullptr);
    // While the test waits for its sample, neither an action button nor the menu for further
    // actions is built.
    for (const char* action : {"start", "enter_results", "view_result"})
        EXPECT_EQ(detail.findChild<QWidget*>(QStringLiteral("lab.execution.action:") + QLatin1String(action)), nullptr);
    EXPECT_EQ(detail.findChild<QToolButton*>(QStringLiteral("lab.execution.more")), nullptr);
    // One pixel below kTwoColumnsFrom, so this pins the boundary itself.
    detail.resize(999, 800);
    // Lets whatever the resize has queued run before the layout is checked.
    QCoreApplication::processEvents();
    EXPECT_FALSE(detail.isTwoColumns());
}

}  // namespace
}  // namespace nuvra::lab

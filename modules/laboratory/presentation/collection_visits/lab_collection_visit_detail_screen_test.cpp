/*
 * Tests the screen against an in-process HTTP backend with canned replies: what a stage move or a
 * booking sends, and what banner, toast, controller and caller show afterwards. The fixture's
 * open() builds the screen in a window of its own, counts the calls of onVisitUpdated and gives
 * the window a toast host. Replies can be held back, which lets a test look at a running move or
 * close the screen under it. The identity context is shared by the whole process, so it is reset
 * around each test.
 */
#include "modules/laboratory/presentation/collection_visits/lab_collection_visit_detail_screen.h"

#include "modules/laboratory/infrastructure/repositories/api_collection_visit_repository.h"
#include "modules/laboratory/infrastructure/repositories/lab_repository_test_support.h"
#include "modules/laboratory/presentation/collection_visits/collection_visit_presentation_helpers.h"
#include "modules/laboratory/presentation/collection_visits/detail/lab_collection_stage_stepper.h"
#include "modules/laboratory/presentation/collection_visits/detail/lab_collection_task_timeline_card.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/identity/identity_runtime_test_support.h"
#include "platform/identity/platform_identity_runtime.h"
#include "platform/localization/localization_extension.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

using nuvra::testing::runTask;
using nuvra::testing::waitUntil;
using test::envelope;

// The second v1 is the uuid of the visit made by visitJson(), not a version.
const QString kPath = QStringLiteral("/api/v1/laboratory/collection-visits/v1/transition-task/");

// One visit with one task; only the task's status varies, so a test can give the state before a
// move and the reply after it with the same helper.
Json visitJson(const char* status = "ACCEPTED") {
    return Json{{"uuid", "v1"},
                {"visit_number", "CV-1"},
                {"status", "SCHEDULED"},
                {"collection_tasks", {{{"uuid", "task-a"}, {"task_number", "CT-1"}, {"status", status}}}}};
}

class DetailScreenTest : public ::testing::Test {
protected:
    // The reset comes first, or a context left by another test could supply ids that a test
    // expects to be missing.
    void SetUp() override {
        PlatformIdentityRuntime::resetForTesting();
        backend.start();
        repository = std::make_shared<ApiCollectionVisitRepository>(test::clientFor(backend));
    }

    // The screen goes before the backend it talks to, and its toast host goes with it, so the bare
    // pointer is cleared. The short wait lets the event loop finish what is still queued before
    // the identity is reset.
    void TearDown() override {
        screen.reset();
        toasts = nullptr;
        backend.stop();
        QTest::qWait(20);
        PlatformIdentityRuntime::resetForTesting();
    }

    // Opening again destroys the screen before it, so a reference from an earlier call must not be
    // used afterwards. An onVisitUpdated set by the test is replaced by the counter.
    LabCollectionVisitDetailScreen& open(LabCollectionVisitDetailScreenInputs inputs, int width = 1200) {
        if (!inputs.repository) inputs.repository = repository;
        inputs.onVisitUpdated = [this] { ++updates; };
        screen = std::make_unique<LabCollectionVisitDetailScreen>(std::move(inputs));
        toasts = new design::NuvraToastHost(screen.get());  // owned by the window
        // Sized before it is shown, so the layout is already chosen for this width when the test
        // looks at it.
        screen->resize(width, 800);
        screen->show();
        QApplication::processEvents();
        return *screen;
    }

    static LabCollectionVisitDetailScreenInputs withIds(const Json& visit = visitJson()) {
        LabCollectionVisitDetailScreenInputs inputs;
        inputs.visit = CollectionVisitRequestDTO::fromJson(visit);
        inputs.tenantId = QStringLiteral("t1");
        inputs.facilityId = QStringLiteral("f1");
        inputs.userId = QStringLiteral("u1");
        return inputs;
    }

    // Gives an empty string both without a host and without a current toast, so comparing with
    // QString() means that nothing is shown.
    QString toast() const {
        auto* current = toasts ? toasts->current() : nullptr;
        return current ? current->message() : QString();
    }

    testing::TestBackend backend;
    std::shared_ptr<ApiCollectionVisitRepository> repository;
    std::unique_ptr<LabCollectionVisitDetailScreen> screen;
    // Not owned here: it is a child of the screen and must not be used once that is gone.
    design::NuvraToastHost* toasts = nullptr;
    int updates = 0;
};

// The reply's own message reaches the toast, while the banner has a fixed text. A failed move does
// not count as an update.
TEST_F(DetailScreenTest, AFailedMoveShowsItsTextAndTheBannerUntilClosed) {
    backend.on("POST", kPath).reply(409, test::errorBody("INVALID_TRANSITION", "The task cannot skip stages."));
    auto& page = open(withIds());
    EXPECT_EQ(page.errorBanner(), nullptr);
    runTask(page.handleStageSelected(QStringLiteral("COLLECTING")));
    EXPECT_EQ(toast(), QStringLiteral("The task cannot skip stages."));
    ASSERT_NE(page.errorBanner(), nullptr);
    EXPECT_EQ(page.errorBanner()->accessibleName(), cvText("msg_collection_stage_update_failed"));
    EXPECT_EQ(updates, 0);

    auto* close = page.errorBanner()->findChild<QAbstractButton*>(QStringLiteral("lab_visit_stage_error_close"));
    ASSERT_NE(close, nullptr);
    close->click();
    QApplication::processEvents();
    EXPECT_EQ(page.errorBanner(), nullptr);
    // Closing the banner clears the outcome only; the toast lives on by itself.
    EXPECT_EQ(toast(), QStringLiteral("The task cannot skip stages."));

    // The request as sent.
    const auto& request = backend.lastRequest();
    EXPECT_EQ(request.path, kPath);
    EXPECT_EQ(request.header("X-Tenant-Id"), QByteArray("t1"));
    EXPECT_EQ(request.header("X-Facility-Id"), QByteArray("f1"));
    // The task's uuid comes from the visit and the user goes in the body, while tenant and
    // facility travel as headers. The exact comparison also fails on an extra field.
    EXPECT_EQ(request.json(), (Json{{"task_uuid", "task-a"}, {"new_status", "COLLECTING"}, {"user_id", "u1"}}));
}

TEST_F(DetailScreenTest, ASuccessfulMoveNamesTheStageAndTellsTheCaller) {
    Json moved = visitJson("HANDED_OVER");
    backend.on("POST", kPath).reply(200, envelope(moved));
    auto& page = open(withIds(visitJson("COLLECTING")));
    // The code is given in lower case and still finds the stage's text for the toast; the status
    // expected below is the one in the reply.
    runTask(page.handleStageSelected(QStringLiteral("handed_over")));
    EXPECT_EQ(toast(), cvText("msg_collection_stage_updated") + QStringLiteral(": ") + cvText("task_handed_over"));
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(page.controller().taskStatus(), QStringLiteral("HANDED_OVER"));
    EXPECT_EQ(page.timelineCard()->stepper()->input().taskStatus, QStringLiteral("HANDED_OVER"));
}

TEST_F(DetailScreenTest, ANewRecordOfTheSameVisitClearsTheBanner) {
    backend.on("POST", kPath).reply(500, test::errorBody("SERVER_ERROR", "Down."));
    auto& page = open(withIds());
    runTask(page.handleStageSelected(QStringLiteral("EN_ROUTE")));
    ASSERT_NE(page.errorBanner(), nullptr);
    // The record has the same content as the one shown, so this proves that replacing clears the
    // banner even when no field differs.
    page.setVisit(CollectionVisitRequestDTO::fromJson(visitJson()));
    EXPECT_EQ(page.errorBanner(), nullptr);
    // And the next move starts without it.
    runTask(page.handleStageSelected(QStringLiteral("EN_ROUTE")));
    ASSERT_NE(page.errorBanner(), nullptr);
    auto& route = backend.on("POST", kPath).reply(200, envelope(visitJson("EN_ROUTE")));
    // The held reply keeps the move in flight, so the state between request and answer can be
    // seen; the wait below makes sure the request has arrived.
    route.hold();
    auto running = page.handleStageSelected(QStringLiteral("EN_ROUTE"));
    ASSERT_TRUE(waitUntil([&] { return route.heldCount() == 1; }));
    // The old banner goes when the new move starts, not when its answer comes.
    EXPECT_EQ(page.errorBanner(), nullptr);
    EXPECT_TRUE(page.timelineCard()->stepper()->input().isTransitioning);
    route.release();
    // The running move is finished before the test ends, so no coroutine is left waiting.
    runTask(std::move(running));
}

TEST_F(DetailScreenTest, EffectiveIdsComeFromTheArgumentsThenTheContext) {
    LabCollectionVisitDetailScreenInputs none;
    none.visit = CollectionVisitRequestDTO::fromJson(visitJson());
    auto& bare = open(none);
    EXPECT_FALSE(bare.effectiveUserId().has_value());
    EXPECT_FALSE(bare.effectiveTenantId().has_value());
    EXPECT_FALSE(bare.effectiveFacilityId().has_value());
    runTask(bare.handleStageSelected(QStringLiteral("EN_ROUTE")));
    EXPECT_EQ(toast(), cvText("msg_session_context_required"));
    // Both refusals have the same text. Without this the next check would pass on the toast of the
    // stage move.
    toasts->hideCurrent();
    runTask(bare.openScheduleDialog());
    EXPECT_EQ(toast(), cvText("msg_session_context_required"));
    EXPECT_EQ(backend.requestCount(), 0);

    // Set while the screen is open: the ids are looked up at each call, so no new screen is
    // needed.
    PlatformIdentityRuntime::instance().updateContextFromMap(identitytest::contextFor("ctx-user", "ctx-tenant"));
    EXPECT_EQ(bare.effectiveUserId(), QStringLiteral("ctx-user"));
    EXPECT_EQ(bare.effectiveTenantId(), QStringLiteral("ctx-tenant"));
    EXPECT_EQ(bare.effectiveFacilityId(), QStringLiteral("fac-1"));

    // Arguments win; a blank facility is still the one used, a blank user is not.
    LabCollectionVisitDetailScreenInputs own = withIds();
    own.facilityId = QString();
    own.userId = QStringLiteral("  ");
    // This destroys the first screen; bare is not used from here on.
    auto& mine = open(own);
    EXPECT_EQ(mine.effectiveTenantId(), QStringLiteral("t1"));
    EXPECT_EQ(mine.effectiveFacilityId(), QString());
    EXPECT_EQ(mine.effectiveUserId(), QStringLiteral("ctx-user"));
    // The empty facility wins over the context's, and the move is refused before a request goes
    // out. The booking test below shows that the dialog does accept it.
    runTask(mine.handleStageSelected(QStringLiteral("EN_ROUTE")));
    EXPECT_EQ(toast(), cvText("msg_session_context_required"));
    EXPECT_EQ(backend.requestCount(), 0);
}

// The dialog as a person answers it: confirmed with its defaults, or cancelled.
QCoro::Task<> scheduleThrough(LabCollectionVisitDetailScreen* page, bool confirm) {
    // The booking starts but is awaited only at the end, because it finishes after the dialog is
    // answered, and the answer has to be given in between.
    auto scheduling = page->openScheduleDialog();
    ScheduleVisitDialog* dialog = nullptr;
    EXPECT_TRUE(waitUntil([&] { return (dialog = page->findChild<ScheduleVisitDialog*>()) && dialog->isVisible(); }));
    if (dialog) {
        EXPECT_EQ(dialog->form().visitDate.isValid(), true);
        if (confirm)
            dialog->confirmButton()->click();
        else
            dialog->reject();
    }
    // Returning only after the screen has handled the result lets the caller check visit, toast
    // and counter directly.
    co_await std::move(scheduling);
}

TEST_F(DetailScreenTest, BookingFromTheDetailReplacesTheVisitAndTellsTheCaller) {
    const QString schedule = QStringLiteral("/api/v1/laboratory/collection-visits/v1/schedule-appointment/");
    Json booked = visitJson("ASSIGNED");
    // The changed number tells the record of the reply from the one the screen was opened with.
    booked["visit_number"] = "CV-1 booked";
    backend.on("POST", schedule).reply(200, envelope(booked));
    // A blank facility is handed to the dialog as it is.
    LabCollectionVisitDetailScreenInputs inputs = withIds();
    inputs.facilityId = QString();
    auto& page = open(inputs);
    // Cancelled first: no toast and no update. The single request counted below then belongs to
    // the confirmed round.
    runTask(scheduleThrough(&page, false));
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(toast(), QString());
    runTask(scheduleThrough(&page, true));
    ASSERT_EQ(backend.requestsTo("POST", schedule).size(), 1u);
    EXPECT_EQ(backend.requestsTo("POST", schedule).front().header("X-Facility-Id"), QByteArray());
    EXPECT_EQ(page.controller().visit().visitNumber, QStringLiteral("CV-1 booked"));
    EXPECT_EQ(toast(), cvText("msg_visit_scheduled"));
    EXPECT_EQ(updates, 1);
}

TEST_F(DetailScreenTest, AnAnswerAfterTheScreenClosedShowsNothing) {
    auto& route = backend.on("POST", kPath).reply(200, envelope(visitJson("EN_ROUTE")));
    route.hold();
    auto& page = open(withIds());
    auto running = page.handleStageSelected(QStringLiteral("EN_ROUTE"));
    ASSERT_TRUE(waitUntil([&] { return route.heldCount() == 1; }));
    // The toast host dies with the screen in the next line, so the pointer is cleared first.
    toasts = nullptr;
    screen.reset();
    route.release();
    // The coroutine resumes with its screen gone and has to end without touching it; the counter
    // shows that the caller was not told.
    runTask(std::move(running));
    EXPECT_EQ(updates, 0);
}

TEST_F(DetailScreenTest, TwoColumnsFrom1000AndNoTaskOffersNoStage) {
    // The record has no collection_tasks at all, so there is no task to move.
    LabCollectionVisitDetailScreenInputs inputs = withIds(Json{{"uuid", "v1"}, {"visit_number", "CV-1"}});
    EXPECT_FALSE(open(inputs, 999).isWide());
    auto& wide = open(inputs, 1000);
    EXPECT_TRUE(wide.isWide());
    // The timeline and the team card stand side by side.
    auto* timeline = wide.timelineCard();
    auto* team = wide.content()->findChild<QWidget*>(QStringLiteral("lab_visit_appointment_team_card"));
    ASSERT_NE(team, nullptr);
    // Both positions are measured in the content widget; the same height means that the cards
    // share a row instead of standing one below the other.
    EXPECT_EQ(timeline->mapTo(wide.content(), QPoint()).y(), team->mapTo(wide.content(), QPoint()).y());
    for (int i = 0; i < 7; ++i) EXPECT_FALSE(timeline->stepper()->look(i).selectable);
    // Without a task the move ends quietly, with neither a message nor a request.
    runTask(wide.handleStageSelected(QStringLiteral("EN_ROUTE")));
    EXPECT_EQ(toast(), QString());
    EXPECT_EQ(backend.requestCount(), 0);
}

}  // namespace
}  // namespace nuvra::lab

/*
 * Checks the stage lookup, the precheck order and the toast mapping as plain functions, then
 * drives the controller through the API repository against a test backend. The fixture builds a
 * fresh controller for each test and counts its changed signals, so a test can show both what
 * happened and how often listeners heard of it. Tests about overlapping work hold the backend's
 * reply, act while the request is in flight, and then release it.
 */
#include "modules/laboratory/presentation/collection_visits/detail/lab_collection_visit_detail_controller.h"

#include "modules/laboratory/infrastructure/repositories/api_collection_visit_repository.h"
#include "modules/laboratory/infrastructure/repositories/lab_repository_test_support.h"
#include "modules/laboratory/presentation/collection_visits/detail/lab_collection_stage.h"
#include "platform/localization/localization_extension.h"

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

using nuvra::testing::runTask;
using nuvra::testing::waitUntil;
using test::envelope;
using Outcome = LabVisitTransitionOutcome;

const QString kPath = QStringLiteral("/api/v1/laboratory/collection-visits/v1/transition-task/");

// Two tasks with different statuses, so a test can tell that the first one is the active task. The
// number is a parameter because it shows which record the controller holds while the uuid stays
// v1.
Json visitJson(const char* number = "CV-1") {
    return Json{{"uuid", "v1"},
                {"visit_number", number},
                {"status", "SCHEDULED"},
                {"collection_tasks",
                 {{{"uuid", "task-a"}, {"task_number", "CT-1"}, {"status", "ACCEPTED"}},
                  {{"uuid", "task-b"}, {"task_number", "CT-2"}, {"status", "ASSIGNED"}}}}};
}

// The answer differs from the starting visit in its number as well as in the first task's status.
// A changed number therefore proves that the whole answered visit was taken, not just the status.
Json movedJson() {
    Json moved = visitJson("CV-1 moved");
    moved["collection_tasks"][0]["status"] = "EN_ROUTE";
    return moved;
}

// Owns the backend, repository and controller for one test. Members are destroyed from the bottom
// up, so the controller goes before the backend its requests reach.
class DetailControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        backend.start();
        repository = std::make_shared<ApiCollectionVisitRepository>(test::clientFor(backend));
        make(visitJson());
    }

    // Replaces any earlier controller, whose signal connection ends with it. The counter is not
    // reset, which matters only if the earlier controller has already emitted.
    void make(const Json& visit) {
        controller = std::make_unique<LabCollectionVisitDetailController>(CollectionVisitRequestDTO::fromJson(visit), repository);
        QObject::connect(controller.get(), &LabCollectionVisitDetailController::changed, [this] { ++notifications; });
    }

    // The default tenant and user carry spaces on purpose of the trimming checks: \" t1 \" must
    // reach the server as t1 and \"u1 \" as u1. Arguments are given here as status, tenant,
    // facility, user, while the controller takes the facility first.
    QCoro::Task<Outcome> move(const char* status = "EN_ROUTE", std::optional<QString> tenant = QStringLiteral(" t1 "),
                              std::optional<QString> facility = QStringLiteral("f1"),
                              std::optional<QString> user = QStringLiteral("u1 ")) {
        return controller->transitionTask(facility, QString::fromLatin1(status), tenant, user);
    }

    testing::TestBackend backend;
    std::shared_ptr<ApiCollectionVisitRepository> repository;
    std::unique_ptr<LabCollectionVisitDetailController> controller;
    int notifications = 0;
};

// Matching ignores case, so en_route gives 2. A status that is not one of the seven stages gives
// -1, and a label for an unknown status falls back to the not available text.
TEST(LabCollectionStageTest, StagesMatchUpperCasedStatuses) {
    EXPECT_EQ(labCollectionStageIndex(QStringLiteral("ASSIGNED")), 0);
    EXPECT_EQ(labCollectionStageIndex(QStringLiteral("en_route")), 2);
    EXPECT_EQ(labCollectionStageIndex(QStringLiteral("COMPLETED")), 6);
    EXPECT_EQ(labCollectionStageIndex(QStringLiteral("UNASSIGNED")), -1);
    EXPECT_EQ(labCollectionStageIndex(QStringLiteral("CANCELLED")), -1);
    EXPECT_EQ(taskStatusLabel(QStringLiteral("handed_over")), nuvra::tr("task_handed_over", {}, "laboratory"));
    EXPECT_EQ(taskStatusLabel(QStringLiteral("PARKED")), nuvra::tr("lbl_not_available", {}, "laboratory"));
}

TEST(LabTransitionPrecheckTest, ChecksRunInOrder) {
    const auto ok = std::optional<QString>(QStringLiteral("x"));
    const auto blank = std::optional<QString>(QStringLiteral("  "));
    struct Row {
        const char* name;
        LabTransitionPrecheckInput input;
        std::optional<Outcome> expected;
    };
    // Rows leave later checks failing too, so they prove the order and not just the check. In \"no
    // facility\" the user is blank as well, yet the missing context is expected because it is
    // tested first.
    const std::vector<Row> rows{
        {"disposed wins over everything", {true, true, false, blank, blank, blank}, Outcome::disposed},
        {"running wins over a missing task", {false, true, false, blank, blank, blank}, Outcome::alreadyRunning},
        {"no task before the ids", {false, false, false, blank, blank, blank}, Outcome::noActiveTask},
        {"blank tenant", {false, false, true, blank, ok, ok}, Outcome::missingExecutionContext},
        {"no facility", {false, false, true, ok, std::nullopt, blank}, Outcome::missingExecutionContext},
        {"blank user", {false, false, true, ok, ok, blank}, Outcome::missingIdentity},
        {"no user", {false, false, true, ok, ok, std::nullopt}, Outcome::missingIdentity},
        {"all present", {false, false, true, ok, ok, ok}, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(labTransitionPrecheck(row.input), row.expected);
    }
}

TEST(LabTransitionToastTest, OutcomesMapToToasts) {
    const LabFailure failure(QStringLiteral("msg_collection_stage_update_failed"), QStringLiteral("Refused by the server"));
    const auto success = labTransitionToast(Outcome::succeeded, std::nullopt, QStringLiteral("handed_over"));
    ASSERT_TRUE(success);
    EXPECT_EQ(success->type, design::NuvraSnackBarType::success);
    EXPECT_EQ(success->message, nuvra::tr("msg_collection_stage_updated", {}, "laboratory") + QStringLiteral(": ") +
                                    nuvra::tr("task_handed_over", {}, "laboratory"));
    // A failure is passed along here although the outcome is not failed, to show that its text is
    // not picked up.
    for (Outcome outcome : {Outcome::missingIdentity, Outcome::missingExecutionContext}) {
        const auto toast = labTransitionToast(outcome, failure, QStringLiteral("ACCEPTED"));
        ASSERT_TRUE(toast);
        EXPECT_EQ(toast->type, design::NuvraSnackBarType::error);
        EXPECT_EQ(toast->message, nuvra::tr("msg_session_context_required", {}, "laboratory"));
    }
    const auto failed = labTransitionToast(Outcome::failed, failure, QStringLiteral("ACCEPTED"));
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->message, QStringLiteral("Refused by the server"));
    // Without a failure to quote, the general update message is used.
    EXPECT_EQ(labTransitionToast(Outcome::failed, std::nullopt, QStringLiteral("ACCEPTED"))->message,
              nuvra::tr("msg_collection_stage_update_failed", {}, "laboratory"));
    for (Outcome quiet : {Outcome::alreadyRunning, Outcome::noActiveTask, Outcome::staleIgnored, Outcome::disposed}) {
        EXPECT_FALSE(labTransitionToast(quiet, failure, QStringLiteral("ACCEPTED")).has_value());
    }
}

// One notification is expected because the precheck records its outcome before the running state
// is entered; a move that starts would notify once more.
TEST_F(DetailControllerTest, WithoutATaskNothingIsSentAndListenersHearOnce) {
    make(Json{{"uuid", "v1"}, {"visit_number", "CV-1"}});
    EXPECT_EQ(controller->taskStatus(), QStringLiteral("UNASSIGNED"));
    EXPECT_FALSE(controller->activeTask().has_value());
    EXPECT_EQ(runTask(move()), Outcome::noActiveTask);
    EXPECT_EQ(controller->lastOutcome(), Outcome::noActiveTask);
    EXPECT_EQ(notifications, 1);
    EXPECT_EQ(backend.requestCount(), 0);
}

// The refused move leaves a failure behind. The later attempts stop in the precheck, before the
// line that resets the failure, so it must survive all three while the outcome changes.
TEST_F(DetailControllerTest, BlankIdsStopBeforeSendingAndKeepTheLastFailure) {
    backend.on("POST", kPath).reply(409, test::errorBody("INVALID_TRANSITION", "Cannot skip stages."));
    EXPECT_EQ(runTask(move("COLLECTING")), Outcome::failed);
    const auto failure = controller->lastFailure();
    ASSERT_TRUE(failure);
    // Taken after the refused move, so any growth later would mean that a blank id had reached the
    // server.
    const int sent = backend.requestCount();
    EXPECT_EQ(runTask(move("EN_ROUTE", QStringLiteral("   "))), Outcome::missingExecutionContext);
    EXPECT_EQ(controller->lastOutcome(), Outcome::missingExecutionContext);
    EXPECT_EQ(runTask(move("EN_ROUTE", QStringLiteral("t1"), std::nullopt)), Outcome::missingExecutionContext);
    EXPECT_EQ(runTask(move("EN_ROUTE", QStringLiteral("t1"), QStringLiteral("f1"), QStringLiteral(" "))),
              Outcome::missingIdentity);
    EXPECT_EQ(controller->lastOutcome(), Outcome::missingIdentity);
    EXPECT_EQ(controller->lastFailure(), failure);
    EXPECT_EQ(backend.requestCount(), sent);
}

// Covers the full path: trimmed ids in the headers and body, the status passed through in its
// given case, and the answer replacing the visit.
TEST_F(DetailControllerTest, SuccessSendsTheFirstTaskAndTakesTheAnsweredVisit) {
    backend.on("POST", kPath).reply(200, envelope(movedJson()));
    EXPECT_EQ(runTask(move("en_route")), Outcome::succeeded);
    ASSERT_EQ(backend.requestCount(), 1);
    const auto& request = backend.lastRequest();
    EXPECT_EQ(request.header("X-Tenant-Id"), QByteArray("t1"));
    EXPECT_EQ(request.header("X-Facility-Id"), QByteArray("f1"));
    // Sent as given: neither trimmed nor upper-cased; only the first task moves.
    EXPECT_EQ(request.json(), (Json{{"task_uuid", "task-a"}, {"new_status", "en_route"}, {"user_id", "u1"}}));
    EXPECT_EQ(controller->visit().visitNumber, QStringLiteral("CV-1 moved"));
    EXPECT_EQ(controller->taskStatus(), QStringLiteral("EN_ROUTE"));
    EXPECT_EQ(controller->lastOutcome(), Outcome::succeeded);
    EXPECT_FALSE(controller->isTransitioning());
    EXPECT_FALSE(controller->lastFailure().has_value());
    EXPECT_EQ(notifications, 2);  // started, answered
}

// A refusal must leave the visit as it was. The outcome and the failure are separate: clearOutcome
// drops the first, and the second lasts until another move starts.
TEST_F(DetailControllerTest, FailureKeepsTheVisitAndClearOutcomeKeepsTheFailure) {
    backend.on("POST", kPath).reply(409, test::errorBody("INVALID_TRANSITION", "Cannot skip stages."));
    EXPECT_EQ(runTask(move("COLLECTING")), Outcome::failed);
    EXPECT_EQ(controller->visit().visitNumber, QStringLiteral("CV-1"));
    EXPECT_EQ(controller->taskStatus(), QStringLiteral("ACCEPTED"));
    ASSERT_TRUE(controller->lastFailure());
    EXPECT_EQ(controller->lastFailure()->messageKey(), QStringLiteral("msg_collection_stage_update_failed"));
    EXPECT_EQ(controller->lastFailure()->text(), QStringLiteral("Cannot skip stages."));
    controller->clearOutcome();
    EXPECT_FALSE(controller->lastOutcome().has_value());
    EXPECT_TRUE(controller->lastFailure().has_value());
    // The next start forgets it.
    backend.on("POST", kPath).reply(200, envelope(movedJson()));
    EXPECT_EQ(runTask(move()), Outcome::succeeded);
    EXPECT_FALSE(controller->lastFailure().has_value());
}

TEST_F(DetailControllerTest, ASecondMoveWhileOneRunsChangesNothing) {
    auto& route = backend.on("POST", kPath).reply(200, envelope(movedJson()));
    route.hold();
    // A QCoro task starts running when it is called, so the request is sent without anything
    // awaiting it yet.
    auto first = move();
    // Waiting for the held request makes sure the first move is really in flight before the second
    // is tried.
    ASSERT_TRUE(waitUntil([&] { return route.heldCount() == 1; }));
    EXPECT_TRUE(controller->isTransitioning());
    const int heard = notifications;
    EXPECT_EQ(runTask(move("ON_SITE")), Outcome::alreadyRunning);
    EXPECT_EQ(notifications, heard);
    // The first move cleared the outcome when it started, and the turned away one must not record
    // its own.
    EXPECT_FALSE(controller->lastOutcome().has_value());
    route.release();
    EXPECT_EQ(runTask(std::move(first)), Outcome::succeeded);
    EXPECT_EQ(backend.requestCount(), 1);
}

// The uuid is v1 before and after the replacement, so only the generation counter can mark the
// answer as stale.
TEST_F(DetailControllerTest, AReplacedVisitDropsTheAnswer) {
    auto& route = backend.on("POST", kPath).reply(200, envelope(movedJson()));
    route.hold();
    auto running = move();
    ASSERT_TRUE(waitUntil([&] { return route.heldCount() == 1; }));
    // The same content in a new record still counts as another visit.
    controller->replaceVisit(CollectionVisitRequestDTO::fromJson(visitJson("CV-1 again")));
    // Replacing the visit does not end the request, so the controller stays busy until the answer
    // is in.
    EXPECT_TRUE(controller->isTransitioning());
    route.release();
    EXPECT_EQ(runTask(std::move(running)), Outcome::staleIgnored);
    EXPECT_EQ(controller->visit().visitNumber, QStringLiteral("CV-1 again"));
    EXPECT_EQ(controller->lastOutcome(), Outcome::staleIgnored);
    EXPECT_FALSE(controller->isTransitioning());
}

// After dispose, neither direct calls nor the late answer may change the visit, record an outcome
// or notify.
TEST_F(DetailControllerTest, DisposeDuringFlightFreezesEverything) {
    auto& route = backend.on("POST", kPath).reply(200, envelope(movedJson()));
    route.hold();
    auto running = move();
    ASSERT_TRUE(waitUntil([&] { return route.heldCount() == 1; }));
    controller->dispose();
    const int heard = notifications;
    controller->replaceVisit(CollectionVisitRequestDTO::fromJson(visitJson("ignored")));
    controller->clearOutcome();
    route.release();
    EXPECT_EQ(runTask(std::move(running)), Outcome::disposed);
    EXPECT_EQ(notifications, heard);
    EXPECT_EQ(controller->visit().visitNumber, QStringLiteral("CV-1"));
    EXPECT_FALSE(controller->lastOutcome().has_value());
    // The running flag is still set here, because the resumed move returned before clearing it.
    // Getting disposed and not alreadyRunning depends on the precheck testing disposal first.
    EXPECT_EQ(runTask(move()), Outcome::disposed);
    EXPECT_EQ(backend.requestCount(), 1);
}

}  // namespace
}  // namespace nuvra::lab

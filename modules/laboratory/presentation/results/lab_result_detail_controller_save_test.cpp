/*
 * Exercises the result detail controller's saving, review steps and read-only rules against a
 * scripted HTTP back end. A test scripts its replies, loads a controller through the fixture,
 * edits values or runs an action, then checks both the recorded requests and the controller's
 * state. Two time scales are at work: the autosave delay runs on the fixture's manual clock, while
 * requests and delayed replies take real time, so tests advance the clock first and then wait for
 * the answer. The signed-in user is process-wide state, set through a scope object, and has to be
 * in place before the action that reads it.
 */
#include "modules/laboratory/presentation/results/lab_result_detail_test_support.h"

#include "platform/identity/platform_identity_runtime.h"

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

using namespace std::chrono_literals;
using test::envelope;
using test::failureBody;
using test::kTestPath;
using test::ResultFixture;

// Preliminary and final drafts have separate endpoints. In these tests autosave posts to the
// first; on the second, POST seeds the final draft and PUT saves it.
const QString kPreliminary = kTestPath + "preliminary-draft/";
const QString kFinal = kTestPath + "final-draft/";

// Records every autosave state the controller announces.
struct StateLog {
    // The lambda keeps the address of this log, so a log must not be copied or moved once it is
    // connected.
    explicit StateLog(LabResultDetailController& controller) {
        QObject::connect(&controller, &LabResultDetailController::changed, [this, &controller] {
            // The controller's signal covers more than autosave, so a state equal to the last one
            // logged is dropped. Two edits in a row therefore give a single dirty entry, while a
            // later return to dirty would be logged again.
            if (states.isEmpty() || states.back() != controller.autoSaveState()) states.append(controller.autoSaveState());
        });
    }
    QList<AutoSaveState> states;
};

// Puts a user into the process-wide runtime context for the length of a scope. The destructor
// clears the context instead of restoring the earlier one, so nested use would leave nobody signed
// in after the inner scope ends.
class SignedIn {
public:
    SignedIn(const char* userId, const char* name) {
        RuntimeContext context;
        context.identity.userId = QString::fromUtf8(userId);
        context.identity.displayName = QString::fromUtf8(name);
        PlatformIdentityRuntime::instance().currentContextNotifier.setValue(context);
    }
    // Without this reset the user would leak into later tests, such as the one that approves with
    // no runtime context.
    ~SignedIn() { PlatformIdentityRuntime::instance().currentContextNotifier.setValue(std::nullopt); }
};

// Gives a loaded controller with mass 2 and load 30 in the preliminary draft and nothing in the
// final one. With the default schema the strength starts at 30 / 2 = 15.0.
std::unique_ptr<LabResultDetailController> cubeController(ResultFixture& f,
                                                          LabResultStatus::Value status = LabResultStatus::draft) {
    f.script(Json{{"measurements", {{"mass", "2"}, {"load", "30"}}}}, Json::object());
    return f.loaded(f.inputs(status));
}

// The autosave delay is 750 ms and starts again with an edit. The second edit comes at 500 ms, so
// nothing may be sent at 1249 ms and the request goes out at 1250 ms.
TEST(LabResultDetailControllerSave, TwoEditsHalfASecondApartGiveOneSave) {
    ResultFixture f;
    auto controller = cubeController(f);
    f.backend.on("POST", kPreliminary).reply(200, envelope(Json{{"result_set_uuid", "rs-1"}}));
    // Connected after loading, so the log holds only what the edits cause.
    StateLog log(*controller);
    controller->setPreliminaryValue("mass", "12.5");
    f.clock.advance(500ms);
    controller->setPreliminaryValue("load", "12,5");
    f.clock.advance(749ms);
    EXPECT_TRUE(f.backend.requestsTo("POST", kPreliminary).empty());
    f.clock.advance(1ms);
    // Advancing the clock fires the timer, but the request still travels over a real connection,
    // hence the wait before anything is counted.
    ASSERT_TRUE(f.backend.waitForRequestsTo("POST", kPreliminary, 1));
    ASSERT_TRUE(testing::waitUntil([&] { return controller->autoSaveState() == AutoSaveState::saved; }));
    const auto requests = f.backend.requestsTo("POST", kPreliminary);
    ASSERT_EQ(requests.size(), 1u);
    // A decimal comma stays a text, the calculated strength goes along as a number.
    EXPECT_EQ(requests[0].json().dump(), R"({"measurements":{"mass":12.5,"load":"12,5"}})");
    // The second edit adds no dirty entry of its own because the log merges equal neighbours.
    EXPECT_EQ(log.states, (QList<AutoSaveState>{AutoSaveState::dirty, AutoSaveState::saving, AutoSaveState::saved}));
    // The generation counts saves started, not edits: two edits, one save.
    EXPECT_EQ(controller->autoSaveGeneration(), 1);
    EXPECT_EQ(controller->failure(), std::nullopt);
}

// Two autosaves overlap and their answers come back in reverse order. The generation number
// decides which answer may set the state, while a result set id is taken from an older answer as
// well.
TEST(LabResultDetailControllerSave, OnlyTheNewestAutosaveSetsTheStateButEveryAnswerAppliesTheId) {
    ResultFixture f;
    auto controller = cubeController(f);
    // The first request gets the slow failure and the second the quick success, so the failure
    // arrives last.
    std::vector<testing::ScriptedResponse> answers{
        testing::ScriptedResponse::json(500, failureBody("BROKEN", "late")).withDelay(300),
        testing::ScriptedResponse::json(200, envelope(Json{{"result_set_uuid", "rs-1"}})),
    };
    auto& route = f.backend.on("POST", kPreliminary).replySequence(answers);
    controller->setPreliminaryValue("mass", "3");
    f.clock.advance(750ms);
    // The first request has to reach the back end before the next edit. Otherwise the two edits
    // could merge into one save or the scripted replies could go to the wrong requests.
    ASSERT_TRUE(f.backend.waitForRequestsTo("POST", kPreliminary, 1));
    controller->setPreliminaryValue("mass", "4");
    EXPECT_EQ(controller->autoSaveState(), AutoSaveState::dirty);
    f.clock.advance(750ms);
    ASSERT_TRUE(testing::waitUntil([&] { return controller->autoSaveState() == AutoSaveState::saved; }));
    // The older request failed after the newer one succeeded: the state stays saved.
    ASSERT_TRUE(testing::waitUntil([&] { return route.hits() == 2; }));
    // The condition is never true, so this simply runs for 500 ms of real time. That is longer
    // than the 300 ms delay, which gives the late failure time to arrive and do damage if it
    // could.
    testing::waitUntil([] { return false; }, 500ms);
    EXPECT_EQ(controller->autoSaveState(), AutoSaveState::saved);
    EXPECT_EQ(controller->autoSaveGeneration(), 2);

    // An older answer with a new result set id still applies it.
    std::vector<testing::ScriptedResponse> withId{
        testing::ScriptedResponse::json(200, envelope(Json{{"result_set_uuid", "rs-new"}})).withDelay(300),
        testing::ScriptedResponse::json(200, envelope(Json::object())),
    };
    f.backend.on("POST", kPreliminary).replySequence(withId);
    controller->setPreliminaryValue("mass", "5");
    f.clock.advance(750ms);
    // The count covers the whole test: two requests from the first half plus this one.
    ASSERT_TRUE(f.backend.waitForRequestsTo("POST", kPreliminary, 3));
    controller->setPreliminaryValue("mass", "6");
    f.clock.advance(750ms);
    // The newer answer carries no id, so rs-new can only come from the delayed, older one.
    ASSERT_TRUE(testing::waitUntil([&] { return controller->resultSet().id == QLatin1String("rs-new"); }));
    EXPECT_EQ(controller->autoSaveState(), AutoSaveState::saved);
}

// A failed autosave sets the error state but leaves failure() empty, unlike a failed final save or
// review step, which fills it. The typed value stays in place.
TEST(LabResultDetailControllerSave, FailedAutosaveShowsOnlyInTheState) {
    ResultFixture f;
    auto controller = cubeController(f);
    f.backend.on("POST", kPreliminary).reply(500, failureBody("BROKEN", "down"));
    controller->setPreliminaryValue("mass", "3");
    f.clock.advance(750ms);
    ASSERT_TRUE(testing::waitUntil([&] { return controller->autoSaveState() == AutoSaveState::error; }));
    EXPECT_EQ(controller->failure(), std::nullopt);
    EXPECT_EQ(labFieldValue(controller->preliminaryValues(), "mass"), "3");
}

// Destroying the controller must flush a change that still waits for its delay, cancel the timer
// and emit no further change signal.
TEST(LabResultDetailControllerSave, ClosingWithAPendingChangeSendsItAtOnce) {
    ResultFixture f;
    auto controller = cubeController(f);
    f.backend.on("POST", kPreliminary).reply(200, envelope(Json::object()));
    int notified = 0;
    QObject::connect(controller.get(), &LabResultDetailController::changed, [&] { ++notified; });
    controller->setPreliminaryValue("mass", "7");
    // Read after the edit, since the edit itself notifies. Only signals sent during destruction
    // would raise the count from here.
    const int before = notified;
    controller.reset();
    // A call left on the manual clock could later run against the destroyed controller.
    EXPECT_EQ(f.clock.pendingCalls(), 0);
    ASSERT_TRUE(f.backend.waitForRequestsTo("POST", kPreliminary, 1));
    EXPECT_EQ(f.backend.requestsTo("POST", kPreliminary)[0].json().at("measurements").at("mass"), 7.0);
    EXPECT_EQ(notified, before);

    // Nothing pending: closing sends nothing.
    ResultFixture g;
    auto quiet = cubeController(g);
    quiet->dispose();
    // A request sent by mistake would need time to arrive, so the check for none waits 200 ms
    // first.
    testing::waitUntil([] { return false; }, 200ms);
    EXPECT_TRUE(g.backend.requestsTo("POST", kPreliminary).empty());
}

// Follows an outcome override through its life: loaded from the server, dropped by a changed
// value, sent, kept after a failure and finally cleared by a successful save.
TEST(LabResultDetailControllerSave, FinalSaveSendsOverridesInOrderWithNulls) {
    ResultFixture f;
    f.script(Json{{"measurements", {{"mass", "2"}, {"load", "30"}}}},
             Json{{"result_status", "DRAFT"},
                  {"final_draft_values", Json::array({{{"parameter_code", "mass"},
                                                       {"value", "2"},
                                                       {"evaluation_source", "MANUAL"},
                                                       {"evaluation_status", "FAIL"}}})}});
    auto controller = f.loaded(f.inputs());
    f.backend.on("PUT", kFinal).reply(200, envelope(Json{{"result_set_uuid", "rs-9"}}));
    controller->setFinalValue("mass", "2");  // the same text keeps the outcome
    EXPECT_TRUE(controller->isManualOutcome("mass"));
    controller->setFinalOutcome("load", LabEvaluationStatus::criticalLow);
    // A really different value makes the manual outcome stale. The controller drops it and queues
    // a null for mass, which tells the server to remove its override too.
    controller->setFinalValue("mass", "2.5");
    EXPECT_FALSE(controller->isManualOutcome("mass"));
    EXPECT_TRUE(controller->hasUnsavedFinalChanges());
    // The PUT reply names no person, so the entered-by name checked below has to come from this
    // context.
    SignedIn signedIn("u-7", "Lina Haddad");
    ASSERT_TRUE(testing::runTask(controller->saveFinalDraft()));
    const auto requests = f.backend.requestsTo("PUT", kFinal);
    ASSERT_EQ(requests.size(), 1u);
    // The comparison is on text, so key order counts as well. Measurements follow the display
    // order mass, load, strength, and the overrides list load before mass, as they were changed.
    // Strength is recalculated as 30 / 2.5 = 12.0.
    EXPECT_EQ(
        requests[0].json().dump(),
        R"({"measurements":{"mass":2.5,"load":30.0,"strength":12.0},"evaluation_overrides":{"load":"CRITICAL_LOW","mass":null}})");
    EXPECT_TRUE(controller->pendingOutcomeChanges().isEmpty());
    EXPECT_FALSE(controller->hasUnsavedFinalChanges());
    EXPECT_EQ(controller->resultSet().id, "rs-9");
    EXPECT_EQ(controller->resultSet().enteredByName, std::optional<QString>("Lina Haddad"));
    EXPECT_FALSE(controller->isSavingFinalDraft());

    // Without overrides the key is left out; a failure keeps nothing pending lost.
    f.backend.on("PUT", kFinal).reply(500, failureBody("BROKEN", "Disk full"));
    // Clearing an outcome is a change too: it queues a null for load instead of removing the entry
    // from the pending list.
    controller->setFinalOutcome("load", std::nullopt);
    EXPECT_FALSE(testing::runTask(controller->saveFinalDraft()));
    EXPECT_EQ(controller->failure()->serverDetail(), std::optional<QString>("Disk full"));
    // Pending outcomes may be cleared only after the server accepted them. The retry below sends
    // the same null again.
    EXPECT_EQ(controller->pendingOutcomeChanges().size(), 1u);
    f.backend.on("PUT", kFinal).reply(200, envelope(Json::object()));
    ASSERT_TRUE(testing::runTask(controller->saveFinalDraft()));
    EXPECT_EQ(f.backend.requestsTo("PUT", kFinal).back().json().at("evaluation_overrides").dump(), R"({"load":null})");
    // This third save has nothing pending, which is the case where the overrides key must be
    // absent and not an empty object.
    ASSERT_TRUE(testing::runTask(controller->saveFinalDraft()));
    EXPECT_FALSE(f.backend.requestsTo("PUT", kFinal).back().json().contains("evaluation_overrides"));
}

// Seeding asks the server to create the final draft and takes over the values it returns. Load
// becomes 33 from the reply, while mass, absent from it, still shows the preliminary 2.
TEST(LabResultDetailControllerSave, SeedingCreatesTheFinalDraftOnce) {
    ResultFixture f;
    auto controller = cubeController(f);
    EXPECT_FALSE(controller->hasFinalDraft());
    f.backend.on("POST", kFinal)
        .reply(200, envelope(Json{{"result_set_uuid", "rs-2"},
                                  {"final_draft_values", Json::array({{{"parameter_code", "load"}, {"value", "33"}}})}}));
    ASSERT_TRUE(testing::runTask(controller->seedFinalDraftOnce()));
    EXPECT_TRUE(controller->hasFinalDraft());
    EXPECT_EQ(controller->resultSet().id, "rs-2");
    EXPECT_EQ(labFieldValue(controller->finalValues(), "load"), "33");
    EXPECT_EQ(labFieldValue(controller->finalValues(), "mass"), "2");
    // A repeated call succeeds without a request, because a final draft already exists.
    ASSERT_TRUE(testing::runTask(controller->seedFinalDraftOnce()));
    EXPECT_EQ(f.backend.requestsTo("POST", kFinal).size(), 1u);
}

// A refused seeding must leave the controller usable: no final draft, loading ended, and the
// server's detail carried in the failure.
TEST(LabResultDetailControllerSave, SeedingFailureIsReported) {
    ResultFixture f;
    auto controller = cubeController(f);
    f.backend.on("POST", kFinal).reply(409, failureBody("INVALID_TRANSITION", "Test not started"));
    EXPECT_FALSE(testing::runTask(controller->seedFinalDraftOnce()));
    EXPECT_FALSE(controller->hasFinalDraft());
    EXPECT_FALSE(controller->isLoading());
    EXPECT_EQ(controller->failure(), LabFailure("msg_result_action_failed", QStringLiteral("Test not started")));
}

// Submitting with unsaved final changes is a chain of PUT then POST. If the PUT fails, the submit
// request must not go out, or reviewers would get values the server never stored.
TEST(LabResultDetailControllerSave, ReviewFirstSavesUnsavedFinalChangesAndStopsWhenThatFails) {
    ResultFixture f;
    auto controller = cubeController(f);
    f.backend.on("PUT", kFinal).reply(500, failureBody("BROKEN", "Disk full"));
    f.backend.on("POST", kTestPath + "submit-for-review/").reply(200, envelope(Json{{"status", "READY_FOR_REVIEW"}}));
    controller->setFinalValue("load", "40");
    EXPECT_FALSE(testing::runTask(controller->submitForReview()));
    EXPECT_TRUE(f.backend.requestsTo("POST", kTestPath + "submit-for-review/").empty());
    EXPECT_EQ(controller->status(), LabResultStatus::draft);
    EXPECT_EQ(controller->failure()->serverDetail(), std::optional<QString>("Disk full"));

    f.backend.on("PUT", kFinal).reply(200, envelope(Json::object()));
    EXPECT_TRUE(testing::runTask(controller->submitForReview()));
    // Loading already made GET requests, so only the last two entries are compared. They prove the
    // order and that nothing is requested after the submit.
    EXPECT_EQ(f.paths().mid(f.paths().size() - 2), (QStringList{"PUT " + kFinal, "POST " + kTestPath + "submit-for-review/"}));
    EXPECT_EQ(controller->status(), LabResultStatus::readyForReview);
    EXPECT_FALSE(controller->isReviewActionRunning());
}

// The steps form a chain: submit from draft, verify from ready for review, approve from verified.
// A step called from another status returns false without asking the server.
TEST(LabResultDetailControllerSave, ReviewStepsAreRefusedInTheWrongStatus) {
    struct Case {
        LabResultStatus::Value status;
        QCoro::Task<bool> (LabResultDetailController::*action)();
        const char* verb;
    };
    const std::vector<Case> refused = {
        {LabResultStatus::verified, &LabResultDetailController::submitForReview, "submit-for-review/"},
        {LabResultStatus::draft, &LabResultDetailController::verifyResult, "verify/"},
        {LabResultStatus::readyForReview, &LabResultDetailController::approveResult, "approve/"},
        {LabResultStatus::approved, &LabResultDetailController::approveResult, "approve/"},
    };
    for (const Case& c : refused) {
        ResultFixture f;
        f.script(Json::object(), Json::object());
        // The route would answer with success, so a step that slipped past the status check would
        // show up as a recorded request.
        f.backend.on("POST", kTestPath + c.verb).reply(200, envelope(Json::object()));
        auto controller = f.loaded(f.inputs(c.status));
        EXPECT_FALSE(testing::runTask(((*controller).*c.action)())) << c.verb;
        EXPECT_TRUE(f.backend.requestsTo("POST", kTestPath + c.verb).empty()) << c.verb;
        EXPECT_EQ(controller->status(), c.status);
    }
    // Here the local status allows verifying and the server is the one to refuse. The status may
    // move only after a successful answer.
    ResultFixture f;
    f.script(Json::object(), Json::object());
    f.backend.on("POST", kTestPath + "verify/").reply(409, failureBody("INVALID_TRANSITION", "Already verified"));
    auto controller = f.loaded(f.inputs(LabResultStatus::readyForReview));
    EXPECT_FALSE(testing::runTask(controller->verifyResult()));
    EXPECT_EQ(controller->status(), LabResultStatus::readyForReview);
    EXPECT_EQ(controller->failure(), LabFailure("msg_result_action_failed", QStringLiteral("Already verified")));
}

// After approval the controller fills in status, approver and time itself. The reply's status is a
// nonsense value to show that it is not what sets the result.
TEST(LabResultDetailControllerSave, ApprovalFillsTheLocalFields) {
    ResultFixture f;
    f.script(Json::object(), Json::object());
    f.backend.on("POST", kTestPath + "approve/").reply(200, envelope(Json{{"status", "IGNORED"}}));
    auto controller = f.loaded(f.inputs(LabResultStatus::verified));
    ASSERT_TRUE(controller->test());
    EXPECT_EQ(controller->test()->status, LabTestStatus::inProgress);
    EXPECT_EQ(controller->approverDisplayName(), "—");
    {
        // The context ends with this block, so the checks after it prove that the approver was
        // stored in the result set and is not looked up again.
        SignedIn signedIn("u-9", "Omar Saleh");
        ASSERT_TRUE(testing::runTask(controller->approveResult()));
        EXPECT_EQ(controller->approverDisplayName(), "Omar Saleh");
    }
    EXPECT_EQ(controller->status(), LabResultStatus::approved);
    EXPECT_EQ(controller->test()->status, LabTestStatus::completed);
    EXPECT_EQ(controller->resultSet().status, LabResultStatus::approved);
    EXPECT_EQ(controller->resultSet().approverUserId, std::optional<QString>("u-9"));
    EXPECT_EQ(controller->resultSet().approvedByName, std::optional<QString>("Omar Saleh"));
    // The manual clock has not moved since loading, so the time can be compared exactly, down to
    // milliseconds and in local time.
    EXPECT_EQ(controller->resultSet().approvedAt,
              std::optional<QString>(f.clock.now().toLocalTime().toString(Qt::ISODateWithMs)));
    EXPECT_FALSE(controller->isEditable());

    // Without a runtime context the controller's own user approves.
    ResultFixture g;
    g.script(Json::object(), Json::object());
    g.backend.on("POST", kTestPath + "approve/").reply(200, envelope(Json::object()));
    auto alone = g.loaded(g.inputs(LabResultStatus::verified));
    ASSERT_TRUE(testing::runTask(alone->approveResult()));
    // The id falls back to the user id given in the inputs. No display name is known for that
    // user, so the name stays empty.
    EXPECT_EQ(alone->resultSet().approverUserId, std::optional<QString>("user-1"));
    EXPECT_EQ(alone->resultSet().approvedByName, std::nullopt);
}

// The name shown is the first usable one of entered by, completed by, started by and the signed-in
// user, with a dash when none is left. UUIDs, shortened ids and blanks count as unusable.
TEST(LabResultDetailControllerSave, DisplayNamesSkipIdentifiers) {
    struct Case {
        const char* name;
        std::optional<QString> enteredBy;
        std::optional<QString> completedBy;
        std::optional<QString> startedBy;
        const char* signedIn;
        const char* expected;
    };
    const QString uuid = QStringLiteral("6f1c2a10-0000-4000-8000-000000005101");
    // Read a row from left to right: in the shortened ids row the first entry looks like an id,
    // the second is blank, so the third, Tala, wins.
    const std::vector<Case> cases = {
        {"entered", "Rana", "Sami", "Tala", "Me", "Rana"},
        {"entered is an id", uuid, "Sami", "Tala", "Me", "Sami"},
        {"shortened ids", "...abc1234567", "  ", "Tala", "Me", "Tala"},
        {"only the signed-in user", std::nullopt, std::nullopt, uuid, "Me", "Me"},
        {"nothing", std::nullopt, std::nullopt, std::nullopt, "", "—"},
    };
    for (const Case& c : cases) {
        ResultFixture f;
        // No reply is scripted in this test. The test id is empty and the names come from the test
        // object passed in below.
        LabResultControllerInputs in = f.inputs(LabResultStatus::readyForReview, QString());
        in.resultSet.id.clear();
        in.resultSet.enteredByName = c.enteredBy;
        // An id in place of the approver's name must give the dash in every row, with no fallback
        // to the signed-in user.
        in.resultSet.approvedByName = uuid;
        LaboratoryTestDTO test;
        test.completedByDisplayName = c.completedBy;
        test.startedByDisplayName = c.startedBy;
        in.test = test;
        auto controller = f.loaded(std::move(in));
        SignedIn signedIn("u-1", c.signedIn);
        EXPECT_EQ(controller->finalEnteredByDisplayName(), QString::fromUtf8(c.expected)) << c.name;
        EXPECT_EQ(controller->approverDisplayName(), "—") << c.name;
    }
}

TEST(LabResultDetailControllerSave, VerifiedResultsAreReadOnlyAndLabelHeuristicStaysCalculated) {
    ResultFixture f;
    // The field tm has no formula and no calculated role, yet it is filled with the sum of the
    // others: 2 + 3 = 5.00, and 10 + 3 = 13.00 after the edit. That is why it is listed in the
    // calculated codes while isCalculatedField says no.
    f.script(Json{{"measurements", {{"a", "2"}, {"b", "3"}}}}, Json::object(),
             Json{{"schema",
                   {{"fields", Json::array({{{"field_code", "a"}, {"name_en", "A"}},
                                            {{"field_code", "b"}, {"name_en", "B"}},
                                            {{"field_code", "tm"}, {"name_en", "Total mass"}}})}}}});
    auto controller = f.loaded(f.inputs());
    EXPECT_EQ(labFieldValue(controller->preliminaryValues(), "tm"), "5.00");
    EXPECT_FALSE(controller->isCalculatedField("tm"));
    EXPECT_TRUE(controller->calculatedCodes().contains("tm"));
    controller->setPreliminaryValue("a", "10");
    EXPECT_EQ(labFieldValue(controller->preliminaryValues(), "tm"), "13.00");
    // One edit counts as two changed fields, a and the recalculated tm.
    EXPECT_EQ(controller->changedFieldsCount(), 2);

    ResultFixture g;
    // The inputs still say draft. The status in the loaded final draft wins and makes the
    // controller read-only, so the setters below are ignored and the save returns false without a
    // request.
    g.script(Json{{"measurements", {{"a", "2"}}}}, Json{{"result_status", "VERIFIED"}});
    auto verified = g.loaded(g.inputs());
    verified->setPreliminaryValue("a", "9");
    verified->setFinalOutcome("a", LabEvaluationStatus::pass);
    EXPECT_EQ(labFieldValue(verified->preliminaryValues(), "a"), "2");
    EXPECT_FALSE(verified->isManualOutcome("a"));
    EXPECT_FALSE(testing::runTask(verified->saveFinalDraft()));
    EXPECT_TRUE(g.backend.requestsTo("PUT", kFinal).empty());
}

}  // namespace
}  // namespace nuvra::lab

/*
 * Drives the launcher, facility switcher and invitation controllers against a local scripted
 * backend, and checks what they send, report and store. The ControllerTest fixture resets the
 * process-wide routing, identity and cache state around each test. Recorders collect the
 * callbacks, so a test can check that exactly one result was reported. runTask carries a call
 * through to its end, while held or delayed replies leave one call in flight so that a second can
 * overlap it. The two tests outside the fixture check how memberships and invitations are read
 * from the context JSON.
 */
#include "platform/onboarding/model/facility_switcher_controller.h"
#include "platform/onboarding/model/home_launcher_controller.h"
#include "platform/onboarding/model/invitation_center_controller.h"

#include "platform/cache/platform_cache_manager.h"
#include "platform/common/preference_store.h"
#include "platform/common/secure_store.h"
#include "platform/identity/platform_identity_runtime.h"
#include "platform/localization/localization_extension.h"
#include "platform/onboarding/onboarding_test_support.h"
#include "platform/routing/service/platform_routing_service.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"

#include <gtest/gtest.h>

#include <memory>

namespace nuvra {
namespace {

using testing::runTask;
using testing::ScriptedResponse;
using testing::waitUntil;

const QString kLaunch = QString::fromLatin1(HomeLauncherController::kLaunchPath);
const QString kProjection = QString::fromLatin1(HomeLauncherController::kProjectionPath);
const QString kActivate = QString::fromLatin1(FacilitySwitcherController::kActivatePath);

class ControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Started first, because the identity base URL below is taken from the running backend.
        backend.start();
        PlatformRoutingService::resetForTesting();
        // The fixture keeps its own pointer to this store, so a test can read back what the
        // routing service saved. It is set after the reset so that the service ends up with this
        // one.
        PlatformRoutingService::setPreferenceStore(preferences);
        IdentityRuntimeDependencies dependencies;
        // Identity secrets stay in memory and identity calls go to the test backend, so a test run
        // does not touch the machine's own secure store.
        dependencies.secureStore = std::make_shared<MemorySecureStore>();
        dependencies.identityBaseUrl = backend.url(QStringLiteral("/api/v1/identity")).toString();
        PlatformIdentityRuntime::resetForTesting(dependencies);
        PlatformCacheManager::instance().clear();
    }
    void TearDown() override {
        // These are process-wide, so a facility, user or cached entry left here would carry over
        // into the next test in the same process.
        PlatformRoutingService::resetForTesting();
        PlatformIdentityRuntime::resetForTesting();
        PlatformCacheManager::instance().clear();
    }

    PlatformApiClient client() { return onboarding_test::clientOn(backend.baseUrl()); }

    testing::TestBackend backend;
    std::shared_ptr<MemoryPreferenceStore> preferences = std::make_shared<MemoryPreferenceStore>();
};

// --- home launcher ---------------------------------------------------------

struct LaunchRecorder {
    std::vector<QString> errors;
    std::vector<QStringList> launched;
};

// The callbacks hold the recorder by reference, so it must outlive the controller. The tests
// declare the recorder first, which means it is destroyed last.
std::unique_ptr<HomeLauncherController> launcherFor(PlatformApiClient client, LaunchRecorder& recorder) {
    auto controller = std::make_unique<HomeLauncherController>(std::move(client));
    controller->setOnError([&recorder](const QString& key) { recorder.errors.push_back(key); });
    controller->setOnApplicationLaunched(
        [&recorder](QString route, QString organization, QString facility, std::optional<QString> code) -> QCoro::Task<> {
            recorder.launched.push_back({route, organization, facility, code.value_or(QStringLiteral("<none>"))});
            co_return;
        });
    return controller;
}

// Statuses 400, 401 and 403 each have their own key. The other failures, 404, 500 and a dropped
// connection, share errorNetwork. The last two rows are 2xx answers that cannot be used: a 201 is
// refused even with a route in it, and so is a 200 whose body is an array; both give
// errorLaunchGeneric.
TEST_F(ControllerTest, LaunchErrorKeysByAnswer) {
    struct Row {
        ScriptedResponse answer;
        QString key;
    };
    std::vector<Row> rows;
    rows.push_back({ScriptedResponse::json(400, Json{{"code", "BAD"}, {"message", "bad"}}), "errorLaunch400"});
    rows.push_back({ScriptedResponse::json(401, Json{{"code", "AUTH"}, {"message", "no"}}), "errorLaunch401"});
    rows.push_back({ScriptedResponse::json(403, Json{{"code", "DENIED"}, {"message", "no"}}), "errorLaunch403"});
    rows.push_back({ScriptedResponse::json(404, Json{{"code", "MISSING"}, {"message", "no"}}), "errorNetwork"});
    rows.push_back({ScriptedResponse::json(500, Json{{"message", "down"}}), "errorNetwork"});
    rows.push_back({ScriptedResponse::closeWithoutAnswer(), "errorNetwork"});
    rows.push_back({ScriptedResponse::json(201, Json{{"workspace_route", "/x"}}), "errorLaunchGeneric"});
    rows.push_back({ScriptedResponse::json(200, Json::array({1, 2})), "errorLaunchGeneric"});
    for (const Row& row : rows) {
        // The same path is scripted again for each row, and the row's own answer is the one
        // expected to apply.
        backend.on("POST", kLaunch).reply(row.answer);
        LaunchRecorder recorder;
        auto controller = launcherFor(client(), recorder);
        runTask(controller->launchApplication({"o1", "f1", "a1", std::nullopt}));
        // ASSERT rather than EXPECT, since the next line reads element 0. The key in the message
        // tells which row failed.
        ASSERT_EQ(recorder.errors.size(), 1u) << row.key.toStdString();
        EXPECT_EQ(recorder.errors[0], row.key);
        EXPECT_TRUE(recorder.launched.empty());
        EXPECT_FALSE(controller->isLaunching());
        // A failed launch must leave no active facility. That holds across the rows too, as none
        // of them may store one.
        EXPECT_FALSE(PlatformRoutingService::activeFacilityId());
    }
}

// The answer wins over the request: f1 is asked for, but f9 is stored and handed over, and the
// route is the answer's /department rather than the request's /teacher.
TEST_F(ControllerTest, LaunchStoresTheFacilityDropsMyWorkAndHandsOverTheRoute) {
    // Two entries, of which the launch must drop only the first. Its key carries more text after
    // tasks.my_work, so matching that exact name would not be enough; tasks.other shows that the
    // cache is not simply cleared.
    PlatformCacheManager::instance().put(QStringLiteral("tasks.my_work|u1|page1"), 1);
    PlatformCacheManager::instance().put(QStringLiteral("tasks.other"), 2);
    backend.on("POST", kLaunch)
        .reply(200, Json{{"workspace_route", "/department"}, {"facility_id", "f9"}, {"application_code", "department"}});
    LaunchRecorder recorder;
    auto controller = launcherFor(client(), recorder);
    runTask(controller->launchApplication({"o1", "f1", "a1", QStringLiteral("/teacher")}));
    ASSERT_EQ(recorder.launched.size(), 1u);
    EXPECT_EQ(recorder.launched[0], (QStringList{"/department", "o1", "f9", "department"}));
    EXPECT_TRUE(recorder.errors.empty());
    EXPECT_EQ(PlatformRoutingService::activeFacilityId(), QStringLiteral("f9"));
    // The line above reads the service's current value; this one proves that the facility was also
    // saved under its preference key.
    EXPECT_EQ(preferences->getString(QString::fromLatin1(PlatformRoutingService::kActiveFacilityKey)), QStringLiteral("f9"));
    EXPECT_FALSE(PlatformCacheManager::instance().contains(QStringLiteral("tasks.my_work|u1|page1")));
    EXPECT_TRUE(PlatformCacheManager::instance().contains(QStringLiteral("tasks.other")));
    const Json body = backend.lastRequest().json();
    // Compares the whole body, so an extra field would fail here as well. The request's fourth
    // value, /teacher, is not sent.
    EXPECT_EQ(body, (Json{{"organization_id", "o1"}, {"facility_id", "f1"}, {"application_assignment_id", "a1"}}));
}

TEST_F(ControllerTest, ASecondLaunchWhileOneRunsIsIgnored) {
    // hold() keeps the reply back until release(), which leaves the first launch in flight for as
    // long as the test needs.
    auto& route = backend.on("POST", kLaunch).reply(200, Json{{"workspace_route", "/admin"}}).hold();
    LaunchRecorder recorder;
    auto controller = launcherFor(client(), recorder);
    bool firstDone = false;
    const HomeLaunchRequest request{"o1", "f1", "a1", std::nullopt};
    // A coroutine lambda reaches its captures through the closure object, so `first` has to stay
    // alive until the coroutine ends. Called as a temporary, it would leave them dangling after
    // the first suspension.
    auto first = [&]() -> QCoro::Task<> {
        auto launching = controller->launchApplication(request);
        co_await std::move(launching);
        firstDone = true;
    };
    // A QCoro task starts running at the call and returns here at its first suspension, so the
    // test can go on while the launch waits.
    auto running = first();
    ASSERT_TRUE(waitUntil([&] { return route.heldCount() == 1; }));
    EXPECT_TRUE(controller->isLaunching());
    EXPECT_EQ(controller->launchingAssignmentId(), QStringLiteral("a1"));
    // Uses another assignment, a2, so the checks below can tell the two launches apart: the hit
    // count stays at 1 and the launching id stays a1.
    runTask(controller->launchApplication({"o1", "f1", "a2", std::nullopt}));  // returns at once
    EXPECT_EQ(route.hits(), 1);
    EXPECT_EQ(controller->launchingAssignmentId(), QStringLiteral("a1"));
    route.release();
    ASSERT_TRUE(waitUntil([&] { return firstDone; }));
    // Checked again after the release, to show that the second launch was dropped and not queued
    // to run later.
    EXPECT_EQ(backend.requestsTo("POST", kLaunch).size(), 1u);
    ASSERT_EQ(recorder.launched.size(), 1u);
    EXPECT_EQ(recorder.launched[0][0], "/admin");
    EXPECT_FALSE(controller->isLaunching());
    EXPECT_FALSE(controller->launchingAssignmentId());
}

TEST_F(ControllerTest, ProjectionKeepsTheLastGoodAnswerAndOnlyTheNewestLoadApplies) {
    // Gives the controller a good answer, version 1, which every failed load below must leave in
    // place.
    backend.on("GET", kProjection).reply(200, Json{{"schema_version", 1}, {"organizations", Json::array()}});
    LaunchRecorder recorder;
    auto controller = launcherFor(client(), recorder);
    runTask(controller->loadProjection());
    ASSERT_TRUE(controller->projection());
    EXPECT_EQ((*controller->projection())["schema_version"], 1);
    EXPECT_FALSE(controller->isLoading());

    // Three answers that must not replace the projection: a server error, a 200 whose body is an
    // array, and a 202 with a well-formed object. The last carries version 9, so applying it by
    // mistake would show up against the expected 1.
    for (const ScriptedResponse& failed :
         {ScriptedResponse::json(500, Json::object()), ScriptedResponse::json(200, Json::array()),
          ScriptedResponse::json(202, Json{{"schema_version", 9}})}) {
        backend.on("GET", kProjection).reply(failed);
        runTask(controller->loadProjection());
        EXPECT_EQ((*controller->projection())["schema_version"], 1);
        EXPECT_FALSE(controller->isLoading());
    }
    // Failed loads are silent: the error callback is not used for the projection.
    EXPECT_TRUE(recorder.errors.empty());

    // An older load that ends last does not replace the newer answer.
    backend.on("GET", kProjection)
        .replySequence({ScriptedResponse::json(200, Json{{"schema_version", "old"}}).withDelay(300),
                        ScriptedResponse::json(200, Json{{"schema_version", "new"}})});
    bool oldDone = false;
    auto older = [&]() -> QCoro::Task<> {
        auto loading = controller->loadProjection();
        co_await std::move(loading);
        oldDone = true;
    };
    auto running = older();
    // The fifth request is the older load: one good load and three failed ones came before it.
    // Waiting for it makes sure that it takes the delayed reply; otherwise the newer load could
    // take it instead.
    ASSERT_TRUE(backend.waitForRequestsTo("GET", kProjection, 5));
    runTask(controller->loadProjection());
    EXPECT_EQ((*controller->projection())["schema_version"], "new");
    ASSERT_TRUE(waitUntil([&] { return oldDone; }));
    // The same check as before the wait, now that the older load has ended: its late answer must
    // have been discarded.
    EXPECT_EQ((*controller->projection())["schema_version"], "new");
    EXPECT_FALSE(controller->isLoading());
}

TEST_F(ControllerTest, TheProjectionIsRequestedBeforeTheLoadingStateIsDrawn) {
    backend.on("GET", kProjection).reply(200, Json{{"schema_version", 1}, {"organizations", Json::array()}});
    LaunchRecorder recorder;
    auto controller = launcherFor(client(), recorder);
    int loadingStates = 0;
    bool requestedBeforeDrawn = false;
    // The handler runs inside the controller's own emit, so loadProjection cannot go on until it
    // returns. If the request were sent only after the signal, the wait below would run out and
    // give false.
    QObject::connect(controller.get(), &HomeLauncherController::changed, controller.get(), [&] {
        // Only loading states are counted, because the first condition returns before the
        // increment. The first one sees 0 > 0 and goes on to the wait; a second would raise the
        // count to 2 and fail the check below.
        if (!controller->isLoading() || loadingStates++ > 0) return;
        // Drawing takes long: the request must already be on its way.
        requestedBeforeDrawn = backend.waitForRequestsTo("GET", kProjection, 1, std::chrono::milliseconds(2000));
    });
    runTask(controller->loadProjection());
    EXPECT_EQ(loadingStates, 1);
    EXPECT_TRUE(requestedBeforeDrawn);
    EXPECT_FALSE(controller->isLoading());
    ASSERT_TRUE(controller->projection());
}

// --- facility switcher -----------------------------------------------------

struct SwitchRecorder {
    std::vector<QString> errors;
    // A count rather than a flag, so that a facility reported twice would be noticed.
    int activated = 0;
};

std::unique_ptr<FacilitySwitcherController> switcherFor(PlatformApiClient client, SwitchRecorder& recorder) {
    auto controller = std::make_unique<FacilitySwitcherController>(std::move(client));
    controller->setOnError([&recorder](const QString& key) { recorder.errors.push_back(key); });
    controller->setOnFacilityActivated([&recorder] { ++recorder.activated; });
    return controller;
}

TEST_F(ControllerTest, SwitcherActivatesStoresAndReports) {
    // Needed for any request to go out: without an active user the switcher sends nothing, as
    // SwitcherBusyRule checks.
    PlatformIdentityRuntime::instance().setActiveUserId(QStringLiteral("u1"));
    struct Row {
        ScriptedResponse answer;
        bool activated;
        QString error;
    };
    // Only a 200 whose body is an object with status ACTIVATED counts. The same object under 201,
    // the bare string ACTIVATED and the status PENDING are all refused, whereas a 403 and a
    // dropped connection count as network errors.
    const std::vector<Row> rows = {
        {ScriptedResponse::json(200, Json{{"status", "ACTIVATED"}}), true, ""},
        {ScriptedResponse::json(200, Json{{"status", "PENDING"}}), false, "facilityActivationRefused"},
        {ScriptedResponse::json(200, Json("ACTIVATED")), false, "facilityActivationRefused"},
        {ScriptedResponse::json(201, Json{{"status", "ACTIVATED"}}), false, "facilityActivationRefused"},
        {ScriptedResponse::json(403, Json{{"message", "no"}}), false, "errorNetwork"},
        {ScriptedResponse::closeWithoutAnswer(), false, "errorNetwork"},
    };
    for (const Row& row : rows) {
        // The first row activates a facility. Without this reset and a fresh store, the later rows
        // would still find it and fail the has_value() check.
        PlatformRoutingService::resetForTesting();
        PlatformRoutingService::setPreferenceStore(std::make_shared<MemoryPreferenceStore>());
        backend.on("POST", kActivate).reply(row.answer);
        SwitchRecorder recorder;
        auto controller = switcherFor(client(), recorder);
        runTask(controller->activateFacility(QStringLiteral("fac-2"), QStringLiteral("Clinic")));
        EXPECT_EQ(recorder.activated, row.activated ? 1 : 0) << row.error.toStdString();
        EXPECT_EQ(PlatformRoutingService::activeFacilityId().has_value(), row.activated);
        if (row.error.isEmpty()) {
            EXPECT_TRUE(recorder.errors.empty());
        } else {
            // Compares the whole list, so a failure has to be reported exactly once.
            EXPECT_EQ(recorder.errors, std::vector<QString>{row.error});
        }
        EXPECT_FALSE(controller->isActivating());
        // Holds for the failing rows too. The facility's name is passed to the controller but does
        // not go into the request.
        EXPECT_EQ(backend.lastRequest().json(), (Json{{"facility_id", "fac-2"}}));
    }
}

TEST_F(ControllerTest, SwitcherBusyRule) {
    SwitchRecorder recorder;
    auto controller = switcherFor(client(), recorder);
    backend.on("POST", kActivate).reply(200, Json{{"status", "ACTIVATED"}});

    // Without a signed-in user nothing is sent.
    runTask(controller->activateFacility(QStringLiteral("fac-1"), QStringLiteral("Lab")));
    // Counts requests to any path, so it also rules out a call made elsewhere before the
    // activation.
    EXPECT_EQ(backend.requestCount(), 0);

    PlatformIdentityRuntime::instance().setActiveUserId(QStringLiteral("u1"));
    // Scripts the path again, this time with the reply held, so that the activation can be
    // observed halfway.
    auto& route = backend.on("POST", kActivate).reply(200, Json{{"status", "ACTIVATED"}}).hold();
    bool done = false;
    // Named variables, because the coroutine below captures them by reference and uses them while
    // the test continues.
    const QString lab = QStringLiteral("fac-1"), labName = QStringLiteral("Lab");
    auto first = [&]() -> QCoro::Task<> {
        auto activating = controller->activateFacility(lab, labName);
        co_await std::move(activating);
        done = true;
    };
    EXPECT_TRUE(controller->canSelect());
    auto running = first();
    ASSERT_TRUE(waitUntil([&] { return route.heldCount() == 1; }));
    EXPECT_FALSE(controller->canSelect());
    EXPECT_EQ(controller->activatingFacilityId(), QStringLiteral("fac-1"));
    // A different facility is asked for while the first is pending. The call must return without
    // changing the activating id, and fac-2 must not become active after the release.
    runTask(controller->activateFacility(QStringLiteral("fac-2"), QStringLiteral("Clinic")));
    EXPECT_EQ(controller->activatingFacilityId(), QStringLiteral("fac-1"));
    route.release();
    ASSERT_TRUE(waitUntil([&] { return done; }));
    EXPECT_EQ(backend.requestsTo("POST", kActivate).size(), 1u);
    // The facility becomes active and selection opens again only once the held reply has been
    // released.
    EXPECT_EQ(PlatformRoutingService::activeFacilityId(), QStringLiteral("fac-1"));
    EXPECT_TRUE(controller->canSelect());
    EXPECT_EQ(recorder.activated, 1);
}

TEST(FacilityMembershipsTest, ReadsMemberships) {
    // Three entries: a complete one, one with a numeric id and the text "true" as owner flag, and
    // a bare string. The string is left out, which gives the expected size of 2.
    const Json context{{"memberships", Json::array({Json{{"facility_id", "f1"},
                                                         {"facility_name", "Lab"},
                                                         {"facility_type", "LABORATORY"},
                                                         {"role", "ORG_ADMIN"},
                                                         {"is_owner", true}},
                                                    Json{{"facility_id", 7}, {"is_owner", "true"}}, Json("skip")})}};
    const auto list = facilityMemberships(&context);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_TRUE(list[0].isOwner);
    // The number 7 is read as the text 7, but the text "true" is not taken as a boolean, so this
    // entry is not an owner.
    EXPECT_EQ(list[1].facilityId, "7");
    EXPECT_FALSE(list[1].isOwner);
    // Type and role are both missing, so only the separator remains; the entry is still listed.
    EXPECT_EQ(facilityMembershipSubtitle(list[1]), QStringLiteral(" • "));
    // Codes read as words of the interface, not as codes.
    EXPECT_EQ(facilityMembershipSubtitle(list[0]),
              nuvra::tr(u"LABORATORY") + QStringLiteral(" • ") + nuvra::tr(u"homeRoleAdmin"));
    EXPECT_FALSE(facilityMembershipSubtitle(list[0]).contains(QStringLiteral("ORG_ADMIN")));
    EXPECT_TRUE(facilityMemberships(nullptr).empty());
    // Here memberships holds an object instead of an array, which reads as no memberships rather
    // than as one.
    const Json notList{{"memberships", {{"facility_id", "f1"}}}};
    EXPECT_TRUE(facilityMemberships(&notList).empty());
}

// --- invitation center -----------------------------------------------------

TEST(PendingInvitationsTest, TitlesAndSubtitles) {
    // Four entries, of which the number 5 is dropped, leaving 3. The objects have fewer and fewer
    // fields, so each shows another step of the fallbacks.
    const Json context{{"pending_invitations",
                        Json::array({Json{{"id", "i1"},
                                          {"organization_name", "Org"},
                                          {"facility_name", "Fac"},
                                          {"role_name", "Lead"},
                                          {"role_code", "LEAD"},
                                          {"membership_tier", "ADMIN"}},
                                     Json{{"id", "i2"}, {"facility_name", "Fac"}, {"role_code", "LEAD"}}, Json{{"id", ""}}, 5})}};
    const auto list = pendingInvitations(&context);
    ASSERT_EQ(list.size(), 3u);
    // The title is the organization name, then the facility name, then a dash. The subtitle takes
    // the role name, then the role code, then a dash, with STAFF as the tier when none is given.
    EXPECT_EQ(list[0].title, "Org");
    EXPECT_EQ(list[0].subtitle, "Lead (ADMIN)");
    EXPECT_EQ(list[1].title, "Fac");
    EXPECT_EQ(list[1].subtitle, "LEAD (STAFF)");
    EXPECT_EQ(list[2].title, QStringLiteral("—"));
    EXPECT_EQ(list[2].subtitle, QStringLiteral("— (STAFF)"));
    EXPECT_TRUE(list[0].canAnswer());
    // An invitation that cannot be answered stays in the list; canAnswer() is what tells the
    // screen to leave its buttons without a handler.
    EXPECT_FALSE(list[2].canAnswer());
    const Json notList{{"pending_invitations", "x"}};
    EXPECT_TRUE(pendingInvitations(&notList).empty());
}

// The status alone decides, not the body: a 204 without content and a 201 with text that is not
// JSON both count as accepted. A successful accept gives a success toast and a successful decline
// an info toast. Failures give an error toast and do not call the answered callback.
TEST_F(ControllerTest, InvitationAnswersCountEvery2xxAsSuccess) {
    struct Row {
        InvitationAnswer answer;
        ScriptedResponse reply;
        InvitationCenterController::ToastKind kind;
        QString messageStart;
        bool answered;
    };
    using Kind = InvitationCenterController::ToastKind;
    const QString accepted = QStringLiteral("تم قبول الدعوة بنجاح والانضمام للمنشأة");
    const QString declined = QStringLiteral("تم رفض الدعوة");
    const std::vector<Row> rows = {
        {InvitationAnswer::accept, ScriptedResponse::json(200, Json{{"ok", true}}), Kind::success, accepted, true},
        {InvitationAnswer::accept, ScriptedResponse::empty(204), Kind::success, accepted, true},
        {InvitationAnswer::accept, ScriptedResponse::text(201, "not json"), Kind::success, accepted, true},
        {InvitationAnswer::decline, ScriptedResponse::json(202, Json::object()), Kind::info, declined, true},
        {InvitationAnswer::decline, ScriptedResponse::empty(200), Kind::info, declined, true},
        {InvitationAnswer::accept, ScriptedResponse::json(400, Json{{"message", "no"}}), Kind::error,
         QStringLiteral("فشل في قبول الدعوة: "), false},
        {InvitationAnswer::decline, ScriptedResponse::json(500, Json::object()), Kind::error,
         QStringLiteral("فشل في رفض الدعوة: "), false},
    };
    for (const Row& row : rows) {
        // The id holds a space and a slash on purpose. Both must be percent-encoded, giving
        // inv%201%2Fx, or the slash would split the id into two path segments.
        const QString path = InvitationCenterController::answerPath(QStringLiteral("inv 1/x"), row.answer);
        // The backend serves all rows, so the log is emptied to let the request count below be 1
        // for each row.
        backend.clearRequests();
        backend.on("POST", path).reply(row.reply);
        InvitationCenterController controller(client());
        std::vector<std::pair<Kind, QString>> toasts;
        int answered = 0;
        controller.setOnToast([&](Kind kind, const QString& message) { toasts.emplace_back(kind, message); });
        controller.setOnAnswered([&] { ++answered; });
        runTask(controller.answer(QStringLiteral("inv 1/x"), row.answer));
        ASSERT_EQ(toasts.size(), 1u);
        EXPECT_EQ(toasts[0].first, row.kind);
        EXPECT_TRUE(toasts[0].second.startsWith(row.messageStart)) << toasts[0].second.toStdString();
        if (!row.answered) {
            // The failure texts in the table are only beginnings, so this checks that some detail
            // follows them.
            EXPECT_GT(toasts[0].second.size(), row.messageStart.size());
        }
        EXPECT_EQ(answered, row.answered ? 1 : 0);
        EXPECT_FALSE(controller.isBusy());
        ASSERT_EQ(backend.requestCount(), 1);
        // Compared with paths written out in full. Using answerPath() again would only compare the
        // function with itself.
        EXPECT_EQ(backend.lastRequest().path,
                  row.answer == InvitationAnswer::accept
                      ? QStringLiteral("/api/v1/organizations/invitations/inv%201%2Fx/accept-for-me/")
                      : QStringLiteral("/api/v1/organizations/invitations/inv%201%2Fx/decline-for-me/"));
        // The id and the choice are both in the path, so the POST carries no body.
        EXPECT_TRUE(backend.lastRequest().body.isEmpty());
    }
}

TEST_F(ControllerTest, InvitationIdsThatNameAnotherPathFailWithoutSending) {
    InvitationCenterController controller(client());
    std::vector<QString> messages;
    controller.setOnToast([&](auto, const QString& message) { messages.push_back(message); });
    // Percent-encoding leaves dots as they are, so this id would act as a parent-directory segment
    // and lead to another path. The controller has to fail before sending, yet still show the
    // usual error toast so that the user learns of it.
    runTask(controller.answer(QStringLiteral(".."), InvitationAnswer::accept));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("فشل في قبول الدعوة: ")));
    EXPECT_EQ(backend.requestCount(), 0);
}

}  // namespace
}  // namespace nuvra

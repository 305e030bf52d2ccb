// A result's road through review against the stand-in run as its own
// process: the technician enters the final values of the demo cube test and
// submits them; the reviewer opens the result in review, corrects the load on
// the screen and verifies. Each step is read back from the stand-in, and the
// screen opened afresh shows what the record holds.

#include "core/config/nuvra_app_config.h"
#include "modules/laboratory/presentation/execution/lab_execution_context.h"
#include "modules/laboratory/presentation/execution/lab_execution_navigation.h"
#include "modules/laboratory/presentation/execution/lab_result_entry_target.h"
#include "modules/laboratory/presentation/result_detail/lab_result_detail_screen.h"
#include "modules/laboratory/presentation/results/lab_evaluation_chip.h"
#include "modules/laboratory/presentation/results/lab_result_detail_controller.h"
#include "modules/laboratory/presentation/shell/frame/lab_shell_test_state.h"
#include "platform/cache/platform_cache_manager.h"
#include "platform/identity/platform_identity_runtime.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/network/http_client.h"
#include "platform/routing/service/platform_routing_service.h"
#include "sandbox/demo_seed.h"
#include "sandbox/sandbox_test_support.h"
#include "testing/demo_account_ids.h"
#include "testing/run_task.h"
#include "testing/scoped_environment_variable.h"
#include "testing/screenshots.h"
#include "testing/stand_in_process_fixture.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <map>
#include <optional>

namespace nuvra::lab::review_road {
namespace {

const QString kCubeTest = QStringLiteral("t-6f1c2a10-0000-4000-8000-00000000a005-CONC-CUBE");
const QString kCubeResult = QStringLiteral("rs-demo-1");
namespace world = nuvra::testing::demo_ids;

// The client side lives in process-wide singletons for identity, routing, localization and cache.
// Changing the user or ending the test therefore follows a fixed order: destroy the window, let
// running calls finish, then clear the shared state.
class LabResultReviewRoad : public testing::StandInProcessFixture {
protected:
    // No account is given, because the test plays two users in turn and signs each in through
    // signInAs.
    LabResultReviewRoad() : StandInProcessFixture("Review") {}

    void onStarted() override {
        apiOrigin.emplace(kApiOriginVariable);
        qputenv(kApiOriginVariable, standIn.origin().toUtf8());
    }

    void TearDown() override {
        // With the window gone, its screen can start no new calls, so the wait that follows has an
        // end. Resetting the singletons before that wait would pull them from under answers still
        // on their way.
        host.reset();
        settleCalls();
        PlatformCacheManager::instance().clear();
        PlatformIdentityRuntime::resetForTesting();
        PlatformRoutingService::resetForTesting();
        PlatformLocalizationEngine::resetForTesting();
        // The layout direction belongs to the application, not to a window, so it would carry over
        // into the next test.
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        apiOrigin.reset();
    }

    // Waits up to 15 seconds for both the identity context and the HTTP client to fall idle. The
    // outcome is not checked: when time runs out the caller simply goes on.
    static void settleCalls() {
        testing::waitUntil(
            [] { return !PlatformIdentityRuntime::instance().isContextLoading() && HttpClient::callsInFlight() == 0; },
            std::chrono::seconds(15));
    }

    // The client signed in as the demo user, as the sign-in screen leaves it.
    void signInAs(const QString& userId, const QString& email) {
        // Same order as in TearDown, so that an answer meant for the previous user cannot land in
        // the next user's session or cache.
        host.reset();
        settleCalls();
        PlatformCacheManager::instance().clear();
        resetLabShellTestState();
        useLabTestLanguage(QStringLiteral("en"));
        // Kept in the fixture because stored() sends the same token when it reads the result back.
        bearer = standIn.signIn(email, password);
        // An ASSERT in this helper leaves the helper alone; the test body goes on after the
        // recorded failure.
        ASSERT_FALSE(bearer.isEmpty()) << email.toStdString();
        testing::runTask(PlatformIdentityRuntime::instance().establishAuthenticatedSession(
            bearer, 900, email, std::nullopt, QStringLiteral("thisDeviceOnly"), userId));
        // The platform context is fetched under the session established just before, so these two
        // steps cannot change places.
        const Json context = testing::runTask(PlatformRoutingService::fetchPlatformContext());
        ASSERT_EQ(context.value("status", std::string()), "SUCCESS") << context.dump();
        // Set last, once session and context are in place; openResultEntry builds its execution
        // context from it.
        currentUser = userId;
    }

    // Result entry of the cube test, opened the way the execution screens open it.
    LabResultDetailScreen* openResultEntry() {
        // Replacing the host destroys the screen of an earlier call, so the test takes the
        // returned pointer anew each time.
        host = std::make_unique<QWidget>();
        host->resize(1100, 800);
        host->show();
        // Just the id is filled in. The status and values the test reads afterwards have to come
        // from the screen's own load.
        LabResultSetDTO set;
        set.id = kCubeResult;
        labOpenResultEntry(host.get(), {set, kCubeTest, QStringLiteral("Concrete cube compressive strength"), std::nullopt},
                           LabExecutionContext::of(sandbox::demo::tenantId, currentUser, sandbox::demo::laboratoryFacilityId));
        LabResultDetailScreen* screen = nullptr;
        EXPECT_TRUE(testing::waitUntil(
            [&] {
                // The screen may appear later than the call that opens it, and it is usable once
                // its controller has finished loading.
                screen = host->findChild<LabResultDetailScreen*>();
                return screen && !screen->controller().isLoading();
            },
            std::chrono::seconds(10)));
        // A failed load also ends the wait above, so its message key and server detail are
        // reported here; the screen is still returned.
        if (screen && screen->controller().failure()) {
            ADD_FAILURE() << screen->controller().failure()->messageKey().toStdString() << " "
                          << screen->controller().failure()->serverDetail().value_or("").toStdString();
        }
        return screen;
    }

    // Types into the final value of `code` as a person does.
    static void typeFinal(LabResultDetailScreen& screen, const QString& code, const QString& text) {
        // The search starts at the final panel, since the input's object name carries the
        // parameter code but not which set of values it belongs to.
        QWidget* panel = screen.findChild<QWidget*>(QStringLiteral("final_result_panel"));
        ASSERT_NE(panel, nullptr);
        auto* input = panel->findChild<QLineEdit*>(QStringLiteral("result_input_") + code);
        ASSERT_NE(input, nullptr) << code.toStdString();
        // Typing then replaces the old value. Without the selection, entering 742.5 over 450 would
        // run both numbers together.
        input->selectAll();
        // Key events take the path of real typing, including the textEdited signal, which setText
        // would not send.
        QTest::keyClicks(input, text);
    }

    // Presses the action bar's review step and waits until the result has moved on or failed.
    static void pressReviewAction(LabResultDetailScreen& screen) {
        // The same button serves both users: for the technician it submits the result, for the
        // reviewer it verifies it.
        auto* action = screen.findChild<QAbstractButton*>(QStringLiteral("result_review_action"));
        ASSERT_NE(action, nullptr);
        // A click on a disabled button does nothing, and the wait below would then run out without
        // showing why.
        ASSERT_TRUE(action->isEnabled());
        const LabResultDetailController& controller = screen.controller();
        // Read before the click, since the wait recognises success by the status differing from
        // this one.
        const LabResultStatus::Value before = controller.status();
        action->click();
        EXPECT_TRUE(testing::waitUntil(
            [&] {
                return (controller.status() != before || controller.failure()) && !controller.isReviewActionRunning() &&
                       !controller.isSavingFinalDraft();
            },
            std::chrono::seconds(10)));
    }

    // The outcome the final chip of `code` shows; a replaced chip is hidden until it goes.
    static LabEvaluationStatus::Value finalChip(LabResultDetailScreen& screen, const QString& code) {
        for (const LabEvaluationChip* chip : screen.findChildren<LabEvaluationChip*>(QStringLiteral("final_eval_") + code)) {
            if (!chip->isHidden()) return chip->status();
        }
        // No visible chip gives a value that equals neither low nor pass, so the caller's
        // comparison fails, or its wait goes on.
        return LabEvaluationStatus::Value(-1);
    }

    // The screen's window on its final tab, for a look.
    static void saveFinalTab(LabResultDetailScreen& screen, const QString& name) {
        // Index 1 is the final tab; the short wait lets it be laid out and painted before the
        // picture is taken.
        if (auto* tabs = screen.findChild<QTabBar*>(QStringLiteral("result_tabs"))) tabs->setCurrentIndex(1);
        QTest::qWait(120);
        EXPECT_FALSE(testing::saveScreenshot(screen.window(), QStringLiteral("laboratory"), name).isNull());
    }

    // The result set as the stand-in stores it: its status and the last
    // revision's values by parameter.
    struct Stored {
        std::string status;
        // Author of the last revision, which tells whose values the result now holds.
        std::string author;
        std::map<std::string, Json> values;
    };
    Stored stored() {
        sandbox::testsupport::HttpClient client(quint16(QUrl(standIn.origin()).port()));
        client.setHeader("Authorization", "Bearer " + bearer.toUtf8());
        client.setHeader("X-Tenant-Id", sandbox::demo::tenantId.toUtf8());
        client.setHeader("X-Organization-Id", sandbox::demo::organizationId.toUtf8());
        client.setHeader("X-Facility-Id", sandbox::demo::laboratoryFacilityId.toUtf8());
        const sandbox::testsupport::HttpResult answer =
            client.get(QStringLiteral("/api/v1/laboratory/results/") + kCubeResult + "/");
        EXPECT_EQ(answer.status, 200) << answer.body.toStdString();
        // Missing parts fall back to empty ones, so an incomplete answer shows up as an empty
        // status or a missing value in the test's comparisons.
        const Json set = answer.json().value("data", Json::object());
        Stored out;
        out.status = set.value("status", "");
        const Json revisions = set.value("revisions", Json::array());
        // The last revision is the one that counts. The check is needed because back() on an empty
        // list is undefined.
        if (!revisions.empty()) {
            out.author = revisions.back().value("author_user_id", "");
            for (const Json& value : revisions.back().value("result_values", Json::array()))
                out.values[value.value("parameter_code", "")] = value;
        }
        return out;
    }

    // Optional, so that the guard can be taken in onStarted and dropped at a chosen point of
    // TearDown.
    std::optional<testing::ScopedEnvironmentVariable> apiOrigin;
    // Parent window of the result screen; resetting it is what ends the screen's life.
    std::unique_ptr<QWidget> host;
    QString bearer;
    QString currentUser;
};

TEST_F(LabResultReviewRoad, TheReviewerCorrectsAResultInReviewAndVerifiesIt) {
    // The technician enters the final values and submits them.
    signInAs(world::users::technician, world::emails::technician);
    LabResultDetailScreen* screen = openResultEntry();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->controller().isEditable());
    // Three values are typed and the strength is worked out from them: 450 kN over 150 mm by 150
    // mm is 450000 N / 22500 mm², which gives 20.0 MPa.
    for (const char* code : {"length_mm", "width_mm"}) typeFinal(*screen, QString::fromLatin1(code), QStringLiteral("150"));
    typeFinal(*screen, QStringLiteral("load_kn"), QStringLiteral("450"));
    // Checked before saving, so this is the client's own calculation; the stored figure is
    // compared separately after the submission.
    EXPECT_EQ(labFieldValue(screen->controller().finalValues(), "strength_mpa"), "20.0");
    ASSERT_TRUE(testing::runTask(screen->controller().saveFinalDraft()));
    pressReviewAction(*screen);
    // The message is evaluated when the check fails and not otherwise, so the failure is
    // dereferenced just when there is one.
    ASSERT_EQ(screen->controller().failure(), std::nullopt)
        << screen->controller().failure()->serverDetail().value_or("").toStdString();
    EXPECT_EQ(screen->controller().status(), LabResultStatus::readyForReview);
    Stored submitted = stored();
    EXPECT_EQ(submitted.status, "READY_FOR_REVIEW");
    EXPECT_EQ(submitted.values["load_kn"].value("numeric_value", 0.0), 450.0);
    EXPECT_EQ(submitted.values["strength_mpa"].value("numeric_value", 0.0), 20.0);
    EXPECT_EQ(submitted.values["strength_mpa"].value("evaluation_status", ""), "LOW");

    // The reviewer sees what was submitted, corrects the load and verifies.
    signInAs(world::users::labReviewer, world::emails::labReviewer);
    // Signing in as the reviewer destroyed the technician's screen, so the old pointer must be
    // replaced before it is used again.
    screen = openResultEntry();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->controller().status(), LabResultStatus::readyForReview);
    EXPECT_TRUE(screen->controller().isEditable()) << "a result in review takes the reviewer's corrections";
    EXPECT_EQ(labFieldValue(screen->controller().finalValues(), "load_kn"), "450");
    EXPECT_EQ(finalChip(*screen, QStringLiteral("strength_mpa")), LabEvaluationStatus::low);
    // Only the load is retyped. The new strength, 742500 N / 22500 mm² = 33.0 MPa, comes out right
    // only if the technician's length and width were loaded with the record.
    typeFinal(*screen, QStringLiteral("load_kn"), QStringLiteral("742.5"));
    EXPECT_EQ(labFieldValue(screen->controller().finalValues(), "strength_mpa"), "33.0");
    EXPECT_EQ(screen->controller().evaluationOf(QStringLiteral("strength_mpa"), true), LabEvaluationStatus::pass);
    // The controller has the new outcome at once, while the chip on the screen may be replaced a
    // little later, hence the wait.
    EXPECT_TRUE(testing::waitUntil([&] {
        return finalChip(*screen, QStringLiteral("strength_mpa")) == LabEvaluationStatus::pass;
    })) << "the chip shows the corrected value's outcome";
    // Typing changes the screen's values alone: the record still holds the submitted 450 until the
    // review step is pressed.
    EXPECT_EQ(stored().values["load_kn"].value("numeric_value", 0.0), 450.0) << "nothing is written before the step";
    saveFinalTab(*screen, QStringLiteral("result_review_corrected_en"));
    // This time the test saves no draft itself, so the review step has to carry the correction to
    // the record along with the new status.
    pressReviewAction(*screen);
    ASSERT_EQ(screen->controller().failure(), std::nullopt)
        << screen->controller().failure()->serverDetail().value_or("").toStdString();
    EXPECT_EQ(screen->controller().status(), LabResultStatus::verified);

    const Stored verified = stored();
    EXPECT_EQ(verified.status, "VERIFIED");
    EXPECT_EQ(verified.author, world::users::labReviewer.toStdString()) << "the correction is the reviewer's revision";
    // The result is const here, so the map is read with at(), which throws on a missing parameter
    // instead of adding an empty one.
    EXPECT_EQ(verified.values.at("load_kn").value("numeric_value", 0.0), 742.5);
    EXPECT_EQ(verified.values.at("strength_mpa").value("numeric_value", 0.0), 33.0);
    EXPECT_EQ(verified.values.at("strength_mpa").value("evaluation_status", ""), "PASS");
    EXPECT_EQ(verified.values.at("length_mm").value("numeric_value", 0.0), 150.0) << "the untouched values stay";

    // Opened again, the screen shows the record, and a verified result takes no more edits.
    screen = openResultEntry();
    // Reopened without a new sign-in, so the fixture has not cleared the cache in between: a copy
    // left from before the verification would show here as the old status or load.
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->controller().status(), LabResultStatus::verified);
    EXPECT_FALSE(screen->controller().isEditable());
    EXPECT_EQ(labFieldValue(screen->controller().finalValues(), "load_kn"), "742.5");
    EXPECT_EQ(labFieldValue(screen->controller().finalValues(), "strength_mpa"), "33.0");
    EXPECT_EQ(finalChip(*screen, QStringLiteral("strength_mpa")), LabEvaluationStatus::pass);
    saveFinalTab(*screen, QStringLiteral("result_review_verified_en"));
}

}  // namespace
}  // namespace nuvra::lab::review_road

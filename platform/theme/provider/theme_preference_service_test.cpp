/*
 * Runs the preference service against a loopback backend, with a real provider and an in-memory
 * device store. Each test sets the answer to the PATCH route, starts one or more changes, and
 * compares what the provider shows, what the service has committed, what was sent and what the
 * device holds. The overlap tests hold the route, so that they decide when answers arrive.
 */
#include "platform/theme/provider/theme_preference_service.h"
#include "platform/network/client_test_support.h"
#include "platform/theme/appearance/theme_errors.h"
#include "platform/theme/provider/provider_test_support.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"

namespace nuvra::theme {
namespace {

using nuvra::testing::runTask;
using nuvra::testing::startTask;
using nuvra::testing::waitUntil;

const QString kPath = QStringLiteral("/api/v1/identity/user/ui-preferences/appearance/");

class PreferenceServiceTest : public testsupport::ProviderFixture {
protected:
    void SetUp() override {
        ProviderFixture::SetUp();
        const PlatformApiClientOptions options = testsupport::loopbackClientOptions(backend);
        client = std::make_unique<PlatformApiClient>(options);
        provider = makeProvider();
        // Makes "u1" the active user with a light preference. This has to come before the service
        // is created, which takes the provider's preference as its committed one; the rollback
        // tests rely on that light value.
        runTask(provider->updateFromAppearanceContext(Json{{"user_preference", {{"brightness_mode", "LIGHT"}}}},
                                                      QStringLiteral("u1")));
        service = std::make_unique<ThemePreferenceService>(client->httpClient().shared_from_this(), *provider);
    }

    static PreferenceUpdate brightness(UserBrightnessPreference value) {
        PreferenceUpdate update;
        update.brightnessPreference = value;
        return update;
    }

    // Members are destroyed in reverse order: the service goes before the provider it refers to,
    // and the backend goes last.
    nuvra::testing::TestBackend backend;
    std::unique_ptr<PlatformApiClient> client;
    std::unique_ptr<ThemeProvider> provider;
    std::unique_ptr<ThemePreferenceService> service;
};

TEST_F(PreferenceServiceTest, AcceptedChangeCommitsAndIsStoredForTheUser) {
    backend.on("PATCH", kPath).replyEmpty(204);
    PreferenceUpdate update = brightness(UserBrightnessPreference::dark);
    update.fontFamily = QStringLiteral("Cairo");
    update.fontScale = 1.25;
    EXPECT_TRUE(runTask(service->updatePreference(update)));
    EXPECT_TRUE(provider->isDark());
    EXPECT_EQ(provider->fontFamily(), QStringLiteral("Cairo"));
    // The whole body is compared, so an extra field, such as the density, would fail here too.
    EXPECT_EQ(backend.lastRequest().json(), (Json{{"brightness_mode", "DARK"}, {"font_family", "Cairo"}, {"font_scale", 1.25}}));
    EXPECT_EQ(backend.lastRequest().header("authorization"), "Bearer old-token");
    EXPECT_EQ(service->committedPreference().brightnessPreference, UserBrightnessPreference::dark);
    // Read back from the device store, which shows that the accepted change was written under the
    // user's own entry.
    EXPECT_EQ(runTask(ThemeDeviceStorage::loadFromBootStorage(QStringLiteral("u1"))).fontFamily, QStringLiteral("Cairo"));

    PreferenceUpdate clearing;
    clearing.clearThemeFamily = true;
    // Nothing but the flag is set in this update; the other fields come from the preference
    // committed above.
    EXPECT_TRUE(runTask(service->updatePreference(clearing)));
    EXPECT_EQ(backend.lastRequest().json()["clear_theme_family"], true);
}

TEST_F(PreferenceServiceTest, AFailedChangeRollsBackToTheCommittedPreference) {
    // Dark and 1.4 are applied before the request is sent, so the checks below see them undone,
    // not merely left out.
    backend.on("PATCH", kPath).reply(500, Json{{"code", "BOOM"}});
    PreferenceUpdate update = brightness(UserBrightnessPreference::dark);
    update.fontScale = 1.4;
    EXPECT_FALSE(runTask(service->updatePreference(update)));
    EXPECT_FALSE(provider->isDark());
    EXPECT_EQ(provider->userPreference().brightnessPreference, UserBrightnessPreference::light);
    // No scale was committed in SetUp, so the rollback falls back to 1.0.
    EXPECT_DOUBLE_EQ(provider->fontScale(), 1.0);
    // The rollback is also stored, so the next start from the device would not bring the dark
    // choice back.
    EXPECT_EQ(runTask(ThemeDeviceStorage::loadFromBootStorage(QStringLiteral("u1"))).brightnessPreference,
              UserBrightnessPreference::light);

    backend.on("PATCH", kPath).replyEmpty(201);  // only 200 and 204 count
    EXPECT_FALSE(runTask(service->updatePreference(brightness(UserBrightnessPreference::dark))));
    EXPECT_FALSE(provider->isDark());
}

TEST_F(PreferenceServiceTest, ASupersededChangeReturnsFalseWithoutRollback) {
    // While the route is held no answer goes out, so the second change is certain to meet an
    // unanswered first one.
    auto& route = backend.on("PATCH", kPath).replyEmpty(200).hold();
    auto first = startTask(service->updatePreference(brightness(UserBrightnessPreference::dark)));
    ASSERT_TRUE(backend.waitForRequestsTo("PATCH", kPath, 1));
    auto second = startTask(service->updatePreference(brightness(UserBrightnessPreference::system)));
    // The route is still held here: the first change ends through its cancellation, not through an
    // answer.
    ASSERT_TRUE(waitUntil([&] { return first->done; }));
    EXPECT_EQ(first->value, false);
    // The newer change owns the state: nothing was put back.
    EXPECT_EQ(provider->userPreference().brightnessPreference, UserBrightnessPreference::system);

    // The answers are released only after the second request has arrived, so that request was sent
    // without waiting for the first answer.
    ASSERT_TRUE(backend.waitForRequestsTo("PATCH", kPath, 2));
    route.release();
    ASSERT_TRUE(waitUntil([&] { return second->done; }));
    EXPECT_EQ(second->value, true);
    EXPECT_EQ(service->committedPreference().brightnessPreference, UserBrightnessPreference::system);
}

TEST_F(PreferenceServiceTest, AQuickSecondChangeKeepsTheFirstOneStillWithTheServer) {
    // Dark is chosen, then the size moves before the server answered the dark.
    auto& route = backend.on("PATCH", kPath).replyEmpty(200).hold();
    auto dark = startTask(service->updatePreference(brightness(UserBrightnessPreference::dark)));
    ASSERT_TRUE(backend.waitForRequestsTo("PATCH", kPath, 1));
    PreferenceUpdate larger;
    larger.fontScale = 1.15;
    auto size = startTask(service->updatePreference(larger));
    ASSERT_TRUE(backend.waitForRequestsTo("PATCH", kPath, 2));
    // The second update names only the size. Its dark comes from the first change, still
    // unanswered, as the committed preference is light at this point.
    EXPECT_EQ(backend.lastRequest().json()["brightness_mode"], "DARK");
    EXPECT_EQ(provider->userPreference().brightnessPreference, UserBrightnessPreference::dark);
    route.release();
    ASSERT_TRUE(waitUntil([&] { return dark->done && size->done; }));
    EXPECT_EQ(size->value, true);
    // The first change never committed by itself; its dark is committed as part of the second.
    EXPECT_EQ(service->committedPreference().brightnessPreference, UserBrightnessPreference::dark);
    EXPECT_DOUBLE_EQ(provider->fontScale(), 1.15);
    EXPECT_TRUE(provider->isDark());
}

TEST_F(PreferenceServiceTest, AServiceGoneWhileItsChangeIsInFlightTouchesNothing) {
    // The screen holding the service closes before the server answers.
    for (const int status : {204, 500}) {
        SCOPED_TRACE(status);
        // The previous pass has destroyed its service, so each pass needs a new one.
        service = std::make_unique<ThemePreferenceService>(client->httpClient().shared_from_this(), *provider);
        auto& route = (status == 204 ? backend.on("PATCH", kPath).replyEmpty(204)
                                     : backend.on("PATCH", kPath).reply(500, Json{{"code", "BOOM"}}))
                          .hold();
        // Requests from the first pass remain recorded, so the wait below looks for one more than
        // before instead of a fixed number.
        const int sent = int(backend.requests().size());
        auto change = startTask(service->updatePreference(brightness(UserBrightnessPreference::dark)));
        ASSERT_TRUE(waitUntil([&] { return int(backend.requests().size()) > sent; }));
        // Destroyed while the coroutine still waits for its answer; the frame keeps the shared
        // alive flag and finds it false when it resumes.
        service.reset();
        const UserAppearancePreference shown = provider->userPreference();
        route.release();
        ASSERT_TRUE(waitUntil([&] { return change->done; }));
        EXPECT_EQ(change->value, false);
        // The choice shown before the answer is still shown after it.
        EXPECT_EQ(provider->userPreference().brightnessPreference, shown.brightnessPreference);
    }
}

TEST_F(PreferenceServiceTest, OnlyTheLatestOfOverlappingFailuresRollsBack) {
    // The first answer fails after the second change started; no rollback.
    auto& route = backend.on("PATCH", kPath).reply(500, Json{{"code", "BOOM"}}).hold();
    auto first = startTask(service->updatePreference(brightness(UserBrightnessPreference::dark)));
    ASSERT_TRUE(backend.waitForRequestsTo("PATCH", kPath, 1));
    auto second = startTask(service->updatePreference(brightness(UserBrightnessPreference::system)));
    // Both requests have arrived before either answer goes out, so the two changes truly overlap.
    ASSERT_TRUE(backend.waitForRequestsTo("PATCH", kPath, 2));
    route.release();
    ASSERT_TRUE(waitUntil([&] { return first->done && second->done; }));
    EXPECT_EQ(first->value, false);
    EXPECT_EQ(second->value, false);
    // The second (latest) failure rolled back to the committed light preference.
    EXPECT_EQ(provider->userPreference().brightnessPreference, UserBrightnessPreference::light);
}

TEST_F(PreferenceServiceTest, AnUnsupportedFontIsRefusedBeforeAnythingChanges) {
    const UserAppearancePreference before = provider->userPreference();
    PreferenceUpdate update = brightness(UserBrightnessPreference::dark);
    update.fontFamily = QStringLiteral("Comic Sans");
    // Caught by hand instead of with a throw macro, because the fields of the error are checked as
    // well.
    try {
        runTask(service->updatePreference(update));
        FAIL() << "an unsupported font was accepted";
    } catch (const ThemeArgumentError& error) {
        EXPECT_EQ(error.name(), "fontFamily");
        EXPECT_EQ(error.message(), "Unsupported font");
    }
    // The update also asked for dark, so equality shows that the valid part was not applied
    // either.
    EXPECT_EQ(provider->userPreference(), before);
    EXPECT_EQ(backend.requestCount(), 0);
}

TEST_F(PreferenceServiceTest, DensityStaysOnTheDevice) {
    runTask(service->updateDensityPreference(UserDensityMode::touch));
    EXPECT_DOUBLE_EQ(provider->theme().nuvra->density.rowHeight, 56);
    EXPECT_DOUBLE_EQ(provider->theme().nuvra->density.controlHeight, 48);
    // No PATCH route has been set up yet; the count shows that the density change did not even try
    // to send.
    EXPECT_EQ(backend.requestCount(), 0);
    EXPECT_EQ(runTask(ThemeDeviceStorage::loadFromBootStorage(QStringLiteral("u1"))).densityMode, UserDensityMode::touch);

    backend.on("PATCH", kPath).replyEmpty(204);
    EXPECT_TRUE(runTask(service->updatePreference(brightness(UserBrightnessPreference::dark))));
    // The preference being sent does carry the density, but its remote form leaves it out.
    EXPECT_FALSE(backend.lastRequest().json().contains("density_mode"));
    // The brightness change took the density over from the provider, so touch is still in force.
    EXPECT_EQ(provider->userPreference().densityMode, UserDensityMode::touch);
}

}  // namespace
}  // namespace nuvra::theme

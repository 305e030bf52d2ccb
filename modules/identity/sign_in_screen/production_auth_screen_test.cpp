/*
 * Drives the sign-in screen through its named widgets against a local test backend, once in Arabic
 * and once in English. SetUp points the process-wide identity runtime and localization engine at
 * test doubles, open() builds the screen with callbacks that count, and TearDown puts the globals
 * back. Answers arrive through the event loop, so a test presses something, waits for a callback
 * or a state to change, and only then checks texts and sent requests. Routes that matter at start
 * have to be set before open(), because the constructor already sends requests.
 */
#include "modules/identity/sign_in_screen/production_auth_screen.h"

#include "modules/identity/authentication/api_authentication_repository.h"
#include "modules/identity/authentication/authentication_messages.h"
#include "modules/identity/sign_in_screen/gradient_action_button.h"
#include "modules/identity/sign_in_screen/sign_in_form_rules.h"
#include "modules/identity/sign_in_screen/sign_in_screen_driver.h"
#include "platform/common/preference_store.h"
#include "platform/common/secure_store.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/identity/platform_identity_runtime.h"
#include "platform/identity/session_keys.h"
#include "platform/localization/localization_extension.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/routing/service/quillon_home.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using nuvra::testing::runTask;
using nuvra::testing::waitUntil;

const QString kAuthenticate = QStringLiteral("/api/v1/identity/authenticate/");

// A complete successful answer; tests vary the user id to tell which reply came through, or erase
// a part to make it fail.
Json successBody(const char* id = "u-1") {
    Json body = Json::parse(R"({"status":"SUCCESS","user":{"email":"ali@x.io"},"access_token":"at","refresh_token":"rt",
        "expires_in":900})");
    body["user"]["id"] = id;
    return body;
}

void saveShot(QWidget& widget, const QString& name) {
    // Pictures go to the artifacts directory when one is set, else to the temp directory. Callers
    // that run in both languages put the language in the name so the second run doesn't overwrite
    // the first.
    const QString dir = qEnvironmentVariable("NUVRA_ARTIFACTS_DIR", QDir::tempPath()) + QStringLiteral("/sign_in_screen");
    QDir().mkpath(dir);
    // Lets pending layout and style work finish, or the picture could show a half-arranged screen.
    QCoreApplication::processEvents();
    EXPECT_TRUE(widget.grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png")));
}

// Runs every screen test in both directions.
class SignInScreenTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        backend.start();
        // Set before open() creates the API client, so configuration and client meet the test
        // server's address.
        qputenv("NUVRA_API_ORIGIN", backend.baseUrl().toString().toUtf8());
        backend.on("GET", "/api/v1/identity/health/").reply(200, Json{{"status", "UP"}});
        // One active provider and one disabled one without an Arabic name, which makes the label
        // fall back to the provider code in the Arabic run.
        backend.on("GET", "/api/v1/identity/providers/").reply(200, Json::parse(R"({"providers":[
                {"provider_code":"GOOGLE","display_name_ar":"جوجل","display_name_en":"Google","is_active":true,"client_id":"cid"},
                {"provider_code":"MICROSOFT","display_name_ar":"","display_name_en":"Microsoft","state":"DISABLED","is_active":false}]})"));

        IdentityRuntimeDependencies deps;
        secureStore = std::make_shared<MemorySecureStore>();
        deps.secureStore = secureStore;
        deps.identityBaseUrl = backend.baseUrl().toString() + QStringLiteral("/api/v1/identity");
        // The runtime is a process-wide singleton; without the reset, a session signed in by one
        // test would be restored by the next.
        PlatformIdentityRuntime::resetForTesting(deps);

        PlatformLocalizationEngine::resetForTesting();
        PlatformLocalizationEngine::setPreferenceStore(std::make_shared<MemoryPreferenceStore>());
        // Run to its end here, so the screen is built in the right language and direction from the
        // start. The memory store installed above keeps the choice out of real preferences.
        runTask(PlatformLocalizationEngine::setLanguage(QString::fromLatin1(GetParam())));
        setGoHomeCallback([this] { ++wentHome; });
    }

    void TearDown() override {
        // The screen goes first: it holds callbacks into this fixture and listens to the
        // localization engine that is reset below.
        screen.reset();
        setGoHomeCallback({});
        PlatformIdentityRuntime::resetForTesting();
        PlatformLocalizationEngine::resetForTesting();
        qunsetenv("NUVRA_API_ORIGIN");
    }

    ProductionAuthScreen& open(bool registration = false, QSize size = QSize(1280, 1000)) {
        ProductionAuthScreen::Options options;
        options.showRegistrationInitially = registration;
        options.onAuthenticated = [this](const QString& id) { authenticated.push_back(id); };
        options.playAlert = [this] { ++alerts; };
        options.playClick = [this] { ++clicks; };
        // The real API repository is used, with just the Google token flow replaced by a lambda
        // that counts its calls and returns a fixed token.
        options.service.repository =
            std::make_shared<ApiAuthenticationRepository>(PlatformApiClient(), [this]() -> QCoro::Task<std::optional<QString>> {
                ++googleFlows;
                co_return QStringLiteral("google-id-token");
            });
        screen = std::make_unique<ProductionAuthScreen>(std::move(options));
        screen->resize(size);
        screen->show();
        // Provider buttons exist only after the list has arrived. The other start-up steps may
        // still be running when this returns, so tests wait for those themselves.
        EXPECT_TRUE(waitUntil([&] { return !screen->areProvidersLoading(); }));
        return *screen;
    }

    template <typename T = QWidget>
    T* shown(const QString& name) {
        // Several widgets can share a name while an old tree waits for deletion. isVisibleTo
        // follows the hidden flags up to the screen, so the hidden old tree is passed over and so
        // is the form of the other tab.
        for (T* w : screen->findChildren<T*>(name)) {
            if (w->isVisibleTo(screen.get())) return w;
        }
        return nullptr;
    }
    template <typename T = QWidget>
    T* current(const QString& name) {
        return testing::currentIn<T>(*screen, name);
    }

    void type(const QString& field, const QString& text) { testing::typeInto(*screen, field, text); }
    void press(const QString& name) { testing::pressIn(*screen, name); }
    void selectTab(int index) { current<QTabBar>(QStringLiteral("auth_tabs"))->setCurrentIndex(index); }
    QString bannerText() { return testing::bannerTextOf(*screen); }
    // Counts just the sign-in posts, so health and provider requests at start don't disturb the
    // numbers.
    int authenticateCalls() { return int(backend.requestsTo("POST", kAuthenticate).size()); }

    testing::TestBackend backend;
    std::shared_ptr<MemorySecureStore> secureStore;
    // Declared after the backend, so it would also be destroyed before it if TearDown were
    // skipped.
    std::unique_ptr<ProductionAuthScreen> screen;
    std::vector<QString> authenticated;
    int alerts = 0, clicks = 0, googleFlows = 0, wentHome = 0;
};

TEST_P(SignInScreenTest, RegistrationChecksRunInOrderAndSendNothing) {
    // The registration form is opened directly, without a tab click.
    open(true);
    const Qt::LayoutDirection expected =
        QString::fromLatin1(GetParam()) == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight;
    EXPECT_EQ(screen->layoutDirection(), expected);
    struct Step {
        const char* field;
        const char* text;
        const char* key;  // the banner after pressing register
    };
    // Each row changes one field and keeps the earlier ones, so the key shows which rule fires
    // first. In row two the e-mail "bad" is still wrong, yet the missing first name is reported.
    // In row four the password is the six characters of "abc123", too short; row five trims to
    // eight and gets as far as the comparison with the still empty confirmation.
    const std::vector<Step> steps{
        {"auth_register_email", "bad", "errorFillAllFields"},          // no password yet
        {"auth_register_password", "abc123", "errFirstNameRequired"},  // first name before e-mail
        {"auth_register_first_name", "Sara", "errInvalidEmail"},
        {"auth_register_email", "sara@x.io", "errPasswordShort"},
        {"auth_register_password", " abcd1234 ", "errPasswordMismatch"},
        {"auth_register_confirm_password", "abcd1234", ""},  // then the phone
        {"auth_register_phone", "0770-12", "errInvalidPhone"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.field);
        type(QString::fromLatin1(step.field), QString::fromLatin1(step.text));
        // An empty key marks a row that only types: the matching confirmation is entered, and the
        // next row brings the bad phone before register is pressed again.
        if (!*step.key) continue;
        const int before = alerts;
        press(QStringLiteral("auth_register_button"));
        EXPECT_EQ(bannerText(), tr(step.key));
        // One alert for each refused press, compared with the count before it so that the rows
        // stay independent.
        EXPECT_EQ(alerts, before + 1);
        EXPECT_FALSE(screen->isBusy());
    }
    // Six presses were refused, and none reached the server.
    EXPECT_EQ(authenticateCalls(), 0);
    saveShot(*screen, QStringLiteral("register_error_") + QString::fromLatin1(GetParam()));

    // Valid now: trimmed values, blanks left out, the chosen mode.
    backend.on("POST", kAuthenticate).reply(200, successBody("u-new"));
    type(QStringLiteral("auth_register_phone"), QStringLiteral(" +9647701234567 "));
    // Blanks alone count as absent: the body expected below has no surname key, and no third_name
    // key for the untouched field.
    type(QStringLiteral("auth_register_surname"), QStringLiteral("  "));
    type(QStringLiteral("auth_register_second_name"), QStringLiteral(" M "));
    press(QStringLiteral("auth_register_button"));
    ASSERT_TRUE(waitUntil([&] { return !authenticated.empty(); }));
    EXPECT_EQ(authenticated, std::vector<QString>{QStringLiteral("u-new")});
    // Compared as text, so a missing field, an extra one or a changed order of keys fails. The
    // phone and the second name appear without their outer blanks.
    EXPECT_EQ(
        backend.lastRequest().json().dump(),
        R"({"provider":"EMAIL","action":"register","email":"sara@x.io","credential":"abcd1234","password":"abcd1234","first_name":"Sara","second_name":"M","phone":"+9647701234567","session_mode":"keepMeSignedIn"})");
    EXPECT_EQ(clicks, 1);
}

TEST_P(SignInScreenTest, SignInSendsTheChosenModeToTheRuntimeWithoutAnEmailPattern) {
    // The first press, on an empty form, provides the single alert counted at the end.
    open();
    press(QStringLiteral("auth_login_button"));
    EXPECT_EQ(bannerText(), tr("errorFillAllFields"));
    EXPECT_EQ(authenticateCalls(), 0);

    // Registered after the empty press, which must not have needed a route.
    backend.on("POST", kAuthenticate).reply(200, successBody());
    auto* modes = current<QComboBox>(QStringLiteral("auth_session_mode"));
    ASSERT_EQ(modes->count(), 4);
    EXPECT_EQ(modes->itemText(3), tr("sessionModeSharedDevice"));
    // Selected through the stored mode name, not the position, so the order of the list may
    // change.
    modes->setCurrentIndex(modes->findData(QStringLiteral("sharedDevice")));
    // No dot in the domain: sign-in takes the address as it is and leaves the judgement to the
    // server.
    type(QStringLiteral("auth_login_email"), QStringLiteral("user@localhost"));
    // Three characters after trimming. The length rule belongs to registration and must not lock
    // out an existing account.
    type(QStringLiteral("auth_login_password"), QStringLiteral("  pw1  "));
    // Submitting the password field signs in too.
    QTest::keyClick(current<design::NuvraTextField>(QStringLiteral("auth_login_password"))->lineEdit(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return !authenticated.empty(); }));
    EXPECT_EQ(authenticated.front(), QStringLiteral("u-1"));
    // The message from the empty press must have gone when the new attempt began.
    EXPECT_FALSE(bannerText().size());
    const Json sent = backend.lastRequest().json();
    EXPECT_EQ(sent["email"], "user@localhost");
    EXPECT_EQ(sent["password"], "pw1");
    EXPECT_EQ(sent["session_mode"], "sharedDevice");
    auto& runtime = PlatformIdentityRuntime::instance();
    // The chosen mode has to arrive in two places, the request body and the runtime that holds the
    // session.
    EXPECT_EQ(runtime.sessionMode(), SessionMode::sharedDevice);
    EXPECT_EQ(runtime.accessToken(), QStringLiteral("at"));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(alerts, 1);
}

TEST_P(SignInScreenTest, FailureTextsAreShownAsTheyAreAndNothingIsReported) {
    // Every row must end in the same way: one alert, its own text, the screen ready again, and no
    // user reported.
    open();
    struct Row {
        int status;
        Json body;
        QString text;
    };
    // A reply with status SUCCESS and a user but no access token must still count as a failure.
    Json noToken = successBody();
    noToken.erase("access_token");
    // The two 401 rows differ in the body alone: an empty one gives the standard text, one with a
    // message shows that message unchanged.
    const std::vector<Row> rows{
        {401, Json::object(), auth_messages::kInvalidCredentials},
        {429, Json::object(), auth_messages::kTooManyAttempts},
        {401, Json{{"message", "Account locked"}}, QStringLiteral("Account locked")},
        {200, noToken, auth_messages::kNoAccessToken},
    };
    // Typed once before the loop, which also proves that a failed attempt leaves the inputs in
    // place for the next.
    type(QStringLiteral("auth_login_email"), QStringLiteral("a@x.io"));
    type(QStringLiteral("auth_login_password"), QStringLiteral("secret1"));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text.toStdString());
        backend.on("POST", kAuthenticate).reply(row.status, row.body);
        const int before = alerts;
        press(QStringLiteral("auth_login_button"));
        // The alert sounds just before the banner is set, in the same call, so once the wait sees
        // the count the text is there as well.
        ASSERT_TRUE(waitUntil([&] { return alerts == before + 1; }));
        EXPECT_EQ(bannerText(), row.text);
        EXPECT_FALSE(screen->isBusy());
    }
    EXPECT_TRUE(authenticated.empty());
    EXPECT_EQ(clicks, 0);
    // A refused sign-in must not leave a half-made session in the runtime.
    EXPECT_FALSE(PlatformIdentityRuntime::instance().activeUserId().has_value());
    saveShot(*screen, QStringLiteral("login_failure_") + QString::fromLatin1(GetParam()));
}

TEST_P(SignInScreenTest, WhileBusyTheActionAndProviderButtonsAreDisabled) {
    open();
    // A held route receives the request but keeps back the answer, which freezes the screen in its
    // busy state until release().
    testing::Route& route = backend.on("POST", kAuthenticate).reply(200, successBody()).hold();
    auto* google = current<design::NuvraButton>(QStringLiteral("auth_provider_GOOGLE"));
    auto* microsoft = current<design::NuvraButton>(QStringLiteral("auth_provider_MICROSOFT"));
    ASSERT_TRUE(google && microsoft);
    EXPECT_TRUE(google->isEnabled());
    EXPECT_FALSE(microsoft->isEnabled());  // inactive providers stay visible, disabled
    EXPECT_EQ(microsoft->params().label,
              QString::fromLatin1(GetParam()) == QLatin1String("ar") ? QStringLiteral("MICROSOFT") : QStringLiteral("Microsoft"));

    type(QStringLiteral("auth_login_email"), QStringLiteral("a@x.io"));
    type(QStringLiteral("auth_login_password"), QStringLiteral("secret1"));
    press(QStringLiteral("auth_login_button"));
    // Waiting for the request to arrive shows that the attempt is really under way before the
    // buttons are checked.
    ASSERT_TRUE(backend.waitForRequestsTo("POST", kAuthenticate, 1));
    auto* login = current<GradientActionButton>(QStringLiteral("auth_login_button"));
    EXPECT_TRUE(screen->isBusy());
    EXPECT_FALSE(login->isEnabled());
    EXPECT_TRUE(login->isBusy());
    EXPECT_FALSE(google->isEnabled());
    saveShot(*screen, QStringLiteral("login_busy_") + QString::fromLatin1(GetParam()));
    route.release();
    ASSERT_TRUE(waitUntil([&] { return !authenticated.empty(); }));
    // The pointers taken before the request are still good: a change of state updates the buttons
    // in place, and only a rebuild replaces them. The user is reported after the last render, so
    // the buttons are already unlocked here.
    EXPECT_TRUE(login->isEnabled());
    EXPECT_TRUE(google->isEnabled());
}

TEST_P(SignInScreenTest, GoogleButtonRunsTheProviderSignIn) {
    open();
    // A different id from the default shows that the reported user comes from this answer.
    backend.on("POST", kAuthenticate).reply(200, successBody("u-g"));
    press(QStringLiteral("auth_provider_GOOGLE"));
    ASSERT_TRUE(waitUntil([&] { return !authenticated.empty(); }));
    EXPECT_EQ(authenticated.front(), QStringLiteral("u-g"));
    EXPECT_EQ(googleFlows, 1);
    EXPECT_EQ(backend.lastRequest().json()["provider"], "GOOGLE");
    // The selector was not touched, so the provider path passes on the default mode.
    EXPECT_EQ(PlatformIdentityRuntime::instance().sessionMode(), SessionMode::keepMeSignedIn);

    // Status 200 with an ERROR body and no message: the result is judged by its content, and the
    // provider text is shown. The first press succeeded, so this alert is the first.
    backend.on("POST", kAuthenticate).reply(200, Json{{"status", "ERROR"}});
    press(QStringLiteral("auth_provider_GOOGLE"));
    ASSERT_TRUE(waitUntil([&] { return alerts == 1; }));
    EXPECT_EQ(bannerText(), auth_messages::kProviderUnavailable);
}

TEST_P(SignInScreenTest, DiagnosticsPanelRunsTheHealthCheckOnce) {
    // Held before open(), since the constructor already sends the health request; otherwise the
    // answer could arrive before the initial texts are read.
    testing::Route& health = backend.on("GET", "/api/v1/identity/health/").reply(200, Json{{"status", "UP"}}).hold();
    open();
    // The check runs whether or not the panel is open, so the toggle merely reveals what is known
    // so far.
    EXPECT_FALSE(screen->isDiagnosticsShown());
    EXPECT_EQ(shown(QStringLiteral("auth_diagnostics_panel")), nullptr);
    press(QStringLiteral("auth_diagnostics_toggle"));
    ASSERT_NE(shown(QStringLiteral("auth_diagnostics_panel")), nullptr);
    // Before the answer the chip shows the initial status text, while the connectivity line
    // follows the reachable flag, which starts as false and so reads as offline.
    EXPECT_EQ(current<QLabel>(QStringLiteral("auth_diag_status_chip"))->text(), QStringLiteral("Unknown"));
    EXPECT_EQ(current<QLabel>(QStringLiteral("auth_diag_connectivity"))->text(),
              tr("diagApiConnectivity") + QStringLiteral(" OFFLINE / UNREACHABLE"));
    EXPECT_EQ(current<QLabel>(QStringLiteral("auth_diag_trace"))->text(), QStringLiteral("None"));
    EXPECT_EQ(current<QLabel>(QStringLiteral("auth_diag_audit"))->text(), QStringLiteral("None"));
    EXPECT_EQ(current<QLabel>(QStringLiteral("auth_diag_api_base"))->text(),
              tr("diagConfiguredApiBase") + QLatin1Char(' ') + backend.baseUrl().toString());

    // The open panel has to update itself when the answer comes, without another toggle.
    health.release();
    ASSERT_TRUE(waitUntil([&] { return current<QLabel>(QStringLiteral("auth_diag_status_chip"))->text() == "ONLINE"; }));
    EXPECT_EQ(current<QLabel>(QStringLiteral("auth_diag_connectivity"))->text(),
              tr("diagApiConnectivity") + QStringLiteral(" ONLINE (Connected)"));
    EXPECT_EQ(current<QLabel>(QStringLiteral("auth_diag_trace"))->text(), QStringLiteral("GET /health/"));
    EXPECT_EQ(current<QLabel>(QStringLiteral("auth_diag_audit"))->text(), QStringLiteral("Status: 200 UP"));
    saveShot(*screen, QStringLiteral("diagnostics_") + QString::fromLatin1(GetParam()));

    // Hiding, showing and a language change rebuild the view, not the check.
    press(QStringLiteral("auth_diagnostics_toggle"));
    EXPECT_EQ(shown(QStringLiteral("auth_diagnostics_panel")), nullptr);
    press(QStringLiteral("auth_diagnostics_toggle"));
    // Switches to the language this run did not start with, so a change really happens in both
    // runs.
    const QString other = QString::fromLatin1(GetParam()) == QLatin1String("ar") ? "en" : "ar";
    auto* languages = current<QComboBox>(QStringLiteral("auth_language_selector"));
    const int index = languages->findData(other);
    languages->setCurrentIndex(index);
    // Qt emits activated for a user's choice only, not for setCurrentIndex, so the test sends it
    // itself.
    emit languages->activated(index);
    ASSERT_TRUE(waitUntil([&] { return PlatformLocalizationEngine::currentLanguage() == other; }));
    // The old tree was handed to deleteLater; flushing those deletions makes sure the lookups
    // below find widgets of the new tree.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The new labels are filled from the screen's members, which survive a rebuild, and the panel
    // stays open for the same reason.
    EXPECT_EQ(current<QLabel>(QStringLiteral("auth_diag_status_chip"))->text(), QStringLiteral("ONLINE"));
    EXPECT_NE(shown(QStringLiteral("auth_diagnostics_panel")), nullptr);
    // One request in total: toggling twice and rebuilding must not repeat the check.
    EXPECT_EQ(backend.requestsTo("GET", "/api/v1/identity/health/").size(), 1u);
}

TEST_P(SignInScreenTest, UnreachableServerShowsOfflineInTheErrorColour) {
    // Replaces the healthy answer from SetUp before the screen asks.
    backend.on("GET", "/api/v1/identity/health/").reply(503, Json::object());
    open();
    press(QStringLiteral("auth_diagnostics_toggle"));
    // Waits on the audit text because it has no value in common with the initial state; the
    // connectivity line reads as offline from the start and would prove nothing.
    ASSERT_TRUE(waitUntil(
        [&] { return current<QLabel>(QStringLiteral("auth_diag_audit"))->text() == QStringLiteral("Status: UNREACHABLE"); }));
    EXPECT_EQ(current<QLabel>(QStringLiteral("auth_diag_status_chip"))->text(), QStringLiteral("OFFLINE / UNREACHABLE"));
    EXPECT_TRUE(bannerText().isEmpty());  // only the panel tells
}

TEST_P(SignInScreenTest, HeldSessionIsRestoredWithoutInput) {
    // Set before open(), because the constructor's session check looks for a held user once and
    // ends if there is none.
    PlatformIdentityRuntime::instance().setActiveUserId(QStringLiteral("u-7"));
    backend.on("GET", "/api/v1/identity/context/").reply(200, Json::parse(R"({"status":"SUCCESS","user":{"id":"u-7"}})"));
    open();
    ASSERT_TRUE(waitUntil([&] { return !authenticated.empty(); }));
    EXPECT_EQ(authenticated, std::vector<QString>{QStringLiteral("u-7")});
    // Restoring is silent: neither the failure sound nor the click of a finished sign-in.
    EXPECT_EQ(alerts + clicks, 0);
    EXPECT_FALSE(screen->isBusy());
}

TEST_P(SignInScreenTest, SavedPreferencesFillTheFormUnlessTheUserTyped) {
    // Written before open(), which loads the preferences once during construction.
    runTask(secureStore->write(QString::fromLatin1(sessionkeys::savedIdentity), QStringLiteral("saved@x.io")));
    runTask(secureStore->write(QString::fromLatin1(sessionkeys::sessionMode), QStringLiteral("rememberIdentityOnly")));
    open();
    // The mode is stored after the identity in the same step, so when it shows, the e-mail field
    // has been filled too.
    ASSERT_TRUE(waitUntil([&] { return screen->sessionMode() == SessionMode::rememberIdentityOnly; }));
    EXPECT_EQ(current<design::NuvraTextField>(QStringLiteral("auth_login_email"))->text(), QStringLiteral("saved@x.io"));
    EXPECT_EQ(current<QComboBox>(QStringLiteral("auth_session_mode"))->currentData().toString(),
              QStringLiteral("rememberIdentityOnly"));

    // An unknown mode name, to see it replaced by the default and not kept from the previous load.
    runTask(secureStore->write(QString::fromLatin1(sessionkeys::sessionMode), QStringLiteral("noSuchMode")));
    type(QStringLiteral("auth_login_email"), QStringLiteral("typed@x.io"));
    // Runs the step again by hand on the open screen; the saved identity is still in the store and
    // must now lose to the typed one.
    runTask(screen->loadSavedPreferences());
    EXPECT_EQ(screen->sessionMode(), SessionMode::keepMeSignedIn);
    EXPECT_EQ(current<design::NuvraTextField>(QStringLiteral("auth_login_email"))->text(), QStringLiteral("typed@x.io"));
}

TEST_P(SignInScreenTest, HeaderAdaptsToItsWidthAndLeadsHome) {
    // Wide enough for the full header: label beside the icon, separator and toggle.
    open(false, QSize(1280, 900));
    saveShot(*screen, QStringLiteral("login_") + QString::fromLatin1(GetParam()));
    auto* back = current<QToolButton>(QStringLiteral("auth_back_home"));
    const QString language = QString::fromLatin1(GetParam());
    EXPECT_EQ(back->text(), backToHomeLabel(language));
    EXPECT_EQ(back->toolTip(), back->text());
    EXPECT_EQ(back->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    EXPECT_EQ(current<QLabel>(QStringLiteral("auth_security_note"))->text(),
              language == QLatin1String("ar") ? QStringLiteral("اتصال مشفر وآمن بمعايير الأمان الوطنية الموحدة")
                                              : QStringLiteral("Secure & encrypted with unified national standards"));
    QTest::mouseClick(back, Qt::LeftButton);
    // The callback installed in SetUp counts the call, so leaving is checked without any routing.
    EXPECT_EQ(wentHome, 1);

    // The header shrinks in two steps: at 500 the back button drops its text but the toggle stays,
    // at 380 the toggle and the separator go as well. Resizing doesn't rebuild, so the back
    // pointer remains good.
    screen->resize(500, 900);
    EXPECT_EQ(back->toolButtonStyle(), Qt::ToolButtonIconOnly);
    EXPECT_TRUE(current(QStringLiteral("auth_diagnostics_toggle"))->isVisibleTo(screen.get()));
    screen->resize(380, 900);
    // Qt doesn't shrink a window below its layout's minimum. If some part grew too wide, the
    // resize would stop early and the checks below would test another width; the message prints
    // that minimum.
    ASSERT_EQ(screen->width(), 380) << screen->minimumSizeHint().width();
    EXPECT_FALSE(current(QStringLiteral("auth_diagnostics_toggle"))->isVisibleTo(screen.get()));
    EXPECT_FALSE(current(QStringLiteral("auth_header_separator"))->isVisibleTo(screen.get()));
    saveShot(*screen, QStringLiteral("login_narrow_") + language);
}

// Named parts of the screen that were moved to another parent once made.
class MovedParts : public QObject {
public:
    // Installed on the application, the filter sees the events of every object, so it must be
    // removed before this object dies.
    MovedParts() { qApp->installEventFilter(this); }
    ~MovedParts() override { qApp->removeEventFilter(this); }
    QStringList names;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        // Qt sends ParentChange after a widget gets a new parent. A part made inside its parent
        // has no name yet at that moment, so a recorded name means the part was finished first and
        // moved afterwards.
        if (event->type() == QEvent::ParentChange && object->objectName().startsWith(QLatin1String("auth_")))
            names << object->objectName();
        // False lets the event go on to its receiver; the filter only watches.
        return false;
    }
};

// A part moved once made is restyled whole under the application style sheet.
TEST_P(SignInScreenTest, ItsPartsAreMadeInsideTheWidgetsThatShowThem) {
    // Has to exist before open(), since the parts are made while the screen is constructed.
    MovedParts moved;
    open();
    // Makes sure the form was really built; an empty screen would also have moved few parts.
    ASSERT_NE(current(QStringLiteral("auth_login_email")), nullptr);
    // Only the form of the hidden tab is moved into its stack (made inside it, it showed collapsed).
    EXPECT_EQ(moved.names, QStringList{QStringLiteral("auth_register_form")}) << moved.names.join(QLatin1Char(' ')).toStdString();
}

TEST_P(SignInScreenTest, InputsKeepTheirContentsAcrossTabs) {
    // Text is typed on both tabs and read back after switching, which covers both directions of
    // the change.
    open();
    type(QStringLiteral("auth_login_email"), QStringLiteral("keep@x.io"));
    selectTab(1);
    EXPECT_EQ(screen->currentTab(), 1);
    EXPECT_NE(shown(QStringLiteral("auth_register_first_name")), nullptr);
    // The sign-in field still exists on the other tab but is hidden by the stack, so the visible
    // lookup finds none.
    EXPECT_EQ(shown(QStringLiteral("auth_login_email")), nullptr);
    type(QStringLiteral("auth_register_first_name"), QStringLiteral("Sara"));
    saveShot(*screen, QStringLiteral("register_") + QString::fromLatin1(GetParam()));
    selectTab(0);
    EXPECT_EQ(current<design::NuvraTextField>(QStringLiteral("auth_login_email"))->text(), QStringLiteral("keep@x.io"));
    selectTab(1);
    EXPECT_EQ(current<design::NuvraTextField>(QStringLiteral("auth_register_first_name"))->text(), QStringLiteral("Sara"));
}

// The language code doubles as the test's name suffix, which googletest limits to letters, digits
// and underscores; a value such as "en-US" would need converting first.
INSTANTIATE_TEST_SUITE_P(BothDirections, SignInScreenTest, ::testing::Values("ar", "en"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace nuvra

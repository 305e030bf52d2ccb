#include "apps/common/scaffold/nuvra_app_scaffold.h"

#include "apps/common/scaffold/offline_banner.h"
#include "apps/common/scaffold/scaffold_texts.h"
#include "platform/common/async.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/dialogs/nuvra_confirmation_dialog.h"
#include "platform/identity/identity_runtime_test_support.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/logging/log_service.h"
#include "platform/logging/memory_log_sink.h"
#include "platform/network/platform_api_client.h"
#include "platform/routing/service/platform_routing_service.h"
#include "platform/routing/service/quillon_home.h"
#include "platform/theme/appearance/appearance_storage.h"
#include "platform/theme/catalog/theme_resolver.h"
#include "platform/theme/engine/nuvra_theme_engine.h"
#include "platform/theme/provider/default_theme_factory.h"
#include "platform/theme/provider/theme_provider.h"
#include "platform/theme/repository/api_theme_repository.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

namespace nuvra {
namespace {

using identitytest::contextBody;
using identitytest::kContextPath;
using identitytest::kLogoutPath;
using testing::waitUntil;

Json homeContext() {
    Json context = contextBody();
    context["default_route"] = "/nuvra/home";
    context["current_facility"] = Json{{"id", "fac-1"}};
    context["available_facilities"] = Json::array({Json{{"id", "fac-1"}}});
    return context;
}

class Scaffold : public identitytest::IdentityRuntimeFixture {
protected:
    void SetUp() override {
        IdentityRuntimeFixture::SetUp();
        LogService::resetForTesting();
        LogService::addSink(logs);
        PlatformRoutingService::resetForTesting();
        PlatformRoutingService::setPreferenceStore(preferences);
        PlatformRoutingService::setBaseAddress(QUrl(QStringLiteral("file:///opt/nuvra/")));
        PlatformLocalizationEngine::resetForTesting();
        PlatformLocalizationEngine::setPreferenceStore(preferences);
        theme::ThemeDeviceStorage::setStore(preferences);
        backend.on("GET", kContextPath).reply(200, homeContext());
        backend.on("POST", kLogoutPath).reply(200, Json::object());
    }
    void TearDown() override {
        scaffold.reset();
        settle(50);
        theme::ThemeDeviceStorage::setStore(nullptr);
        PlatformLocalizationEngine::resetForTesting();
        PlatformRoutingService::resetForTesting();
        LogService::resetForTesting();
        IdentityRuntimeFixture::TearDown();
    }

    NuvraAppScaffoldParams params() {
        NuvraAppScaffoldParams p;
        p.applicationCode = QStringLiteral("unified");
        p.appTitle = QStringLiteral("Quillon");
        p.screens.signIn = [this](bool registration, std::function<void(const QString&)> onAuthenticated) {
            signIn = std::move(onAuthenticated);
            registrationFirst = registration;
            return named("test_sign_in");
        };
        p.screens.homeLauncher = [this](const Json& context, const ScaffoldCallbacks& callbacks) {
            homeCallbacks = callbacks;
            homeContextSeen = context;
            return named("test_home");
        };
        p.screens.invitationCenter = [](const Json&) { return named("test_invitations"); };
        p.routeBuilder = [](QWidget*, const QString& path, const std::optional<Json>&,
                            const QMap<QString, QString>&, std::function<void()>, std::function<void()>) -> QWidget* {
            return path == QLatin1String("/workspace") ? named("test_workspace") : nullptr;
        };
        p.makeThemeProvider = [this](theme::Brightness brightness, std::optional<QString> family,
                                     std::optional<theme::UserAppearancePreference> preference, double scale) {
            theme::ThemeProviderSettings settings;
            settings.initialBrightness = brightness;
            settings.fontFamily = std::move(family);
            settings.preference = std::move(preference);
            settings.fontScale = scale;
            settings.repository = std::make_shared<theme::ApiThemeRepository>(PlatformApiClient());
            settings.resolver = std::make_shared<theme::ThemeResolver>(theme::DefaultThemeFactory::createDefaultCatalog());
            settings.buildTheme = [this](theme::Brightness b, const theme::CompiledThemePackage& package,
                                         const QString& language, const theme::NuvraThemeEngine::Options& options) {
                if (failThemes) throw std::runtime_error("bad colour #GG0000");
                return theme::NuvraThemeEngine::buildTheme(b, package, language, options);
            };
            return std::make_unique<theme::ThemeProvider>(std::move(settings));
        };
        p.applyTheme = [this](const theme::VisualTheme&) { ++themesApplied; };
        p.exitApplication = [this] { ++exits; };
        return p;
    }

    static QWidget* named(const char* name) {
        auto* widget = new QWidget;
        widget->setObjectName(QString::fromLatin1(name));
        return widget;
    }

    void start(NuvraAppScaffoldParams p) {
        scaffold = std::make_unique<NuvraAppScaffold>(std::move(p));
        QObject::connect(scaffold.get(), &NuvraAppScaffold::screenShown, [this](ScaffoldScreen s) { shown.push_back(s); });
        scaffold->resize(800, 600);
        scaffold->show();
    }
    void start() { start(params()); }

    bool showing(const char* name) const {
        return scaffold->activeScreen() && scaffold->activeScreen()->objectName() == QLatin1String(name);
    }
    bool settledOn(const char* name) {
        return waitUntil([&] { return showing(name) && !scaffold->isLoading(); });
    }

    std::shared_ptr<MemoryLogSink> logs = std::make_shared<MemoryLogSink>();
    std::shared_ptr<MemoryPreferenceStore> preferences = std::make_shared<MemoryPreferenceStore>();
    std::unique_ptr<NuvraAppScaffold> scaffold;
    std::vector<ScaffoldScreen> shown;
    std::function<void(const QString&)> signIn;
    ScaffoldCallbacks homeCallbacks;
    Json homeContextSeen;
    bool failThemes = false;
    bool registrationFirst = false;
    int themesApplied = 0;
    int exits = 0;
};

TEST_F(Scaffold, WithoutASessionSignsInThroughTheLoadingViewToHome) {
    start();
    EXPECT_EQ(scaffold->currentScreen(), ScaffoldScreen::loading);
    EXPECT_EQ(scaffold->activeScreen()->objectName(), QStringLiteral("nuvra_scaffold_loading"));
    ASSERT_TRUE(settledOn("test_sign_in"));
    EXPECT_EQ(hits("GET", kContextPath), 0);
    ASSERT_TRUE(signIn);

    establish();
    shown.clear();
    signIn(QStringLiteral("u1"));
    ASSERT_TRUE(settledOn("test_home"));
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), ScaffoldScreen::loading);
    EXPECT_EQ(scaffold->currentScreen(), ScaffoldScreen::homeLauncher);
    EXPECT_EQ(homeContextSeen["status"], "SUCCESS");
    EXPECT_GE(logs->count(LogLevel::info, QStringLiteral("[ROUTING_ENGINE] [unified] Context resolved → route=/nuvra/home")),
              1);
}

TEST_F(Scaffold, StartsWithFontScaleOneWithoutABootPreference) {
    establish();
    start();
    ASSERT_TRUE(settledOn("test_home"));
    EXPECT_DOUBLE_EQ(scaffold->themeProvider().fontScale(), 1.0);
    scaffold.reset();
    NuvraAppScaffoldParams p = params();
    p.initialFontScale = 1.25;
    start(std::move(p));
    ASSERT_TRUE(settledOn("test_home"));
    EXPECT_DOUBLE_EQ(scaffold->themeProvider().fontScale(), 1.25);
}

TEST_F(Scaffold, AThemeFailureKeepsThePreviousThemeAndFinishesTheRebuild) {
    Json context = homeContext();
    context["appearance"] = Json{{"policy", {{"brightness_mode", "DARK"}}}};
    backend.clearRoutes();
    backend.on("GET", kContextPath).reply(200, context);
    establish();
    start();
    const auto before = scaffold->themeProvider().sharedTheme();
    failThemes = true;
    ASSERT_TRUE(settledOn("test_home"));
    EXPECT_EQ(scaffold->themeProvider().sharedTheme(), before);
    EXPECT_EQ(logs->count(LogLevel::warning, QStringLiteral("keeping the previous theme")), 1);

    // Launch and facility activation re-theme the same way.
    scaffold->navigateToRoute(QStringLiteral("/platform/invitations"));
    ASSERT_TRUE(settledOn("test_invitations"));
    ASSERT_TRUE(homeCallbacks.onFacilityActivated);
    homeCallbacks.onFacilityActivated();
    ASSERT_TRUE(settledOn("test_home"));
    EXPECT_TRUE(scaffold->routeHistory().isEmpty());
    fireAndForget(homeCallbacks.onApplicationLaunched(QStringLiteral("/workspace"), QStringLiteral("org-1"),
                                                      QStringLiteral("fac-1"), QStringLiteral(" laboratory ")));
    ASSERT_TRUE(settledOn("test_workspace"));
    EXPECT_EQ(logs->count(LogLevel::warning, QStringLiteral("keeping the previous theme")), 3);
    EXPECT_EQ(scaffold->themeProvider().sharedTheme(), before);
    EXPECT_EQ(PlatformRoutingService::activeFacilityId(), QStringLiteral("fac-1"));
}

TEST_F(Scaffold, LogoutReturnsToSignInWithoutRaisingAuthenticationRequired) {
    establish();
    start();
    ASSERT_TRUE(settledOn("test_home"));
    int raised = 0;
    QObject::connect(&runtime().authenticationRequiredNotifier, &NotifierSignal::changed, [&] {
        if (runtime().authenticationRequiredNotifier.value()) ++raised;
    });

    scaffold->navigateToRoute(QStringLiteral("/platform/invitations"));
    ASSERT_TRUE(settledOn("test_invitations"));
    homeCallbacks.onLogout();
    ASSERT_TRUE(settledOn("test_sign_in"));
    EXPECT_EQ(raised, 0);

    EXPECT_EQ(hits("POST", kLogoutPath), 1);
    EXPECT_FALSE(PlatformRoutingService::activeUserId().has_value());
    EXPECT_EQ((*scaffold->platformContext())["status"], "UNAUTHENTICATED");
    EXPECT_EQ(scaffold->targetRoute(), QStringLiteral("/nuvra/home"));
    EXPECT_TRUE(scaffold->routeHistory().isEmpty());
    EXPECT_FALSE(scaffold->isAuthenticating());
}

TEST_F(Scaffold, AuthenticationRequiredShowsSignInAndBackThenAsksToClose) {
    establish();
    start();
    ASSERT_TRUE(settledOn("test_home"));
    runtime().authenticationRequiredNotifier.setValue(true);
    ASSERT_TRUE(settledOn("test_sign_in"));
    EXPECT_TRUE(scaffold->isAuthenticating());
    EXPECT_EQ(scaffold->targetRoute(), QStringLiteral("/auth"));
    EXPECT_GE(logs->count(LogLevel::warning, QStringLiteral("sign-in required")), 1);

    QTest::keyClick(scaffold->activeScreen(), Qt::Key_Left, Qt::AltModifier);
    design::NuvraConfirmationDialog* dialog = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (dialog = scaffold->findChild<design::NuvraConfirmationDialog*>()) != nullptr; }));
    dialog->confirmButton()->click();
    ASSERT_TRUE(waitUntil([&] { return exits == 1; }));
}

TEST_F(Scaffold, SystemBackWalksTheHistoryAndAsksBeforeClosingOnHome) {
    establish();
    start();
    ASSERT_TRUE(settledOn("test_home"));
    homeCallbacks.onNavigate(QStringLiteral("/workspace"));
    ASSERT_TRUE(settledOn("test_workspace"));
    homeCallbacks.onNavigate(QStringLiteral("/platform/invitations"));
    ASSERT_TRUE(settledOn("test_invitations"));
    EXPECT_EQ(scaffold->routeHistory(), (QStringList{"/nuvra/home", "/workspace"}));

    QTest::keyClick(scaffold->activeScreen(), Qt::Key_Escape);
    ASSERT_TRUE(settledOn("test_workspace"));
    QMouseEvent back(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::BackButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(scaffold->activeScreen(), &back);
    ASSERT_TRUE(settledOn("test_home"));

    QTest::keyClick(scaffold->activeScreen(), Qt::Key_Escape);
    design::NuvraConfirmationDialog* dialog = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (dialog = scaffold->findChild<design::NuvraConfirmationDialog*>()) != nullptr; }));
    const CloseApplicationTexts texts = closeApplicationTexts(PlatformLocalizationEngine::currentLanguage());
    EXPECT_EQ(dialog->titleLabel()->text(), texts.title);
    dialog->cancelButton()->click();
    ASSERT_TRUE(waitUntil([&] { return scaffold->findChild<design::NuvraConfirmationDialog*>() == nullptr; }));
    EXPECT_EQ(exits, 0);
    EXPECT_TRUE(showing("test_home"));

    // A workspace reached without history goes home instead of asking.
    scaffold->navigateToRoute(QStringLiteral("/workspace"));
    ASSERT_TRUE(settledOn("test_workspace"));
    returnToQuillonHome();
    ASSERT_TRUE(settledOn("test_home"));
    EXPECT_TRUE(scaffold->routeHistory().isEmpty());
}

TEST_F(Scaffold, ACachedContextShowsTheOfflineBannerWhoseButtonReconnects) {
    Json cached = homeContext();
    cached["offline_cached"] = true;
    backend.clearRoutes();
    backend.on("GET", kContextPath).reply(200, cached);
    establish();
    start();
    ASSERT_TRUE(settledOn("test_home"));
    ASSERT_NE(scaffold->offlineBanner(), nullptr);
    EXPECT_EQ(scaffold->offlineBanner()->message(),
              offlineBannerTexts(PlatformLocalizationEngine::currentLanguage()).message);
    testing::runTask(PlatformLocalizationEngine::setLanguage(QStringLiteral("tr")));
    ASSERT_TRUE(waitUntil([&] {
        return scaffold->offlineBanner() &&
               scaffold->offlineBanner()->message() == QStringLiteral("Şu anda çevrimdışı modda çalışılıyor");
    }));
    EXPECT_EQ(scaffold->offlineBanner()->reconnectButton()->params().label, QStringLiteral("Yeniden Bağlan"));
    const int before = hits("GET", kContextPath);
    scaffold->offlineBanner()->reconnectButton()->click();
    ASSERT_TRUE(waitUntil([&] { return hits("GET", kContextPath) == before + 1 && !scaffold->isLoading(); }));

    backend.clearRoutes();
    backend.on("GET", kContextPath).reply(200, homeContext());
    homeCallbacks.onRefreshContext();
    ASSERT_TRUE(waitUntil([&] { return scaffold->offlineBanner() == nullptr && !scaffold->isLoading(); }));
}

TEST_F(Scaffold, ALanguageChangeMakesTheScreenAgainInItsDirection) {
    establish();
    start();
    ASSERT_TRUE(settledOn("test_home"));
    for (const char* language : {"en", "ar"}) {
        SCOPED_TRACE(language);
        const QPointer<QWidget> before = scaffold->activeScreen();
        testing::runTask(PlatformLocalizationEngine::setLanguage(QString::fromLatin1(language)));
        ASSERT_TRUE(waitUntil([&] { return before.isNull() && showing("test_home"); }));
        EXPECT_EQ(QGuiApplication::layoutDirection(),
                  QLatin1String(language) == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight);
        EXPECT_EQ(QLocale().name().left(2), QString::fromLatin1(language));
    }
}

TEST_F(Scaffold, AStartParameterAsksForTheSignInScreenAndBackAsksToClose) {
    PlatformRoutingService::setBaseAddress(QUrl(QStringLiteral("file:///opt/nuvra/?screen=register")));
    start();
    EXPECT_EQ(scaffold->currentScreen(), ScaffoldScreen::explicitSignIn);
    ASSERT_TRUE(settledOn("test_sign_in"));
    EXPECT_EQ(scaffold->currentScreen(), ScaffoldScreen::explicitSignIn);
    EXPECT_TRUE(scaffold->isAuthenticating());
    EXPECT_TRUE(registrationFirst);
    QTest::keyClick(scaffold->activeScreen(), Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return scaffold->findChild<design::NuvraConfirmationDialog*>() != nullptr; }));
}

TEST_F(Scaffold, TheLastResolutionStartedWins) {
    establish();
    start();
    ASSERT_TRUE(settledOn("test_home"));
    Json first = homeContext();
    first["default_route"] = "/platform/invitations";
    backend.clearRoutes();
    backend.on("GET", kContextPath).replySequence(
        {testing::ScriptedResponse::json(200, first).withDelay(400), testing::ScriptedResponse::json(200, homeContext())});
    homeCallbacks.onRefreshContext();
    ASSERT_TRUE(waitUntil([&] { return hits("GET", kContextPath) >= 1; }));
    homeCallbacks.onRefreshContext();
    ASSERT_TRUE(waitUntil([&] { return hits("GET", kContextPath) >= 2 && !scaffold->isLoading(); }));
    // The slow first answer arrives last and is dropped.
    waitUntil([] { return false; }, std::chrono::milliseconds(600));
    EXPECT_EQ(scaffold->targetRoute(), QStringLiteral("/nuvra/home"));
    EXPECT_TRUE(showing("test_home"));
}

}  // namespace
}  // namespace nuvra

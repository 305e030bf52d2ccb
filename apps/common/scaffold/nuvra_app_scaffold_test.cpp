/*
 * Runs a complete application view against a scripted backend and checks which screen, route,
 * theme and stacked page it ends on after sign-in, navigation, back keys, logout and setting
 * changes. A base fixture supplies stub screens, in-memory stores and captured callbacks; the
 * derived fixtures add a routed page, then a workspace with a shell back stack, or real theming
 * and a live catalog. A test usually scripts replies, establishes a session, starts the view and
 * waits until a named screen is shown and loading is over. Routing, localization, theme storage
 * and the leave guard hold state shared by the process, so setup and teardown reset them and the
 * view is destroyed before they are.
 */
#include "apps/common/scaffold/nuvra_app_scaffold.h"

#include "apps/common/scaffold/offline_banner.h"
#include "apps/common/scaffold/scaffold_test_tasks.h"
#include "apps/common/scaffold/scaffold_texts.h"
#include "platform/common/async.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/dialogs/nuvra_confirmation_dialog.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/support/design_services.h"
#include "platform/design_system/support/plain_text_label.h"
#include "platform/identity/identity_runtime_test_support.h"
#include "platform/localization/catalog_store.h"
#include "platform/localization/localization_extension.h"
#include "platform/localization/localization_test_support.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/logging/log_service.h"
#include "platform/logging/memory_log_sink.h"
#include "platform/navigation/leave_guard.h"
#include "platform/network/platform_api_client.h"
#include "platform/notifications/notification_center_service.h"
#include "platform/notifications/ui/notification_panel_overlay.h"
#include "platform/routing/module_route_registry.h"
#include "platform/routing/service/platform_routing_service.h"
#include "platform/routing/service/quillon_home.h"
#include "platform/tasks/my_work/my_work_application_context.h"
#include "platform/theme/appearance/appearance_storage.h"
#include "platform/theme/applier/visual_theme_applier.h"
#include "platform/theme/applier/visual_theme_palette.h"
#include "platform/theme/catalog/theme_resolver.h"
#include "platform/theme/engine/nuvra_theme_engine.h"
#include "platform/theme/provider/default_theme_factory.h"
#include "platform/theme/provider/theme_provider.h"
#include "platform/theme/repository/api_theme_repository.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleFactory>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

namespace nuvra {
namespace {

using identitytest::contextBody;
using identitytest::kContextPath;
using identitytest::kLogoutPath;
using scaffoldtest::noteWhenDone;
using testing::waitUntil;

// A context with one facility that is already the current one, which is what leads to the home
// launcher. Erasing the current facility and offering two instead leads to the facility switcher,
// as a later test does.
Json homeContext() {
    Json context = contextBody();
    context["default_route"] = "/nuvra/home";
    context["current_facility"] = Json{{"id", "fac-1"}};
    context["available_facilities"] = Json::array({Json{{"id", "fac-1"}}});
    return context;
}

// Base of every fixture here. It stores the callbacks the view hands to its screens, so a test can
// act as the sign-in screen or the home launcher by calling them directly.
class Scaffold : public identitytest::IdentityRuntimeFixture {
protected:
    void SetUp() override {
        IdentityRuntimeFixture::SetUp();
        LogService::resetForTesting();
        LogService::addSink(logs);
        PlatformRoutingService::resetForTesting();
        // The same in-memory store serves routing, localization and theme storage, so a preference
        // written during a test lives no longer than its fixture.
        PlatformRoutingService::setPreferenceStore(preferences);
        // This address carries no query. A test that wants start parameters such as
        // ?screen=register replaces it before the view is built, because they already show in the
        // state right after start().
        PlatformRoutingService::setBaseAddress(QUrl(QStringLiteral("file:///opt/nuvra/")));
        PlatformLocalizationEngine::resetForTesting();
        PlatformLocalizationEngine::setPreferenceStore(preferences);
        theme::ThemeDeviceStorage::setStore(preferences);
        // Default replies for a signed-in person. Tests that need another context call
        // clearRoutes() first and then register their own answer; that also drops the logout
        // reply, so a test that logs out keeps these defaults.
        backend.on("GET", kContextPath).reply(200, homeContext());
        backend.on("POST", kLogoutPath).reply(200, Json::object());
    }
    void TearDown() override {
        // The view goes first, while the services it uses still stand. The event loop then runs
        // for a moment so that deferred deletions and tasks already under way finish before those
        // services are reset.
        scaffold.reset();
        settle(50);
        theme::ThemeDeviceStorage::setStore(nullptr);
        PlatformLocalizationEngine::resetForTesting();
        PlatformRoutingService::resetForTesting();
        LogService::resetForTesting();
        IdentityRuntimeFixture::TearDown();
    }

    // Builds parameters whose screens are stubs and whose effects are counted instead of carried
    // out. The lambdas capture the fixture, so a test can change a flag such as failThemes after
    // the view has started.
    NuvraAppScaffoldParams params() {
        NuvraAppScaffoldParams p;
        p.applicationCode = QStringLiteral("unified");
        p.appTitle = QStringLiteral("Quillon");
        p.screens.signIn = [this](QWidget*, bool registration, std::function<void(const QString&)> onAuthenticated) {
            // Calling the stored function later plays the part of a person finishing the sign-in
            // form.
            signIn = std::move(onAuthenticated);
            registrationFirst = registration;
            return named("test_sign_in");
        };
        p.screens.homeLauncher = [this](QWidget*, const Json& context, const ScaffoldCallbacks& callbacks) {
            // The copy stays usable after the home stub has gone, which lets tests log out, launch
            // or activate a facility while another screen is showing.
            homeCallbacks = callbacks;
            homeContextSeen = context;
            return named("test_home");
        };
        p.screens.invitationCenter = [](const Json&) { return named("test_invitations"); };
        p.routeBuilder = [](const ScaffoldRouteRequest& request) -> QWidget* {
            // A null result says that no workspace answers the route; the view then lands on home
            // with a message.
            return request.path == QLatin1String("/workspace") ? named("test_workspace") : nullptr;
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
            settings.buildTheme = [this](theme::Brightness b, const theme::CompiledThemePackage& package, const QString& language,
                                         const theme::NuvraThemeEngine::Options& options) {
                // Checked on each build and not when the parameters are made. The theme built in
                // the constructor therefore succeeds, and one built after a test sets the flag
                // throws.
                if (failThemes) throw std::runtime_error("bad colour #GG0000");
                return theme::NuvraThemeEngine::buildTheme(b, package, language, options);
            };
            return std::make_unique<theme::ThemeProvider>(std::move(settings));
        };
        // Counting instead of applying leaves the palette, font and style of the shared
        // QApplication alone. The theme fixtures replace this with the real applier and restore
        // the look afterwards.
        p.applyTheme = [this](const theme::VisualTheme&) { ++themesApplied; };
        // Counts the request to quit, so the test process keeps running and can check that it was
        // made.
        p.exitApplication = [this] { ++exits; };
        return p;
    }

    // The object name is the identity of a stub: showing() compares it, so each stub needs a name
    // of its own. The widget is made without a parent.
    static QWidget* named(const char* name) {
        auto* widget = new QWidget;
        widget->setObjectName(QString::fromLatin1(name));
        return widget;
    }

    // Builds and shows the view. The signal is connected after construction, so a screen announced
    // inside the constructor is not recorded. The list is never emptied here and keeps growing
    // when one test starts several views.
    void start(NuvraAppScaffoldParams p) {
        // The new view is constructed before the assignment destroys an old one. Tests that start
        // twice call scaffold.reset() first, so that two views never share the process-wide
        // services.
        scaffold = std::make_unique<NuvraAppScaffold>(std::move(p));
        QObject::connect(scaffold.get(), &NuvraAppScaffold::screenShown, [this](ScaffoldScreen s) { shown.push_back(s); });
        scaffold->resize(800, 600);
        scaffold->show();
    }
    void start() { start(params()); }

    // False while no screen exists, so it can be polled at any moment.
    bool showing(const char* name) const {
        return scaffold->activeScreen() && scaffold->activeScreen()->objectName() == QLatin1String(name);
    }
    // Both conditions matter: a refresh for the same person keeps the old screen up while the
    // context loads, so the name alone could match too early. It returns at once when the state
    // already holds, so it proves an arrival only if another screen was showing before.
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

// Start without a session, sign in, reach home. The first two checks run before the event loop
// turns, which shows that the loading view is there as soon as the view is built.
TEST_F(Scaffold, WithoutASessionSignsInThroughTheLoadingViewToHome) {
    start();
    EXPECT_EQ(scaffold->currentScreen(), ScaffoldScreen::loading);
    EXPECT_EQ(scaffold->activeScreen()->objectName(), QStringLiteral("nuvra_scaffold_loading"));
    ASSERT_TRUE(settledOn("test_sign_in"));
    // Without a session the backend is not asked for a context at all.
    EXPECT_EQ(hits("GET", kContextPath), 0);
    ASSERT_TRUE(signIn);

    establish();
    // Emptied so that the first entry afterwards is the first screen made after signing in. It has
    // to be the loading view, which proves that home did not replace the sign-in form directly.
    shown.clear();
    signIn(QStringLiteral("u1"));
    ASSERT_TRUE(settledOn("test_home"));
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), ScaffoldScreen::loading);
    EXPECT_EQ(scaffold->currentScreen(), ScaffoldScreen::homeLauncher);
    EXPECT_EQ(homeContextSeen["status"], "SUCCESS");
    EXPECT_GE(logs->count(LogLevel::info, QStringLiteral("[ROUTING_ENGINE] [unified] Context resolved → route=/nuvra/home")), 1);
}

// Two views in one test: with no initial scale the provider reports 1.0, and an initial scale of
// 1.25 arrives there unchanged.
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

// Counts the moves of a widget to another parent after it was made.
class ParentChanges : public QObject {
public:
    // Installed after the widget was made, so the parent given to its constructor is not counted.
    // As a child of the watched widget the counter dies with it, and its pointer must not be read
    // once the screen may be gone.
    explicit ParentChanges(QWidget* widget) : QObject(widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::ParentChange) ++count;
        // False lets the event go on to the widget; the counter only observes.
        return false;
    }
};

// Screens that use the host they are given as parent must stay there: the host is the page host
// itself and no ParentChange event follows. A move after creation would raise the counter above 0.
TEST_F(Scaffold, TheStartScreensAreMadeInThePageHostAndNeverMoved) {
    std::vector<QWidget*> hosts;
    std::vector<ParentChanges*> moves;
    auto makeIn = [&](QWidget* host, const char* name) {
        hosts.push_back(host);
        auto* screen = new QWidget(host);
        screen->setObjectName(QString::fromLatin1(name));
        moves.push_back(new ParentChanges(screen));
        return screen;
    };
    NuvraAppScaffoldParams p = params();
    p.screens.signIn = [&](QWidget* host, bool, std::function<void(const QString&)> onAuthenticated) {
        signIn = std::move(onAuthenticated);
        return makeIn(host, "test_sign_in");
    };
    p.screens.homeLauncher = [&](QWidget* host, const Json&, const ScaffoldCallbacks&) { return makeIn(host, "test_home"); };
    start(std::move(p));
    ASSERT_TRUE(settledOn("test_sign_in"));
    EXPECT_EQ(scaffold->activeScreen()->parentWidget(), scaffold->pageHost());
    EXPECT_EQ(moves.back()->count, 0);
    establish();
    signIn(QStringLiteral("u1"));
    ASSERT_TRUE(settledOn("test_home"));
    EXPECT_EQ(scaffold->activeScreen()->parentWidget(), scaffold->pageHost());

    // Exactly two factory calls, one for sign-in and one for home. A screen built twice on the way
    // would make this 3 or more.
    ASSERT_EQ(hosts.size(), 2U);
    for (QWidget* host : hosts) EXPECT_EQ(host, scaffold->pageHost());
    // The home screen is still up; the sign-in screen may be gone by now.
    EXPECT_EQ(moves.back()->count, 0);
}

// The app parameter of the start route names the application. "%20lab.core%20" decodes to "
// lab.core " and is trimmed to "lab.core", while an empty value counts as no application, the same
// as an absent one.
TEST_F(Scaffold, TheApplicationContextComesFromTheStartRoute) {
    struct Row {
        const char* route;
        std::optional<QString> expected;
    };
    for (const Row& row : {Row{"/nuvra/home?app=%20lab.core%20", QStringLiteral("lab.core")},
                           Row{"/nuvra/home?app=", std::nullopt}, Row{"/nuvra/home", std::nullopt}}) {
        // The resolver is static and stays in place after the view that set it. Clearing it before
        // each row keeps one row's answer from passing for the next one's.
        MyWorkApplicationContext::resolver = {};
        NuvraAppScaffoldParams p = params();
        p.defaultRoute = QString::fromLatin1(row.route);
        start(std::move(p));
        EXPECT_EQ(MyWorkApplicationContext::current(), row.expected) << row.route;
        scaffold.reset();
    }
    MyWorkApplicationContext::resolver = {};
}

TEST_F(Scaffold, WithoutOneInTheStartRouteTheApplicationContextComesFromTheStartQuery) {
    struct Row {
        const char* address;
        const char* route;
        std::optional<QString> expected;
    };
    for (const Row& row : {Row{"file:///opt/nuvra/?app=lab.query", "/nuvra/home", QStringLiteral("lab.query")},
                           Row{"file:///opt/nuvra/?app=lab.query", "/nuvra/home?app=lab.route", QStringLiteral("lab.route")},
                           Row{"file:///opt/nuvra/", "/nuvra/home", std::nullopt}}) {
        MyWorkApplicationContext::resolver = {};
        // Has to come before start(), since the expected application is checked right after it
        // with no wait in between.
        PlatformRoutingService::setBaseAddress(QUrl(QString::fromLatin1(row.address)));
        NuvraAppScaffoldParams p = params();
        p.defaultRoute = QString::fromLatin1(row.route);
        start(std::move(p));
        EXPECT_EQ(MyWorkApplicationContext::current(), row.expected) << row.address << " " << row.route;
        scaffold.reset();
    }
    MyWorkApplicationContext::resolver = {};
    PlatformRoutingService::setBaseAddress(QUrl(QStringLiteral("file:///opt/nuvra/")));
}

// A theme that cannot be built must not stop the view from reaching its screen. The context asks
// for a dark theme, so resolving it leads to a build, and that build throws.
TEST_F(Scaffold, AThemeFailureKeepsThePreviousThemeAndFinishesTheRebuild) {
    Json context = homeContext();
    context["appearance"] = Json{{"policy", {{"brightness_mode", "DARK"}}}};
    backend.clearRoutes();
    backend.on("GET", kContextPath).reply(200, context);
    establish();
    start();
    // Taken after the constructor built its theme but before the event loop runs. The flag set
    // next therefore hits only the theming that follows the context reply.
    const auto before = scaffold->themeProvider().sharedTheme();
    failThemes = true;
    ASSERT_TRUE(settledOn("test_home"));
    // Compares shared pointers, so the very same theme object must still be in use and not merely
    // one that looks equal.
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
    // One warning for the first context, one for the facility activation and one for the launch
    // make 3. Plain navigation to the invitations in between adds none.
    EXPECT_EQ(logs->count(LogLevel::warning, QStringLiteral("keeping the previous theme")), 3);
    EXPECT_EQ(scaffold->themeProvider().sharedTheme(), before);
    EXPECT_EQ(PlatformRoutingService::activeFacilityId(), QStringLiteral("fac-1"));
}

// Logging out on purpose ends on the sign-in screen without the signal that stands for a lost
// session. It starts from a second screen so that the reset of the route to home can be seen too.
TEST_F(Scaffold, LogoutReturnsToSignInWithoutRaisingAuthenticationRequired) {
    establish();
    start();
    ASSERT_TRUE(settledOn("test_home"));
    int raised = 0;
    QObject::connect(&runtime().authenticationRequiredNotifier, &NotifierSignal::changed, [&] {
        // Counts only changes to true, so a reset of the notifier to false would not look like a
        // raised demand for sign-in.
        if (runtime().authenticationRequiredNotifier.value()) ++raised;
    });

    scaffold->navigateToRoute(QStringLiteral("/platform/invitations"));
    ASSERT_TRUE(settledOn("test_invitations"));
    homeCallbacks.onLogout();
    ASSERT_TRUE(settledOn("test_sign_in"));
    EXPECT_EQ(raised, 0);

    EXPECT_EQ(hits("POST", kLogoutPath), 1);
    EXPECT_FALSE(PlatformRoutingService::activeUserId().has_value());
    // After logout the view still holds a context, one whose status says nobody is signed in, so
    // the optional is set and can be dereferenced.
    EXPECT_EQ((*scaffold->platformContext())["status"], "UNAUTHENTICATED");
    EXPECT_EQ(scaffold->targetRoute(), QStringLiteral("/nuvra/home"));
    EXPECT_TRUE(scaffold->routeHistory().isEmpty());
    EXPECT_FALSE(scaffold->isAuthenticating());
}

// The launched application names the inbox's calls, and belongs to its person:
// the next account starts on its own route with no application named.
TEST_F(Scaffold, ALaunchNamesTheApplicationAndTheNextAccountStartsAfresh) {
    MyWorkApplicationContext::resolver = {};
    establish();
    start();
    ASSERT_TRUE(settledOn("test_home"));
    EXPECT_EQ(MyWorkApplicationContext::current(), std::nullopt);
    testing::runTask(homeCallbacks.onApplicationLaunched(QStringLiteral("/workspace"), QStringLiteral("org-1"),
                                                         QStringLiteral("fac-1"), QStringLiteral(" laboratory.construction ")));
    ASSERT_TRUE(settledOn("test_workspace"));
    EXPECT_EQ(MyWorkApplicationContext::current(), QStringLiteral("laboratory.construction"));
    // A refresh for the same person keeps the launched application's workspace.
    testing::runTask(scaffold->resolvePlatformRoute());
    // The backend still answers with default_route "/nuvra/home". The shell route therefore comes
    // from the launched application's code, which outranks the default of the context as long as
    // the person stays the same.
    EXPECT_EQ(scaffold->targetRoute(), QStringLiteral("/laboratory/shell"));

    homeCallbacks = {};
    testing::runTask(scaffold->handleLogout());
    ASSERT_TRUE(settledOn("test_sign_in"));
    EXPECT_EQ(MyWorkApplicationContext::current(), std::nullopt);

    // Sets up the session of another user before the sign-in callback reports it, so the
    // resolution that follows belongs to u2.
    signInAs("u2", "ten-1");
    signIn(QStringLiteral("u2"));
    ASSERT_TRUE(settledOn("test_home"));
    EXPECT_EQ(scaffold->targetRoute(), QStringLiteral("/nuvra/home")) << "not the previous account's workspace";
    EXPECT_EQ(MyWorkApplicationContext::current(), std::nullopt);
    // The view is destroyed before its resolver is cleared, because the resolver is static and
    // would otherwise still answer in later tests.
    scaffold.reset();
    MyWorkApplicationContext::resolver = {};
}

// Raises the notifier directly, as a lost session would. Back on the sign-in screen offers to
// close the application and does not return to home.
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

// Walks home, workspace, invitations and back again, using Escape for one step and the mouse's
// back button for the next. When the history is used up, back on home asks before closing.
TEST_F(Scaffold, SystemBackWalksTheHistoryAndAsksBeforeClosingOnHome) {
    establish();
    start();
    ASSERT_TRUE(settledOn("test_home"));
    homeCallbacks.onNavigate(QStringLiteral("/workspace"));
    ASSERT_TRUE(settledOn("test_workspace"));
    homeCallbacks.onNavigate(QStringLiteral("/platform/invitations"));
    ASSERT_TRUE(settledOn("test_invitations"));
    // The history holds the routes that were left, oldest first, and not the one showing. Back
    // takes the last entry: /workspace first, then /nuvra/home.
    EXPECT_EQ(scaffold->routeHistory(), (QStringList{"/nuvra/home", "/workspace"}));

    QTest::keyClick(scaffold->activeScreen(), Qt::Key_Escape);
    ASSERT_TRUE(settledOn("test_workspace"));
    // A release event names the button that changed, while the set of buttons still held is empty.
    // This event alone, without a press before it, is enough to go back.
    QMouseEvent back(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::BackButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(scaffold->activeScreen(), &back);
    ASSERT_TRUE(settledOn("test_home"));

    QTest::keyClick(scaffold->activeScreen(), Qt::Key_Escape);
    design::NuvraConfirmationDialog* dialog = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (dialog = scaffold->findChild<design::NuvraConfirmationDialog*>()) != nullptr; }));
    const CloseApplicationTexts texts = closeApplicationTexts(PlatformLocalizationEngine::currentLanguage());
    EXPECT_EQ(dialog->titleLabel()->text(), texts.title);
    dialog->cancelButton()->click();
    // Waits until the dialog object is gone and not merely hidden, so the checks that follow see
    // the state after the answer was handled.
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

// A route that no workspace answers lands on home with a message; home's own routes say nothing.
TEST_F(Scaffold, ARouteWithoutAWorkspaceLandsHomeAndSaysSo) {
    establish();
    start();
    ASSERT_TRUE(settledOn("test_home"));
    design::NuvraToastHost* host = design::NuvraToastHost::of(scaffold.get());
    ASSERT_NE(host, nullptr);
    // One of home's own routes, so it shows the launcher without any message.
    scaffold->navigateToRoute(QStringLiteral("/platform/launcher"));
    ASSERT_TRUE(settledOn("test_home"));
    EXPECT_EQ(host->current(), nullptr);

    scaffold->navigateToRoute(QStringLiteral("/no-such-workspace"));
    ASSERT_TRUE(settledOn("test_home"));
    ASSERT_TRUE(waitUntil([&] { return host->current() != nullptr && host->current()->isVisible(); }));
    EXPECT_EQ(host->current()->message(), nuvra::tr("workspaceNotAvailable", {}, "platform.identity"));
    // Guards the comparison above: a lookup that handed back its own key would satisfy that one on
    // both sides.
    EXPECT_NE(host->current()->message(), QStringLiteral("workspaceNotAvailable"));
}

// A context marked offline_cached brings up the banner, a language change rewrites it in place,
// its button asks the backend again, and a context without the mark takes it away.
TEST_F(Scaffold, ACachedContextShowsTheOfflineBannerWhoseButtonReconnects) {
    Json cached = homeContext();
    cached["offline_cached"] = true;
    backend.clearRoutes();
    backend.on("GET", kContextPath).reply(200, cached);
    establish();
    start();
    ASSERT_TRUE(settledOn("test_home"));
    ASSERT_NE(scaffold->offlineBanner(), nullptr);
    EXPECT_EQ(scaffold->offlineBanner()->message(), offlineBannerTexts(PlatformLocalizationEngine::currentLanguage()).message);
    testing::runTask(PlatformLocalizationEngine::setLanguage(QStringLiteral("tr")));
    ASSERT_TRUE(waitUntil([&] {
        // The banner is held by a guarded pointer and can be null while polling, so it is tested
        // before its text is read.
        return scaffold->offlineBanner() &&
               scaffold->offlineBanner()->message() == QStringLiteral("Şu anda çevrimdışı modda çalışılıyor");
    }));
    EXPECT_EQ(scaffold->offlineBanner()->reconnectButton()->params().label, QStringLiteral("Yeniden Bağlan"));
    // The count is taken just before the click, so the wait accepts exactly one new request. The
    // reply is still the cached context, which is why the banner is not expected to vanish here.
    const int before = hits("GET", kContextPath);
    scaffold->offlineBanner()->reconnectButton()->click();
    ASSERT_TRUE(waitUntil([&] { return hits("GET", kContextPath) == before + 1 && !scaffold->isLoading(); }));

    backend.clearRoutes();
    backend.on("GET", kContextPath).reply(200, homeContext());
    homeCallbacks.onRefreshContext();
    ASSERT_TRUE(waitUntil([&] { return scaffold->offlineBanner() == nullptr && !scaffold->isLoading(); }));
}

// Screens' toasts show over the window the view is shown in, as the program embeds it.
TEST_F(Scaffold, ToastsOfItsScreensShowInItsWindow) {
    establish();
    QWidget window;
    scaffold = std::make_unique<NuvraAppScaffold>(params());
    // Moving the view into another window after construction changes what window() returns. The
    // toast has to follow, which the comparison with the outer window checks.
    scaffold->setParent(&window);
    // The window gives the view back before it goes, so only the fixture deletes it.
    const auto giveBack = qScopeGuard([&] {
        if (scaffold) scaffold->setParent(nullptr);
    });
    window.resize(800, 600);
    window.show();
    ASSERT_TRUE(settledOn("test_home"));
    design::NuvraToast* toast =
        design::NuvraSnackBar::show(scaffold->activeScreen(), design::NuvraSnackBarType::error, QStringLiteral("refused"));
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->window(), &window);
    EXPECT_TRUE(toast->isVisible());
    EXPECT_EQ(toast->message(), QStringLiteral("refused"));
}

// A "keep me signed in" session the keyring refuses: the person is told, in
// the current language, that it will not survive a restart.
TEST_F(Scaffold, ASessionTheKeyringRefusesIsToldInTheCurrentLanguage) {
    start();
    ASSERT_TRUE(settledOn("test_sign_in"));
    // Makes the store refuse writes, so a session can be established but not kept.
    store->setWritesFail(true);
    QStringList texts;
    // Each pass sets the language first and establishes a session again, which raises a new toast.
    // Collecting the texts shows that the four languages give four different messages.
    for (const char* language : {"en", "ar", "ku", "tr"}) {
        SCOPED_TRACE(language);
        testing::runTask(PlatformLocalizationEngine::setLanguage(QString::fromLatin1(language)));
        establish();
        design::NuvraToastHost* host = design::NuvraToastHost::of(scaffold.get());
        ASSERT_NE(host, nullptr);
        ASSERT_TRUE(waitUntil([&] { return host->current() != nullptr && host->current()->isVisible(); }));
        const QString text = host->current()->message();
        EXPECT_EQ(text, nuvra::tr("sessionNotKeptAfterRestart", {}, "platform.identity"));
        EXPECT_NE(text, QStringLiteral("sessionNotKeptAfterRestart"));
        EXPECT_FALSE(texts.contains(text));
        texts << text;
        // Hidden before the next pass; otherwise the wait there would be met by the toast of the
        // previous language.
        host->hideCurrent();
    }
    // The refusal costs only the persistence: the access token is still there for the running
    // program.
    EXPECT_EQ(runtime().accessToken(), QStringLiteral("a1"));

    // Raised in Arabic and still shown when the interface turns English: it speaks English.
    testing::runTask(PlatformLocalizationEngine::setLanguage(QStringLiteral("ar")));
    establish();
    design::NuvraToastHost* host = design::NuvraToastHost::of(scaffold.get());
    ASSERT_TRUE(waitUntil([&] { return host->current() != nullptr && host->current()->isVisible(); }));
    const QString arabic = host->current()->message();
    testing::runTask(PlatformLocalizationEngine::setLanguage(QStringLiteral("en")));
    // No new session is established after the switch, so a text that is now English must belong to
    // the toast already on show.
    ASSERT_NE(host->current(), nullptr);
    EXPECT_EQ(host->current()->message(), nuvra::tr("sessionNotKeptAfterRestart", {}, "platform.identity"));
    EXPECT_NE(host->current()->message(), arabic);
    host->hideCurrent();

    // A keyring that stores says nothing.
    store->setWritesFail(false);
    design::NuvraToastHost::of(scaffold.get())->hideCurrent();
    // Runs the pending deferred deletions now, so that a toast from the earlier part cannot be
    // taken for a new one in the final check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    establish();
    // The absence of a toast can only be judged after giving it time to appear.
    settle(50);
    EXPECT_EQ(design::NuvraToastHost::of(scaffold.get())->current(), nullptr);
}

// Switching language must not rebuild anything: the widget stays the same and no further
// screenShown arrives, while the application, the screen and the default locale all change.
// English gives left to right, Arabic right to left.
TEST_F(Scaffold, ALanguageChangeKeepsTheScreenAndTurnsItsDirection) {
    establish();
    start();
    ASSERT_TRUE(settledOn("test_home"));
    const QPointer<QWidget> home = scaffold->activeScreen();
    const size_t made = shown.size();
    for (const char* language : {"en", "ar"}) {
        SCOPED_TRACE(language);
        testing::runTask(PlatformLocalizationEngine::setLanguage(QString::fromLatin1(language)));
        const Qt::LayoutDirection direction = QLatin1String(language) == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight;
        EXPECT_EQ(QGuiApplication::layoutDirection(), direction);
        EXPECT_EQ(home->layoutDirection(), direction);
        EXPECT_EQ(QLocale().name().left(2), QString::fromLatin1(language));
        settle(20);
        EXPECT_EQ(scaffold->activeScreen(), home.data());
    }
    EXPECT_EQ(shown.size(), made);
}

TEST_F(Scaffold, AStartParameterAsksForTheSignInScreenAndBackAsksToClose) {
    // Set before start() because the constructor already acts on it: the current screen is the
    // explicit sign-in before any event is processed. The value register also makes the form open
    // on registration.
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

// A full page opened through the routing service over the live home screen.
class ScaffoldPages : public Scaffold {
protected:
    void SetUp() override {
        Scaffold::SetUp();
        // Registered after the base setup, which resets the routing service and would drop it. The
        // page holds an editor and can take focus itself, so tests can tell a key typed into the
        // field from one pressed on the page.
        PlatformRoutingService::registerRoutedPage(QStringLiteral("platform.notifications"), [](QWidget*, const QVariantMap&) {
            auto* page = named("test_page");
            auto* layout = new QVBoxLayout(page);
            auto* field = new QLineEdit(page);
            field->setObjectName(QStringLiteral("test_page_field"));
            layout->addWidget(field);
            page->setFocusPolicy(Qt::StrongFocus);
            return page;
        });
    }
    void TearDown() override {
        // The guard is a singleton. Left active by a test that stopped early, it would raise its
        // question in the next one.
        LeaveGuard::instance().setActive(false);
        Scaffold::TearDown();
    }

    void startOnHome(const char* language = "en") {
        // Chosen before the view is built, so the first layout already has the right direction.
        testing::runTask(PlatformLocalizationEngine::setLanguage(QString::fromLatin1(language)));
        establish();
        start();
        ASSERT_TRUE(settledOn("test_home"));
        // Keyboard focus is given only inside the active window, and the tests here depend on
        // setFocus() taking effect.
        QApplication::setActiveWindow(scaffold.get());
        home = scaffold->activeScreen();
    }

    // Opens the page the way screens do; the flag turns true when it closes.
    std::shared_ptr<bool> openPage() {
        auto done = std::make_shared<bool>(false);
        // The task of navigateTo() ends when the page is closed and not when it is shown. That is
        // why the flag stands for "closed", and why the page itself has to be waited for
        // separately.
        auto opening = PlatformRoutingService::navigateTo(scaffold->activeScreen(), QStringLiteral("/notifications"));
        running.push_back(noteWhenDone(std::move(opening), done));
        EXPECT_TRUE(waitUntil([&] { return page() != nullptr; }));
        return done;
    }
    QWidget* page() const { return scaffold->pageHost()->topPage(); }
    QLineEdit* pageField() const { return page()->findChild<QLineEdit*>(QStringLiteral("test_page_field")); }
    // For checks that nothing happened: it lets the event loop run first, so a wrong back step has
    // time to show, and then wants the page open over the same home screen.
    bool stillOnPage(const std::shared_ptr<bool>& done) {
        settle(30);
        return !*done && page() != nullptr && scaffold->activeScreen() == home;
    }

    // Becomes null if the screen is deleted, so comparing it with the active screen shows whether
    // the same live widget is still up.
    QPointer<QWidget> home;
    std::vector<QCoro::Task<>> running;
};

// Three ways back in two directions of reading. Alt+Left goes back in Arabic as well; it is not
// mirrored to Alt+Right. The page closes, the screen under it is the one from before, and no
// question to close the application comes up.
TEST_F(ScaffoldPages, BackKeysCloseThePageOverTheSameScreen) {
    enum class Back { escape, altLeft, mouse };
    const struct {
        Back back;
        const char* language;
        Qt::LayoutDirection direction;
    } rows[] = {
        {Back::escape, "en", Qt::LeftToRight},  {Back::escape, "ar", Qt::RightToLeft}, {Back::altLeft, "en", Qt::LeftToRight},
        {Back::altLeft, "ar", Qt::RightToLeft}, {Back::mouse, "en", Qt::LeftToRight},  {Back::mouse, "ar", Qt::RightToLeft},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(int(row.back)) + row.language);
        startOnHome(row.language);
        auto done = openPage();
        ASSERT_NE(page(), nullptr);
        EXPECT_EQ(page()->layoutDirection(), row.direction);
        EXPECT_EQ(scaffold->pageHost()->currentWidget(), page());
        page()->setFocus();
        switch (row.back) {
        case Back::escape: QTest::keyClick(page(), Qt::Key_Escape); break;
        case Back::altLeft: QTest::keyClick(page(), Qt::Key_Left, Qt::AltModifier); break;
        case Back::mouse: {
            QMouseEvent back(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::BackButton, Qt::NoButton,
                             Qt::NoModifier);
            QApplication::sendEvent(page(), &back);
            break;
        }
        }
        ASSERT_TRUE(waitUntil([&] { return *done; }));
        EXPECT_EQ(page(), nullptr);
        EXPECT_EQ(scaffold->activeScreen(), home.data());
        EXPECT_EQ(scaffold->pageHost()->currentWidget(), home.data());
        EXPECT_EQ(scaffold->findChild<design::NuvraConfirmationDialog*>(), nullptr) << "no question to close the app";
        // Each row starts its own view, so this one is taken down first and its deferred work is
        // run off.
        scaffold.reset();
        settle(20);
    }
}

// Escape belongs first to an editor or an open popup. Only when neither holds it does the same key
// close the page, which the last step shows.
TEST_F(ScaffoldPages, EscapeInAnEditorOrAnOpenPopupIsTheirs) {
    startOnHome();
    auto done = openPage();
    pageField()->setFocus();
    QTest::keyClicks(pageField(), QStringLiteral("note"));
    QTest::keyClick(pageField(), Qt::Key_Escape);
    EXPECT_TRUE(stillOnPage(done));
    EXPECT_EQ(pageField()->text(), QStringLiteral("note"));

    page()->setFocus();
    auto* menu = new QMenu(page());
    menu->addAction(QStringLiteral("One"));
    menu->popup(page()->mapToGlobal(QPoint(10, 10)));
    ASSERT_TRUE(waitUntil([&] { return QApplication::activePopupWidget() == menu; }));
    // Sent straight to the page although the menu is open, so it shows that an open popup keeps
    // the view from going back even when the key arrives elsewhere.
    QTest::keyClick(page(), Qt::Key_Escape);
    EXPECT_TRUE(stillOnPage(done));
    QTest::keyClick(menu, Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return QApplication::activePopupWidget() == nullptr; }));
    EXPECT_TRUE(stillOnPage(done));

    QTest::keyClick(page(), Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return *done; }));
}

TEST_F(ScaffoldPages, UnsavedWorkAsksBeforeThePageCloses) {
    startOnHome();
    auto done = openPage();
    LeaveGuard::instance().setActive(true);
    page()->setFocus();
    // Staying comes first, because the page has to survive for the second round; leaving then
    // closes it.
    for (const bool leave : {false, true}) {
        SCOPED_TRACE(leave);
        QTest::keyClick(page(), Qt::Key_Left, Qt::AltModifier);
        design::NuvraConfirmationDialog* dialog = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (dialog = scaffold->findChild<design::NuvraConfirmationDialog*>()) != nullptr; }));
        EXPECT_EQ(dialog->titleLabel()->text(), PlatformLocalizationEngine::translate(u"leavePageTitle"));
        (leave ? dialog->confirmButton() : dialog->cancelButton())->click();
        // The first dialog must be gone before the next round, or the search there would find the
        // old one.
        ASSERT_TRUE(waitUntil([&] { return scaffold->findChild<design::NuvraConfirmationDialog*>() == nullptr; }));
        if (leave) {
            EXPECT_TRUE(waitUntil([&] { return *done; }));
        } else {
            EXPECT_TRUE(stillOnPage(done));
        }
    }
}

// A record's path opens its registered page and passes the id along: /my-work/tasks/t-7 gives the
// page the argument taskUuid with the value t-7.
TEST_F(ScaffoldPages, RecordOpenersPushTheirPageWithItsArguments) {
    QVariantMap seen;
    PlatformRoutingService::registerRoutedPage(QStringLiteral("platform.task_detail"), [&](QWidget*, const QVariantMap& args) {
        seen = args;
        return named("test_task_detail");
    });
    startOnHome();
    auto done = std::make_shared<bool>(false);
    auto opening = PlatformRoutingService::navigateTo(home, QStringLiteral("/my-work/tasks/t-7"));
    running.push_back(noteWhenDone(std::move(opening), done));
    ASSERT_TRUE(waitUntil([&] { return page() != nullptr; }));
    EXPECT_EQ(page()->objectName(), QStringLiteral("test_task_detail"));
    EXPECT_EQ(seen.value(QStringLiteral("taskUuid")).toString(), QStringLiteral("t-7"));
    // Goes back through the page host directly. True reports that there was a page to close, and
    // closing it also ends the task that opened it.
    EXPECT_TRUE(testing::runTask(scaffold->pageHost()->back()));
    EXPECT_TRUE(waitUntil([&] { return *done; }));
    EXPECT_EQ(scaffold->activeScreen(), home.data());
}

// The route is already home, so no change of route can be what closes the page. Going home has to
// close it by itself and still keep the home screen.
TEST_F(ScaffoldPages, GoingHomeClosesThePagesOverHome) {
    startOnHome();
    auto closed = openPage();
    ASSERT_EQ(scaffold->pageHost()->pages().size(), 1u);

    returnToQuillonHome();
    EXPECT_TRUE(waitUntil([&] { return *closed; }));
    EXPECT_TRUE(scaffold->pageHost()->pages().empty());
    EXPECT_EQ(scaffold->pageHost()->currentWidget(), scaffold->activeScreen());
    EXPECT_TRUE(showing("test_home"));
}

TEST_F(ScaffoldPages, PagesStackAndARouteChangeClosesThemAll) {
    startOnHome();
    auto first = openPage();
    QWidget* under = page();
    // openPage() cannot open the second page: it waits for any top page, and the first one would
    // satisfy it at once. Here the page count has to reach 2.
    auto second = std::make_shared<bool>(false);
    auto opening = PlatformRoutingService::navigateTo(under, QStringLiteral("/notifications"));
    running.push_back(noteWhenDone(std::move(opening), second));
    ASSERT_TRUE(waitUntil([&] { return scaffold->pageHost()->pages().size() == 2; }));
    EXPECT_NE(page(), under);

    // One route change has to end both waiting tasks. An opener whose page was covered by another
    // is released too.
    homeCallbacks.onNavigate(QStringLiteral("/workspace"));
    ASSERT_TRUE(settledOn("test_workspace"));
    EXPECT_TRUE(waitUntil([&] { return *first && *second; }));
    EXPECT_TRUE(scaffold->pageHost()->pages().empty());
    EXPECT_EQ(scaffold->pageHost()->currentWidget(), scaffold->activeScreen());
}

// A workspace with an editor, a button and a table, whose shell keeps its own
// back stack, reached from home; back keys go to what holds them.
class ScaffoldBackKeys : public ScaffoldPages {
protected:
    enum class Back { escape, altLeft, mouse };
    enum class Focus { lineEdit, button, table, bellPanel, dialog };
    // What a back key did.
    enum class Outcome { kept, shellBack, panelClosed, dialogClosed };

    void SetUp() override {
        ScaffoldPages::SetUp();
        // Stands in for a module shell with its own back stack. It returns true only when it took
        // a step, which needs a step left and an origin inside the workspace; false passes the
        // back request on to the next stage.
        ModuleRouteRegistry::registerShellBackNavigator([this](QWidget* origin) {
            if (shellDepth == 0 || !workspace || (origin != workspace && !workspace->isAncestorOf(origin))) return false;
            --shellDepth;
            ++shellBacks;
            return true;
        });
    }
    void TearDown() override {
        // The navigator captures this fixture, so it is taken out of the static registry before
        // the fixture is destroyed.
        ModuleRouteRegistry::resetForTesting();
        ScaffoldPages::TearDown();
    }

    // Hides the function of the same name in the base instead of overriding it. start() without
    // arguments would still use the base version and its empty workspace, so tests here call
    // start(params()).
    NuvraAppScaffoldParams params() {
        NuvraAppScaffoldParams p = Scaffold::params();
        p.routeBuilder = [this](const ScaffoldRouteRequest& request) -> QWidget* {
            if (request.path != QLatin1String("/workspace")) return nullptr;
            auto* view = named("test_workspace");
            auto* layout = new QVBoxLayout(view);
            auto* field = new QLineEdit(view);
            field->setObjectName(QStringLiteral("test_field"));
            auto* button = new QPushButton(QStringLiteral("Save"), view);
            button->setObjectName(QStringLiteral("test_button"));
            auto* table = new QTableWidget(3, 3, view);
            table->setObjectName(QStringLiteral("test_table"));
            // The middle cell of a 3 by 3 table has neighbours on every side, so an arrow key that
            // reached the table would have somewhere to move.
            table->setCurrentCell(1, 1);
            layout->addWidget(field);
            layout->addWidget(button);
            layout->addWidget(table);
            workspace = view;
            return view;
        };
        return p;
    }

    // Reached by navigation (home in the route history) or by a launch (none).
    void startOnWorkspace(int depth, bool launched = false) {
        establish();
        start(params());
        ASSERT_TRUE(settledOn("test_home"));
        QApplication::setActiveWindow(scaffold.get());
        // A launch leaves the route history empty, while navigation puts home into it. The two
        // ways in decide whether a later back walks the history or falls through to going home.
        if (launched) {
            testing::runTask(
                homeCallbacks.onApplicationLaunched(QStringLiteral("/workspace"), QString(), QString(), std::nullopt));
        } else {
            homeCallbacks.onNavigate(QStringLiteral("/workspace"));
        }
        ASSERT_TRUE(settledOn("test_workspace"));
        // Set only after the workspace is up, so the way there cannot use up a shell step.
        shellDepth = depth;
    }
    template <typename T>
    T* part(const char* name) const {
        // Needs a live workspace; the result is null when no child has both this type and this
        // name.
        return workspace->findChild<T*>(QString::fromLatin1(name));
    }

    // Sends the back key to the focused widget, or the mouse's back button
    // to `target`, as the window system does.
    static void sendBack(QWidget* target, Back back) {
        switch (back) {
        case Back::escape: QTest::keyClick(target, Qt::Key_Escape); break;
        case Back::altLeft: QTest::keyClick(target, Qt::Key_Left, Qt::AltModifier); break;
        case Back::mouse: {
            // Press and release are both delivered, with the global position worked out from the
            // target, so a target that reacts to either half gets what it would get in use.
            QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), target->mapToGlobal(QPointF(5, 5)), Qt::BackButton,
                              Qt::BackButton, Qt::NoModifier);
            QApplication::sendEvent(target, &press);
            QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), target->mapToGlobal(QPointF(5, 5)), Qt::BackButton,
                                Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(target, &release);
            break;
        }
        }
    }

    NotificationPanelOverlay* panel() const { return scaffold->findChild<NotificationPanelOverlay*>(); }
    design::NuvraConfirmationDialog* question() const { return scaffold->findChild<design::NuvraConfirmationDialog*>(); }

    QPointer<QWidget> workspace;
    int shellDepth = 0;
    int shellBacks = 0;
};

// A table of who owns a back key. An editor keeps Escape but not Alt+Left or the mouse button, the
// notification panel closes on all three, and a dialog closes on Escape and swallows the other
// two. Everything else reaches the shell stack.
TEST_F(ScaffoldBackKeys, EachBackKeyGoesToWhatHoldsIt) {
    using B = Back;
    using F = Focus;
    using O = Outcome;
    const struct {
        Focus focus;
        Back back;
        Outcome outcome;
    } rows[] = {
        {F::lineEdit, B::escape, O::kept},
        {F::lineEdit, B::altLeft, O::shellBack},
        {F::lineEdit, B::mouse, O::shellBack},
        {F::button, B::escape, O::shellBack},
        {F::button, B::altLeft, O::shellBack},
        {F::button, B::mouse, O::shellBack},
        {F::table, B::escape, O::shellBack},
        {F::table, B::altLeft, O::shellBack},
        {F::table, B::mouse, O::shellBack},
        {F::bellPanel, B::escape, O::panelClosed},
        {F::bellPanel, B::altLeft, O::panelClosed},
        {F::bellPanel, B::mouse, O::panelClosed},
        {F::dialog, B::escape, O::dialogClosed},
        {F::dialog, B::altLeft, O::kept},
        {F::dialog, B::mouse, O::kept},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(int(row.focus)) + "/" + std::to_string(int(row.back)));
        shellBacks = 0;
        // One step only: a back handled twice would use it up and then walk the route history to
        // home, which the check that the workspace stays would catch.
        startOnWorkspace(1);
        QWidget* target = nullptr;
        std::vector<QCoro::Task<>> opened;
        switch (row.focus) {
        case F::lineEdit:
            target = part<QLineEdit>("test_field");
            // The typed text shows afterwards that neither Escape nor the other back keys changed
            // the field.
            QTest::keyClicks(target, QStringLiteral("note"));
            break;
        case F::button: target = part<QPushButton>("test_button"); break;
        case F::table: target = part<QTableWidget>("test_table"); break;
        case F::bellPanel: {
            auto center = std::make_shared<NotificationCenterService>(
                NotificationCenterService::Options{PlatformApiClient(), std::nullopt});
            opened.push_back(showNotificationPanel(part<QPushButton>("test_button"), {}, center));
            // The panel takes the focus itself. Waiting for that makes sure the key is sent to a
            // panel that is ready for it.
            ASSERT_TRUE(waitUntil([&] { return panel() != nullptr && panel()->hasFocus(); }));
            target = panel();
            break;
        }
        case F::dialog:
            // The parent widget is passed as a parameter and not captured. A coroutine copies its
            // parameters into its frame, while captures live in the lambda object, which is gone
            // once this expression ends.
            opened.push_back([](QWidget* over) -> QCoro::Task<> {
                auto asking = design::NuvraConfirmationDialog::show(over, QStringLiteral("Delete?"), QStringLiteral("Sure?"),
                                                                    QStringLiteral("Delete"), QStringLiteral("Keep"));
                co_await std::move(asking);
            }(workspace));
            ASSERT_TRUE(waitUntil([&] { return question() != nullptr && question()->isVisible(); }));
            target = question();
            break;
        }
        if (row.focus != F::bellPanel && row.focus != F::dialog) target->setFocus();
        // Mouse events over a table arrive at its viewport, a child widget, while keys go to the
        // table itself. The target differs accordingly.
        if (row.focus == F::table && row.back == B::mouse) target = part<QTableWidget>("test_table")->viewport();
        sendBack(target, row.back);
        settle(30);

        EXPECT_TRUE(showing("test_workspace")) << "the workspace stays";
        EXPECT_EQ(shellBacks, row.outcome == O::shellBack ? 1 : 0);
        // A closed panel may still exist for a while, so a dismissed one counts as closed. Rows
        // without a panel expect the same result because none is found.
        EXPECT_EQ(panel() == nullptr || panel()->isDismissed(), row.focus != F::bellPanel || row.outcome == O::panelClosed);
        if (row.focus == F::dialog) {
            EXPECT_EQ(question() == nullptr || !question()->isVisible(), row.outcome == O::dialogClosed);
        }
        if (row.focus == F::lineEdit) {
            EXPECT_EQ(part<QLineEdit>("test_field")->text(), QStringLiteral("note"));
        }
        // A kept dialog is the single "Delete?" question, which gives 1; every other row expects
        // 0. A question to close the application would raise the count.
        EXPECT_EQ(scaffold->findChildren<design::NuvraConfirmationDialog*>().size(),
                  row.focus == F::dialog && row.outcome == O::kept ? 1 : 0)
            << "no question to close the app";
        // Ends a dialog that is still open, so the coroutine waiting for its answer can finish
        // before the view goes.
        if (auto* open = question()) open->reject();
        scaffold.reset();
        settle(20);
    }
}

// With depth 0 the navigator declines, and the same Escape that would have moved the shell goes
// back to home through the route history.
TEST_F(ScaffoldBackKeys, WithoutAShellStackBackWalksTheRouteHistory) {
    startOnWorkspace(0);
    part<QPushButton>("test_button")->setFocus();
    sendBack(part<QPushButton>("test_button"), Back::escape);
    EXPECT_TRUE(settledOn("test_home"));
    EXPECT_EQ(shellBacks, 0);
}

// Screens without a shell of their own (the notification inbox) go back
// through the same way as the keys.
TEST_F(ScaffoldBackKeys, TheBackControlOfAScreenGoesBackAsTheKeysDo) {
    startOnWorkspace(1);
    const auto& goBack = design::designServices().goBack;
    ASSERT_TRUE(bool(goBack));
    // The first call uses the single shell step and leaves the workspace up; the second finds the
    // shell empty and walks the history to home, the same order the keys follow.
    goBack(part<QPushButton>("test_button"));
    ASSERT_TRUE(waitUntil([&] { return shellBacks == 1; }));
    goBack(part<QPushButton>("test_button"));
    EXPECT_TRUE(settledOn("test_home"));
}

// Unsaved work is asked about on every way back, and staying moves nothing.
TEST_F(ScaffoldBackKeys, EveryBackPathAsksTheLeaveGuard) {
    enum class Path { shellStack, page, routeHistory, home, close };
    const struct {
        Path path;
        bool leave;
    } rows[] = {{Path::shellStack, false},   {Path::shellStack, true},   {Path::page, false}, {Path::page, true},
                {Path::routeHistory, false}, {Path::routeHistory, true}, {Path::home, false}, {Path::home, true},
                {Path::close, false},        {Path::close, true}};
    // Five ways back, each tried with staying and with leaving. Each row arranges the view so that
    // its path is the next one in line: depth 1 for the shell, an open page, a history with home
    // in it, an empty history, or home itself.
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(int(row.path)) + (row.leave ? " leave" : " stay"));
        shellBacks = 0;
        std::shared_ptr<bool> pageClosed;
        switch (row.path) {
        case Path::shellStack: startOnWorkspace(1); break;
        case Path::page:
            startOnWorkspace(0);
            pageClosed = openPage();
            break;
        case Path::routeHistory: startOnWorkspace(0); break;
        case Path::home:
            startOnWorkspace(0, true);
            ASSERT_TRUE(scaffold->routeHistory().isEmpty());
            break;
        case Path::close:
            establish();
            start(params());
            ASSERT_TRUE(settledOn("test_home"));
            QApplication::setActiveWindow(scaffold.get());
            break;
        }
        // Turned on only once the starting position is reached, so the question waited for below
        // can come only from the back key.
        LeaveGuard::instance().setActive(true);
        // The top page if one is open, otherwise the screen, so the key goes to what the person
        // would be looking at. The local name hides the fixture's list of shown screens.
        QWidget* shown = scaffold->pageHost()->currentWidget();
        shown->setFocus();
        sendBack(shown, Back::altLeft);
        design::NuvraConfirmationDialog* asked = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (asked = question()) != nullptr && asked->isVisible(); }));
        EXPECT_EQ(asked->titleLabel()->text(), PlatformLocalizationEngine::translate(u"leavePageTitle"));
        (row.leave ? asked->confirmButton() : asked->cancelButton())->click();
        settle(30);

        // Both questions use the same dialog type, so the title decides whether this is the one
        // about closing the application.
        const bool closeAsked = [&] {
            auto* close = question();
            return close && close->isVisible() &&
                   close->titleLabel()->text() == closeApplicationTexts(PlatformLocalizationEngine::currentLanguage()).title;
        }();
        // Leaving clears the mark for unsaved work, staying keeps it.
        EXPECT_EQ(LeaveGuard::instance().isDirty, !row.leave);
        switch (row.path) {
        case Path::shellStack: EXPECT_EQ(shellBacks, row.leave ? 1 : 0); break;
        case Path::page: EXPECT_EQ(*pageClosed, row.leave); break;
        case Path::routeHistory:
        case Path::home: EXPECT_EQ(showing("test_home"), row.leave); break;
        case Path::close: EXPECT_EQ(closeAsked, row.leave); break;
        }
        if (row.path != Path::close) {
            EXPECT_FALSE(closeAsked);
        }
        if (auto* open = question()) open->reject();
        // A row that stayed leaves the guard active; without this the navigation of the next row
        // could be stopped by a question.
        LeaveGuard::instance().setActive(false);
        scaffold.reset();
        settle(20);
    }
}

// The scaffold putting its theme on the application as it does in the
// program, with a home screen that shows text and a button, so the look can
// be seen changing.
class ScaffoldThemeChange : public Scaffold {
protected:
    void TearDown() override {
        // The base teardown destroys the view first, so nothing puts its theme on the application
        // again after the old look has been restored.
        Scaffold::TearDown();
        theme::VisualThemeApplier::resetForTesting();
        qApp->setStyleSheet(QString());
        QApplication::setPalette(palette);
        QApplication::setFont(font);
        // Qt deletes the previous style object when another is set, so only its name could be
        // kept; the style is created anew from that.
        QApplication::setStyle(QStyleFactory::create(styleName));
    }

    void startThemed() {
        NuvraAppScaffoldParams p = params();
        p.screens.homeLauncher = [](QWidget*, const Json&, const ScaffoldCallbacks&) {
            auto* home = named("test_home");
            auto* layout = new QVBoxLayout(home);
            // The stretches keep title and button in the middle, so the pixel near the top left
            // corner shows the bare canvas colour that the tests measure.
            layout->addStretch(1);
            auto* title = new QLabel(QStringLiteral("Quillon"), home);
            title->setAlignment(Qt::AlignCenter);
            layout->addWidget(title);
            layout->addWidget(new design::NuvraButton({.label = QStringLiteral("Open"), .onPressed = [] {}}, home), 0,
                              Qt::AlignHCenter);
            layout->addStretch(1);
            return home;
        };
        p.applyTheme = [](const theme::VisualTheme& visual) { theme::VisualThemeApplier::applyToApplication(visual); };
        establish();
        start(std::move(p));
        ASSERT_TRUE(settledOn("test_home"));
        // Starting up may begin a fade of its own. It has to be over before a test takes its
        // picture of the old look.
        ASSERT_TRUE(waitUntil([&] { return !scaffold->themeCrossFade().isRunning(); }));
    }

    // Toggles light and dark and holds a fade where it starts; the screen
    // restyles in place.
    void toggleBrightness() {
        const QWidget* before = scaffold->activeScreen();
        const bool wasDark = scaffold->themeProvider().isDark();
        scaffold->themeProvider().toggleBrightness();
        // Pausing hands the clock to the test, which then sets the time of the animation itself.
        // Under reduced motion no fade is running and nothing is paused.
        if (scaffold->themeCrossFade().isRunning()) scaffold->themeCrossFade().animation().pause();
        ASSERT_TRUE(waitUntil([&] { return scaffold->themeProvider().isDark() != wasDark; }));
        settle(20);
        EXPECT_EQ(scaffold->activeScreen(), before);
    }

    // The expected background, read from the provider's theme. It changes with the theme at once,
    // whereas onScreen() gives what is painted, including a fade that still covers the view.
    QColor canvas() const { return theme::paletteFor(scaffold->themeProvider().theme()).color(QPalette::Window); }
    QImage onScreen() const { return scaffold->grab().toImage(); }

    // These three are read when the fixture is constructed, before setup runs and before a view
    // can change the application.
    const QPalette palette = QApplication::palette();
    const QFont font = QApplication::font();
    const QString styleName = QApplication::style()->name();

    static void save(const QImage& image, const char* step) {
        const QString folder =
            QDir(qEnvironmentVariable("NUVRA_ARTIFACTS_DIR", QDir::temp().filePath(QStringLiteral("nuvra-artifacts"))))
                .filePath(QStringLiteral("theme_transition"));
        // A failed assertion here returns from this helper only; the calling test is marked as
        // failed but goes on.
        ASSERT_TRUE(QDir().mkpath(folder));
        EXPECT_TRUE(image.save(QDir(folder).filePath(QString::fromLatin1(step) + QStringLiteral(".png"))));
    }
};

const QPoint kCorner(3, 3);

// How far `color` has come from `from` towards `to`, 0 to 1 (on the channel
// that changes most).
double shareOf(const QColor& color, const QColor& from, const QColor& to) {
    const int channels[3][3] = {
        {from.red(), to.red(), color.red()}, {from.green(), to.green(), color.green()}, {from.blue(), to.blue(), color.blue()}};
    // Picks the channel with the widest change, which gives the finest measure. From red 250 to
    // red 20, a colour with red 135 gives (135 - 250) / (20 - 250) = 0.5.
    const auto* widest = &channels[0];
    for (const auto& channel : channels) {
        if (std::abs(channel[1] - channel[0]) > std::abs((*widest)[1] - (*widest)[0])) widest = &channel;
    }
    // The two end colours must differ, or this divides zero by zero; the test asserts that before
    // calling.
    return double((*widest)[2] - (*widest)[0]) / double((*widest)[1] - (*widest)[0]);
}

TEST_F(ScaffoldThemeChange, CrossFadesFromTheOldLookAndEndsOnTheNewTheme) {
    startThemed();
    const QImage before = onScreen();
    const QColor light = canvas();
    ASSERT_EQ(before.pixelColor(kCorner), light);
    save(before, "before");

    toggleBrightness();
    ThemeCrossFade& fade = scaffold->themeCrossFade();
    ASSERT_TRUE(fade.isRunning());
    const QColor dark = canvas();
    ASSERT_NE(dark, light);
    ASSERT_TRUE(scaffold->themeProvider().isDark());

    // At time 0 the whole picture must equal the old one, although the screen below has already
    // been restyled.
    fade.animation().setCurrentTime(0);
    EXPECT_EQ(onScreen(), before) << "the old look covers the restyled screen";

    fade.animation().setCurrentTime(100);
    const double early = fade.animation().currentValue().toDouble();
    const QImage midway = onScreen();
    save(midway, "mid");
    const double share = shareOf(midway.pixelColor(kCorner), light, dark);
    // Wide bounds on purpose in effect: they prove a real mixture of both colours at 100 ms
    // without fixing the easing curve. The later sample at 150 ms then has to lie closer to the
    // new colour, while the animated value falls.
    EXPECT_GT(share, 0.2);
    EXPECT_LT(share, 0.8);
    fade.animation().setCurrentTime(150);
    EXPECT_LT(fade.animation().currentValue().toDouble(), early);
    EXPECT_GT(shareOf(onScreen().pixelColor(kCorner), light, dark), share);

    // Created before the animation resumes, so the finished signal cannot slip by unseen.
    QSignalSpy finished(&fade, &ThemeCrossFade::finished);
    fade.animation().resume();
    ASSERT_TRUE(finished.wait(2000));
    EXPECT_EQ(fade.overlay(), nullptr);
    const QImage after = onScreen();
    save(after, "after");
    EXPECT_EQ(after.pixelColor(kCorner), dark);
    EXPECT_EQ(scaffold->palette().color(QPalette::Window), dark);
    EXPECT_EQ(theme::nuvraThemeFor(scaffold->activeScreen())->canvas, scaffold->themeProvider().theme().canvas);
}

// With reduced motion the change is immediate: no animation, no overlay, and the corner already
// has the new colour. Switching the setting on must not start a fade either.
TEST_F(ScaffoldThemeChange, UnderReducedMotionTheNewThemeShowsAtOnce) {
    startThemed();
    scaffold->themeProvider().setReducedMotion(true);
    EXPECT_FALSE(scaffold->themeCrossFade().isRunning());
    const QColor light = canvas();

    toggleBrightness();
    EXPECT_FALSE(scaffold->themeCrossFade().isRunning());
    EXPECT_EQ(scaffold->themeCrossFade().overlay(), nullptr);
    EXPECT_NE(canvas(), light);
    EXPECT_EQ(onScreen().pixelColor(kCorner), canvas());
}

// A screen with typed input, focus and a scroll position, whose title comes
// from the catalog and follows LanguageChange as every screen must.
class LiveScreen : public QWidget {
public:
    LiveScreen() {
        setObjectName(QStringLiteral("test_home"));
        auto* layout = new QVBoxLayout(this);
        title = design::plainText(new QLabel(this));
        layout->addWidget(title);
        field = new QLineEdit(this);
        layout->addWidget(field);
        scroll = new QScrollArea(this);
        auto* tall = new QWidget;
        // Far taller than the view, so a scroll position of 700 lies well within range.
        tall->setMinimumHeight(4000);
        scroll->setWidget(tall);
        layout->addWidget(scroll, 1);
        // Sets the first text; later ones come through LanguageChange, which the screen answers in
        // place and without being rebuilt.
        retranslate();
    }
    QLabel* title;
    QLineEdit* field;
    QScrollArea* scroll;

protected:
    void changeEvent(QEvent* event) override {
        QWidget::changeEvent(event);
        if (event->type() == QEvent::LanguageChange) retranslate();
    }

private:
    void retranslate() { title->setText(PlatformLocalizationEngine::translate(u"liveTitle")); }
};

class ScaffoldKeepsTheScreen : public ScaffoldThemeChange {
protected:
    void SetUp() override {
        ScaffoldThemeChange::SetUp();
        CatalogStore::instance().resetForTesting();
        // Serves catalogs from the titles map. The language is cut from the path: the part after
        // the last slash, then up to the first dot, so a path ending in /ar.json gives ar.
        PlatformLocalizationEngine::setAssetLoader([this](QString path) -> QCoro::Task<QString> {
            const QString language = path.section(QLatin1Char('/'), -1).section(QLatin1Char('.'), 0, 0);
            co_return testsupport::snapshotText(language, 1,
                                                Json{{"platform", {{"liveTitle", titles.value(language).toStdString()}}}});
        });
    }
    void TearDown() override {
        // The notifier is static, so a test that stopped while offline must not hand that state to
        // the next one.
        PlatformIdentityRuntime::offlineModeNotifier().setValue(false);
        ScaffoldThemeChange::TearDown();
        CatalogStore::instance().resetForTesting();
    }

    // A new revision of `language`'s catalog arriving in the background.
    void installNewCatalog(const QString& language, const QString& title) {
        // Carries revision 2 where the loader above serves 1, so it counts as newer. It goes
        // straight into the store, and the signal is therefore emitted by hand to tell the view
        // about it.
        CatalogStore::instance().install(testsupport::snapshotText(
            language, 2, Json{{"platform", {{"liveTitle", title.toStdString()}}}}, QStringLiteral("r2")));
        emit PlatformLocalizationEngine::notifier()->catalogRevisionChanged(PlatformLocalizationEngine::catalogRevision() + 1);
    }

    QMap<QString, QString> titles{{QStringLiteral("ar"), QStringLiteral("العنوان")},
                                  {QStringLiteral("en"), QStringLiteral("Title")}};
};

TEST_F(ScaffoldKeepsTheScreen, InputFocusAndScrollSurviveThemeLanguageCatalogAndOffline) {
    const struct {
        const char* first;
        const char* second;
        Qt::LayoutDirection firstDirection;
    } rows[] = {{"ar", "en", Qt::RightToLeft}, {"en", "ar", Qt::LeftToRight}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.first);
        const QString first = QString::fromLatin1(row.first);
        const QString second = QString::fromLatin1(row.second);
        const Qt::LayoutDirection secondDirection = row.firstDirection == Qt::RightToLeft ? Qt::LeftToRight : Qt::RightToLeft;
        // The previous row left a revised title for its first language. That language is the
        // second one here and is expected with its original title, so the store has to be emptied.
        CatalogStore::instance().resetForTesting();
        testing::runTask(PlatformLocalizationEngine::setLanguage(first));
        NuvraAppScaffoldParams p = params();
        p.screens.homeLauncher = [](QWidget*, const Json&, const ScaffoldCallbacks&) { return new LiveScreen; };
        p.applyTheme = [](const theme::VisualTheme& visual) { theme::VisualThemeApplier::applyToApplication(visual); };
        establish();
        start(std::move(p));
        ASSERT_TRUE(settledOn("test_home"));
        // Without a fade the new colour can be read from the corner right after the toggle; an
        // overlay would still show the old one.
        scaffold->themeProvider().setReducedMotion(true);
        QApplication::setActiveWindow(scaffold.get());
        auto* screen = static_cast<LiveScreen*>(scaffold->activeScreen());
        // Asserted after each change before the raw pointer is used again, so a rebuilt screen
        // fails the test instead of leading to a read of deleted memory.
        const QPointer<QWidget> alive(screen);
        EXPECT_EQ(screen->title->text(), titles.value(first));
        EXPECT_EQ(screen->field->layoutDirection(), row.firstDirection);

        screen->field->setFocus();
        QTest::keyClicks(screen->field, QStringLiteral("typed 123"));
        // Position 3 of 9 typed characters is neither the start nor the end, so a field that was
        // filled again or reset would be noticed.
        screen->field->setCursorPosition(3);
        screen->scroll->verticalScrollBar()->setValue(700);
        const QColor lightCanvas = onScreen().pixelColor(kCorner);

        scaffold->themeProvider().toggleBrightness();
        settle(20);
        ASSERT_TRUE(alive);
        EXPECT_NE(onScreen().pixelColor(kCorner), lightCanvas);
        EXPECT_EQ(onScreen().pixelColor(kCorner), canvas());

        testing::runTask(PlatformLocalizationEngine::setLanguage(second));
        settle(20);
        ASSERT_TRUE(alive);
        EXPECT_EQ(screen->title->text(), titles.value(second));
        EXPECT_EQ(screen->field->layoutDirection(), secondDirection);
        testing::runTask(PlatformLocalizationEngine::setLanguage(first));
        settle(20);
        ASSERT_TRUE(alive);
        EXPECT_EQ(screen->title->text(), titles.value(first));
        EXPECT_EQ(screen->field->layoutDirection(), row.firstDirection);

        installNewCatalog(first, QStringLiteral("Revised ") + first);
        settle(20);
        ASSERT_TRUE(alive);
        EXPECT_EQ(screen->title->text(), QStringLiteral("Revised ") + first);

        // The flag alone brings up the banner, with no new context. The banner takes its place
        // next to the screen, and the screen must keep its state through its coming and going.
        PlatformIdentityRuntime::offlineModeNotifier().setValue(true);
        settle(20);
        ASSERT_NE(scaffold->offlineBanner(), nullptr);
        EXPECT_TRUE(scaffold->offlineBanner()->isVisible());
        PlatformIdentityRuntime::offlineModeNotifier().setValue(false);
        settle(20);
        EXPECT_EQ(scaffold->offlineBanner(), nullptr);

        ASSERT_TRUE(alive);
        EXPECT_EQ(scaffold->activeScreen(), screen);
        EXPECT_EQ(screen->field->text(), QStringLiteral("typed 123"));
        EXPECT_EQ(screen->field->cursorPosition(), 3);
        EXPECT_EQ(QApplication::focusWidget(), screen->field);
        EXPECT_EQ(screen->scroll->verticalScrollBar()->value(), 700);
        scaffold.reset();
        settle(20);
    }
}

// A refresh that brings the same person keeps the widget and delivers the new data through the
// feed instead. Screens must listen to it, since they are not built again for a renamed user.
TEST_F(Scaffold, ARefreshForTheSamePersonKeepsTheScreenAndFeedsItTheNewContext) {
    establish();
    start();
    ASSERT_TRUE(settledOn("test_home"));
    const QPointer<QWidget> home = scaffold->activeScreen();
    const size_t made = shown.size();
    ASSERT_NE(homeCallbacks.contextFeed, nullptr);
    std::vector<Json> fed;
    QObject::connect(homeCallbacks.contextFeed, &PlatformContextFeed::changed,
                     [&](const Json& context) { fed.push_back(context); });
    Json newer = homeContext();
    newer["runtime_context"]["identity"]["display_name"] = "Dana Renamed";
    backend.clearRoutes();
    backend.on("GET", kContextPath).reply(200, newer);

    homeCallbacks.onRefreshContext();
    ASSERT_TRUE(waitUntil([&] { return !fed.empty(); }));
    EXPECT_EQ(fed.back()["runtime_context"]["identity"]["display_name"], "Dana Renamed");
    EXPECT_EQ(scaffold->activeScreen(), home.data());
    EXPECT_EQ(shown.size(), made) << "no loading view and no new screen";
    // The typed context of the identity runtime has to follow as well, not only the JSON passed
    // through the feed.
    ASSERT_TRUE(runtime().currentContext());
    EXPECT_EQ(runtime().currentContext()->identity.displayName, QStringLiteral("Dana Renamed"));
}

// The route is /nuvra/home before and after, so the route alone cannot decide whether the screen
// is replaced. The first reply has two facilities and none chosen, which gives the switcher; the
// second has a current one, which gives the launcher.
TEST_F(Scaffold, ChoosingAFacilityOnTheSameRouteGivesWayToTheLauncher) {
    Json choosing = homeContext();
    choosing.erase("current_facility");
    choosing["available_facilities"] = Json::array({Json{{"id", "fac-1"}}, Json{{"id", "fac-2"}}});
    backend.clearRoutes();
    backend.on("GET", kContextPath)
        .replySequence({testing::ScriptedResponse::json(200, choosing), testing::ScriptedResponse::json(200, homeContext())});
    std::function<void()> activated;
    NuvraAppScaffoldParams p = params();
    p.screens.facilitySwitcher = [&](const Json&, std::function<void()> onFacilityActivated) {
        activated = std::move(onFacilityActivated);
        return named("test_switcher");
    };
    establish();
    start(std::move(p));
    ASSERT_TRUE(settledOn("test_switcher"));
    EXPECT_EQ(scaffold->targetRoute(), QStringLiteral("/nuvra/home"));
    ASSERT_TRUE(activated);
    activated();
    ASSERT_TRUE(settledOn("test_home"));
    EXPECT_EQ(scaffold->targetRoute(), QStringLiteral("/nuvra/home"));
    EXPECT_EQ(scaffold->currentScreen(), ScaffoldScreen::homeLauncher);
}

TEST_F(Scaffold, AWorkspaceGetsTheTypedContextAndItsChangeSignal) {
    NuvraAppScaffoldParams p = params();
    std::optional<ScaffoldRouteRequest> seen;
    p.routeBuilder = [&](const ScaffoldRouteRequest& request) -> QWidget* {
        if (request.path != QLatin1String("/workspace")) return nullptr;
        seen = request;
        return named("test_workspace");
    };
    Json launched = homeContext();
    launched["active_application_code"] = "laboratory.construction";
    backend.clearRoutes();
    backend.on("GET", kContextPath).reply(200, launched);
    establish();
    start(std::move(p));
    ASSERT_TRUE(settledOn("test_home"));
    // The request arrives split: the path is /workspace and the query holds tab with the value
    // open. The builder compares the path alone, so the query does not keep it from matching.
    scaffold->navigateToRoute(QStringLiteral("/workspace?tab=open"));
    ASSERT_TRUE(settledOn("test_workspace"));
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->path, QStringLiteral("/workspace"));
    EXPECT_EQ(seen->query.value(QStringLiteral("tab")), QStringLiteral("open"));
    EXPECT_EQ(seen->activeApplicationCode, QStringLiteral("laboratory.construction"));
    // Compares addresses: the workspace gets the runtime's own notifier and not a snapshot, so it
    // can read the present context and be told of later ones.
    ASSERT_EQ(seen->context, &runtime().currentContextNotifier);
    ASSERT_TRUE(seen->context->value());
    EXPECT_EQ(seen->context->value()->execution.facilityId, QStringLiteral("fac-1"));
}

TEST_F(Scaffold, TheLastResolutionStartedWins) {
    establish();
    start();
    ASSERT_TRUE(settledOn("test_home"));
    Json first = homeContext();
    first["default_route"] = "/platform/invitations";
    backend.clearRoutes();
    // The first answer is held back by 400 ms and the second comes at once, so they arrive in
    // reverse order.
    backend.on("GET", kContextPath)
        .replySequence(
            {testing::ScriptedResponse::json(200, first).withDelay(400), testing::ScriptedResponse::json(200, homeContext())});
    homeCallbacks.onRefreshContext();
    ASSERT_TRUE(waitUntil([&] { return hits("GET", kContextPath) >= 1; }));
    homeCallbacks.onRefreshContext();
    ASSERT_TRUE(waitUntil([&] { return hits("GET", kContextPath) >= 2 && !scaffold->isLoading(); }));
    // The slow first answer arrives last and is dropped.
    waitUntil([] { return false; }, std::chrono::milliseconds(600));
    // Had the late answer been applied, the route would now be /platform/invitations. The wait
    // before this lasts 600 ms, longer than the delay, so the answer had time to arrive.
    EXPECT_EQ(scaffold->targetRoute(), QStringLiteral("/nuvra/home"));
    EXPECT_TRUE(showing("test_home"));
}

}  // namespace
}  // namespace nuvra

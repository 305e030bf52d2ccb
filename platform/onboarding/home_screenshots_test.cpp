// Renders the home screens from the stand-in back end's demo data in
// Arabic and English, light and dark, and saves them as artifacts.

#include "platform/onboarding/facility_switcher_screen.h"
#include "platform/onboarding/invitation_center_screen.h"
#include "platform/onboarding/nuvra_home_hero_header.h"
#include "platform/onboarding/nuvra_home_launcher_screen.h"
#include "platform/onboarding/nuvra_home_top_bar.h"

#include "core/config/nuvra_app_config.h"
#include "platform/common/preference_store.h"
#include "platform/common/secure_store.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/navigation/nuvra_user_avatar_menu.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/design_services.h"
#include "platform/identity/platform_identity_runtime.h"
#include "platform/localization/catalog_store.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/notifications/ui/notification_bell_button.h"
#include "platform/notifications/ui/notification_panel_overlay.h"
#include "platform/routing/service/platform_routing_service.h"
#include "sandbox/demo_seed.h"
#include "sandbox/home/home_demo_data.h"
#include "sandbox/home/home_endpoints.h"
#include "sandbox/home/home_projection.h"
#include "sandbox/identity/identity_endpoints.h"
#include "sandbox/notifications/notification_endpoints.h"
#include "sandbox/sandbox_server.h"
#include "testing/run_task.h"
#include "testing/screenshot_look.h"
#include "testing/screenshots.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPainter>

#include <gtest/gtest.h>

#include <memory>

namespace nuvra {
namespace {

using testing::runTask;
using testing::waitUntil;

// Fixture that runs a sandbox server inside the test process and signs the demo admin in against
// it. Much of what it sets is process-wide: an environment variable, the routing, localization and
// identity singletons, the control theme source and the layout direction. SetUp gives each test a
// fresh start and TearDown puts these back. A test calls useLanguage() and useTheme() before it
// builds a screen, then hands the shown screen to save().
class HomeScreenshots : public ::testing::Test {
protected:
    // Static because the constructor calls it to build `server`, before the other members exist.
    static sandbox::SandboxServer::Settings settings() {
        sandbox::SandboxServer::Settings s;
        s.databasePath = QStringLiteral(":memory:");
        s.demoPassword = QStringLiteral("screenshot-demo-pass");
        s.passwordHashIterations = 1000;
        return s;
    }

    HomeScreenshots() : server(settings()) {}

    // The order matters: the port is known only after listen(), the origin needs the port, and the
    // variable must hold the origin before the identity base URL is read and the first request
    // goes out.
    void SetUp() override {
        sandbox::registerIdentityEndpoints(server);
        sandbox::registerHomeEndpoints(server);
        const quint16 port = server.listen();
        origin = QStringLiteral("http://127.0.0.1:") + QString::number(port);
        // qgetenv gives a null array when the variable is not set, which TearDown later tells
        // apart from a set but empty one.
        previousOrigin = qgetenv(kApiOriginVariable);
        qputenv(kApiOriginVariable, origin.toUtf8());

        PlatformRoutingService::resetForTesting();
        // Each test gets new stores, so a language or route preference kept by one test does not
        // reach the next.
        PlatformRoutingService::setPreferenceStore(std::make_shared<MemoryPreferenceStore>());
        PlatformLocalizationEngine::resetForTesting();
        PlatformLocalizationEngine::setPreferenceStore(std::make_shared<MemoryPreferenceStore>());
        IdentityRuntimeDependencies dependencies;
        dependencies.secureStore = std::make_shared<MemorySecureStore>();
        dependencies.identityBaseUrl = NuvraAppConfig::identityApiBaseUrl();
        PlatformIdentityRuntime::resetForTesting(dependencies);
        // The token is minted by the server itself, so no sign-in form or password is involved.
        // Token and session must name the same adminUserId, the user whose invitations
        // useLanguage() looks up.
        runTask(PlatformIdentityRuntime::instance().establishAuthenticatedSession(
            server.mintAccessToken(sandbox::homedemo::adminUserId), 900, sandbox::demo::adminEmail, std::nullopt,
            QStringLiteral("thisDeviceOnly"), sandbox::homedemo::adminUserId));
    }

    void TearDown() override {
        // An empty function removes the source that useTheme() installed.
        design::setControlThemeSource({});
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        PlatformIdentityRuntime::resetForTesting();
        PlatformRoutingService::resetForTesting();
        PlatformLocalizationEngine::resetForTesting();
        // Null means the variable did not exist before SetUp, so it is removed; writing the null
        // array back would leave it defined but empty.
        if (previousOrigin.isNull())
            qunsetenv(kApiOriginVariable);
        else
            qputenv(kApiOriginVariable, previousOrigin);
    }

    // Switches the interface (and the demo user's server-side language) and
    // gives the platform context the scaffold would hold.
    Json useLanguage(const QString& language) {
        // Engine, layout direction and font change first, then the server is told, and only then
        // is the context fetched, so that the reply is made after the server knows the new
        // language.
        runTask(PlatformLocalizationEngine::setLanguage(language));
        EXPECT_EQ(PlatformLocalizationEngine::currentLanguage(), language);
        const bool rtl = language == QLatin1String("ar");
        QGuiApplication::setLayoutDirection(rtl ? Qt::RightToLeft : Qt::LeftToRight);
        testing::ScreenshotLook::useFontFor(language);
        PlatformApiClient client;
        RequestArgs args;
        args.data = Json{{"language", toStdString(language)}};
        runTask(client.request<Json>(
            EndpointDescriptor{QStringLiteral("/api/v1/identity/context/switch/"), HttpMethod::post, true, std::nullopt}, args));
        Json context = runTask(PlatformRoutingService::fetchPlatformContext());
        EXPECT_EQ(context["status"], "SUCCESS");
        // The identity stand-in lists no invitations yet; take the demo's own.
        if (!context.contains("pending_invitations") || context["pending_invitations"].empty()) {
            // Reached when the key is absent or its list is empty; a filled list from the server
            // is kept. The key is tested with contains() before it is read.
            context["pending_invitations"] = sandbox::pendingInvitationsFor(server, sandbox::homedemo::adminUserId, language);
        }
        return context;
    }

    // Call this before building a screen. The source captures the theme by value, so it stays
    // valid after this function returns, and it gives every widget the same theme. The
    // notification comes last so that listeners who ask again already get the new source and
    // palette.
    void useTheme(bool dark) {
        const design::ControlTheme t = dark ? design::ControlTheme::builtInDark() : design::ControlTheme::builtInLight();
        design::setControlThemeSource([t](const QWidget*) { return t; });
        QApplication::setPalette(testing::screenshotPalette(t));
        design::notifyControlThemeChanged();
    }

    // Shows the screen and runs pending events first, so that layout is done before the pixels are
    // grabbed. An existing image of the same name is overwritten. The ASSERT macros need a void
    // function and leave only this helper, not the calling test.
    static void save(QWidget* screen, const QString& name, const QString& area = QStringLiteral("home")) {
        screen->show();
        QCoreApplication::processEvents();
        const QImage image = screen->grab().toImage();
        ASSERT_FALSE(image.isNull());
        const QString path = QDir(testing::artifactsDir(area)).filePath(name + QStringLiteral(".png"));
        ASSERT_TRUE(image.save(path)) << path.toStdString();
    }

    // The app bar of a core screen: primary with on-primary text, as the theme's app bar says.
    static void expectThemedAppBar(QWidget* screen, const design::ControlTheme& theme, const QString& name) {
        auto* bar = screen->findChild<QWidget*>(QStringLiteral("screenTitleBar"));
        auto* title = screen->findChild<QLabel*>(QStringLiteral("screenTitle"));
        ASSERT_NE(bar, nullptr) << name.toStdString();
        ASSERT_NE(title, nullptr) << name.toStdString();
        // Image coordinates are used for the corner, so it stays inside the grab: an image 900
        // pixels wide is probed at x = 897 left to right, and at x = 2 right to left.
        const QImage image = bar->grab().toImage();
        // A corner away from the title and the back arrow shows the bar's own colour.
        const QPoint corner = screen->layoutDirection() == Qt::RightToLeft ? QPoint(2, 2) : QPoint(image.width() - 3, 2);
        // rgb() leaves alpha out of the comparison.
        EXPECT_EQ(image.pixelColor(corner).rgb(), theme.primary.rgb()) << name.toStdString();
        // The text colour is read from the palette because the pixels of drawn letters are blended
        // with the bar at their edges.
        EXPECT_EQ(title->palette().color(QPalette::WindowText).rgb(), theme.onPrimary.rgb()) << name.toStdString();
    }

    // A core screen of `context` at `size`.
    template <typename Screen, typename Params>
    static std::unique_ptr<Screen> coreScreen(const Json& context, QSize size) {
        // Works for any screen built from a params object with a platformContext field. The screen
        // is sized but not yet shown, and the caller owns it.
        Params params;
        params.platformContext = context;
        auto screen = std::make_unique<Screen>(params);
        screen->resize(size);
        return screen;
    }

    // Declared first, so it is destroyed after the other members.
    sandbox::SandboxServer server;
    QString origin;
    QByteArray previousOrigin;
    testing::ScreenshotLook look;
};

// Two languages times two themes give four rounds of three images, twelve in all, with names such
// as launcher_ar_dark.
TEST_F(HomeScreenshots, LauncherSwitcherAndInvitationCenter) {
    for (const QString& language : {QStringLiteral("ar"), QStringLiteral("en")}) {
        const Json context = useLanguage(language);
        // The counts expected further down rest on these three memberships: three facilities in
        // the switcher, but two organizations on the launcher.
        ASSERT_EQ(context["memberships"].size(), 3u);
        for (const bool dark : {false, true}) {
            useTheme(dark);
            const QString suffix = language + (dark ? QStringLiteral("_dark") : QStringLiteral("_light"));

            NuvraHomeLauncherScreenParams home;
            home.platformContext = context;
            NuvraHomeLauncherScreen launcher(home);
            launcher.resize(1280, 1560);
            // The launcher loads its data asynchronously, so its summary and cards are read only
            // once a projection is there and loading has ended.
            ASSERT_TRUE(
                waitUntil([&] { return launcher.controller().projection().has_value() && !launcher.controller().isLoading(); }));
            const HomeSummary summary = launcher.summary();
            EXPECT_EQ(summary.organizationCount, 2);
            EXPECT_EQ(summary.invitations.size(), 1u);
            int cards = 0;
            // Cards are found by the prefix of their object name, at any depth, and must match the
            // organization count of the summary.
            for (QWidget* w : launcher.findChildren<QWidget*>()) cards += w->objectName().startsWith("homeOrgCard:") ? 1 : 0;
            EXPECT_EQ(cards, 2);
            EXPECT_EQ(launcher.layoutDirection(), language == "ar" ? Qt::RightToLeft : Qt::LeftToRight);
            save(&launcher, QStringLiteral("launcher_") + suffix);

            const auto switcher = coreScreen<FacilitySwitcherScreen, FacilitySwitcherScreenParams>(context, {900, 640});
            EXPECT_EQ(switcher->facilities().size(), 3u);
            save(switcher.get(), QStringLiteral("switcher_") + suffix);

            const auto invitations = coreScreen<InvitationCenterScreen, InvitationCenterScreenParams>(context, {900, 600});
            // ASSERT rather than EXPECT, because the next line reads element 0.
            ASSERT_EQ(invitations->invitations().size(), 1u);
            EXPECT_TRUE(invitations->invitations()[0].canAnswer());
            save(invitations.get(), QStringLiteral("invitations_") + suffix);
        }
    }
}

// Follows the bell from its count through the open panel to the route behind "view all", in the
// light theme only.
TEST_F(HomeScreenshots, TheAdminsBellOnTheLauncherOpensTheirLatestNotifications) {
    // These endpoints are not part of SetUp; they must be there before a launcher is built and its
    // bell asks for a count.
    sandbox::registerNotificationEndpoints(server);
    useTheme(false);
    for (const QString& language : {QStringLiteral("ar"), QStringLiteral("en")}) {
        SCOPED_TRACE(language.toStdString());
        const Json context = useLanguage(language);
        // Declared before the launcher, whose callback holds a reference to it, and therefore
        // destroyed after it.
        std::vector<QString> routes;
        NuvraHomeLauncherScreenParams home;
        home.platformContext = context;
        home.onNavigate = [&routes](const QString& route) { routes.push_back(route); };
        NuvraHomeLauncherScreen launcher(home);
        launcher.resize(1280, 900);
        launcher.show();
        NotificationBellButton* bell = launcher.topBar()->bell();
        // The optional is empty until a count has been reported. A reported zero would end the
        // wait too, so the next line checks for more than zero.
        ASSERT_TRUE(waitUntil([&] { return bell->lastReportedCount().has_value(); }));
        EXPECT_GT(bell->displayedCount(), 0);
        // A point 30 pixels in from the bottom corner on the reading-start side: (1250, 870) in
        // Arabic and (30, 870) in English.
        const QPoint farCorner(language == "ar" ? launcher.width() - 30 : 30, launcher.height() - 30);
        // Sampled before the bell opens, as the reference for the dimmed colour below.
        const QColor before = launcher.grab().toImage().pixelColor(farCorner);
        bell->open();
        NotificationPanelOverlay* overlay = nullptr;
        // The overlay is looked up again on each try, since it may not exist yet; the null check
        // guards the call to panel().
        ASSERT_TRUE(waitUntil([&] {
            overlay = launcher.findChild<NotificationPanelOverlay*>();
            return overlay && !overlay->panel()->isLoading();
        }));
        EXPECT_FALSE(overlay->panel()->hasError());
        EXPECT_EQ(overlay->panel()->summary().unreadCount, bell->displayedCount());
        EXPECT_FALSE(overlay->panel()->tiles().empty());
        // Animations are on here: the card fades and slides in, then stands in its place.
        ASSERT_TRUE(waitUntil([&] { return overlay->panel()->graphicsEffect() == nullptr; }));
        EXPECT_EQ(overlay->panel()->geometry(), overlay->cardGeometry());
        // Away from the card the screen lies under a quarter-black scrim.
        const QColor dimmed = launcher.grab().toImage().pixelColor(farCorner);
        // Black at a quarter opacity leaves three quarters of each channel: 200 becomes 150, and
        // 147 to 153 pass, which leaves room for rounding.
        EXPECT_NEAR(dimmed.red(), before.red() * 0.75, 3);
        EXPECT_NEAR(dimmed.blue(), before.blue() * 0.75, 3);
        save(&launcher, QStringLiteral("home_bell_panel_") + language, QStringLiteral("notifications"));
        overlay->panel()->viewAll();
        // The list is new for each language, so this also proves that nothing else navigated.
        EXPECT_EQ(routes, std::vector<QString>({"/notifications"}));
    }
}

TEST_F(HomeScreenshots, CoreScreensWithThemedAppBarsAndTheOpenAvatarMenu) {
    // No support desk in the build: nothing answers the form, so the entry stays hidden.
    design::resetDesignServices();
    // Set after the reset, which would otherwise clear it. The engine is asked on every call, so
    // the answer follows useLanguage().
    design::designServices().currentLanguage = [] { return PlatformLocalizationEngine::currentLanguage(); };
    for (const QString& language : {QStringLiteral("ar"), QStringLiteral("en")}) {
        const Json context = useLanguage(language);
        const Qt::LayoutDirection direction = language == "ar" ? Qt::RightToLeft : Qt::LeftToRight;
        for (const bool dark : {false, true}) {
            useTheme(dark);
            // The same built-in theme that useTheme() has just installed, so the app bar is
            // compared with the colours it was painted from.
            const design::ControlTheme theme = dark ? design::ControlTheme::builtInDark() : design::ControlTheme::builtInLight();
            const QString suffix = language + (dark ? QStringLiteral("_dark") : QStringLiteral("_light"));

            const auto switcher = coreScreen<FacilitySwitcherScreen, FacilitySwitcherScreenParams>(context, {900, 640});
            // Saved before the bar is checked, because save() shows the screen and lets its layout
            // run.
            save(switcher.get(), QStringLiteral("facility_switcher_") + suffix, QStringLiteral("core"));
            expectThemedAppBar(switcher.get(), theme, QStringLiteral("switcher ") + suffix);

            const auto invitations = coreScreen<InvitationCenterScreen, InvitationCenterScreenParams>(context, {900, 600});
            save(invitations.get(), QStringLiteral("invitation_center_") + suffix, QStringLiteral("core"));
            expectThemedAppBar(invitations.get(), theme, QStringLiteral("invitations ") + suffix);

            NuvraHomeLauncherScreenParams home;
            home.platformContext = context;
            NuvraHomeLauncherScreen launcher(home);
            launcher.setGeometry(20, 20, 760, 560);
            launcher.show();
            ASSERT_TRUE(
                waitUntil([&] { return launcher.controller().projection().has_value() && !launcher.controller().isLoading(); }));
            auto* chip = launcher.findChild<design::NuvraUserAvatarMenu*>();
            ASSERT_NE(chip, nullptr);
            ASSERT_EQ(chip->layoutDirection(), direction);
            QMenu* menu = chip->openMenu();
            // The menu's geometry counts only once it is visible and pending events have been
            // handled.
            ASSERT_TRUE(waitUntil([&] { return menu->isVisible(); }));
            QCoreApplication::processEvents();
            // A popup menu is its own window with its geometry in screen coordinates, so the
            // launcher and chip are mapped to the screen before they are compared with it.
            const QRect window(launcher.mapToGlobal(QPoint(0, 0)), launcher.size());
            const QRect popup = menu->geometry();
            const QRect chipArea(chip->mapToGlobal(QPoint(0, 0)), chip->size());
            EXPECT_TRUE(window.contains(popup)) << suffix.toStdString();
            // Opened inward: its end edge on the chip's end edge.
            if (direction == Qt::RightToLeft) {
                // Right to left, the end edge is the left one.
                EXPECT_EQ(popup.left(), chipArea.left()) << suffix.toStdString();
            } else
                EXPECT_EQ(popup.right(), chipArea.right()) << suffix.toStdString();
            EXPECT_EQ(menu->findChild<QAction*>(QStringLiteral("nuvra_user_menu_contact_support")), nullptr);
            // Shows that the menu has been filled, so the missing support entry above is not just
            // the result of an empty menu.
            EXPECT_NE(menu->findChild<QAction*>(QStringLiteral("nuvra_user_menu_profile")), nullptr);

            // Grabbing the launcher leaves out the menu, as it is a separate window, so it is
            // painted on top at its offset: a popup at (600, 80) over a window at (20, 20) lands
            // at (580, 60).
            QImage shot = launcher.grab().toImage();
            {
                // The inner scope ends the painter before the image is saved.
                QPainter painter(&shot);
                painter.drawImage(popup.topLeft() - window.topLeft(), menu->grab().toImage());
            }
            const QString path = QDir(testing::artifactsDir(QStringLiteral("core")))
                                     .filePath(QStringLiteral("avatar_menu_") + suffix + QStringLiteral(".png"));
            ASSERT_TRUE(shot.save(path)) << path.toStdString();
            menu->close();
        }
    }
    // Drops the language callback so that it does not stay behind for later tests.
    design::resetDesignServices();
}

}  // namespace
}  // namespace nuvra

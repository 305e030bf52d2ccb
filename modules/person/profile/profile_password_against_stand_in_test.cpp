// The profile's password change against the stand-in back end run as its own
// process: a new password that breaks sign-up's rule is refused on the screen
// with the rule in the interface language and never reaches the account.

#include "modules/person/profile/user_profile_settings_screen.h"
#include "platform/common/preference_store.h"
#include "platform/common/sound_player.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/localization/localization_extension.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/network/client_test_support.h"
#include "platform/services/platform_sound_service.h"
#include "platform/theme/appearance/appearance_storage.h"
#include "platform/theme/catalog/built_in_themes.h"
#include "platform/theme/catalog/theme_resolver.h"
#include "platform/theme/provider/theme_provider.h"
#include "platform/theme/provider/theme_provider_scope.h"
#include "platform/theme/repository/api_theme_repository.h"
#include "sandbox/demo_seed.h"
#include "testing/run_task.h"
#include "testing/screenshots.h"
#include "testing/stand_in_process_fixture.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using namespace std::chrono_literals;
using nuvra::testing::runTask;
using nuvra::testing::waitUntil;

class ProfilePasswordAgainstStandIn : public nuvra::testing::StandInProcessFixture,
                                      public ::testing::WithParamInterface<const char*> {
protected:
    ProfilePasswordAgainstStandIn() : StandInProcessFixture("Profile", sandbox::demo::adminEmail) {}

    // Global services are set up first, then the window, then the screen, since the screen may use
    // them as soon as it is built.
    void onStarted() override {
        const QString language = QString::fromLatin1(GetParam());
        PlatformLocalizationEngine::resetForTesting();
        // The store is replaced before setLanguage runs, so the language is chosen with the test's
        // own store in place.
        PlatformLocalizationEngine::setPreferenceStore(std::make_shared<MemoryPreferenceStore>());
        runTask(PlatformLocalizationEngine::setLanguage(language));
        // The direction belongs to the whole application, so TearDown sets it back to
        // left-to-right for later tests.
        QGuiApplication::setLayoutDirection(language == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight);
        theme::ThemeDeviceStorage::setStore(std::make_shared<MemoryPreferenceStore>());
        PlatformSoundService::setPlayer(std::make_shared<RecordingSoundPlayer>());
        theme::ThemeProviderSettings settings;
        settings.resolver = std::make_shared<theme::ThemeResolver>(theme::BuiltInThemes::createDefaultCatalog());
        settings.repository = std::make_shared<theme::ApiThemeRepository>(PlatformApiClient());
        provider = std::make_unique<theme::ThemeProvider>(std::move(settings));
        theme::ThemeProviderScope::install(provider.get(), nullptr);

        // Signed in with the fixture's token and organization; both the profile and the security
        // service use this one client, so the screen acts on the account that signIn checks later.
        const PlatformApiClient client = nuvra::testing::clientOn(QUrl(standIn.origin()), token, sandbox::demo::organizationId);
        UserProfileSettingsScreenParams params;
        params.people = PersonService(ApiPersonRepository(client));
        params.security = UserSecurityService(ApiIdentitySecurityRepository(client));
        window.resize(1200, 860);
        new QVBoxLayout(&window);
        toasts = std::make_unique<design::NuvraToastHost>(&window);
        screen = new UserProfileSettingsScreen(std::move(params), &window);
        window.layout()->addWidget(screen);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // The profile arrives asynchronously. Waiting for it keeps the load from overlapping with
        // the typing that follows.
        ASSERT_TRUE(waitUntil([&] { return screen->projection().has_value(); }, 15s));
        // Tabs count from 0, so this opens the fourth. Fields are found by name whichever tab is
        // open, but the screenshot shows the open one.
        screen->tabs()->setCurrentIndex(3);
    }

    void TearDown() override {
        // The screen goes before the toast host and the theme provider it was built with. Left to
        // its parent window, it would outlive both. The pointer is null if setup stopped early,
        // and deleting null does nothing.
        delete screen.data();
        toasts.reset();
        theme::ThemeProviderScope::install(nullptr, nullptr);
        provider.reset();
        PlatformSoundService::resetForTesting();
        theme::ThemeDeviceStorage::setStore(nullptr);
        PlatformLocalizationEngine::resetForTesting();
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }

    // Gives null for an unknown name, and changeTo uses the result unchecked, so the names must
    // match the screen's object names.
    QLineEdit* field(const char* name) const { return screen->findChild<QLineEdit*>(QString::fromLatin1(name)); }
    QString toast() const {
        design::NuvraToast* current = toasts->current();
        return current ? current->message() : QString();
    }
    // Types the three fields and presses the button.
    void changeTo(const QString& typed) {
        // The current password is the fixture's, so this works only until a change succeeds; the
        // test therefore tries the strong password last.
        field("profileOldPassword")->setText(password);
        field("profileNewPassword")->setText(typed);
        field("profileConfirmPassword")->setText(typed);
        screen->findChild<QAbstractButton*>(QStringLiteral("profileChangePassword"))->click();
    }

    std::unique_ptr<theme::ThemeProvider> provider;
    QWidget window;
    std::unique_ptr<design::NuvraToastHost> toasts;
    QPointer<UserProfileSettingsScreen> screen;
};

TEST_P(ProfilePasswordAgainstStandIn, AWeakNewPasswordIsRefusedWithTheRuleAndTheAccountKeepsItsPassword) {
    // Each value misses the rule in its own way: six characters, letters without a digit, digits
    // without a letter, and nine characters that are only seven once the spaces are trimmed.
    for (const char* weak : {"abc123", "abcdefgh", "12345678", " abcd123 "}) {
        SCOPED_TRACE(weak);
        const QString typed = QString::fromLatin1(weak);
        // The message is the same for each value, so a toast left from the previous round could
        // end the wait below too early.
        toasts->hideCurrent();
        changeTo(typed);
        ASSERT_TRUE(waitUntil([&] { return toast() == tr("errPasswordShort"); }, 10s)) << toast().toStdString();
        EXPECT_EQ(field("profileNewPassword")->text(), typed) << "what was typed stays";
        // Re-read from the back end: the weak one never became the password.
        EXPECT_TRUE(standIn.signIn(sandbox::demo::adminEmail, typed.trimmed()).isEmpty());
        // The old password still signs in, which also shows that the refusal just before was about
        // the password and not a back end that had stopped answering.
        EXPECT_FALSE(standIn.signIn(sandbox::demo::adminEmail, password).isEmpty());
    }
    // Runs the event loop briefly so pending painting is done before the picture is taken.
    QTest::qWait(60);
    nuvra::testing::saveScreenshot(&window, QStringLiteral("profile"),
                                   QStringLiteral("security_weak_password_") + QString::fromLatin1(GetParam()));

    // Eight characters with letters and digits, one character more than the trimmed " abcd123 "
    // refused above.
    const QString strong = QStringLiteral("abcd1234");
    changeTo(strong);
    ASSERT_TRUE(waitUntil([&] { return toast() == tr("passwordChangeSuccess"); }, 10s)) << toast().toStdString();
    // The success toast alone would not prove the change, so the new password is tried on the back
    // end.
    EXPECT_FALSE(standIn.signIn(sandbox::demo::adminEmail, strong).isEmpty());
}

// Each language gets a fresh fixture, and its code ends the screenshot name so the two pictures do
// not overwrite each other.
INSTANTIATE_TEST_SUITE_P(Languages, ProfilePasswordAgainstStandIn, ::testing::Values("en", "ar"));

}  // namespace
}  // namespace nuvra

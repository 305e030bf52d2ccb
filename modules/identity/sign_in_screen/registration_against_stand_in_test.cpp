// Sign-up on the sign-in screen against the stand-in back end run as its own
// process: the form and the back end keep one password rule, and the back
// end's refusal says it in the interface language.

#include "modules/identity/authentication/api_authentication_repository.h"
#include "modules/identity/sign_in_screen/production_auth_screen.h"
#include "modules/identity/sign_in_screen/sign_in_screen_driver.h"
#include "platform/common/preference_store.h"
#include "platform/common/secure_store.h"
#include "platform/identity/platform_identity_runtime.h"
#include "platform/localization/localization_extension.h"
#include "platform/localization/platform_localization_engine.h"
#include "testing/run_task.h"
#include "testing/stand_in_process_fixture.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using nuvra::testing::runTask;
using nuvra::testing::waitUntil;

class RegistrationAgainstStandIn : public testing::StandInProcessFixture, public ::testing::WithParamInterface<const char*> {
protected:
    RegistrationAgainstStandIn() : StandInProcessFixture("SignUp") {}

    void onStarted() override {
        qputenv("NUVRA_API_ORIGIN", standIn.origin().toUtf8());
        IdentityRuntimeDependencies deps;
        deps.secureStore = std::make_shared<MemorySecureStore>();
        deps.identityBaseUrl = standIn.origin() + QStringLiteral("/api/v1/identity");
        PlatformIdentityRuntime::resetForTesting(deps);
        PlatformLocalizationEngine::resetForTesting();
        PlatformLocalizationEngine::setPreferenceStore(std::make_shared<MemoryPreferenceStore>());
        runTask(PlatformLocalizationEngine::setLanguage(QString::fromLatin1(GetParam())));

        ProductionAuthScreen::Options options;
        options.showRegistrationInitially = true;
        options.onAuthenticated = [this](const QString& id) { authenticated.push_back(id); };
        options.playAlert = [this] { ++alerts; };
        options.playClick = [] {};
        screen = std::make_unique<ProductionAuthScreen>(std::move(options));
        screen->resize(1280, 1000);
        screen->show();
        // The provider list loads after the screen is shown, so the test body starts only once
        // that has settled.
        ASSERT_TRUE(waitUntil([&] { return !screen->areProvidersLoading(); }));
    }

    void TearDown() override {
        // The screen goes first, while the runtime and localization it was built on are still in
        // place; its callbacks also point back into this fixture.
        screen.reset();
        PlatformIdentityRuntime::resetForTesting();
        PlatformLocalizationEngine::resetForTesting();
        qunsetenv("NUVRA_API_ORIGIN");
    }

    // Fills the registration form and presses register; the banner after it settles.
    QString registerOnTheScreen(const QString& email, const QString& password) {
        for (const auto& [field, text] :
             {std::pair{"auth_register_first_name", QStringLiteral("Sara")}, std::pair{"auth_register_email", email},
              std::pair{"auth_register_password", password}, std::pair{"auth_register_confirm_password", password}}) {
            testing::typeInto(*screen, QString::fromLatin1(field), text);
        }
        // Both counters accumulate over the rows, so the wait compares with their values before
        // the press. In the fourth row, an absolute check such as alerts > 0 would already be true
        // from the earlier refusals.
        const int before = alerts;
        const std::size_t signedUp = authenticated.size();
        testing::pressIn(*screen, QStringLiteral("auth_register_button"));
        EXPECT_TRUE(waitUntil([&] { return alerts > before || authenticated.size() > signedUp; }));
        // The alert or callback may arrive while the screen is still busy, so the banner is read
        // only after this second wait.
        EXPECT_TRUE(waitUntil([&] { return !screen->isBusy(); }));
        return testing::bannerTextOf(*screen);
    }

    std::unique_ptr<ProductionAuthScreen> screen;
    std::vector<QString> authenticated;
    int alerts = 0;
};

TEST_P(RegistrationAgainstStandIn, TheFormAndTheBackEndKeepOnePasswordRuleAndSayIt) {
    auto* rule = testing::currentIn<QLabel>(*screen, QStringLiteral("auth_register_password_rule"));
    ASSERT_NE(rule, nullptr);
    EXPECT_TRUE(rule->isVisibleTo(screen.get()));
    EXPECT_EQ(rule->text(), tr("passwordRuleHint"));

    struct Row {
        const char* password;
        bool taken;
    };
    // The first three rows each break the rule in one way: six characters, no digit, no letter.
    // The last has eight characters with both and must be accepted.
    const std::vector<Row> rows{{"abc123", false}, {"abcdefgh", false}, {"12345678", false}, {"abcd1234", true}};
    ApiAuthenticationRepository bypassingTheForm{PlatformApiClient()};
    int n = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.password);
        const QString email = QStringLiteral("sign.up.%1@example.com").arg(++n);
        const QString password = QString::fromLatin1(row.password);

        // The back end alone, as another client would send it.
        EmailAuthenticationRequest direct;
        direct.email = QStringLiteral("direct.") + email;
        direct.password = password;
        direct.isRegistration = true;
        direct.firstName = QStringLiteral("Sara");
        direct.sessionModeName = QStringLiteral("keepMeSignedIn");
        const AuthenticationResult answer = runTask(bypassingTheForm.authenticateEmail(direct));
        EXPECT_EQ(answer.isSuccess, row.taken);
        EXPECT_EQ(answer.error.value_or(QString()).toStdString(),
                  row.taken ? std::string() : tr("errPasswordShort").toStdString());

        // The form says the same before it sends anything: no account is made.
        const QString banner = registerOnTheScreen(email, password);
        EXPECT_EQ(banner.toStdString(), row.taken ? std::string() : tr("errPasswordShort").toStdString());
        EXPECT_EQ(standIn.signIn(email, password).isEmpty(), !row.taken);
    }
    // Only the form's accepted row reaches the screen's callback; the direct registration bypasses
    // it, so the count is 1 and not 2.
    EXPECT_EQ(authenticated.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Languages, RegistrationAgainstStandIn, ::testing::Values("en", "ar", "ku", "tr"));

}  // namespace
}  // namespace nuvra

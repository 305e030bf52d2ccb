// The theme studio through the compiled application against the stand-in
// back end: the administrator opens the library from the studio's hub,
// applies "healthcare-pro" to the organization, sees the success toast and
// the running theme change, and after signing in again the theme still comes
// from the stored policy.

#include "apps/e2e/road_fixture.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/dialogs/nuvra_confirmation_dialog.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/theme/provider/theme_provider.h"
#include "platform/theme/provider/theme_provider_scope.h"

namespace {

using namespace nuvra::e2e;
using nuvra::theme::ThemeProviderScope;

class ThemeStudioRoad : public RoadFixture {
protected:
    void SetUp() override {
        RoadFixture::SetUp();
        useArtifacts("theme_studio/e2e");
    }

    static QString runningFamily() {
        auto* provider = ThemeProviderScope::of();
        return provider ? provider->effectiveContext().familyId : QString();
    }
};

TEST_F(ThemeStudioRoad, AFamilyAppliedFromTheLibraryIsShownAndKeptAcrossASignIn) {
    QPointer<QWidget> frame = openEnterpriseFrameAsAdministrator();
    ASSERT_NE(frame, nullptr);
    // The demo organization's policy follows "ocean-teal".
    ASSERT_TRUE(waitUntil([] { return runningFamily() == QLatin1String("ocean-teal"); }, 15s)) << runningFamily().toStdString();
    openFrameEntry(QStringLiteral("enterprise.studios"), QStringLiteral("enterprise.studios.theme"));
    if (HasFatalFailure()) return;
    QWidget* card = waitFor("theme_studio_card.enterprise.studios.theme.library");
    ASSERT_NE(card, nullptr);
    screenshot("01_hub");
    QTest::mouseClick(card, Qt::LeftButton, {}, card->rect().center());
    ASSERT_TRUE(frameShows(QStringLiteral("enterprise.studios.theme.library")));

    QWidget* healthcare = waitFor("theme_card.healthcare-pro");
    ASSERT_NE(healthcare, nullptr);
    screenshot("02_library");
    auto* apply = healthcare->findChild<QAbstractButton*>(QStringLiteral("theme_apply"));
    ASSERT_NE(apply, nullptr);
    ASSERT_TRUE(apply->isEnabled());
    apply->click();
    auto* dialog = waitAnywhere<nuvra::design::NuvraConfirmationDialog>("");
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->titleLabel()->text().startsWith(QStringLiteral("تطبيق المظهر: ")));
    screenshotOf(dialog, "03_confirm");
    dialog->confirmButton()->click();

    nuvra::design::NuvraToast* toast = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            toast = shownAnywhere<nuvra::design::NuvraToast>("");
            return toast && toast->type() == nuvra::design::NuvraSnackBarType::success;
        },
        20s));
    EXPECT_EQ(toast->message(), QStringLiteral("تم تطبيق وحفظ المظهر بنجاح: الرعاية الصحية"));
    EXPECT_EQ(runningFamily(), QStringLiteral("healthcare-pro"));
    screenshot("04_applied");

    // Signed in again, the theme comes from the stored policy.
    leaveFrameForHome(frame);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(chooseFromUserMenu(QStringLiteral("logout")));
    ASSERT_NE(waitFor("auth_login_email"), nullptr);
    signInAs(QString::fromLatin1(kDemoEmail));
    if (HasFatalFailure()) return;
    ASSERT_TRUE(reachHome());
    ASSERT_TRUE(waitUntil([] { return runningFamily() == QLatin1String("healthcare-pro"); }, 15s))
        << runningFamily().toStdString();
    screenshot("05_signed_in_again");
}

}  // namespace

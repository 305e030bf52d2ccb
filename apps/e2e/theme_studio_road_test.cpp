// The theme studio through the compiled application against the stand-in
// back end: the administrator opens the library from the studio's hub,
// applies "healthcare-pro" to the organization, sees the success toast and
// the running theme change, and after signing in again the theme still comes
// from the stored policy. In the editor the administrator changes the demo
// draft's primary seed and Arabic name, saves, publishes and activates it,
// and choosing it again shows it published under the new name.

#include "apps/e2e/road_fixture.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/dialogs/nuvra_confirmation_dialog.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/theme/provider/theme_provider.h"
#include "platform/theme/provider/theme_provider_scope.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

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

    // Chooses the package whose entry starts with `name` in the editor's selector.
    bool choosePackage(const QString& name) {
        auto* selector = waitFor("theme_editor_selector");
        auto* combo = selector ? selector->findChild<QComboBox*>() : nullptr;
        if (!combo) return false;
        for (int i = 0; i < combo->count(); ++i) {
            if (!combo->itemText(i).startsWith(name)) continue;
            emit combo->activated(i);
            return true;
        }
        return false;
    }

    // Replaces a field's text in one edit, as a paste would.
    static void replaceText(QLineEdit* field, const QString& text) {
        field->selectAll();
        QKeyEvent typing(QEvent::KeyPress, 0, Qt::NoModifier, text);
        QApplication::sendEvent(field, &typing);
    }

    QLineEdit* fieldIn(const char* name) {
        QWidget* field = waitFor(name);
        return field ? field->findChild<QLineEdit*>() : nullptr;
    }

    // Presses an editor action, confirms its dialog when it asks, and waits for its toast.
    QString run(const char* action, bool confirms) {
        auto* button = waitFor<QAbstractButton>(action);
        if (!button) return QStringLiteral("no button");
        button->click();
        if (confirms) {
            auto* dialog = waitAnywhere<nuvra::design::NuvraConfirmationDialog>("");
            if (!dialog) return QStringLiteral("no dialog");
            dialog->confirmButton()->click();
        }
        nuvra::design::NuvraToast* toast = nullptr;
        waitUntil([&] { return (toast = shownAnywhere<nuvra::design::NuvraToast>("")) != nullptr; }, 20s);
        const QString message = toast ? toast->message() : QStringLiteral("no toast");
        if (toast) toast->hide();
        return message;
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

// A road of its own: each road starts from a fresh sign-in.
class ThemeEditorRoad : public ThemeStudioRoad {};

TEST_F(ThemeEditorRoad, AnEditedDraftIsSavedPublishedAndActivated) {
    QPointer<QWidget> frame = openEnterpriseFrameAsAdministrator();
    ASSERT_NE(frame, nullptr);
    openFrameEntry(QStringLiteral("enterprise.studios"), QStringLiteral("enterprise.studios.theme"));
    if (HasFatalFailure()) return;
    QWidget* card = waitFor("theme_studio_card.enterprise.studios.theme.editor");
    ASSERT_NE(card, nullptr);
    QTest::mouseClick(card, Qt::LeftButton, {}, card->rect().center());
    ASSERT_TRUE(frameShows(QStringLiteral("enterprise.studios.theme.editor")));
    ASSERT_NE(waitFor("theme_editor_tabs"), nullptr);
    ASSERT_TRUE(choosePackage(QStringLiteral("Night Indigo")));
    auto* status = waitFor<QLabel>("theme_editor_status_text");
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->text(), QStringLiteral("DRAFT"));

    const QString newName = QStringLiteral("النيلي الليلي الجديد");
    QLineEdit* arabic = fieldIn("theme_editor_name.ar");
    ASSERT_NE(arabic, nullptr);
    replaceText(arabic, newName);
    waitFor<QTabWidget>("theme_editor_tabs")->setCurrentIndex(1);
    QLineEdit* seed = fieldIn("theme_editor_seed.primary");
    ASSERT_NE(seed, nullptr);
    replaceText(seed, QStringLiteral("#3949AB"));
    ASSERT_NE(waitFor("theme_editor_dirty"), nullptr);
    screenshot("06_editor_edited");

    EXPECT_EQ(run("theme_editor_action.save", false), QStringLiteral("Draft saved successfully."));
    EXPECT_EQ(run("theme_editor_action.publish", true), QStringLiteral("Published version 1.0.0 successfully."));
    // A publish selects the first package again; the edited one is chosen anew.
    ASSERT_TRUE(choosePackage(QStringLiteral("Night Indigo")));
    EXPECT_EQ(run("theme_editor_action.activate", true),
              QStringLiteral("Active pointer updated to night-indigo@1.0.0 on server and runtime."));

    ASSERT_TRUE(choosePackage(QStringLiteral("Night Indigo")));
    ASSERT_TRUE(waitUntil([&] { return status->text() == QLatin1String("PUBLISHED"); }));
    waitFor<QTabWidget>("theme_editor_tabs")->setCurrentIndex(0);
    QLineEdit* reread = fieldIn("theme_editor_name.ar");
    ASSERT_NE(reread, nullptr);
    EXPECT_EQ(reread->text(), newName);
    waitFor<QTabWidget>("theme_editor_tabs")->setCurrentIndex(1);
    EXPECT_EQ(fieldIn("theme_editor_seed.primary")->text(), QStringLiteral("#3949AB"));
    screenshot("07_editor_published");
}

}  // namespace

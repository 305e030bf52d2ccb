// The theme studio through the compiled application against the stand-in
// back end: the administrator opens the library from the studio's hub,
// applies "healthcare-pro" to the organization, sees the success toast and
// the running theme change, and after signing in again the theme still comes
// from the stored policy. In the editor the administrator changes the demo
// draft's primary seed and Arabic name, saves, publishes and activates it,
// and choosing it again shows it published under the new name. In the
// marketplace the administrator clones "ocean-teal", installs the clone,
// previews it dark and right to left, applies it live and sees the running
// theme change; the import-export page exports it and imports it back as a
// draft, which its next export shows. On the editor's assignments tab the
// administrator pins the Central Laboratory's policy to "ocean-teal"'s
// version; a second session writes that policy meanwhile, the next save shows
// the conflict with the server's revision, and overwriting stores the tab's
// values, which the tab and a fresh context read back. The administrator and
// the platform administrator reach the editor's components, accessibility,
// assignments, variants and preview tabs in English and Arabic, light and dark.

#include "apps/e2e/road_fixture.h"
#include "modules/enterprise_admin/integration/localization_adapter.h"
#include "modules/enterprise_admin/theme/models/theme_draft_editing_state.h"
#include "modules/enterprise_admin/theme/presentation/shared/theme_preview_scope.h"
#include "modules/enterprise_admin/theme/presentation/tabs/color_token_field.h"
#include "modules/enterprise_admin/theme/presentation/tabs/editor_assignments_tab.h"
#include "modules/enterprise_admin/theme/presentation/tabs/policy_conflict_dialog.h"
#include "modules/enterprise_admin/theme/presentation/theme_editor_page.h"
#include "modules/enterprise_admin/theme/presentation/theme_import_export_page.h"
#include "modules/enterprise_admin/theme/presentation/theme_marketplace_page.h"
#include "modules/enterprise_admin/theme/presentation/theme_marketplace_tile.h"
#include "modules/enterprise_admin/theme/presentation/theme_preview_page.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/dialogs/nuvra_confirmation_dialog.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/components/toggles/nuvra_switch.h"
#include "platform/theme/applier/visual_theme_applier.h"
#include "platform/theme/provider/theme_provider.h"
#include "platform/theme/provider/theme_provider_scope.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>

namespace {

using namespace nuvra::e2e;
using nuvra::theme::ThemeProviderScope;

class ThemeStudioRoad : public RoadFixture {
protected:
    ThemeStudioRoad() : RoadFixture("theme_studio/e2e") {}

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

    // Opens the studio's hub and from its card the page `pageId` (`hubShot` names a screenshot of
    // the hub before the click, when given); whether the page shows.
    ::testing::AssertionResult openHubCard(const char* pageId, const char* hubShot = nullptr) {
        openFrameEntry(QStringLiteral("enterprise.studios"), QStringLiteral("enterprise.studios.theme"));
        if (HasFatalFailure()) return ::testing::AssertionFailure() << "the studio hub opens";
        QWidget* card = waitFor((std::string("theme_studio_card.") + pageId).c_str());
        if (!card) return ::testing::AssertionFailure() << "the hub has the card of " << pageId;
        if (hubShot) screenshot(hubShot);
        QTest::mouseClick(card, Qt::LeftButton, {}, card->rect().center());
        if (!frameShows(QString::fromLatin1(pageId))) return ::testing::AssertionFailure() << pageId << " shows";
        return ::testing::AssertionSuccess();
    }

    // The newest toast's message once one shows ("no toast" when none does); the toast is hidden.
    QString takeToast() {
        nuvra::design::NuvraToast* toast = nullptr;
        waitUntil([&] { return (toast = shownAnywhere<nuvra::design::NuvraToast>("")) != nullptr; }, 20s);
        const QString message = toast ? toast->message() : QStringLiteral("no toast");
        if (toast) toast->hide();
        return message;
    }

    // Waits for a success toast: `toast` is the last one shown; a failure names its message.
    ::testing::AssertionResult successToastShown(nuvra::design::NuvraToast*& toast) {
        toast = nullptr;
        const bool shown = waitUntil(
            [&] {
                toast = shownAnywhere<nuvra::design::NuvraToast>("");
                return toast && toast->type() == nuvra::design::NuvraSnackBarType::success;
            },
            20s);
        if (shown) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << (toast ? toast->message().toStdString() : std::string("no toast"));
    }

    // Leaves the frame for home, signs out and signs the demo administrator in again, as far as home.
    void signInAgain(const QPointer<QWidget>& frame) {
        leaveFrameForHome(frame);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(chooseFromUserMenu(QStringLiteral("logout")));
        ASSERT_NE(waitFor("auth_login_email"), nullptr);
        signInAs(QString::fromLatin1(kDemoEmail));
        if (HasFatalFailure()) return;
        ASSERT_TRUE(reachHome());
    }

    // Activates the editor selector's entries in turn until the draft is the family `code`'s;
    // the selector, null when there is none.
    QComboBox* chooseFamily(nuvra::ThemeEditorPage* editor, const QString& code) {
        auto* selector = waitFor("theme_editor_selector");
        auto* combo = selector ? selector->findChild<QComboBox*>() : nullptr;
        if (!combo) return nullptr;
        for (int i = 0; i < combo->count() && editor->draft()->header().code != code; ++i) emit combo->activated(i);
        return combo;
    }

    // The editor opened from the studio hub's card once its draft is there; null otherwise.
    nuvra::ThemeEditorPage* openEditorFromHub() {
        if (!openHubCard("enterprise.studios.theme.editor")) return nullptr;
        auto* editor = waitAnywhere<nuvra::ThemeEditorPage>("enterprise.studios.theme.editor");
        if (!editor || !waitUntil([&] { return editor->draft() != nullptr; }, 20s)) return nullptr;
        return editor;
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
        return takeToast();
    }
};

TEST_F(ThemeStudioRoad, AFamilyAppliedFromTheLibraryIsShownAndKeptAcrossASignIn) {
    QPointer<QWidget> frame = openEnterpriseFrameAsAdministrator();
    ASSERT_NE(frame, nullptr);
    // The demo organization's policy follows "ocean-teal".
    ASSERT_TRUE(waitUntil([] { return runningFamily() == QLatin1String("ocean-teal"); }, 15s)) << runningFamily().toStdString();
    ASSERT_TRUE(openHubCard("enterprise.studios.theme.library", "01_hub"));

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
    ASSERT_TRUE(successToastShown(toast));
    EXPECT_EQ(toast->message(), QStringLiteral("تم تطبيق وحفظ المظهر بنجاح: الرعاية الصحية"));
    EXPECT_EQ(runningFamily(), QStringLiteral("healthcare-pro"));
    screenshot("04_applied");

    // Signed in again, the theme comes from the stored policy.
    signInAgain(frame);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(waitUntil([] { return runningFamily() == QLatin1String("healthcare-pro"); }, 15s))
        << runningFamily().toStdString();
    screenshot("05_signed_in_again");
}

// A road of its own: each road starts from a fresh sign-in.
class ThemeEditorRoad : public ThemeStudioRoad {};

TEST_F(ThemeEditorRoad, AnEditedDraftIsSavedPublishedAndActivated) {
    QPointer<QWidget> frame = openEnterpriseFrameAsAdministrator();
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(openHubCard("enterprise.studios.theme.editor"));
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

// A road of its own: each road starts from a fresh sign-in.
class ThemeMarketplaceRoad : public ThemeStudioRoad {
protected:
    // Opens a studio page from the hub's card; its page object, or null.
    template <typename Page>
    Page* openFromHub(const char* pageId) {
        if (!openHubCard(pageId)) return nullptr;
        return waitAnywhere<Page>(pageId);
    }

    static QStringList copyIds(const nuvra::ThemeMarketplacePage& market) {
        QStringList ids;
        for (const auto& item : market.shownItems())
            if (item.code == u"ocean-teal_copy") ids << item.id;
        return ids;
    }

    static QAbstractButton* tileControl(nuvra::ThemeMarketplacePage& market, const QString& id, const char* name) {
        for (nuvra::ThemeMarketplaceTile* tile : market.tiles())
            if (tile->item().id == id) return tile->findChild<QAbstractButton*>(QString::fromLatin1(name));
        return nullptr;
    }

    static bool showTab(nuvra::ThemeMarketplacePage& market, int tab) {
        market.tabs()->setCurrentIndex(tab);
        return waitUntil([&] { return market.isSettled() && market.content() == nuvra::ThemeMarketplacePage::Content::done; },
                         20s);
    }
};

TEST_F(ThemeMarketplaceRoad, ACloneIsInstalledPreviewedAppliedLiveAndComesBackAsADraft) {
    QPointer<QWidget> frame = openEnterpriseFrameAsAdministrator();
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(waitUntil([] { return runningFamily() == QLatin1String("ocean-teal"); }, 15s)) << runningFamily().toStdString();
    QPointer<nuvra::ThemeMarketplacePage> market =
        openFromHub<nuvra::ThemeMarketplacePage>("enterprise.studios.theme.marketplace");
    ASSERT_NE(market, nullptr);

    // Clone "ocean-teal"; the clone joins the "Imported" tab.
    ASSERT_TRUE(showTab(*market, 3));
    const QStringList before = copyIds(*market);
    ASSERT_TRUE(showTab(*market, 1));
    QAbstractButton* clone = tileControl(*market, QStringLiteral("theme-ocean-teal"), "theme_marketplace_clone");
    ASSERT_NE(clone, nullptr);
    clone->click();
    ASSERT_TRUE(waitUntil([&] { return market->isSettled(); }, 20s));
    ASSERT_TRUE(showTab(*market, 3));
    ASSERT_TRUE(waitUntil([&] { return copyIds(*market).size() == before.size() + 1; }, 20s));
    QString cloneId;
    for (const QString& id : copyIds(*market))
        if (!before.contains(id)) cloneId = id;
    ASSERT_FALSE(cloneId.isEmpty());

    // Install it: its button becomes "Clone".
    QAbstractButton* install = tileControl(*market, cloneId, "theme_marketplace_install");
    ASSERT_NE(install, nullptr);
    install->click();
    ASSERT_TRUE(waitUntil([&] { return tileControl(*market, cloneId, "theme_marketplace_clone") != nullptr; }, 20s));
    screenshot("08_marketplace_clone_installed");

    // Preview it dark and right to left.
    tileControl(*market, cloneId, "theme_marketplace_action.preview")->click();
    ASSERT_TRUE(frameShows(QStringLiteral("enterprise.studios.theme.preview")));
    auto* preview = waitAnywhere<nuvra::ThemePreviewPage>("enterprise.studios.theme.preview");
    ASSERT_NE(preview, nullptr);
    ASSERT_TRUE(waitUntil([&] { return !preview->packages().empty(); }, 20s));
    const auto& options = preview->themeChoice()->shownOptions();
    int index = -1;
    for (int i = 0; i < int(options.size()); ++i)
        if (options[size_t(i)].value == cloneId) index = i;
    ASSERT_GE(index, 0);
    emit preview->themeChoice()->comboBox()->activated(index);
    ASSERT_TRUE(waitUntil(
        [&] {
            return preview->area() == nuvra::ThemePreviewPage::Area::preview && preview->selected() &&
                   preview->selected()->metadata.id == cloneId;
        },
        20s));
    preview->modeToggle()->click();
    preview->directionToggle()->click();
    EXPECT_EQ(preview->scope()->previewTheme()->brightness, nuvra::theme::Brightness::dark);
    EXPECT_EQ(preview->scope()->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(runningFamily(), QStringLiteral("ocean-teal")) << "a preview changes nothing that runs";
    screenshot("09_preview_dark_rtl");

    // Apply it live: the running theme becomes the clone's.
    const auto shownBefore = nuvra::theme::VisualThemeApplier::applicationTheme();
    ASSERT_TRUE(preview->applyButton()->isEnabled());
    preview->applyButton()->click();
    // The toast reads in the session's interface language.
    EXPECT_EQ(takeToast(), nuvra::eaTr(QStringLiteral("themePreviewAppliedLive")) + QStringLiteral(" Ocean Teal"));
    EXPECT_EQ(ThemeProviderScope::of()->compiledPackage().source().id, cloneId);
    EXPECT_NE(nuvra::theme::VisualThemeApplier::applicationTheme(), shownBefore);
    // The preview keeps its own theme while the running one changes.
    QLabel* dashboard = nullptr;
    for (QLabel* label : preview->scope()->findChildren<QLabel*>())
        if (label->text() == u"Dashboard") dashboard = label;
    ASSERT_NE(dashboard, nullptr);
    EXPECT_EQ(nuvra::theme::nuvraThemeFor(dashboard),
              nuvra::theme::NuvraThemeExtension::nuvra(*preview->scope()->previewTheme()));
    waitUntil([] { return false; }, 1s);
    screenshot("10_applied_live");

    // Export it and import it back: it is stored as the next draft version under its id.
    auto* transfer = openFromHub<nuvra::ThemeImportExportPage>("enterprise.studios.theme.import_export");
    ASSERT_NE(transfer, nullptr);
    ASSERT_TRUE(waitUntil([&] { return transfer->isSettled() && transfer->exportButton(cloneId); }, 20s));
    static_cast<QAbstractButton*>(transfer->exportButton(cloneId))->click();
    ASSERT_TRUE(waitUntil([&] { return transfer->statusLine()->text() == QStringLiteral("Exported theme ") + cloneId; }, 20s));
    EXPECT_TRUE(transfer->payload()->toPlainText().contains(QStringLiteral("\"status\": \"published\"")));
    transfer->importButton()->click();
    ASSERT_TRUE(
        waitUntil([&] { return transfer->statusLine()->text() == QStringLiteral("Imported ocean-teal_copy v1.0.1"); }, 20s))
        << transfer->statusLine()->text().toStdString();
    ASSERT_TRUE(waitUntil([&] { return transfer->isSettled(); }, 20s));
    transfer->payload()->clear();
    static_cast<QAbstractButton*>(transfer->exportButton(cloneId))->click();
    ASSERT_TRUE(
        waitUntil([&] { return transfer->payload()->toPlainText().contains(QStringLiteral("\"status\": \"draft\"")); }, 20s));
    EXPECT_TRUE(transfer->payload()->toPlainText().contains(QStringLiteral("\"id\": \"") + cloneId + QLatin1Char('"')));
    screenshot("11_import_export_round_trip");
}

}  // namespace

namespace {

// A road of its own: the second session writes the policy behind the tab's back.
class ThemeAssignmentsRoad : public ThemeStudioRoad {
protected:
    bool chooseIn(nuvra::design::DropdownView* dropdown, int index) {
        if (!dropdown) return false;
        emit dropdown->comboBox()->activated(index);
        return true;
    }
};

TEST_F(ThemeAssignmentsRoad, APinnedFacilityPolicySurvivesAConflictByOverwriting) {
    QPointer<QWidget> frame = openEnterpriseFrameAsAdministrator();
    ASSERT_NE(frame, nullptr);
    nuvra::ThemeEditorPage* editor = openEditorFromHub();
    ASSERT_NE(editor, nullptr);
    // "ocean-teal" itself, not its studio copy.
    ASSERT_NE(chooseFamily(editor, QStringLiteral("ocean-teal")), nullptr);
    ASSERT_EQ(editor->draft()->header().code, QStringLiteral("ocean-teal"));
    const QString version = editor->draft()->header().version;
    editor->tabs()->setCurrentIndex(7);
    auto* tab = waitAnywhere<nuvra::EditorAssignmentsTab>("theme_editor_assignments_tab");
    ASSERT_NE(tab, nullptr);
    nuvra::EditorAssignmentsController* policy = tab->controller();
    const QString organization = policy->organizationId();
    const QString facility = policy->facilityId();
    ASSERT_FALSE(organization.isEmpty());
    ASSERT_FALSE(facility.isEmpty()) << "the administrator's context names no facility";

    ASSERT_TRUE(chooseIn(tab->scopeChoice(), 2));
    ASSERT_TRUE(waitUntil([&] { return policy->state().scope == nuvra::PolicyScope::facility && !policy->state().loading; }));
    EXPECT_EQ(tab->revisionChip()->text(), QStringLiteral("Rev: 1"));
    ASSERT_TRUE(chooseIn(tab->modeChoice(), 1));
    ASSERT_TRUE(tab->pinnedField()->isVisible());
    EXPECT_EQ(tab->pinnedField()->text(), version);
    screenshot("20_assignments_pinned");
    EXPECT_EQ(run("editor_assignments_save", false),
              QStringLiteral("Appearance Policy saved successfully for ocean-teal (Scope: facility, Rev: 2)"));

    // Another session changes the same policy.
    const QString path = QStringLiteral("/api/v1/organizations/facilities/") + facility + QStringLiteral("/appearance-policy/");
    auto [status, answer] = secondSession(
        "PATCH", path, nlohmann::ordered_json{{"policy", {{"allow_user_brightness_override", false}}}, {"expected_revision", 2}},
        organization);
    ASSERT_EQ(status, 200) << answer.dump();
    EXPECT_EQ(answer["data"]["revision"], 3);

    EXPECT_EQ(run("editor_assignments_save", false),
              QStringLiteral("Concurrency Conflict (409): Policy was modified elsewhere. Your edits have been preserved."));
    ASSERT_TRUE(waitUntil([&] { return tab->conflictBanner()->isVisible(); }));
    EXPECT_TRUE(tab->conflictText()->text().startsWith(QStringLiteral("The server policy was updated to revision 3 ")));
    screenshot("21_assignments_conflict");
    tab->compareButton()->click();
    auto* dialog = waitAnywhere<nuvra::PolicyConflictDialog>("theme_editor_policy_conflict");
    ASSERT_NE(dialog, nullptr);
    screenshotOf(dialog, "22_assignments_conflict_dialog");
    dialog->overwriteButton()->click();
    nuvra::design::NuvraToast* toast = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            toast = shownAnywhere<nuvra::design::NuvraToast>("");
            return toast && toast->message().contains(QStringLiteral("Rev: 4"));
        },
        20s));
    EXPECT_FALSE(tab->conflictBanner()->isVisible());

    // Read back through the tab: another scope, then the facility again.
    ASSERT_TRUE(chooseIn(tab->scopeChoice(), 1));
    ASSERT_TRUE(waitUntil([&] { return !policy->state().loading; }));
    ASSERT_TRUE(chooseIn(tab->scopeChoice(), 2));
    ASSERT_TRUE(waitUntil([&] { return tab->revisionChip()->text() == QStringLiteral("Rev: 4"); }));
    EXPECT_FALSE(policy->state().activeMode);
    EXPECT_EQ(tab->pinnedField()->text(), version);
    EXPECT_TRUE(tab->brightnessOverrideSwitch()->isChecked());
    screenshot("23_assignments_read_back");

    // A fresh context carries the tab's values.
    auto [contextStatus, context] = secondSession("GET", QStringLiteral("/api/v1/identity/context/"), nullptr, organization);
    ASSERT_EQ(contextStatus, 200);
    auto& stored = context["appearance"]["facility_policy"];
    EXPECT_EQ(stored["revision"], 4) << context.dump().substr(0, 2000);
    EXPECT_EQ(stored["default_theme_ref"]["family_id"], "ocean-teal");
    EXPECT_EQ(stored["default_theme_ref"]["version"], version.toStdString());
    EXPECT_EQ(stored["allow_user_brightness_override"], true);
}

}  // namespace

namespace {

class ThemeEditorTabsRoad : public ThemeStudioRoad {
protected:
    // Signs `email` in, opens the editor from the studio's hub and walks its five
    // later tabs in English and in Arabic, on the light and the dark variant.
    void walkTabs(const QString& email, const char* who) {
        startClient();
        if (HasFatalFailure()) return;
        reachHomeInEnglishAs(email);
        if (HasFatalFailure()) return;
        QPointer<QWidget> frame = openEnterpriseFrame();
        ASSERT_NE(frame, nullptr);
        nuvra::ThemeEditorPage* editor = openEditorFromHub();
        ASSERT_NE(editor, nullptr);
        for (const char* language : {"en", "ar"}) {
            if (language == std::string("ar")) {
                ASSERT_TRUE(chooseLanguage("ar", "enterpriseUserMenu"));
                ASSERT_TRUE(waitUntil([] { return QGuiApplication::layoutDirection() == Qt::RightToLeft; }, 10s));
            }
            for (const char* variant : {"light", "dark"}) walkOnce(*editor, who, language, variant);
            if (HasFatalFailure()) return;
        }
    }

    void walkOnce(nuvra::ThemeEditorPage& editor, const char* who, const char* language, const char* variant) {
        struct Tab {
            int index;
            const char* name;
            const char* widget;
        };
        const Tab tabs[] = {{3, "components", "theme_editor_components_tab"},
                            {6, "accessibility", "theme_editor_accessibility_tab"},
                            {7, "assignments", "theme_editor_assignments_tab"},
                            {8, "variants", "theme_editor_variants_tab"},
                            {9, "preview", "theme_editor_preview_tab"}};
        QTabBar* bar = editor.tabs()->tabBar();
        for (const Tab& tab : tabs) {
            ASSERT_TRUE(bar->isTabVisible(tab.index)) << tab.name;
            bar->setCurrentIndex(tab.index);
            QWidget* shown = waitFor(tab.widget);
            ASSERT_NE(shown, nullptr) << who << " " << language << " " << tab.name;
            if (tab.index == 8) {
                // Choosing the variant on the variants tab makes every tab edit it.
                auto* segment = waitFor<QAbstractButton>(variant == std::string("dark") ? "editor_variants_segment.dark"
                                                                                        : "editor_variants_segment.light");
                ASSERT_NE(segment, nullptr);
                segment->click();
                ASSERT_TRUE(waitUntil([&] { return editor.draft()->activeVariantCode() == QLatin1String(variant); }));
            }
            QApplication::processEvents();
            screenshot((std::string(language) + "_" + who + "_editor_" + tab.name + "_" + variant).c_str());
        }
        if (variant != std::string("light")) return;
        // The colour picker of a components field, then the preview's three devices.
        bar->setCurrentIndex(3);
        auto* swatch = waitFor("theme_editor_color_field.card.border");
        ASSERT_NE(swatch, nullptr);
        auto* field = qobject_cast<nuvra::ColorTokenField*>(swatch);
        ASSERT_NE(field, nullptr);
        QTest::mouseClick(field->swatch(), Qt::LeftButton);
        auto* picker = waitAnywhere<nuvra::design::NuvraColorPickerDialog>("nuvra_color_picker");
        ASSERT_NE(picker, nullptr);
        screenshotOf(picker, (std::string(language) + "_" + who + "_editor_color_picker").c_str());
        picker->doneButton()->click();
        bar->setCurrentIndex(9);
        for (const char* device : {"desktop", "tablet", "mobile"}) {
            auto* segment = waitFor<QAbstractButton>((std::string("editor_preview_device.") + device).c_str());
            ASSERT_NE(segment, nullptr) << device;
            segment->click();
            QApplication::processEvents();
            screenshot((std::string(language) + "_" + who + "_editor_preview_" + device).c_str());
        }
    }
};

TEST_F(ThemeEditorTabsRoad, TheAdministratorReachesTheEditorsTabs) { walkTabs(QString::fromLatin1(kDemoEmail), "admin"); }

TEST_F(ThemeEditorTabsRoad, ThePlatformAdministratorReachesTheEditorsTabs) {
    walkTabs(QStringLiteral("platform.admin@demo.nuvra.local"), "platform_admin");
}

}  // namespace

namespace {

// A road of its own: the published "ocean-teal" is edited, saved as its next
// draft version, published and applied from the library.
class ThemeEditedFamilyRoad : public ThemeStudioRoad {
protected:
    static quint32 runningPrimary() {
        auto* provider = ThemeProviderScope::of();
        return provider ? provider->theme().colorScheme.primary.argb32() : 0;
    }

    // Toasts of the sign-in are out of the way of the ones the editor shows.
    void dismissToasts() {
        while (auto* toast = shownAnywhere<nuvra::design::NuvraToast>("")) toast->hide();
    }
};

TEST_F(ThemeEditedFamilyRoad, AnEditedPublishedFamilyIsPublishedAsItsNextVersionAndAppliedAcrossASignIn) {
    QPointer<QWidget> frame = openEnterpriseFrameAsAdministrator();
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(waitUntil([] { return runningFamily() == QLatin1String("ocean-teal"); }, 15s)) << runningFamily().toStdString();
    const quint32 primaryBefore = runningPrimary();
    nuvra::ThemeEditorPage* editor = openEditorFromHub();
    ASSERT_NE(editor, nullptr);
    QComboBox* combo = chooseFamily(editor, QStringLiteral("ocean-teal"));
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(editor->draft()->header().code, QStringLiteral("ocean-teal"));
    ASSERT_EQ(editor->draft()->header().status, nuvra::theme::ThemeStatus::published);
    ASSERT_EQ(editor->draft()->header().version, QStringLiteral("1.0.0"));

    waitFor<QTabWidget>("theme_editor_tabs")->setCurrentIndex(1);
    QLineEdit* seed = fieldIn("theme_editor_seed.primary");
    ASSERT_NE(seed, nullptr);
    replaceText(seed, QStringLiteral("#B71C1C"));
    ASSERT_NE(waitFor("theme_editor_dirty"), nullptr);
    dismissToasts();
    EXPECT_EQ(run("theme_editor_action.save", false).toStdString(), "Draft saved successfully.");
    // The edit is the draft of the next version, shown in the header.
    EXPECT_EQ(editor->draft()->header().version, QStringLiteral("1.0.1"));
    auto* status = waitFor<QLabel>("theme_editor_status_text");
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->text(), QStringLiteral("DRAFT"));
    EXPECT_TRUE(combo->currentText().contains(QStringLiteral("1.0.1")) ||
                editor->packages()[size_t(combo->currentIndex())].metadata.version == u"1.0.1");
    screenshot("30_edited_family_saved_as_next_draft");
    EXPECT_EQ(run("theme_editor_action.publish", true).toStdString(), "Published version 1.0.1 successfully.");

    // The library shows the family and applies the published edit.
    ASSERT_TRUE(openHubCard("enterprise.studios.theme.library"));
    QWidget* oceanTeal = waitFor("theme_card.ocean-teal");
    ASSERT_NE(oceanTeal, nullptr);
    auto* apply = oceanTeal->findChild<QAbstractButton*>(QStringLiteral("theme_apply"));
    ASSERT_NE(apply, nullptr);
    apply->click();
    dismissToasts();
    auto* dialog = waitAnywhere<nuvra::design::NuvraConfirmationDialog>("");
    ASSERT_NE(dialog, nullptr);
    dialog->confirmButton()->click();
    nuvra::design::NuvraToast* toast = nullptr;
    ASSERT_TRUE(successToastShown(toast));
    const quint32 primaryApplied = runningPrimary();
    EXPECT_NE(primaryApplied, primaryBefore);
    EXPECT_EQ(ThemeProviderScope::of()->compiledPackage().source().version, QStringLiteral("1.0.1"));
    screenshot("31_edited_family_applied");

    // Signed in again, the edited version is still the running theme.
    signInAgain(frame);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(waitUntil([&] { return runningPrimary() == primaryApplied; }, 15s)) << std::hex << runningPrimary();
    EXPECT_EQ(runningFamily(), QStringLiteral("ocean-teal"));
    screenshot("32_edited_family_signed_in_again");
}

}  // namespace

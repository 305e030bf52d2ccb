// The demo administrator gives the laboratory technician a role without the
// audit right and, on the UI access matrix, an ALLOW rule for the audit
// screen; the preview shows the screen allowed by that rule with a strip
// saying its data stays refused, in Arabic and in English. A personal DENY
// override is then removed from the overrides page, and the technician's
// next context and sidebar show the screen again. Against the stand-in back
// end as its own process.

#include "modules/enterprise_admin/integration/enterprise_admin_facade.h"
#include "modules/enterprise_admin/integration/localization_adapter.h"
#include "modules/enterprise_admin/registration/enterprise_reach_test_support.h"
#include "modules/enterprise_admin/security/presentation/ui_access/ui_access_matrix_page.h"
#include "modules/enterprise_admin/security/presentation/ui_access/ui_access_matrix_rules.h"
#include "modules/enterprise_admin/security/presentation/ui_access/ui_access_preview_rules.h"
#include "modules/enterprise_admin/security/presentation/ui_access/ui_access_review_dialog.h"
#include "modules/enterprise_admin/security/presentation/ui_access/ui_access_test_support.h"
#include "modules/enterprise_admin/security/presentation/ui_access/user_overrides_page.h"
#include "modules/enterprise_admin/security/presentation/ui_access/user_ui_access_cards.h"
#include "modules/enterprise_admin/security/presentation/ui_access/user_ui_access_preview_page.h"
#include "modules/enterprise_admin/security/services/security_service.h"
#include "modules/enterprise_admin/shell/enterprise_admin_shell.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/inputs/nuvra_search_box.h"
#include "platform/identity/platform_identity_runtime.h"
#include "sandbox/demo_seed.h"
#include "testing/demo_account_ids.h"
#include "testing/run_task.h"
#include "testing/screenshot_look.h"
#include "testing/screenshots.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace nuvra {
namespace {
// Its own names: the folder's tests compile together.
namespace allow_rule_reach {

using enterprise_reach::frameReady;
using enterprise_reach::kTechnicianEmail;
using enterprise_reach::kTechnicianId;
using enterprise_reach::visibleButton;
using enterprise_test::useLanguage;
using testing::runTask;
using testing::waitUntil;
using ui_access::UIAccessMatrixPage;
using ui_access::UserUIAccessPreviewPage;

// Bound by reference instead of copied, so it doesn't matter which of the two objects is
// initialised first at program start.
const QString& kAdminId = nuvra::testing::demo_ids::users::administrator;
// The audit screen goes by two names here: this code in rules, overrides and preview cards, and
// the page id inside kAuditEntry for its sidebar button.
const QString kAuditScreen = QStringLiteral("security_audit");
const QString kAuditEntry = QStringLiteral("enterpriseNav:enterprise.security.audit");
const QString kMatrixEntry = QStringLiteral("enterpriseNav:enterprise.security.ui_matrix");
const QString kOverridesEntry = QStringLiteral("enterpriseNav:enterprise.security.overrides");
const QString kSecurityGroupEntry = QStringLiteral("enterpriseNavGroup:enterprise.security");
const QString kDeskRole = QStringLiteral("AUDIT_SCREEN_DESK");

// Holds the steps of the journey. Those that open a page return null when it doesn't get ready in
// time, so the test can check the result before using it.
class UIAccessAllowRuleJourney : public enterprise_reach::FullPageStandInProcessTest {
protected:
    static void shoot(QWidget* widget, const QString& name) {
        // The condition never holds, which turns the wait into a plain pause of 200 ms before the
        // picture is taken.
        waitUntil([] { return false; }, std::chrono::milliseconds(200));
        const QImage image =
            testing::saveScreenshot(widget, QStringLiteral("enterprise_security"), QStringLiteral("allow_rule_") + name);
        // A null image is reported with its name, but the journey goes on.
        EXPECT_FALSE(image.isNull()) << name.toStdString();
    }

    static SecurityService& security() { return EnterpriseAdminFacade::instance().security(); }

    static bool opensEntry(EnterpriseAdminShell& frame, const QString& entry) {
        // All entries used here lie in the security group, so the group is fixed and the wait is
        // limited to three seconds.
        return enterprise_reach::sidebarShows(frame, kSecurityGroupEntry, entry, std::chrono::seconds(3));
    }

    // A role that opens the frame but not the audit, held by the technician
    // across the organization.
    static QString deskRoleForTechnician() {
        auto creating =
            security().createSecurityRole(QStringLiteral("Opens the frame only."), QStringLiteral("Audit desk"), kDeskRole);
        const EnterpriseRoleDTO role = runTask(std::move(creating));
        // The role gets this one permission. "security.view" is left out, and that is the
        // permission the preview must later name as the reason the data stays refused.
        runTask(security().saveRolePermissions(role.id, {QStringLiteral("enterprise_admin.access")}));
        UserRoleAssignmentDTO assignment;
        assignment.userId = kTechnicianId;
        assignment.roleId = role.id;
        // The scope type and the scope id go together: an organization scope takes the
        // organization's id, not that of a facility.
        assignment.scopeType = QStringLiteral("ORGANIZATION");
        assignment.scopeId = sandbox::demo::organizationId;
        auto assigning = security().assignUserRole(assignment);
        runTask(std::move(assigning));
        return role.id;
    }

    static UIAccessMatrixPage* openMatrix(EnterpriseAdminShell& frame) {
        if (!opensEntry(frame, kMatrixEntry)) return nullptr;
        visibleButton(&frame, kMatrixEntry)->click();
        UIAccessMatrixPage* page = nullptr;
        // Screens and rules are loaded as separate states, and both must be there before a role is
        // chosen or a rule clicked. The page may be found earlier, so the outcome of the wait
        // decides what is returned.
        const bool loaded = waitUntil(
            [&] {
                page = frame.findChild<UIAccessMatrixPage*>();
                return page && page->isVisible() && page->catalogState() == UIAccessMatrixPage::CatalogState::ready &&
                       page->rulesState() == UIAccessMatrixPage::RulesState::loaded;
            },
            std::chrono::seconds(10));
        return loaded ? page : nullptr;
    }

    static bool selectRole(UIAccessMatrixPage& page, const QString& roleId) {
        page.selectRole(roleId);
        // Both conditions are needed. After openMatrix the rules already count as loaded, so that
        // state alone could still belong to the role selected before.
        return waitUntil(
            [&] { return page.selectedRoleId() == roleId && page.rulesState() == UIAccessMatrixPage::RulesState::loaded; });
    }

    // The technician at the laboratory in the preview opened from the matrix.
    UserUIAccessPreviewPage* previewTechnician(UIAccessMatrixPage& page) {
        // The preview is read from `pushed` straight after the click, so it must have been opened
        // by the time click returns. It stays there until the test deletes it.
        page.findChild<design::NuvraButton*>(QStringLiteral("uiMatrixPreview"))->click();
        auto* preview = qobject_cast<UserUIAccessPreviewPage*>(pushed.data());
        if (!preview) return nullptr;
        const bool shown =
            ui_access::test_support::showPerson(*preview, sandbox::demo::laboratoryFacilityId, kTechnicianEmail, kAuditScreen);
        // A page of another type and a person that could not be shown both come back as null, so
        // the caller needs a single check.
        return shown ? preview : nullptr;
    }

    // The stored rule of the role for the screen, "INHERIT" when none.
    static QString storedRule(const QString& roleId, const QString& screen) {
        // Asks the service, not the matrix page, so the answer doesn't rest on what the page
        // believes it has saved.
        auto reading = security().getRoleUIAccessRules();
        for (const RoleUIAccessRuleDTO& rule : runTask(std::move(reading))) {
            // A rule without a role reads as an empty id here, which doesn't match the id of a
            // real role.
            if (rule.securityRoleId.value_or(QString()) == roleId && rule.screenCode == screen) return rule.ruleType;
        }
        return ui_access::kInherit;
    }

    // A member, so it lasts from before the test body until after it.
    testing::ScreenshotLook look;
};

// The stages build on each other: role, ALLOW rule, preview in two languages, DENY override and
// its removal, then the technician's own sign-in. The role and its rule are created once and serve
// all later stages.
TEST_F(UIAccessAllowRuleJourney, AnAllowRuleShowsTheScreenThePreviewSaysItsDataStaysRefusedAndARemovedOverrideLiftsAgain) {
    // The administrator has to be signed in first, because the role is created through the service
    // right after.
    signInProgram(sandbox::demo::adminEmail, kAdminId);
    const QString desk = deskRoleForTechnician();
    ASSERT_FALSE(desk.isEmpty());

    for (const QString& language : {QStringLiteral("ar"), QStringLiteral("en")}) {
        SCOPED_TRACE(language.toStdString());
        // Set before the frame is built, so that its texts are made in this language from the
        // start.
        useLanguage(language);
        EnterpriseAdminShell frame{EnterpriseAdminShellParams{}};
        // Declared after the frame it serves, and therefore destroyed before it.
        design::NuvraToastHost toasts(&frame);
        ASSERT_TRUE(frameReady(frame));
        UIAccessMatrixPage* page = openMatrix(frame);
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(selectRole(*page, desk));
        // The rule is saved in the first pass only. The English pass opens a new frame and
        // previews the rule already stored.
        if (language == QLatin1String("ar")) {
            // The click only marks the change on the page. It is stored after the review dialog
            // has been confirmed.
            ASSERT_TRUE(ui_access::test_support::clickRule(*page, kAuditScreen, ui_access::kAllow));
            page->reviewButton()->click();
            ui_access::UIAccessMatrixReviewDialog* review = nullptr;
            ASSERT_TRUE(waitUntil(
                [&] { return (review = page->findChild<ui_access::UIAccessMatrixReviewDialog*>()) && review->isVisible(); }));
            review->confirmButton()->click();
            // "Not saving" could also be true before the save has begun. The unsaved count falling
            // to zero as well shows that the change went through.
            ASSERT_TRUE(waitUntil([&] { return !page->isSaving() && page->unsaved() == 0; }, std::chrono::seconds(10)));
            EXPECT_EQ(storedRule(desk, kAuditScreen), ui_access::kAllow);
        }

        UserUIAccessPreviewPage* preview = previewTechnician(*page);
        ASSERT_NE(preview, nullptr);
        const ui_access::UserUIAccessScreenCard* card = preview->screenCard(kAuditScreen);
        EXPECT_TRUE(card->showsAllowed());
        // The expected text is looked up in the current language, so the same line serves both
        // passes.
        EXPECT_EQ(card->reasonShown(), eaTr(QStringLiteral("eaUIPreviewReasonAllowRoleRule")));
        const QString refused = eaTr(QStringLiteral("eaUIPreviewDataRefusedPermission"),
                                     {{QStringLiteral("permission"), QStringLiteral("security.view")}});
        EXPECT_EQ(card->dataRefusalShown(), refused);
        // The comparison above would also pass if both sides were the bare translation key. This
        // line and the next rule that out: the text must name the permission and must not be the
        // key.
        EXPECT_TRUE(card->dataRefusalShown().contains(QStringLiteral("security.view")));
        EXPECT_NE(card->dataRefusalShown(), QStringLiteral("eaUIPreviewDataRefusedPermission"));
        // A screen the technician's own rights open reads no such strip.
        const ui_access::UserUIAccessScreenCard* results = preview->screenCard(QStringLiteral("LAB_RESULTS"));
        ASSERT_NE(results, nullptr);
        EXPECT_TRUE(results->dataRefusalShown().isEmpty());
        // The audit screen's card alone, as a user finds it.
        QTest::keyClicks(preview->searchBox()->lineEdit(), kAuditScreen);
        // The search is given the screen's code, and exactly one card must remain, so a second
        // match would fail too.
        EXPECT_EQ(preview->shownScreenKeys(), QStringList{kAuditScreen});
        shoot(preview, QStringLiteral("preview_") + language);
        // Ends this pass's preview. The preview and both card pointers lead into it and must not
        // be used after this line.
        delete pushed.data();
    }

    // A personal DENY hides the screen again until the page removes it.
    runTask(security().saveUserUIAccessOverride(QStringLiteral("DENY"), kTechnicianId, std::nullopt, kAuditScreen));
    {
        // This frame lives in its own block, so it and its toasts are gone before the technician
        // signs in below.
        EnterpriseAdminShell frame{EnterpriseAdminShellParams{}};
        design::NuvraToastHost toasts(&frame);
        ASSERT_TRUE(frameReady(frame));
        ASSERT_TRUE(opensEntry(frame, kOverridesEntry));
        visibleButton(&frame, kOverridesEntry)->click();
        ui_access::UserOverridesPage* page = nullptr;
        ASSERT_TRUE(waitUntil(
            [&] {
                page = frame.findChild<ui_access::UserOverridesPage*>();
                return page && page->isVisible() && page->state() == ui_access::UserOverridesPage::State::listed;
            },
            std::chrono::seconds(10)));
        // Searches the page's current list at each call, since the removal changes that list and a
        // kept iterator could no longer be relied on.
        const auto technicianOverride = [&] {
            return std::find_if(page->overrides().begin(), page->overrides().end(), [](const UserUIAccessOverrideDTO& o) {
                return o.personId == kTechnicianId && o.screenCode == kAuditScreen;
            });
        };
        // Must come before the next line, which reads through the iterator.
        ASSERT_NE(technicianOverride(), page->overrides().end());
        // Copied now, because the entry disappears from the page's list and the id is needed for
        // the last check against the server.
        const QString id = technicianOverride()->id;
        ASSERT_FALSE(id.isEmpty());
        design::NuvraButton* remove = nullptr;
        for (QWidget* card : page->list()->findChildren<QWidget*>(QStringLiteral("overrideCard"))) {
            auto* title = card->findChild<QLabel*>(QStringLiteral("overrideTitle"));
            auto* person = card->findChild<QLabel*>(QStringLiteral("overridePersonLine"));
            // Screen and person must both match: someone else may have an override for this
            // screen, and the technician may have one for another.
            if (title && person && title->text() == kAuditScreen && person->text().contains(kTechnicianId))
                remove = card->findChild<design::NuvraButton*>(QStringLiteral("overrideRemove"));
        }
        ASSERT_NE(remove, nullptr);
        // Named "en" because English, set in the loop's last pass, is still in use.
        shoot(&frame, QStringLiteral("overrides_en"));
        remove->click();
        ASSERT_TRUE(waitUntil(
            [&] {
                // Two outcomes count as removed. If this was the last override, the page turns to
                // its empty state; otherwise it keeps a list in which the technician's entry is no
                // longer found.
                return page->state() == ui_access::UserOverridesPage::State::empty ||
                       technicianOverride() == page->overrides().end();
            },
            std::chrono::seconds(10)));
        // Both the host and its current toast may be missing, and either case ends as null and is
        // caught by the next line.
        auto* toast = design::NuvraToastHost::of(page) ? design::NuvraToastHost::of(page)->current() : nullptr;
        ASSERT_NE(toast, nullptr);
        EXPECT_EQ(toast->type(), design::NuvraSnackBarType::success);
        // Read again from the server, not from the page.
        auto reading = security().getUserUIAccessOverrides();
        for (const UserUIAccessOverrideDTO& o : runTask(std::move(reading))) EXPECT_NE(o.id, id);
    }

    // The technician's next context and sidebar follow the role's rule again.
    signInProgram(kTechnicianEmail, kTechnicianId);
    // Built after the technician's sign-in, so it starts from the new context and not from the
    // administrator's.
    EnterpriseAdminShell frame{EnterpriseAdminShellParams{}};
    ASSERT_TRUE(frameReady(frame));
    const auto& context = PlatformIdentityRuntime::instance().currentContext();
    ASSERT_TRUE(context);
    const ScreenAccessPolicyDTO* audit = context->authorization.uiAccess.screens.find(kAuditScreen);
    // The lookup gives a pointer, null when the context has no entry for the screen.
    ASSERT_NE(audit, nullptr);
    EXPECT_EQ(audit->decision, ui_access::kAllow);
    // The reason matters as much as the decision: it shows that the screen is open through the
    // role's rule and that the removed DENY no longer counts.
    EXPECT_EQ(audit->reason, QStringLiteral("ALLOW_ROLE_RULE"));
    // The sidebar must agree with the context, even though the role still lacks the right to the
    // audit data.
    EXPECT_TRUE(opensEntry(frame, kAuditEntry));
}

}  // namespace allow_rule_reach
}  // namespace
}  // namespace nuvra

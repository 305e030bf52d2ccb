// The demo administrator opens the UI access matrix from the frame's
// sidebar, denies a laboratory screen to the laboratory technicians, reviews
// and saves; the preview shows the technician denied by that rule, the
// technician's next context denies it, and a save after another session's
// replacement warns and reloads. Against the in-process stand-in back end.

#include "core/workspace/nuvra_application_sdk.h"
#include "core/workspace/screen_runtime_registry.h"
#include "modules/enterprise_admin/integration/enterprise_admin_facade.h"
#include "modules/enterprise_admin/registration/enterprise_admin_module.h"
#include "modules/enterprise_admin/registration/enterprise_reach_test_support.h"
#include "modules/enterprise_admin/security/presentation/ui_access/ui_access_preview_rules.h"
#include "modules/enterprise_admin/security/presentation/ui_access/ui_access_review_dialog.h"
#include "modules/enterprise_admin/security/presentation/ui_access/ui_access_test_support.h"
#include "modules/enterprise_admin/security/presentation/ui_access/user_ui_access_cards.h"
#include "modules/enterprise_admin/security/presentation/ui_access/user_ui_access_preview_page.h"
#include "modules/enterprise_admin/security/repositories/raw_security_call.h"
#include "modules/enterprise_admin/shell/enterprise_admin_shell.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/inputs/nuvra_search_box.h"
#include "platform/identity/platform_identity_runtime.h"
#include "platform/localization/catalog_store.h"
#include "platform/navigation/nuvra_navigation_hierarchy_registry.h"
#include "platform/navigation/page_registry.h"
#include "platform/network/client_test_support.h"
#include "platform/routing/module_route_registry.h"
#include "sandbox/accounts/account_lookup_endpoints.h"
#include "sandbox/enterprise/enterprise_endpoints.h"
#include "sandbox/facilities/facility_endpoints.h"
#include "sandbox/home/home_endpoints.h"
#include "sandbox/identity/identity_endpoints.h"
#include "sandbox/memberships/membership_endpoints.h"
#include "sandbox/sandbox_test_support.h"
#include "sandbox/security/security_endpoints.h"
#include "sandbox/signed_in_stand_in.h"
#include "testing/run_task.h"
#include "testing/screenshot_look.h"
#include "testing/screenshots.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPointer>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using enterprise_reach::kTechnicianEmail;
using enterprise_reach::kTechnicianId;

using enterprise_reach::visibleButton;
using enterprise_test::useLanguage;
using testing::runTask;
using testing::waitUntil;
using ui_access::UIAccessMatrixPage;
using ui_access::UserUIAccessPreviewPage;

// Both tests stage their rule on this screen. The same code finds its card in the preview and its
// entry in the technician's context.
const QString kScreen = QStringLiteral("LAB_RESULTS");

class UIAccessJourney : public ::testing::Test {
protected:
    UIAccessJourney() {
        design::NuvraFacilityDirectory::setLoader(ui_access::test_support::standInFacilities());
        // Stands in for real page navigation: the page is recorded and shown at a fixed size. The
        // coroutine never suspends, so pushed is already set when the call returns, and
        // previewTechnician reads it straight after its click.
        EnterpriseAdminShell::setFullPagePusher([this](QWidget*, QWidget* page) -> QCoro::Task<> {
            pushed = page;
            page->resize(1280, 900);
            page->show();
            co_return;
        });
    }
    ~UIAccessJourney() override {
        delete pushed.data();
        // The re-entry after a save reloads the frame's branding; it must end
        // against the stand-in before the facade it runs on is reset.
        waitUntil([] { return !PlatformIdentityRuntime::instance().isContextLoading(); }, std::chrono::seconds(10));
        // The predicate never holds, so this is a fixed pause of 800 ms before the hooks are
        // cleared.
        waitUntil([] { return false; }, std::chrono::milliseconds(800));
        // The stored lambda captures this fixture, so it is dropped before the fixture goes.
        EnterpriseAdminShell::setFullPagePusher({});
        design::NuvraFacilityDirectory::resetForTesting();
    }

    // Saves a picture of the widget as it stands; "matrix_ar" is stored as "ui_access_matrix_ar".
    // A missing image is a non-fatal failure, so the journey goes on and the message names the
    // picture.
    static void shoot(QWidget* widget, const QString& name) {
        waitUntil([] { return false; }, std::chrono::milliseconds(200));  // the last layout pass
        const QImage image = testing::saveScreenshot(widget, QStringLiteral("enterprise"), QStringLiteral("ui_access_") + name);
        EXPECT_FALSE(image.isNull()) << name.toStdString();
    }

    PlatformApiClient clientFor(const QString& userId) {
        sandbox::SandboxServer& server = standIn.server;
        return testing::clientOn(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(server.port())), server.mintAccessToken(userId),
                                 sandbox::demo::organizationId);
    }

    // Goes through the sidebar as a user would and returns the page once both its catalog and its
    // rules have loaded. Returns null when the entry does not show within five seconds or the page
    // does not get ready, so callers assert on the result.
    UIAccessMatrixPage* openMatrix(EnterpriseAdminShell& frame) {
        const QString entry = QStringLiteral("enterpriseNav:enterprise.security.ui_matrix");
        // The entry sits inside a navigation group, so both names are needed. The button is
        // dereferenced below without a null check, which is why this must succeed first.
        if (!enterprise_reach::sidebarShows(frame, QStringLiteral("enterpriseNavGroup:enterprise.security"), entry,
                                            std::chrono::seconds(5))) {
            return nullptr;
        }
        visibleButton(&frame, entry)->click();
        UIAccessMatrixPage* page = nullptr;
        const bool loaded = waitUntil([&] {
            // Looked up again on each poll, since the page may not exist yet right after the
            // click.
            page = frame.findChild<UIAccessMatrixPage*>();
            return page && page->isVisible() && page->catalogState() == UIAccessMatrixPage::CatalogState::ready &&
                   page->rulesState() == UIAccessMatrixPage::RulesState::loaded;
        });
        // After a timeout page may point to a page that is still loading, so loaded decides what
        // is returned and not the pointer.
        return loaded ? page : nullptr;
    }

    // Selects the role with `code` and waits for its rules.
    static bool selectRole(UIAccessMatrixPage& page, const char* code) {
        // Roles are selected by id, so the readable code is first matched against the roles the
        // page has loaded. This needs openMatrix to have finished.
        for (const EnterpriseRoleDTO& role : page.roles()) {
            if (role.code != QLatin1String(code)) continue;
            page.selectRole(role.id);
            return waitUntil([&] { return page.rulesState() == UIAccessMatrixPage::RulesState::loaded; });
        }
        // No role has this code; the page's selection is left as it was.
        return false;
    }

    // Opens the preview from the matrix's button and shows the technician at the laboratory.
    UserUIAccessPreviewPage* previewTechnician(UIAccessMatrixPage& page) {
        // The click is expected to reach the pusher set in the constructor, which fills pushed.
        page.findChild<design::NuvraButton*>(QStringLiteral("uiMatrixPreview"))->click();
        // The cast gives null both when nothing was pushed and when another kind of page was, so
        // either case ends as a failed assertion in the test.
        auto* preview = qobject_cast<UserUIAccessPreviewPage*>(pushed.data());
        if (!preview) return nullptr;
        const bool shown =
            ui_access::test_support::showPerson(*preview, sandbox::demo::laboratoryFacilityId, kTechnicianEmail, kScreen);
        return shown ? preview : nullptr;
    }

    // Declared first, so it is destroyed last, after the destructor body has waited for requests
    // still running.
    enterprise_reach::SignedInFrameStandIn standIn{{sandbox::registerIdentityEndpoints, sandbox::registerHomeEndpoints,
                                                    sandbox::registerEnterpriseEndpoints, sandbox::registerSecurityEndpoints,
                                                    sandbox::registerFacilityEndpoints, sandbox::registerAccountLookupEndpoints,
                                                    sandbox::registerMembershipEndpoints}};
    testing::ScreenshotLook look;
    // Turns null by itself if the page is destroyed elsewhere, so the delete in the destructor
    // cannot hit a dead page.
    QPointer<QWidget> pushed;
};

// One long test, because each step needs the state the step before it left. Versions drive it: if
// the matrix opens at 7, its save moves it to 8. The other session then replaces the rules on the
// basis of 8, and the page, still holding 8, has a stale version at its next save.
TEST_F(UIAccessJourney, DenyForTechniciansReviewSavePreviewContextAndConflict) {
    useLanguage(QStringLiteral("ar"));
    EnterpriseAdminShell frame{EnterpriseAdminShellParams{}};
    // Gives the page a host for the toasts checked below. It is declared after the frame so that
    // it is destroyed before it.
    design::NuvraToastHost toasts(&frame);
    frame.resize(1400, 900);
    frame.show();
    UIAccessMatrixPage* page = openMatrix(frame);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(selectRole(*page, "LAB_TECHNICIAN"));
    const auto& context = PlatformIdentityRuntime::instance().currentContext();
    ASSERT_TRUE(context);
    // The matrix and the signed-in context must start from the same rules version.
    EXPECT_EQ(page->expectedVersion(), context->authorization.uiAccess.version);

    // The click only stages the rule: it counts as one unsaved change until the review is
    // confirmed.
    ASSERT_TRUE(ui_access::test_support::clickRule(*page, kScreen, ui_access::kDeny));
    EXPECT_EQ(page->unsaved(), 1);
    shoot(&frame, QStringLiteral("matrix_ar"));
    page->reviewButton()->click();
    ui_access::UIAccessMatrixReviewDialog* review = nullptr;
    ASSERT_TRUE(
        waitUntil([&] { return (review = page->findChild<ui_access::UIAccessMatrixReviewDialog*>()) && review->isVisible(); }));
    shoot(review, QStringLiteral("review_ar"));
    // Read before confirming, because the save replaces it.
    const qint64 before = page->expectedVersion();
    review->confirmButton()->click();
    // Not saving is also true before a save starts, so the unsaved count must reach zero as well
    // to show that the save went through.
    ASSERT_TRUE(waitUntil([&] { return !page->isSaving() && page->unsaved() == 0; }));
    EXPECT_EQ(page->expectedVersion(), before + 1);
    // Without a host the toast becomes null and the assertion below reports it, instead of a
    // crash.
    auto* toast = design::NuvraToastHost::of(page) ? design::NuvraToastHost::of(page)->current() : nullptr;
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->type(), design::NuvraSnackBarType::success);

    UserUIAccessPreviewPage* preview = previewTechnician(*page);
    ASSERT_NE(preview, nullptr);
    const ui_access::UserUIAccessScreenCard* card = preview->screenCard(kScreen);
    EXPECT_FALSE(card->showsAllowed());
    // The expected text is built from the reason code, so the check does not depend on the wording
    // in the current language.
    EXPECT_EQ(card->reasonShown(), ui_access::reasonText(QStringLiteral("DENY_ROLE_RULE")));
    shoot(preview, QStringLiteral("preview_ar"));
    QTest::keyClicks(preview->searchBox()->lineEdit(), QStringLiteral("no-such-screen"));
    EXPECT_TRUE(preview->shownScreenKeys().isEmpty());
    shoot(preview, QStringLiteral("preview_empty_ar"));

    // The technician's next context carries the rule.
    const RawAnswer technician =
        runTask(sendRaw(clientFor(kTechnicianId), QStringLiteral("GET"), QStringLiteral("/api/v1/identity/context/")));
    ASSERT_EQ(technician.status, 200);
    // The screens are keyed by screen code, so the pointer leads to the map and kScreen picks the
    // entry.
    const Json screen = technician.body.value("/runtime_context/authorization/ui_access/screens"_json_pointer, Json::object())
                            .value(kScreen.toStdString(), Json::object());
    EXPECT_EQ(screen["decision"], "DENY");
    // The decision alone would not show that the denial comes from the role's rule.
    EXPECT_EQ(screen["reason"], "DENY_ROLE_RULE");

    // Another session replaces the rules; the page's next save warns and reloads.
    const RawAnswer other =
        runTask(sendRaw(clientFor(sandbox::homedemo::adminUserId), QStringLiteral("PUT"),
                        QStringLiteral("/api/v1/organizations/ui-access-rules/roles/%1/").arg(page->selectedRoleId()),
                        Json{{"expected_version", page->expectedVersion()},
                             {"rules", Json::array({Json{{"screen_code", "LAB_SAMPLES"}, {"rule_type", "DENY"}}})}}));
    // The replacement must be accepted, or the page's version would not be stale and the save
    // below would meet no conflict.
    ASSERT_EQ(other.status, 200);
    // The saved rule is DENY, so choosing ALLOW makes a real change for the page to save.
    ASSERT_TRUE(ui_access::test_support::clickRule(*page, QStringLiteral("LAB_RESULTS"), ui_access::kAllow));
    // Saves directly, without the review dialog, and runs until the task has ended, so the toast
    // can be read at once.
    runTask(page->saveChanges());
    toast = design::NuvraToastHost::of(page) ? design::NuvraToastHost::of(page)->current() : nullptr;
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->type(), design::NuvraSnackBarType::warning);
    ASSERT_TRUE(waitUntil([&] { return page->rulesState() == UIAccessMatrixPage::RulesState::loaded && page->unsaved() == 0; }));
    // Matching the other session's version shows that the page's own save was not applied and that
    // the reload took the newer rules.
    EXPECT_EQ(page->expectedVersion(), other.body["version"].get<qint64>());
    // A missing rule gives a null pointer; the conditional avoids dereferencing it and lets the
    // comparison report the failure.
    EXPECT_EQ(page->savedRules().find(QStringLiteral("LAB_SAMPLES")) ? *page->savedRules().find(QStringLiteral("LAB_SAMPLES"))
                                                                     : QString(),
              ui_access::kDeny);
    // The other session sent a full set without this screen, so both the saved DENY and the staged
    // ALLOW must be gone.
    EXPECT_FALSE(page->savedRules().contains(kScreen));
}

// Walks the same screens in English, mainly for the pictures, and leaves the review by cancelling.
// No toast host is needed because no toast is read.
TEST_F(UIAccessJourney, MatrixReviewAndPreviewInEnglish) {
    useLanguage(QStringLiteral("en"));
    EnterpriseAdminShell frame{EnterpriseAdminShellParams{}};
    frame.resize(1400, 900);
    frame.show();
    UIAccessMatrixPage* page = openMatrix(frame);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(selectRole(*page, "LAB_TECHNICIAN"));
    ASSERT_TRUE(ui_access::test_support::clickRule(*page, kScreen, ui_access::kDeny));
    // Typed after the rule is staged, so the picture shows a filtered matrix with a pending
    // change.
    QTest::keyClicks(page->searchBox()->lineEdit(), QStringLiteral("lab_"));
    shoot(&frame, QStringLiteral("matrix_en"));
    page->reviewButton()->click();
    ui_access::UIAccessMatrixReviewDialog* review = nullptr;
    ASSERT_TRUE(
        waitUntil([&] { return (review = page->findChild<ui_access::UIAccessMatrixReviewDialog*>()) && review->isVisible(); }));
    shoot(review, QStringLiteral("review_en"));
    review->cancelButton()->click();
    EXPECT_EQ(page->unsaved(), 1);  // cancel saves nothing
    // The preview opens while the denial is still unsaved; only its loading is asserted here, not
    // the decision it shows.
    UserUIAccessPreviewPage* preview = previewTechnician(*page);
    ASSERT_NE(preview, nullptr);
    shoot(preview, QStringLiteral("preview_en"));
    QTest::keyClicks(preview->searchBox()->lineEdit(), QStringLiteral("no-such-screen"));
    shoot(preview, QStringLiteral("preview_empty_en"));
}

}  // namespace
}  // namespace nuvra

// Drives the invitations registry and its wizard against the in-process
// stand-in back end and saves screenshots in Arabic and English.

#include "modules/enterprise_admin/security/presentation/enterprise_invitations_page.h"
#include "modules/enterprise_admin/security/presentation/enterprise_stand_in_test_support.h"
#include "modules/enterprise_admin/security/presentation/invitation_texts.h"
#include "modules/enterprise_admin/security/presentation/registry_page_test_support.h"
#include "modules/enterprise_admin/security/presentation/registry_retranslation_test_support.h"
#include "platform/design_system/components/cards/nuvra_card.h"

#include "modules/enterprise_admin/integration/enterprise_admin_facade.h"
#include "modules/enterprise_admin/security/presentation/invitation_wizard.h"
#include "modules/enterprise_admin/security/presentation/registry_kit.h"
#include "platform/common/async.h"
#include "platform/design_system/components/buttons/glyph_button.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/dashboard/nuvra_kpi_card.h"
#include "platform/design_system/components/details/nuvra_details_drawer.h"
#include "platform/design_system/components/dialogs/nuvra_wizard_dialog.h"
#include "platform/design_system/components/feedback/nuvra_progress_bar.h"
#include "platform/design_system/components/inputs/nuvra_search_box.h"
#include "platform/localization/catalog_store.h"
#include "sandbox/demo_seed.h"
#include "sandbox/enterprise/enterprise_endpoints.h"
#include "sandbox/facilities/facility_endpoints.h"
#include "sandbox/home/home_endpoints.h"
#include "sandbox/identity/identity_endpoints.h"
#include "sandbox/invitations/invitation_endpoints.h"
#include "sandbox/sandbox_test_support.h"
#include "sandbox/security/security_endpoints.h"
#include "sandbox/signed_in_stand_in.h"
#include "testing/run_task.h"
#include "testing/screenshot_look.h"
#include "testing/screenshots.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include <QTest>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using enterprise_test::useLanguage;
using testing::runTask;
using testing::waitUntil;
using InvitationsState = EnterpriseInvitationsPage::State;
using InvitationsResults = EnterpriseInvitationsPage::Results;

class InvitationsPage : public ::testing::Test, protected enterprise_test::EnterpriseStandIn {
protected:
    InvitationsPage()
        : EnterpriseStandIn({sandbox::registerIdentityEndpoints, sandbox::registerHomeEndpoints,
                             sandbox::registerEnterpriseEndpoints, sandbox::registerSecurityEndpoints,
                             sandbox::registerFacilityEndpoints, sandbox::registerInvitationEndpoints}) {}

    // Serves as the predicate of the waits: the tests poll it while the event loop runs and do not
    // count signals.
    static bool settled(const EnterpriseInvitationsPage& page) { return registry_test::loadSettled(page); }
    // Looks through the application's top-level windows, because the page hands out no pointer to
    // its wizard. Only a visible dialog counts, so one that is hidden but not yet destroyed reads
    // as closed. The tests use a null result as the sign that the wizard is gone.
    static InvitationWizardDialog* openWizard() {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<InvitationWizardDialog*>(top); dialog && dialog->isVisible()) return dialog;
        }
        return nullptr;
    }
    // The page's coroutine awaits the wizard until it closes, so running it to its end here would
    // block the test; it is started and left running. A timeout is reported with EXPECT, since
    // ASSERT cannot be used in a function that returns a value. The result is then null, and
    // callers must check it before going on.
    InvitationWizardDialog* startWizard(EnterpriseInvitationsPage& page) {
        fireAndForget(page.openCreateWizardModal(), QStringLiteral("wizard"));
        InvitationWizardDialog* wizard = nullptr;
        // The condition also assigns: each poll stores what it found, so the pointer is set as
        // soon as the wait succeeds.
        EXPECT_TRUE(waitUntil([&] { return (wizard = openWizard()) != nullptr; }));
        return wizard;
    }
    static void typeEmail(InvitationWizardDialog* wizard, const QString& email) { wizard->emailEdit()->setText(email); }

    // Lives as long as the fixture, so it is in place for the whole test body.
    testing::ScreenshotLook look;
};

TEST_F(InvitationsPage, TableCardsAndTheDrawerBesideAndOverInBothLanguages) {
    registry_test::inBothLanguages<EnterpriseInvitationsPage>(
        {1280, 820}, settled, [&](EnterpriseInvitationsPage& page, const QString& language) {
            // Stops this pass if the registry did not load, since the widgets read below belong to
            // that state.
            ASSERT_EQ(page.state(), InvitationsState::registry);
            EXPECT_EQ(page.controller().totalCount(), 8);
            EXPECT_EQ(page.controller().summary().expiringSoon, 1);
            EXPECT_FALSE(page.controller().roles().empty());
            EXPECT_EQ(page.results(), InvitationsResults::table);
            EXPECT_EQ(page.table()->rows().size(), 8);
            registry_test::shootRegistry("invitations", &page, QStringLiteral("table"), language);

            // A copy, so the invitation handed to the drawer does not depend on the controller's
            // row list staying as it is.
            FacilityInvitationDTO first = page.controller().invitations().front();
            runTask(page.controller().openDrawer(first));
            ASSERT_NE(page.drawerHost()->drawer(), nullptr);
            EXPECT_EQ(page.drawerHost()->drawer()->width(), 420);
            // Beside the table the drawer takes its width from the content and does not cover it:
            // in a host 1280 wide the content would keep 1280 - 420 = 860.
            EXPECT_EQ(page.drawerHost()->content()->width(), page.drawerHost()->width() - 420);
            EXPECT_NE(page.drawerHost()->drawer()->findChild<QWidget*>(QStringLiteral("invitationAuditTimeline")), nullptr);
            registry_test::shootDrawerBesideThenOver("invitations", page, *page.drawerHost(), language);
            // Closing goes through the drawer's own button, which has to reach the controller:
            // both the widget and the selection must be gone right after the click, with no wait
            // in between.
            static_cast<design::NuvraDetailsDrawer*>(page.drawerHost()->drawer())->closeButton()->click();
            EXPECT_EQ(page.drawerHost()->drawer(), nullptr);
            EXPECT_FALSE(page.controller().selected());

            page.setViewMode(NuvraWorkbenchViewMode::cards);
            EXPECT_EQ(page.results(), InvitationsResults::cards);
            registry_test::shootRegistry("invitations", &page, QStringLiteral("cards"), language);
            // A card's details button opens the drawer (the card itself is rebuilt).
            auto* details = page.findChild<design::NuvraButton*>(QStringLiteral("invitationCardDetails"));
            ASSERT_NE(details, nullptr);
            details->click();
            // Both halves are needed. Before the click no audit is loading either, and once the
            // selection is set its audit may still be on the way.
            ASSERT_TRUE(waitUntil([&] { return page.controller().selected() && !page.controller().isAuditLoading(); }));
            // Lets events that are already queued run before the drawer is looked up.
            QCoreApplication::processEvents();
            EXPECT_NE(page.drawerHost()->drawer(), nullptr);
            page.controller().closeDrawer();

            // The expiring-soon tile filters; the pending tile is not lit with it.
            page.kpiCard(3)->params().onTap();
            // The page may still count as settled from the earlier load, so the wait also asks for
            // the new total. The 1 matches the expiringSoon counter checked at the start of the
            // pass.
            ASSERT_TRUE(waitUntil([&] { return settled(page) && page.controller().totalCount() == 1; }));
            EXPECT_TRUE(page.kpiCard(3)->params().highlighted);
            EXPECT_FALSE(page.kpiCard(1)->params().highlighted);
            // Typing searches at once and the box keeps the text.
            page.searchBox()->lineEdit()->setText(QStringLiteral("nobody-matches"));
            // QLineEdit::setText emits textChanged but not textEdited, which Qt keeps for user
            // input, so the signal is sent by hand to stand for typing.
            emit page.searchBox()->lineEdit()->textEdited(QStringLiteral("nobody-matches"));
            ASSERT_TRUE(waitUntil([&] { return settled(page) && page.controller().totalCount() == 0; }));
            // No match is still the registry state. Emptiness shows only in results(), so the
            // filter bar and its text stay usable.
            EXPECT_EQ(page.state(), InvitationsState::registry);
            EXPECT_EQ(page.results(), InvitationsResults::empty);
            EXPECT_EQ(page.searchBox()->lineEdit()->text(), QStringLiteral("nobody-matches"));
            EXPECT_FALSE(page.refreshBar()->isVisible());
        });
}

TEST_F(InvitationsPage, ALanguageChangeRetranslatesTheOpenPageInPlace) {
    useLanguage(QStringLiteral("ar"));
    EnterpriseInvitationsPage page;
    ASSERT_TRUE(registry_test::showUntil(page, {1280, 820}, [&] { return settled(page); }));
    // Takes the first label inside the filter card and keeps the pointer across the language
    // changes. Reading the new text through it at the end works only because the page updates its
    // labels and does not rebuild them.
    auto* heading = page.findChild<design::NuvraCard*>(QStringLiteral("invitationsFilterBar"))->findChild<QLabel*>();
    // The expected texts are passed as a function, so they can be looked up again in whichever
    // language is current.
    registry_test::expectFollowsLanguages(page, QStringLiteral("invitations"), "total", useLanguage, [] {
        return registry_test::RegistryTexts{
            invitation_texts::text("eaNavInvitations", ""), invitation_texts::text("invCreateWizardTitle", ""),
            invitation_texts::text("searchPlaceholder", ""), invitation_texts::text("invTotal", "")};
    });
    EXPECT_EQ(heading->text(), invitation_texts::text("lblFilters", ""));
    EXPECT_EQ(page.state(), InvitationsState::registry);
}

TEST_F(InvitationsPage, NoActiveFacilityInBothLanguages) {
    // Both facilities are switched off before a page is opened, because the page reads their
    // status from this server when it loads.
    for (const QString& id : {sandbox::demo::laboratoryFacilityId, sandbox::demo::educationFacilityId}) {
        auto row = server.resources().find(QStringLiteral("facilities"), id, {});
        ASSERT_TRUE(row);
        // The change is made on a copy, since update() takes the stored row together with the new
        // document.
        Json document = row->document;
        document["status"] = "INACTIVE";
        server.resources().update(*row, document);
    }
    registry_test::inBothLanguages<EnterpriseInvitationsPage>(
        {1100, 700}, settled, [&](EnterpriseInvitationsPage& page, const QString& language) {
            EXPECT_EQ(page.state(), InvitationsState::noActiveFacility);
            registry_test::shootRegistry("invitations", &page, QStringLiteral("no_active_facility"), language);
        });
}

TEST_F(InvitationsPage, TheWizardChecksOnceInvitesAndKeepsAFailureOnReview) {
    registry_test::inBothLanguages<EnterpriseInvitationsPage>(
        {1280, 820}, settled, [&](EnterpriseInvitationsPage& page, const QString& language) {
            // Read anew in each pass: the first pass leaves one more invitation on the shared
            // server, so a fixed number would fail in the second.
            const qint64 before = page.controller().totalCount();

            InvitationWizardDialog* wizard = startWizard(page);
            ASSERT_NE(wizard, nullptr);
            // An unset onNext is how the frame shows that Next is not offered. The same check is
            // used below for a running check, a missing facility and a missing role.
            EXPECT_FALSE(wizard->frame()->params().onNext);  // empty address
            typeEmail(wizard, QStringLiteral("not an address"));
            wizard->handleNext();
            EXPECT_FALSE(wizard->errorMessage()->isEmpty());
            // A malformed address is refused on the spot: the message is set and the wizard stays
            // on the address step.
            EXPECT_EQ(wizard->step(), 0);
            // Each language invites a different address, because the first pass leaves its
            // invitation pending and a repeat would be refused. The Arabic one has spaces around
            // it, so the account is found only if they are trimmed.
            const QString teacher = language == QLatin1String("ar") ? QStringLiteral(" teacher@demo.nuvra.local ")
                                                                    : QStringLiteral("lab.reviewer@demo.nuvra.local");
            typeEmail(wizard, teacher);
            EXPECT_FALSE(wizard->errorMessage());  // the edit clears it
            wizard->handleNext();
            // The check is already marked as running when handleNext() returns, so a second press
            // cannot slip in before it starts.
            EXPECT_TRUE(wizard->isChecking());
            EXPECT_FALSE(wizard->frame()->params().onNext);  // busy
            ASSERT_TRUE(waitUntil([&] { return !wizard->isChecking(); }));
            EXPECT_TRUE(wizard->registeredPanel()->isVisible());
            registry_test::shootRegistry("invitations", wizard, QStringLiteral("wizard_registered"), language);
            // The same address again: no second check, on to step 1.
            wizard->handleNext();
            EXPECT_FALSE(wizard->isChecking());
            EXPECT_EQ(wizard->step(), 1);
            EXPECT_FALSE(wizard->frame()->params().onNext);  // no facility yet
            wizard->chooseFacility(sandbox::demo::laboratoryFacilityId);
            wizard->handleNext();
            EXPECT_FALSE(wizard->frame()->params().onNext);  // no role yet
            wizard->chooseRole(page.controller().roles().front().id);
            wizard->handleNext();
            // Steps 1 and 2 took the facility and the role. Step 3 asks for the expiry, which
            // already has a value, so the next call moves on with nothing chosen.
            EXPECT_EQ(wizard->step(), 3);
            wizard->handleNext();
            EXPECT_EQ(wizard->step(), 4);
            // The fourth review value is the expiry, here the preset 7 days. The space after the
            // digit keeps a value such as 70 from matching.
            EXPECT_TRUE(wizard->reviewValues()[3].startsWith(QStringLiteral("7 "))) << wizard->reviewValues()[3].toStdString();
            if (language == QLatin1String("en")) {
                EXPECT_EQ(wizard->reviewValues()[3], QStringLiteral("7 Days"));
            }
            registry_test::shootRegistry("invitations", wizard, QStringLiteral("wizard_review"), language);
            runTask(wizard->submit());
            // The dialog must be gone before the next startWizard(), which would otherwise find
            // this one still visible and return it.
            ASSERT_TRUE(waitUntil([&] { return openWizard() == nullptr && settled(page); }));
            // The list is refreshed after the wizard closes, so the page may settle on the old
            // total first. With 8 before, this waits for 9.
            ASSERT_TRUE(waitUntil([&] { return settled(page) && page.controller().totalCount() == before + 1; }));

            // An address with a pending invitation there already: refused, kept on review.
            wizard = startWizard(page);
            ASSERT_NE(wizard, nullptr);
            typeEmail(wizard, QStringLiteral("new.analyst@example.com"));
            wizard->handleNext();
            ASSERT_TRUE(waitUntil([&] { return !wizard->isChecking(); }));
            EXPECT_TRUE(wizard->unregisteredPanel()->isVisible());
            registry_test::shootRegistry("invitations", wizard, QStringLiteral("wizard_unregistered"), language);
            // Editing the address drops the panel.
            typeEmail(wizard, QStringLiteral("new.analyst@example.co"));
            EXPECT_FALSE(wizard->unregisteredPanel()->isVisible());
            typeEmail(wizard, QStringLiteral("new.analyst@example.com"));
            wizard->handleNext();
            // Also passes at once when no check is running.
            ASSERT_TRUE(waitUntil([&] { return !wizard->isChecking(); }));
            wizard->handleNext();
            wizard->chooseFacility(sandbox::demo::laboratoryFacilityId);
            wizard->handleNext();
            wizard->chooseRole(page.controller().roles().front().id);
            wizard->handleNext();
            // Differs from the preset 7, so the review value after the refused submit proves that
            // the choice was kept.
            wizard->chooseExpirationDays(14);
            wizard->handleNext();
            runTask(wizard->submit());
            EXPECT_EQ(wizard->step(), 4);
            ASSERT_TRUE(wizard->errorMessage());
            EXPECT_FALSE(wizard->errorMessage()->isEmpty());
            // Submit is still offered after the refusal, so the user can try again without going
            // back through the steps.
            EXPECT_TRUE(wizard->frame()->params().onSubmit);
            EXPECT_TRUE(wizard->reviewValues()[3].startsWith(QStringLiteral("14 ")));
            registry_test::shootRegistry("invitations", wizard, QStringLiteral("wizard_failed_submit"), language);
            // The wizard stays open after a failure, so it is closed by hand; the page's coroutine
            // is still awaiting it.
            wizard->reject();
            ASSERT_TRUE(waitUntil([&] { return openWizard() == nullptr; }));
        });
}

TEST_F(InvitationsPage, TheWizardOffersNoSystemRoleAndSaysWhy) {
    useLanguage(QStringLiteral("en"));
    EnterpriseInvitationsPage page;
    ASSERT_TRUE(registry_test::showUntil(page, {1280, 820}, [&] { return settled(page); }));
    // Gathers ids and not codes, because the dropdown's options carry role ids as their values.
    QStringList systemRoles;
    for (const EnterpriseRoleDTO& role : page.controller().roles()) {
        if (role.code == QLatin1String("PLATFORM_ADMIN") || role.code == QLatin1String("ORG_ADMIN")) systemRoles.append(role.id);
    }
    // Without both roles in the loaded list, the check that they are not offered would pass
    // without testing anything. The non-empty check on the options below guards the other side.
    ASSERT_EQ(systemRoles.size(), 2);
    InvitationWizardDialog* wizard = startWizard(page);
    ASSERT_NE(wizard, nullptr);
    auto* roles = wizard->findChild<design::NuvraDropdown<QString>*>(QStringLiteral("invitationWizardRole"));
    ASSERT_NE(roles, nullptr);
    ASSERT_FALSE(roles->shownOptions().empty());
    for (const auto& option : roles->shownOptions()) EXPECT_FALSE(systemRoles.contains(option.value));
    auto* withheld = wizard->findChild<QLabel*>(QStringLiteral("invitationWizardWithheldRoles"));
    ASSERT_NE(withheld, nullptr);
    // The wizard is still on its first step, where a label of a later step need not be visible on
    // screen. isHidden() tells only whether the label itself was hidden.
    EXPECT_FALSE(withheld->isHidden());
    EXPECT_EQ(withheld->text(), QStringLiteral("System roles are never given through an invitation, so they are not listed."));
    wizard->reject();
    ASSERT_TRUE(waitUntil([&] { return openWizard() == nullptr; }));
}

TEST_F(InvitationsPage, ACheckAnsweringAfterTheWizardClosedIsDropped) {
    EnterpriseInvitationsPage page;
    ASSERT_TRUE(registry_test::showUntil(page, {1280, 820}, [&] { return settled(page); }));
    InvitationWizardDialog* wizard = startWizard(page);
    ASSERT_NE(wizard, nullptr);
    // QPointer turns null when the dialog is destroyed, which lets the test wait for the deletion
    // itself and not just for the window to disappear.
    QPointer<InvitationWizardDialog> watched(wizard);
    typeEmail(wizard, QStringLiteral("teacher@demo.nuvra.local"));
    wizard->handleNext();
    // The case is covered only if the check is still running when the wizard is rejected, so the
    // test stops here otherwise.
    ASSERT_TRUE(wizard->isChecking());
    wizard->reject();
    ASSERT_TRUE(waitUntil([&] { return watched.isNull(); }));
    // The check's answer arrives with nothing left to write into.
    testing::waitUntil([] { return false; }, std::chrono::milliseconds(300));
    // The page outlives the late answer and its list is unchanged.
    EXPECT_EQ(page.controller().totalCount(), 8);
}

}  // namespace
}  // namespace nuvra

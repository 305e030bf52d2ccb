// Drives the roles registry and its creation wizard against the in-process
// stand-in back end and saves screenshots in Arabic and English.

#include "modules/enterprise_admin/security/presentation/roles_list_page.h"
#include "modules/enterprise_admin/security/presentation/enterprise_stand_in_test_support.h"
#include "modules/enterprise_admin/security/presentation/invitation_texts.h"
#include "modules/enterprise_admin/security/presentation/registry_page_test_support.h"
#include "modules/enterprise_admin/security/presentation/registry_retranslation_test_support.h"

#include "modules/enterprise_admin/integration/enterprise_admin_facade.h"
#include "modules/enterprise_admin/security/presentation/create_security_role_wizard.h"
#include "modules/enterprise_admin/security/presentation/registry_kit.h"
#include "modules/enterprise_admin/security/presentation/roles_registry_rules.h"
#include "modules/enterprise_admin/security/repositories/scripted_client.h"
#include "modules/enterprise_admin/security/services/security_service.h"
#include "platform/common/async.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/cards/nuvra_banners.h"
#include "platform/design_system/components/dashboard/nuvra_kpi_card.h"
#include "platform/design_system/components/dialogs/nuvra_confirmation_dialog.h"
#include "platform/design_system/components/dialogs/nuvra_wizard_dialog.h"
#include "platform/design_system/components/inputs/nuvra_search_box.h"
#include "platform/design_system/components/views/nuvra_fluid_card_grid.h"
#include "platform/localization/catalog_store.h"
#include "sandbox/demo_seed.h"
#include "sandbox/enterprise/enterprise_endpoints.h"
#include "sandbox/facilities/facility_endpoints.h"
#include "sandbox/home/home_endpoints.h"
#include "sandbox/identity/identity_endpoints.h"
#include "sandbox/sandbox_test_support.h"
#include "sandbox/security/security_endpoints.h"
#include "sandbox/security/security_store.h"
#include "sandbox/signed_in_stand_in.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"
#include "testing/screenshot_look.h"
#include "testing/screenshots.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using enterprise_test::useLanguage;
using testing::runTask;
using testing::waitUntil;
using RolesState = RolesListPage::State;
using RolesResults = RolesListPage::Results;

// Returns the first visible top-level widget of type T, or null. The visibility test matters
// because a closed dialog may still exist as a hidden widget; with it, a null result can stand for
// "no such dialog is open".
template <typename T>
T* shownTopLevel() {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* found = qobject_cast<T*>(top); found && found->isVisible()) return found;
    }
    return nullptr;
}

// Compares whole label texts, so a label that merely contains the wanted words does not count. It
// looks at the descendants of root, whether shown or hidden, and not at root itself.
bool showsText(const QWidget* root, const QString& shown) {
    for (const QLabel* label : root->findChildren<QLabel*>()) {
        if (label->text() == shown) return true;
    }
    return false;
}

// The constructor registers the endpoint groups that the in-process back end answers with. The
// helpers below either look at what the page's controller holds or read the back end's store, so a
// test can compare the two.
class RolesPage : public ::testing::Test, protected enterprise_test::EnterpriseStandIn {
protected:
    RolesPage()
        : EnterpriseStandIn({sandbox::registerIdentityEndpoints, sandbox::registerHomeEndpoints,
                             sandbox::registerEnterpriseEndpoints, sandbox::registerSecurityEndpoints,
                             sandbox::registerFacilityEndpoints}) {}

    // Waits for the reload an action started.
    static void settle(RolesListPage& page, const std::function<void()>& act) {
        int changes = 0;
        // Connected before act runs, so a change emitted while act is still on the stack is
        // counted as well.
        auto connection = QObject::connect(&page.controller(), &EnterpriseRolesController::changed, [&] { ++changes; });
        act();
        // Both halves are needed. Right after act the controller may not have begun to load, and
        // isLoading() alone would then end the wait at once on the old rows.
        EXPECT_TRUE(waitUntil([&] { return changes > 0 && !page.controller().isLoading(); }, std::chrono::seconds(10)));
        // The lambda refers to the local counter, so the connection must not outlive this call.
        QObject::disconnect(connection);
        QCoreApplication::processEvents();
    }
    // Searches just the page of roles that is loaded now, which is why callers first narrow the
    // list with a search. The pointer refers to the controller's own entry; copy the role if it
    // has to survive a reload.
    static const EnterpriseRoleDTO* roleCoded(const RolesListPage& page, const char* code) {
        for (const EnterpriseRoleDTO& role : page.controller().roles()) {
            if (role.code == QLatin1String(code)) return &role;
        }
        return nullptr;
    }
    // Reads the back end's store directly rather than through the controller, so a check on
    // creation or deletion does not depend on what the page believes. The result is empty when the
    // organization has no role with that code.
    std::optional<sandbox::ResourceRow> storedRole(const char* code) {
        return sandbox::security::roleByCode(server, sandbox::demo::organizationId, QString::fromLatin1(code));
    }

    testing::ScreenshotLook look;
};

// The steps share one page and build on each other: the search, the tile filter and the view mode
// set in one step still hold in the next. Moving a step changes what the later ones start from.
TEST_F(RolesPage, TableCardsKpisAndTheDrawerInBothLanguages) {
    registry_test::inBothLanguages<RolesListPage>(
        {1320, 860}, [](const RolesListPage& p) { return !p.controller().isLoading(); },
        [&](RolesListPage& page, const QString& language) {
            ASSERT_EQ(page.state(), RolesState::registry);
            EXPECT_EQ(page.controller().totalCount(), 25);
            // With ten rows to a page, 25 roles split into 10, 10 and 5, hence three pages and the
            // ten table rows expected below.
            EXPECT_EQ(page.controller().totalPages(), 3);
            EXPECT_EQ(page.controller().summary().total, 25);
            EXPECT_EQ(page.results(), RolesResults::table);
            EXPECT_EQ(page.table()->rows().size(), 10);
            // The drawn name of each row is also its text, as assistive tools read it.
            QAbstractItemModel* cells = page.table()->view()->model();
            QStringList names;
            for (const EnterpriseRoleDTO& role : page.controller().roles()) names << role.name;
            // The name column is found by its content, so the test does not depend on the column
            // order. The index stays -1 when no cell of the first row reads as a role name, and
            // the assertion after the loop then stops the test before the index is used.
            int nameColumn = -1;
            for (int column = 0; column < cells->columnCount(); ++column) {
                if (names.contains(cells->index(0, column).data(Qt::AccessibleTextRole).toString())) nameColumn = column;
            }
            ASSERT_GE(nameColumn, 0) << "no column reads the role's name";
            // Checks membership in the loaded names, not position, so this loop says nothing about
            // the sort order.
            for (int row = 0; row < cells->rowCount(); ++row)
                EXPECT_TRUE(names.contains(cells->index(row, nameColumn).data(Qt::DisplayRole).toString())) << row;
            if (language == QLatin1String("en")) {
                EXPECT_TRUE(showsText(page.pagination(), QStringLiteral("Showing 1–10 of 25 security roles")));
            }
            // Over 1000 wide the five KPI cards fill one line.
            EXPECT_GT(page.kpiCard(0)->width(), 200);
            for (int i = 1; i < 5; ++i) EXPECT_EQ(page.kpiCard(i)->width(), page.kpiCard(0)->width());
            // The fifth card's top lies above the first card's bottom, which can hold only while
            // both share a line. Had the row wrapped, the fifth card would start at or below that
            // bottom edge.
            EXPECT_LT(page.kpiCard(4)->y(), page.kpiCard(0)->y() + page.kpiCard(0)->height());
            registry_test::shootRegistry("roles", &page, QStringLiteral("table"), language);

            // A system role: the protected banner, no delete.
            settle(page, [&] { page.controller().setSearchQuery(QStringLiteral("PLATFORM_ADMIN")); });
            const EnterpriseRoleDTO* system = roleCoded(page, "PLATFORM_ADMIN");
            ASSERT_NE(system, nullptr);
            // Run to its end before the drawer is inspected, since opening is asynchronous.
            runTask(page.controller().openDrawer(*system));
            QWidget* drawer = page.drawerHost()->drawer();
            ASSERT_NE(drawer, nullptr);
            EXPECT_EQ(drawer->width(), 420);
            EXPECT_NE(drawer->findChild<design::NuvraGovernanceBanner*>(QStringLiteral("roleProtectedBanner")), nullptr);
            // findChild also returns hidden widgets, so a null result means the delete button was
            // not created for a system role, rather than created and hidden.
            EXPECT_EQ(drawer->findChild<QWidget*>(QStringLiteral("roleDrawerDelete")), nullptr);

            // A custom role without a creation time: a dash, its creation event, and delete offered.
            settle(page, [&] { page.controller().setSearchQuery(QStringLiteral("night")); });
            // Stops here unless the search leaves exactly one role, because front() is taken next.
            ASSERT_EQ(page.controller().roles().size(), 1u);
            runTask(page.controller().openDrawer(page.controller().roles().front()));
            // Fetched again because the drawer now belongs to another role, and the earlier
            // pointer may refer to a widget that has been replaced.
            drawer = page.drawerHost()->drawer();
            ASSERT_NE(drawer, nullptr);
            EXPECT_TRUE(showsText(drawer, QStringLiteral("—")));
            EXPECT_NE(drawer->findChild<QWidget*>(QStringLiteral("roleAuditTimeline")), nullptr);
            EXPECT_NE(drawer->findChild<QWidget*>(QStringLiteral("roleDrawerDelete")), nullptr);
            EXPECT_EQ(drawer->findChild<QWidget*>(QStringLiteral("roleProtectedBanner")), nullptr);
            registry_test::shootDrawerBesideThenOver("roles", page, *page.drawerHost(), language);
            page.controller().closeDrawer();
            EXPECT_EQ(page.drawerHost()->drawer(), nullptr);
            // Returns to the starting size, so that the card steps and screenshots below do not
            // depend on the sizes used for the drawer.
            page.resize(1320, 860);

            // A role without a description: the custom placeholder on its card.
            settle(page, [&] { page.controller().setSearchQuery(QStringLiteral("billing")); });
            page.setViewMode(NuvraWorkbenchViewMode::cards);
            EXPECT_EQ(page.results(), RolesResults::cards);
            QCoreApplication::processEvents();
            auto* placeholder = page.cards()->findChild<QLabel*>(QStringLiteral("roleCardPlaceholder"));
            ASSERT_NE(placeholder, nullptr);
            // The expected text comes from the same rules function in both languages, so no
            // wording is repeated here.
            EXPECT_EQ(placeholder->text(), roles_registry::descriptionPlaceholder(false));
            EXPECT_TRUE(placeholder->font().italic());

            // The tiles: Total clears the search box too; Protected filters like System and is never lit.
            settle(page, [&] { page.kpiCard(0)->params().onTap(); });
            EXPECT_TRUE(page.searchBox()->lineEdit()->text().isEmpty());
            EXPECT_FALSE(page.controller().hasFilters());
            EXPECT_EQ(page.controller().totalCount(), 25);
            registry_test::shootRegistry("roles", &page, QStringLiteral("cards"), language);
            settle(page, [&] { page.kpiCard(4)->params().onTap(); });
            EXPECT_EQ(page.controller().isSystemFilter(), true);
            EXPECT_TRUE(page.kpiCard(1)->params().highlighted);
            EXPECT_FALSE(page.kpiCard(4)->params().highlighted);
            // Switching from system to custom roles must also darken card 1, which shows that the
            // highlight follows the filter in force and does not pile up with each tap.
            settle(page, [&] { page.kpiCard(2)->params().onTap(); });
            EXPECT_EQ(page.controller().isSystemFilter(), false);
            EXPECT_TRUE(page.kpiCard(2)->params().highlighted);
            EXPECT_FALSE(page.kpiCard(1)->params().highlighted);
            settle(page, [&] { page.kpiCard(3)->params().onTap(); });
            EXPECT_TRUE(page.kpiCard(3)->params().highlighted);
            // Without this check an empty result would let the loop below pass without looking at
            // a single role.
            ASSERT_FALSE(page.controller().roles().empty());
            for (const EnterpriseRoleDTO& role : page.controller().roles()) EXPECT_TRUE(!role.isSystemRole && role.isActive);

            // No match: the cards layout shows nothing, the wide table the empty card.
            settle(page, [&] { page.controller().setSearchQuery(QStringLiteral("nobody-matches")); });
            EXPECT_EQ(page.results(), RolesResults::nothing);
            // Changes the layout alone, with no reload awaited: the same empty result must turn
            // from nothing into the empty card at once.
            page.setViewMode(NuvraWorkbenchViewMode::table);
            EXPECT_EQ(page.results(), RolesResults::emptyCard);
        });
}

TEST_F(RolesPage, ALanguageChangeRetranslatesTheOpenPageInPlace) {
    useLanguage(QStringLiteral("ar"));
    RolesListPage page;
    ASSERT_TRUE(registry_test::showUntil(page, {1320, 860}, [&] { return !page.controller().isLoading(); }));
    // The expected texts are handed over as a function, so they can be looked up anew after each
    // language switch; values taken once would fit one language.
    registry_test::expectFollowsLanguages(page, QStringLiteral("roles"), "total", useLanguage, [] {
        return registry_test::RegistryTexts{
            invitation_texts::text("roleTitle", ""), invitation_texts::text("roleCreateTitle", ""),
            invitation_texts::text("roleSearchPlaceholder", ""), invitation_texts::text("roleTotal", "")};
    });
    // Switching languages must leave the loaded registry standing, without falling back to the
    // spinner or the error.
    EXPECT_EQ(page.state(), RolesState::registry);
}

// Tests both sides of the limit on the same page: at 740 the view choice sits in its own row, and
// at exactly 750 it is already back among the filters.
TEST_F(RolesPage, ViewChoiceTakesARowOfItsOwnBelowSevenHundredFifty) {
    registry_test::inBothLanguages<RolesListPage>(
        {740, 860}, [](const RolesListPage& p) { return !p.controller().isLoading(); },
        [&](RolesListPage& page, const QString& language) {
            auto* selector = page.findChild<QWidget*>(QStringLiteral("rolesViewMode"));
            ASSERT_NE(selector, nullptr);
            QWidget* filterRow = page.searchBox()->parentWidget();
            QCoreApplication::processEvents();
            // Under the filters, at the row's end.
            QWidget* ownRow = selector->parentWidget();
            ASSERT_NE(ownRow, filterRow);
            EXPECT_TRUE(selector->isVisible());
            // The two widgets have different parents, so both positions are mapped to the page
            // before they are compared. The selector's top must be at or below the filter row's
            // bottom edge.
            EXPECT_GE(selector->mapTo(&page, QPoint(0, 0)).y(), filterRow->mapTo(&page, QPoint(0, filterRow->height())).y());
            if (language == QLatin1String("ar")) {
                // Arabic runs right to left, so the end of the row is its left edge.
                EXPECT_EQ(selector->x(), 0);
            } else {
                // QRect::right() is x + width - 1. In a row 700 wide, a selector 120 wide at x =
                // 580 gives 699, which equals the row's width minus 1.
                EXPECT_EQ(selector->geometry().right(), ownRow->width() - 1);
            }
            registry_test::shootRegistry("roles", &page, QStringLiteral("view_choice_own_row"), language);

            page.resize(750, 860);
            QCoreApplication::processEvents();
            EXPECT_EQ(selector->parentWidget(), filterRow);
            // Moving a widget to another parent with QWidget::setParent hides it, so being in the
            // right row is not enough; it must have been shown again.
            EXPECT_TRUE(selector->isVisible());
            EXPECT_FALSE(ownRow->isVisible());
        });
}

TEST_F(RolesPage, WizardCreatesWithTrimmedValuesAndKeepsARefusalOnItsLastStep) {
    registry_test::inBothLanguages<RolesListPage>(
        {1320, 860}, [](const RolesListPage& p) { return !p.controller().isLoading(); },
        [&](RolesListPage& page, const QString& language) {
            // Gives QA_LEAD_AR and QA_LEAD_EN, so the role created in one language's pass cannot
            // make the other pass run into a duplicate code.
            const QString code = QStringLiteral("QA_LEAD_") + language.toUpper();

            page.openCreateSecurityRoleModal();
            CreateSecurityRoleWizard* wizard = nullptr;
            ASSERT_TRUE(waitUntil([&] { return (wizard = shownTopLevel<CreateSecurityRoleWizard>()) != nullptr; }));
            // The frame carries the Next action as a callback, and an unset callback means the
            // step is not complete yet.
            EXPECT_FALSE(wizard->frame()->params().onNext);
            wizard->codeInput()->setText(QStringLiteral("   "));
            wizard->nameInput()->setText(QStringLiteral("Quality lead"));
            // The name is filled in by now, so a code made of blanks is what still holds the step
            // back: blanks count as empty.
            EXPECT_FALSE(wizard->frame()->params().onNext);
            wizard->codeInput()->setText(u' ' + code + u' ');
            wizard->nameInput()->setText(QStringLiteral("  Quality lead "));
            // Must stop the test on failure, because the callback is invoked below and an unset
            // one cannot be called.
            ASSERT_TRUE(wizard->frame()->params().onNext);
            registry_test::shootRegistry("roles", wizard, QStringLiteral("wizard_identification"), language);
            wizard->frame()->params().onNext();
            EXPECT_EQ(wizard->step(), 1);
            EXPECT_EQ(wizard->codeInput()->text(), u' ' + code + u' ');  // the input keeps its blanks
            wizard->descriptionInput()->setText(QStringLiteral("   "));
            registry_test::shootRegistry("roles", wizard, QStringLiteral("wizard_description"), language);
            // Taken before submitting and compared as a difference, so the check holds whatever
            // number of roles this pass starts with; from 25 it expects 26.
            const qint64 before = page.controller().totalCount();
            runTask(wizard->submit());
            // The wizard has to be gone before the next one opens, or shownTopLevel could hand
            // back the old dialog.
            EXPECT_TRUE(waitUntil([&] { return shownTopLevel<CreateSecurityRoleWizard>() == nullptr; }));
            EXPECT_TRUE(waitUntil([&] { return page.controller().totalCount() == before + 1; }, std::chrono::seconds(10)));
            EXPECT_EQ(page.state(), RolesState::registry);  // reloaded without the full-page spinner
            // The temporary byte array lives until the end of this full expression, so the pointer
            // stays valid for the whole call.
            const auto stored = storedRole(code.toLatin1().constData());
            ASSERT_TRUE(stored);
            EXPECT_EQ(stored->document.value("name", ""), "Quality lead");
            // A description of nothing but blanks is trimmed away and left out of the stored
            // document altogether, rather than stored as an empty string.
            EXPECT_FALSE(stored->document.contains("description"));

            // The same code again: the back end refuses, the dialog stays on its last step.
            page.openCreateSecurityRoleModal();
            ASSERT_TRUE(waitUntil([&] { return (wizard = shownTopLevel<CreateSecurityRoleWizard>()) != nullptr; }));
            wizard->codeInput()->setText(code);
            wizard->nameInput()->setText(QStringLiteral("Again"));
            wizard->next();
            runTask(wizard->submit());
            // Asserted because the error text is dereferenced below.
            ASSERT_TRUE(wizard->submitError());
            EXPECT_FALSE(wizard->isSubmitting());
            EXPECT_EQ(wizard->step(), 1);
            EXPECT_EQ(wizard->frame()->params().errorMessage, *wizard->submitError());
            // A refusal keeps what was typed, so the user can correct the code without starting
            // over.
            EXPECT_EQ(wizard->nameInput()->text(), QStringLiteral("Again"));
            registry_test::shootRegistry("roles", wizard, QStringLiteral("wizard_error"), language);
            wizard->back();
            EXPECT_EQ(wizard->step(), 0);
            EXPECT_TRUE(wizard->submitError());  // until the next submission starts
            // Closes the refused wizard, so no visible one is left for a later shownTopLevel call
            // to find.
            wizard->reject();
            QCoreApplication::processEvents();
        });
}

TEST_F(RolesPage, DeleteAsksForCustomRolesAndRefusesSystemOnes) {
    useLanguage(QStringLiteral("en"));
    RolesListPage page;
    ASSERT_TRUE(registry_test::showUntil(page, {1320, 860}, [&] { return !page.controller().isLoading(); }));
    settle(page, [&] { page.controller().setSearchQuery(QStringLiteral("PLATFORM_ADMIN")); });
    ASSERT_NE(roleCoded(page, "PLATFORM_ADMIN"), nullptr);
    // A copy, because the roles list it comes from is replaced by the next search.
    const EnterpriseRoleDTO system = *roleCoded(page, "PLATFORM_ADMIN");
    // Nothing here answers a dialog, so the task can finish only if a system role is turned away
    // without a question.
    runTask(page.confirmDeleteRole(system));
    EXPECT_EQ(shownTopLevel<design::NuvraConfirmationDialog>(), nullptr);
    EXPECT_TRUE(storedRole("PLATFORM_ADMIN"));

    settle(page, [&] { page.controller().setSearchQuery(QStringLiteral("courier")); });
    ASSERT_EQ(page.controller().roles().size(), 1u);
    const EnterpriseRoleDTO courier = page.controller().roles().front();
    // Opened before deleting, so that the last part can check that the selection goes away with
    // the role.
    runTask(page.controller().openDrawer(courier));
    // Cancel keeps the role.
    auto cancelled = page.confirmDeleteRole(courier);
    design::NuvraConfirmationDialog* dialog = nullptr;
    // The task is kept while its dialog is up, and awaited after the click; awaiting it first
    // would wait for an answer that nobody gives.
    ASSERT_TRUE(waitUntil([&] { return (dialog = shownTopLevel<design::NuvraConfirmationDialog>()) != nullptr; }));
    EXPECT_NE(dialog->findChildren<QLabel*>().size(), 0);
    dialog->cancelButton()->click();
    // Finishes the cancelled attempt before the second one starts, so the next search for a dialog
    // cannot pick up this one.
    runTask(std::move(cancelled));
    EXPECT_TRUE(storedRole("LAB_SAMPLE_COURIER"));
    // Delete closes the drawer of the deleted role.
    auto confirmed = page.confirmDeleteRole(courier);
    ASSERT_TRUE(waitUntil([&] { return (dialog = shownTopLevel<design::NuvraConfirmationDialog>()) != nullptr; }));
    registry_test::shootRegistry("roles", dialog, QStringLiteral("delete_confirmation"), QStringLiteral("en"));
    dialog->confirmButton()->click();
    runTask(std::move(confirmed));
    EXPECT_FALSE(storedRole("LAB_SAMPLE_COURIER"));
    EXPECT_FALSE(page.controller().selected());
    // The "courier" search still applies, so the count drops from 1 to 0 and not from 25 to 24.
    EXPECT_EQ(page.controller().totalCount(), 0);
}

// Uses a scripted back end instead of the seeded one, because the test has to choose when the
// roles request fails and when it succeeds.
TEST(RolesPageStates, FailedFirstLoadShowsOnlyTheErrorAndRetryLoadsAgain) {
    testing::TestBackend backend;
    backend.start();
    const QUrl base = backend.baseUrl();
    SecurityService service([base] { return enterprise_test::clientOn(base); });
    const QString roles = QStringLiteral("/api/v1/organizations/security-roles/");
    backend.on("GET", roles).reply(500, Json{{"detail", "roles are down"}});
    // Each pass needs the roles request to fail at first, so the pass ends by scripting the 500
    // answer again.
    for (const QString& language : {QStringLiteral("ar"), QStringLiteral("en")}) {
        sandbox::testsupport::SignedInStandIn::useLanguage(language);
        testing::ScreenshotLook look;
        testing::ScreenshotLook::useFontFor(language);
        RolesListPage page(&service);
        // A failed load also ends loading, so this wait covers the error case too.
        ASSERT_TRUE(registry_test::showUntil(page, {1100, 700}, [&] { return !page.controller().isLoading(); }));
        EXPECT_EQ(page.state(), RolesState::error);
        EXPECT_FALSE(page.errorLabel()->text().isEmpty());
        registry_test::shootRegistry("roles", &page, QStringLiteral("error"), language);
        auto* retry = page.findChild<design::NuvraButton*>(QStringLiteral("rolesRetry"));
        ASSERT_NE(retry, nullptr);
        // Takes the place of the 500 answer before Retry is clicked. The delay keeps the second
        // load under way while the spinner is checked.
        backend.on("GET", roles)
            .delay(200)
            .reply(200, Json{{"success", true}, {"data", {{"results", Json::array()}, {"count", 0}, {"total_pages", 1}}}});
        backend.on("GET", roles + QStringLiteral("summary/")).reply(200, Json{{"success", true}, {"data", Json::object()}});
        retry->click();
        // Read straight after the click with no event processing between, so the page must leave
        // the error state as soon as the retry starts.
        EXPECT_EQ(page.state(), RolesState::spinner);
        ASSERT_TRUE(waitUntil([&] { return !page.controller().isLoading(); }, std::chrono::seconds(10)));
        EXPECT_EQ(page.state(), RolesState::registry);
        // A successful load with no roles is not an error: in the table layout it ends in the
        // empty card.
        EXPECT_EQ(page.results(), RolesResults::emptyCard);
        backend.on("GET", roles).reply(500, Json{{"detail", "roles are down"}});
    }
    // The catalog store is a single shared instance, so it is reset to keep this test's language
    // from reaching the tests that run after it.
    CatalogStore::instance().resetForTesting();
}

}  // namespace
}  // namespace nuvra

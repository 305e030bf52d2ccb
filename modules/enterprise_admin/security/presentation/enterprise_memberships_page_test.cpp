// The memberships registry: the action matrix and the edge cases against a
// scripted loopback back end, and the demo registry against the in-process
// stand-in with screenshots in Arabic and English.

#include "modules/enterprise_admin/security/presentation/enterprise_memberships_page.h"
#include "modules/enterprise_admin/security/presentation/enterprise_stand_in_test_support.h"
#include "modules/enterprise_admin/security/services/security_service_test_support.h"

#include "modules/enterprise_admin/integration/enterprise_admin_facade.h"
#include "modules/enterprise_admin/security/presentation/invitation_texts.h"
#include "modules/enterprise_admin/security/presentation/registry_kit.h"
#include "modules/enterprise_admin/security/presentation/registry_page_test_support.h"
#include "modules/enterprise_admin/security/presentation/registry_retranslation_test_support.h"
#include "modules/enterprise_admin/security/presentation/role_assignments/user_security_roles_page.h"
#include "modules/enterprise_admin/security/presentation/security_routes_test_support.h"
#include "modules/enterprise_admin/security/repositories/scripted_client.h"
#include "modules/enterprise_admin/security/services/security_service.h"
#include "modules/enterprise_admin/shell/enterprise_admin_shell.h"
#include "modules/facilities/services/facility_service.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/cards/nuvra_badge.h"
#include "platform/design_system/components/details/nuvra_details_drawer.h"
#include "platform/localization/catalog_store.h"
#include "sandbox/accounts/account_lookup_endpoints.h"
#include "sandbox/enterprise/enterprise_endpoints.h"
#include "sandbox/facilities/facility_endpoints.h"
#include "sandbox/home/home_endpoints.h"
#include "sandbox/identity/identity_endpoints.h"
#include "sandbox/invitations/invitation_endpoints.h"
#include "sandbox/memberships/membership_endpoints.h"
#include "sandbox/sandbox_test_support.h"
#include "sandbox/security/security_endpoints.h"
#include "sandbox/signed_in_stand_in.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"
#include "testing/screenshot_look.h"
#include "testing/screenshots.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>

#include <QCoro/QCoroTimer>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using security_routes::kMemberships;

using enterprise_test::useLanguage;
using testing::runTask;
using testing::waitUntil;
using MembershipsState = EnterpriseMembershipsPage::State;
using MembershipsResults = EnterpriseMembershipsPage::Results;

// Gives the shared check a plain function for this page type, so it can be handed to
// inBothLanguages as well as called in the waits.
bool settled(const EnterpriseMembershipsPage& page) { return registry_test::loadSettled(page); }

// Collects the rest of each matching name, so "membershipCard_roles" becomes "roles". The search
// covers nested children and follows their order in the widget tree; the card checks depend on
// that order.
QStringList objectNames(const QWidget* root, const QString& prefix) {
    QStringList names;
    for (const QWidget* child : root->findChildren<QWidget*>()) {
        if (child->objectName().startsWith(prefix)) names << child->objectName().mid(prefix.size());
    }
    return names;
}

QString labelTextIn(const QWidget* root, const QString& name) {
    const auto* label = root->findChild<QLabel*>(name);
    // A visible marker makes a missing label fail with a clear message, and keeps it apart from a
    // label that exists but is blank.
    return label ? label->text() : QStringLiteral("<none>");
}

// Compares the whole text, not a part of it, and also finds labels that are hidden at the moment.
bool anyLabelReads(const QWidget* root, const QString& shown) {
    for (const QLabel* label : root->findChildren<QLabel*>()) {
        if (label->text() == shown) return true;
    }
    return false;
}

Json item(const char* id, const char* status, Json extra = Json::object()) {
    Json membership{{"id", id},
                    {"person_id", std::string("p-") + id},
                    {"person_name", std::string("Member ") + id},
                    {"person_email", std::string(id) + "@demo.io"},
                    {"facility_id", "F1"},
                    {"facility_name", "Lab"},
                    {"status", status},
                    {"is_active", std::string(status) == "ACTIVE"},
                    {"created_at", "2026-03-04T05:06:07Z"}};
    // Merges last, so a test can override any default. A null given for created_at replaces the
    // date and does not remove the key.
    membership.update(extra);
    return membership;
}

class ScriptedMembershipsPage : public enterprise_test::SecurityServiceTest {
protected:
    // Scripts the requests that accompany the list: facilities, roles, summary and audit. The list
    // itself is left to serve, which a test calls before makePage, because the page starts loading
    // once it exists.
    ScriptedMembershipsPage() {
        const QUrl base = backend.baseUrl();
        backend.on("GET", QStringLiteral("/api/v1/facilities/registry/"))
            .reply(200, Json{{"success", true}, {"data", {{"results", Json::array()}, {"count", 0}}}});
        backend.on("GET", QStringLiteral("/api/v1/organizations/service-roles/"))
            .reply(200, Json{{"success", true}, {"data", {{"results", Json::array()}, {"count", 0}}}});
        backend.on("GET", kMemberships + QStringLiteral("summary/")).reply(200, Json{{"data", {{"total", 4}}}});
        // A pattern instead of a fixed path, as the audit path depends on the membership being
        // opened.
        backend.onMatch("GET", QRegularExpression(QStringLiteral(".*/audit/"))).reply(200, Json{{"results", Json::array()}});
    }

    void serve(Json results) {
        // The size is read before the results are moved into the reply. Taken afterwards, it would
        // describe a value that has been moved from.
        const auto count = qint64(results.size());
        backend.on("GET", kMemberships).reply(200, Json{{"results", std::move(results)}, {"count", count}});
    }

    // Returns a page that is shown and has finished its first load, since the view it picks
    // depends on a real width. A load that takes longer than ten seconds is recorded as a failure,
    // but the page is still returned.
    std::unique_ptr<EnterpriseMembershipsPage> makePage(int width) {
        auto page = std::make_unique<EnterpriseMembershipsPage>(FacilityRegistryDependencies{
            service.get(), std::make_shared<FacilityService>(enterprise_test::clientOn(backend.baseUrl())),
            [] { return QStringLiteral("O1"); }});
        page->resize(width, 820);
        page->show();
        // An EXPECT, because the ASSERT macros return without a value and cannot be used in a
        // function that returns one.
        EXPECT_TRUE(waitUntil([&] { return settled(*page); }, std::chrono::seconds(10)));
        // Delivers layout and resize events still in the queue, so the view has been arranged for
        // the width before a test looks at it.
        QCoreApplication::processEvents();
        return page;
    }
};

TEST_F(ScriptedMembershipsPage, ActionsFollowTheStatusInTableCardsAndDrawer) {
    // One record for each row of the expectations below, in the same order. The lower-case
    // "inactive" checks that the allowed moves do not depend on how the status is spelled.
    serve(Json::array({item("a", "ACTIVE"), item("s", "SUSPENDED"), item("i", "inactive"), item("r", "REVOKED")}));
    auto page = makePage(1280);
    ASSERT_EQ(page->state(), MembershipsState::registry);
    ASSERT_EQ(page->results(), MembershipsResults::table);
    struct Row {
        QStringList table;   // overflow actions after Details
        QStringList cards;   // icon buttons of the card
        QStringList drawer;  // drawer action buttons
    };
    // Suspended and inactive memberships offer the same moves, and a revoked one offers none.
    // Cards add details at the end; the drawer lists are alphabetical because the names found
    // there are sorted before comparing.
    const std::vector<Row> expected = {
        {{"roles", "suspend", "revoke"}, {"roles", "suspend", "revoke", "details"}, {"roles", "suspend"}},
        {{"roles", "reactivate", "revoke"}, {"roles", "reactivate", "revoke", "details"}, {"roles"}},
        {{"roles", "reactivate", "revoke"}, {"roles", "reactivate", "revoke", "details"}, {"roles"}},
        {{"roles"}, {"roles", "details"}, {"roles"}},
    };
    const auto& config = page->table()->config();
    for (const auto& c : config.columns) EXPECT_TRUE(c.hideable) << c.id.toStdString();
    ASSERT_EQ(page->table()->rows().size(), 4);
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(config.primaryActionBuilder(row)->id, QStringLiteral("details"));
        QStringList ids;
        // Treats a missing action list as an empty one, so a row without actions fails the
        // comparison below instead of reading an empty optional.
        for (const auto& action : config.overflowActionsBuilder(row).value_or(QList<design::NuvraRowAction>{})) ids << action.id;
        EXPECT_EQ(ids, expected[size_t(row)].table) << row;
    }

    // The same page changes its view without loading again, so cards and table are checked against
    // identical data.
    page->setViewMode(NuvraWorkbenchViewMode::cards);
    ASSERT_EQ(page->results(), MembershipsResults::cards);
    // Direct children only, which counts whole cards and nothing nested inside them.
    const auto cards = page->cardsArea()->findChildren<QWidget*>(QStringLiteral("membershipCard"), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(cards.size(), 4);
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(objectNames(cards[row], QStringLiteral("membershipCard_")), expected[size_t(row)].cards) << row;
    }

    for (int row = 0; row < 4; ++row) {
        runTask(page->controller().openDrawer(page->controller().memberships()[size_t(row)]));
        // Asked for again in each round, because opening another membership may put a new widget
        // in place of the last one.
        QWidget* drawer = page->drawerHost()->drawer();
        ASSERT_NE(drawer, nullptr);
        QStringList drawerActions = objectNames(drawer, QStringLiteral("membershipDrawer_"));
        // The drawer's button order is not part of this check, only which buttons are there.
        drawerActions.sort();
        EXPECT_EQ(drawerActions, expected[size_t(row)].drawer) << row;
    }
}

TEST_F(ScriptedMembershipsPage, CardsAndDrawerShowTheEdgeTexts) {
    // The three records vary the flag, the invitation and the date: the first has a flag that
    // contradicts its status and no date, the second came from an invitation, and the third has no
    // invitation_id at all.
    serve(Json::array(
        {item("x", "ACTIVE", Json{{"person_name", ""}, {"created_at", nullptr}, {"is_active", false}, {"invitation_id", ""}}),
         item("y", "SUSPENDED", Json{{"invitation_id", "INV-9"}}), item("z", "", Json{{"is_active", true}})}));
    auto page = makePage(1280);
    page->setViewMode(NuvraWorkbenchViewMode::cards);
    const auto cards = page->cardsArea()->findChildren<QWidget*>(QStringLiteral("membershipCard"), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(cards.size(), 3);
    EXPECT_EQ(labelTextIn(cards[0], QStringLiteral("membershipAvatar")), QStringLiteral("?"));
    EXPECT_EQ(labelTextIn(cards[1], QStringLiteral("membershipAvatar")), QStringLiteral("M"));
    // A missing date appears as a dash after the label. Several wordings are accepted because this
    // test sets no language, and the label may come from the catalog or from the fallback in the
    // code.
    EXPECT_TRUE(anyLabelReads(cards[0], QStringLiteral("Joined: —")) ||
                anyLabelReads(cards[0], QStringLiteral("تاريخ الإنشاء: —")) ||
                anyLabelReads(cards[0], QStringLiteral("Created Date: —")));

    // Active in status but not by the flag: access denied.
    runTask(page->controller().openDrawer(page->controller().memberships()[0]));
    QWidget* drawer = page->drawerHost()->drawer();
    EXPECT_TRUE(anyLabelReads(drawer, QStringLiteral("Accepted Invitation ()")) ||
                anyLabelReads(drawer, QStringLiteral("دعوة مقبولة ()")));
    // The explanation and the badge both derive from isCurrentlyActive, so they have to agree even
    // though the stored status says ACTIVE.
    EXPECT_EQ(labelTextIn(drawer, QStringLiteral("membershipAccessText")),
              QStringLiteral("Access suspended by workspace security policy. No protected screens accessible."));
    auto* access = drawer->findChild<design::NuvraBadge*>(QStringLiteral("membershipAccessBadge"));
    ASSERT_NE(access, nullptr);
    EXPECT_EQ(access->label(), QStringLiteral("DENIED"));
    EXPECT_TRUE(anyLabelReads(drawer, QStringLiteral("ACTIVE")));  // the stored status
    EXPECT_TRUE(anyLabelReads(drawer, QStringLiteral("No outbox audit events recorded yet.")));

    runTask(page->controller().openDrawer(page->controller().memberships()[1]));
    drawer = page->drawerHost()->drawer();
    // The invitation's id appears in the brackets. The next record carries no such key and is
    // described as a direct creation instead.
    EXPECT_TRUE(anyLabelReads(drawer, QStringLiteral("Accepted Invitation (INV-9)")) ||
                anyLabelReads(drawer, QStringLiteral("دعوة مقبولة (INV-9)")));
    EXPECT_TRUE(anyLabelReads(drawer, QStringLiteral("SUSPENDED")));

    runTask(page->controller().openDrawer(page->controller().memberships()[2]));
    drawer = page->drawerHost()->drawer();
    EXPECT_TRUE(anyLabelReads(drawer, QStringLiteral("Direct Administrative Creation")) ||
                anyLabelReads(drawer, QStringLiteral("إنشاء إداري مباشر")));
    EXPECT_TRUE(anyLabelReads(drawer, QStringLiteral("—")));  // the security status of an empty status
}

TEST_F(ScriptedMembershipsPage, AnEmptyResultShowsTheEmptyCardOnlyInTheFixedLayout) {
    serve(Json::array());
    // A width of 1280 in automatic mode gives the fixed layout, where the empty view takes the
    // place of the table.
    auto wide = makePage(1280);
    EXPECT_EQ(wide->results(), MembershipsResults::empty);
    // Choosing cards ends the fixed layout, so the page goes from the empty view to a cards area
    // that has no children.
    wide->setViewMode(NuvraWorkbenchViewMode::cards);
    EXPECT_EQ(wide->results(), MembershipsResults::cards);
    EXPECT_TRUE(wide->cardsArea()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).isEmpty());
    // At 700 the page is compact and not fixed in either view mode: with no rows it shows bare
    // cards first and, once the table is chosen, a table without rows.
    auto compact = makePage(700);
    EXPECT_EQ(compact->results(), MembershipsResults::cards);
    compact->setViewMode(NuvraWorkbenchViewMode::table);
    EXPECT_EQ(compact->results(), MembershipsResults::table);
    EXPECT_NE(compact->findChild<QWidget*>(QStringLiteral("membershipsPagination")), nullptr);
    // The paging line stays visible although there is nothing to page through.
    EXPECT_TRUE(compact->findChild<QWidget*>(QStringLiteral("membershipsPagination"))->isVisible());
}

TEST_F(ScriptedMembershipsPage, ManageRolesOutsideTheFramePushesThePageAndReloadsAfter) {
    // The first record has an account id besides its person id and the second has none, which
    // covers both ways of choosing the id for the roles page.
    serve(Json::array({item("a", "ACTIVE", Json{{"user_id", "U-a"}}), item("b", "ACTIVE")}));
    auto page = makePage(1280);
    // Turns null when the pushed page is deleted, which is how the test notices that the page has
    // closed.
    QPointer<QWidget> pushed;
    // Replaces the shell's way of opening a full page. The function refers to a local variable of
    // this test, which is why the last line of the test takes it out again.
    EnterpriseAdminShell::setFullPagePusher([&pushed](QWidget*, QWidget* full) -> QCoro::Task<> {
        pushed = full;
        full->show();
        // A guarded pointer of the coroutine's own. The loop ends when the page is gone, and each
        // pause of 10 milliseconds lets the event loop handle the click and the deletion.
        const QPointer<QWidget> open(full);
        while (open) co_await QCoro::sleepFor(std::chrono::milliseconds(10));
    });
    // Counts the list requests made so far, so the checks measure the difference: unchanged while
    // the roles page is open, and exactly one more after it closes.
    const size_t before = backend.requestsTo(QStringLiteral("GET"), kMemberships).size();
    // The task is kept and not awaited yet, because the test has to act on the pushed page while
    // the coroutine is waiting for it.
    auto opening = page->openAssignRolesModal(page->controller().memberships()[0]);
    ASSERT_TRUE(waitUntil([&] { return !pushed.isNull(); }));
    auto* roles = qobject_cast<UserSecurityRolesPage*>(pushed.data());
    ASSERT_NE(roles, nullptr);
    EXPECT_EQ(roles->userId(), QStringLiteral("U-a"));  // the account, not the person
    EXPECT_EQ(roles->userDisplayName(), QStringLiteral("Member a"));
    EXPECT_EQ(roles->defaultFacilityId(), QStringLiteral("F1"));
    EXPECT_EQ(backend.requestsTo(QStringLiteral("GET"), kMemberships).size(), before);
    auto* back = pushed->findChild<design::NuvraIconButton*>(QStringLiteral("userRolesBack"));
    ASSERT_NE(back, nullptr);
    back->click();
    ASSERT_TRUE(waitUntil([&] { return pushed.isNull(); }));
    // Waits for the rest of the coroutine, which includes the reload. Counting before this point
    // could miss the last request.
    runTask(std::move(opening));
    EXPECT_EQ(backend.requestsTo(QStringLiteral("GET"), kMemberships).size(), before + 1);

    // Without an account id the person id goes.
    auto second = page->openAssignRolesModal(page->controller().memberships()[1]);
    // The pointer is null after the first page closed, and the cast of a null pointer gives null,
    // so this waits until the second page has really been pushed.
    ASSERT_TRUE(waitUntil([&] { return qobject_cast<UserSecurityRolesPage*>(pushed.data()) != nullptr; }));
    EXPECT_EQ(qobject_cast<UserSecurityRolesPage*>(pushed.data())->userId(), QStringLiteral("p-b"));
    // Deleting the page ends the pusher's loop just as closing it does, and lets the task finish
    // before the pusher is removed.
    delete pushed.data();
    runTask(std::move(second));
    EnterpriseAdminShell::setFullPagePusher({});
}

// The demo registry from the stand-in.
class StandInMembershipsPage : public ::testing::Test, protected enterprise_test::EnterpriseStandIn {
protected:
    // Registers the groups of endpoints the page and its sign-in draw on. Here they run in process
    // and keep state, so a status change can be read back.
    StandInMembershipsPage()
        : EnterpriseStandIn({sandbox::registerIdentityEndpoints, sandbox::registerHomeEndpoints,
                             sandbox::registerEnterpriseEndpoints, sandbox::registerSecurityEndpoints,
                             sandbox::registerFacilityEndpoints, sandbox::registerAccountLookupEndpoints,
                             sandbox::registerInvitationEndpoints, sandbox::registerMembershipEndpoints}) {}

    testing::ScreenshotLook look;
};

TEST_F(StandInMembershipsPage, TableCardsDrawerAndEmptyInBothLanguages) {
    registry_test::inBothLanguages<EnterpriseMembershipsPage>(
        {1280, 860}, settled, [&](EnterpriseMembershipsPage& page, const QString& language) {
            ASSERT_EQ(page.state(), MembershipsState::registry);
            // More memberships than fit on one page: the table check below expects 10 rows, while
            // the total is at least 12.
            EXPECT_GE(page.controller().totalCount(), 12);
            EXPECT_EQ(page.controller().summary().suspended, 1);
            EXPECT_EQ(page.controller().summary().inactive, 1);
            EXPECT_FALSE(page.controller().facilities().empty());
            EXPECT_EQ(page.results(), MembershipsResults::table);
            EXPECT_EQ(page.table()->rows().size(), 10);
            registry_test::shootRegistry("memberships", &page, QStringLiteral("table"), language);

            page.controller().setStatusFilter(QStringLiteral("SUSPENDED"));
            // Waits for the row count as well as for the load, since a check made right after
            // setting the filter could still see the earlier, finished load.
            ASSERT_TRUE(waitUntil([&] { return settled(page) && page.controller().memberships().size() == 1; }));
            // A copy, because the filters are cleared further down and the controller's list is
            // replaced by then.
            const FacilityMembershipDTO suspended = page.controller().memberships().front();
            EXPECT_EQ(suspended.status, QStringLiteral("SUSPENDED"));
            runTask(page.controller().openDrawer(suspended));
            QCoreApplication::processEvents();
            ASSERT_NE(page.drawerHost()->drawer(), nullptr);
            // The drawer stands beside the content and takes 420 of the host's width, instead of
            // covering the table.
            EXPECT_EQ(page.drawerHost()->content()->width(), page.drawerHost()->width() - 420);
            registry_test::shootDrawerBesideThenOver("memberships", page, *page.drawerHost(), language);
            static_cast<design::NuvraDetailsDrawer*>(page.drawerHost()->drawer())->closeButton()->click();
            // The close button takes effect at once, with no event processing in between.
            EXPECT_EQ(page.drawerHost()->drawer(), nullptr);

            // Sets the size again after the drawer screenshots, so the cards are shot at the same
            // 1280 by 860 as the table.
            page.resize(1280, 860);
            page.controller().clearFilters();
            ASSERT_TRUE(waitUntil([&] { return settled(page) && page.controller().memberships().size() == 10; }));
            page.setViewMode(NuvraWorkbenchViewMode::cards);
            EXPECT_EQ(page.results(), MembershipsResults::cards);
            registry_test::shootRegistry("memberships", &page, QStringLiteral("cards"), language);

            // Goes back to automatic first. In cards mode an empty result would leave the bare
            // cards area on screen, and the check for the empty view would fail.
            page.setViewMode(NuvraWorkbenchViewMode::automatic);
            page.controller().setSearchQuery(QStringLiteral("nobody-by-this-name"));
            ASSERT_TRUE(waitUntil([&] { return settled(page) && page.controller().memberships().empty(); }));
            QCoreApplication::processEvents();
            EXPECT_EQ(page.results(), MembershipsResults::empty);
            registry_test::shootRegistry("memberships", &page, QStringLiteral("empty"), language);
        });
}

TEST_F(StandInMembershipsPage, ALanguageChangeRetranslatesTheOpenPageInPlace) {
    useLanguage(QStringLiteral("ar"));
    EnterpriseMembershipsPage page;
    ASSERT_TRUE(registry_test::showUntil(page, {1280, 860}, [&] { return settled(page); }));
    // The expected texts are looked up inside the function, so each call gets them in the language
    // set at that moment. Strings fetched beforehand would keep the first language.
    registry_test::expectFollowsLanguages(page, QStringLiteral("memberships"), "total", useLanguage, [] {
        return registry_test::RegistryTexts{invitation_texts::text("eaNavUsersMemberships", ""), QString(),
                                            invitation_texts::text("memSearchPlaceholder", ""),
                                            invitation_texts::text("memTotal", "")};
    });
    // Changing the language must leave the loaded registry on screen and not send it back to the
    // spinner.
    EXPECT_EQ(page.state(), MembershipsState::registry);
}

TEST_F(StandInMembershipsPage, SuspendingFromTheCardChangesTheStandIn) {
    useLanguage(QStringLiteral("en"));
    EnterpriseMembershipsPage page;
    ASSERT_TRUE(registry_test::showUntil(page, {1280, 860}, [&] { return settled(page); }));
    // Narrows the list to a single membership, so the suspend button found below can belong to no
    // other card.
    page.controller().setSearchQuery(QStringLiteral("teacher@"));
    ASSERT_TRUE(waitUntil([&] { return settled(page) && page.controller().memberships().size() == 1; }));
    page.setViewMode(NuvraWorkbenchViewMode::cards);
    auto* suspend = page.cardsArea()->findChild<design::NuvraIconButton*>(QStringLiteral("membershipCard_suspend"));
    ASSERT_NE(suspend, nullptr);
    suspend->click();
    // The click returns before the change is done. The wait covers both the status request and the
    // list loaded after it, and checks for an empty list before reading the first row.
    ASSERT_TRUE(waitUntil([&] {
        return settled(page) && !page.controller().memberships().empty() &&
               page.controller().memberships().front().status == QLatin1String("SUSPENDED");
    }));
    // The demo data starts with one suspended membership, so this change makes two. It shows that
    // the summary was loaded again along with the rows.
    EXPECT_EQ(page.controller().summary().suspended, 2);
    // Looked up anew because the cards were rebuilt for the new status. The suspend button from
    // before must not be used any more.
    auto* reactivate = page.cardsArea()->findChild<design::NuvraIconButton*>(QStringLiteral("membershipCard_reactivate"));
    ASSERT_NE(reactivate, nullptr);
    // Moves the same membership back, which checks the opposite direction through the button that
    // took the place of suspend.
    reactivate->click();
    ASSERT_TRUE(
        waitUntil([&] { return settled(page) && page.controller().memberships().front().status == QLatin1String("ACTIVE"); }));
}

}  // namespace
}  // namespace nuvra

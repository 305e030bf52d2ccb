// The requests hub as the laboratory administrator reaches it: from the
// laboratory shell's sidebar, against the in-process stand-in.

#include "modules/laboratory/presentation/requests_hub/lab_requests_hub_page.h"
#include "modules/laboratory/presentation/shell/frame/lab_shell_test_state.h"
#include "modules/laboratory/presentation/shell/frame/laboratory_shell.h"
#include "modules/laboratory/presentation/shell/state/lab_shell_state.h"
#include "modules/laboratory/registration/lab_registration_test_support.h"
#include "modules/laboratory/registration/laboratory_module_onboarding.h"
#include "platform/cache/platform_cache_manager.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/views/nuvra_responsive_card_grid.h"
#include "platform/tasks/contracts/task_navigation_registry.h"
#include "sandbox/identity/identity_endpoints.h"
#include "sandbox/laboratory/laboratory_endpoints.h"
#include "sandbox/sandbox_test_support.h"
#include "testing/run_task.h"
#include "testing/screenshot_look.h"
#include "testing/screenshots.h"

#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

using Face = LabRequestsHubPage::Face;
using test::kLabAdmin;

// The width passed to openHub decides which face the hub takes: the tests expect a table at 1400
// and cards at 860.
class LabRequestsHubStandIn : public test::LabAdminShellStandIn {
protected:
    // Opens the shell and the hub from its sidebar.
    LabRequestsHubPage* openHub(int width) {
        openShell(width, 820);
        auto* item = shell->findChild<QToolButton*>(QStringLiteral("labNavItem:lab.requests"));
        EXPECT_NE(item, nullptr);
        // The expectation above does not stop the function, so this return guards the click;
        // callers assert on the pointer they get.
        if (!item) return nullptr;
        item->click();
        LabRequestsHubPage* page = nullptr;
        // The page is looked up again on every turn because it may not exist right after the
        // click. Having left the loading face is enough to end the wait, so callers still check
        // which face they got.
        EXPECT_TRUE(nuvra::testing::waitUntil([&] {
            page = shell->findChild<LabRequestsHubPage*>();
            return page && page->face() != Face::loading;
        }));
        QTest::qWait(50);
        return page;
    }
};

TEST_F(LabRequestsHubStandIn, TheAdministratorFiltersPagesAndOpensARequest) {
    LabRequestsHubPage* page = openHub(1400);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->face(), Face::table);
    LabRequestsHubController& hub = page->controller();
    EXPECT_GE(hub.totalFilteredCount(), 40);
    EXPECT_EQ(page->table()->rows().size(), 10);
    // Follows from the two lines above: at least 40 requests at 10 rows a page make at least 4
    // pages.
    EXPECT_GE(hub.totalPages(), 4);

    // Rejected and cancelled requests, through the status dropdown.
    auto* status = page->findChild<design::DropdownView*>(QStringLiteral("lab.requests.status_filter"));
    ASSERT_NE(status, nullptr);
    // Emitting the signal stands in for picking the entry at index 5, without opening the
    // dropdown's list.
    emit status->indexChosen(5);
    EXPECT_EQ(hub.statusFilter(), LabRequestStatusFilter::rejected);
    // An empty table would let the loop below pass without checking a row.
    ASSERT_GT(page->table()->rows().size(), 0);
    for (const LaboratoryRequestDTO& row : page->table()->rows()) {
        // One filter choice covers two stored statuses, so either is right here.
        EXPECT_TRUE(row.intakeStatus == QLatin1String("REJECTED") || row.intakeStatus == QLatin1String("CANCELLED"));
    }
    hub.resetFilters();

    // Today's requests come from the back end's date bounds.
    hub.onDatePeriodChanged(LabHubDatePeriod::today);
    // Unlike the status filter, which is checked straight away, a date change needs a new load, so
    // the test waits until the table is back and idle.
    ASSERT_TRUE(nuvra::testing::waitUntil([&] { return page->face() == Face::table && !hub.isLoading(); }));
    EXPECT_GT(hub.totalFilteredCount(), 0);
    // The unfiltered list holds at least 40, so a count between 1 and 39 shows that the date
    // bounds really narrowed it.
    EXPECT_LT(hub.totalFilteredCount(), 40);
    hub.resetFilters();
    // The count is part of the condition so that paging starts from the full list and not from
    // today's shorter one.
    ASSERT_TRUE(nuvra::testing::waitUntil([&] { return !hub.isLoading() && hub.totalFilteredCount() >= 40; }));

    // Kept as a copy, because changing the page replaces the rows it is read from.
    const QString firstOfPageOne = page->table()->rows().front().id;
    // Calls the table's own callback, the road a click on the pager would take into the
    // controller.
    page->table()->config().onPageChanged(2);
    EXPECT_EQ(hub.currentPage(), 2);
    EXPECT_NE(page->table()->rows().front().id, firstOfPageOne);

    const QString opened = page->table()->rows().front().id;
    // The index counts within the page shown: 0 is the first row of page two, the request whose id
    // was just noted.
    page->table()->config().onRowTap(0);
    EXPECT_EQ(shell->state().activePageId(), QStringLiteral("lab.requests.detail"));
    // The right page is not enough; the id in the navigation arguments shows that the tapped row
    // was opened.
    EXPECT_EQ(shell->state().history().current()->args->value(QStringLiteral("requestUuid")).toString(), opened);
}

TEST_F(LabRequestsHubStandIn, ScreenshotsOfTableAndCards) {
    const nuvra::testing::ScreenshotLook look;
    for (const char* language : {"en", "ar"}) {
        const QString lang = QString::fromLatin1(language);
        // The language is set before the shell is built, so the new window's texts are created in
        // it.
        useLabTestLanguage(lang);
        LabRequestsHubPage* table = openHub(1400);
        ASSERT_NE(table, nullptr);
        ASSERT_EQ(table->face(), Face::table);
        save(QStringLiteral("requests_hub_table_") + lang);
        // This opens a second shell and destroys the first, so the table pointer is dead from here
        // on.
        LabRequestsHubPage* cards = openHub(860);
        ASSERT_NE(cards, nullptr);
        ASSERT_EQ(cards->face(), Face::cards);
        // Cards hold the same 10 requests a page as the table's rows.
        EXPECT_EQ(cards->cardGrid()->boxes().size(), 10u);
        save(QStringLiteral("requests_hub_cards_") + lang);
    }
}

}  // namespace
}  // namespace nuvra::lab

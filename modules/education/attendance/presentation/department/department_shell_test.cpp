#include "modules/education/attendance/presentation/department/department_shell.h"

#include "modules/education/attendance/presentation/department/department_academic_page.h"
#include "modules/education/attendance/presentation/department/department_instructors_page.h"
#include "modules/education/attendance/presentation/department/department_kpi_grid.h"
#include "modules/education/attendance/presentation/department/department_overview_page.h"
#include "modules/education/attendance/presentation/department/department_page_frame.h"
#include "modules/education/attendance/presentation/department/department_students_model.h"
#include "modules/education/attendance/presentation/department/department_students_page.h"
#include "modules/education/attendance/presentation/department/department_test_support.h"
#include "modules/education/attendance/presentation/department/department_timetable_page.h"
#include "modules/education/attendance/presentation/education_widget_test_support.h"
#include "modules/education/attendance/presentation/student/student_sidebar.h"
#include "platform/design_system/components/dashboard/nuvra_kpi_card.h"
#include "platform/design_system/components/navigation/nuvra_breadcrumb.h"
#include "platform/design_system/components/navigation/nuvra_universal_top_bar.h"
#include "platform/network/http_client.h"
#include "sandbox/education/education_seed.h"
#include "testing/backend/test_backend.h"
#include "testing/screenshots.h"

#include <QLabel>

namespace nuvra::attendance {
namespace {

namespace demo = nuvra::sandbox::education::educationdemo;
using nuvra::testing::ScriptedResponse;
using nuvra::testing::waitUntil;
using widgettest::settle;

// Screenshots here share this area, so the file names must tell them apart. That is why each name
// ends in the language it was taken in.
const QString kArea = QStringLiteral("education/department");

// Finds a descendant by type and object name and skips hidden ones, so a hidden twin does not
// count. Visibility is judged relative to root: a widget inside a hidden container is passed over,
// while root itself need not be on screen. Null means that no such widget exists or that all of
// them are hidden.
template <typename T>
T* shownChild(const QWidget& root, const QString& name) {
    for (T* widget : root.findChildren<T*>(name)) {
        if (widget->isVisibleTo(&root)) return widget;
    }
    return nullptr;
}

// Null while the shell shows another tab's page. Ask again after a term or facility change, as the
// shell then builds a new page and an earlier pointer may dangle.
DepartmentOverviewPage* overviewOf(DepartmentShell& shell) { return qobject_cast<DepartmentOverviewPage*>(shell.contentPage()); }

// True as soon as no load is running, whether it succeeded or failed. Callers check dashboard() or
// hasError() for the outcome.
bool overviewSettled(DepartmentShell& shell) {
    DepartmentOverviewPage* page = overviewOf(shell);
    return page && !page->isLoading();
}

class DepartmentShellTest : public EducationWidgetTest {
protected:
    // A shell as the department head, once its header and overview have loaded.
    std::unique_ptr<DepartmentShell> openShell(int width) {
        auto shell = std::make_unique<DepartmentShell>(std::function<void()>{}, standIn.sourceFor(testing::kDepartmentHeadId));
        shell->resize(width, 760);
        shell->show();
        // The header comes first because the term it picks is part of the page key: an overview
        // seen earlier may be about to be replaced. These are EXPECTs since a fatal assertion
        // cannot be used in a function that returns a value, so after a time-out the shell is
        // still returned and the test goes on with a recorded failure.
        EXPECT_TRUE(waitUntil([&] { return !shell->facilityName().isEmpty() && shell->selectedTermId().has_value(); },
                              std::chrono::seconds(10)));
        // The page is looked up again on each poll because it may be swapped meanwhile.
        // overviewSettled must stand first, as it rules out the null that the dereference after it
        // could not take.
        EXPECT_TRUE(waitUntil([&] { return overviewSettled(*shell) && overviewOf(*shell)->dashboard().has_value(); },
                              std::chrono::seconds(10)));
        settle();
        return shell;
    }
    // Clicks the overview's shortcut of that name.
    static void clickShortcut(DepartmentShell& shell, const QString& name) {
        // A failed ASSERT leaves only this helper, not the test, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE.
        QWidget* shortcut = shownChild<QWidget>(shell, name);
        ASSERT_NE(shortcut, nullptr);
        qobject_cast<QAbstractButton*>(shortcut)->click();
    }
    // The page of that type once the shell shows it, after its first load; null when it never shows.
    template <typename Page>
    static Page* loadedPageOf(DepartmentShell& shell) {
        EXPECT_TRUE(waitUntil([&] { return qobject_cast<Page*>(shell.contentPage()) != nullptr; }));
        auto* page = qobject_cast<Page*>(shell.contentPage());
        // The type may never have shown up, and the wait above only records that. Callers
        // therefore check the result for null before using it.
        if (page) {
            EXPECT_TRUE(waitUntil([&] { return !page->isLoading(); }, std::chrono::seconds(10)));
        }
        return page;
    }

    testing::DepartmentStandIn standIn;
};

TEST_F(DepartmentShellTest, TheHeadGetsTheManagedFacilityItsActiveTermAndTheFilledOverview) {
    inEachLanguage([&](const char* language) {
        std::unique_ptr<DepartmentShell> shell = openShell(1200);
        EXPECT_EQ(shell->selectedFacilityId(), nuvra::sandbox::demo::educationFacilityId);
        EXPECT_EQ(shell->selectedTermId(), demo::termId);
        ASSERT_EQ(shell->terms().size(), 2);
        EXPECT_FALSE(shell->organizationName().isEmpty());
        EXPECT_EQ(shell->pageCounter(), 1) << "the start-up choice replaced the context's (absent) facility";
        // The key joins tab, term and counter with dashes: tab 0, the active term and counter 1.
        EXPECT_EQ(shell->pageKey(), QStringLiteral("0-") + demo::termId + QStringLiteral("-1"));
        DepartmentOverviewPage* page = overviewOf(*shell);
        ASSERT_NE(page, nullptr);
        auto* students = shownChild<design::NuvraKpiCard>(*shell, QStringLiteral("dept_kpi_1"));
        ASSERT_NE(students, nullptr);
        EXPECT_EQ(students->params().value, QStringLiteral("30"));
        // The object name's number is the tile's own, not a tab index. This one shows linked
        // students out of all, so its second figure has to agree with the 30 on the tile before
        // it.
        auto* linked = shownChild<design::NuvraKpiCard>(*shell, QStringLiteral("dept_kpi_2"));
        ASSERT_NE(linked, nullptr);
        EXPECT_EQ(linked->params().value, QStringLiteral("1 / 30"));
        // An empty callback would mean a tile that leads nowhere, so testing the function itself
        // shows that the tile is linked to a tab.
        EXPECT_TRUE(linked->params().onTap) << "the students tab is built";
        EXPECT_NE(shownChild<QWidget>(*shell, QStringLiteral("dept_live_card")), nullptr);
        QWidget* shortcuts = shownChild<QWidget>(*shell, QStringLiteral("dept_shortcuts"));
        ASSERT_NE(shortcuts, nullptr);
        // findChild ignores visibility, so these lines prove that the shortcuts exist. That their
        // container is shown was checked just before.
        EXPECT_NE(shortcuts->findChild<QWidget*>(QStringLiteral("dept_shortcut_1")), nullptr);
        EXPECT_NE(shortcuts->findChild<QWidget*>(QStringLiteral("dept_shortcut_2")), nullptr);
        EXPECT_NE(shortcuts->findChild<QWidget*>(QStringLiteral("dept_shortcut_3")), nullptr);
        EXPECT_NE(shortcuts->findChild<QWidget*>(QStringLiteral("dept_shortcut_4")), nullptr);
        EXPECT_NE(shortcuts->findChild<QWidget*>(QStringLiteral("dept_shortcut_5")), nullptr) << "the alerts tab is built";
        auto* badge = shownChild<QWidget>(*shell, QStringLiteral("dept_term_badge"));
        ASSERT_NE(badge, nullptr);
        // The selectors reach the top bar only after another turn of the event loop, so they are
        // polled for and not read at once.
        EXPECT_TRUE(waitUntil([&] { return shownChild<QWidget>(*shell, QStringLiteral("dept_term_selector")); }));
        EXPECT_TRUE(waitUntil([&] { return shownChild<QWidget>(*shell, QStringLiteral("dept_facility_selector")); }))
            << "two manageable departments";
        EXPECT_EQ(shell->facilities().size(), 2);
        nuvra::testing::saveScreenshot(shell.get(), kArea, QStringLiteral("shell_wide_") + QString::fromLatin1(language));
    });
}

TEST_F(DepartmentShellTest, BelowNineHundredPixelsTheContextStripAndTheDrawerTakeOver) {
    inEachLanguage([&](const char* language) {
        // One pixel under the switch to the wide layout, so this test and the resize to 900
        // further down pin both sides of the limit.
        std::unique_ptr<DepartmentShell> shell = openShell(899);
        EXPECT_FALSE(shell->currentLayout().wide);
        EXPECT_TRUE(shell->contextStrip()->isVisibleTo(shell.get()));
        EXPECT_FALSE(shell->sidebar()->isVisibleTo(shell.get()));
        EXPECT_FALSE(shell->bottomBar()->isVisibleTo(shell.get()));
        // The search starts at the top bar, not at the shell, because the drawer's sidebar has a
        // term selector of the same name.
        EXPECT_EQ(shownChild<QWidget>(*shell->topBar(), QStringLiteral("dept_term_selector")), nullptr);
        auto* text = shell->findChild<QLabel*>(QStringLiteral("dept_context_text"));
        ASSERT_NE(text, nullptr);
        EXPECT_TRUE(text->toolTip().startsWith(shell->facilityName()));
        // In the narrow layout the toggle opens the drawer, which is where the term selector is
        // found at this width.
        shell->toggleSidebar();
        EXPECT_TRUE(shell->isDrawerOpen());
        EXPECT_NE(shell->drawerSidebar()->findChild<QWidget*>(QStringLiteral("dept_term_selector")), nullptr);
        nuvra::testing::saveScreenshot(shell.get(), kArea,
                                       QStringLiteral("shell_narrow_drawer_") + QString::fromLatin1(language));
        shell->closeDrawer();
        nuvra::testing::saveScreenshot(shell.get(), kArea, QStringLiteral("shell_narrow_") + QString::fromLatin1(language));

        // The same shell is widened, not a new one opened, so this also covers a live change of
        // layout: strip hidden, sidebar back, selector in the top bar again.
        shell->resize(900, 760);
        settle();
        EXPECT_TRUE(shell->currentLayout().wide);
        EXPECT_FALSE(shell->contextStrip()->isVisibleTo(shell.get()));
        EXPECT_TRUE(shell->sidebar()->isVisibleTo(shell.get()));
        EXPECT_TRUE(waitUntil([&] { return shownChild<QWidget>(*shell->topBar(), QStringLiteral("dept_term_selector")); }));
    });
}

TEST_F(DepartmentShellTest, ATermChoiceOrASwitchBuildsAFreshPage) {
    std::unique_ptr<DepartmentShell> shell = openShell(1200);
    // A QPointer turns null when its widget is destroyed, so the check below proves that the old
    // page is gone and not merely hidden.
    QPointer<QWidget> first = shell->contentPage();
    shell->selectTerm(demo::pastTermId);
    settle();
    // A term choice changes only the middle part of the key. The counter stays at 1, since the
    // facility is the same and nothing was refreshed.
    EXPECT_EQ(shell->pageKey(), QStringLiteral("0-") + demo::pastTermId + QStringLiteral("-1"));
    EXPECT_TRUE(first.isNull()) << "a new key, a new page";
    // Fatal, because the next lines dereference the page and its dashboard.
    ASSERT_TRUE(waitUntil([&] { return overviewSettled(*shell); }, std::chrono::seconds(10)));
    ASSERT_TRUE(overviewOf(*shell)->dashboard().has_value());
    EXPECT_EQ(overviewOf(*shell)->dashboard()->activeTermCode, QStringLiteral("2025-2"));

    // Choosing the facility already selected must not raise the counter, or the page would be
    // rebuilt and loaded again for nothing.
    shell->switchFacility(shell->selectedFacilityId().value_or(QString()));
    EXPECT_EQ(shell->pageCounter(), 1) << "the selected facility again does nothing";
    // The checks up to the spy run with no wait between, so they show what the switch does at
    // once: the old facility's term and term list are dropped before any answer for the new one
    // arrives.
    shell->switchFacility(nuvra::sandbox::demo::laboratoryFacilityId);
    EXPECT_EQ(shell->selectedFacilityId(), nuvra::sandbox::demo::laboratoryFacilityId);
    EXPECT_FALSE(shell->selectedTermId().has_value());
    EXPECT_TRUE(shell->terms().isEmpty());
    EXPECT_EQ(shell->pageCounter(), 2);
    // With no term the middle part is empty, which leaves two dashes in a row: tab 0, nothing,
    // counter 2.
    EXPECT_EQ(shell->pageKey(), QStringLiteral("0--2"));
    // Nothing since the switch has run the event loop, so a signal sent from there cannot have
    // been missed although the spy is created only now.
    QSignalSpy settled(shell.get(), &DepartmentShell::headerSettled);
    ASSERT_TRUE(settled.wait(10000));
    EXPECT_FALSE(shell->facilityName().isEmpty()) << "a refused header keeps the names shown";
    EXPECT_FALSE(shell->selectedTermId().has_value());
    ASSERT_TRUE(waitUntil([&] { return overviewSettled(*shell); }, std::chrono::seconds(10)));
    // The overview loads on its own and fails on its own: the header keeps its names while the
    // page shows the error.
    EXPECT_TRUE(overviewOf(*shell)->hasError()) << "no department right there";
    EXPECT_NE(shownChild<QWidget>(*shell, QStringLiteral("load_error")), nullptr);
}

TEST_F(DepartmentShellTest, RefreshRaisesTheCounterAndReloadsTheHeader) {
    std::unique_ptr<DepartmentShell> shell = openShell(1200);
    // The spy is in place before the refresh, so the signal counts however early it comes.
    QSignalSpy settled(shell.get(), &DepartmentShell::headerSettled);
    shell->refresh();
    // The counter rises within the call itself, from 1 to 2. The term is unchanged, so the counter
    // alone makes the key new and with it the page.
    EXPECT_EQ(shell->pageCounter(), 2);
    EXPECT_EQ(shell->pageKey(), QStringLiteral("0-") + demo::termId + QStringLiteral("-2"));
    EXPECT_TRUE(settled.wait(10000));
}

// Two manageable facilities on a scripted back end whose answers the test releases.
class DepartmentShellScripted : public EducationWidgetTest {
protected:
    // The routes must be scripted before a test creates a shell or page, as these send their first
    // requests by themselves.
    void SetUp() override {
        backend.start();
        // f-t sits between the two manageable facilities and may not be managed. A shell that
        // filters properly ends up with two facilities and starts on f-a; f-t has no routes of its
        // own below.
        backend.on("GET", QStringLiteral("/api/v1/education/facilities/accessible/"))
            .reply(200,
                   Json{{"success", true},
                        {"data",
                         {{"facilities", Json::parse(R"([{"facility_id":"f-a","facility_name":"A","can_manage_department":true},
                                  {"facility_id":"f-t","facility_name":"T","can_manage_department":false},
                                  {"facility_id":"f-b","facility_name":"B","can_manage_department":true}])")}}}});
        // Names and term ids carry the facility id, such as "Facility f-a" and "term-f-a", so an
        // answer taken from the wrong facility shows up in a comparison. The term name is the same
        // for both and could not tell them apart.
        for (const char* f : {"f-a", "f-b"}) {
            const QString root = QStringLiteral("/api/v1/education/facilities/") + QString::fromLatin1(f);
            backend.on("GET", root + QStringLiteral("/dashboard/"))
                .reply(200, Json{{"success", true},
                                 {"data",
                                  {{"facility_name", std::string("Facility ") + f},
                                   {"organization_name", "Org"},
                                   {"active_term", {{"id", std::string("term-") + f}, {"name", "Fall"}}}}}});
            // The one term listed has the id that the dashboard gives as active, so both answers
            // agree on the term to select.
            backend.on("GET", root + QStringLiteral("/terms/"))
                .reply(200, Json{{"success", true},
                                 {"data", {{"terms", Json::array({{{"id", std::string("term-") + f}, {"name", "Fall"}}})}}}});
            backend.on("GET", root + QStringLiteral("/live-sessions/"))
                .reply(200, Json{{"success", true}, {"data", {{"live_sessions", Json::array()}}}});
        }
    }
    void TearDown() override {
        // A test may end with calls still open. They are ended here while the back end exists,
        // since the fixture's members are destroyed only after TearDown.
        nuvra::testing::endCallsInFlight(backend);
        EducationWidgetTest::TearDown();
    }

    testing::MemoryDepartmentCache cache;
    nuvra::testing::TestBackend backend;
};

TEST_F(DepartmentShellScripted, AHeaderAnswerForAFacilityNoLongerSelectedIsDropped) {
    // The hold must be set before the shell is created, or the header for f-a could be answered
    // before the test switches away.
    nuvra::testing::Route& slowHeader = backend.on("GET", QStringLiteral("/api/v1/education/facilities/f-a/dashboard/"));
    slowHeader.hold();
    DepartmentShell shell({}, testing::departmentSourceAt(backend.baseUrl(), QStringLiteral("tok")));
    shell.resize(1200, 760);
    shell.show();
    ASSERT_TRUE(waitUntil([&] { return shell.facilities().size() == 2; }));
    // Neither facility was asked for, so the first manageable one is taken.
    EXPECT_EQ(shell.selectedFacilityId(), QStringLiteral("f-a"));
    // The top bar shows new actions once the loop has run.
    EXPECT_TRUE(waitUntil([&] { return shownChild<QWidget>(*shell.topBar(), QStringLiteral("dept_facility_selector")); }));
    // Makes sure a request for f-a is really waiting before the switch; otherwise there would be
    // no late answer to drop. More than one call may be held, as the overview reads this route
    // too.
    ASSERT_TRUE(waitUntil([&] { return slowHeader.heldCount() >= 1; }));
    shell.switchFacility(QStringLiteral("f-b"));
    // The answer for f-b is fully taken over before f-a is released, so f-a is certain to come
    // last.
    ASSERT_TRUE(waitUntil([&] { return shell.facilityName() == QStringLiteral("Facility f-b"); }));
    EXPECT_EQ(shell.selectedTermId(), QStringLiteral("term-f-b"));
    slowHeader.release();
    // Every answer has reached the client and been dealt with.
    ASSERT_TRUE(waitUntil([] { return HttpClient::callsInFlight() == 0; }));
    settle();
    // Same values as before the release: the late answer for f-a has changed neither the name nor
    // the term.
    EXPECT_EQ(shell.facilityName(), QStringLiteral("Facility f-b"));
    EXPECT_EQ(shell.selectedTermId(), QStringLiteral("term-f-b"));
    // The facility crumb leads back to the overview.
    const std::vector<design::NuvraBreadcrumbItem>& crumbs = shell.topBar()->breadcrumb()->items();
    // Fatal, since the items are read by index next.
    ASSERT_EQ(crumbs.size(), 3u);
    EXPECT_EQ(crumbs[0].label, QStringLiteral("Org"));
    EXPECT_EQ(crumbs[1].label, QStringLiteral("Facility f-b"));
    EXPECT_TRUE(crumbs[1].onTap);
}

TEST_F(DepartmentShellScripted, WithoutAFacilityTheOverviewShowsTheSummaries) {
    // The two rows differ on purpose: Org A has two counts, one of them 0, and Org B has a single
    // one. The label counts below depend on that.
    backend.on("GET", QStringLiteral("/api/v1/education/attendance/department/summary/"))
        .reply(200, Json{{"success", true}, {"data", Json::parse(R"([{"organization":"Org A","open_reviews":0,"open_sessions":2},
                                                                      {"organization":"Org B","pending_edits":1}])")}});
    inEachLanguage([&](const char* language) {
        // The page is built on its own, without a shell. The absent facility makes it load the
        // summaries, and the empty callbacks leave it with no tabs to open.
        DepartmentOverviewPage page({.facilityId = std::nullopt, .termId = std::nullopt, .openTab = {}, .hasTab = {}},
                                    testing::departmentSourceAt(backend.baseUrl(), QStringLiteral("tok")));
        page.resize(800, 600);
        page.show();
        ASSERT_TRUE(waitUntil([&] { return !page.isLoading(); }));
        ASSERT_EQ(page.summaries().size(), 2);
        settle();
        const QList<QWidget*> cards = page.findChildren<QWidget*>(QStringLiteral("dept_summary_card"));
        ASSERT_EQ(cards.size(), 2);
        // A count of 0 still gets its label, while a count missing from the answer gets none: two
        // labels for Org A, one for Org B.
        EXPECT_EQ(cards[0]->findChildren<QLabel*>(QStringLiteral("dept_summary_count")).size(), 2);
        EXPECT_EQ(cards[1]->findChildren<QLabel*>(QStringLiteral("dept_summary_count")).size(), 1);
        nuvra::testing::saveScreenshot(&page, kArea, QStringLiteral("overview_summaries_") + QString::fromLatin1(language));
    });
}

TEST_F(DepartmentShellScripted, AFailedLoadShowsRetryAndTheGridFollowsTheWidth) {
    const QString dashboard = QStringLiteral("/api/v1/education/facilities/f-a/dashboard/");
    // Takes the place of the successful answer scripted in SetUp, so the first load fails.
    backend.on("GET", dashboard).reply(500, Json{{"code", "SERVER_ERROR"}, {"message", "down"}});
    // Declared before the page because the page's callback holds a reference to it; locals are
    // destroyed in reverse order, so the list outlives the page.
    std::vector<int> opened;
    // Only tab 2 counts as built here, which decides the tiles and shortcuts that are expected
    // further down.
    DepartmentOverviewPage page({.facilityId = QStringLiteral("f-a"),
                                 .termId = std::nullopt,
                                 .openTab = [&](int tab) { opened.push_back(tab); },
                                 .hasTab = [](int tab) { return tab == 2; }},
                                testing::departmentSourceAt(backend.baseUrl(), QStringLiteral("tok")));
    page.resize(1000, 700);
    page.show();
    ASSERT_TRUE(waitUntil([&] { return !page.isLoading(); }));
    EXPECT_TRUE(page.hasError());
    EXPECT_NE(shownChild<QWidget>(page, QStringLiteral("load_error")), nullptr);
    settle();
    nuvra::testing::saveScreenshot(&page, kArea, QStringLiteral("overview_error_en"));
    // The language changes before the second try, so the error that follows is seen and captured
    // in Arabic.
    useLanguage(QStringLiteral("ar"));
    page.frame()->refreshAction()->trigger();
    ASSERT_TRUE(waitUntil([&] { return !page.isLoading(); }));
    EXPECT_NE(shownChild<QWidget>(page, QStringLiteral("load_error")), nullptr) << "still failing";
    settle();
    nuvra::testing::saveScreenshot(&page, kArea, QStringLiteral("overview_error_ar"));
    useLanguage(QStringLiteral("en"));
    // A minimal success: the answer names neither an active term nor a live session, so the checks
    // below can expect the badge and the live card to be missing.
    backend.on("GET", dashboard)
        .reply(200, Json{{"success", true}, {"data", {{"facility_name", "A"}, {"kpis", {{"total_students", 4}}}}}});
    page.frame()->refreshAction()->trigger();
    // Loading also ends after a failure, so the wait asks for a dashboard as well.
    ASSERT_TRUE(waitUntil([&] { return !page.isLoading() && page.dashboard().has_value(); }));
    EXPECT_FALSE(page.hasError());
    settle();
    EXPECT_EQ(shownChild<QWidget>(page, QStringLiteral("dept_live_card")), nullptr) << "no live session, no card";
    EXPECT_EQ(shownChild<QWidget>(page, QStringLiteral("dept_term_badge")), nullptr) << "no active term, no badge";
    auto* students = shownChild<design::NuvraKpiCard>(page, QStringLiteral("dept_kpi_1"));
    ASSERT_NE(students, nullptr);
    ASSERT_TRUE(students->params().onTap);
    // Tile 1 opens tab 2: the callback receives the tab index, not the tile's number. Comparing
    // the whole list also proves that it was called exactly once.
    students->params().onTap();
    EXPECT_EQ(opened, std::vector<int>{2});
    // Unlike tiles, shortcuts are numbered by tab, so only number 2 passes hasTab.
    EXPECT_NE(shownChild<QWidget>(page, QStringLiteral("dept_shortcut_2")), nullptr);
    EXPECT_EQ(shownChild<QWidget>(page, QStringLiteral("dept_shortcut_1")), nullptr);
    auto* grid = page.findChild<DepartmentKpiGrid*>(QStringLiteral("dept_kpi_grid"));
    ASSERT_NE(grid, nullptr);
    // Each pair is a width and its expected column count, taken on both sides of the two limits:
    // 619 gives one column and 620 two, 999 still two and 1000 three.
    const std::pair<int, int> widths[] = {{619, 1}, {620, 2}, {999, 2}, {1000, 3}};
    for (const auto& [width, columns] : widths) {
        grid->resize(width, grid->heightForWidth(width));
        EXPECT_EQ(grid->columns(), columns) << width;
        // Six cards in rows 126 high with 16 between them. One column gives 6 * 126 + 5 * 16 =
        // 836, two give 3 * 126 + 2 * 16 = 410, three give 2 * 126 + 16 = 268. The division is
        // exact because 6 is a multiple of each column count.
        EXPECT_EQ(grid->heightForWidth(width), (6 / columns) * 126 + (6 / columns - 1) * 16) << width;
    }
}

TEST_F(DepartmentShellTest, TheAcademicTabOpensFromItsShortcutWithTheShellsFacilityAndTerm) {
    std::unique_ptr<DepartmentShell> shell = openShell(1200);
    // Stops the test here if the shortcut is missing, instead of waiting for a page that cannot
    // come.
    ASSERT_NO_FATAL_FAILURE(clickShortcut(*shell, QStringLiteral("dept_shortcut_1")));
    auto* page = loadedPageOf<DepartmentAcademicPage>(*shell);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(shell->activeTab(), 1);
    EXPECT_EQ(page->groups().size(), 9);
}

TEST_F(DepartmentShellTest, TheStudentsTabOpensFromItsTileWithTheShellsFacility) {
    std::unique_ptr<DepartmentShell> shell = openShell(1200);
    auto* tile = shownChild<design::NuvraKpiCard>(*shell, QStringLiteral("dept_kpi_2"));
    ASSERT_NE(tile, nullptr);
    ASSERT_TRUE(tile->params().onTap);
    // The tap replaces the overview that owns this tile, so the tile is not touched afterwards.
    tile->params().onTap();
    auto* page = loadedPageOf<DepartmentStudentsPage>(*shell);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(shell->activeTab(), 2);
    EXPECT_EQ(page->students().size(), 30);
    // The model has a row for each student loaded, so nothing is filtered out when the page opens.
    EXPECT_EQ(page->model()->rowCount(), 30);
}

TEST_F(DepartmentShellTest, TheInstructorsTabOpensFromItsShortcutWithTheShellsFacilityAndTerm) {
    std::unique_ptr<DepartmentShell> shell = openShell(1200);
    ASSERT_NO_FATAL_FAILURE(clickShortcut(*shell, QStringLiteral("dept_shortcut_3")));
    auto* page = loadedPageOf<DepartmentInstructorsPage>(*shell);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(shell->activeTab(), 3);
    EXPECT_EQ(page->instructors().size(), 2);
}

TEST_F(DepartmentShellTest, TheTimetableTabOpensFromItsShortcutWithTheShellsFacility) {
    std::unique_ptr<DepartmentShell> shell = openShell(1200);
    ASSERT_NO_FATAL_FAILURE(clickShortcut(*shell, QStringLiteral("dept_shortcut_4")));
    auto* page = loadedPageOf<DepartmentTimetablePage>(*shell);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(shell->activeTab(), 4);
    EXPECT_FALSE(page->slotList().isEmpty());
}

}  // namespace
}  // namespace nuvra::attendance

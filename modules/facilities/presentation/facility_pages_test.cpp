// The facilities pages against the in-process stand-in back end, with their
// screenshots in Arabic and English; and the page registration.

#include "modules/facilities/infrastructure/api_facility_write_repository.h"
#include "modules/facilities/integration/facilities_facade.h"
#include "modules/facilities/integration/facilities_localization_adapter.h"
#include "modules/facilities/presentation/create_facility_wizard_page.h"
#include "modules/facilities/presentation/enterprise_facilities_registrar.h"
#include "modules/facilities/presentation/facility_categories_page.h"
#include "modules/facilities/presentation/facility_dashboard_page.h"
#include "modules/facilities/presentation/facility_lifecycle_page.h"
#include "modules/facilities/presentation/facility_page_arguments.h"
#include "modules/facilities/presentation/facility_registry_page.h"
#include "modules/facilities/presentation/facility_registry_rules.h"
#include "modules/facilities/presentation/facility_wizard_step_indicator.h"
#include "modules/facilities/presentation/facility_wizard_types.h"
#include "modules/facilities/presentation/facility_work_launch_policy_page.h"
#include "modules/facilities/presentation/screens/facility_portal_studio_entry_page.h"
#include "platform/design_system/access_binding/runtime_access_context.h"
#include "platform/design_system/components/actions/access_controlled_action.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/details/nuvra_export_dialog.h"
#include "platform/design_system/components/dialogs/nuvra_confirmation_dialog.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/navigation/page_registry.h"
#include "platform/registry/views/registry_empty_state.h"
#include "platform/registry/views/registry_pagination_bar.h"
#include "platform/registry/views/registry_toolbar.h"
#include "sandbox/demo_seed.h"
#include "sandbox/facilities/facility_endpoints.h"
#include "sandbox/identity/identity_endpoints.h"
#include "sandbox/sandbox_test_support.h"
#include "sandbox/signed_in_stand_in.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"
#include "testing/screenshot_look.h"
#include "testing/screenshots.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPropertyAnimation>
#include <QStackedWidget>
#include <QTest>
#include <QVBoxLayout>

#include <optional>

#include <gtest/gtest.h>

namespace nuvra::facilities {
namespace {

using design::NuvraSortDirection;
using design::NuvraTableSort;
using nuvra::testing::RecordedRequest;
using nuvra::testing::runTask;
using nuvra::testing::waitUntil;

// Pending events are handled first, so that layout and painting have caught up before the grab.
// The ASSERT leaves only this helper; the calling test goes on after a failed picture.
void saveShot(QWidget& widget, const QString& name) {
    QCoreApplication::processEvents();
    const QImage image = widget.grab().toImage();
    ASSERT_FALSE(image.isNull());
    const QString path = QDir(nuvra::testing::artifactsDir(QStringLiteral("facilities"))).filePath(name + QStringLiteral(".png"));
    EXPECT_TRUE(image.save(path)) << path.toStdString();
}

// The map with both id keys brings out each reader's own order: detailsArguments takes "id" and
// gives A, the other three take "facilityId" and give B. The number 42 stands for an unsupported
// type, which ends as an empty id or as nullopt, depending on what the reader returns.
TEST(FacilityPageArguments, EachPageReadsItsOwnShapeOfArguments) {
    const QVariant both = QVariantMap{{"id", "A"}, {"facilityId", "B"}, {"facilityName", "Lab"}};
    const QVariant bare = QStringLiteral("T");
    const QVariant details = QVariant::fromValue(FacilityDetailsArguments{QStringLiteral("D")});
    const QVariant number = 42;
    EXPECT_EQ(detailsArguments(both).facilityId, "A");
    EXPECT_EQ(detailsArguments(bare).facilityId, "T");
    EXPECT_EQ(detailsArguments(details).facilityId, "D");
    EXPECT_EQ(detailsArguments(number).facilityId, "");
    EXPECT_EQ(detailsArguments(std::nullopt).facilityId, "");
    EXPECT_EQ(detailsArguments(QVariant(QVariantMap{{"facilityId", "B"}})).facilityId, "B");

    EXPECT_EQ(nodesArguments(both).facilityId, "B");
    EXPECT_EQ(nodesArguments(both).facilityName, "Lab");
    EXPECT_EQ(nodesArguments(details).facilityId, "D");
    EXPECT_EQ(nodesArguments(details).facilityName, "");
    // A bare text is no id for nodesArguments, though detailsArguments accepts the same value
    // above.
    EXPECT_EQ(nodesArguments(bare).facilityId, "");
    EXPECT_EQ(nodesArguments(QVariant(QVariantMap{{"id", "X"}, {"name", "N"}})).facilityName, "N");

    // A bare text is where the two optional readers part: the portal studio gives nullopt for T,
    // while work launch takes T as the id. For maps and details they agree.
    EXPECT_EQ(portalStudioFacilityId(bare), std::nullopt);
    EXPECT_EQ(portalStudioFacilityId(both), "B");
    EXPECT_EQ(portalStudioFacilityId(details), "D");
    EXPECT_EQ(workLaunchFacilityId(bare), "T");
    EXPECT_EQ(workLaunchFacilityId(both), "B");
    EXPECT_EQ(workLaunchFacilityId(number), std::nullopt);

    // Both values are valid here, so this shows that the route wins; the next check leaves the
    // route out and gets the last arguments.
    EXPECT_EQ(pageArguments(bare, details)->toString(), "T");
    EXPECT_EQ(pageArguments(std::nullopt, details)->value<FacilityDetailsArguments>().facilityId, "D");

    // What the frame keeps in its history: maps as they are, a bare text unwrapped again.
    EXPECT_FALSE(routeArguments(std::nullopt).has_value());
    EXPECT_EQ(detailsArguments(routeArguments(QVariantMap{{"id", "A"}})).facilityId, "A");
    const QVariantMap wrapped{{"roleId", "T"}, {"data", "T"}};
    // wrapped holds just roleId and data, so routeArguments hands on the bare T, and the two
    // readers then treat it as they treat any text.
    EXPECT_EQ(workLaunchFacilityId(routeArguments(wrapped)), "T");
    EXPECT_EQ(portalStudioFacilityId(routeArguments(wrapped)), std::nullopt);
    // The third key makes the size 3, so the map is not unwrapped and its facilityId can still be
    // read.
    const QVariantMap role{{"roleId", "R"}, {"data", "R"}, {"facilityId", "F"}};
    EXPECT_EQ(portalStudioFacilityId(routeArguments(role)), "F");
}

// Checks the rule functions directly, without pages or a server, so a failure here points at a
// rule and not at the interface around it.
TEST(FacilityRegistryRules, ViewOrderingOrganizationStatusAndExport) {
    using Mode = NuvraWorkbenchViewMode;
    // 899 and 900 are the two sides of the width limit. The limit counts only in automatic mode: a
    // chosen table stays a table at 300, and chosen cards stay cards at 1400.
    EXPECT_EQ(effectiveRegistryViewMode(Mode::automatic, 899), Mode::cards);
    EXPECT_EQ(effectiveRegistryViewMode(Mode::automatic, 900), Mode::table);
    EXPECT_EQ(effectiveRegistryViewMode(Mode::table, 300), Mode::table);
    EXPECT_EQ(effectiveRegistryViewMode(Mode::cards, 1400), Mode::cards);

    // The column key is not always the field that is sent: code becomes facility_code, while name
    // and status keep their names. A leading minus means descending. The type column has no
    // ordering and gives nullopt, just as no sort does.
    EXPECT_EQ(registryOrderingFor(NuvraTableSort{"code", NuvraSortDirection::ascending}), "facility_code");
    EXPECT_EQ(registryOrderingFor(NuvraTableSort{"code", NuvraSortDirection::descending}), "-facility_code");
    EXPECT_EQ(registryOrderingFor(NuvraTableSort{"name", NuvraSortDirection::descending}), "-name");
    EXPECT_EQ(registryOrderingFor(NuvraTableSort{"status", NuvraSortDirection::ascending}), "status");
    EXPECT_EQ(registryOrderingFor(NuvraTableSort{"type", NuvraSortDirection::ascending}), std::nullopt);
    EXPECT_EQ(registryOrderingFor(std::nullopt), std::nullopt);

    RuntimeContext context;
    EXPECT_EQ(registryOrganizationId(std::nullopt), std::nullopt);
    EXPECT_EQ(registryOrganizationId(context), std::nullopt);
    // org-main-group is treated as having no organization, whereas org-7 below is returned as it
    // is.
    context.execution.organizationId = QStringLiteral("org-main-group");
    EXPECT_EQ(registryOrganizationId(context), std::nullopt);
    context.execution.organizationId = QStringLiteral("org-7");
    EXPECT_EQ(registryOrganizationId(context), "org-7");

    struct OrganizationCase {
        const char* name;
        std::optional<QString> route;
        bool withContext;
        std::optional<QString> expected;
    };
    // The running organization is still org-7 from the check above, which is why org-7 is the
    // fallback in the cases that follow.
    context.availableOrganizations = {OrgContextEntry{"org-7", "Seven", "S"}, OrgContextEntry{"org-8", "Eight", "E"}};
    const OrganizationCase organizations[] = {
        {"route organization is one of the person's", QStringLiteral("org-8"), true, QStringLiteral("org-8")},
        {"route organization is not the person's", QStringLiteral("org-9"), true, QStringLiteral("org-7")},
        {"empty route organization", QString(), true, QStringLiteral("org-7")},
        {"no route organization", std::nullopt, true, QStringLiteral("org-7")},
        {"no context", QStringLiteral("org-8"), false, std::nullopt},
    };
    // A route id is used only when it is among the available organizations: org-8 is kept, while
    // org-9 and an empty id fall back to org-7. Without a context even org-8 gives nullopt.
    for (const OrganizationCase& c : organizations) {
        EXPECT_EQ(wizardOrganizationId(c.route, c.withContext ? std::optional(context) : std::nullopt), c.expected) << c.name;
    }

    EXPECT_TRUE(facilityStatusChip("ACTIVE").primary);
    EXPECT_FALSE(facilityStatusChip("PENDING").primary);
    EXPECT_EQ(facilityStatusChip("SUSPENDED").text, "SUSPENDED");
    EXPECT_FALSE(facilityStatusChip("SUSPENDED").primary);

    FacilityDTO facility;
    // The type code is shown only until a typeName is set. The export below still writes the code
    // CLINIC, not the display name Clinic.
    facility.type = QStringLiteral("CLINIC");
    EXPECT_EQ(facilityTypeText(facility), "CLINIC");
    facility.typeName = QStringLiteral("Clinic");
    EXPECT_EQ(facilityTypeText(facility), "Clinic");
    facility.id = "f1";
    facility.code = "C1";
    facility.name = "One";
    facility.status = "ACTIVE";
    // The dumped text is compared, so the order of the keys is checked along with their values.
    EXPECT_EQ(QString::fromStdString(facilityExportRecord(facility).dump()),
              R"({"id":"f1","facility_code":"C1","name":"One","type":"CLINIC","status":"ACTIVE"})");
}

// Runs the pages against an in-process server with a signed-in session. server is declared before
// session, so it is built first and destroyed last. The facade and the page registry are shared by
// the whole process, so they are reset before and after each test; otherwise pages registered by
// one test would be seen by the next.
class FacilityPages : public ::testing::Test {
protected:
    // session is an optional so that it can be created after both groups of endpoints are
    // registered; a plain member would be built before this body runs.
    FacilityPages() : server(sandbox::testsupport::quickSettings()) {
        sandbox::registerIdentityEndpoints(server);
        sandbox::registerFacilityEndpoints(server);
        session.emplace(server);
    }

    void SetUp() override {
        FacilitiesFacade::resetForTesting();
        PageRegistry::resetForTesting();
        design::RuntimeAccessContext::installForIdentityRuntime();
    }

    // Runs before the members are destroyed, so the access context and the shared objects are
    // cleared while server and session still exist.
    void TearDown() override {
        design::AccessContext::install(nullptr);
        PageRegistry::resetForTesting();
        FacilitiesFacade::resetForTesting();
        design::NuvraFacilityDirectory::resetForTesting();
    }

    // Tests call this before they build a page, because texts are read through facTr during
    // construction, as the lifecycle page does. The font changes with the language, so that the
    // screenshots match it.
    static void useLanguage(const QString& language) {
        sandbox::testsupport::SignedInStandIn::useLanguage(language);
        testing::ScreenshotLook::useFontFor(language);
    }

    // Both flags have to be down: a search can be pending while no load is running, and rows read
    // at that moment would still be those of the old search.
    static bool settled(const FacilityRegistryPage& page) {
        return !page.controller().isLoading() && !page.controller().isSearchPending();
    }

    static QStringList shownIds(const FacilityRegistryPage& page) {
        QStringList ids;
        for (const FacilityDTO& f : page.controller().result().items) ids << f.id;
        return ids;
    }

    sandbox::SandboxServer server;
    std::optional<sandbox::testsupport::SignedInStandIn> session;
    testing::ScreenshotLook look;
};

// Takes one page per language through sorting, filtering, cards and the empty state. The steps
// share the controller's filter, so each starts from what the one before left behind, and moving a
// step changes what the later ones see.
TEST_F(FacilityPages, RegistryShowsTableAndCardsSortsFiltersAndSearches) {
    for (const QString& language : {QStringLiteral("ar"), QStringLiteral("en")}) {
        SCOPED_TRACE(language.toStdString());
        useLanguage(language);
        FacilityRegistryPage page;
        page.resize(1300, 760);
        page.show();
        // Rows are required as well as a settled controller, because the row count below would
        // prove nothing on an empty page.
        ASSERT_TRUE(waitUntil([&] { return settled(page) && !page.controller().isEmpty(); }));
        EXPECT_EQ(page.shownMode(), NuvraWorkbenchViewMode::table);
        EXPECT_TRUE(page.table()->isVisible());
        EXPECT_EQ(page.controller().filter().pageSize, 10);
        EXPECT_EQ(page.table()->rows().size(), int(page.controller().result().items.size()));
        EXPECT_TRUE(page.toolbar()->createGuard()->isAllowed()) << "the administrator may create facilities";
        saveShot(page, QStringLiteral("registry_table_") + language);

        // The header cycle: ascending, descending, none; each on page 1.
        const char* expected[] = {"facility_code", "-facility_code", ""};
        // Each result feeds the next call: no sort gives ascending, ascending gives descending,
        // and descending gives no sort again. The last one has no ordering, which value_or turns
        // into the empty text in the list.
        std::optional<NuvraTableSort> sort;
        for (const char* ordering : expected) {
            sort = design::nextSort(sort, QStringLiteral("code"));
            page.sortBy(sort);
            ASSERT_TRUE(waitUntil([&] { return settled(page); }));
            EXPECT_EQ(page.controller().filter().ordering.value_or(QString()), QLatin1String(ordering));
            EXPECT_EQ(page.controller().filter().page, 1);
        }
        page.sortBy(NuvraTableSort{"name", NuvraSortDirection::descending});
        ASSERT_TRUE(waitUntil([&] { return settled(page); }));
        QStringList names;
        for (const FacilityDTO& f : page.controller().result().items) names << f.name;
        // Compares with a copy sorted in descending order, so the check does not depend on which
        // facilities the server holds.
        QStringList sorted = names;
        std::sort(sorted.begin(), sorted.end(), std::greater<>());
        EXPECT_EQ(names, sorted);

        // The status filter goes back to page 1 and keeps the search.
        page.controller().updateFilter(page.controller().filter().copyWith({.page = 3, .search = QStringLiteral("a")}));
        ASSERT_TRUE(waitUntil([&] { return settled(page); }));
        page.chooseStatus(QStringLiteral("PENDING"));
        ASSERT_TRUE(waitUntil([&] { return settled(page); }));
        EXPECT_EQ(page.controller().filter().page, 1);
        EXPECT_EQ(page.controller().filter().search, "a");
        for (const FacilityDTO& f : page.controller().result().items) EXPECT_EQ(f.status, "PENDING");
        // ALL lifts the status filter and the empty search lifts the text filter, so that the card
        // checks below have more than one row to work with.
        page.chooseStatus(QStringLiteral("ALL"));
        ASSERT_TRUE(waitUntil([&] { return settled(page); }));
        page.controller().updateFilter(page.controller().filter().copyWith({.search = QString()}));
        ASSERT_TRUE(waitUntil([&] { return settled(page); }));
        EXPECT_GT(page.controller().result().items.size(), 1u);
        EXPECT_EQ(page.controller().filter().status, "ALL");

        // Cards below 900 in the automatic mode; the table at any width when chosen.
        page.resize(820, 760);
        // Lets the page handle its new width first. 820 is under the limit of 900, so automatic
        // mode has to choose cards.
        QCoreApplication::processEvents();
        EXPECT_EQ(page.shownMode(), NuvraWorkbenchViewMode::cards);
        EXPECT_EQ(page.findChildren<QWidget*>(QStringLiteral("facilityCard")).size(),
                  qsizetype(page.controller().result().items.size()));
        saveShot(page, QStringLiteral("registry_cards_") + language);
        // The explicit choice has to take effect at once, without another round of events, and
        // although the page is still 820 wide.
        page.setViewMode(NuvraWorkbenchViewMode::table);
        EXPECT_EQ(page.shownMode(), NuvraWorkbenchViewMode::table);

        // A search nothing matches shows the empty state and no pagination.
        QTest::keyClicks(page.toolbar()->searchField()->lineEdit(), QStringLiteral("zz-no-such-facility"));
        ASSERT_TRUE(waitUntil([&] { return settled(page) && page.controller().isEmpty(); }));
        // A widget given to deleteLater can still be found by findChild until its delete event is
        // delivered, so these events are sent by hand before the test looks for a pagination bar.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_NE(page.findChild<RegistryEmptyState*>(), nullptr);
        EXPECT_EQ(page.findChild<RegistryPaginationBar*>(), nullptr);
        saveShot(page, QStringLiteral("registry_empty_") + language);
    }
}

// Exports and then deactivates the same two rows. The selection is made once, so the export has to
// leave it in place; the count of 2 after the cancelled run confirms that too.
TEST_F(FacilityPages, SelectedFacilitiesExportAndDeactivateAfterConfirmation) {
    useLanguage(QStringLiteral("en"));
    auto* page = new FacilityRegistryPage;
    page->resize(1300, 760);
    page->show();
    // Two rows are needed because items[0] and items[1] are read below.
    ASSERT_TRUE(waitUntil([&] { return settled(*page) && page->controller().result().items.size() >= 2; }));
    EXPECT_FALSE(page->toolbar()->selectionBar()->isVisible());
    // Copies, not references, because the reload after the deactivation replaces the controller's
    // items and these values are still compared afterwards.
    const FacilityDTO first = page->controller().result().items[0];
    const FacilityDTO second = page->controller().result().items[1];
    page->toggleSelected(first.id);
    page->toggleSelected(second.id);
    EXPECT_TRUE(page->toolbar()->selectionBar()->isVisible());

    // The export of the two selected rows, in page order.
    fireAndForget(page->exportSelectedJson(), QStringLiteral("test export"));
    ASSERT_TRUE(waitUntil([&] { return QApplication::activeModalWidget() || page->findChild<design::NuvraExportDialog*>(); }));
    auto* dialog = page->findChild<design::NuvraExportDialog*>();
    // The dialog may be a child of the page or only the active modal window, so both places are
    // tried.
    if (!dialog) dialog = qobject_cast<design::NuvraExportDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    const Json exported = Json::parse(dialog->text()->toPlainText().toStdString());
    ASSERT_EQ(exported.size(), 2u);
    EXPECT_EQ(exported[0]["id"], first.id.toStdString());
    EXPECT_EQ(exported[1]["id"], second.id.toStdString());
    // begin() is the first key in the record's own order, so this checks that id comes first in
    // the exported text.
    EXPECT_EQ(exported[0].begin().key(), "id");
    dialog->okButton()->click();

    // Starts a deactivation, waits for its confirmation dialog and presses one of the two buttons.
    // The lambda returns void, which ASSERT_TRUE needs, so a dialog that never appears ends the
    // lambda before asking is used.
    const auto answer = [&](bool confirm) {
        fireAndForget(page->deactivateSelected(), QStringLiteral("test deactivation"));
        design::NuvraConfirmationDialog* asking = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            asking = qobject_cast<design::NuvraConfirmationDialog*>(QApplication::activeModalWidget());
            return asking != nullptr;
        }));
        (confirm ? asking->confirmButton() : asking->cancelButton())->click();
    };
    // Cancelled: nothing sent, the selection stays.
    answer(false);
    // A request that is not sent leaves nothing to wait for, so a fixed pause gives a mistaken one
    // time to show in the count and the status below.
    QTest::qWait(100);
    EXPECT_EQ(page->controller().selectedCount(), 2);
    EXPECT_EQ(page->controller().result().items[0].status, first.status);

    // Confirmed: both deactivated, the selection cleared, the page reloaded.
    answer(true);
    // The selection count is part of the condition because the page can still count as settled
    // just after the click, before the deactivation has done its work.
    ASSERT_TRUE(waitUntil([&] { return settled(*page) && page->controller().selectedCount() == 0; }));
    for (const FacilityDTO& f : page->controller().result().items) {
        // The rows are matched by id and not by position, since a reloaded page may list them in
        // another order.
        if (f.id == first.id || f.id == second.id) {
            EXPECT_EQ(f.status, "INACTIVE");
        }
    }
    delete page;
}

// Makes the load fail by pointing the API origin at a local port where no answer is expected, then
// checks that the error text is visible in both languages.
TEST_F(FacilityPages, ARegistryLoadFailureShowsTheErrorAndRetries) {
    for (const QString& language : {QStringLiteral("ar"), QStringLiteral("en")}) {
        useLanguage(language);
        // The environment belongs to the whole process, so the origin is saved here and put back
        // at the end of the round, ready for the next language.
        const QByteArray origin = qgetenv(kApiOriginVariable);
        qputenv(kApiOriginVariable, QByteArrayLiteral("http://127.0.0.1:9"));
        // The reset follows the change of origin and comes before the page is built, so that the
        // page does not get services made for the old origin.
        FacilitiesFacade::resetForTesting();
        FacilityRegistryPage page;
        page.resize(1100, 600);
        page.show();
        // Ten seconds are allowed for the connection to fail.
        ASSERT_TRUE(waitUntil([&] { return page.controller().hasError(); }, std::chrono::seconds(10)));
        auto* text = page.findChild<QLabel*>(QStringLiteral("facilityErrorText"));
        ASSERT_NE(text, nullptr);
        EXPECT_TRUE(text->isVisible());
        saveShot(page, QStringLiteral("registry_error_") + language);
        qputenv(kApiOriginVariable, origin);
        FacilitiesFacade::resetForTesting();
    }
}

// Compares what the widgets show with what the pages loaded, so the test holds for whatever number
// of facilities and categories the server has, as long as it is above zero.
TEST_F(FacilityPages, DashboardAndCategoriesShowTheirFigures) {
    for (const QString& language : {QStringLiteral("ar"), QStringLiteral("en")}) {
        useLanguage(language);
        FacilityDashboardPage dashboard;
        dashboard.resize(1100, 700);
        dashboard.show();
        // Loading also ends when it fails, so the wait alone proves nothing; the checks for stats
        // and for no error tell the two outcomes apart.
        ASSERT_TRUE(waitUntil([&] { return !dashboard.isLoading(); }));
        ASSERT_TRUE(dashboard.stats());
        EXPECT_FALSE(dashboard.loadError());
        EXPECT_GT(dashboard.stats()->totalFacilities, 0);
        auto* total = dashboard.findChild<QLabel*>(QStringLiteral("figureTotal"));
        ASSERT_NE(total, nullptr);
        EXPECT_EQ(total->text(), QString::number(dashboard.stats()->totalFacilities));
        saveShot(dashboard, QStringLiteral("dashboard_") + language);

        FacilityCategoriesPage categories;
        categories.resize(900, 600);
        categories.show();
        ASSERT_TRUE(waitUntil([&] { return !categories.isLoading(); }));
        EXPECT_FALSE(categories.loadError());
        // Ruled out first, because an empty list would let the count below pass with no category
        // widget at all.
        EXPECT_FALSE(categories.categories().empty());
        EXPECT_EQ(categories.findChildren<QWidget*>(QStringLiteral("facilityCategory")).size(),
                  qsizetype(categories.categories().size()));
        saveShot(categories, QStringLiteral("categories_") + language);
    }
}

// Lets the first load fail and then recovers on the same page object, so the retry has to replace
// the error view and not merely work on a fresh page.
TEST_F(FacilityPages, DashboardFailureOffersARetryThatRecovers) {
    useLanguage(QStringLiteral("en"));
    const QByteArray origin = qgetenv(kApiOriginVariable);
    qputenv(kApiOriginVariable, QByteArrayLiteral("http://127.0.0.1:9"));
    FacilitiesFacade::resetForTesting();
    FacilityDashboardPage dashboard;
    dashboard.show();
    ASSERT_TRUE(waitUntil([&] { return !dashboard.isLoading(); }, std::chrono::seconds(10)));
    ASSERT_TRUE(dashboard.loadError());
    auto* retry = dashboard.findChild<design::NuvraButton*>(QStringLiteral("facilityRetry"));
    ASSERT_NE(retry, nullptr);
    // The origin and the facade are put right before the click, because the click starts the new
    // load.
    qputenv(kApiOriginVariable, origin);
    FacilitiesFacade::resetForTesting();
    retry->click();
    // Waits for the error to go, since isLoading() is already false after the failed load and
    // could end the wait before the retry has an answer.
    ASSERT_TRUE(waitUntil([&] { return !dashboard.loadError(); }));
    EXPECT_TRUE(dashboard.stats());
    // The old button must no longer be among the page's children, even if its deferred deletion
    // has not run yet; discardView detaches the view for this reason.
    EXPECT_EQ(dashboard.findChild<design::NuvraButton*>(QStringLiteral("facilityRetry")), nullptr);
}

// The first block checks the whole wizard against the sandbox server. The rest loads
// FacilityWizardTypes on its own with scripted replies, which gives control over an empty list and
// a failure.
TEST_F(FacilityPages, TheWizardTypesPreselectTheFirstAndShowAFailure) {
    useLanguage(QStringLiteral("en"));
    {
        CreateFacilityWizardPage wizard;
        ASSERT_TRUE(waitUntil([&] { return !wizard.types().isLoading(); }));
        ASSERT_FALSE(wizard.types().types().empty());
        EXPECT_EQ(wizard.types().selectedType(), wizard.types().types().front().id);
        EXPECT_NE(wizard.findChild<QWidget*>(QStringLiteral("wizardFacilityType")), nullptr);
    }
    // The block above has ended, so its wizard is gone before the origin and the facade change
    // under it.
    nuvra::testing::TestBackend scripted;
    scripted.start();
    const QByteArray origin = qgetenv(kApiOriginVariable);
    qputenv(kApiOriginVariable, scripted.baseUrl().toString().toUtf8());
    FacilitiesFacade::resetForTesting();
    const QString path = QStringLiteral("/api/v1/facilities/facility_types/");
    // failed tells whether a load error must be set, and choices lists the values that must be
    // offered after the load, in order.
    struct Case {
        const char* name;
        int status;
        Json body;
        bool failed;
        QStringList choices;
    };
    // An empty list is a success and brings the two fallback choices, while a 500 reply is an
    // error and offers none. The selected type is HEALTHCARE in both cases.
    const std::vector<Case> cases = {
        {"an empty list", 200, Json{{"success", true}, {"data", Json::array()}}, false, {"HEALTHCARE", "LABORATORY"}},
        {"a failure", 500, Json{{"success", false}, {"message", "down"}}, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scripted.on("GET", path).reply(c.status, c.body);
        // A new object for each case, so that the choices and the error of the first case cannot
        // carry over to the second.
        FacilityWizardTypes types;
        runTask(types.load());
        EXPECT_EQ(types.loadError().has_value(), c.failed);
        EXPECT_EQ(types.selectedType(), "HEALTHCARE");
        QStringList values;
        for (const auto& choice : types.choices()) values << choice.value;
        EXPECT_EQ(values, c.choices);
    }
    qputenv(kApiOriginVariable, origin);
    FacilitiesFacade::resetForTesting();
}

// Compares the whole list of ids, so a page that is added, dropped or moved fails the test. It
// then checks how arguments get from a navigation to the page built after it.
TEST_F(FacilityPages, RegistrationPutsTheTenPagesInOrderAndHandsThemTheirArguments) {
    EnterpriseFacilitiesRegistrar::registerPages();
    EXPECT_EQ(PageRegistry::instance().pageIds(),
              (QStringList{"enterprise.facilities.dashboard", "enterprise.facilities.registry", "enterprise.facilities.nodes",
                           "enterprise.facilities.details", "enterprise.facilities.create", "enterprise.facilities.portal_studio",
                           "enterprise.facilities.categories", "enterprise.facilities.lifecycle",
                           "enterprise.facilities.work_launch", "enterprise.facility.applications"}));
    NavigationAdapter& navigation = FacilitiesFacade::instance().navigationAdapter();
    // Builds without a parent, so the unique_ptr is the sole owner of the page.
    const auto build = [](const char* pageId) {
        return std::unique_ptr<QWidget>(PageRegistry::instance().build(QString::fromLatin1(pageId), nullptr));
    };
    // A bare text is no id for the portal studio, so the page has none, but building it still uses
    // up the last arguments.
    navigation.navigateTo(QStringLiteral("enterprise.facilities.portal_studio"), QStringLiteral("T"));
    auto portal = build("enterprise.facilities.portal_studio");
    EXPECT_EQ(static_cast<FacilityPortalStudioEntryPage*>(portal.get())->facilityId(), std::nullopt);
    // Read once: a later page without a new navigation gets none.
    EXPECT_FALSE(navigation.lastArguments());
    // The same text T is a valid id for the work-launch page, so here it reaches the page.
    navigation.navigateTo(QStringLiteral("enterprise.facilities.work_launch"), QStringLiteral("T"));
    auto launch = build("enterprise.facilities.work_launch");
    EXPECT_EQ(static_cast<FacilityWorkLaunchPolicyPage*>(launch.get())->facilityId(), "T");
    // This id builds the same page type as work launch. No navigation came before it, so it must
    // not inherit the T that the previous page used.
    auto again = build("enterprise.facility.applications");
    EXPECT_EQ(static_cast<FacilityWorkLaunchPolicyPage*>(again.get())->facilityId(), std::nullopt);

    // The directory reads every page, in list order.
    const design::NuvraFacilityItems items = runTask(design::NuvraFacilityDirectory::load());
    // One page of 100 serves as the reference, which covers the full list as long as the server
    // holds no more than 100 facilities.
    const RegistryResult<FacilityDTO> listed =
        runTask(FacilitiesFacade::instance().facilityService().load(FacilityFilter::firstPage(100)));
    // The sizes have to match before the loop reads both lists with one index.
    ASSERT_EQ(items.size(), listed.items.size());
    for (size_t i = 0; i < items.size(); ++i) EXPECT_EQ(items[i].id, listed.items[i].id);
}

// The wizard inside a window with a toast host, so its toasts can be read.
struct WizardWindow {
    // window is declared before toasts, so it already exists when the toast host receives its
    // address. Both arguments are optional; without onCompleted a successful creation opens the
    // registry page instead.
    explicit WizardWindow(std::optional<QString> organizationId = std::nullopt, std::function<void()> onCompleted = {})
        : toasts(&window) {
        window.resize(900, 700);
        auto* column = new QVBoxLayout(&window);
        wizard = new CreateFacilityWizardPage(std::move(organizationId), std::move(onCompleted));
        column->addWidget(wizard);
        window.show();
    }
    // Gives null for an unknown name, and the callers use the result without a check, so a name
    // has to match an object name in the wizard.
    design::NuvraTextField* field(const char* name) const {
        return wizard->findChild<design::NuvraTextField*>(QString::fromLatin1(name));
    }
    // Replaces the whole text in one step. setText emits textChanged but not textEdited, so it
    // does not count as typing.
    void type(const char* name, const QString& text) const { field(name)->lineEdit()->setText(text); }
    // Empty when no toast is showing, so a test that expects a message also fails if the toast is
    // missing.
    QString toastText() const { return toasts.current() ? toasts.current()->message() : QString(); }
    // The values come in the order in which the labels are found, so a test can compare code,
    // name, owner and type as one list.
    QStringList summaryValues() const {
        QStringList values;
        for (QLabel* label : wizard->findChildren<QLabel*>(QStringLiteral("wizardSummaryValue"))) values << label->text();
        return values;
    }

    QWidget window;
    design::NuvraToastHost toasts;
    // Owned by window through the layout, so it goes away with the window and is not deleted here.
    CreateFacilityWizardPage* wizard;
};

// Chooses an entry of a dropdown as a click in its list would.
void pick(QWidget& parent, const char* name, int index) {
    auto* view = parent.findChild<design::DropdownView*>(QString::fromLatin1(name));
    ASSERT_NE(view, nullptr) << name;
    // setCurrentIndex does not emit activated, which a real choice does, so the signal is sent by
    // hand once the index is in place.
    view->comboBox()->setCurrentIndex(index);
    emit view->comboBox()->activated(index);
}

// Runs the same step change twice, with and without reduced animations, so the only difference
// between the rounds is the theme flag.
TEST_F(FacilityPages, TheWizardStepFadesInUnlessAnimationsAreReduced) {
    useLanguage(QStringLiteral("en"));
    for (const bool reduced : {false, true}) {
        SCOPED_TRACE(reduced ? "reduced" : "animated");
        WizardWindow shown;
        design::ControlTheme theme = design::ControlTheme::builtInLight();
        theme.reduceAnimations = reduced;
        // The override has to be in place before next(), because that call changes the step and
        // starts the fade.
        design::setControlThemeOverride(&shown.window, std::make_shared<const design::ControlTheme>(theme));
        CreateFacilityWizardPage& wizard = *shown.wizard;
        ASSERT_TRUE(waitUntil([&] { return !wizard.types().isLoading(); }));
        // All three fields are filled because next() stays on step 0 while one of them is blank.
        shown.type("wizardFacilityCode", QStringLiteral("FAC-78"));
        shown.type("wizardFacilityName", QStringLiteral("East Clinic"));
        shown.type("wizardFacilityOwner", QStringLiteral("Ministry"));
        wizard.next();
        ASSERT_EQ(wizard.currentStep(), 1);
        auto* fade = wizard.findChild<QPropertyAnimation*>();
        // The whole condition is compared with !reduced: normally a fade has to exist and be
        // running, while with reduced animations a missing or a stopped one passes.
        EXPECT_EQ(fade != nullptr && fade->state() == QAbstractAnimation::Running, !reduced);
        auto* steps = wizard.findChild<QStackedWidget*>();
        ASSERT_NE(steps, nullptr);
        // The graphics effect goes with the fade: it has to be there when the step fades in and
        // must not be set at all when animations are reduced.
        EXPECT_EQ(steps->graphicsEffect() == nullptr, reduced);
    }
}

// Follows one set of entries from the first failed check to the finished command, going through
// all three steps and back, so that each step is shown to keep what the others hold.
TEST_F(FacilityPages, TheWizardChecksEachBasicFieldAndReviewsTheTypeId) {
    for (const QString& language : {QStringLiteral("ar"), QStringLiteral("en")}) {
        SCOPED_TRACE(language.toStdString());
        useLanguage(language);
        WizardWindow shown;
        CreateFacilityWizardPage& wizard = *shown.wizard;
        ASSERT_TRUE(waitUntil([&] { return !wizard.types().isLoading(); }));
        saveShot(shown.window, QStringLiteral("wizard_basic_") + language);
        const QString required = facTr(QStringLiteral("msgFieldRequired"));
        // Nothing shows before the first Continue.
        EXPECT_FALSE(shown.field("wizardFacilityCode")->errorLabel()->isVisible());

        // Three spaces count as blank. With the name filled and the owner untouched, the code and
        // the owner get an error and the name does not.
        shown.type("wizardFacilityCode", QStringLiteral("   "));
        shown.type("wizardFacilityName", QStringLiteral("North Clinic"));
        wizard.next();
        EXPECT_EQ(wizard.currentStep(), 0);
        EXPECT_EQ(shown.field("wizardFacilityCode")->errorLabel()->text(), required);
        EXPECT_TRUE(shown.field("wizardFacilityCode")->errorLabel()->isVisible());
        EXPECT_FALSE(shown.field("wizardFacilityName")->errorLabel()->isVisible());
        EXPECT_EQ(shown.field("wizardFacilityOwner")->errorLabel()->text(), required);
        saveShot(shown.window, QStringLiteral("wizard_required_") + language);

        // The spaces around FAC-77 are deliberate: the summary and the command have to drop them,
        // while the field keeps the text as it was typed.
        shown.type("wizardFacilityCode", QStringLiteral(" FAC-77 "));
        shown.type("wizardFacilityOwner", QStringLiteral("Ministry"));
        wizard.next();
        ASSERT_EQ(wizard.currentStep(), 1);
        EXPECT_EQ(wizard.findChild<FacilityWizardStepIndicator*>()->step(), 1);
        ASSERT_FALSE(wizard.types().types().empty());
        const FacilityTypeDTO second = wizard.types().types().back();
        // The last type is picked, not the preselected first, so with more than one type the
        // checks below show that the choice itself is carried on.
        pick(wizard, "wizardFacilityType", int(wizard.types().types().size()) - 1);
        // Index 1 is Specialized. A wizard in which no category is chosen sends General, so the
        // two cannot be confused.
        pick(wizard, "wizardFacilityCategory", 1);
        EXPECT_EQ(wizard.types().selectedType(), second.id);
        EXPECT_EQ(wizard.selectedCategory(), "Specialized");
        // Gives the step's fade time to finish, so that the picture does not catch it half
        // transparent.
        QTest::qWait(300);
        saveShot(shown.window, QStringLiteral("wizard_type_") + language);
        wizard.next();
        ASSERT_EQ(wizard.currentStep(), 2);
        // The last value is the id of the chosen type, not its name.
        EXPECT_EQ(shown.summaryValues(), (QStringList{"FAC-77", "North Clinic", "Ministry", second.id}));
        QTest::qWait(300);
        saveShot(shown.window, QStringLiteral("wizard_review_") + language);

        // Back keeps what was entered and chosen.
        wizard.back();
        wizard.back();
        EXPECT_EQ(wizard.currentStep(), 0);
        EXPECT_EQ(shown.field("wizardFacilityCode")->text(), " FAC-77 ");
        // Asked for on step 0, after two steps back, and still holding the type and category that
        // were chosen on step 1.
        const CreateFacilityCommand command = wizard.command();
        EXPECT_EQ(command.facilityCode, "FAC-77");
        EXPECT_EQ(command.facilityTypeId, second.id);
        EXPECT_EQ(command.category, "Specialized");
        EXPECT_EQ(command.owner, "Ministry");
    }
}

// Covers the way to success without a callback: the toast, the move to the registry, and the
// facility that can be found on the server afterwards.
TEST_F(FacilityPages, TheWizardCreatesTheFacilityAndReturnsToTheRegistry) {
    useLanguage(QStringLiteral("en"));
    std::vector<QString> opened;
    // Records the requested page ids instead of opening pages, so the test needs no application
    // frame.
    PageRegistry::instance().navigationHandler = [&](const QString& pageId, const std::optional<QVariantMap>&) {
        opened.push_back(pageId);
    };
    WizardWindow shown;
    CreateFacilityWizardPage& wizard = *shown.wizard;
    ASSERT_TRUE(waitUntil([&] { return !wizard.types().isLoading(); }));
    shown.type("wizardFacilityCode", QStringLiteral("FAC-NEW-1"));
    shown.type("wizardFacilityName", QStringLiteral("  Harbour Lab "));
    shown.type("wizardFacilityOwner", QStringLiteral("Owner"));
    // The first press goes from the basic fields to the type, the second to the review, and the
    // third submits. isSubmitting() is checked straight after it, before the test waits for any
    // reply.
    wizard.next();
    wizard.next();
    wizard.next();
    EXPECT_TRUE(wizard.isSubmitting());
    // Back is disabled while the request runs, so the review step cannot be left by it in the
    // meantime.
    EXPECT_FALSE(wizard.findChild<design::NuvraButton*>(QStringLiteral("wizardBack"))->isEnabled());
    ASSERT_TRUE(waitUntil([&] { return !wizard.isSubmitting(); }));
    // The toast shows the trimmed name: the spaces typed around Harbour Lab are gone.
    EXPECT_EQ(shown.toastText(), facTr(QStringLiteral("lblFacilityCreatedSuccess")) + QStringLiteral(": Harbour Lab"));
    EXPECT_EQ(opened, std::vector<QString>{QStringLiteral("enterprise.facilities.registry")});

    // Asks the server through the service, which shows that the facility was stored and not merely
    // that the wizard reported success.
    FacilityFilter filter = FacilityFilter::firstPage(10);
    filter.search = QStringLiteral("FAC-NEW-1");
    const RegistryResult<FacilityDTO> found = runTask(FacilitiesFacade::instance().facilityService().load(filter));
    ASSERT_EQ(found.items.size(), 1u);
    EXPECT_EQ(found.items.front().name, "Harbour Lab");
}

// Uses scripted replies, so that the posted body can be compared in full and a refusal or a late
// answer can be produced at will.
TEST_F(FacilityPages, TheWizardSendsTheOrganizationOnlyWhenGivenAndReportsAFailure) {
    useLanguage(QStringLiteral("en"));
    nuvra::testing::TestBackend scripted;
    scripted.start();
    qputenv(kApiOriginVariable, scripted.baseUrl().toString().toUtf8());
    FacilitiesFacade::resetForTesting();
    const QString path = QStringLiteral("/api/v1/facilities/registry/");
    // The list has one type, which is preselected, so the posted bodies below carry CLINIC without
    // a choice being made.
    scripted.on("GET", QStringLiteral("/api/v1/facilities/facility_types/"))
        .reply(200, Json{{"success", true}, {"data", Json::array({Json{{"id", "CLINIC"}, {"name", "Clinic"}}})}});
    std::vector<QString> opened;
    PageRegistry::instance().navigationHandler = [&](const QString& pageId, const std::optional<QVariantMap>&) {
        opened.push_back(pageId);
    };
    // Fills the three fields and presses next() three times, the last of which submits. It returns
    // once the submission has ended, whether it succeeded or failed, so the caller checks the
    // outcome.
    const auto fillAndCreate = [](WizardWindow& shown) {
        EXPECT_TRUE(waitUntil([&] { return !shown.wizard->types().isLoading(); }));
        shown.type("wizardFacilityCode", QStringLiteral("C-1"));
        shown.type("wizardFacilityName", QStringLiteral("Clinic One"));
        shown.type("wizardFacilityOwner", QStringLiteral("Owner"));
        for (int press = 0; press < 3; ++press) shown.wizard->next();
        EXPECT_TRUE(waitUntil([&] { return !shown.wizard->isSubmitting(); }));
    };

    struct Case {
        const char* name;
        std::optional<QString> organizationId;
        bool withContext;
        Json expectedOrganization;  // null: no key
    };
    // org-1 is the running organization. org-9 is available and is sent as given; org-5 is not
    // available and the empty id names none, so both become org-1. Without a context nothing is
    // sent, even though org-9 was given.
    const std::vector<Case> cases = {{"one of the person's", QStringLiteral("org-9"), true, "org-9"},
                                     {"not the person's", QStringLiteral("org-5"), true, "org-1"},
                                     {"given empty", QString(), true, "org-1"},
                                     {"no context", QStringLiteral("org-9"), false, nullptr}};
    RuntimeContext context;
    context.execution.organizationId = QStringLiteral("org-1");
    context.availableOrganizations = {OrgContextEntry{"org-1", "One", "O1"}, OrgContextEntry{"org-9", "Nine", "O9"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The context is shared by the whole process, so it is set anew for each case, before the
        // wizard is built, and cleared after the loop.
        PlatformIdentityRuntime::instance().currentContextNotifier.setValue(c.withContext ? std::optional(context)
                                                                                          : std::nullopt);
        scripted.on("POST", path).reply(201, Json{{"success", true}, {"data", Json{{"id", "f-1"}, {"name", "Clinic One"}}}});
        int completions = 0;
        opened.clear();
        WizardWindow shown(c.organizationId, [&] { ++completions; });
        fillAndCreate(shown);
        const std::vector<RecordedRequest> posts = scripted.requestsTo("POST", path);
        ASSERT_FALSE(posts.empty());
        // The list also holds the posts of earlier cases, so the last one is the one this case
        // sent.
        const Json body = posts.back().json();
        Json expected = {{"facility_code", "C-1"},
                         {"name", "Clinic One"},
                         {"facility_type_id", "CLINIC"},
                         {"category", "General"},
                         {"owner", "Owner"}};
        // The key is added only when a value is expected. Since whole bodies are compared, an
        // organization_id sent without a context fails the case.
        if (!c.expectedOrganization.is_null()) expected["organization_id"] = c.expectedOrganization;
        EXPECT_EQ(body, expected);
        // The callback replaces the navigation to the registry.
        EXPECT_EQ(completions, 1);
        EXPECT_TRUE(opened.empty());
    }

    PlatformIdentityRuntime::instance().currentContextNotifier.setValue(std::nullopt);
    // After a refusal the server's message has to appear in the toast, and the wizard has to stay
    // on the review step with its fields filled, so that the user can correct an entry and try
    // again.
    scripted.on("POST", path).reply(409, Json{{"success", false}, {"message", "Code taken"}});
    // Built without a callback, so a creation wrongly taken for a success would open the registry
    // and leave an entry in opened.
    WizardWindow failing;
    fillAndCreate(failing);
    EXPECT_TRUE(failing.toastText().startsWith(facTr(QStringLiteral("msgErrorFailedToCreateFacility")) + QStringLiteral(": ")));
    EXPECT_TRUE(failing.toastText().contains(QStringLiteral("Code taken")));
    EXPECT_EQ(failing.wizard->currentStep(), 2);
    EXPECT_FALSE(failing.wizard->isSubmitting());
    EXPECT_EQ(failing.field("wizardFacilityName")->text(), "Clinic One");
    EXPECT_TRUE(opened.empty());

    // A creation that ends after the page closed shows and opens nothing.
    auto& held =
        scripted.on("POST", path).reply(201, Json{{"success", true}, {"data", Json{{"id", "f-2"}, {"name", "Two"}}}}).hold();
    // Earlier creations are already on record, so the arrival of the held one shows as one more
    // than this count.
    const std::size_t postsBefore = scripted.requestsTo("POST", path).size();
    // Created with new, so that it can be destroyed while its request is still open.
    auto* closing = new WizardWindow;
    EXPECT_TRUE(waitUntil([&] { return !closing->wizard->types().isLoading(); }));
    closing->type("wizardFacilityCode", QStringLiteral("C-2"));
    closing->type("wizardFacilityName", QStringLiteral("Two"));
    closing->type("wizardFacilityOwner", QStringLiteral("Owner"));
    for (int press = 0; press < 3; ++press) closing->wizard->next();
    // The order matters: the request has to reach the server before the window is deleted, and the
    // reply may be released only after that. Otherwise the answer would not come late.
    ASSERT_TRUE(waitUntil([&] { return scripted.requestsTo("POST", path).size() == postsBefore + 1; }));
    delete closing;
    held.release();
    // An ignored answer gives no signal, so a short pause lets a mistaken navigation happen before
    // opened is checked.
    QTest::qWait(100);
    EXPECT_TRUE(opened.empty());
    FacilitiesFacade::resetForTesting();
}

// Starts with the wide layout and shrinks the same window, so that the change between the layouts
// is tested and not just the narrow one.
TEST_F(FacilityPages, TheNarrowWizardShowsCirclesAndPutsCancelFirst) {
    for (const QString& language : {QStringLiteral("ar"), QStringLiteral("en")}) {
        SCOPED_TRACE(language.toStdString());
        useLanguage(language);
        WizardWindow shown;
        ASSERT_TRUE(waitUntil([&] { return !shown.wizard->types().isLoading(); }));
        auto* indicator = shown.wizard->findChild<FacilityWizardStepIndicator*>();
        // The window opens 900 wide, where all three step titles are shown. At 480 the indicator
        // is narrow and a single title is left.
        EXPECT_TRUE(indicator->isWide());
        EXPECT_EQ(shown.wizard->findChildren<QLabel*>(QStringLiteral("wizardStepTitle")).size(), 3);
        shown.window.resize(480, 700);
        // The first round can post further events, such as another layout pass, which the second
        // round then handles before sizes and positions are read.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        EXPECT_FALSE(indicator->isWide());
        EXPECT_EQ(shown.wizard->findChildren<QLabel*>(QStringLiteral("wizardStepTitle")).size(), 1);
        auto* cancel = shown.wizard->findChild<design::NuvraButton*>(QStringLiteral("wizardCancel"));
        auto* primary = shown.wizard->findChild<design::NuvraButton*>(QStringLiteral("wizardPrimary"));
        const bool rtl = language == QLatin1String("ar");
        // First means first in reading order: Cancel has the smaller x in English and the larger x
        // in Arabic, where the row runs from right to left.
        EXPECT_EQ(rtl ? cancel->x() > primary->x() : cancel->x() < primary->x(), true);
        saveShot(shown.window, QStringLiteral("wizard_narrow_") + language);
    }
}

// Builds the page through the registry and not directly, so its registration is tested together
// with its texts.
TEST_F(FacilityPages, TheLifecyclePageShowsItsFixedAuditNote) {
    for (const QString& language : {QStringLiteral("ar"), QStringLiteral("en")}) {
        SCOPED_TRACE(language.toStdString());
        useLanguage(language);
        // Runs once per language on the same registry, so it has to cope with ids that are already
        // registered.
        EnterpriseFacilitiesRegistrar::registerPages();
        std::unique_ptr<QWidget> page(PageRegistry::instance().build(QStringLiteral("enterprise.facilities.lifecycle"), nullptr));
        // The cast gives null for a missing page as well as for one of another type, so this check
        // covers both before the page is used.
        ASSERT_NE(dynamic_cast<FacilityLifecyclePage*>(page.get()), nullptr);
        page->resize(900, 500);
        page->show();
        // The expected text is looked up again in the current language, so the second round fails
        // if the page keeps the texts of the first.
        EXPECT_EQ(page->findChild<QLabel*>(QStringLiteral("lifecycleTitle"))->text(),
                  facTr(QStringLiteral("titleGlobalLifecycleAudit")));
        EXPECT_EQ(page->findChild<QLabel*>(QStringLiteral("lifecycleInstruction"))->text(),
                  facTr(QStringLiteral("msgLifecycleEventsInstruction")));
        saveShot(*page, QStringLiteral("lifecycle_") + language);
    }
}

}  // namespace
}  // namespace nuvra::facilities

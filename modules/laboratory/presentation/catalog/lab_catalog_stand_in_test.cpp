// The demo laboratory administrator opens the test catalog from the
// laboratory sidebar against the in-process stand-in, imports a global
// template, renames it, deletes it, and archives a test that requests use;
// screenshots of the three tabs and of every dialog in English and Arabic.
#include "modules/laboratory/presentation/catalog/lab_catalog_page.h"
#include "modules/laboratory/presentation/catalog/lab_catalog_rules.h"
#include "modules/laboratory/presentation/catalog/lab_catalog_test_support.h"
#include "modules/laboratory/presentation/catalog/lab_catalog_text.h"
#include "modules/laboratory/presentation/catalog/lab_import_template_dialog.h"
#include "modules/laboratory/presentation/catalog/lab_test_definitions_tab.h"
#include "modules/laboratory/presentation/catalog/lab_test_rename_dialog.h"
#include "modules/laboratory/presentation/catalog/lab_test_version_card_delegate.h"
#include "modules/laboratory/presentation/catalog/lab_test_version_detail_dialog.h"
#include "modules/laboratory/presentation/catalog/lab_test_version_list_model.h"
#include "modules/laboratory/presentation/shell/frame/lab_stand_in_shell_test.h"
#include "modules/laboratory/presentation/shell/state/lab_shell_state.h"
#include "modules/laboratory/presentation/test_builder/dynamic_test_builder_page.h"
#include "modules/laboratory/presentation/test_builder/lab_builder_test_support.h"
#include "platform/common/async.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/dialogs/nuvra_confirmation_dialog.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/components/selection/nuvra_segmented_control.h"
#include "platform/design_system/support/design_services.h"
#include "platform/dynamic_builder/presentation/dynamic_general_info_panel.h"
#include "platform/dynamic_builder/presentation/dynamic_rename_dialog.h"
#include "platform/localization/localization_extension.h"
#include "platform/navigation/leave_guard.h"
#include "sandbox/laboratory/laboratory_catalog_scope_demo.h"
#include "sandbox/laboratory/laboratory_catalog_seed.h"
#include "sandbox/resource_store.h"
#include "testing/screenshots.h"

#include <QCoro/QCoroSignal>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace nuvra::lab::catalog {
namespace {

using nuvra::testing::waitUntil;

// Polls for a visible widget of type D anywhere in the application, because a dialog opened by a
// click hands no pointer back to the test. If several match, the last one listed wins, so callers
// dismiss a dialog before waiting for another of its type. The result is null when the wait runs
// out, hence the check after each call.
template <typename D>
D* waitForShownDialog() {
    D* found = nullptr;
    waitUntil([&] {
        settle();
        for (QWidget* widget : QApplication::allWidgets()) {
            if (auto* dialog = qobject_cast<D*>(widget); dialog && dialog->isVisible()) found = dialog;
        }
        return found != nullptr;
    });
    return found;
}

// Drives the catalog through clicks on the sidebar, the cards and the dialogs, then waits until
// the list model shows the outcome. Helpers that use ASSERT return void, as GoogleTest requires,
// and a failure inside them ends the helper but not the test that called it.
class CatalogStandInTest : public LabStandInShellTest {
protected:
    void SetUp() override {
        LabStandInShellTest::SetUp();
        // The hook receives the namespace first, while tr takes it last. The design services are
        // shared by the whole process, so TearDown resets them.
        design::designServices().translateIn = [](const QString& ns, const QString& key) { return nuvra::tr(key, {}, ns); };
    }
    void TearDown() override {
        // The order unwinds the setup: open dialogs go first, then the shell, and the design
        // services are reset once those widgets are gone. Resetting them earlier would take the
        // translation hook away from live widgets.
        rejectOpenDialogs();
        shell.reset();
        settle();
        design::resetDesignServices();
        LabStandInShellTest::TearDown();
    }

    // From the sidebar, as the administrator would.
    LabCatalogPage* openCatalog() {
        LaboratoryShell& frame = openShell(1400, 900);
        auto* item = frame.findChild<QToolButton*>(QStringLiteral("labNavItem:lab.catalog"));
        EXPECT_NE(item, nullptr);
        // ASSERT cannot be used in a function that returns a pointer, so null goes back to the
        // caller, whose own ASSERT_NE ends the test.
        if (!item) return nullptr;
        EXPECT_TRUE(item->isVisible());
        item->click();
        LabCatalogPage* page = nullptr;
        EXPECT_TRUE(waitUntil(
            [&] {
                // The current page is fetched again on each poll, since the catalog may not be in
                // place right after the click. It counts as ready once loading has ended and there
                // are definitions, so an empty catalog runs into the ten-second limit.
                page = dynamic_cast<LabCatalogPage*>(shell->currentPage());
                return page && !page->isLoading() && !page->definitions().empty();
            },
            std::chrono::seconds(10)));
        settle();
        return page;
    }

    // Reloads can move rows, so the tests look a row up by id when they need it instead of keeping
    // its number. The result is -1 when the version is not listed.
    static int rowOf(const LabTestDefinitionsTab& tab, const QString& versionId) {
        for (int row = 0; row < tab.model()->rowCount(); ++row) {
            if (tab.model()->versionAt(row).id == versionId) return row;
        }
        return -1;
    }
    // The first match wins. With the trailing dash, "AGG-SIEVE-" finds an imported copy, whose
    // code extends the template's, but not the plain code AGG-SIEVE.
    static int rowWithCodePrefix(const LabTestDefinitionsTab& tab, const QString& prefix) {
        for (int row = 0; row < tab.model()->rowCount(); ++row) {
            if (tab.model()->versionAt(row).testDefinitionId.startsWith(prefix)) return row;
        }
        return -1;
    }
    static QStringList codesOf(const LabTestDefinitionsTab& tab) {
        QStringList codes;
        for (const auto& v : tab.model()->rows()) codes << v.testDefinitionId;
        return codes;
    }

    // Presses one of a card's action buttons where it is drawn.
    static void pressAction(LabTestDefinitionsTab& tab, int row, LabCardAction action) {
        QListView* list = tab.list();
        const QModelIndex index = tab.model()->index(row, 0);
        // Scrolling comes before measuring: visualRect is relative to the viewport, and a card out
        // of view would put the click outside it.
        list->scrollTo(index);
        settle();
        const auto shown = labCardActions(tab.model()->versionAt(row), tab.delegate()->actions());
        const auto at = std::find(shown.begin(), shown.end(), action);
        // Stops here when the card does not offer the action, before a position past the end is
        // turned into an index.
        ASSERT_NE(at, shown.end());
        const QRect rect = tab.delegate()
                               ->geometryOf(list->visualRect(index), list->layoutDirection(), index)
                               .actions.at(std::size_t(at - shown.begin()));
        // The click goes to the viewport because the rectangle is in viewport coordinates.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    }

    // The short wait leaves time for painting before the picture is taken. A picture that cannot
    // be saved is reported by EXPECT, so the remaining steps still run.
    void shoot(QWidget* widget, const QString& name) {
        settle();
        QTest::qWait(60);
        EXPECT_FALSE(nuvra::testing::saveScreenshot(widget, QStringLiteral("laboratory"), name).isNull()) << name.toStdString();
    }

    void shootTabs(LabCatalogPage& page, const QString& suffix) {
        // Indexed by tab position, so the names must follow the order of the tabs.
        const char* names[] = {"catalog_facility_tab_", "catalog_organization_tab_", "catalog_global_tab_"};
        for (int i = 0; i < 3; ++i) {
            page.tabs()->setCurrentIndex(i);
            shoot(shell.get(), QLatin1String(names[i]) + suffix);
        }
        page.tabs()->setCurrentIndex(LabCatalogPage::facilityTab);
    }

    // Every dialog of the page, opened and dismissed, for the screenshots.
    void shootDialogs(LabCatalogPage& page, const QString& suffix) {
        LabTestDefinitionsTab& facility = *page.tab(LabCatalogPage::facilityTab);
        const QString cube = QString::fromLatin1(sandbox::laboratory::kDemoCubeVersionId);
        // The task is started without being awaited, so that this code can go on to find the
        // dialog and close it.
        fireAndForget(facility.openDetail(facility.model()->versionAt(rowOf(facility, cube))), QStringLiteral("detail"));
        auto* detail = waitForShownDialog<LabTestVersionDetailDialog>();
        ASSERT_NE(detail, nullptr);
        shoot(detail, QStringLiteral("catalog_version_detail_") + suffix);
        // The next dialog has the same type, so this one has to be gone before waitForShownDialog
        // looks again.
        detail->closeButton()->click();

        LabTestDefinitionsTab& global = *page.tab(LabCatalogPage::globalTab);
        page.tabs()->setCurrentIndex(LabCatalogPage::globalTab);
        fireAndForget(global.openDetail(global.model()->versionAt(0)), QStringLiteral("detail"));
        auto* importable = waitForShownDialog<LabTestVersionDetailDialog>();
        ASSERT_NE(importable, nullptr);
        // Detail of a global version carries an import button.
        EXPECT_NE(importable->importButton(), nullptr);
        shoot(importable, QStringLiteral("catalog_version_detail_import_") + suffix);
        importable->closeButton()->click();

        pressAction(global, 0, LabCardAction::import);
        auto* import = waitForShownDialog<LabImportTemplateDialog>();
        ASSERT_NE(import, nullptr);
        shoot(import, QStringLiteral("catalog_import_dialog_") + suffix);
        import->cancelButton()->click();
        // The next clicks aim at cards of the facility list, so its tab has to be in front.
        page.tabs()->setCurrentIndex(LabCatalogPage::facilityTab);

        pressAction(facility, rowOf(facility, cube), LabCardAction::rename);
        auto* rename = waitForShownDialog<LabTestRenameDialog>();
        ASSERT_NE(rename, nullptr);
        // With both names blank, pressing rename leaves the dialog open for the picture, which is
        // why it is cancelled afterwards.
        rename->englishField()->lineEdit()->clear();
        rename->arabicField()->lineEdit()->clear();
        rename->renameButton()->click();
        shoot(rename, QStringLiteral("catalog_rename_dialog_required_") + suffix);
        rename->cancelButton()->click();

        // Requests use the cube test, so remove leads to the "cannot delete" dialog. It is
        // cancelled here because its confirm button would archive the test.
        pressAction(facility, rowOf(facility, cube), LabCardAction::remove);
        auto* refused = waitForShownDialog<design::NuvraConfirmationDialog>();
        ASSERT_NE(refused, nullptr);
        EXPECT_EQ(refused->titleLabel()->text(), lab("dialog_title_cannot_delete"));
        shoot(refused, QStringLiteral("catalog_cannot_delete_dialog_") + suffix);
        refused->cancelButton()->click();

        const int draft = rowWithCodePrefix(facility, QStringLiteral("CONC-CHLORIDE"));
        // A missing row gives -1, which pressAction must not receive.
        ASSERT_GE(draft, 0);
        pressAction(facility, draft, LabCardAction::remove);
        auto* confirm = waitForShownDialog<design::NuvraConfirmationDialog>();
        ASSERT_NE(confirm, nullptr);
        EXPECT_EQ(confirm->titleLabel()->text(), lab("dialog_title_confirm_delete_test"));
        shoot(confirm, QStringLiteral("catalog_confirm_delete_dialog_") + suffix);
        confirm->cancelButton()->click();
        settle();
    }
};

// The steps share one server state and build on each other: the import makes the copy that is
// renamed and deleted, and the cube test has to be archived before it can be reactivated and then
// edited.
TEST_F(CatalogStandInTest, TheAdministratorImportsRenamesDeletesAndArchivesFromTheSidebar) {
    LabCatalogPage* page = openCatalog();
    ASSERT_NE(page, nullptr);
    LabTestDefinitionsTab& facility = *page->tab(LabCatalogPage::facilityTab);
    LabTestDefinitionsTab& organization = *page->tab(LabCatalogPage::organizationTab);
    LabTestDefinitionsTab& global = *page->tab(LabCatalogPage::globalTab);
    EXPECT_TRUE(codesOf(facility).contains("CONC-CUBE"));
    EXPECT_TRUE(codesOf(facility).contains("ASPH-BINDER-OLD"));
    EXPECT_TRUE(codesOf(organization).contains("CONC-SLUMP"));
    // The global list is compared whole, order included, while the other two tabs are checked for
    // a few known codes.
    EXPECT_EQ(codesOf(global), (QStringList{"AGG-SIEVE", "WATER-PH"}));
    EXPECT_TRUE(page->builderButton()->isVisible());
    // The pictures come before the first change, so they show the seeded catalog.
    shootTabs(*page, QStringLiteral("en"));
    shootDialogs(*page, QStringLiteral("en"));

    // Import the global sieve test into the facility: a new draft there.
    page->tabs()->setCurrentIndex(LabCatalogPage::globalTab);
    pressAction(global, rowOf(global, sandbox::laboratory::kDemoGlobalVersionId), LabCardAction::import);
    auto* import = waitForShownDialog<LabImportTemplateDialog>();
    ASSERT_NE(import, nullptr);
    import->importButton()->click();
    // The import reaches the list through the server, so the test polls for the new row instead of
    // expecting it right after the click.
    ASSERT_TRUE(
        waitUntil([&] { return rowWithCodePrefix(facility, QStringLiteral("AGG-SIEVE-")) >= 0; }, std::chrono::seconds(10)));
    // A finished import brings the facility tab to the front, where the copy is.
    EXPECT_EQ(page->tabs()->currentIndex(), LabCatalogPage::facilityTab);
    int copy = rowWithCodePrefix(facility, QStringLiteral("AGG-SIEVE-"));
    EXPECT_EQ(labVersionBadge(facility.model()->versionAt(copy)), LabVersionBadge::draft);

    // Rename it.
    pressAction(facility, copy, LabCardAction::rename);
    auto* rename = waitForShownDialog<LabTestRenameDialog>();
    ASSERT_NE(rename, nullptr);
    rename->englishField()->lineEdit()->clear();
    QTest::keyClicks(rename->englishField()->lineEdit(), "Sieve analysis (site copy)");
    rename->renameButton()->click();
    ASSERT_TRUE(waitUntil(
        [&] {
            // The row is looked up on each poll, and the check for -1 comes first because the copy
            // may be absent while the list is being replaced.
            const int row = rowWithCodePrefix(facility, QStringLiteral("AGG-SIEVE-"));
            return row >= 0 && facility.model()->versionAt(row).nameEn == QLatin1String("Sieve analysis (site copy)");
        },
        std::chrono::seconds(10)));

    // Never published nor requested: it goes for good.
    copy = rowWithCodePrefix(facility, QStringLiteral("AGG-SIEVE-"));
    pressAction(facility, copy, LabCardAction::remove);
    auto* confirm = waitForShownDialog<design::NuvraConfirmationDialog>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->titleLabel()->text(), lab("dialog_title_confirm_delete_test"));
    confirm->confirmButton()->click();
    // Absence alone could also be a list caught in the middle of a reload, so the wait asks for
    // loading to be over as well.
    ASSERT_TRUE(waitUntil([&] { return rowWithCodePrefix(facility, QStringLiteral("AGG-SIEVE-")) < 0 && !page->isLoading(); },
                          std::chrono::seconds(10)));

    // Requests use the cube test: it is archived instead.
    const QString cube = QString::fromLatin1(sandbox::laboratory::kDemoCubeVersionId);
    pressAction(facility, rowOf(facility, cube), LabCardAction::remove);
    auto* archive = waitForShownDialog<design::NuvraConfirmationDialog>();
    ASSERT_NE(archive, nullptr);
    EXPECT_EQ(archive->titleLabel()->text(), lab("dialog_title_cannot_delete"));
    // In this dialog confirming archives: the row stays in the list and its badge changes, which
    // the wait below looks for.
    archive->confirmButton()->click();
    ASSERT_TRUE(waitUntil(
        [&] {
            const int row = rowOf(facility, cube);
            return row >= 0 && labVersionBadge(facility.model()->versionAt(row)) == LabVersionBadge::archived;
        },
        std::chrono::seconds(10)));
    // Brings the archived card into view, as the screenshot shows only what the list has scrolled
    // to.
    facility.list()->scrollTo(facility.model()->index(rowOf(facility, cube), 0));
    shoot(shell.get(), QStringLiteral("catalog_facility_tab_archived_en"));

    // Reactivated, the archived test is in use again: its published version active.
    pressAction(facility, rowOf(facility, cube), LabCardAction::reactivate);
    ASSERT_TRUE(waitUntil(
        [&] {
            const int row = rowOf(facility, cube);
            // Waiting for the load to end keeps the next press from landing on cards that are
            // about to move.
            return row >= 0 && !page->isLoading() && labVersionBadge(facility.model()->versionAt(row)) == LabVersionBadge::active;
        },
        std::chrono::seconds(10)))
        << "the reactivated test is active";
    // A test withdrawn before the catalog kept what it was comes back published.
    pressAction(facility, rowWithCodePrefix(facility, QStringLiteral("ASPH-BINDER-OLD")), LabCardAction::reactivate);
    ASSERT_TRUE(waitUntil(
        [&] {
            const int row = rowWithCodePrefix(facility, QStringLiteral("ASPH-BINDER-OLD"));
            return row >= 0 && !page->isLoading() && labVersionBadge(facility.model()->versionAt(row)) == LabVersionBadge::active;
        },
        std::chrono::seconds(10)))
        << "the withdrawn test is active again";

    // Edit opens the builder page of the shell on that version.
    pressAction(facility, rowOf(facility, cube), LabCardAction::edit);
    // Inside the shell, editing is a navigation: the builder becomes the active page and the
    // version travels in the route's arguments.
    ASSERT_TRUE(waitUntil([&] { return shell->state().activePageId() == QLatin1String("lab.dynamic_builder"); }));
    const QVariant given = shell->state().history().current()->args->value(QStringLiteral("definition"));
    // The type is checked before the value is read, because value() on a QVariant of another type
    // gives a default object, and the id comparison would then fail without showing why.
    ASSERT_EQ(given.metaType(), QMetaType::fromType<LabTestVersionDTO>());
    EXPECT_EQ(given.value<LabTestVersionDTO>().id, cube);
}

// A new test is announced by isNew alone. No definition is passed along, unlike when a card's edit
// button is pressed.
TEST_F(CatalogStandInTest, TheBuilderButtonOpensANewTestInTheShell) {
    LabCatalogPage* page = openCatalog();
    ASSERT_NE(page, nullptr);
    page->builderButton()->click();
    ASSERT_TRUE(waitUntil([&] { return shell->state().activePageId() == QLatin1String("lab.dynamic_builder"); }));
    EXPECT_EQ(*shell->state().history().current()->args, (QVariantMap{{QStringLiteral("isNew"), true}}));
    settle();
    // The catalog has given up its place as the current page rather than staying there behind the
    // builder.
    EXPECT_EQ(dynamic_cast<LabCatalogPage*>(shell->currentPage()), nullptr);
}

// The first save creates the definition and the next two must update that same draft. A builder
// that lost track of what it had saved would leave a second definition or a second version behind.
TEST_F(CatalogStandInTest, SaveEditSaveKeepsOneDraftVersion) {
    using dynamic_builder::DynamicGeneralInfoPanel;
    LabCatalogPage* page = openCatalog();
    ASSERT_NE(page, nullptr);
    page->builderButton()->click();
    DynamicTestBuilderPage* route = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        // Searched again on each poll, since the builder page does not exist until the navigation
        // has run.
        route = shell->findChild<DynamicTestBuilderPage*>();
        return route && route->isVisible();
    }));
    auto* builder = route->builder();
    auto* general = static_cast<DynamicGeneralInfoPanel*>(builder->panel(QStringLiteral("general")));
    QLineEdit* code = general->field(DynamicGeneralInfoPanel::code)->lineEdit();
    code->setFocus();
    // Selecting everything makes the typed code replace whatever the field already holds.
    code->selectAll();
    QTest::keyClicks(code, QStringLiteral("AUD-TWICE"));
    // The stored definitions of the code, as the stand-in keeps them.
    const auto stored = [&] {
        std::vector<Json> found;
        sandbox::ListQuery query;
        query.collection = QLatin1String(sandbox::laboratory::kCatalogDefinitions);
        query.limit = 1000;
        for (const auto& row : server.resources().list(query).rows) {
            if (readString(row.document, "code") == QLatin1String("AUD-TWICE")) found.push_back(row.document);
        }
        return found;
    };
    for (const char* name : {"Audit once", "Audit twice", "Audit thrice"}) {
        test::renameInEnglishAndSaveDraft(*builder, QString::fromUtf8(name));
        // The next round must not start while a save is still running, as the checks below read
        // its result from the store.
        ASSERT_TRUE(waitUntil([&] { return !builder->isBusy(); }, std::chrono::seconds(10))) << name;
        settle();
        const std::vector<Json> definitions = stored();
        // ASSERT, because the lines below index the first definition and its first version.
        ASSERT_EQ(definitions.size(), 1u) << name;
        const Json versions = definitions[0]["versions"];
        ASSERT_EQ(versions.size(), 1u) << name;
        EXPECT_EQ(versions[0]["version_number"], "1.0");
        EXPECT_EQ(versions[0]["version_status"], "DRAFT");
        EXPECT_EQ(versions[0]["name_en"], name);
        // The builder has taken over the stored uuid as its id, which ties the next save to the
        // same version.
        EXPECT_EQ(builder->currentDefinition().id, QString::fromStdString(versions[0].value("uuid", ""))) << name;
    }
}

// Here the catalog has no shell to navigate in, so the builder opens as a full page through the
// routing service. The one version taken from CONC-CHLORIDE is saved, published, renamed,
// deprecated and reactivated, and the test checks after each step whether the page stays or
// closes.
TEST_F(CatalogStandInTest, WithoutAShellTheBuilderIsAPageOfItsOwnThatPublishingCloses) {
    using dynamic_builder::BuilderAction;
    // The shell's tenant and facility, then the catalog alone in a window.
    openShell();
    // Tenant and facility are copied out first, because the shell's state goes away with the reset
    // below.
    const QString tenant = shell->state().tenantId();
    const QString facilityId = shell->state().facilityId();
    shell.reset();
    // A QPointer clears itself when its widget is destroyed, so a null entry means that this route
    // has closed.
    std::vector<QPointer<QWidget>> pushed;
    // Takes the place of real navigation: the page is shown as it is, and the task ends when the
    // page is destroyed, so a caller that awaits it continues once the route is closed.
    PlatformRoutingService::setFullPagePusher([&pushed](QWidget*, QWidget* page) -> QCoro::Task<> {
        pushed.emplace_back(page);
        page->resize(1400, 900);
        page->show();
        co_await qCoro(page, &QObject::destroyed);
    });
    auto window = std::make_unique<QWidget>();
    // The window owns the toast host, the layout and the page through Qt's parent links.
    new design::NuvraToastHost(window.get());
    auto* layout = new QVBoxLayout(window.get());
    auto* page = new LabCatalogPage(tenant, facilityId, window.get());
    layout->addWidget(page);
    window->resize(1400, 900);
    window->show();
    // A route left open by a failed step closes before the catalog goes.
    const auto closeRoutes = qScopeGuard([&] {
        for (const QPointer<QWidget>& left : pushed) delete left.data();
        settle();
    });
    LabTestDefinitionsTab& facility = *page->tab(LabCatalogPage::facilityTab);
    ASSERT_TRUE(waitUntil([&] { return rowWithCodePrefix(facility, QStringLiteral("CONC-CHLORIDE")) >= 0; }));

    pressAction(facility, rowWithCodePrefix(facility, QStringLiteral("CONC-CHLORIDE")), LabCardAction::edit);
    // The count is checked before the entry and the entry before its visibility, so an early poll
    // touches neither a missing element nor a null page.
    ASSERT_TRUE(waitUntil([&] { return pushed.size() == 1 && pushed[0] && pushed[0]->isVisible(); }));
    auto* route = qobject_cast<DynamicTestBuilderPage*>(pushed[0].data());
    ASSERT_NE(route, nullptr);
    auto* builder = route->builder();
    // The steps below change the name, badge and status, so the test follows the version by its
    // id.
    const QString draftId = builder->currentDefinition().id;
    ASSERT_NE(builder->header()->button(BuilderAction::saveDraft), nullptr);
    ASSERT_NE(builder->header()->button(BuilderAction::publish), nullptr);
    shoot(route, QStringLiteral("catalog_builder_route_en"));

    // Saving a draft reloads the list and keeps the builder open.
    const QString renamed = QStringLiteral("Chloride content, site method");
    test::renameInEnglishAndSaveDraft(*builder, renamed);
    ASSERT_TRUE(waitUntil(
        [&] {
            const int row = rowOf(facility, draftId);
            // Finding the new name in the catalog's model proves that the list was reloaded while
            // the builder stayed open.
            return row >= 0 && facility.model()->versionAt(row).nameEn == renamed && !page->isLoading();
        },
        std::chrono::seconds(10)));
    settle();
    // Asked through the QPointer before the raw route pointer is used, since a closed page would
    // leave that pointer dangling.
    ASSERT_FALSE(pushed[0].isNull()) << "saving a draft keeps the route";
    EXPECT_TRUE(route->isVisible());

    // Publishing closes the route; the catalog shows the test active.
    builder->header()->button(BuilderAction::publish)->click();
    // From here on route and builder point at a destroyed page; route is set again by openAgain.
    ASSERT_TRUE(waitUntil([&] { return pushed[0].isNull(); }, std::chrono::seconds(10))) << "publishing closes the route";
    ASSERT_TRUE(waitUntil(
        [&] {
            const int row = rowOf(facility, draftId);
            return row >= 0 && labVersionBadge(facility.model()->versionAt(row)) == LabVersionBadge::active;
        },
        std::chrono::seconds(10)));
    // Saving and publishing took place in the one page; neither pushed another.
    EXPECT_EQ(pushed.size(), 1u);

    // Opened again, now published: renaming keeps the route, deprecating and
    // reactivating each close theirs.
    const auto openAgain = [&]() -> DynamicTestBuilderPage* {
        const std::size_t before = pushed.size();
        pressAction(facility, rowOf(facility, draftId), LabCardAction::edit);
        if (!waitUntil([&] { return pushed.size() == before + 1 && pushed.back() && pushed.back()->isVisible(); }))
            return nullptr;
        return qobject_cast<DynamicTestBuilderPage*>(pushed.back().data());
    };
    // Waits for the badge of the same version with loading finished, so that the next press on its
    // card meets a settled list.
    const auto badgeIs = [&](LabVersionBadge badge) {
        return waitUntil(
            [&] {
                const int row = rowOf(facility, draftId);
                return row >= 0 && !page->isLoading() && labVersionBadge(facility.model()->versionAt(row)) == badge;
            },
            std::chrono::seconds(10));
    };
    route = openAgain();
    ASSERT_NE(route, nullptr);
    // The version is published by now, so the header offers rename and, further down, deprecate.
    ASSERT_NE(route->builder()->header()->button(BuilderAction::rename), nullptr);
    route->builder()->header()->button(BuilderAction::rename)->click();
    auto* rename = waitForShownDialog<dynamic_builder::DynamicRenameDialog>();
    ASSERT_NE(rename, nullptr);
    const QString retitled = QStringLiteral("Chloride content (site)");
    rename->nameEnField()->lineEdit()->clear();
    QTest::keyClicks(rename->nameEnField()->lineEdit(), retitled);
    rename->renameButton()->click();
    ASSERT_TRUE(waitUntil([&] {
        const int row = rowOf(facility, draftId);
        return row >= 0 && facility.model()->versionAt(row).nameEn == retitled && !page->isLoading();
    })) << "the catalog lists the new name";
    settle();
    // pushed.back() is the second route here, as the first entry stayed in the vector as null.
    EXPECT_FALSE(pushed.back().isNull()) << "renaming keeps the route";
    ASSERT_NE(route->builder()->header()->button(BuilderAction::deprecate), nullptr);
    route->builder()->header()->button(BuilderAction::deprecate)->click();
    ASSERT_TRUE(waitUntil([&] { return pushed.back().isNull(); })) << "deprecating closes the route";
    // A deprecated version is neither active, draft nor archived, so labVersionBadge gives it the
    // inactive badge.
    ASSERT_TRUE(badgeIs(LabVersionBadge::inactive));

    // The deprecated version opens in a third page, whose header now offers reactivate.
    route = openAgain();
    ASSERT_NE(route, nullptr);
    ASSERT_NE(route->builder()->header()->button(BuilderAction::reactivate), nullptr);
    route->builder()->header()->button(BuilderAction::reactivate)->click();
    ASSERT_TRUE(waitUntil([&] { return pushed.back().isNull(); })) << "reactivating closes the route";
    ASSERT_TRUE(badgeIs(LabVersionBadge::active));
    // The leave guard is one shared instance, so it is switched off here to keep its state from
    // reaching the next test.
    LeaveGuard::instance().setActive(false);
}

TEST_F(CatalogStandInTest, ArabicTabsAndDialogs) {
    // The language is set before the shell opens, so that the pages are built in Arabic from the
    // start.
    useLanguage(QStringLiteral("ar"));
    LabCatalogPage* page = openCatalog();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->layoutDirection(), Qt::RightToLeft);
    // Compared by its beginning, so the tab may carry more text after the label.
    EXPECT_TRUE(page->tabs()->tabText(0).startsWith(lab("tab_facility_tests")));
    shootTabs(*page, QStringLiteral("ar"));
    // The same clicks work mirrored, because pressAction hands the list's layout direction to the
    // delegate's geometry.
    shootDialogs(*page, QStringLiteral("ar"));
}

}  // namespace
}  // namespace nuvra::lab::catalog

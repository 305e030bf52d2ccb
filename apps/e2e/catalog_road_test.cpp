// The laboratory administrator takes an organization test into the facility
// and makes it the facility's own, through the compiled application against
// the stand-in process: imported from the catalog, renamed in the test
// builder and saved as a draft, reopened still a draft with each of its
// ranges once, then published and found active on the facility tab. The road
// runs in English and again in Arabic over another organization test.

#include "apps/e2e/road_fixture.h"
#include "modules/laboratory/presentation/catalog/lab_card_actions.h"
#include "modules/laboratory/presentation/catalog/lab_catalog_page.h"
#include "modules/laboratory/presentation/catalog/lab_catalog_rules.h"
#include "modules/laboratory/presentation/catalog/lab_import_template_dialog.h"
#include "modules/laboratory/presentation/catalog/lab_test_definitions_tab.h"
#include "modules/laboratory/presentation/catalog/lab_test_version_card_delegate.h"
#include "modules/laboratory/presentation/catalog/lab_test_version_list_model.h"
#include "modules/laboratory/presentation/test_builder/dynamic_test_builder_page.h"
#include "platform/common/json.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/dynamic_builder/presentation/dynamic_general_info_panel.h"

#include <QListView>

namespace {

using namespace nuvra::e2e;
using nuvra::dynamic_builder::BuilderAction;
using nuvra::dynamic_builder::DefinitionLifecycleStatus;
using nuvra::dynamic_builder::DynamicGeneralInfoPanel;
using nuvra::lab::DynamicTestBuilderPage;
using nuvra::lab::LabTestVersionDTO;
using nuvra::lab::catalog::LabCardAction;
using nuvra::lab::catalog::LabCatalogPage;
using nuvra::lab::catalog::LabImportTemplateDialog;
using nuvra::lab::catalog::LabTestDefinitionsTab;
using nuvra::lab::catalog::LabVersionBadge;

// Drives the catalog and the test builder through their own widgets, with the catalog's models and
// the builder's current definition read to check each step. takeIntoTheFacility runs the road in
// order, and openCatalog, press and shownBuilder are the moves it is made of. Cards are found by
// version id, not by a remembered row, because the lists reload along the way. Helpers that return
// a value give null or -1 on failure, and the void ones stop with a fatal failure, so the caller
// has to check after every call.
class CatalogRoad : public RoadFixture {
protected:
    CatalogRoad() : RoadFixture("laboratory/e2e") {}

    // The catalog from the laboratory sidebar, its list loaded.
    LabCatalogPage* openCatalog() {
        // GoogleTest's ASSERT macros need a function returning void, so each step here returns
        // null instead and the caller asserts on the page.
        auto* entry = waitFor<QAbstractButton>("labNavItem:lab.catalog");
        if (entry == nullptr) return nullptr;
        entry->click();
        if (!laboratoryShows(QStringLiteral("lab.catalog"))) return nullptr;
        LabCatalogPage* page = waitFor<LabCatalogPage>("labCatalogPage");
        if (page == nullptr) return nullptr;
        // Not loading is not enough, since an empty list that has not begun to load would pass
        // too. After 15 seconds the page is returned even so, and the caller's own row checks then
        // fail.
        waitUntil([&] { return !page->isLoading() && !page->definitions().empty(); }, 15s);
        return page;
    }

    // Gives the first matching row in model order, or -1 when no version matches. The row holds
    // only until the model changes, so look it up again after anything that reloads the list.
    static int rowWhere(const LabTestDefinitionsTab& tab, const std::function<bool(const LabTestVersionDTO&)>& wanted) {
        for (int row = 0; row < tab.model()->rowCount(); ++row) {
            if (wanted(tab.model()->versionAt(row))) return row;
        }
        return -1;
    }
    static int rowOf(const LabTestDefinitionsTab& tab, const QString& id) {
        return rowWhere(tab, [&](const LabTestVersionDTO& v) { return v.id == id; });
    }

    // Clicks one of a card's painted action buttons, as a person would.
    static void press(LabTestDefinitionsTab& tab, int row, LabCardAction action) {
        // Stops a -1 from rowOf or rowWhere before it reaches versionAt. A failed ASSERT leaves
        // only this function, so callers test HasFatalFailure after each press.
        ASSERT_GE(row, 0);
        QListView* list = tab.list();
        const QModelIndex index = tab.model()->index(row, 0);
        // visualRect is measured in the viewport, so a card scrolled out of sight would put the
        // click outside it. Processing events lets pending layout work finish before the geometry
        // is read.
        list->scrollTo(index);
        QCoreApplication::processEvents();
        // The buttons are painted, so there is no widget to find. The action's place in this list
        // is also its place in the geometry's actions: the second action offered has offset 1 and
        // is clicked at actions.at(1).
        const auto shown = nuvra::lab::catalog::labCardActions(tab.model()->versionAt(row), tab.delegate()->actions());
        const auto at = std::find(shown.begin(), shown.end(), action);
        ASSERT_NE(at, shown.end()) << "the card offers the action";
        // The list's layout direction is passed in so that the same code finds the button in both
        // the English and the Arabic run.
        const QRect button = tab.delegate()
                                 ->geometryOf(list->visualRect(index), list->layoutDirection(), index)
                                 .actions.at(std::size_t(at - shown.begin()));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, button.center());
    }

    // The builder page the shell shows.
    DynamicTestBuilderPage* shownBuilder() {
        DynamicTestBuilderPage* found = nullptr;
        waitUntil(
            [&] {
                // More than one builder page can exist under the root, for instance while an
                // earlier one awaits deletion, so only a visible one counts. Null comes back if
                // none shows within 15 seconds.
                for (auto* page : root()->findChildren<DynamicTestBuilderPage*>()) {
                    if (page->isVisible()) found = page;
                }
                return found != nullptr;
            },
            15s);
        return found;
    }

    static QStringList rangeIdsOf(const DynamicTestBuilderPage& page) {
        QStringList ids;
        const Json& data = page.builder()->currentDefinition().capabilitiesData;
        // A definition without test results gives an empty list, which the first opening of the
        // builder reports as a failure.
        if (!data.contains("test_results")) return ids;
        // A range without an id adds an empty string rather than being skipped, so the count stays
        // true, and two such ranges count as a repeat in the uniqueness check.
        for (const Json& range : data["test_results"].value("reference_ranges", Json::array()))
            ids << QString::fromStdString(range.value("id", std::string()));
        return ids;
    }

    void shot(const QString& language, const char* step) {
        // Step "01_catalog" in English becomes "catalog_road_01_catalog_en". The temporary byte
        // array lives until the full call ends, so the pointer stays valid while screenshot runs.
        screenshot((QStringLiteral("catalog_road_") + QLatin1String(step) + u'_' + language).toUtf8().constData());
    }

    // The whole road over the organization test coded `code`.
    void takeIntoTheFacility(const QString& code, const QString& language) {
        LabCatalogPage* catalog = openCatalog();
        ASSERT_NE(catalog, nullptr);
        shot(language, "01_catalog");

        // Import it into the facility: a new draft there, shown on the facility tab.
        LabTestDefinitionsTab& organization = *catalog->tab(LabCatalogPage::organizationTab);
        LabTestDefinitionsTab& facility = *catalog->tab(LabCatalogPage::facilityTab);
        catalog->tabs()->setCurrentIndex(LabCatalogPage::organizationTab);
        const int source = rowWhere(organization, [&](const LabTestVersionDTO& v) { return v.testDefinitionId == code; });
        ASSERT_GE(source, 0) << code.toStdString();
        // Kept by value because importing reloads the lists, after which the source row may point
        // at another version.
        const QString sourceId = organization.model()->versionAt(source).id;
        shot(language, "02_organization_tab");
        press(organization, source, LabCardAction::import);
        if (HasFatalFailure()) return;
        auto* import = waitAnywhere<LabImportTemplateDialog>("");
        ASSERT_NE(import, nullptr);
        screenshotOf(import, ("catalog_road_03_import_dialog_" + language.toLatin1()).constData());
        import->importButton()->click();
        // The copy's definition id is the code, a hyphen and something more. For "CONC-SLUMP" the
        // source itself fails the prefix "CONC-SLUMP-", and so would a code that merely starts
        // with the same letters.
        const auto isCopy = [&](const LabTestVersionDTO& v) {
            return v.testDefinitionId.startsWith(code + u'-') && v.id != sourceId;
        };
        ASSERT_TRUE(waitUntil([&] { return rowWhere(facility, isCopy) >= 0 && !catalog->isLoading(); }, 15s))
            << "the copy is listed on the facility tab";
        // The test last chose the organization tab, so the move to the facility tab must come from
        // the import itself.
        EXPECT_EQ(catalog->tabs()->currentIndex(), LabCatalogPage::facilityTab);
        // Copied, not referenced, since its id and English name are needed after the list has
        // reloaded several times.
        const LabTestVersionDTO copy = facility.model()->versionAt(rowWhere(facility, isCopy));
        EXPECT_EQ(nuvra::lab::catalog::labVersionBadge(copy), LabVersionBadge::draft);
        shot(language, "04_imported");

        // Opened in the builder: a draft; its English name changed and saved.
        press(facility, rowOf(facility, copy.id), LabCardAction::edit);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(laboratoryShows(QStringLiteral("lab.dynamic_builder")));
        DynamicTestBuilderPage* builder = shownBuilder();
        ASSERT_NE(builder, nullptr);
        EXPECT_EQ(builder->builder()->currentDefinition().id, copy.id);
        EXPECT_EQ(builder->builder()->currentDefinition().status, DefinitionLifecycleStatus::draft);
        // Turns null when the first builder page is destroyed, which the reopening below relies
        // on.
        const QPointer<DynamicTestBuilderPage> firstOpening = builder;
        const QStringList ranges = rangeIdsOf(*builder);
        EXPECT_FALSE(ranges.isEmpty()) << "the organization test brings its ranges";
        shot(language, "05_builder_opened");

        const QString renamed = copy.nameEn + QStringLiteral(" (site)");
        // The cast is unchecked: it relies on the panel keyed "general" being a
        // DynamicGeneralInfoPanel, and the assertion after it catches only a missing panel.
        auto* general = static_cast<DynamicGeneralInfoPanel*>(builder->builder()->panel(QStringLiteral("general")));
        ASSERT_NE(general, nullptr);
        QLineEdit* nameEn = general->field(DynamicGeneralInfoPanel::nameEn)->lineEdit();
        type(nameEn, renamed);
        QAbstractButton* saveDraft = builder->builder()->header()->button(BuilderAction::saveDraft);
        ASSERT_NE(saveDraft, nullptr) << "the administrator may save a draft";
        saveDraft->click();
        // Not being busy could also hold before the save has started; the cleared unsaved changes
        // show that it went through.
        ASSERT_TRUE(waitUntil([&] { return !builder->builder()->isBusy() && !builder->builder()->hasUnsavedChanges(); }, 15s))
            << "the draft is saved";
        shot(language, "06_draft_saved");

        // Reopened from the catalog: still a draft under its new name, each range once.
        catalog = openCatalog();
        ASSERT_NE(catalog, nullptr);
        // Taken from the page openCatalog has just returned, as the earlier tab references belong
        // to the page found before the builder opened.
        LabTestDefinitionsTab& reloaded = *catalog->tab(LabCatalogPage::facilityTab);
        catalog->tabs()->setCurrentIndex(LabCatalogPage::facilityTab);
        // Waits for the new name and not just the row, because the row can be listed under its old
        // name until the catalog reloads.
        ASSERT_TRUE(waitUntil(
            [&] {
                const int row = rowOf(reloaded, copy.id);
                return row >= 0 && reloaded.model()->versionAt(row).nameEn == renamed;
            },
            15s))
            << "the catalog lists the new name";
        EXPECT_EQ(nuvra::lab::catalog::labVersionBadge(reloaded.model()->versionAt(rowOf(reloaded, copy.id))),
                  LabVersionBadge::draft);
        shot(language, "07_catalog_after_save");
        press(reloaded, rowOf(reloaded, copy.id), LabCardAction::edit);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(laboratoryShows(QStringLiteral("lab.dynamic_builder")));
        builder = shownBuilder();
        ASSERT_NE(builder, nullptr);
        // Were the first page still alive, the checks that follow could be reading its memory
        // instead of what was stored.
        EXPECT_TRUE(firstOpening.isNull()) << "the builder is made again from the stored test";
        ASSERT_TRUE(waitUntil([&] { return builder->builder()->currentDefinition().nameEn == renamed; }, 5s))
            << builder->builder()->currentDefinition().nameEn.toStdString();
        EXPECT_EQ(builder->builder()->currentDefinition().status, DefinitionLifecycleStatus::draft);
        const QStringList reopenedRanges = rangeIdsOf(*builder);
        // The two range checks need each other. Three ranges stored twice give 6 against 3 and
        // fail here; one lost and another doubled still gives 3, but only 2 distinct ids, and
        // fails the next check.
        EXPECT_EQ(reopenedRanges.size(), ranges.size()) << reopenedRanges.join(u',').toStdString();
        EXPECT_EQ(QSet<QString>(reopenedRanges.begin(), reopenedRanges.end()).size(), reopenedRanges.size())
            << "each range once: " << reopenedRanges.join(u',').toStdString();
        shot(language, "08_reopened_draft");

        // Published: the builder closes on the catalog, which shows the test active.
        QAbstractButton* publish = builder->builder()->header()->button(BuilderAction::publish);
        ASSERT_NE(publish, nullptr) << "the administrator may publish";
        // Clicking a disabled button does nothing in Qt, so without this check the failure would
        // show up only as a timeout on the way to the catalog.
        ASSERT_TRUE(publish->isEnabled()) << "the test passes validation";
        publish->click();
        ASSERT_TRUE(laboratoryShows(QStringLiteral("lab.catalog"))) << "publishing returns to the catalog";
        // Looked up without openCatalog, whose click on the sidebar would hide a builder that
        // failed to return by itself.
        catalog = waitFor<LabCatalogPage>("labCatalogPage");
        ASSERT_NE(catalog, nullptr);
        LabTestDefinitionsTab& published = *catalog->tab(LabCatalogPage::facilityTab);
        ASSERT_TRUE(waitUntil(
            [&] {
                // The row is found anew on every poll, and the test against 0 keeps versionAt from
                // being asked for row -1 while the list reloads.
                const int row = rowOf(published, copy.id);
                return row >= 0 && !catalog->isLoading() &&
                       nuvra::lab::catalog::labVersionBadge(published.model()->versionAt(row)) == LabVersionBadge::active;
            },
            15s))
            << "the facility tab shows the test active";
        EXPECT_EQ(catalog->tabs()->currentIndex(), LabCatalogPage::facilityTab);
        EXPECT_EQ(published.model()->versionAt(rowOf(published, copy.id)).nameEn, renamed);
        published.list()->scrollTo(published.model()->index(rowOf(published, copy.id), 0));
        shot(language, "09_published");
    }
};

// Run in a process of its own (see CMakeLists.txt).
TEST_F(CatalogRoad, TheAdministratorImportsAnOrganizationTestEditsItAsADraftAndPublishesIt) {
    openLaboratoryInEnglishAs(QStringLiteral("lab.admin@demo.nuvra.local"));
    if (HasFatalFailure()) return;
    takeIntoTheFacility(QStringLiteral("CONC-SLUMP"), QStringLiteral("en"));
    if (HasFatalFailure()) return;

    ASSERT_TRUE(chooseLanguage("ar", "labUserMenu"));
    // press takes its geometry from the layout direction, so the road must not start before the
    // switch to right-to-left is complete.
    ASSERT_TRUE(waitUntil([] { return QGuiApplication::layoutDirection() == Qt::RightToLeft; }, 10s));
    // A second code is needed: the first run leaves a "CONC-SLUMP-" copy in the facility, which
    // isCopy would accept at once as the new import.
    takeIntoTheFacility(QStringLiteral("ASPH-MARSHALL"), QStringLiteral("ar"));
}

}  // namespace

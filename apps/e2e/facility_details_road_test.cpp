// A facility's details through the compiled application against the stand-in
// back end: the administrator opens a facility from the registry, goes on to
// the units and the portal studio, and Back (and forward again) always comes
// to that facility, never to another one.

#include "apps/e2e/road_fixture.h"
#include "modules/facilities/org_nodes/facility_org_node_registry_screen.h"
#include "modules/facilities/presentation/facility_details_page.h"
#include "modules/facilities/presentation/facility_registry_page.h"
#include "modules/facilities/presentation/screens/facility_portal_studio_entry_page.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/components/tables/nuvra_data_table.h"

namespace {

using namespace nuvra::e2e;
using nuvra::FacilityOrgNodeRegistryScreen;
using nuvra::facilities::FacilityDetailsPage;
using nuvra::facilities::FacilityPortalStudioEntryPage;
using nuvra::facilities::FacilityRegistryPage;

class FacilityDetailsRoad : public RoadFixture {
protected:
    FacilityDetailsRoad() : RoadFixture("facilities/e2e") {}

    // The details page shown now, once its facility has loaded.
    FacilityDetailsPage* loadedDetails() {
        if (!frameShows(QStringLiteral("enterprise.facilities.details"))) return nullptr;
        auto* page = waitFor<FacilityDetailsPage>("facilityDetailsPage");
        if (page == nullptr || !waitUntil([&] { return !page->isLoading(); }, 15s)) return nullptr;
        return page;
    }

    // The details page shows `facility`: its record, and its name in the form as the administrator reads it.
    void expectDetailsOf(const nuvra::FacilityDTO& facility) {
        FacilityDetailsPage* details = loadedDetails();
        ASSERT_NE(details, nullptr);
        ASSERT_TRUE(details->facility());
        EXPECT_EQ(details->facility()->id.toStdString(), facility.id.toStdString());
        ASSERT_NE(details->nameField(), nullptr);
        EXPECT_EQ(details->nameField()->text().toStdString(), facility.name.toStdString());
    }

    void pressBack() {
        auto* back = waitFor<QAbstractButton>("nuvra_top_bar_back");
        ASSERT_NE(back, nullptr);
        back->click();
    }

    void openPortalStudio() {
        auto* studio = waitFor<QAbstractButton>("btnPortalStudio");
        ASSERT_NE(studio, nullptr);
        studio->click();
        ASSERT_TRUE(frameShows(QStringLiteral("enterprise.facilities.portal_studio")));
    }
};

TEST_F(FacilityDetailsRoad, BackAndForwardThroughUnitsAndThePortalStudioKeepTheOpenedFacility) {
    QPointer<QWidget> frame = openEnterpriseFrameAsAdministrator();
    ASSERT_NE(frame, nullptr);

    openFrameEntry(QStringLiteral("enterprise.facilities"), QStringLiteral("enterprise.facilities.registry"));
    if (HasFatalFailure()) return;
    auto* registry = waitFor<FacilityRegistryPage>("facilityRegistryPage");
    ASSERT_NE(registry, nullptr);
    ASSERT_TRUE(waitUntil([&] { return registry->controller().result().items.size() >= 2; }, 15s));
    // Not the first facility: a page that lost its arguments opens the first one.
    const nuvra::FacilityDTO chosen = registry->controller().result().items[1];
    const QString firstName = registry->controller().result().items[0].name;
    ASSERT_NE(chosen.name, firstName);
    QTableView* rows = registry->table()->view();
    ASSERT_NE(rows, nullptr);
    ASSERT_TRUE(waitUntil([&] { return rows->model() != nullptr && rows->model()->rowCount() >= 2; }, 10s));
    int nameColumn = -1;
    for (int column = 0; column < rows->model()->columnCount(); ++column) {
        if (rows->model()->index(1, column).data().toString() == chosen.shownName()) nameColumn = column;
    }
    ASSERT_GE(nameColumn, 0);
    const QModelIndex cell = rows->model()->index(1, nameColumn);
    rows->scrollTo(cell);
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, rows->visualRect(cell).center());

    expectDetailsOf(chosen);
    if (HasFatalFailure()) return;
    screenshot("01_details");

    // On to the units from the sidebar, and Back.
    openFrameEntry(QStringLiteral("enterprise.facilities"), QStringLiteral("enterprise.facilities.nodes"));
    if (HasFatalFailure()) return;
    ASSERT_NE(waitFor<FacilityOrgNodeRegistryScreen>("facilityOrgNodeRegistryScreen"), nullptr);
    pressBack();
    if (HasFatalFailure()) return;
    expectDetailsOf(chosen);
    if (HasFatalFailure()) return;
    screenshot("02_details_after_units");

    // The portal studio opens for the facility, Back returns to it, and forward again.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        openPortalStudio();
        if (HasFatalFailure()) return;
        auto* studio = waitFor<FacilityPortalStudioEntryPage>("facilityPortalStudioEntryPage");
        ASSERT_NE(studio, nullptr);
        EXPECT_EQ(studio->facilityId(), chosen.id);
        pressBack();
        if (HasFatalFailure()) return;
        expectDetailsOf(chosen);
        if (HasFatalFailure()) return;
    }
    screenshot("03_details_after_portal_studio");

    // Back once more leaves for the registry.
    pressBack();
    if (HasFatalFailure()) return;
    EXPECT_TRUE(frameShows(QStringLiteral("enterprise.facilities.registry")));
}

}  // namespace

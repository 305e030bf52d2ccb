// The facility portal studio reached as each demo account would, through the
// frame's sidebar, against the stand-in back end as its own process: the
// administrators open it from the facilities group in Arabic and English,
// their facility's portal loads and its overview, page builder and
// appearance tabs open with it; the laboratory technician has no such entry
// and the page id shows the denial view.

#include "modules/enterprise_admin/registration/enterprise_reach_test_support.h"
#include "modules/enterprise_admin/shell/enterprise_admin_shell.h"
#include "modules/facilities/integration/facilities_facade.h"
#include "modules/facilities/presentation/enterprise_facilities_registrar.h"
#include "modules/facilities/presentation/screens/facility_portal_studio_entry_page.h"
#include "modules/facilities/presentation/screens/facility_portal_studio_screen.h"
#include "modules/facilities/presentation/views/portal_appearance_tab.h"
#include "modules/facilities/presentation/views/portal_block_card.h"
#include "modules/facilities/presentation/views/portal_overview_tab.h"
#include "modules/facilities/presentation/views/portal_page_builder_tab.h"
#include "modules/facilities/presentation/views/portal_studio_state.h"
#include "modules/facilities/services/facility_portal_facade_service.h"
#include "platform/design_system/components/facility/nuvra_facility_selector.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "testing/demo_account_ids.h"
#include "testing/screenshots.h"

#include <QComboBox>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using enterprise_reach::frameReady;
using enterprise_reach::visibleButton;
using facilities::FacilityPortalStudioEntryPage;
using testing::waitUntil;

const QString kFacilitiesGroup = QStringLiteral("enterpriseNavGroup:enterprise.facilities");
const QString kPortalStudioEntry = QStringLiteral("enterpriseNav:enterprise.facilities.portal_studio");
// A reference and not a copy: a copy made during static initialization could be taken before a
// string defined in another source file has been constructed.
const QString& kLaboratory = nuvra::testing::demo_ids::laboratory;

// Both facades are reached through static calls and outlast a single test, so the fixture resets
// them before and after each test and once more after a sign-in.
class PortalStudioReach : public enterprise_reach::StandInProcessTest {
protected:
    void SetUp() override {
        StandInProcessTest::SetUp();
        facilities::FacilitiesFacade::resetForTesting();
        facilities::FacilityPortalFacadeService::resetForTesting();
    }
    // Undoes SetUp in reverse order: the portal service goes before the facilities facade and the
    // base comes last. The wait stands first, before anything is taken away.
    void TearDown() override {
        waitForContext();
        facilities::FacilityPortalFacadeService::resetForTesting();
        facilities::FacilitiesFacade::resetForTesting();
        StandInProcessTest::TearDown();
    }

    void afterSignIn() override {
        // The facades hold the runtime the sign-in replaced.
        facilities::FacilitiesFacade::resetForTesting();
        facilities::FacilityPortalFacadeService::resetForTesting();
        // Comes after both resets, so the pages are registered against facades that no longer hold
        // the earlier runtime.
        EnterpriseFacilitiesRegistrar::registerPages();
    }
};

TEST_F(PortalStudioReach, AdministratorsOpenTheStudioFromTheFacilitiesGroup) {
    // An ASSERT inside this lambda leaves only the lambda, not the test body around it.
    forEachAdministrator([&](EnterpriseAdminShell& frame, const QString& language) {
        ASSERT_TRUE(enterprise_reach::sidebarShows(frame, kFacilitiesGroup, kPortalStudioEntry));
        visibleButton(&frame, kPortalStudioEntry)->click();
        FacilityPortalStudioEntryPage* page = nullptr;
        // The entry page appears first and its studio later, so the two are awaited separately and
        // a failure shows which stage was not reached.
        ASSERT_TRUE(waitUntil([&] { return (page = frame.findChild<FacilityPortalStudioEntryPage*>()) != nullptr; }));
        // studio() can be null and the portal unset until loading is done. The failure text
        // therefore tests studio() again before it asks for the load error.
        ASSERT_TRUE(waitUntil([&] { return page->studio() && page->studio()->state().portal(); }, std::chrono::seconds(15)))
            << int(page->shownView()) << " " << page->selectedFacilityId().toStdString() << " "
            << (page->studio() ? page->studio()->state().loadError().value_or(QString()).toStdString()
                               : std::string("no studio"));
        EXPECT_FALSE(page->studio()->state().portal()->portalUuid.isEmpty());
        waitUntil([] { return false; }, std::chrono::milliseconds(200));
        testing::saveScreenshot(&frame, QStringLiteral("portal_studio"), QStringLiteral("reach_") + language);

        // The Central Laboratory's portal, chosen in the facility selector, opens its overview, page builder
        // and appearance tabs from the tab bar with the portal's own data.
        QComboBox* choices = page->selector()->dropDown();
        // The same index is used for the facility list and the drop-down, so item i of the
        // drop-down must stand for facility i, with no extra entry in front.
        for (int i = 0; i < int(page->authorizedFacilities().size()); ++i) {
            if (page->authorizedFacilities()[std::size_t(i)].id != kLaboratory) continue;
            choices->setCurrentIndex(i);
            // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so
            // it is sent by hand. It also fires when the laboratory was already the current item.
            emit choices->activated(i);
        }
        // The facility id is part of the condition because the portal loaded earlier would satisfy
        // the last check alone. studio() is asked again each time, as the page may have replaced
        // it.
        ASSERT_TRUE(waitUntil(
            [&] {
                return page->studio() && page->studio()->state().facilityId() == kLaboratory && page->studio()->state().portal();
            },
            std::chrono::seconds(15)));
        facilities::FacilityPortalStudioScreen* studio = page->studio();
        // Finds the tab by its widget and not by a fixed position, so reordering the tabs does not
        // break the test.
        const auto openTab = [&](QWidget* tab, const char* shot) {
            QTabBar* bar = studio->tabs()->tabBar();
            int index = -1;
            for (int i = 0; i < studio->tabs()->count(); ++i) {
                QWidget* page = studio->tabs()->widget(i);
                // A tab's content may sit inside a wrapper such as a scroll area; then the widget
                // in the tab bar's page is an ancestor of `tab` and not `tab` itself.
                if (page == tab || page->isAncestorOf(tab)) index = i;
            }
            // Stays -1 when no page holds the widget, and there would be no tab rectangle to
            // click.
            ASSERT_GE(index, 0) << shot;
            // tabRect is in the tab bar's own coordinates, which are the ones mouseClick expects
            // for that widget.
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
            ASSERT_TRUE(waitUntil([&] { return tab->isVisible(); })) << shot;
            QTest::qWait(200);  // the header lays out the new facility's texts
            testing::saveScreenshot(&frame, QStringLiteral("portal_studio"),
                                    QStringLiteral("reach_%1_%2").arg(QString::fromLatin1(shot), language));
        };
        openTab(studio->overviewTab(), "overview");
        EXPECT_EQ(studio->overviewTab()->slugField()->text(), studio->state().portal()->slug);
        openTab(studio->pageBuilderTab(), "page_builder");
        EXPECT_EQ(studio->pageBuilderTab()->findChildren<facilities::PortalBlockCard*>().size(),
                  qsizetype(studio->state().blocks().size()))
            << "each of the demo portal's blocks shows as a card";
        // Keeps the comparison above from passing with no blocks and no cards.
        EXPECT_GE(studio->state().blocks().size(), 7u);
        openTab(studio->appearanceTab(), "appearance");
        EXPECT_FALSE(studio->appearanceTab()->applyButtons().empty()) << "the ready-made templates show";
        EXPECT_FALSE(studio->appearanceTab()->themeTiles().empty());
        frame.close();
        waitForContext();
    });
}

TEST_F(PortalStudioReach, TheTechnicianHasNoEntryAndThePageIsDenied) {
    asTechnician([&](EnterpriseAdminShell& frame) {
        // An absence shows only once a wait has run out, so this call sets its own limit of two
        // seconds.
        EXPECT_FALSE(enterprise_reach::sidebarShows(frame, kFacilitiesGroup, kPortalStudioEntry, std::chrono::seconds(2)));
        // Goes to the page by its id, past the sidebar: a missing entry alone would not show that
        // the page itself is refused.
        frame.state().navigateTo(QStringLiteral("enterprise.facilities.portal_studio"));
        QWidget* denied = enterprise_reach::shownDenialView(frame);
        ASSERT_NE(denied, nullptr);
        auto* code = denied->findChild<QLabel*>(QStringLiteral("enterpriseDeniedScreenCode"));
        ASSERT_NE(code, nullptr);
        EXPECT_TRUE(code->text().contains(QStringLiteral("facility_portal_studio"))) << code->text().toStdString();
        // findChild would also find a hidden page, so this shows that no studio page exists behind
        // the denial view.
        EXPECT_EQ(frame.findChild<FacilityPortalStudioEntryPage*>(), nullptr);
        testing::saveScreenshot(&frame, QStringLiteral("portal_studio"), QStringLiteral("reach_denied_technician"));
    });
}

}  // namespace
}  // namespace nuvra

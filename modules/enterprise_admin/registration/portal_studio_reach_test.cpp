// The facility portal studio reached as each demo account would, through the
// frame's sidebar, against the stand-in back end as its own process: the
// administrators open it from the facilities group in Arabic and English and
// their facility's portal loads; the laboratory technician has no such entry
// and the page id shows the denial view.

#include "modules/enterprise_admin/registration/enterprise_reach_test_support.h"
#include "modules/enterprise_admin/shell/enterprise_admin_shell.h"
#include "modules/facilities/integration/facilities_facade.h"
#include "modules/facilities/presentation/enterprise_facilities_registrar.h"
#include "modules/facilities/presentation/screens/facility_portal_studio_entry_page.h"
#include "modules/facilities/presentation/views/portal_studio_state.h"
#include "modules/facilities/services/facility_portal_facade_service.h"
#include "testing/screenshots.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using enterprise_reach::frameReady;
using enterprise_reach::visibleButton;
using facilities::FacilityPortalStudioEntryPage;
using testing::waitUntil;

const QString kFacilitiesGroup = QStringLiteral("enterpriseNavGroup:enterprise.facilities");
const QString kPortalStudioEntry = QStringLiteral("enterpriseNav:enterprise.facilities.portal_studio");

class PortalStudioReach : public enterprise_reach::StandInProcessTest {
protected:
    void SetUp() override {
        StandInProcessTest::SetUp();
        facilities::FacilitiesFacade::resetForTesting();
        facilities::FacilityPortalFacadeService::resetForTesting();
    }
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
        EnterpriseFacilitiesRegistrar::registerPages();
    }
};

TEST_F(PortalStudioReach, AdministratorsOpenTheStudioFromTheFacilitiesGroup) {
    forEachAdministrator([&](EnterpriseAdminShell& frame, const QString& language) {
        ASSERT_TRUE(enterprise_reach::sidebarShows(frame, kFacilitiesGroup, kPortalStudioEntry));
        visibleButton(&frame, kPortalStudioEntry)->click();
        FacilityPortalStudioEntryPage* page = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (page = frame.findChild<FacilityPortalStudioEntryPage*>()) != nullptr; }));
        ASSERT_TRUE(waitUntil([&] { return page->studio() && page->studio()->state().portal(); }, std::chrono::seconds(15)))
            << int(page->shownView()) << " " << page->selectedFacilityId().toStdString() << " "
            << (page->studio() ? page->studio()->state().loadError().value_or(QString()).toStdString()
                               : std::string("no studio"));
        EXPECT_FALSE(page->studio()->state().portal()->portalUuid.isEmpty());
        waitUntil([] { return false; }, std::chrono::milliseconds(200));
        testing::saveScreenshot(&frame, QStringLiteral("portal_studio"), QStringLiteral("reach_") + language);
        frame.close();
        waitForContext();
    });
}

TEST_F(PortalStudioReach, TheTechnicianHasNoEntryAndThePageIsDenied) {
    asTechnician([&](EnterpriseAdminShell& frame) {
        EXPECT_FALSE(enterprise_reach::sidebarShows(frame, kFacilitiesGroup, kPortalStudioEntry, std::chrono::seconds(2)));
        frame.state().navigateTo(QStringLiteral("enterprise.facilities.portal_studio"));
        QWidget* denied = enterprise_reach::shownDenialView(frame);
        ASSERT_NE(denied, nullptr);
        auto* code = denied->findChild<QLabel*>(QStringLiteral("enterpriseDeniedScreenCode"));
        ASSERT_NE(code, nullptr);
        EXPECT_TRUE(code->text().contains(QStringLiteral("facility_portal_studio"))) << code->text().toStdString();
        EXPECT_EQ(frame.findChild<FacilityPortalStudioEntryPage*>(), nullptr);
        testing::saveScreenshot(&frame, QStringLiteral("portal_studio"), QStringLiteral("reach_denied_technician"));
    });
}

}  // namespace
}  // namespace nuvra

// The demo administrator opens the applications registry and the composer
// from the frame's sidebar, against the in-process stand-in back end, and
// looks at every tab and dialog in Arabic and English.

#include "core/workspace/nuvra_application_sdk.h"
#include "core/workspace/screen_runtime_registry.h"
#include "modules/enterprise_admin/integration/enterprise_admin_facade.h"
#include "modules/enterprise_admin/registration/enterprise_admin_module.h"
#include "modules/enterprise_admin/registration/enterprise_reach_test_support.h"
#include "modules/enterprise_admin/security/presentation/applications/application_details_dialog.h"
#include "modules/enterprise_admin/security/presentation/applications/applications_registry_page.h"
#include "modules/enterprise_admin/security/presentation/applications/catalog_dialogs.h"
#include "modules/enterprise_admin/security/presentation/composer/application_composer_page.h"
#include "modules/enterprise_admin/shell/enterprise_admin_shell.h"
#include "modules/facilities/presentation/enterprise_facilities_registrar.h"
#include "platform/common/async.h"
#include "platform/localization/catalog_store.h"
#include "platform/navigation/nuvra_navigation_hierarchy_registry.h"
#include "platform/navigation/page_registry.h"
#include "platform/routing/module_route_registry.h"
#include "sandbox/applications/application_endpoints.h"
#include "sandbox/enterprise/enterprise_endpoints.h"
#include "sandbox/facilities/facility_endpoints.h"
#include "sandbox/facilities/facility_work_launch_endpoints.h"
#include "sandbox/home/home_endpoints.h"
#include "sandbox/identity/identity_endpoints.h"
#include "sandbox/sandbox_test_support.h"
#include "sandbox/security/security_endpoints.h"
#include "sandbox/signed_in_stand_in.h"
#include "testing/run_task.h"
#include "testing/screenshots.h"

#include <QAbstractButton>
#include <QMenu>
#include <QTabWidget>
#include <QTableView>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using enterprise_reach::visibleButton;
using testing::waitUntil;

const QString kArea = QStringLiteral("enterprise_apps");

// The endpoint groups go to the base class, which has to be constructed before the body runs; the
// facility pages are then added to the registries on top of what the base set up.
struct ApplicationsStandIn : enterprise_reach::SignedInFrameStandIn {
    ApplicationsStandIn()
        : SignedInFrameStandIn({sandbox::registerIdentityEndpoints, sandbox::registerHomeEndpoints,
                                sandbox::registerEnterpriseEndpoints, sandbox::registerSecurityEndpoints,
                                sandbox::registerFacilityEndpoints, sandbox::registerFacilityWorkLaunchEndpoints,
                                sandbox::registerApplicationEndpoints}) {
        EnterpriseFacilitiesRegistrar::registerPages();
    }
    // The last calls a page started settle before the registries go.
    ~ApplicationsStandIn() {
        // The condition is never true, so this spends the whole 100 ms; the wait happens in the
        // derived destructor because the base class, and what it holds, is destroyed only after
        // this body has ended.
        waitUntil([] { return false; }, std::chrono::milliseconds(100));
    }
};

// Clicks the sidebar entry (unfolding its group when needed) and waits for
// the page of type `Page` it shows.
template <typename Page>
Page* openFromSidebar(EnterpriseAdminShell& frame, const char* group, const char* pageId) {
    // Sidebar buttons are found by object name, which is a fixed prefix followed by the page id:
    // enterprise.studios.apps becomes enterpriseNav:enterprise.studios.apps.
    const QString entry = QStringLiteral("enterpriseNav:") + QLatin1String(pageId);
    // A missing entry ends in a null result instead of a click on nothing, so the caller's
    // ASSERT_NE reports it.
    if (!enterprise_reach::sidebarShows(frame, QStringLiteral("enterpriseNavGroup:") + QLatin1String(group), entry))
        return nullptr;
    visibleButton(&frame, entry)->click();
    Page* page = nullptr;
    // The page is looked up again on each try, because it may not exist yet when the click
    // returns. The assignment inside the condition is what hands the pointer to the return below.
    waitUntil([&] { return (page = frame.findChild<Page*>()) && page->isVisible(); }, std::chrono::seconds(10));
    return page;
}

// A fixed pause of 300 ms, as the condition never holds. It is used before screenshots, where
// there is no single state to wait for.
void settleLayout() {
    waitUntil([] { return false; }, std::chrono::milliseconds(300));
}

// Finds a dialog by its C++ type among all descendants of the window, so the dialog has to be
// parented somewhere below it. Visibility is part of the condition because a dialog object can
// exist before it is shown.
template <typename Dialog>
Dialog* openedDialog(const QWidget* window) {
    Dialog* dialog = nullptr;
    waitUntil([&] { return (dialog = window->findChild<Dialog*>()) && dialog->isVisible(); });
    return dialog;
}

// For dialogs that fetch their content after opening: being visible is not enough for a useful
// picture, so this waits for loading to end and then for the layout.
template <typename Dialog>
void waitLoaded(Dialog* dialog) {
    waitUntil([&] { return !dialog->isLoading(); });
    settleLayout();
}

TEST(ApplicationsRegistryFromTheSidebar, TheDemoAdministratorSeesEveryTabAndDialog) {
    ApplicationsStandIn standIn;
    EnterpriseAdminShell frame{EnterpriseAdminShellParams{}};
    frame.resize(1440, 900);
    frame.show();
    auto* page = openFromSidebar<ApplicationsRegistryPage>(frame, "enterprise.assets", "enterprise.assets.applications");
    ASSERT_NE(page, nullptr);
    // The counts below are read once, without waiting, so loading has to be over first.
    ASSERT_TRUE(waitUntil([&] { return !page->isLoading(); }, std::chrono::seconds(10)));
    EXPECT_EQ(page->totalCount(), 6);
    EXPECT_EQ(page->summary().total, 6);
    EXPECT_FALSE(page->platformFamilies().empty());
    // At a width of 1440 the registry uses its table; the end of this test narrows the frame to
    // get cards.
    EXPECT_EQ(page->results(), ApplicationsRegistryPage::Results::table);
    settleLayout();

    // Arabic comes second and so stays active after the loop, which is why the screenshots taken
    // further down carry the suffix ar.
    for (const QString& language : {QStringLiteral("en"), QStringLiteral("ar")}) {
        enterprise_reach::switchLanguage(language);
        // Lets pending events from the language switch run before the tabs are touched.
        QCoreApplication::processEvents();
        page->tabs()->setCurrentIndex(0);
        settleLayout();
        testing::saveScreenshot(&frame, kArea, QStringLiteral("registry_table_") + language);
        page->tabs()->setCurrentIndex(1);
        settleLayout();
        testing::saveScreenshot(&frame, kArea, QStringLiteral("registry_catalog_tab_") + language);
        page->tabs()->setCurrentIndex(2);
        settleLayout();
        testing::saveScreenshot(&frame, kArea, QStringLiteral("registry_platform_core_") + language);
        // Back to the table tab, so that the menu and the dialogs open over the same view in both
        // passes.
        page->tabs()->setCurrentIndex(0);

        // Taken as a copy, so the menu and the dialogs below keep their own record even if the
        // page replaces its list in the meantime.
        const ApplicationRegistryDTO lab = *std::find_if(page->applications().begin(), page->applications().end(),
                                                         [](const auto& a) { return a.code == QLatin1String("laboratory"); });
        QMenu* menu = page->buildActionMenu(lab, page);
        // popup returns at once, whereas exec would block the test until someone closed the menu.
        menu->popup(page->mapToGlobal(QPoint(page->width() / 2, 300)));
        settleLayout();
        testing::saveScreenshot(menu, kArea, QStringLiteral("registry_menu_") + language);
        menu->close();
        // Closing only hides the menu. Deleting it here also takes it out of the page's children,
        // so the second language starts without a leftover.
        delete menu;

        // The task is started without being awaited, so that the test itself can go on to find the
        // dialog, take its picture and close it. The other dialogs below are driven the same way.
        fireAndForget(page->showApplicationDetails(lab));
        auto* details = openedDialog<ApplicationDetailsDialog>(&frame);
        ASSERT_NE(details, nullptr);
        waitLoaded(details);
        testing::saveScreenshot(details, kArea, QStringLiteral("details_dialog_") + language);
        details->reject();

        fireAndForget(page->showPlatformCatalogDialog());
        auto* catalog = openedDialog<PlatformCatalogModal>(&frame);
        ASSERT_NE(catalog, nullptr);
        waitLoaded(catalog);
        testing::saveScreenshot(catalog, kArea, QStringLiteral("platform_catalog_dialog_") + language);
        catalog->reject();

        fireAndForget(page->showStudioCatalogDialog());
        auto* studio = openedDialog<StudioCatalogModal>(&frame);
        ASSERT_NE(studio, nullptr);
        waitLoaded(studio);
        testing::saveScreenshot(studio, kArea, QStringLiteral("studio_catalog_dialog_") + language);
        studio->reject();

        fireAndForget(page->showAddApplicationChoiceDialog());
        // QDialog matches dialogs of every kind, so this search relies on the dialogs rejected
        // above no longer turning up first. The same holds for the suspend dialog below.
        auto* choice = openedDialog<QDialog>(&frame);
        ASSERT_NE(choice, nullptr);
        settleLayout();
        testing::saveScreenshot(choice, kArea, QStringLiteral("add_choice_dialog_") + language);
        choice->reject();

        fireAndForget(page->suspendApplication(lab));
        auto* reason = openedDialog<QDialog>(&frame);
        ASSERT_NE(reason, nullptr);
        settleLayout();
        testing::saveScreenshot(reason, kArea, QStringLiteral("suspend_dialog_") + language);
        // The dialog is rejected, not accepted, as the same application is used again in the next
        // language.
        reason->reject();
        settleLayout();
    }

    // The narrow layout shows cards.
    frame.resize(900, 900);
    // The switch from table to cards follows the resize with some delay, so it is waited for
    // instead of read once.
    ASSERT_TRUE(waitUntil([&] { return page->results() == ApplicationsRegistryPage::Results::cards; }));
    settleLayout();
    testing::saveScreenshot(&frame, kArea, QStringLiteral("registry_cards_ar"));
    frame.resize(1440, 900);
    settleLayout();

    // "assign" opens the facility applications page in the frame.
    page->openFacilityAssignments();
    // Checks the frame's own navigation state, not the widget, so it proves that the request went
    // through the shell.
    ASSERT_TRUE(waitUntil([&] { return frame.state().activePageId() == QLatin1String("enterprise.facility.applications"); }));
    settleLayout();
    testing::saveScreenshot(&frame, kArea, QStringLiteral("assign_opens_facility_applications_ar"));
}

TEST(ApplicationComposerFromTheSidebar, TheDemoAdministratorWalksTheStepsAndPreviews) {
    ApplicationsStandIn standIn;
    EnterpriseAdminShell frame{EnterpriseAdminShellParams{}};
    frame.resize(1440, 900);
    frame.show();
    // The language is set before the page is opened, so the composer is built in Arabic from the
    // start.
    enterprise_reach::switchLanguage(QStringLiteral("ar"));
    QCoreApplication::processEvents();
    auto* page = openFromSidebar<ApplicationComposerPage>(frame, "enterprise.studios", "enterprise.studios.apps");
    ASSERT_NE(page, nullptr);
    // The composition is filled from the loaded screens, so the expectations below only make sense
    // once loading is over.
    ASSERT_TRUE(waitUntil([&] { return !page->screensLoading(); }, std::chrono::seconds(10)));
    // The stand-in's screens seed both initial workspaces.
    EXPECT_FALSE(page->composition().serverScreens.empty());
    EXPECT_FALSE(page->composition().workspaces[0]["screen_codes"].empty());
    EXPECT_FALSE(page->composition().workspaces[1]["screen_codes"].empty());
    for (int step = 0; step < ApplicationComposerPage::kStepCount; ++step) {
        page->setCurrentStep(step);
        settleLayout();
        // Steps count from zero in code and from one in file names: step 0 is saved as
        // composer_step_1_ar.
        testing::saveScreenshot(&frame, kArea, QStringLiteral("composer_step_%1_ar").arg(step + 1));
    }
    // Started without awaiting, like the registry's dialogs, since the test has to close the
    // preview itself.
    fireAndForget(page->showManifestPreviewDialog());
    auto* preview = openedDialog<QDialog>(&frame);
    ASSERT_NE(preview, nullptr);
    settleLayout();
    testing::saveScreenshot(preview, kArea, QStringLiteral("composer_manifest_preview"));
    preview->reject();
    // Switches while the page is open, so the last picture shows an existing page taking on the
    // new language, not one freshly built in English.
    enterprise_reach::switchLanguage(QStringLiteral("en"));
    QCoreApplication::processEvents();
    page->setCurrentStep(0);
    settleLayout();
    testing::saveScreenshot(&frame, kArea, QStringLiteral("composer_step_1_en"));
}

}  // namespace
}  // namespace nuvra

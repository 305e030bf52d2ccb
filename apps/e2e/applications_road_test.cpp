// The applications registry's road through the compiled application against
// the stand-in back end: the demo administrator registers a definition from
// the platform catalogue dialog, suspends it with a reason and watches the
// tiles change, and is refused unregistering an application still assigned
// to facilities.

#include "apps/e2e/road_fixture.h"
#include "modules/enterprise_admin/security/presentation/applications/applications_registry_page.h"
#include "modules/enterprise_admin/security/presentation/applications/catalog_dialogs.h"

#include <QToolButton>

namespace {

using namespace nuvra::e2e;
using nuvra::ApplicationsRegistryPage;
using nuvra::PlatformCatalogModal;

// Adds what the road needs to find widgets by object name and work the page through them. The
// lookups poll until a deadline and give null or false when nothing turned up, so callers check
// the result before going on.
class ApplicationsRoad : public RoadFixture {
protected:
    ApplicationsRegistryPage* registryPage() {
        ApplicationsRegistryPage* page = nullptr;
        // Looks the page up again on each try, since it may not exist yet when the wait begins.
        waitUntil([&] { return (page = root()->findChild<ApplicationsRegistryPage*>()) && !page->isLoading(); }, 20s);
        return page;
    }
    // Cards are read by position: in the test below, 0 is the total, 3 the active and 4 the
    // inactive applications.
    QString tile(ApplicationsRegistryPage* page, int index) { return page->kpiCard(index)->params().value; }

    // Opens the action menu of the application's row and triggers `entry`.
    bool chooseFromRowMenu(const QString& code, const char* entry) {
        auto* button = waitFor<QToolButton>(("appMenu:" + code.toLatin1()).constData(), 10s);
        if (button == nullptr || button->menu() == nullptr) return false;
        // The action is triggered directly, without opening the menu. False means that no button
        // with a menu turned up, or that its menu has no such entry.
        for (QAction* action : button->menu()->actions()) {
            if (action->objectName() == QLatin1String(entry)) {
                action->trigger();
                return true;
            }
        }
        return false;
    }

    // Waits up to 10 s for a visible dialog with this object name, else gives null. The search
    // covers the whole window, not just the root view, and passes over hidden dialogs because a
    // closed one may still be a child of the window.
    template <typename T = QDialog>
    T* openDialogNamed(const char* name) {
        T* dialog = nullptr;
        waitUntil(
            [&] {
                for (T* candidate : root()->window()->findChildren<T*>(QLatin1String(name))) {
                    if (candidate->isVisible()) dialog = candidate;
                }
                return dialog != nullptr;
            },
            10s);
        return dialog;
    }
};

TEST_F(ApplicationsRoad, TheAdministratorRegistersSuspendsAndIsRefusedUnregisteringAnAssignedApplication) {
    QPointer<QWidget> frame = openEnterpriseFrameAsAdministrator();
    ASSERT_NE(frame, nullptr);
    openFrameEntry(QStringLiteral("enterprise.assets"), QStringLiteral("enterprise.assets.applications"));
    // A fatal assertion in a helper returns from the helper alone, so the test has to stop itself.
    if (HasFatalFailure()) return;
    ApplicationsRegistryPage* page = registryPage();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->totalCount(), 6);
    const int activeBefore = tile(page, 3).toInt();
    screenshot("apps_01_registry");

    // Register a definition from the platform catalogue dialog.
    auto* add = waitFor<QAbstractButton>("appRegistryAdd");
    ASSERT_NE(add, nullptr);
    add->click();
    QDialog* choice = openDialogNamed("appAddChoiceDialog");
    ASSERT_NE(choice, nullptr);
    screenshotOf(choice, "apps_02_add_choice");
    auto* platform = choice->findChild<QAbstractButton*>(QStringLiteral("appChoicePlatform"));
    ASSERT_NE(platform, nullptr);
    platform->click();
    auto* catalog = openDialogNamed<PlatformCatalogModal>("PlatformCatalogModal");
    ASSERT_NE(catalog, nullptr);
    ASSERT_TRUE(waitUntil([&] { return !catalog->isLoading(); }, 10s));
    QPointer<QAbstractButton> registerButton =
        catalog->findChild<QAbstractButton*>(QStringLiteral("catalogRegister:laboratory.engineering"));
    ASSERT_NE(registerButton, nullptr);
    screenshotOf(catalog, "apps_03_platform_catalog");
    QTest::mouseClick(registerButton, Qt::LeftButton, {}, registerButton->rect().center());
    // Closing may delete the dialog, so it is watched through a QPointer: gone and hidden both
    // count as closed.
    QPointer<PlatformCatalogModal> closing(catalog);
    ASSERT_TRUE(waitUntil([&] { return closing.isNull() || !closing->isVisible(); }, 10s));
    // One more than the six at the start, and checked after loading so the tiles below are read
    // from the new list.
    ASSERT_TRUE(waitUntil([&] { return !page->isLoading() && page->totalCount() == 7; }, 10s));
    EXPECT_EQ(tile(page, 0), QStringLiteral("7"));
    EXPECT_EQ(tile(page, 3).toInt(), activeBefore + 1);
    screenshot("apps_04_registered");

    // Suspend it with a reason: the active tile goes down, the inactive one up.
    const int inactiveBefore = tile(page, 4).toInt();
    ASSERT_TRUE(chooseFromRowMenu(QStringLiteral("laboratory.engineering"), "suspend"));
    QDialog* reason = openDialogNamed("appReasonDialog");
    ASSERT_NE(reason, nullptr);
    type(reason->findChild<QLineEdit*>(QStringLiteral("appReasonField")), QStringLiteral("Calibration audit"));
    screenshotOf(reason, "apps_05_suspend_reason");
    reason->findChild<QAbstractButton*>(QStringLiteral("appReasonConfirm"))->click();
    ASSERT_TRUE(waitUntil(
        [&] {
            // The list is searched afresh on each try and not while loading, so what counts is the
            // state that came back after the suspension.
            if (page->isLoading()) return false;
            for (const auto& app : page->applications()) {
                if (app.code == QLatin1String("laboratory.engineering")) return app.isSuspended();
            }
            return false;
        },
        10s));
    // Registering added one and suspending took it away, so the count is back where it began.
    EXPECT_EQ(tile(page, 3).toInt(), activeBefore);
    EXPECT_EQ(tile(page, 4).toInt(), inactiveBefore + 1);
    screenshot("apps_06_suspended");

    // The laboratory is still assigned to three facilities: unregistering is refused.
    ASSERT_TRUE(chooseFromRowMenu(QStringLiteral("laboratory"), "unregister"));
    QDialog* refused = openDialogNamed("appCannotUnregisterDialog");
    ASSERT_NE(refused, nullptr);
    auto* message = refused->findChild<QLabel*>(QStringLiteral("appCannotUnregisterMessage"));
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(message->text().contains(QStringLiteral("3")));
    screenshotOf(refused, "apps_07_cannot_unregister");
    refused->findChild<QAbstractButton*>(QStringLiteral("appCannotUnregisterClose"))->click();
    // Nothing is expected to change, so there is no condition to wait for; the pause gives a wrong
    // removal time to show in the list.
    QTest::qWait(300);
    EXPECT_EQ(page->totalCount(), 7);
    bool stillThere = false;
    for (const auto& app : page->applications()) stillThere |= app.code == QLatin1String("laboratory");
    EXPECT_TRUE(stillThere);
}

}  // namespace

// The task management console reached as each demo account would, through
// the frame's sidebar, against the stand-in back end as its own process: the
// administrator opens it and sees Central Laboratory's tasks and automation;
// its routing tab lists the laboratory's queues and policies and, for another facility, that
// facility's own; a policy over a group with nobody to pick is refused with
// its reason in the interface language; the laboratory technician gets the
// denial view.

#include "modules/enterprise_admin/registration/enterprise_reach_test_support.h"
#include "modules/enterprise_admin/shell/enterprise_admin_shell.h"
#include "platform/common/async.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/toggles/nuvra_switch.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/tasks/admin/presentation/task_management_admin_page.h"
#include "platform/tasks/admin/presentation/task_management_task_tab.h"
#include "platform/tasks/admin/presentation/task_routing_admin_page.h"
#include "platform/tasks/admin/presentation/task_routing_policy_dialog.h"
#include "sandbox/sandbox_test_support.h"
#include "sandbox/work_groups/work_group_demo_data.h"
#include "testing/demo_account_ids.h"
#include "testing/screenshots.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <algorithm>

namespace nuvra {
namespace {

using enterprise_reach::frameReady;
using enterprise_reach::shownPage;
using enterprise_reach::visibleButton;
using testing::waitUntil;

// Both are object names of sidebar widgets. openConsole passes the pair when it checks that the
// entry is shown, then looks up the entry alone to click it.
const QString kAssetsGroup = QStringLiteral("enterpriseNavGroup:enterprise.assets");
const QString kTaskManagementEntry = QStringLiteral("enterpriseNav:enterprise.tasks.management");

// The opening steps build on each other: openLaboratoryRouting calls openRoutingTab, which calls
// openConsole. They return void because a fatal ASSERT_ can only be used in a void function, so
// the pages they find go out through reference parameters. A fatal failure ends only the helper it
// happened in, which is why each caller asks HasFatalFailure before it touches the page.
class TaskManagementReach : public enterprise_reach::StandInProcessTest {
protected:
    // Each test that uses this calls it before it builds the frame, so the frame starts with the
    // administrator already signed in. The directory's loader is static and would otherwise carry
    // over from one test to the next in the same process.
    void signInAdministrator() {
        // No facility list left behind by another test: the console works in the context's scope.
        design::NuvraFacilityDirectory::setLoader({});
        signInProgram(testing::demo_ids::emails::administrator, testing::demo_ids::users::administrator);
    }
    // From the sidebar, as the administrator would.
    static void openConsole(EnterpriseAdminShell& frame, TaskManagementAdminPage*& console) {
        ASSERT_TRUE(frameReady(frame));
        ASSERT_TRUE(enterprise_reach::sidebarShows(frame, kAssetsGroup, kTaskManagementEntry));
        // The button is dereferenced at once, which relies on the sidebar assertion above having
        // found the entry.
        visibleButton(&frame, kTaskManagementEntry)->click();
        // The page appears some time after the click, so the frame is asked again on each poll and
        // the answer is kept in the caller's pointer. On a timeout that pointer is null and the
        // failure is fatal.
        ASSERT_TRUE(waitUntil([&] { return (console = shownPage<TaskManagementAdminPage>(frame)) != nullptr; },
                              std::chrono::seconds(10)));
    }
    // The console loaded, on its routing tab.
    static void openRoutingTab(EnterpriseAdminShell& frame, TaskManagementAdminPage*& console) {
        openConsole(frame, console);
        // Without this check a console that never opened would be dereferenced as null on the next
        // line. The leading :: picks googletest's namespace rather than the program's own testing
        // helpers.
        if (::testing::Test::HasFatalFailure()) return;
        ASSERT_TRUE(waitUntil([&] { return !console->isLoading(); }, std::chrono::seconds(15)));
        // Index 2 is the routing tab. The facility test below holds widget(2) against the routing
        // page, so a change in the tab order has to be followed in both places.
        console->tabs()->setCurrentIndex(2);
    }
    // The routing tab with Central Laboratory chosen, loaded.
    static void openLaboratoryRouting(EnterpriseAdminShell& frame, TaskManagementAdminPage*& console,
                                      TaskRoutingAdminPage*& routing) {
        openRoutingTab(frame, console);
        if (::testing::Test::HasFatalFailure()) return;
        // The same id fills both fields of the facility; the page's key is built from it.
        console->selectFacility({testing::demo_ids::laboratory, testing::demo_ids::laboratory});
        ASSERT_TRUE(waitUntil(
            [&] {
                routing = console->routingPage();
                // Choosing a facility puts a new routing page in place, so the pointer is read
                // again on every poll. The key tells the pages apart: the one for the whole
                // organization has the bare "routing_", the one wanted here has the laboratory's
                // id after it.
                return routing && routing->key() == QStringLiteral("routing_") + testing::demo_ids::laboratory &&
                       !routing->isLoading();
            },
            std::chrono::seconds(15)));
    }
};

TEST_F(TaskManagementReach, TheAdministratorOpensTheConsoleFromTheSidebar) {
    signInAdministrator();
    if (HasFatalFailure()) return;
    EnterpriseAdminShell frame{EnterpriseAdminShellParams{}};
    TaskManagementAdminPage* console = nullptr;
    openConsole(frame, console);
    if (HasFatalFailure()) return;
    // The task count is part of the condition because a console that has stopped loading may still
    // have nothing to show, for instance after an error. When the wait fails, the message gives
    // the error if there is one, and otherwise the loading flag and the count reached.
    ASSERT_TRUE(
        waitUntil([&] { return !console->isLoading() && console->snapshot().tasks.size() > 40; }, std::chrono::seconds(15)))
        << (console->error() ? console->error()->toStdString()
                             : "loading " + std::to_string(console->isLoading()) + ", tasks " +
                                   std::to_string(console->snapshot().tasks.size()));
    EXPECT_FALSE(console->error().has_value());
    EXPECT_EQ(console->snapshot().templates.size(), 2u);
    EXPECT_EQ(console->snapshot().recurrenceRules.size(), 1u);
    console->tabs()->setCurrentIndex(1);
    // The task tab divides its list into pages itself, so its page count is waited for separately,
    // after the console has loaded.
    ASSERT_TRUE(waitUntil([&] { return console->taskTab()->page().pages == 3; }, std::chrono::seconds(5)));
    testing::saveScreenshot(&frame, QStringLiteral("tasks/admin"), QStringLiteral("reach_admin_tasks"));
}

// The codes are checked for presence and for absence, so a filter that lets everything through
// fails as surely as one that lets nothing through. The order matters: the unscoped lists come
// first and show that the codes missing later do exist.
TEST_F(TaskManagementReach, TheRoutingTabFollowsTheChosenFacility) {
    signInAdministrator();
    if (HasFatalFailure()) return;
    EnterpriseAdminShell frame{EnterpriseAdminShellParams{}};
    TaskManagementAdminPage* console = nullptr;
    openRoutingTab(frame, console);
    if (HasFatalFailure()) return;
    // Takes the accessor as an argument so that queues and policies can share it. The result is
    // only searched with contains, so the order of the lists does not matter.
    const auto codes = [](const auto& entries, auto code) {
        QStringList found;
        for (const auto& entry : entries) found << code(entry);
        return found;
    };
    const auto queueCode = [](const TaskQueueModel& q) { return q.queueCode; };
    const auto policyCode = [](const TaskRoutingPolicyModel& p) { return p.policyCode; };
    // A new page for the facility picked, with that facility's lists; the
    // one before leaves the console.
    const auto pick = [&](const QString& facility) -> TaskRoutingAdminPage* {
        // A QPointer turns null when its page is destroyed, so the comparisons below never use a
        // dangling address. Whether the old page still exists or not, indexOf must answer -1.
        QPointer<TaskRoutingAdminPage> before = console->routingPage();
        console->selectFacility({facility, facility});
        TaskRoutingAdminPage* after = nullptr;
        const bool loaded = waitUntil(
            [&] {
                // The page has to differ from the one before. The old page has already loaded, so
                // without that comparison the wait could end on it and the checks would read the
                // previous facility's lists.
                after = console->routingPage();
                return !console->isLoading() && after != before.data() && !after->isLoading();
            },
            std::chrono::seconds(15));
        EXPECT_TRUE(loaded);
        EXPECT_EQ(after->key(), QStringLiteral("routing_") + facility);
        EXPECT_EQ(console->tabs()->indexOf(before), -1);
        // The new page takes the old one's place at index 2 and stays the current tab, so choosing
        // a facility does not throw the administrator back to another tab.
        EXPECT_EQ(console->tabs()->widget(2), after);
        EXPECT_EQ(console->tabs()->currentWidget(), after);
        EXPECT_FALSE(after->error().has_value());
        return after;
    };

    // Without a facility in the context: every queue and policy of the organization.
    TaskRoutingAdminPage* whole = console->routingPage();
    ASSERT_NE(whole, nullptr);
    // With no facility chosen nothing follows the prefix, so the key is the bare "routing_".
    EXPECT_EQ(whole->key(), QStringLiteral("routing_"));
    ASSERT_TRUE(waitUntil([&] { return !whole->isLoading(); }, std::chrono::seconds(15)));
    ASSERT_FALSE(whole->error().has_value()) << whole->error()->toStdString();
    // LAB-RECEPTION and TENANT-DESK are both here; the laboratory's page below keeps the first and
    // drops the second. The streamed code names the one missing when a check fails.
    for (const char* code : {"LAB-RECEPTION", "TENANT-DESK", "ORG-INTAKE"})
        EXPECT_TRUE(codes(whole->queues(), queueCode).contains(QLatin1String(code))) << code;

    TaskRoutingAdminPage* laboratory = pick(testing::demo_ids::laboratory);
    EXPECT_TRUE(codes(laboratory->queues(), queueCode).contains(QStringLiteral("LAB-RECEPTION")));
    EXPECT_FALSE(codes(laboratory->queues(), queueCode).contains(QStringLiteral("TENANT-DESK")));
    EXPECT_TRUE(codes(laboratory->policies(), policyCode).contains(QStringLiteral("LAB-TESTS-TO-TECHNICIAN")));
    EXPECT_FALSE(codes(laboratory->policies(), policyCode).contains(QStringLiteral("ORG-TESTS-ROTATION")));
    // Each policy in the list must have exactly one line drawn for it.
    EXPECT_EQ(laboratory->policyLines().size(), int(laboratory->policies().size()));
    testing::saveScreenshot(&frame, QStringLiteral("tasks/routing"), QStringLiteral("reach_admin_routing"));

    TaskRoutingAdminPage* education = pick(testing::demo_ids::education);
    // Only absences are checked for this facility. An empty list left by a failed load would
    // satisfy them, but pick has already expected a finished load without an error.
    EXPECT_FALSE(codes(education->queues(), queueCode).contains(QStringLiteral("LAB-RECEPTION")));
    EXPECT_FALSE(codes(education->policies(), policyCode).contains(QStringLiteral("LAB-TESTS-TO-TECHNICIAN")));
}

TEST_F(TaskManagementReach, APolicyOverAGroupWithNobodyToPickIsRefusedWithItsReason) {
    signInAdministrator();
    if (HasFatalFailure()) return;
    // Set before the frame is built, so that the frame and the dialog it opens start out in
    // Arabic.
    enterprise_test::useLanguage(QStringLiteral("ar"));
    EnterpriseAdminShell frame{EnterpriseAdminShellParams{}};
    TaskManagementAdminPage* console = nullptr;
    TaskRoutingAdminPage* routing = nullptr;
    openLaboratoryRouting(frame, console, routing);
    if (HasFatalFailure()) return;
    // Started without waiting for its end, because the test has to fill in the dialog while this
    // task is still open.
    fireAndForget(routing->createPolicy());
    TaskRoutingPolicyDialog* dialog = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        // The dialog is a window of its own, so it is looked for among the top-level widgets and
        // not under the frame. Asking for visibility passes over a dialog that exists but is not
        // on screen.
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* shown = qobject_cast<TaskRoutingPolicyDialog*>(top); shown && shown->isVisible()) dialog = shown;
        }
        return dialog != nullptr;
    }));
    QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("routing_policy_code")), QStringLiteral("NIGHT-TURNS"));
    QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("routing_policy_name")), QStringLiteral("Night turns"));
    dialog->chooseStrategy(QStringLiteral("ROUND_ROBIN"));
    // Round robin gives tasks to a group's members in turn, so it needs somebody to pick. This
    // group has nobody, and that pairing is what brings the refusal.
    dialog->selectTarget(testing::demo_ids::nightShift);
    // Runs the submission to its end, so the banner can be read straight afterwards without
    // polling.
    testing::runTask(dialog->submit());
    const QString reason = PlatformLocalizationEngine::translate(u"taskRoutingGroupHasNobodyToPick");
    // A key without a translation would come back as the key itself, and the banner comparison
    // could then pass on the raw key. This rules that out.
    ASSERT_NE(reason, QStringLiteral("taskRoutingGroupHasNobodyToPick"));
    EXPECT_EQ(dialog->bannerText(), reason);
    // A refusal leaves the dialog open with nothing created, so the administrator can choose
    // another group and submit again.
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->created());
    testing::saveScreenshot(dialog, QStringLiteral("tasks/routing"), QStringLiteral("reach_policy_group_without_members_ar"));
    dialog->reject();
    // Read again: no such policy was kept.
    testing::runTask(routing->load());
    for (const TaskRoutingPolicyModel& policy : routing->policies()) EXPECT_NE(policy.policyCode, QStringLiteral("NIGHT-TURNS"));
}

TEST_F(TaskManagementReach, APolicySwitchedBackOnOverAGroupThatHasEmptiedIsRefusedWithItsReason) {
    signInAdministrator();
    if (HasFatalFailure()) return;
    enterprise_test::useLanguage(QStringLiteral("ar"));
    EnterpriseAdminShell frame{EnterpriseAdminShellParams{}};
    frame.resize(1280, 800);
    frame.show();
    // Switching a policy from its row has no dialog with a banner, so the refusal comes as a toast
    // and the frame needs a host for it. The frame is given as parent and owns the host.
    new design::NuvraToastHost(&frame);
    TaskManagementAdminPage* console = nullptr;
    TaskRoutingAdminPage* routing = nullptr;
    openLaboratoryRouting(frame, console, routing);
    if (HasFatalFailure()) return;
    // A policy that hands the laboratory's tasks to the collection team in turn, switched off for now.
    const TaskRoutingPolicyModel policy =
        testing::runTask(routing->service()->createRoutingPolicy({.name = QStringLiteral("Collection turns"),
                                                                  .policyCode = QStringLiteral("COLLECTION-TURNS"),
                                                                  .scopeType = QStringLiteral("FACILITY"),
                                                                  .scopeUuid = testing::demo_ids::laboratory,
                                                                  .strategy = QStringLiteral("ROUND_ROBIN"),
                                                                  .targetAssigneeType = QStringLiteral("WORK_GROUP"),
                                                                  .targetAssigneeUuid = sandbox::workgroupdemo::collectionTeamId,
                                                                  .tenantId = testing::demo_ids::tenant}));
    // The policy has to be created before the suspension below: at this point the team still has a
    // member to pick, and an emptied group would be refused right here.
    ASSERT_FALSE(policy.uuid.isEmpty());
    // Goes through the page rather than the service, so the row's switch follows. The local policy
    // keeps the values it was created with; after this only its uuid is used.
    testing::runTask(routing->setPolicyActive(policy, false));
    // Meanwhile the team's only active member with an account is suspended.
    sandbox::testsupport::HttpClient http(quint16(QUrl(standIn.origin()).port()));
    http.setHeader("Authorization", "Bearer " + token.toUtf8());
    http.setHeader("X-Tenant-Id", testing::demo_ids::tenant.toUtf8());
    http.setHeader("X-Organization-Id", testing::demo_ids::organization.toUtf8());
    const auto suspended = http.post(
        QStringLiteral("/api/v1/work-groups/memberships/") + sandbox::workgroupdemo::technicianMembershipId + "/suspend/",
        Json::object());
    // If the suspension had failed, the team would still have its member and the switch could
    // rightly succeed, so the test stops here.
    ASSERT_EQ(suspended.status, 200) << suspended.body.toStdString();

    // The administrator switches the policy back on from its row on the policies tab.
    routing->tabs()->setCurrentIndex(1);
    auto* toggle = routing->findChild<design::NuvraSwitch*>(QStringLiteral("routing_policy_active_COLLECTION-TURNS"));
    ASSERT_NE(toggle, nullptr);
    // findChild also returns widgets on tabs that are not showing, so visibility is checked apart.
    // The unchecked state confirms that the earlier switching off reached the row.
    ASSERT_TRUE(toggle->isVisible());
    ASSERT_FALSE(toggle->isChecked());
    toggle->click();
    // The click only starts the change. The toast and the switch are read once the page is no
    // longer busy.
    ASSERT_TRUE(waitUntil([&] { return !routing->isBusy(); }, std::chrono::seconds(10)));
    design::NuvraToastHost* toasts = design::NuvraToastHost::of(routing);
    ASSERT_NE(toasts, nullptr);
    ASSERT_NE(toasts->current(), nullptr);
    EXPECT_EQ(toasts->current()->type(), design::NuvraSnackBarType::error);
    const QString reason = PlatformLocalizationEngine::translate(u"taskRoutingGroupHasNobodyToPick");
    ASSERT_NE(reason, QStringLiteral("taskRoutingGroupHasNobodyToPick"));
    EXPECT_TRUE(toasts->current()->message().contains(reason)) << toasts->current()->message().toStdString();
    // The switch must show the stored state and not the click: a refused change leaves it off.
    EXPECT_FALSE(toggle->isChecked());
    testing::saveScreenshot(&frame, QStringLiteral("tasks/routing"),
                            QStringLiteral("reach_policy_switched_on_over_emptied_group_ar"));
    // Read again: the policy stays off.
    testing::runTask(routing->load());
    const auto& stored = routing->policies();
    const auto found = std::find_if(stored.begin(), stored.end(), [&](const auto& p) { return p.uuid == policy.uuid; });
    // A policy that had dropped out of the list could not be seen as switched off, so it has to be
    // found first.
    ASSERT_NE(found, stored.end());
    EXPECT_FALSE(found->isActive);
}

TEST_F(TaskManagementReach, TheTechnicianGetsTheDenialView) {
    asTechnician([&](EnterpriseAdminShell& frame) {
        // Goes by route instead of through the sidebar, so the page itself has to refuse, whether
        // or not an entry is offered.
        frame.state().navigateTo(QStringLiteral("enterprise.tasks.management"));
        QWidget* denied = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            // Cleared on every poll, so a screen that was visible earlier and has since been
            // hidden does not count.
            denied = nullptr;
            for (QWidget* shown : frame.findChildren<QWidget*>(QStringLiteral("EnterpriseAccessDeniedScreen"))) {
                if (shown->isVisible()) denied = shown;
            }
            return denied != nullptr;
        }));
        auto* code = denied->findChild<QLabel*>(QStringLiteral("enterpriseDeniedScreenCode"));
        ASSERT_NE(code, nullptr);
        EXPECT_TRUE(code->text().contains(QStringLiteral("platform.task_management")));
        // Checked only after the denial is on screen, so the null means the console was withheld
        // and not merely that it had yet to open.
        EXPECT_EQ(shownPage<TaskManagementAdminPage>(frame), nullptr);
    });
}

}  // namespace
}  // namespace nuvra

// The console's routing tab against the stand-in run as its own process,
// as the demo administrator at the laboratory: every policy names the person
// or group it routes to, the demo's policy over the technician and one saved
// from the dialog alike, and no line shows an id.

#include "platform/design_system/components/facility/nuvra_facility_directory.h"
#include "platform/design_system/components/lookup/nuvra_lookup_field_registry.h"
#include "platform/design_system/components/selection/nuvra_segmented_control.h"
#include "platform/tasks/admin/presentation/task_admin_widget_test_support.h"
#include "platform/tasks/admin/presentation/task_management_admin_page.h"
#include "platform/tasks/admin/presentation/task_routing_admin_page.h"
#include "platform/tasks/admin/presentation/task_routing_policy_dialog.h"
#include "platform/tasks/screens/task_detail/task_stand_in_test_support.h"
#include "platform/tasks/service/task_service_test_support.h"
#include "sandbox/demo_seed.h"
#include "testing/demo_account_ids.h"
#include "testing/run_task.h"
#include "testing/stand_in_process_fixture.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

namespace world = testing::demo_ids;

// Matches the first three dash-separated groups of a UUID, such as 3f2a9c10-12ab-4cde-, anywhere
// in a line and in either case. A policy code like LAB-TESTS-TO-TECHNICIAN does not match, since
// it has no run of eight hex digits before a dash.
const QRegularExpression kIdLike(QStringLiteral("[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-"));

// The name the stand-in's demo directory gives the technician.
QString technicianName() {
    for (const sandbox::DemoAccount& account : sandbox::demoAccounts()) {
        if (account.email == world::emails::technician) return account.displayName;
    }
    // An empty name means no demo account has the technician's address. Both tests assert against
    // that first, because QString::contains is true for an empty string and the name check would
    // then pass on any line.
    return {};
}

class RoutingConsoleAgainstStandIn : public testing::StandInProcessFixture {
protected:
    RoutingConsoleAgainstStandIn() : StandInProcessFixture("RoutingConsole", world::emails::administrator) {}

    void onStarted() override {
        // The pointers come from byte arrays that are members, so they stay valid as long as the
        // fixture does.
        tasks_test::resetTaskWorld(tenant_.constData(), laboratory_.constData());
        task_admin_test::useLanguage(QStringLiteral("en"));
        // The coroutine lambda captures nothing, so its frame does not depend on how long the
        // lambda object itself lives.
        design::NuvraFacilityDirectory::setLoader([]() -> QCoro::Task<std::optional<design::NuvraFacilityItems>> {
            co_return design::NuvraFacilityItems{{world::laboratory, QStringLiteral("Central Laboratory")}};
        });
        task_detail_test::registerPlainUserLookup();
    }
    void TearDown() override {
        console.reset();
        design::NuvraLookupFieldRegistry::resetForTesting();
        design::NuvraFacilityDirectory::setLoader({});
        PlatformLocalizationEngine::resetForTesting();
        tasks_test::resetTaskWorld(nullptr);
        standIn.stop();
    }

    // The console on its routing tab, showing the policies once loaded.
    TaskRoutingAdminPage* openPolicies() {
        const QString origin = standIn.origin();
        const QString bearer = token;
        TaskManagementAdminPageOptions options;
        // Origin and bearer are captured by value, because the factories move into the page with
        // the options and outlive this function's locals.
        options.makeService = [origin, bearer] {
            return TaskAdministrationService(tasks_test::clientOn(QUrl(origin), bearer, world::organization, world::tenant));
        };
        options.makeTaskService = [origin, bearer] {
            return PlatformTaskService(tasks_test::standInTaskOptions(origin, bearer));
        };
        options.text = platformTaskAdminText();
        console = std::make_unique<TaskManagementAdminPage>(std::move(options), &window);
        window.resize(1100, 760);
        window.show();
        TaskRoutingAdminPage* routing = nullptr;
        // The routing page may not exist yet, so the predicate fetches the pointer again on each
        // try. A gtest ASSERT needs a function returning void, hence the EXPECT followed by a null
        // return that callers must check.
        EXPECT_TRUE(testing::waitUntil([&] { return (routing = console->routingPage()) != nullptr; }));
        if (routing == nullptr) return nullptr;
        console->tabs()->setCurrentWidget(routing);
        routing->tabs()->setCurrentIndex(1);
        // Not loading alone could also hold before any lines have arrived, so at least one line is
        // required too.
        EXPECT_TRUE(testing::waitUntil([&] { return !routing->isLoading() && !routing->policyLines().isEmpty(); }));
        return routing;
    }
    // The shown line of the policy with this code; empty when none.
    static QString lineOf(const TaskRoutingAdminPage& routing, const QString& code) {
        for (const QString& line : routing.policyLines()) {
            // The separator belongs to the prefix, so LAB-TESTS would not be taken for
            // LAB-TESTS-TO-TECHNICIAN.
            if (line.startsWith(code + QStringLiteral(" • "))) return line;
        }
        return {};
    }

    QByteArray tenant_ = world::tenant.toUtf8();
    QByteArray laboratory_ = world::laboratory.toUtf8();
    QWidget window;
    // Declared after the window, which is also its Qt parent, so it is destroyed first and leaves
    // the window's child list. In the reverse order both would delete the page.
    std::unique_ptr<TaskManagementAdminPage> console;
};

TEST_F(RoutingConsoleAgainstStandIn, TheTechniciansPolicyReadsHisNameAndNoLineShowsAnId) {
    const QString name = technicianName();
    ASSERT_FALSE(name.isEmpty());
    TaskRoutingAdminPage* routing = openPolicies();
    ASSERT_NE(routing, nullptr);
    const QString line = lineOf(*routing, QStringLiteral("LAB-TESTS-TO-TECHNICIAN"));
    ASSERT_FALSE(line.isEmpty()) << routing->policyLines().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(line.contains(name)) << line.toStdString();
    for (const QString& shown : routing->policyLines()) {
        SCOPED_TRACE(shown.toStdString());
        EXPECT_FALSE(kIdLike.match(shown).hasMatch());
    }
}

TEST_F(RoutingConsoleAgainstStandIn, APolicySavedForAPersonReadsBackWithTheirName) {
    const QString name = technicianName();
    ASSERT_FALSE(name.isEmpty());
    TaskRoutingAdminPage* routing = openPolicies();
    ASSERT_NE(routing, nullptr);
    // The task is kept and not awaited here: it stays pending while its dialog is open, and the
    // test must fill in the dialog before running it to the end.
    auto creating = routing->createPolicy();
    TaskRoutingPolicyDialog* dialog = nullptr;
    ASSERT_TRUE(
        testing::waitUntil([&] { return (dialog = window.findChild<TaskRoutingPolicyDialog*>()) && dialog->isVisible(); }));
    const auto type = [&](const char* objectName, const QString& text) {
        auto* edit = dialog->findChild<QLineEdit*>(QLatin1String(objectName));
        ASSERT_NE(edit, nullptr) << objectName;
        // Key events make the line edits emit textEdited, which is what the dialog listens to.
        // Calling setText would fill the field but leave the form empty.
        QTest::keyClicks(edit, text);
    };
    type("routing_policy_code", QStringLiteral("TESTS-TO-BENCH"));
    type("routing_policy_name", QStringLiteral("Tests to the bench"));
    // The target type is chosen before the lookup text is typed, because changing the type
    // replaces the picker widget.
    dialog->targetSegments()->segment(1)->click();
    type("user_lookup_stand_in", world::users::technician);
    dialog->findChild<QAbstractButton*>(QStringLiteral("routing_policy_create"))->click();
    testing::runTask(std::move(creating));
    // The list read back after the save holds the new policy under the person's name.
    ASSERT_TRUE(testing::waitUntil([&] {
        return !routing->isLoading() && !lineOf(*routing, QStringLiteral("TESTS-TO-BENCH")).isEmpty();
    })) << routing->policyLines().join(QLatin1Char('\n')).toStdString();
    const QString line = lineOf(*routing, QStringLiteral("TESTS-TO-BENCH"));
    // The dialog was given the technician's id, so a name in this line shows that the id was
    // resolved on the way back.
    EXPECT_TRUE(line.contains(name)) << line.toStdString();
    EXPECT_FALSE(kIdLike.match(line).hasMatch()) << line.toStdString();
}

}  // namespace
}  // namespace nuvra

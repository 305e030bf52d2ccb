// The record openers against the in-process stand-in, signed in as its
// laboratory administrator.

#include "modules/laboratory/contracts/requests/laboratory_request_records.h"
#include "modules/laboratory/contracts/samples/lab_sample_records.h"
#include "modules/laboratory/presentation/request_detail/lab_request_detail_screen.h"
#include "modules/laboratory/presentation/request_detail/lab_request_detail_screen_loader.h"
#include "modules/laboratory/presentation/shell/frame/laboratory_shell.h"
#include "modules/laboratory/presentation/shell/state/lab_request_opener.h"
#include "modules/laboratory/presentation/shell/state/lab_shell_state.h"
#include "modules/laboratory/registration/lab_registration_test_support.h"
#include "modules/laboratory/registration/laboratory_module_onboarding.h"
#include "platform/routing/service/platform_routing_service.h"
#include "platform/tasks/contracts/task_navigation_registry.h"
#include "sandbox/demo_seed.h"
#include "sandbox/identity/identity_endpoints.h"
#include "sandbox/laboratory/laboratory_endpoints.h"
#include "sandbox/sandbox_test_support.h"
#include "sandbox/signed_in_stand_in.h"
#include "testing/run_task.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace nuvra::lab {
namespace {

using test::kLabAdmin;
// Both ids must exist in the seeded data, since the openers really fetch them. The sample's id is
// the request's id with "s-" in front.
const QString kReceivedRequest = QStringLiteral("6f1c2a10-0000-4000-8000-00000000a004");
const QString kSeededSample = QStringLiteral("s-6f1c2a10-0000-4000-8000-00000000a004");

// Catches the full pages the openers push, so a test can look at them without a window to show
// them in.
class LaboratoryRecordOpeners : public test::LabAdminStandIn {
protected:
    void SetUp() override {
        // The pusher takes ownership of the page and finishes at once. It captures the fixture, so
        // it must not stay installed after the test.
        PlatformRoutingService::setFullPagePusher([this](QWidget*, QWidget* page) -> QCoro::Task<> {
            pushed.emplace_back(page);
            co_return;
        });
        // Cleared before registerModule, so the handlers under test are the ones registered just
        // now.
        TaskNavigationRegistry::resetForTesting();
        MyWorkNavigationRegistry::resetForTesting();
        LaboratoryModuleOnboarding::registerModule();
    }
    void TearDown() override {
        // Removes the lambda that points into this fixture before the fixture is destroyed.
        PlatformRoutingService::setFullPagePusher({});
        TaskNavigationRegistry::resetForTesting();
        MyWorkNavigationRegistry::resetForTesting();
    }

    // Names no scope, so the facility comes from the signed-in context unless a test adds one.
    static MyWorkOpenTargetModel target(const char* key, const QString& uuid) {
        MyWorkOpenTargetModel made;
        made.routeKey = QString::fromLatin1(key);
        made.resourceUuid = uuid;
        made.allowed = true;
        return made;
    }

    // Null both for an index past the end and for a page that is not a shell, so one ASSERT_NE
    // covers the two cases.
    LaboratoryShell* shellAt(std::size_t index) const {
        return index < pushed.size() ? qobject_cast<LaboratoryShell*>(pushed[index].get()) : nullptr;
    }

    // Gives an invalid QVariant when there is no current entry or it has no arguments. Reading a
    // record from that yields a default one, so a missing argument shows up as a wrong id and not
    // as a crash.
    static QVariant argument(const LaboratoryShell& shell, const char* key) {
        const auto& current = shell.state().history().current();
        return current && current->args ? current->args->value(QString::fromLatin1(key)) : QVariant();
    }

    // Owns the pushed pages in the order they came; they are deleted with the fixture.
    std::vector<std::unique_ptr<QWidget>> pushed;
};

TEST_F(LaboratoryRecordOpeners, ARequestFromMyWorkOpensInASecondShellAboveTheOpenOne) {
    LaboratoryShell first;
    // The request comes from a widget inside an open shell, the case where the page might wrongly
    // replace the shell's own.
    auto* inside = new QLabel(&first);
    nuvra::testing::runTask(MyWorkNavigationRegistry::navigate(inside, target("lab.requests.detail", kReceivedRequest)));
    ASSERT_EQ(pushed.size(), 1u);
    LaboratoryShell* second = shellAt(0);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->state().activePageId(), QStringLiteral("lab.requests.detail"));
    EXPECT_EQ(second->state().activeEntityId(), kReceivedRequest);
    // The target named no facility, so this one was taken from the runtime context.
    EXPECT_EQ(second->state().facilityId(), sandbox::demo::laboratoryFacilityId);
    // The whole record is handed over as an argument, so the page has the fetched data as well as
    // the id.
    EXPECT_EQ(argument(*second, "request").value<LaboratoryRequestDTO>().id, kReceivedRequest);
    // The shell it came from keeps its own page and history.
    EXPECT_EQ(first.state().activePageId(), QString::fromLatin1(LabShellState::kDefaultPageId));
    // Nothing was added to the first shell's history, so the navigation did not pass through it.
    EXPECT_FALSE(first.state().canGoBack());
}

// One good open followed by a failed one in the same test, so the number of pages shows that the
// second added none.
TEST_F(LaboratoryRecordOpeners, AFacilityScopeWinsAndAFailedFetchOpensNothing) {
    QWidget origin;
    MyWorkOpenTargetModel sample = target("lab.samples.detail", kSeededSample);
    // With this scope the facility is read from the target and not from the context.
    sample.scopeType = QStringLiteral("FACILITY");
    sample.scopeUuid = sandbox::demo::laboratoryFacilityId;
    nuvra::testing::runTask(MyWorkNavigationRegistry::navigate(&origin, sample));
    ASSERT_NE(shellAt(0), nullptr);
    EXPECT_EQ(shellAt(0)->state().activePageId(), QStringLiteral("lab.samples.detail"));
    EXPECT_EQ(argument(*shellAt(0), "sample").value<LabSampleDTO>().uuid, kSeededSample);

    bool failed = false;
    // The fetch finds no such sample, and its exception passes through the opener and the registry
    // up to runTask. The test asks only that something is thrown, not for a certain type or
    // message.
    try {
        nuvra::testing::runTask(
            MyWorkNavigationRegistry::navigate(&origin, target("lab.samples.detail", QStringLiteral("s-none"))));
    } catch (const std::exception&) {
        failed = true;
    }
    EXPECT_TRUE(failed);
    // Still the single page from the successful open above.
    EXPECT_EQ(pushed.size(), 1u);
}

TEST_F(LaboratoryRecordOpeners, ARequestOpenedOutsideAShellShowsItsDetailOnAPageOfItsOwn) {
    // As a sample's detail shown without a laboratory shell opens its request.
    QWidget elsewhere;
    // Gives no task to await here, so the test waits for the page to be pushed.
    openLabRequestDetail(&elsewhere, kReceivedRequest);
    ASSERT_TRUE(nuvra::testing::waitUntil([&] { return pushed.size() == 1; }));
    // Outside a shell the pushed page is a loader, so shellAt would give null for it.
    auto* loader = qobject_cast<LabRequestDetailScreenLoader*>(pushed[0].get());
    ASSERT_NE(loader, nullptr);
    // Ends on success or on an error text. A failed load is then reported with its message by the
    // next assertion, not as a timeout.
    ASSERT_TRUE(nuvra::testing::waitUntil([&] { return loader->detail() != nullptr || loader->errorText(); }));
    ASSERT_NE(loader->detail(), nullptr) << loader->errorText().value_or(QString()).toStdString();
    EXPECT_EQ(loader->detail()->controller().request().id, kReceivedRequest);
    // The number was not part of the call, so it proves that the record was really loaded.
    EXPECT_EQ(loader->detail()->controller().request().requestNumber, QStringLiteral("LAB-2026-0004"));
}

}  // namespace
}  // namespace nuvra::lab

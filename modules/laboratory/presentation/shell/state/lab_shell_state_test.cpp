/*
 * Exercises the shell state on its own, without a shell frame, against an identity runtime reset
 * for each test. `signIn` loads a JSON context into that runtime; a state copies its ids and
 * capabilities from there when built, while the admin bypass and screen policy are read later, so
 * the order of signing in and constructing is part of what is tested. The leave tests mark work as
 * unsaved through a `LeaveGuardClaim` and supply their own check, which lets them see whether a
 * move ran, waited or was dropped.
 */
#include "modules/laboratory/presentation/shell/state/lab_shell_state.h"

#include "platform/common/async.h"
#include "platform/common/preference_store.h"
#include "platform/common/secure_store.h"
#include "platform/identity/platform_identity_runtime.h"
#include "platform/navigation/leave_guard.h"
#include "platform/navigation/nuvra_navigation_hierarchy_registry.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QWidget>

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

// One screen is denied and one allowed, so that the tests can set the policy against the
// capabilities. A screen missing from this list counts as unknown.
const char* const kContext = R"({"identity":{"user_id":"u-7"},
    "execution":{"organization_id":"org-c","tenant_id":"ten-c","facility_id":"fac-c"},
    "authorization":{"effective_permissions":["laboratory.request.view"],
      "ui_access":{"screens":{"LAB_SAMPLES":{"decision":"DENY","reason":"UI_POLICY"},
                              "LAB_RESULTS":{"decision":"ALLOW"}}}}})";

// No permissions at all, so whatever passes under this context passes through the bypass.
const char* const kBypassContext = R"({"authorization":{"effective_permissions":[],"ui_access":{"bypass":true}}})";

class LabShellStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        IdentityRuntimeDependencies dependencies;
        // In-memory stores keep the runtime from reading or writing the machine's real ones.
        dependencies.secureStore = std::make_shared<MemorySecureStore>();
        dependencies.preferences = std::make_shared<MemoryPreferenceStore>();
        PlatformIdentityRuntime::resetForTesting(dependencies);
        NuvraNavigationHierarchyRegistry::resetForTesting();
    }
    void TearDown() override { PlatformIdentityRuntime::resetForTesting(); }

    static void signIn(const char* context) { PlatformIdentityRuntime::instance().updateContextFromMap(Json::parse(context)); }

    static LabShellStateOptions startingOn(const char* pageId, std::optional<QVariantMap> args = std::nullopt) {
        LabShellStateOptions options;
        options.initialPageId = QString::fromLatin1(pageId);
        options.initialArgs = std::move(args);
        return options;
    }
};

TEST_F(LabShellStateTest, IdsAndCapabilitiesFallBackToTheRuntimeContext) {
    // Built before signing in: ids and capabilities are empty, and the page is the default one.
    LabShellState nobody;
    EXPECT_EQ(nobody.tenantId(), "");
    EXPECT_EQ(nobody.userId(), "");
    EXPECT_TRUE(nobody.effectiveCapabilities().isEmpty());
    EXPECT_EQ(nobody.activePageId(), "lab.my_tasks");

    signIn(kContext);
    LabShellState fromContext;
    EXPECT_EQ(fromContext.tenantId(), "ten-c");
    EXPECT_EQ(fromContext.facilityId(), "fac-c");
    EXPECT_EQ(fromContext.organizationId(), "org-c");
    EXPECT_EQ(fromContext.userId(), "u-7");
    EXPECT_EQ(fromContext.effectiveCapabilities(), QStringList{"laboratory.request.view"});
    // The history entry carries the facility as its context key, so the fallback id must be
    // settled before the first entry is made.
    EXPECT_EQ(fromContext.history().current()->contextKey, "fac-c");

    // Each field falls back on its own: tenant and facility are given here, while the organization
    // still comes from the context.
    LabShellStateOptions given;
    given.tenantId = "ten-g";
    given.facilityId = "fac-g";
    given.capabilities = QStringList();
    given.facilityName = "Central Lab";
    LabShellState withValues(given);
    EXPECT_EQ(withValues.tenantId(), "ten-g");
    EXPECT_EQ(withValues.organizationId(), "org-c");
    EXPECT_EQ(withValues.userId(), "u-7");
    EXPECT_EQ(withValues.facilityName(), "Central Lab");
    EXPECT_TRUE(withValues.effectiveCapabilities().isEmpty()) << "an empty list given is kept";
    EXPECT_EQ(withValues.history().current()->contextKey, "fac-g");
}

// The alias is rewritten both at opening and on a later move, in its route form and its page id
// form. The `tab` passed in loses to `kpis`, and `keep` survives.
TEST_F(LabShellStateTest, TheReportsPageOpensTheCommandCentersIndicators) {
    LabShellState state(startingOn("/laboratory/reports", QVariantMap{{"tab", "other"}, {"keep", 1}}));
    EXPECT_EQ(state.activePageId(), "lab.command_center");
    EXPECT_EQ(state.history().current()->args, (QVariantMap{{"tab", "kpis"}, {"keep", 1}}));

    state.navigateTo("lab.requests");
    state.navigateTo("lab.reports");
    EXPECT_EQ(state.activePageId(), "lab.command_center");
    EXPECT_EQ(state.history().current()->args, (QVariantMap{{"tab", "kpis"}}));
}

TEST_F(LabShellStateTest, HistoryDedupesAndKeepsFiftyEntries) {
    LabShellState state(startingOn("lab.command_center"));
    QSignalSpy changes(&state, &LabShellState::changed);
    state.navigateTo("lab.requests.detail", QVariantMap{{"requestUuid", "r1"}}, QStringLiteral("r1"));
    state.navigateTo("lab.requests.detail", QVariantMap{{"requestUuid", "r1"}}, QStringLiteral("r1"));
    // The stack holds the pages behind the current one. The second, identical move adds nothing
    // and sends no signal, so one entry and one change remain.
    EXPECT_EQ(state.history().stack().size(), 1);
    EXPECT_EQ(changes.count(), 1);
    // The same page and arguments with another entity count as a different place, so this move is
    // pushed.
    state.navigateTo("lab.requests.detail", QVariantMap{{"requestUuid", "r1"}}, QStringLiteral("r2"));
    EXPECT_EQ(state.history().stack().size(), 2);
    EXPECT_EQ(state.activeEntityId(), "r2");

    state.navigateTo("lab.samples", std::nullopt, std::nullopt, true);
    EXPECT_EQ(state.history().stack().size(), 2) << "a replace leaves the stack";
    EXPECT_EQ(state.activePageId(), "lab.samples");

    LabShellState longRun(startingOn("page-0"));
    // The 51 moves put page-0 to page-50 behind the current page-51. That is one more than the
    // limit of 50, so the oldest, page-0, falls off.
    for (int i = 1; i <= 51; ++i) longRun.navigateTo(QStringLiteral("page-%1").arg(i));
    EXPECT_EQ(longRun.history().stack().size(), 50);
    EXPECT_EQ(longRun.history().stack().first().pageId, "page-1");
}

// With an empty stack, back climbs the hierarchy: request detail to requests to command center,
// where it stops because that page is a root. The stack is still empty at the end, since each
// climb replaces the current entry.
TEST_F(LabShellStateTest, BackFollowsTheStackThenTheHierarchyUpToARoot) {
    LabShellState state(startingOn("lab.requests.detail"));
    ASSERT_TRUE(state.canGoBack());
    EXPECT_TRUE(state.goBack());
    EXPECT_EQ(state.activePageId(), "lab.requests");
    EXPECT_TRUE(state.goBack());
    EXPECT_EQ(state.activePageId(), "lab.command_center");
    EXPECT_FALSE(state.canGoBack());
    EXPECT_FALSE(state.goBack());
    EXPECT_EQ(state.history().stack().size(), 0);

    LabShellState myTasks(startingOn("lab.my_tasks"));
    EXPECT_FALSE(myTasks.canGoBack());
    EXPECT_FALSE(myTasks.goBack());
    // This page has no parent in the registry, so with an empty stack there is nowhere to go.
    LabShellState detached(startingOn("lab.results.detail"));
    EXPECT_FALSE(detached.goBack());

    // The same page can be returned to once it is on the stack, as the stack is used before the
    // hierarchy.
    LabShellState stacked(startingOn("lab.results.detail"));
    stacked.navigateTo("lab.samples");
    EXPECT_TRUE(stacked.goBack());
    EXPECT_EQ(stacked.activePageId(), "lab.results.detail");
}

// A page's back hook is asked before anything moves; a refusal keeps the
// page and asks no leave check, and a hidden page is not asked.
TEST_F(LabShellStateTest, BackAsksThePageHookBeforeTheLeaveCheck) {
    LabShellState state(startingOn("lab.results.detail"));
    state.navigateTo(QStringLiteral("lab.samples"));
    int leaveChecks = 0;
    state.setLeaveCheck([&] {
        ++leaveChecks;
        // The check answers yes without suspending, so an approved move is finished by the time
        // the call returns.
        return []() -> QCoro::Task<bool> { co_return true; }();
    });
    LeaveGuardClaim unsaved;
    unsaved.hold(true);
    QWidget frame;
    auto* page = new QWidget(&frame);
    bool lets = false;
    int hookCalls = 0;
    state.setBackHook(page, [&] {
        ++hookCalls;
        return lets;
    });
    // True although the page stayed: the hook refused and so handled the key itself.
    EXPECT_TRUE(state.goBack());
    EXPECT_EQ(hookCalls, 1);
    EXPECT_EQ(leaveChecks, 0);
    EXPECT_EQ(state.activePageId(), "lab.samples");

    lets = true;
    // Now the hook agrees, and the unsaved work brings in the leave check as the second question.
    EXPECT_TRUE(state.goBack());
    QCoreApplication::processEvents();
    EXPECT_EQ(hookCalls, 2);
    EXPECT_EQ(leaveChecks, 1);
    EXPECT_EQ(state.activePageId(), "lab.results.detail");

    state.navigateTo(QStringLiteral("lab.samples"));
    lets = false;
    // An explicit hide is what `isHidden` reports, so a page whose window was never shown still
    // had its hook asked above.
    page->hide();
    // The hook would refuse if it were asked, so reaching the earlier page shows it was skipped.
    EXPECT_TRUE(state.goBack());
    EXPECT_EQ(hookCalls, 2) << "a hidden page is on its way out";
    EXPECT_EQ(state.activePageId(), "lab.results.detail");
}

TEST_F(LabShellStateTest, CapabilityTests) {
    signIn(kContext);
    LabShellState user;
    // An empty code or an empty list requires nothing and passes even for a user who is not an
    // admin.
    EXPECT_TRUE(user.hasCapability(""));
    EXPECT_TRUE(user.hasAnyCapability({}));
    EXPECT_TRUE(user.hasCapability("laboratory.request.view"));
    EXPECT_FALSE(user.hasCapability("LABORATORY.REQUEST.VIEW"));
    EXPECT_TRUE(user.hasAnyCapability({"x", "laboratory.request.view"}));
    EXPECT_FALSE(user.isAdmin());

    LabShellStateOptions none;
    // An empty list is given on purpose, so the permission present in the signed-in context must
    // not leak in.
    none.capabilities = QStringList();
    LabShellState withNothing(none);
    EXPECT_FALSE(withNothing.hasCapability("laboratory.request.view"));
    EXPECT_FALSE(withNothing.hasAnyCapability({"laboratory.request.view"}));

    // The state already exists when the context changes, yet it becomes admin; its copied
    // capability list is still empty.
    signIn(kBypassContext);
    EXPECT_TRUE(withNothing.isAdmin()) << "read on every call";
    EXPECT_TRUE(withNothing.hasCapability("anything"));
    for (const LabNavItem& item : LabNavigationProvider::getAllItems()) EXPECT_TRUE(withNothing.canOpenItem(item));
}

TEST_F(LabShellStateTest, ItemsAskTheScreenPolicyBeforeTheCapabilities) {
    // The result is dereferenced unchecked, so the ids used below must exist in the provider.
    const auto item = [](const char* id) { return *LabNavigationProvider::findItem(QString::fromLatin1(id)); };
    LabShellStateOptions everything;
    everything.capabilities = QStringList{"laboratory.sample.view", "laboratory.request.view"};
    LabShellState noContext(everything);
    EXPECT_TRUE(noContext.canOpenItem(item("lab.samples"))) << "no context: the capabilities decide";

    signIn(kContext);
    LabShellState state(everything);
    // The capability is present in `everything`, but a denial from the policy wins.
    EXPECT_FALSE(state.canOpenItem(item("lab.samples"))) << "denied by the policy";
    EXPECT_TRUE(state.canOpenItem(item("lab.results"))) << "allowed without the capability";
    EXPECT_TRUE(state.canOpenItem(item("lab.requests"))) << "unknown screen: the capability";
    // Neither the policy nor the given capabilities speak for this item.
    EXPECT_FALSE(state.canOpenItem(item("lab.catalog")));
    EXPECT_TRUE(state.canOpenItem(item("platform.my_work")));
}

TEST_F(LabShellStateTest, SidebarFlags) {
    LabShellState state;
    QSignalSpy changes(&state, &LabShellState::changed);
    EXPECT_TRUE(state.isSidebarPinned());
    state.setSidebarHovered(true);
    // The sidebar starts pinned, so the hover is ignored and nothing is signalled.
    EXPECT_FALSE(state.isSidebarHovered());
    EXPECT_EQ(changes.count(), 0);

    state.toggleSidebarPin(false);
    state.setSidebarHovered(true);
    state.setSidebarHovered(true);
    EXPECT_TRUE(state.isSidebarHovered());
    // One signal for unpinning and one for the first hover; the repeated hover adds none.
    EXPECT_EQ(changes.count(), 2);

    state.toggleSidebarPin();
    EXPECT_TRUE(state.isSidebarPinned());
    EXPECT_FALSE(state.isSidebarHovered());
    // Already pinned, so the flag does not change, but the signal is sent all the same.
    state.toggleSidebarPin(true);
    EXPECT_EQ(changes.count(), 4) << "every toggle notifies";
}

TEST_F(LabShellStateTest, ViewsFindTheirShellAndItsCapabilities) {
    signIn(kContext);
    QWidget outside;
    QWidget shell;
    auto* page = new QWidget(&shell);
    auto* field = new QWidget(page);
    LabShellStateOptions options;
    options.capabilities = QStringList{"laboratory.sample.view"};
    LabShellState state(options);
    LabShellScope::attach(&shell, &state);

    // The field is two levels below the shell, so the lookup has to climb through the page, and
    // the shell's own widget finds the state as well.
    EXPECT_EQ(LabShellScope::of(field), &state);
    EXPECT_EQ(LabShellScope::of(&shell), &state);
    EXPECT_EQ(LabShellScope::of(&outside), nullptr);

    EXPECT_TRUE(labHasCapability(field, "laboratory.sample.view"));
    EXPECT_TRUE(labHasCapability(field, ""));
    EXPECT_TRUE(labHasCapability(field, "laboratory.request.view")) << "the runtime's permissions";
    // Granted by the shell's list alone, which a widget outside the shell does not see.
    EXPECT_FALSE(labHasCapability(&outside, "laboratory.sample.view"));
    // The blank code passed inside the shell, but outside it is looked up among the runtime's
    // permissions and not found.
    EXPECT_FALSE(labHasCapability(&outside, ""));
    signIn(kBypassContext);
    EXPECT_TRUE(labHasCapability(&outside, "anything"));
}

// Unsaved work: each move away asks; the answer decides, and one question is open at a time.
TEST_F(LabShellStateTest, MovesAwayFromUnsavedWorkWaitForTheLeaveCheck) {
    LabShellState state(startingOn("lab.results.detail"));
    int asked = 0;
    // Each question makes a fresh outcome that stays open until `reply` fills it, which holds the
    // move in its waiting state for as long as the test needs.
    std::shared_ptr<detail::SharedOutcome<bool>> answer;
    state.setLeaveCheck([&] {
        ++asked;
        answer = std::make_shared<detail::SharedOutcome<bool>>();
        return detail::awaitShared(answer);
    });
    const auto reply = [&](bool leave) {
        answer->value = leave;
        answer->finish();
    };

    // Nothing unsaved: the move runs at once and nobody is asked.
    state.navigateTo(QStringLiteral("lab.samples"));
    EXPECT_EQ(state.activePageId(), "lab.samples");
    state.navigateTo(QStringLiteral("lab.results.detail"));
    EXPECT_EQ(asked, 0);

    LeaveGuardClaim unsaved;
    unsaved.hold(true);
    state.navigateTo(QStringLiteral("lab.requests"));
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(state.isAskingToLeave());
    // The question is open, so the page must not have changed yet.
    EXPECT_EQ(state.activePageId(), "lab.results.detail");
    state.navigateTo(QStringLiteral("lab.catalog"));
    EXPECT_EQ(asked, 1) << "a second move while the question is open is dropped";
    reply(false);
    // A refusal also closes the question, so the next move can ask again.
    EXPECT_FALSE(state.isAskingToLeave());
    EXPECT_EQ(state.activePageId(), "lab.results.detail");

    // True while the answer is still pending; the page changes after the reply. The stack is
    // results detail, then samples, so samples comes up.
    EXPECT_TRUE(state.goBack());
    EXPECT_EQ(asked, 2);
    reply(true);
    EXPECT_EQ(state.activePageId(), "lab.samples");

    bool wentHome = false;
    // The guarded move can be something other than a history change. False says that it has not
    // run at once.
    EXPECT_FALSE(state.leaveThen([&] { wentHome = true; }));
    reply(true);
    EXPECT_TRUE(wentHome);
    // The guard is shared by the whole process, so the claim is released and checked before the
    // next test.
    unsaved.hold(false);
    EXPECT_FALSE(LeaveGuard::instance().isDirty);
}

}  // namespace
}  // namespace nuvra::lab

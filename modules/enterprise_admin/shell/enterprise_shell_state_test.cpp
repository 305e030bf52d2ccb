/*
 * Drives a real EnterpriseShellState through navigation, sidebar, group and scope calls and
 * compares the visible outcome with expected values. The fixture publishes a session context for
 * o1, builds the state over the runtime's notifier and counts changed() signals in `notified`.
 * Table tests rebuild that fixture for each row, then compare the history trail or the sidebar
 * flags together with the signal count, so a missing or surplus notification fails as surely as a
 * wrong page. Runtime and hierarchy registry are process-wide, which is why they are reset around
 * each run.
 */
#include "modules/enterprise_admin/shell/enterprise_shell_state.h"

#include "modules/enterprise_admin/integration/identity_adapter.h"
#include "modules/enterprise_admin/shell/shell_test_support.h"
#include "platform/identity/platform_identity_runtime.h"
#include "platform/navigation/nuvra_navigation_hierarchy_registry.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace nuvra {
namespace {

using shelltest::context;

// Owns the adapter and the state under test. The state holds a reference to the adapter, so
// `identity` is declared first and thus destroyed last.
class ShellStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlatformIdentityRuntime::resetForTesting();
        NuvraNavigationHierarchyRegistry::resetForTesting();
        NuvraNavigationHierarchyRegistry::instance().registerParents(
            {{QStringLiteral("enterprise.facilities.detail"), QStringLiteral("enterprise.facilities.registry")}});
        // The context is published before the state exists, so the first dashboard entry already
        // belongs to o1 and "fresh state" starts with no signal.
        publish(context("o1"));
        notified = 0;
        identity = std::make_unique<IdentityAdapter>(PlatformIdentityRuntime::instance());
        state = std::make_unique<EnterpriseShellState>(*identity, PlatformIdentityRuntime::instance().currentContextNotifier);
        // Connected after construction, so the count covers just what the test steps cause.
        QObject::connect(state.get(), &EnterpriseShellState::changed, [this] { ++notified; });
    }
    void TearDown() override {
        // The state goes before the runtime whose notifier it was given is reset. A second reset
        // of an empty pointer is harmless, which lets tests drop the state themselves.
        state.reset();
        PlatformIdentityRuntime::resetForTesting();
        NuvraNavigationHierarchyRegistry::resetForTesting();
    }
    // Static, so that the capture-less lambdas in the rows can call it. Passing nullopt publishes
    // the absence of a context.
    static void publish(std::optional<RuntimeContext> value) {
        PlatformIdentityRuntime::instance().currentContextNotifier.setValue(std::move(value));
    }
    // "page@org" for the current entry and the stack, oldest first.
    QStringList trail() const {
        QStringList out;
        // An entry with no context key at all prints "-", which keeps it distinct from an entry
        // whose key is an empty string, printed as nothing after the "@".
        for (const auto& entry : state->history().stack()) out << entry.pageId + u'@' + entry.contextKey.value_or("-");
        // The active page comes last, in brackets and without its organization, so an empty stack
        // still gives a list of one.
        out << QStringLiteral("[") + state->activePageId() + u']';
        return out;
    }

    std::unique_ptr<IdentityAdapter> identity;
    std::unique_ptr<EnterpriseShellState> state;
    int notified = 0;
};

QVariantMap args(const char* key, const char* value) { return {{QString::fromLatin1(key), QString::fromLatin1(value)}}; }

TEST_F(ShellStateTest, NavigationEventLogs) {
    // `steps` runs on a newly built state; `notifications` is the total of changed() signals over
    // the whole row, not just the last step.
    struct Row {
        const char* name;
        std::function<void(EnterpriseShellState&)> steps;
        QStringList trail;
        int notifications;
        bool canGoBack;
    };
    using S = EnterpriseShellState;
    const std::vector<Row> rows{
        {"fresh state", [](S&) {}, {"[enterprise.dashboard]"}, 0, false},
        {"equal push does nothing", [](S& s) { s.navigateTo("enterprise.dashboard"); }, {"[enterprise.dashboard]"}, 0, false},
        {"push stacks the current entry",
         [](S& s) { s.navigateTo("enterprise.profile"); },
         {"enterprise.dashboard@o1", "[enterprise.profile]"},
         1,
         true},
        {"other arguments stack the same page",
         [](S& s) {
             // Entries are equal when page and arguments both match. The second r1 call is
             // therefore dropped, while r2 pushes the r1 entry: three calls, two signals.
             s.navigateTo("enterprise.security.matrix", args("roleId", "r1"));
             s.navigateTo("enterprise.security.matrix", args("roleId", "r1"));
             s.navigateTo("enterprise.security.matrix", args("roleId", "r2"));
         },
         {"enterprise.dashboard@o1", "enterprise.security.matrix@o1", "[enterprise.security.matrix]"},
         2,
         true},
        {"replace keeps the stack",
         [](S& s) {
             // The push signals once and stacks the dashboard, the first replace swaps profile for
             // settings, and the repeated replace equals the current entry and stays silent: two
             // signals.
             s.navigateTo("enterprise.profile");
             s.navigateTo("enterprise.settings", std::nullopt, true);
             s.navigateTo("enterprise.settings", std::nullopt, true);
         },
         {"enterprise.dashboard@o1", "[enterprise.settings]"},
         2,
         true},
        {"clear history wins over replace and notifies for the same page",
         [](S& s) {
             // Clearing skips the equal-entry check, so going to the same page still signals. The
             // stack is empty afterwards, yet canGoBack is true, because a hierarchy parent counts
             // as a way back.
             s.navigateTo("enterprise.profile");
             s.navigateTo("enterprise.profile", std::nullopt, true, true);
         },
         {"[enterprise.profile]"},
         2,
         true},
        {"back pops without forward history",
         [](S& s) {
             // Two pushes and one pop give three signals. The settings entry that was left is not
             // kept anywhere in the trail.
             s.navigateTo("enterprise.profile");
             s.navigateTo("enterprise.settings");
             EXPECT_TRUE(s.goBack());
         },
         {"enterprise.dashboard@o1", "[enterprise.profile]"},
         3,
         true},
        {"empty stack falls back to the hierarchy parent with replace",
         [](S& s) {
             // Clearing leaves the detail page with an empty stack, so goBack uses the parent
             // registered in SetUp. It replaces the entry; a push would leave the detail page in
             // the trail and make back return to it.
             s.navigateTo("enterprise.facilities.detail", std::nullopt, false, true);
             EXPECT_TRUE(s.goBack());
         },
         {"[enterprise.facilities.registry]"},
         2,
         true},
        {"the dashboard never climbs", [](S& s) { EXPECT_FALSE(s.goBack()); }, {"[enterprise.dashboard]"}, 0, false},
        {"a page without a parent stays",
         [](S& s) {
             // With neither a stack nor a parent, goBack returns false and sends no signal, so the
             // single notification is the navigation itself.
             s.navigateTo("unknown.page", std::nullopt, false, true);
             EXPECT_FALSE(s.goBack());
         },
         {"[unknown.page]"},
         1,
         false},
        {"home clears the stack",
         [](S& s) {
             s.navigateTo("enterprise.profile");
             s.goHome();
         },
         {"[enterprise.dashboard]"},
         2,
         false},
        {"organization change restarts at the dashboard",
         [](S& s) {
             // Two pushes plus one signal for the switch to o2 make three. Entries of o1 must not
             // survive the switch, or back would lead into the previous organization.
             s.navigateTo("enterprise.profile");
             s.navigateTo("enterprise.settings");
             publish(context("o2"));
         },
         {"[enterprise.dashboard]"},
         3,
         false},
        {"same organization keeps the history and notifies",
         [](S& s) {
             // The organization list grows but the active id stays o1, so the history is kept. The
             // signal is still needed, since views may show other parts of the context.
             s.navigateTo("enterprise.profile");
             publish(context("o1", {"o1", "o2", "o3"}));
         },
         {"enterprise.dashboard@o1", "[enterprise.profile]"},
         2,
         true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The framework has already run SetUp for this test, so that fixture is torn down first.
        // The last row is cleaned up by the framework's own TearDown.
        TearDown();
        SetUp();
        // Dereferenced after SetUp, because each row has a new state object.
        row.steps(*state);
        EXPECT_EQ(trail(), row.trail);
        EXPECT_EQ(notified, row.notifications);
        EXPECT_EQ(state->canGoBack(), row.canGoBack);
    }
}

// The 60 pushes stack the dashboard and page.0 to page.58 while page.59 is current. The limit of
// 50 drops the ten oldest, the dashboard and page.0 to page.8, so page.9 is at the front. Fifty
// steps back then end on page.9, which has no parent to climb to.
TEST_F(ShellStateTest, SixtyPushesKeepFiftyAndThenTheHierarchyTakesOver) {
    for (int i = 0; i < 60; ++i) state->navigateTo(QStringLiteral("page.%1").arg(i));
    ASSERT_EQ(state->history().stack().size(), 50);
    EXPECT_EQ(state->history().stack().front().pageId, QStringLiteral("page.9"));
    for (int i = 0; i < 50; ++i) ASSERT_TRUE(state->goBack());
    EXPECT_EQ(state->activePageId(), QStringLiteral("page.9"));
    EXPECT_FALSE(state->canGoBack());
    EXPECT_FALSE(state->goBack());
    EXPECT_EQ(state->activePageId(), QStringLiteral("page.9"));
}

TEST_F(ShellStateTest, EntriesCarryTheOrganizationOfTheirTime) {
    state->navigateTo(QStringLiteral("enterprise.profile"), args("tab", "legal"));
    ASSERT_TRUE(state->history().current().has_value());
    EXPECT_EQ(state->history().current()->contextKey, QStringLiteral("o1"));
    EXPECT_EQ(state->activeRouteArgs(), args("tab", "legal"));
    EXPECT_EQ(state->activeOrganizationName(), QStringLiteral("Org o1"));
    publish(std::nullopt);
    EXPECT_EQ(trail(), QStringList{"[enterprise.dashboard]"});
    // Without an organization the new entry carries an empty key, not a missing one: an empty
    // optional would not equal QString().
    EXPECT_EQ(state->history().current()->contextKey, QString());
    EXPECT_FALSE(state->activeRouteArgs().has_value());
}

TEST_F(ShellStateTest, SidebarFlagsEventLog) {
    struct Row {
        const char* name;
        std::function<void(EnterpriseShellState&)> steps;
        bool pinned, hovered;
        int notifications;
    };
    using S = EnterpriseShellState;
    const std::vector<Row> rows{
        {"starts pinned", [](S&) {}, true, false, 0},
        {"hover ignored while pinned", [](S& s) { s.setSidebarHovered(true); }, true, false, 0},
        {"hover after unpinning",
         [](S& s) {
             // Hover counts only once the sidebar is unpinned, so the order matters. The repeated
             // hover changes nothing and is silent, leaving two signals.
             s.toggleSidebarPin(false);
             s.setSidebarHovered(true);
             s.setSidebarHovered(true);
         },
         false, true, 2},
        {"toggle without a value pins and clears hover",
         [](S& s) {
             // The last call has no value and so flips unpinned to pinned. Clearing the hover is
             // part of that same step and adds no signal of its own: three in total.
             s.toggleSidebarPin(false);
             s.setSidebarHovered(true);
             s.toggleSidebarPin();
         },
         true, false, 3},
        {"pinning an already pinned sidebar still notifies", [](S& s) { s.toggleSidebarPin(true); }, true, false, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TearDown();
        SetUp();
        row.steps(*state);
        EXPECT_EQ(state->sidebarPinned(), row.pinned);
        EXPECT_EQ(state->sidebarHovered(), row.hovered);
        EXPECT_EQ(notified, row.notifications);
    }
}

TEST_F(ShellStateTest, GroupsStayOpenAcrossOrganizations) {
    state->toggleGroup(QStringLiteral("enterprise.security"));
    state->toggleGroup(QStringLiteral("enterprise.people"));
    state->toggleGroup(QStringLiteral("enterprise.people"));
    // The switch resets the history but not the open groups. It adds the fourth signal to the
    // three from the toggles.
    publish(context("o2"));
    EXPECT_TRUE(state->isGroupExpanded(QStringLiteral("enterprise.security")));
    EXPECT_FALSE(state->isGroupExpanded(QStringLiteral("enterprise.people")));
    EXPECT_EQ(notified, 4);
}

TEST_F(ShellStateTest, ScopeIsFoundFromAnyDescendant) {
    QWidget outside;
    QWidget content;
    auto* page = new QWidget(&content);
    auto* deep = new QWidget(page);
    EnterpriseShellScope::attach(&content, state.get());
    EXPECT_EQ(EnterpriseShellScope::of(deep), state.get());
    EXPECT_EQ(EnterpriseShellScope::of(&content), state.get());
    EXPECT_EQ(EnterpriseShellScope::of(&outside), nullptr);
    // The scope must not keep the state alive or return a dangling pointer: once the state is
    // destroyed, a lookup from the same widget gives null.
    state.reset();
    EXPECT_EQ(EnterpriseShellScope::of(deep), nullptr);
}

}  // namespace
}  // namespace nuvra

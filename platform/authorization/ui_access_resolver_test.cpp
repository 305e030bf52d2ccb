/*
 * Checks access decisions against small JSON policies. The resolver tests parse a policy into a
 * fresh resolver each time, so they share nothing but the constant policy text. The
 * CapabilityStore test instead goes through the process-wide identity runtime, which its fixture
 * replaces before and after the test. Together the cases pin down the order in which rules apply:
 * availability first, then bypass, then the screen, then the action.
 */
#include "platform/authorization/ui_access_resolver.h"

#include "platform/authorization/capability_store.h"
#include "platform/common/secure_store.h"
#include "platform/identity/platform_identity_runtime.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

// Nests the given text under the "authorization" key, so a case spells out just that part of a
// context.
RuntimeContext contextWith(const char* authorization) {
    return RuntimeContext::fromJson(Json{{"authorization", Json::parse(authorization)}}, 0);
}

// Grants lab.view and lab.edit but neither lab.approve nor lab.secret. Those two gaps are what
// deny "approve" and "hidden", so adding a permission here changes the expected values in both
// tables below.
const char* kPolicy = R"({"effective_permissions":["lab.view","lab.edit"],"ui_access":{"screens":{
    "open":"ALLOW",
    "visible":{"decision":"ALLOW","visibility_permission":"lab.view","actions":{
        "edit":{"allowed":true,"required_permission":"lab.edit"},
        "approve":{"allowed":true,"required_permission":"lab.approve"},
        "free":{"allowed":true},
        "off":{"allowed":false}}},
    "hidden":{"decision":"ALLOW","visibility_permission":"lab.secret"},
    "lower":{"decision":"allow","reason":"policy says Security"},
    "perm":{"decision":"DENY","reason":"missing_permission"},
    "scope":{"decision":"DENY","reason":"outside org scope"},
    "both":{"decision":"DENY","reason":"SCOPE and PERMISSION"},
    "plain":{"decision":"DENY","reason":""}}}})";

struct ScreenCase {
    const char* screen;
    AccessDecision expected;
};

TEST(UiAccessResolver, ScreenDecisions) {
    const UiAccessResolver resolver = UiAccessResolver::fromRuntimeContext(contextWith(kPolicy));
    // An ALLOW still needs its visibility permission: "hidden" asks for lab.secret, which is not
    // held. "lower" shows that the decision text is case-sensitive, since "allow" counts as a
    // denial, while reasons are matched in either case. "both" mentions scope and permission and
    // yields denySecurity, so permission outranks scope; an empty reason falls back to
    // denyUiPolicy.
    const ScreenCase cases[] = {
        {"open", AccessDecision::allow},           {"visible", AccessDecision::allow},
        {"hidden", AccessDecision::denySecurity},  {"lower", AccessDecision::denySecurity},
        {"perm", AccessDecision::denySecurity},    {"scope", AccessDecision::denyScope},
        {"both", AccessDecision::denySecurity},    {"plain", AccessDecision::denyUiPolicy},
        {"absent", AccessDecision::unknownScreen}, {"", AccessDecision::unknownScreen},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(resolver.canAccessScreen(QString::fromLatin1(c.screen)), c.expected) << c.screen;
        // Visibility is true for allow alone; a denial and an unknown screen both hide the screen.
        EXPECT_EQ(resolver.canSeeScreen(QString::fromLatin1(c.screen)), c.expected == AccessDecision::allow) << c.screen;
    }
}

struct ActionCase {
    const char* screen;
    const char* action;
    AccessDecision expected;
};

TEST(UiAccessResolver, ActionDecisions) {
    const UiAccessResolver resolver = UiAccessResolver::fromRuntimeContext(contextWith(kPolicy));
    // The screen's own refusal is returned before the action is considered: "scope" gives
    // denyScope and "absent" gives unknownScreen for the same "edit". On an allowed screen, an
    // action that is not listed gives denyUiPolicy, as does any action on "open", whose short form
    // lists none. A listed action that is switched off, or whose permission is not held, gives
    // denySecurity.
    const ActionCase cases[] = {
        {"visible", "edit", AccessDecision::allow},           {"visible", "free", AccessDecision::allow},
        {"visible", "approve", AccessDecision::denySecurity}, {"visible", "off", AccessDecision::denySecurity},
        {"visible", "missing", AccessDecision::denyUiPolicy}, {"open", "edit", AccessDecision::denyUiPolicy},
        {"hidden", "edit", AccessDecision::denySecurity},     {"scope", "edit", AccessDecision::denyScope},
        {"absent", "edit", AccessDecision::unknownScreen},
    };
    for (const auto& c : cases) {
        const QString screen = QString::fromLatin1(c.screen);
        const QString action = QString::fromLatin1(c.action);
        EXPECT_EQ(resolver.canExecuteAction(screen, action), c.expected) << c.screen << "/" << c.action;
        EXPECT_EQ(resolver.canPerformAction(screen, action), c.expected == AccessDecision::allow);
    }
}

TEST(UiAccessResolver, BypassAllowsEveryNamedScreenAndAction) {
    // The one configured screen is an explicit DENY, so an allow for "x" can come only from the
    // bypass.
    const UiAccessResolver resolver = UiAccessResolver::fromRuntimeContext(
        contextWith(R"({"ui_access":{"bypass":true,"screens":{"x":{"decision":"DENY","reason":"SECURITY"}}}})"));
    EXPECT_TRUE(resolver.bypass);
    EXPECT_EQ(resolver.canAccessScreen(QStringLiteral("x")), AccessDecision::allow);
    EXPECT_EQ(resolver.canAccessScreen(QStringLiteral("never.configured")), AccessDecision::allow);
    // An empty screen code stays unknown even under bypass, whereas the action check further down
    // allows an empty screen, so the action path must test the bypass before it asks about the
    // screen.
    EXPECT_EQ(resolver.canAccessScreen(QString()), AccessDecision::unknownScreen);
    EXPECT_EQ(resolver.canExecuteAction(QStringLiteral("x"), QStringLiteral("delete")), AccessDecision::allow);
    EXPECT_EQ(resolver.canExecuteAction(QString(), QStringLiteral("delete")), AccessDecision::allow);
}

TEST(UiAccessResolver, NoContextIsUnavailableEverywhere) {
    const UiAccessResolver resolver = UiAccessResolver::fromRuntimeContext(std::nullopt);
    EXPECT_FALSE(resolver.isAvailable);
    EXPECT_TRUE(resolver.permissions.isEmpty());
    // The empty code is included because it would otherwise be unknownScreen; unavailability has
    // to be tested ahead of it.
    for (const char* screen : {"open", "", "x"}) {
        EXPECT_EQ(resolver.canAccessScreen(QString::fromLatin1(screen)), AccessDecision::unavailable);
        EXPECT_FALSE(resolver.canSeeScreen(QString::fromLatin1(screen)));
        EXPECT_EQ(resolver.canExecuteAction(QString::fromLatin1(screen), QStringLiteral("a")), AccessDecision::unavailable);
    }
}

TEST(UiAccessResolver, StarIsNotSpecialInTheResolver) {
    // The user holds only "*", while the screen asks for "p" and its action for "q". Treated as a
    // wildcard, "*" would turn both denials into allow.
    const UiAccessResolver resolver = UiAccessResolver::fromRuntimeContext(contextWith(R"({"effective_permissions":["*"],
        "ui_access":{"screens":{"s":{"decision":"ALLOW","visibility_permission":"p",
        "actions":{"a":{"allowed":true,"required_permission":"q"}}},"t":"ALLOW"}}})"));
    EXPECT_EQ(resolver.canAccessScreen(QStringLiteral("s")), AccessDecision::denySecurity);
    EXPECT_EQ(resolver.canExecuteAction(QStringLiteral("s"), QStringLiteral("a")), AccessDecision::denySecurity);
    // The star is kept as an ordinary entry rather than dropped or expanded.
    EXPECT_TRUE(resolver.permissions.contains(QStringLiteral("*")));
}

// Gives each test an identity runtime of its own, because CapabilityStore is asked through static
// calls and would otherwise see whatever context an earlier test published.
class CapabilityStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        IdentityRuntimeDependencies dependencies;
        dependencies.secureStore = std::make_shared<MemorySecureStore>();
        // A loopback address keeps the runtime from reaching an outside service.
        dependencies.identityBaseUrl = QStringLiteral("http://127.0.0.1:9/api/v1/identity");
        PlatformIdentityRuntime::resetForTesting(dependencies);
    }
    // Resets again without these dependencies, so later tests in the same process do not inherit
    // the memory store or the loopback URL.
    void TearDown() override { PlatformIdentityRuntime::resetForTesting(); }
};

TEST_F(CapabilityStoreTest, AnswersFromThePublishedContext) {
    // Before a context is published the answer is neither yes nor no, and callers have to handle
    // that third state.
    EXPECT_EQ(CapabilityStore::has(QStringLiteral("lab.view")), std::nullopt);
    auto& runtime = PlatformIdentityRuntime::instance();
    // The new context is visible to the very next call; no event loop has to run in between.
    runtime.updateContextFromMap(Json::parse(R"({"authorization":{"effective_permissions":["lab.view"]}})"));
    EXPECT_EQ(CapabilityStore::has(QStringLiteral("lab.view")), true);
    EXPECT_EQ(CapabilityStore::has(QStringLiteral("lab.edit")), false);
    runtime.updateContextFromMap(Json::parse(R"({"authorization":{"effective_permissions":["*"]}})"));
    // Here a held "*" does grant every name, unlike in the resolver, which compares permissions
    // exactly.
    EXPECT_EQ(CapabilityStore::has(QStringLiteral("anything.at.all")), true);
}

}  // namespace
}  // namespace nuvra

/*
 * Checks the sandbox rule for root and other users through both its return value and the
 * environment variable it leaves behind.
 */
#include "nuvra_documents/src/presentation/host/web_engine_sandbox.h"

#include "testing/scoped_environment_variable.h"

#include <QByteArray>
#include <QtGlobal>

#include <gtest/gtest.h>

namespace nuvra::documents {
namespace {

constexpr char kDisableSandbox[] = "QTWEBENGINE_DISABLE_SANDBOX";

// The variable unset for the test, as it was afterwards.
struct UnsetSandboxVariable {
    UnsetSandboxVariable() { qunsetenv(kDisableSandbox); }
    // Members are initialised before the constructor's body runs, so the old value is saved before
    // it is unset.
    testing::ScopedEnvironmentVariable saved{kDisableSandbox};
};

TEST(WebEngineSandboxRule, OnlyRootRunsTheEngineWithoutItsSandbox) {
    struct Row {
        unsigned user;
        bool off;
    };
    for (const Row& row : {Row{0, true}, Row{1, false}, Row{1000, false}, Row{65534, false}}) {
        SCOPED_TRACE(row.user);
        // Made anew for each row: the "1" set for root would otherwise remain, and the next user's
        // sandbox would be reported as off.
        const UnsetSandboxVariable guard;
        EXPECT_EQ(webEngineSandboxMustBeOff(row.user), row.off);
        EXPECT_EQ(applyWebEngineSandboxRule(row.user), row.off);
        EXPECT_EQ(qEnvironmentVariableIsSet(kDisableSandbox), row.off);
        if (row.off) {
            EXPECT_EQ(qgetenv(kDisableSandbox), QByteArray("1"));
        }
    }
}

TEST(WebEngineSandboxRule, AnotherUserKeepsASandboxSwitchedOffByHand) {
    const UnsetSandboxVariable guard;
    // Set after the guard, so the guard's restore also removes this value.
    qputenv(kDisableSandbox, "1");
    EXPECT_TRUE(applyWebEngineSandboxRule(1000U));
    EXPECT_EQ(qgetenv(kDisableSandbox), QByteArray("1"));
}

}  // namespace
}  // namespace nuvra::documents

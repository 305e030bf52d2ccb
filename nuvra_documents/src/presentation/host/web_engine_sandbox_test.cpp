#include "nuvra_documents/src/presentation/host/web_engine_sandbox.h"

#include <QByteArray>
#include <QtGlobal>

#include <gtest/gtest.h>

namespace nuvra::documents {
namespace {

constexpr char kDisableSandbox[] = "QTWEBENGINE_DISABLE_SANDBOX";

// The variable as the test found it, put back on leaving.
class SandboxVariableGuard {
public:
    SandboxVariableGuard() : saved_(qgetenv(kDisableSandbox)), wasSet_(qEnvironmentVariableIsSet(kDisableSandbox)) {
        qunsetenv(kDisableSandbox);
    }
    ~SandboxVariableGuard() {
        if (wasSet_)
            qputenv(kDisableSandbox, saved_);
        else
            qunsetenv(kDisableSandbox);
    }

private:
    QByteArray saved_;
    bool wasSet_;
};

TEST(WebEngineSandboxRule, OnlyRootRunsTheEngineWithoutItsSandbox) {
    struct Row {
        unsigned user;
        bool off;
    };
    for (const Row& row : {Row{0, true}, Row{1, false}, Row{1000, false}, Row{65534, false}}) {
        SCOPED_TRACE(row.user);
        const SandboxVariableGuard guard;
        EXPECT_EQ(webEngineSandboxMustBeOff(row.user), row.off);
        EXPECT_EQ(applyWebEngineSandboxRule(row.user), row.off);
        EXPECT_EQ(qEnvironmentVariableIsSet(kDisableSandbox), row.off);
        if (row.off) {
            EXPECT_EQ(qgetenv(kDisableSandbox), QByteArray("1"));
        }
    }
}

TEST(WebEngineSandboxRule, AnotherUserKeepsASandboxSwitchedOffByHand) {
    const SandboxVariableGuard guard;
    qputenv(kDisableSandbox, "1");
    EXPECT_TRUE(applyWebEngineSandboxRule(1000U));
    EXPECT_EQ(qgetenv(kDisableSandbox), QByteArray("1"));
}

}  // namespace
}  // namespace nuvra::documents

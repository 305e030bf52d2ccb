#include "apps/common/startup/nuvra_application_bootstrap.h"

#include "core/workspace/application_runtime_registry.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace nuvra {
namespace {

class Bootstrap : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
    static void reset() {
        NuvraApplicationBootstrap::resetForTesting();
        ApplicationRuntimeRegistry::resetForTesting();
    }
};

QStringList codes() {
    QStringList list;
    for (const auto& contract : ApplicationRuntimeRegistry::getAllRegisteredApplications()) {
        list << contract.code;
    }
    return list;
}

TEST_F(Bootstrap, SeedsTheSystemApplicationsFirstInTheirOrder) {
    NuvraApplicationBootstrap::bootstrap();
    ASSERT_TRUE(NuvraApplicationBootstrap::hasRun());
    const QStringList registered = codes();
    const QStringList system{"laboratory", "pharmacy", "radiology", "finance", "hr"};
    ASSERT_GE(registered.size(), system.size());
    EXPECT_EQ(registered.mid(0, system.size()), system);
}

TEST_F(Bootstrap, RunsRegistrarsInOrderAndASecondCallRegistersNothing) {
    QStringList calls;
    const std::vector<ModuleRegistrar> list{{"first", [&] { calls << "first"; }},
                                            {"second", [&] { calls << "second"; }}};
    NuvraApplicationBootstrap::bootstrapWith(list);
    const QStringList afterFirst = codes();
    EXPECT_EQ(calls, (QStringList{"first", "second"}));

    NuvraApplicationBootstrap::bootstrapWith(list);
    NuvraApplicationBootstrap::bootstrap();
    EXPECT_EQ(calls, (QStringList{"first", "second"}));
    EXPECT_EQ(codes(), afterFirst);
}

TEST_F(Bootstrap, ARegistrationErrorLeavesTheBootstrapUnfinished) {
    int later = 0;
    const std::vector<ModuleRegistrar> list{{"broken", [] { throw std::invalid_argument("bad contract"); }},
                                            {"later", [&] { ++later; }}};
    EXPECT_THROW(NuvraApplicationBootstrap::bootstrapWith(list), std::invalid_argument);
    EXPECT_FALSE(NuvraApplicationBootstrap::hasRun());
    EXPECT_EQ(later, 0);
}

}  // namespace
}  // namespace nuvra

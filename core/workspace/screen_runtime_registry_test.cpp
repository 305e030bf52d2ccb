/*
 * Checks how the screen and engine registries treat a code that is registered twice. Both
 * registries keep static state, so the screen fixture is given the reset function and the engine
 * test calls its own reset at start and end. Screen contracts come from a helper whose builder
 * only appends a mark to a log, so running the stored builder shows which registration was kept.
 */
#include "core/workspace/screen_runtime_registry.h"

#include "core/workspace/argument_error.h"
#include "core/workspace/engine_runtime_registry.h"
#include "testing/reset_around_test.h"

#include <gtest/gtest.h>

#include <memory>

namespace nuvra {
namespace {

class ScreenRuntimeRegistryTest : public testing::ResetAroundTest<&ScreenRuntimeRegistry::resetForTesting> {};

// The builder captures the log pointer, so the list must still exist whenever the registered
// builder runs. It returns null because the test looks only at the mark.
ScreenContract screen(const QString& code, const QString& titleKey, QStringList* log, const QString& mark) {
    return ScreenContract{code, QStringLiteral("app"), titleKey, {}, {}, QStringLiteral("/r"), [log, mark](QWidget*) -> QWidget* {
                              log->append(mark);
                              return nullptr;
                          }};
}

TEST_F(ScreenRuntimeRegistryTest, ASecondRegistrationWithTheSameTitleKeyKeepsTheFirstBuilder) {
    QStringList log;
    ScreenRuntimeRegistry::registerScreen(screen(QStringLiteral("lab.requests"), QStringLiteral("lab.requests"), &log, "first"));
    ScreenRuntimeRegistry::registerScreen(screen(QStringLiteral("lab.requests"), QStringLiteral("lab.requests"), &log, "second"));
    // ASSERT leaves the test here on failure, before the next line dereferences the lookup result.
    ASSERT_TRUE(ScreenRuntimeRegistry::isScreenRegistered(QStringLiteral("lab.requests")));
    ScreenRuntimeRegistry::screen(QStringLiteral("lab.requests"))->builder(nullptr);
    EXPECT_EQ(log, QStringList{"first"});
}

TEST_F(ScreenRuntimeRegistryTest, AnotherTitleKeyIsAConflictAndChangesNothing) {
    QStringList log;
    ScreenRuntimeRegistry::registerScreen(
        screen(QStringLiteral("EA_DASHBOARD"), QStringLiteral("eaNavDashboard"), &log, "first"));
    try {
        ScreenRuntimeRegistry::registerScreen(screen(QStringLiteral("EA_DASHBOARD"), QStringLiteral("other"), &log, "second"));
        // Reached only when the second registration does not throw, so a silently accepted
        // conflict fails the test.
        FAIL() << "expected an argument error";
    } catch (const ArgumentError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("Conflicting ScreenContract registration for screen code \"EA_DASHBOARD\". "
                                                  "Existing: eaNavDashboard, Attempted: other"));
    }
    // The lookup after the throw shows that the attempted "other" did not replace the stored
    // contract.
    EXPECT_EQ(ScreenRuntimeRegistry::screen(QStringLiteral("EA_DASHBOARD"))->titleKey, QStringLiteral("eaNavDashboard"));
    EXPECT_FALSE(ScreenRuntimeRegistry::isScreenRegistered(QStringLiteral("unknown")));
}

class NamedAdapter final : public EngineLauncherAdapter {
public:
    explicit NamedAdapter(QString code) : code_(std::move(code)) {}
    QString engineCode() const override { return code_; }

private:
    QString code_;
};

TEST(EngineRuntimeRegistryTest, KeepsOneAdapterPerEngineCode) {
    EngineRuntimeRegistry::resetForTesting();
    EngineRuntimeRegistry::registerAdapter(std::make_shared<NamedAdapter>(QStringLiteral("laboratory")));
    EngineRuntimeRegistry::registerAdapter(std::make_shared<NamedAdapter>(QStringLiteral("education")));
    // A different object with a code already in use: the expected list still has two entries, in
    // the order of first registration.
    EngineRuntimeRegistry::registerAdapter(std::make_shared<NamedAdapter>(QStringLiteral("laboratory")));
    EXPECT_EQ(EngineRuntimeRegistry::registeredEngineCodes(), (QStringList{"laboratory", "education"}));
    EngineRuntimeRegistry::resetForTesting();
}

}  // namespace
}  // namespace nuvra

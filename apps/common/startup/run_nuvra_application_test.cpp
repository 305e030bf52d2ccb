/*
 * Drives runNuvraApplication with recording steps and a hand-moved clock, so the five-second waits
 * are tested without real waiting. Each recorded event carries the clock's time, which lets one
 * list comparison check both the order of the steps and when they ran. With steps that don't
 * suspend, the whole start finishes inside start(); a step held at a Gate parks it until the test
 * advances the clock. Tests replace single steps before calling start(), which passes the runner a
 * copy of them.
 */
#include "apps/common/startup/run_nuvra_application.h"

#include "apps/common/startup/application_identity.h"
#include "platform/common/async.h"
#include "platform/common/clock.h"
#include "platform/logging/log_service.h"
#include "platform/logging/memory_log_sink.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <coroutine>
#include <stdexcept>

namespace nuvra {
namespace {

using namespace std::chrono_literals;

// An operation that ends only when the test opens it.
struct Gate {
    std::coroutine_handle<> waiter;
    bool opened = false;
    void open() {
        // Set before resuming, so an await made from now on passes straight through. Taking the
        // handle out of waiter first means a second open() resumes nothing.
        opened = true;
        if (auto handle = std::exchange(waiter, nullptr)) handle.resume();
    }
};
struct GateAwaiter {
    Gate* gate;
    bool await_ready() const noexcept { return gate->opened; }
    void await_suspend(std::coroutine_handle<> handle) { gate->waiter = handle; }
    void await_resume() const noexcept {}
};

// Fills every step with one that records its name, so a test need replace just the step it looks
// at.
class Runner : public ::testing::Test {
protected:
    void SetUp() override {
        // The log service is process-wide state, hence the reset both here and in TearDown.
        LogService::resetForTesting();
        LogService::addSink(sink);
        steps.clock = &clock;
        steps.initializeRoutingStorage = [this]() -> QCoro::Task<> {
            record("routing");
            co_return;
        };
        steps.initializeLocalizationStorage = [this]() -> QCoro::Task<> {
            record("localization");
            co_return;
        };
        steps.initializeSyncQueue = [this]() -> QCoro::Task<> {
            record("sync");
            co_return;
        };
        steps.bindUiToolkit = [this] { record("ui toolkit"); };
        steps.prepareLanguage = [this] { record("language"); };
        steps.bootstrap = [this] { record("bootstrap"); };
        steps.installErrorHandlers = [this] { record("error handlers"); };
        steps.persistRecentLookups = [this] { record("recent lookups"); };
        steps.loadBootPreference = [this]() -> QCoro::Task<theme::UserAppearancePreference> {
            record("boot preference");
            theme::UserAppearancePreference preference;
            preference.fontFamily = QStringLiteral("Cairo");
            preference.fontScale = 1.25;
            co_return preference;
        };
        steps.startUi = [this](QWidget* root) {
            record("ui");
            // The runner hands the root over; keeping it here frees it with the fixture.
            shown.reset(root);
        };
        steps.initializePush = [this]() -> QCoro::Task<> {
            record("push");
            co_return;
        };
    }
    void TearDown() override { LogService::resetForTesting(); }

    // For example, "routing" run when the clock stands at 5000 is recorded as routing@5000.
    void record(const char* step) { events << QStringLiteral("%1@%2").arg(step).arg(clock.monotonicMs()); }

    void start() {
        ScaffoldBuilder builder = [this](const ScaffoldInitialAppearance& appearance) {
            received = appearance;
            return new QWidget;
        };
        // Not awaited: control comes back at the first wait that suspends, or at the end of the
        // start. An exception goes to the task error handler, not to the test.
        fireAndForget(runNuvraApplication({"unified", "Quillon"}, builder, steps));
    }

    ManualClock clock;
    StartupSteps steps;
    std::shared_ptr<MemoryLogSink> sink = std::make_shared<MemoryLogSink>();
    QStringList events;
    std::optional<ScaffoldInitialAppearance> received;
    std::unique_ptr<QWidget> shown;
};

TEST_F(Runner, RunsTheStepsInOrderAndHandsThePreferenceToTheScaffold) {
    start();
    EXPECT_EQ(events, (QStringList{"ui toolkit@0", "language@0", "bootstrap@0", "error handlers@0", "routing@0", "localization@0",
                                   "sync@0", "recent lookups@0", "boot preference@0", "ui@0", "push@0"}));
    EXPECT_EQ(ApplicationIdentity::code(), QStringLiteral("unified"));
    EXPECT_EQ(sink->count(LogLevel::info, QStringLiteral("Starting Quillon (code: unified)")), 1);
    ASSERT_TRUE(received.has_value());
    EXPECT_EQ(received->initialFontFamily, QStringLiteral("Cairo"));
    EXPECT_EQ(received->initialFontScale, 1.25);
    ASSERT_TRUE(received->initialUserPreference.has_value());
    // The runner fills the two font values and the preference, and leaves the brightness unset
    // even when a preference was loaded.
    EXPECT_FALSE(received->initialBrightness.has_value());
    EXPECT_NE(shown, nullptr);
}

TEST_F(Runner, ARestoreThatNeverEndsDelaysTheUiByTheBoundedWaitOnly) {
    Gate routing;
    bool routingFinished = false;
    steps.initializeRoutingStorage = [&]() -> QCoro::Task<> {
        record("routing");
        co_await GateAwaiter{&routing};
        routingFinished = true;
    };
    start();
    // One millisecond short of the limit: the runner is still in the routing wait, so nothing
    // follows the fifth event.
    clock.advance(4999ms);
    EXPECT_EQ(events, (QStringList{"ui toolkit@0", "language@0", "bootstrap@0", "error handlers@0", "routing@0"}));
    clock.advance(1ms);
    // The first five events are those checked above; the rest happen within the one advance(), at
    // 5000.
    EXPECT_EQ(events.mid(5), (QStringList{"localization@5000", "sync@5000", "recent lookups@5000", "boot preference@5000",
                                          "ui@5000", "push@5000"}));
    // Left running, not cancelled: it still ends later.
    routing.open();
    EXPECT_TRUE(routingFinished);
}

TEST_F(Runner, EveryRestoreWaitsAtMostFiveSecondsOneAfterAnother) {
    Gate never;
    auto stuck = [&](const char* name) {
        return [this, name, &never]() -> QCoro::Task<> {
            record(name);
            co_await GateAwaiter{&never};
        };
    };
    steps.initializeRoutingStorage = stuck("routing");
    steps.initializeLocalizationStorage = stuck("localization");
    steps.initializeSyncQueue = stuck("sync");
    steps.loadBootPreference = [&]() -> QCoro::Task<theme::UserAppearancePreference> {
        record("boot preference");
        co_await GateAwaiter{&never};
        co_return theme::UserAppearancePreference{};
    };
    start();
    // Four waits of 5000 ms start at 0, 5000, 10000 and 15000, so the last ends at 20000 and at
    // 19999 there is no view yet.
    clock.advance(19999ms);
    EXPECT_FALSE(shown);
    clock.advance(1ms);
    EXPECT_EQ(events.mid(4), (QStringList{"routing@0", "localization@5000", "sync@10000", "recent lookups@15000",
                                          "boot preference@15000", "ui@20000", "push@20000"}));
    // Only one of the stuck operations can hold the gate; release it so no frame is left waiting.
    never.open();
}

TEST_F(Runner, ABootPreferenceThatTimesOutGivesDefaultsAndAWarning) {
    Gate never;
    steps.loadBootPreference = [&]() -> QCoro::Task<theme::UserAppearancePreference> {
        co_await GateAwaiter{&never};
        co_return theme::UserAppearancePreference{};
    };
    start();
    clock.advance(5s);
    ASSERT_TRUE(received.has_value());
    EXPECT_FALSE(received->initialUserPreference.has_value());
    EXPECT_FALSE(received->initialFontFamily.has_value());
    EXPECT_FALSE(received->initialFontScale.has_value());
    EXPECT_EQ(sink->count(LogLevel::warning, QString::fromLatin1(kBootPreferenceWarning)), 1);
    // Lets the load that timed out run to its end while the gate it refers to still exists.
    never.open();
}

TEST_F(Runner, ABootPreferenceThatFailsGivesDefaultsAndItsErrorText) {
    steps.loadBootPreference = []() -> QCoro::Task<theme::UserAppearancePreference> {
        // The co_return below is not reached, but it makes the lambda a coroutine, so the
        // exception is kept in the task and comes out where the task is awaited, not at the call.
        throw std::runtime_error("store unreadable");
        co_return theme::UserAppearancePreference{};
    };
    start();
    ASSERT_TRUE(received.has_value());
    EXPECT_FALSE(received->initialUserPreference.has_value());
    const QStringList warnings = sink->messages(LogLevel::warning, QString::fromLatin1(kBootPreferenceWarning));
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings.first().contains(QStringLiteral("store unreadable"))) << warnings.first().toStdString();
}

TEST_F(Runner, ABootstrapErrorStopsTheStartBeforeTheUi) {
    steps.bootstrap = [] { throw std::invalid_argument("duplicate screen"); };
    bool reported = false;
    setTaskErrorHandler([&](const QString&, std::exception_ptr) { reported = true; });
    start();
    // The handler refers to the local `reported`, so it must not outlive this test.
    setTaskErrorHandler({});
    EXPECT_TRUE(reported);
    EXPECT_FALSE(shown);
    // The replacement records nothing, so the list ends at the step before bootstrap; the error
    // handlers and all later steps did not run.
    EXPECT_EQ(events, (QStringList{"ui toolkit@0", "language@0"}));
}

}  // namespace
}  // namespace nuvra

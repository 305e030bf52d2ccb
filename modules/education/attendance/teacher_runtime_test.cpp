/*
 * Checks that one teacher keeps one runtime and that stored data follows the teacher, not the
 * runtime. The runtimes share one in-memory key store, so what the second user cannot read is
 * hidden by the user scope alone, and what the first user reads after a drop must come from that
 * store.
 */
#include "modules/education/attendance/teacher_runtime.h"

#include "platform/common/clock.h"
#include "platform/common/secure_store.h"
#include "testing/run_task.h"

#include <gtest/gtest.h>

namespace nuvra::attendance {
namespace {

using nuvra::testing::runTask;

struct TeacherMachine {
    MemorySecureStore keychain;
    ManualClock clock;

    TeacherRuntimeSetup setupFor(const QString& userId, std::optional<QString> gateway = std::nullopt) {
        return TeacherRuntimeSetup{&keychain, &clock, QStringLiteral("t-1"), userId, PlatformApiClient(), std::move(gateway)};
    }
};

TEST(TeacherRuntime, OnePerUserWithTheGatewayCopied) {
    TeacherMachine machine;
    const QString gateway = QStringLiteral("10.0.0.2:8443|") + QString(64, u'b');
    const auto a = runTask(TeacherRuntime::ensureFor(machine.setupFor(QStringLiteral("u-1"), gateway)));
    // This setup names no gateway, yet the kept runtime comes back unchanged, because its setup is
    // not used for a new build.
    EXPECT_EQ(runTask(TeacherRuntime::ensureFor(machine.setupFor(QStringLiteral("u-1")))), a);
    EXPECT_EQ(runTask(a->service.gatewayService()), gateway);
    EXPECT_EQ(a->gatewayProber.timeout(), std::chrono::seconds(5));
    runTask(a->secrets.write(teacherKitKey(QStringLiteral("x1")), QStringLiteral(R"({"methods":["qr"]})")));

    // Another user: copies of their own; a text that is no gateway address is not copied.
    const auto b = runTask(TeacherRuntime::ensureFor(machine.setupFor(QStringLiteral("u-2"), QStringLiteral("not-a-gateway"))));
    EXPECT_NE(b, a);
    EXPECT_FALSE(runTask(b->service.gatewayService()));
    EXPECT_TRUE(runTask(b->service.cachedSessionMethods(QStringLiteral("x1"))).isEmpty());
    // Empties the slot but not the key store, so the next call builds a runtime that must find the
    // kit again.
    TeacherRuntime::drop();

    const auto again = runTask(TeacherRuntime::ensureFor(machine.setupFor(QStringLiteral("u-1"))));
    EXPECT_EQ(runTask(again->service.cachedSessionMethods(QStringLiteral("x1"))), QStringList{"qr"});
    // The slot outlives the test, while the runtime points at the machine's key store and clock.
    TeacherRuntime::drop();
}

}  // namespace
}  // namespace nuvra::attendance

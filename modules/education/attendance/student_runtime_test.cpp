/*
 * Checks that one student keeps one runtime, that a second user on the same machine sees none of
 * the first user's data, and that a failed open can be repeated. The runtimes of a test share one
 * fake machine (folder, key store, clock), so differences between them come from the user in the
 * setup. Each test ends with drop() while that machine still exists.
 */
#include "modules/education/attendance/student_runtime.h"

#include "platform/common/clock.h"
#include "platform/common/secure_store.h"
#include "testing/run_task.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace nuvra::attendance {
namespace {

using nuvra::testing::runTask;

struct StudentMachine {
    QTemporaryDir appData;
    MemorySecureStore keychain;
    ManualClock clock;

    StudentRuntimeSetup setupFor(const QString& userId, const QString& tenant = QStringLiteral("t-1")) {
        return StudentRuntimeSetup{&keychain, &clock, appData.path(), tenant, userId, PlatformApiClient()};
    }
};

TEST(StudentRuntime, OneRuntimePerUserAndNothingShared) {
    StudentMachine machine;
    // A QCoro task starts running when it is called, so the second request is made before the
    // first is awaited. Both must yield the same runtime.
    auto first = StudentRuntime::ensureFor(machine.setupFor(QStringLiteral("u-1")));
    auto joined = StudentRuntime::ensureFor(machine.setupFor(QStringLiteral("u-1")));
    const auto a = runTask(std::move(first));
    EXPECT_EQ(runTask(std::move(joined)), a);
    EXPECT_EQ(runTask(StudentRuntime::ensureFor(machine.setupFor(QStringLiteral("u-1")))), a);

    // Fills the first user's store, so the empty reads for the second user below prove separation
    // and not just a blank machine.
    runTask(a->secrets.write(kBundleKey, QStringLiteral(R"({"sessions":[],"offset_ms":5})")));
    runTask(a->secrets.write(kInstallationIdKey, QStringLiteral("machine-1")));
    runTask(a->secrets.write(kDeviceIdKey, QStringLiteral("dev-a")));
    runTask(a->deviceKeys.ensureKey());
    EXPECT_TRUE(runTask(a->registration.current()));
    const QString pathA = a->evidencePath();

    // Another user on the same machine: a new runtime with copies of its own.
    const auto b = runTask(StudentRuntime::ensureFor(machine.setupFor(QStringLiteral("u-2"))));
    EXPECT_NE(b, a);
    // The test's own pointer keeps the first runtime alive after the switch, so it can still be
    // questioned.
    EXPECT_TRUE(a->offline.isStopped());
    EXPECT_NE(b->evidencePath(), pathA);
    EXPECT_TRUE(b->evidencePath().contains(QStringLiteral("/education/") + b->scope() + u'/'));
    EXPECT_FALSE(runTask(b->bundles.load()));
    EXPECT_FALSE(runTask(b->registration.current()));
    EXPECT_FALSE(runTask(b->deviceKeys.hasKey()));
    // The installation id belongs to the machine.
    EXPECT_EQ(runTask(b->secrets.read(kInstallationIdKey)).value(), "machine-1");
    // The same user of another tenant is another person too.
    EXPECT_NE(educationUserScope(QStringLiteral("t-2"), QStringLiteral("u-1")), a->scope());

    // Back to the first user: their copies are still theirs.
    const auto again = runTask(StudentRuntime::ensureFor(machine.setupFor(QStringLiteral("u-1"))));
    // The 5 is the offset_ms written at the start, read back through a newly requested runtime
    // from the same key store.
    EXPECT_EQ(runTask(again->bundles.load())->offset.count(), 5);
    EXPECT_EQ(again->evidencePath(), pathA);
    StudentRuntime::drop();
}

TEST(StudentRuntime, AFailedOpenKeepsNothing) {
    StudentMachine machine;
    machine.keychain.setAvailable(false);
    EXPECT_ANY_THROW(runTask(StudentRuntime::ensureFor(machine.setupFor(QStringLiteral("u-3")))));
    // With the store back, the same user must get a runtime: the earlier failure may not be
    // remembered.
    machine.keychain.setAvailable(true);
    EXPECT_TRUE(runTask(StudentRuntime::ensureFor(machine.setupFor(QStringLiteral("u-3")))));
    StudentRuntime::drop();
}

}  // namespace
}  // namespace nuvra::attendance

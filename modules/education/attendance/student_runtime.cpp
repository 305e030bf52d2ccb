/*
 * Builds a student's attendance services and keeps the shared runtime in one slot for the process.
 * ensure() collects the setup from the platform, ensureFor() hands it to the slot together with
 * build(), and build() constructs the runtime and opens its evidence log before anyone receives
 * it.
 */
#include "modules/education/attendance/student_runtime.h"

#include "modules/education/attendance/user_runtime_slot.h"
#include "platform/common/clock.h"
#include "platform/identity/platform_identity_runtime.h"

#include <QDir>
#include <QLoggingCategory>
#include <QStandardPaths>

namespace nuvra::attendance {

namespace {

Q_LOGGING_CATEGORY(lcRuntime, "nuvra.education.runtime")

UserRuntimeSlot<StudentRuntime>& studentSlot() {
    // Created on the first call and then shared by the functions here. The callback is how the
    // slot stops a runtime's offline loop.
    static UserRuntimeSlot<StudentRuntime> instance([](StudentRuntime& runtime) { runtime.offline.stop(); });
    return instance;
}

QString evidenceFolder(const QString& appData, const QString& scope) {
    return QDir(appData).filePath(QStringLiteral("education/") + scope);
}

}  // namespace

// Members are initialised in the order of their declaration in the class, and later ones are given
// earlier ones, so moving a declaration can hand over an object that is not yet constructed. Only
// the client is moved out of the setup; its other fields are still read afterwards.
StudentRuntime::StudentRuntime(StudentRuntimeSetup setup)
    : EducationUserServices(*setup.protectedStore, setup.tenantId, setup.userId, std::move(setup.client)),
      deviceKeys(secrets),
      blobs(QDir(evidenceFolder(setup.appDataFolder, scope_)).filePath(QString(kEvidenceFileName))),
      evidence(blobs, secrets),
      registration(api, deviceKeys, secrets, QStringLiteral("ANDROID")),
      sync(api, evidence, AttendanceSyncService::kDefaultBatchSize),
      bundles(api, secrets, *setup.clock),
      student(deviceKeys, evidence, registration, bundles, *setup.clock, gatewayTransport),
      offline(bundles, sync, evidence, *setup.clock) {
    QDir().mkpath(evidenceFolder(setup.appDataFolder, scope_));
}

// Stops the loop while the services it was built from still exist, since members are destroyed
// only after this body.
StudentRuntime::~StudentRuntime() { offline.stop(); }

// Must finish before the runtime is used. A recovered log also makes the device forget its
// registration.
QCoro::Task<> StudentRuntime::open() {
    auto opening = evidence.open();
    const EvidenceOpenResult opened = co_await std::move(opening);
    // A new chain: the old registration would sign evidence the server rejects.
    if (opened.recovered) {
        qCWarning(lcRuntime) << "Evidence log moved aside to" << opened.movedAsidePath << "; the device must register again";
        auto forgetting = registration.forget();
        co_await std::move(forgetting);
    }
}

// The local pointer keeps the runtime alive while open() is suspended.
QCoro::Task<std::shared_ptr<StudentRuntime>> StudentRuntime::build(StudentRuntimeSetup setup) {
    auto runtime = std::make_shared<StudentRuntime>(std::move(setup));
    auto opening = runtime->open();
    co_await std::move(opening);
    co_return runtime;
}

QCoro::Task<std::shared_ptr<StudentRuntime>> StudentRuntime::ensureFor(StudentRuntimeSetup setup) {
    auto ensuring = ensureRuntimeFor(studentSlot(), std::move(setup), &StudentRuntime::build);
    co_return co_await std::move(ensuring);
}

QCoro::Task<std::shared_ptr<StudentRuntime>> StudentRuntime::ensure() {
    studentSlot().watchIdentity();
    const QString userId = signedInUserId();
    QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    StudentRuntimeSetup setup{
        &educationKeychain(), &SystemClock::instance(), appData, PlatformIdentityRuntime::instance().tenantId(), userId,
        PlatformApiClient()};
    auto ensuring = ensureFor(std::move(setup));
    co_return co_await std::move(ensuring);
}

QCoro::Task<std::shared_ptr<StudentRuntime>> StudentRuntime::givenOrEnsure(std::shared_ptr<StudentRuntime> given) {
    if (given) co_return given;
    auto ensuring = ensure();
    co_return co_await std::move(ensuring);
}

void StudentRuntime::drop() { studentSlot().drop(); }

}  // namespace nuvra::attendance

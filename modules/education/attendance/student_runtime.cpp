#include "modules/education/attendance/student_runtime.h"

#include "platform/common/async.h"
#include "platform/common/clock.h"
#include "platform/common/secure_store.h"
#include "platform/identity/platform_identity_runtime.h"

#include <QDir>
#include <QLoggingCategory>
#include <QStandardPaths>

#include <stdexcept>

namespace nuvra::attendance {

namespace {

Q_LOGGING_CATEGORY(lcRuntime, "nuvra.education.runtime")

struct RuntimeSlot {
    std::shared_ptr<StudentRuntime> runtime;
    QString scope;
    SharedTask<std::shared_ptr<StudentRuntime>> build;
    bool watchingIdentity = false;
};

RuntimeSlot& slot() {
    static RuntimeSlot instance;
    return instance;
}

QString evidenceFolder(const QString& appData, const QString& scope) {
    return QDir(appData).filePath(QStringLiteral("education/") + scope);
}

}  // namespace

StudentRuntime::StudentRuntime(StudentRuntimeSetup setup)
    : scope_(educationUserScope(setup.tenantId, setup.userId)),
      platformSecrets(*setup.protectedStore),
      secrets(platformSecrets, scope_),
      api(std::move(setup.client)),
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

StudentRuntime::~StudentRuntime() { offline.stop(); }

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

QCoro::Task<std::shared_ptr<StudentRuntime>> StudentRuntime::ensureFor(StudentRuntimeSetup setup) {
    RuntimeSlot& s = slot();
    const QString scope = educationUserScope(setup.tenantId, setup.userId);
    if (s.runtime && s.scope != scope) drop();
    if (s.runtime) {
        // A named copy: the slot must keep its own reference.
        std::shared_ptr<StudentRuntime> kept = s.runtime;
        co_return kept;
    }
    auto building = s.build.run([setup = std::move(setup), scope]() -> QCoro::Task<std::shared_ptr<StudentRuntime>> {
        auto runtime = std::make_shared<StudentRuntime>(setup);
        auto opening = runtime->open();
        co_await std::move(opening);  // a failure keeps nothing: the next call builds again
        RuntimeSlot& current = slot();
        current.runtime = runtime;
        current.scope = scope;
        co_return runtime;
    });
    std::shared_ptr<StudentRuntime> runtime = co_await std::move(building);
    // A build for another user that was joined is not this caller's runtime.
    if (runtime->scope() != scope) throw std::runtime_error("the signed-in user changed while the runtime was built");
    co_return runtime;
}

QCoro::Task<std::shared_ptr<StudentRuntime>> StudentRuntime::ensure() {
    PlatformIdentityRuntime& identity = PlatformIdentityRuntime::instance();
    RuntimeSlot& s = slot();
    if (!s.watchingIdentity) {
        s.watchingIdentity = true;
        QObject::connect(&identity, &PlatformIdentityRuntime::sessionCleared, [] { drop(); });
        QObject::connect(&identity, &PlatformIdentityRuntime::signedInUserChanged, [] { drop(); });
    }
    const std::optional<QString> userId = identity.activeUserId();
    if (!userId || userId->isEmpty()) throw std::runtime_error("no signed-in user");
    static KeychainSecureStore keychain(QStringLiteral("nuvra.education"));
    QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    StudentRuntimeSetup setup{&keychain, &SystemClock::instance(), appData, identity.tenantId(), *userId, PlatformApiClient()};
    auto ensuring = ensureFor(std::move(setup));
    co_return co_await std::move(ensuring);
}

void StudentRuntime::drop() {
    RuntimeSlot& s = slot();
    if (s.runtime) s.runtime->offline.stop();
    s.runtime.reset();
    s.scope.clear();
}

}  // namespace nuvra::attendance

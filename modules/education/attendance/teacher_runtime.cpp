#include "modules/education/attendance/teacher_runtime.h"

#include "modules/education/attendance/methods/gateway_address.h"
#include "platform/common/async.h"
#include "platform/common/clock.h"
#include "platform/common/secure_store.h"
#include "platform/identity/platform_identity_runtime.h"

#include <stdexcept>

namespace nuvra::attendance {

namespace {

struct RuntimeSlot {
    std::shared_ptr<TeacherRuntime> runtime;
    QString scope;
    SharedTask<std::shared_ptr<TeacherRuntime>> build;
    bool watchingIdentity = false;
};

RuntimeSlot& slot() {
    static RuntimeSlot instance;
    return instance;
}

}  // namespace

TeacherRuntime::TeacherRuntime(TeacherRuntimeSetup setup)
    : scope_(educationUserScope(setup.tenantId, setup.userId)),
      platformSecrets(*setup.protectedStore),
      secrets(platformSecrets, scope_),
      api(std::move(setup.client)),
      gatewayProber(std::chrono::seconds(5)),
      service(api, secrets, *setup.clock) {}

QCoro::Task<> TeacherRuntime::open(std::optional<QString> gatewayService) {
    if (GatewayAddress::tryParse(gatewayService)) co_await secrets.write(kTeacherGatewayKey, *gatewayService);
}

QCoro::Task<std::shared_ptr<TeacherRuntime>> TeacherRuntime::ensureFor(TeacherRuntimeSetup setup) {
    RuntimeSlot& s = slot();
    const QString scope = educationUserScope(setup.tenantId, setup.userId);
    if (s.runtime && s.scope != scope) drop();
    if (s.runtime) {
        std::shared_ptr<TeacherRuntime> kept = s.runtime;
        co_return kept;
    }
    auto building = s.build.run([setup = std::move(setup), scope]() -> QCoro::Task<std::shared_ptr<TeacherRuntime>> {
        auto runtime = std::make_shared<TeacherRuntime>(setup);
        auto opening = runtime->open(setup.gatewayService);
        co_await std::move(opening);
        RuntimeSlot& current = slot();
        current.runtime = runtime;
        current.scope = scope;
        co_return runtime;
    });
    std::shared_ptr<TeacherRuntime> runtime = co_await std::move(building);
    if (runtime->scope() != scope) throw std::runtime_error("the signed-in user changed while the runtime was built");
    co_return runtime;
}

QCoro::Task<std::shared_ptr<TeacherRuntime>> TeacherRuntime::ensure() {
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
    std::optional<QString> gateway;
    if (qEnvironmentVariableIsSet(kTeacherGatewayEnvironment)) gateway = qEnvironmentVariable(kTeacherGatewayEnvironment);
    TeacherRuntimeSetup setup{&keychain, &SystemClock::instance(), identity.tenantId(), *userId, PlatformApiClient(), gateway};
    auto ensuring = ensureFor(std::move(setup));
    co_return co_await std::move(ensuring);
}

void TeacherRuntime::drop() {
    RuntimeSlot& s = slot();
    s.runtime.reset();
    s.scope.clear();
}

}  // namespace nuvra::attendance

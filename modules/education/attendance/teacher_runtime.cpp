/*
 * Builds the signed-in teacher's runtime and keeps it in a process-wide slot. ensure() gathers the
 * user, tenant, key store and optional gateway and passes them to ensureFor(), which returns the
 * slot's runtime or has build() construct and open a new one. Opening may write to the store, so
 * it is a separate step that can be awaited after construction.
 */
#include "modules/education/attendance/teacher_runtime.h"

#include "modules/education/attendance/methods/gateway_address.h"
#include "modules/education/attendance/user_runtime_slot.h"
#include "platform/common/clock.h"
#include "platform/identity/platform_identity_runtime.h"

namespace nuvra::attendance {

namespace {

UserRuntimeSlot<TeacherRuntime>& teacherSlot() {
    static UserRuntimeSlot<TeacherRuntime> instance;
    return instance;
}

}  // namespace

TeacherRuntime::TeacherRuntime(TeacherRuntimeSetup setup)
    : EducationUserServices(*setup.protectedStore, setup.tenantId, setup.userId, std::move(setup.client)),
      gatewayProber(std::chrono::seconds(5)),
      service(api, secrets, *setup.clock) {}

QCoro::Task<> TeacherRuntime::open(std::optional<QString> gatewayService) {
    // Without a valid address nothing is written, so a gateway stored earlier for this user stays
    // in place.
    if (GatewayAddress::tryParse(gatewayService)) co_await secrets.write(kTeacherGatewayKey, *gatewayService);
}

QCoro::Task<std::shared_ptr<TeacherRuntime>> TeacherRuntime::build(TeacherRuntimeSetup setup) {
    // Copied first, because the setup is moved into the runtime on the next line.
    const std::optional<QString> gatewayService = setup.gatewayService;
    auto runtime = std::make_shared<TeacherRuntime>(std::move(setup));
    auto opening = runtime->open(gatewayService);
    co_await std::move(opening);
    co_return runtime;
}

QCoro::Task<std::shared_ptr<TeacherRuntime>> TeacherRuntime::ensureFor(TeacherRuntimeSetup setup) {
    auto ensuring = ensureRuntimeFor(teacherSlot(), std::move(setup), &TeacherRuntime::build);
    co_return co_await std::move(ensuring);
}

QCoro::Task<std::shared_ptr<TeacherRuntime>> TeacherRuntime::ensure() {
    // Repeated calls are harmless: the slot connects to the identity signals once.
    teacherSlot().watchIdentity();
    const QString userId = signedInUserId();
    std::optional<QString> gateway;
    if (qEnvironmentVariableIsSet(kTeacherGatewayEnvironment)) gateway = qEnvironmentVariable(kTeacherGatewayEnvironment);
    TeacherRuntimeSetup setup{&educationKeychain(),
                              &SystemClock::instance(),
                              PlatformIdentityRuntime::instance().tenantId(),
                              userId,
                              PlatformApiClient(),
                              gateway};
    auto ensuring = ensureFor(std::move(setup));
    co_return co_await std::move(ensuring);
}

void TeacherRuntime::drop() { teacherSlot().drop(); }

}  // namespace nuvra::attendance

#pragma once

#include "modules/education/attendance/data/education_data_forward.h"
#include "modules/education/attendance/data/teacher_session_service.h"
#include "modules/education/attendance/education_user_services.h"
#include "modules/education/attendance/methods/gateway_transport.h"

#include <QString>

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

namespace nuvra::attendance {

// Environment entry naming the classroom gateway a teacher's tokens carry.
inline constexpr char kTeacherGatewayEnvironment[] = "NUVRA_EDU_GATEWAY_SERVICE";

// What one teacher's runtime is built from.
struct TeacherRuntimeSetup {
    SecureStore* protectedStore = nullptr;  // must outlive the runtime
    Clock* clock = nullptr;                 // must outlive the runtime
    QString tenantId;
    QString userId;
    PlatformApiClient client;
    // Copied into the store when it is a gateway address; anything else is ignored.
    std::optional<QString> gatewayService;
};

// The signed-in teacher's services, one set per process and user; another
// user gets a runtime with copies of their own.
class TeacherRuntime : public EducationUserServices {
public:
    static QCoro::Task<std::shared_ptr<TeacherRuntime>> ensure();
    static QCoro::Task<std::shared_ptr<TeacherRuntime>> ensureFor(TeacherRuntimeSetup setup);
    static void drop();

    explicit TeacherRuntime(TeacherRuntimeSetup setup);

    IoGatewayProber gatewayProber;
    TeacherSessionService service;

private:
    static QCoro::Task<std::shared_ptr<TeacherRuntime>> build(TeacherRuntimeSetup setup);
    QCoro::Task<> open(std::optional<QString> gatewayService);
};

}  // namespace nuvra::attendance

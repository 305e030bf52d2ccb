#pragma once

#include "modules/education/attendance/data/user_scoped_secret_store.h"
#include "modules/education/attendance/infrastructure/education_api.h"
#include "platform/attendance_crypto/secret_store.h"

#include <QString>

namespace nuvra {
class SecureStore;
}  // namespace nuvra

namespace nuvra::attendance {

// What every per-user education runtime starts from: the user's scope, the
// keys kept under it in the protected store, and the education API.
class EducationUserServices {
public:
    EducationUserServices(SecureStore& protectedStore, const QString& tenantId, const QString& userId, PlatformApiClient client)
        : scope_(educationUserScope(tenantId, userId)),
          platformSecrets(protectedStore),
          secrets(platformSecrets, scope_),
          api(std::move(client)) {}

    const QString& scope() const { return scope_; }

    QString scope_;
    PlatformSecretStore platformSecrets;
    UserScopedSecretStore secrets;
    EducationApi api;
};

}  // namespace nuvra::attendance

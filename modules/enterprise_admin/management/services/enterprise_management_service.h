#pragma once

#include "modules/enterprise_admin/management/repositories/api_enterprise_management_repository.h"
#include "platform/identity/value_notifier.h"

#include <QObject>

#include <QCoro/QCoroTask>

#include <optional>

namespace nuvra {

class PlatformIdentityRuntime;

// What the screens call for the organization's own record; publishes the
// last known branding to the frame.
class EnterpriseManagementService {
public:
    // Over the process-wide identity runtime, a default REST client and the
    // application's preference store; the cached copies of a user go when
    // that user's session ends.
    EnterpriseManagementService();
    // For tests and other wiring.
    EnterpriseManagementService(ApiEnterpriseManagementRepository::Dependencies dependencies, PlatformIdentityRuntime* runtime);

    ValueNotifier<std::optional<EnterpriseBrandingDTO>> brandingNotifier;

    QCoro::Task<EnterpriseProfileDTO> getProfile();
    QCoro::Task<std::optional<EnterpriseProfileDTO>> getCachedProfile();
    QCoro::Task<EnterpriseBrandingDTO> getBranding();
    QCoro::Task<std::optional<EnterpriseBrandingDTO>> getCachedBranding();
    QCoro::Task<EnterpriseDashboardStatsDTO> getDashboardStats();
    QCoro::Task<EnterpriseSettingsDTO> getSettings();
    QCoro::Task<> saveProfile(EnterpriseProfileDTO profile);
    QCoro::Task<> saveBranding(EnterpriseBrandingDTO branding);
    QCoro::Task<> saveSettings(EnterpriseSettingsDTO settings);

    ApiEnterpriseManagementRepository& repository() { return repository_; }

private:
    void followSession(PlatformIdentityRuntime& runtime);

    ApiEnterpriseManagementRepository repository_;
    QObject sessionWatch_;
    QString lastUserId_;
};

}  // namespace nuvra

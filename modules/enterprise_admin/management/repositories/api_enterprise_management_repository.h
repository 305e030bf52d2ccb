#pragma once

#include "modules/enterprise_admin/management/models/enterprise_records.h"
#include "platform/common/clock.h"
#include "platform/common/preference_store.h"
#include "platform/network/platform_api_client.h"

#include <QString>

#include <QCoro/QCoroTask>

#include <chrono>
#include <functional>
#include <optional>

namespace nuvra {

class PlatformIdentityRuntime;

// What the repository reads of the session at each call.
struct ManagementSession {
    // The current context's organization id; none without a context.
    std::function<std::optional<QString>()> organizationId;
    // The signed-in user's id; empty when nobody is signed in.
    std::function<QString()> userId;

    static ManagementSession of(PlatformIdentityRuntime& runtime);
};

// Opens the preference store; may take a while on a busy disk.
using PreferenceStoreOpener = std::function<QCoro::Task<PreferenceStore*>()>;

// The organization's own record: statistics, profile, branding and
// settings, with local copies of the profile and branding per user and
// organization.
class ApiEnterpriseManagementRepository {
public:
    static constexpr std::chrono::milliseconds kProfileCacheLimit{300};
    static const QString kProfileCachePrefix;
    static const QString kBrandingCachePrefix;

    struct Dependencies {
        PlatformApiClient client;
        ManagementSession session;
        PreferenceStoreOpener openStore;
        Clock* clock = nullptr;  // the system clock
    };

    explicit ApiEnterpriseManagementRepository(Dependencies dependencies);

    std::optional<QString> currentOrgId() const;

    QCoro::Task<EnterpriseDashboardStatsDTO> fetchDashboardStats();
    // The statistics' profile; on failure the cached copy of the current
    // organization, else the failure.
    QCoro::Task<EnterpriseProfileDTO> fetchProfile();
    QCoro::Task<std::optional<EnterpriseProfileDTO>> getCachedProfile();
    QCoro::Task<> persistProfileToLocalCache(EnterpriseProfileDTO profile);
    // Never fails: the empty branding on any failure (nothing cached then).
    QCoro::Task<EnterpriseBrandingDTO> fetchBranding();
    QCoro::Task<std::optional<EnterpriseBrandingDTO>> getCachedBranding();
    QCoro::Task<> persistBrandingToLocalCache(EnterpriseBrandingDTO branding, QString organizationId);
    // The defaults only when nothing is stored; a failed read raises.
    QCoro::Task<EnterpriseSettingsDTO> fetchSettings();
    // The cache follows only a successful PATCH.
    QCoro::Task<> updateProfile(EnterpriseProfileDTO profile);
    QCoro::Task<> updateBranding(EnterpriseBrandingDTO branding);
    QCoro::Task<> updateSettings(EnterpriseSettingsDTO settings);

    // Drops the cached profiles and brandings of one user (all users when empty).
    QCoro::Task<> clearCachedCopies(QString userId);

    static QString cacheKey(const QString& prefix, const QString& userId, const QString& organizationId);

private:
    QCoro::Task<PreferenceStore*> openStore(bool limited);
    QCoro::Task<Json> fetchOrganizationDetail(QString organizationId);
    QCoro::Task<> patchOrganization(QString organizationId, Json body);
    QCoro::Task<std::optional<Json>> readCached(QString prefix, bool limited);

    PlatformApiClient client_;
    ManagementSession session_;
    PreferenceStoreOpener openStore_;
    Clock& clock_;
};

}  // namespace nuvra

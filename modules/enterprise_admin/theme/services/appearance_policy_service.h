#pragma once

#include "modules/enterprise_admin/theme/infrastructure/appearance_policy_repository.h"
#include "modules/enterprise_admin/theme/models/theme_apply_result.h"
#include "platform/theme/provider/theme_provider.h"
#include "platform/theme/repository/theme_repository.h"

#include <QPointer>

#include <memory>

namespace nuvra {

// Appearance policies of organizations and facilities. With a provider,
// every write also refreshes the running theme.
class AppearancePolicyService {
public:
    AppearancePolicyService(std::shared_ptr<AppearancePolicyRepository> policies, std::shared_ptr<theme::ThemeRepository> themes,
                            theme::ThemeProvider* provider = nullptr);

    QCoro::Task<Json> getOrgPolicy(QString organizationId);
    QCoro::Task<Json> getFacilityPolicy(QString facilityId);
    // The stored policy; fails when the refresh fails, the policy being stored.
    QCoro::Task<Json> patchOrgPolicy(qint64 expectedRevision, QString organizationId, Json partialPolicy);
    QCoro::Task<Json> patchFacilityPolicy(qint64 expectedRevision, QString facilityId, Json partialPolicy);

    // Makes the family's active published version the organization's default
    // and shows it at once. Only a failure to load the package other than its
    // absence reaches the caller; everything else is an outcome.
    // `shownVersion`: the published version the caller shows for the family;
    // empty or the active one applies the family's active version.
    QCoro::Task<ThemeApplyResult> applyThemeToScope(QString familyCode, QString organizationId, QString shownVersion = {});

    const std::shared_ptr<AppearancePolicyRepository>& policies() const { return policies_; }
    const std::shared_ptr<theme::ThemeRepository>& themes() const { return themes_; }
    theme::ThemeProvider* provider() const { return provider_; }

private:
    // The provider's current context with one scope replaced.
    Json contextWith(const char* scopeKey, const Json& storedPolicy) const;
    QCoro::Task<> refresh(const char* scopeKey, Json storedPolicy);
    // The stored policy of a write, after the running theme took it.
    QCoro::Task<Json> storeAndRefresh(const char* scopeKey, QCoro::Task<Json> patching);

    std::shared_ptr<AppearancePolicyRepository> policies_;
    std::shared_ptr<theme::ThemeRepository> themes_;
    QPointer<theme::ThemeProvider> provider_;
    bool hasProvider_;
};

}  // namespace nuvra

#pragma once

#include "platform/authorization/ui_access_resolver.h"
#include "platform/identity/runtime_context.h"

#include <QString>

#include <QCoro/QCoroTask>

#include <optional>
#include <vector>

namespace nuvra {

class PlatformIdentityRuntime;

// The session as the enterprise administration module sees it. Keeps no
// copy: every reader looks at the runtime's current context.
class IdentityAdapter {
public:
    explicit IdentityAdapter(PlatformIdentityRuntime& runtime) : runtime_(runtime) {}

    const std::optional<RuntimeContext>& currentContext() const;
    QString currentOrganizationId() const;
    QString currentFacilityId() const;
    std::vector<OrgContextEntry> availableOrganizations() const;
    QString activeOrganizationName() const;
    QString activeRoleId() const;
    // The display name, else the user name, else empty.
    QString displayName() const;
    std::optional<QString> contextError() const;
    bool isAuthenticated() const;
    bool isContextLoading() const;
    UiAccessResolver accessResolver() const;

    QCoro::Task<RuntimeContext> switchOrganization(QString organizationId);
    QCoro::Task<> logout();

private:
    PlatformIdentityRuntime& runtime_;
};

}  // namespace nuvra

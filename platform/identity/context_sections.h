#pragma once

#include "platform/common/json.h"
#include "platform/identity/ui_access_policy.h"

#include <QString>
#include <QStringList>

namespace nuvra {

// Who the person is.
struct IdentityContextDTO {
    QString userId;
    QString personId;
    QString username;
    QString displayName;
    QString email;
    QString avatarUrl;
    bool isSuperuser = false;

    static IdentityContextDTO fromJson(const Json& json);
    Json toJson() const;
};

// The session the context belongs to; times in whole seconds since 1970 UTC.
struct SessionContextDTO {
    static constexpr qint64 kDefaultLifetimeSeconds = 900;
    static constexpr qint64 kDefaultRefreshLifetimeSeconds = 604800;

    QString sessionId;
    QString status = QStringLiteral("ACTIVE");
    QString scope = QStringLiteral("FACILITY");
    qint64 issuedAt = 0;
    qint64 expiresAt = 0;
    qint64 refreshExpiresAt = 0;

    // Missing times are counted from `nowSeconds`.
    static SessionContextDTO fromJson(const Json& json, qint64 nowSeconds);
    Json toJson() const;
};

// Where the person works.
struct ExecutionLocationDTO {
    QString organizationId;
    QString tenantId;
    QString facilityId;
    QString departmentId;
    QString workspaceId;

    static ExecutionLocationDTO fromJson(const Json& json);
    Json toJson() const;
};

// What the person may do.
struct AuthorizationContextDTO {
    QString activeRoleId;
    QString employmentId;
    QStringList effectivePermissions;
    UIAccessPolicyDTO uiAccess;

    static AuthorizationContextDTO fromJson(const Json& json);
    Json toJson() const;
};

}  // namespace nuvra

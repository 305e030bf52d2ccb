#pragma once

// The back-end routes the security registry tests answer on.

#include <QString>

namespace nuvra::security_routes {

inline const QString kFacilities = QStringLiteral("/api/v1/facilities/registry/");
inline const QString kRoles = QStringLiteral("/api/v1/organizations/security-roles/");
inline const QString kMemberships = QStringLiteral("/api/v1/organizations/memberships/");

}  // namespace nuvra::security_routes

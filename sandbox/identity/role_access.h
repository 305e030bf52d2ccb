#pragma once

#include "platform/common/json.h"

#include <QString>
#include <QStringList>

namespace nuvra::sandbox {

// What a demo role may do: its effective permissions and the UI access
// policy of the organization for that role.
struct RoleAccess {
    QStringList permissions;
    bool bypass = false;
    Json screens = Json::object();  // screen code -> {decision, reason, visibility_permission, actions}
};

// Unknown roles get no permissions and an empty policy (default-deny).
RoleAccess roleAccess(const QString& roleCode);

// The application codes a role's assignments grant in a facility; "*" for
// every application. Unknown roles get none.
QStringList grantedApplications(const QString& roleCode);
bool grantsApplication(const QString& roleCode, const QString& applicationCode);

}  // namespace nuvra::sandbox

#pragma once

#include "sandbox/sandbox_forward.h"

#include <QString>
#include <QStringList>

namespace nuvra::sandbox {

namespace security {
struct Access;
struct ScreenRules;
}  // namespace security

// The application codes a seed role grants, as its rights open each
// application's entry screen; "*" for every application. Unknown roles get none.
QStringList grantedApplications(const QString& roleCode);

// Whether the person's current assignments at the facility (their roles'
// rights and deny rules, custom roles too) open the application's entry
// screen. My Work is everyone's.
bool grantsApplication(const security::Access& access, const security::ScreenRules& rules, const QString& applicationCode);

}  // namespace nuvra::sandbox

#pragma once

#include <QString>
#include <QStringList>

namespace nuvra::sandbox {

// The application codes a role's assignments grant in a facility, as the
// role seed's rights open each application's entry screen; "*" for every
// application. Unknown roles get none.
QStringList grantedApplications(const QString& roleCode);
bool grantsApplication(const QString& roleCode, const QString& applicationCode);

}  // namespace nuvra::sandbox

#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace nuvra::sandbox::security {

// One role every organization starts with: its grants and the screens its
// holders must not see whatever they are granted.
struct RoleSeed {
    QString code;
    QString name;
    QString description;  // "" : none
    bool isSystem = false;
    QStringList permissions;  // "*" grants everything
    QStringList deniedScreens;
};

// The platform's own roles first, then the organization's custom ones.
const std::vector<RoleSeed>& roleSeeds();
const RoleSeed* findRoleSeed(const QString& code);
// Changes whenever the table changes, so stores re-apply it.
QString roleSeedVersion();

}  // namespace nuvra::sandbox::security

#include "sandbox/identity/application_grants.h"

#include "sandbox/security/role_seed.h"
#include "sandbox/security/security_catalog.h"
#include "sandbox/security/security_store.h"

#include <QHash>

#include <utility>

namespace nuvra::sandbox {

namespace {

// Each workspace application and the catalog screen it opens on: a role
// grants the application when its seed rights open that screen.
constexpr std::pair<const char*, const char*> kEntryScreens[] = {
    {"laboratory", "LAB_COMMAND_CENTER"},
    {"department", "education.department"},
    {"teacher", "education.teacher"},
    {"student", "education.student"},
};

// Role codes older demo data still carries, read as the seed role they stood for.
const QHash<QString, QString>& legacyRoles() {
    static const QHash<QString, QString> legacy = {
        {QStringLiteral("MANAGER"), QStringLiteral("FACILITY_ADMIN")},
        {QStringLiteral("STAFF"), QStringLiteral("LAB_TECHNICIAN")},
    };
    return legacy;
}

QStringList derivedApplications(const security::RoleSeed& seed) {
    security::Access access;
    access.permissions = seed.permissions;
    if (access.permissions.contains(QStringLiteral("*"))) return {QStringLiteral("*")};
    QStringList granted;
    for (const auto& [application, screenCode] : kEntryScreens) {
        const security::CatalogScreen* screen = security::findScreen(QString::fromLatin1(screenCode));
        if (screen == nullptr || screen->visibilityPermission.isEmpty()) continue;
        if (seed.deniedScreens.contains(screen->code)) continue;
        if (access.holds(screen->visibilityPermission)) granted << QString::fromLatin1(application);
    }
    return granted;
}

}  // namespace

QStringList grantedApplications(const QString& roleCode) {
    static const QHash<QString, QStringList> grants = [] {
        QHash<QString, QStringList> byRole;
        for (const security::RoleSeed& seed : security::roleSeeds()) byRole.insert(seed.code, derivedApplications(seed));
        return byRole;
    }();
    return grants.value(legacyRoles().value(roleCode, roleCode));
}

bool grantsApplication(const QString& roleCode, const QString& applicationCode) {
    // The platform's own application (My Work) is everyone's.
    if (applicationCode == QLatin1String("platform")) return true;
    const QStringList granted = grantedApplications(roleCode);
    return granted.contains(QStringLiteral("*")) || granted.contains(applicationCode);
}

}  // namespace nuvra::sandbox

/*
 * Decides which workspace applications a role or a person may open, by testing whether the rights
 * held reach the application's entry screen. Two paths share that test: one derives a list for
 * each seed role and honours the screens the seed denies, the other judges a person's live access
 * against the stored deny rules. In both, the right "*" is answered before denials are looked at.
 */
#include "sandbox/identity/application_grants.h"

#include "sandbox/security/role_seed.h"
#include "sandbox/security/security_catalog.h"
#include "sandbox/security/security_store.h"

#include "sandbox/sandbox_server.h"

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

// One DENY rule of one held role is enough, whatever the other roles allow.
bool deniedByRule(const security::ScreenRules& rules, const security::Access& access, const QString& screenCode) {
    for (const Json& rule : rules.roleRules) {
        if (readString(rule, "rule_type") != QLatin1String("DENY")) continue;
        if (!access.roleIds.contains(readString(rule, "security_role_id"))) continue;
        // A rule may name its screen under either member.
        if (readString(rule, "screen_code") == screenCode || readString(rule, "screen") == screenCode) return true;
    }
    return false;
}

// Whether rights open the entry screen, unless `denied` holds it back.
template <typename Denied>
bool opensEntry(const security::Access& access, const char* screenCode, Denied denied) {
    const security::CatalogScreen* screen = security::findScreen(QString::fromLatin1(screenCode));
    // A screen missing from the catalog, or one without a visibility permission, opens nothing.
    if (screen == nullptr || screen->visibilityPermission.isEmpty()) return false;
    return access.holds(screen->visibilityPermission) && !denied(screen->code);
}

QStringList derivedApplications(const security::RoleSeed& seed) {
    security::Access access;
    access.permissions = seed.permissions;
    if (access.permissions.contains(QStringLiteral("*"))) return {QStringLiteral("*")};
    QStringList granted;
    for (const auto& [application, screenCode] : kEntryScreens) {
        if (opensEntry(access, screenCode, [&](const QString& code) { return seed.deniedScreens.contains(code); }))
            granted << QString::fromLatin1(application);
    }
    return granted;
}

}  // namespace

QStringList grantedApplications(const QString& roleCode) {
    // Built on the first call and kept for the life of the process.
    static const QHash<QString, QStringList> grants = [] {
        QHash<QString, QStringList> byRole;
        for (const security::RoleSeed& seed : security::roleSeeds()) byRole.insert(seed.code, derivedApplications(seed));
        return byRole;
    }();
    // MANAGER is looked up as FACILITY_ADMIN; a code that is not a legacy one is looked up as it
    // stands, and an unknown one yields an empty list.
    return grants.value(legacyRoles().value(roleCode, roleCode));
}

bool grantsApplication(const security::Access& access, const security::ScreenRules& rules, const QString& applicationCode) {
    if (applicationCode == QLatin1String("platform")) return true;
    if (access.permissions.contains(QStringLiteral("*"))) return true;
    for (const auto& [application, screenCode] : kEntryScreens) {
        if (applicationCode != QLatin1String(application)) continue;
        // The matching entry settles the answer, so the loop ends here either way.
        return opensEntry(access, screenCode, [&](const QString& code) { return deniedByRule(rules, access, code); });
    }
    // An application without an entry screen in the table is refused to those who do not hold "*".
    return false;
}

}  // namespace nuvra::sandbox

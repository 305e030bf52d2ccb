/*
 * Turns memberships and roles into the strings the membership views show. Labels go through the
 * shared text lookup with a fallback beside each key, and absent values become a dash or a
 * question mark, so a view need not handle missing data itself.
 */
#include "modules/enterprise_admin/security/presentation/membership_texts.h"

#include "modules/enterprise_admin/security/models/invitation_models.h"
#include "modules/enterprise_admin/security/presentation/invitation_texts.h"
#include "platform/localization/platform_localization_engine.h"

#include <QLocale>

#include <algorithm>

namespace nuvra::membership_texts {

using invitation_texts::text;

std::vector<RoleOption> roleOptions(const std::vector<EnterpriseRoleDTO>& catalogue) {
    std::vector<RoleOption> options{
        {QString(), text("lblFilterAll", "الكل")},
        {QStringLiteral("OWNER"), text("roleOwner", "مالك (Owner)")},
        {QStringLiteral("ADMIN"), text("roleAdmin", "مدير (Admin)")},
        {QStringLiteral("STAFF"), text("roleStaff", "كادر (Staff)")},
        {QStringLiteral("VIEWER"), text("roleViewer", "مشاهد (Viewer)")},
    };
    for (const EnterpriseRoleDTO& role : catalogue) {
        // Searches the growing list, not just the fixed entries, so a code repeated in the
        // catalogue is offered once and its first name wins. A catalogue of ADMIN, NURSE, NURSE
        // gives six options: the five above and one NURSE. The comparison is case-sensitive, and a
        // role with an empty code is dropped because the "all" entry already has that code.
        const bool offered =
            std::any_of(options.begin(), options.end(), [&](const RoleOption& option) { return option.code == role.code; });
        if (!offered) options.push_back({role.code, role.name + QStringLiteral(" (") + role.code + u')'});
    }
    return options;
}

// Compares the language and not the whole locale, so a regional form such as "ar_EG" counts as
// Arabic too.
bool rolesInArabic() { return QLocale(PlatformLocalizationEngine::currentLanguage()).language() == QLocale::Arabic; }

QString sourceText(const FacilityMembershipDTO& membership) {
    if (!membership.invitationId) return text("memSourceDirect", "Direct Administrative Creation");
    return text("memSourceInvitation", "Accepted Invitation") + QStringLiteral(" (") + *membership.invitationId + u')';
}

QString joinedDate(const FacilityMembershipDTO& membership) {
    return membership.createdAt ? invitationDate(*membership.createdAt) : QStringLiteral("—");
}

QString initial(const QString& personName) { return personName.isEmpty() ? QStringLiteral("?") : personName.left(1).toUpper(); }

QString securityStatus(const FacilityMembershipDTO& membership) {
    // Activity is asked first, so the raw status text matters only for a membership that is not
    // currently active.
    if (membership.isCurrentlyActive()) return QStringLiteral("ACTIVE");
    return membership.status.isEmpty() ? QStringLiteral("—") : membership.status.toUpper();
}

}  // namespace nuvra::membership_texts

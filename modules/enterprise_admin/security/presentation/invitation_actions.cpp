/*
 * Derives the offered actions from the status, compared exactly and in capitals.
 */
#include "modules/enterprise_admin/security/presentation/invitation_actions.h"

namespace nuvra {

InvitationActionSet listActionsFor(const QString& status) {
    const bool pending = status == QLatin1String("PENDING");
    // An unknown status still offers archive here, but nothing in the drawer.
    return {pending, pending, pending, status != QLatin1String("ARCHIVED")};
}

InvitationActionSet drawerActionsFor(const QString& status) {
    const bool pending = status == QLatin1String("PENDING");
    return {pending, false, pending, false};
}

}  // namespace nuvra

#pragma once

#include <QString>

namespace nuvra {

// Which actions an invitation offers, by its status.
struct InvitationActionSet {
    bool resend = false;
    bool extend = false;
    bool revoke = false;
    bool archive = false;

    bool operator==(const InvitationActionSet&) const = default;
};

// In the table and the cards (details is always offered there).
InvitationActionSet listActionsFor(const QString& status);
// In the drawer: resend and revoke, for a pending invitation only.
InvitationActionSet drawerActionsFor(const QString& status);

}  // namespace nuvra

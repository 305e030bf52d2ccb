/*
 * Takes organization and facility from the stored row, not from the caller; for a row without a
 * facility, access with bypass counts as holding the right.
 */
#include "sandbox/security/record_rights.h"

#include "sandbox/access_guard.h"
#include "sandbox/security/security_store.h"

namespace nuvra::sandbox::security {

bool holdsWhereRecordLives(SandboxServer& server, const Caller& caller, const ResourceRow& row, const QString& right) {
    if (!row.facility.isEmpty()) return holdsAtFacility(server, caller.user.id, row.organization, row.facility, right);
    const Access access = accessAt(server, caller.user.id, row.organization, QString());
    return access.bypass || access.holds(right);
}

}  // namespace nuvra::sandbox::security

/*
 * Compares ids with fixed texts, one predicate for each kind, and combines the kinds into broader
 * checks.
 */
#include "platform/common/placeholder_ids.h"

namespace nuvra {

using namespace placeholder_ids;

bool isPlaceholderTenantId(const QString& id) { return id == kTenantMain || id == kTenantDefault; }

bool isPlaceholderOrganizationId(const QString& id) { return id == kOrganizationMainGroup || id == kOrganizationDefault; }

bool isPlaceholderFacilityId(const QString& id) {
    return id == kFacilityMain || id == kFacilityMain01 || id == kFacilityDefault || id == kFacilityDefaultLong;
}

bool isPlaceholderUserId(const QString& id) { return id == kUserMain || id == kUserDefault; }

// A new kind of placeholder has to be joined here to be seen by isMissingOrPlaceholderId as well.
bool isPlaceholderId(const QString& id) {
    return isPlaceholderTenantId(id) || isPlaceholderOrganizationId(id) || isPlaceholderFacilityId(id) || isPlaceholderUserId(id);
}

bool isMissingOrPlaceholderId(const QString& id) {
    const QString trimmed = id.trimmed();
    return trimmed.isEmpty() || isPlaceholderId(trimmed);
}

// Wider than the exact check: "fac-main-07" passes here but is no placeholder facility id, while
// "fac-default" is one and fails here.
bool hasPlaceholderFacilityPrefix(const QString& id) { return id.startsWith(kFacilityMain); }

}  // namespace nuvra

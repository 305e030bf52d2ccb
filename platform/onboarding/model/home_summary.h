#pragma once

#include "platform/common/json.h"

#include <QString>

#include <optional>

namespace nuvra {

// What the home launcher shows, derived from the server's home projection
// with the platform-context map as the fallback source.
struct HomeSummary {
    Json organizations = Json::array();  // the list as received (entries may be anything)
    Json invitations = Json::array();
    Json manageableOrganizations = Json::array();  // object entries with capabilities.can_manage true
    qint64 organizationCount = 0;
    qint64 facilityCount = 0;
    qint64 assignmentCount = 0;
    QString displayName;
    QString emailMasked;
    std::optional<QString> avatarUrl;
    QString userInitials;
    std::optional<QString> activeFacilityId;
};

// `projection` and `platformContext` may be null or not objects;
// `storedActiveFacility` is the routing service's active facility.
HomeSummary deriveHomeSummary(const Json* projection, const Json* platformContext,
                              const std::optional<QString>& storedActiveFacility);

// "U" for an empty name; one word gives its first two characters; two or
// more give the first character of each of the first two; upper-cased.
QString initialsFromName(const QString& displayName);

// The organization may be managed only when capabilities.can_manage is exactly true.
bool canManageOrganization(const Json& organization);

// The search box shows with more than one organization or more than two assignments.
bool showsHomeSearch(const HomeSummary& summary);

}  // namespace nuvra

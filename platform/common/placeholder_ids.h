#pragma once

#include <QString>

namespace nuvra {

// Ids that stand for "no tenant / organization / facility / user chosen".
namespace placeholder_ids {
inline constexpr QLatin1String kTenantMain{"tenant-main"};
inline constexpr QLatin1String kTenantDefault{"tenant-default"};
inline constexpr QLatin1String kOrganizationMainGroup{"org-main-group"};
inline constexpr QLatin1String kOrganizationDefault{"org-default"};
inline constexpr QLatin1String kFacilityMain{"fac-main"};
inline constexpr QLatin1String kFacilityMain01{"fac-main-01"};
inline constexpr QLatin1String kFacilityDefault{"fac-default"};
inline constexpr QLatin1String kFacilityDefaultLong{"facility-default"};
inline constexpr QLatin1String kUserMain{"user-main"};
inline constexpr QLatin1String kUserDefault{"user-default"};
}  // namespace placeholder_ids

// True for any of the placeholder ids above (exact match, case-sensitive).
bool isPlaceholderId(const QString& id);
// True when the trimmed id is empty or a placeholder.
bool isMissingOrPlaceholderId(const QString& id);

bool isPlaceholderTenantId(const QString& id);
bool isPlaceholderOrganizationId(const QString& id);
bool isPlaceholderFacilityId(const QString& id);
bool isPlaceholderUserId(const QString& id);

// Where the rule is "starts with fac-main".
bool hasPlaceholderFacilityPrefix(const QString& id);

}  // namespace nuvra

#pragma once

#include "platform/common/json.h"

#include <QString>

namespace nuvra {

// The object entries of `organizations` pruned to `query` (trimmed, lower-
// cased): an organization whose name or code matches stays whole; otherwise
// facilities whose name or unit type match stay whole, other facilities keep
// only their matching applications, and what keeps nothing is dropped.
// The input is never changed; the result holds copies.
Json filterHomeOrganizations(const Json& organizations, const QString& query);

// The query as the matchers take it (trimmed, lower-cased).
QString normalizedHomeQuery(const QString& query);
// Each takes a normalized query; an empty one matches everything.
bool homeOrganizationMatches(const Json& organization, const QString& query);
bool homeFacilityMatches(const Json& facility, const QString& query);
bool homeApplicationMatches(const Json& application, const QString& query);

}  // namespace nuvra

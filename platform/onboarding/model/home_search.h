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

}  // namespace nuvra

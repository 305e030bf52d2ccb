#pragma once

#include "platform/common/json.h"

namespace nuvra::sandbox::enterprise {

// The 28-key profile of an organization record.
Json profileOf(const QString& organizationId, const Json& organization);

// The record after a PATCH body: the profile body's names map back to the
// record's own, "settings" merges into the stored settings; 400 for a
// member of the wrong kind.
Json patchedOrganization(const Json& organization, const Json& body);

}  // namespace nuvra::sandbox::enterprise

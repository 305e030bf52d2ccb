#pragma once

#include "platform/common/json.h"
#include "sandbox/sandbox_forward.h"

#include <QString>

namespace nuvra::sandbox {

// Appearance policies per organization and facility and preferences per
// user, kept in the database's meta table. Every write raises the revision
// that the platform context's appearance block carries.
namespace appearance {

void setOrganizationPolicy(SandboxServer& server, const QString& organizationId, const Json& policy);
void setFacilityPolicy(SandboxServer& server, const QString& facilityId, const Json& policy);
// null when none is stored.
Json organizationPolicy(SandboxServer& server, const QString& organizationId);
Json facilityPolicy(SandboxServer& server, const QString& facilityId);

// Applies a PATCH body to the user's stored preference; throws ApiError 400
// for a body of the wrong form.
void patchUserPreference(SandboxServer& server, const QString& userId, const Json& body);
Json userPreference(SandboxServer& server, const QString& userId);

// The "appearance" object of the platform context: {"context_revision",
// "organization_policy", "facility_policy", "user_preference"}.
Json contextBlock(SandboxServer& server, const QString& userId, const QString& organizationId, const QString& facilityId);

}  // namespace appearance
}  // namespace nuvra::sandbox

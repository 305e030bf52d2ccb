#pragma once

#include "sandbox/sandbox_forward.h"

#include <QString>

namespace nuvra::sandbox::organization {

// Units of an organization live here, linked by "parent_unit".
inline constexpr const char* unitsCollection = "organization_units";
// Database setting: "list" makes the units route answer a bare list.
inline const QString unitsAnswerFormKey = QStringLiteral("organization.units_answer_form");

// The organization listing and creation, its units and its tree; seeds the
// demo organization's departments once per database.
void registerOrganizationStructureEndpoints(SandboxServer& server);

}  // namespace nuvra::sandbox::organization

namespace nuvra::sandbox {
using organization::registerOrganizationStructureEndpoints;
}

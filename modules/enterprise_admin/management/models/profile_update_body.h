#pragma once

#include "modules/enterprise_admin/management/models/enterprise_profile_dto.h"
#include "platform/common/json.h"

namespace nuvra {

// The PATCH body of a profile save: the whole record, the identifiers twice
// where the back end reads either name, never the id or the status.
Json profileUpdateBody(const EnterpriseProfileDTO& profile);

}  // namespace nuvra

#pragma once

#include "modules/laboratory/presentation/shell/state/lab_shell_state.h"
#include "platform/common/json.h"

#include <optional>

namespace nuvra::lab {

// The shell's ids, facility branding, avatar and capabilities, derived
// once from the platform context map the scaffold holds. What stays empty
// falls back to the runtime context inside LabShellState.
LabShellStateOptions labShellOptionsFromSession(const std::optional<Json>& session, const std::optional<QString>& tenantId,
                                                const std::optional<QString>& facilityId);

}  // namespace nuvra::lab

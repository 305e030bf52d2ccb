#pragma once

#include "platform/services/workbench_view_mode.h"

#include <QString>

namespace nuvra::design {

// The selector's icon of a mode.
QString viewModeIconName(NuvraWorkbenchViewMode mode);
// "view_mode_" + the mode's name: the label key and the segment's identifier.
QString viewModeKey(NuvraWorkbenchViewMode mode);
// The label: the first of "platform", "enterprise_admin" and "laboratory"
// that translates the key; else what "laboratory" shows for a missing key.
QString viewModeLabel(NuvraWorkbenchViewMode mode);

}  // namespace nuvra::design

/*
 * Gives forms one shared way to offer a request priority, keeping parameters apart from the widget
 * so that a caller can adjust them first.
 */
#pragma once

#include "modules/laboratory/contracts/requests/lab_priority.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"

#include <functional>
#include <optional>

namespace nuvra::lab {

using LabPriorityDropdown = design::NuvraDropdown<LabPriority::Value>;

// Routine, urgent and stat with their labels, showing `current`.
LabPriorityDropdown::Params labPriorityChoice(LabPriority::Value current, std::function<void(const LabPriority::Value&)> onChosen,
                                              std::optional<QString> label = std::nullopt);
// No parent is passed on, so the caller has to put the returned widget in a layout or parent.
LabPriorityDropdown* newLabPriorityDropdown(LabPriorityDropdown::Params params);

}  // namespace nuvra::lab

/*
 * Builds the priority dropdown in two steps: parameters holding the choices and the current value,
 * then the widget made from them. Option labels and the widget's label function share one source,
 * so they agree.
 */
#include "modules/laboratory/presentation/request_form/lab_priority_choice.h"

namespace nuvra::lab {

LabPriorityDropdown::Params labPriorityChoice(LabPriority::Value current, std::function<void(const LabPriority::Value&)> onChosen,
                                              std::optional<QString> label) {
    LabPriorityDropdown::Params params;
    params.label = std::move(label);
    params.value = current;
    // This list sets both the choices offered and their order; a priority left out cannot be
    // picked.
    for (LabPriority::Value value : {LabPriority::routine, LabPriority::urgent, LabPriority::stat}) {
        params.options.push_back({value, LabPriority::getLocalizedLabel(value)});
    }
    params.onChanged = std::move(onChosen);
    return params;
}

LabPriorityDropdown* newLabPriorityDropdown(LabPriorityDropdown::Params params) {
    return new LabPriorityDropdown(std::move(params),
                                   [](const LabPriority::Value& value) { return LabPriority::getLocalizedLabel(value); });
}

}  // namespace nuvra::lab

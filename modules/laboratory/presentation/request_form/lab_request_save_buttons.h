#pragma once

#include "modules/laboratory/presentation/request_form/lab_request_create_state.h"
#include "platform/design_system/design_forward.h"

#include <functional>

namespace nuvra::lab {

// The three save actions the header and the summary both offer.
struct LabRequestSaveActions {
    std::function<void()> saveDraft;
    std::function<void()> submit;
    std::function<void()> approve;  // none: approval is not offered
};

enum class LabSaveButton { draft, approve, submit };

// Label, icon, spinner and enabled state of one save button for `state`.
void styleSaveButton(design::NuvraButton& button, LabSaveButton which, const LabRequestCreateScreenState& state,
                     const LabRequestSaveActions& actions, bool expanded);

}  // namespace nuvra::lab

#pragma once

#include "platform/design_system/design_forward.h"

namespace nuvra::dynamic_builder {

// Makes a text field and its editor read-only or editable. Each is set only
// when it differs: setting the same flag again still redoes the editor's
// input state.
void setTextFieldReadOnly(design::NuvraTextField* field, bool readOnly);

}  // namespace nuvra::dynamic_builder

#pragma once

namespace nuvra::attendance {

// The education side of the start-up, once: the teacher pages, the engine
// adapter, and the routes that open the student workspace full screen.
void registerEducationUnifiedAdapter();

}  // namespace nuvra::attendance

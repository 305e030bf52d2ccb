#pragma once

namespace nuvra::attendance {

// The education side of the start-up, once: the department, teacher and
// student applications, the engine adapter, the routes that open either workspace
// full screen, and the teacher's own pages.
void registerEducationUnifiedAdapter();

}  // namespace nuvra::attendance

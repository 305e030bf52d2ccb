#pragma once

namespace nuvra {

// Fills the start-up hooks with the modules this build holds, so the
// bootstrap in apps/common reaches them without depending on modules/.
void installUnifiedModuleHooks();

}  // namespace nuvra

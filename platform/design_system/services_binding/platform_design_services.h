#pragma once

namespace nuvra::design {

// Connects the controls to the running platform: texts and the language
// through the localization engine, the light/dark switch through the
// installed theme provider, and a restyle after every provider change and
// language switch. The scaffold calls it once at start; the support module
// installs its two screen openers itself.
void installPlatformDesignServices();

}  // namespace nuvra::design

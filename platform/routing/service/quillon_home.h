#pragma once

#include <functional>

namespace nuvra {

// The one way back to the home launcher: calls the go-home callback the
// application scaffold installs while it lives; nothing without one.
void returnToQuillonHome();

// The scaffold installs its callback when it starts and clears it (an
// empty function) when it goes away.
void setGoHomeCallback(std::function<void()> goHome);

}  // namespace nuvra

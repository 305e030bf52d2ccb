#pragma once

#include "platform/design_system/support/control_theme.h"

namespace nuvra::theme {
struct NuvraTheme;
struct VisualTheme;
}  // namespace nuvra::theme

namespace nuvra::design {

// What the controls read, taken from a visual theme (may be null: the
// built-in light scheme) and its design-token set.
ControlTheme controlThemeFrom(const theme::VisualTheme* visual, const theme::NuvraTheme& tokens);

// Makes the controls read the theme the applier put on screen
// (nuvraThemeFor / visualThemeFor of each widget). The scaffold calls it
// once and calls notifyControlThemeChanged() on every provider change.
void installAppliedThemeSource();

}  // namespace nuvra::design

#pragma once

#include "platform/theme/color/theme_color.h"

#include <utility>
#include <vector>

namespace nuvra::theme {

// Interaction states of a control, as bits.
enum WidgetState : unsigned {
    stateNone = 0,
    stateHovered = 1u << 0,
    statePressed = 1u << 1,
    stateDisabled = 1u << 2,
    stateSelected = 1u << 3,
};
using WidgetStates = unsigned;

// A colour that depends on the control's state: the first rule whose state
// is set wins, else `otherwise`.
struct StateColor {
    std::vector<std::pair<WidgetState, ThemeColor>> rules;
    ThemeColor otherwise;

    static StateColor constant(const ThemeColor& color) { return {{}, color}; }
    ThemeColor resolve(WidgetStates states) const;

    bool operator==(const StateColor&) const = default;
};

}  // namespace nuvra::theme

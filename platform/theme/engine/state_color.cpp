/*
 * Resolves a state mask by walking the rules in order, so disabled must precede hovered to win.
 */
#include "platform/theme/engine/state_color.h"

namespace nuvra::theme {

ThemeColor StateColor::resolve(WidgetStates states) const {
    for (const auto& [state, color] : rules) {
        if ((states & state) != 0) return color;
    }
    return otherwise;
}

}  // namespace nuvra::theme

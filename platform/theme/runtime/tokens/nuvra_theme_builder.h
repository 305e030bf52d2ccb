#pragma once

#include "platform/common/json.h"
#include "platform/theme/runtime/tokens/color_scheme.h"
#include "platform/theme/runtime/tokens/nuvra_theme.h"
#include "platform/theme/typography/font_loader.h"

#include <optional>

namespace nuvra::theme {

// The token set of one compiled runtime token map (the variant chosen by
// the visual theme construction) and the colour scheme built from it.
// Colours fall back quietly; a chart colour that is not a hex colour throws
// HexColorFormatError, a value of the wrong kind MalformedTokenMapError.
// Families that are not bundled go through `loader` (the default when null).
NuvraTheme buildNuvraThemeFromCompiledTokens(const Json& tokens, const ColorScheme& scheme,
                                             const std::optional<NuvraDensityTokens>& densityOverride, const QString& fontFamily,
                                             std::optional<double> fontScaleOverride, bool disableAnimations,
                                             FontLoader* loader = nullptr);

// The tone candidates gathered from a runtime token map, in visiting order.
struct ToneCandidates {
    std::vector<ThemeColor> neutral;
    std::vector<ThemeColor> primary;
};
ToneCandidates gatherToneCandidates(const Json& tokens, const ColorScheme& scheme);

}  // namespace nuvra::theme

#pragma once

#include "platform/theme/appearance/user_appearance_preference.h"
#include "platform/theme/runtime/tokens/color_scheme.h"

#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace nuvra {

// The appearance the root view starts with; each value may be absent.
struct ScaffoldInitialAppearance {
    std::optional<theme::Brightness> initialBrightness;
    std::optional<QString> initialFontFamily;
    std::optional<double> initialFontScale;
    std::optional<theme::UserAppearancePreference> initialUserPreference;
};

// Makes the application's root view; the caller takes ownership.
using ScaffoldBuilder = std::function<QWidget*(const ScaffoldInitialAppearance&)>;

}  // namespace nuvra

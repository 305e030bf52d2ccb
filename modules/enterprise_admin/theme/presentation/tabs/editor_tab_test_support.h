#pragma once

#include "platform/theme/catalog/built_in_themes.h"
#include "platform/theme/package/theme_metadata.h"

namespace nuvra::testing {

// The official built-in theme as a package, the draft most tab tests edit.
inline theme::ThemePackage builtInThemePackage() {
    theme::ThemePackage package;
    package.metadata = theme::BuiltInThemes::createOfficialBlueTheme();
    return package;
}

}  // namespace nuvra::testing

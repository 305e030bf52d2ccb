#pragma once

#include "platform/theme/catalog/theme_catalog.h"
#include "platform/theme/package/theme_metadata.h"

#include <memory>

namespace nuvra::theme {

// The two themes the client carries, so it has a look before and without
// any server theme. Each call builds them anew.
namespace BuiltInThemes {

// "theme-nuvra", family "nuvra" (blue).
ThemeMetadata createOfficialBlueTheme();
// "theme-nuvra-classic", family "nuvra-classic" (purple).
ThemeMetadata createLegacyClassicTheme();
// Fallback: the classic theme, registered active; the official theme
// registered too (active, as its family has no active version yet).
std::shared_ptr<ThemeCatalog> createDefaultCatalog();

// The client kind named in the built-in manifests.
inline const QString kDesktopClient = QStringLiteral("desktop");

}  // namespace BuiltInThemes

}  // namespace nuvra::theme

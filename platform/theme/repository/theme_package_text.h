#pragma once

#include "platform/theme/package/theme_metadata.h"

#include <QString>

namespace nuvra::theme {

// Reads pasted theme package text. A fault is said with its place: invalid
// JSON with its line and column, a document of the wrong kind with what it is,
// an object without its "metadata" object is an empty draft theme.
ThemePackage themePackageFromText(const QString& text);

}  // namespace nuvra::theme

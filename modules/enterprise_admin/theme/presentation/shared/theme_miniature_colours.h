#pragma once

#include "platform/common/json.h"
#include "platform/theme/package/theme_metadata.h"

#include <QColor>
#include <QString>

namespace nuvra {

// The eight colours a theme miniature is drawn in.
struct ThemeMiniatureColours {
    QColor sidebar, sidebarText, primary, selected, canvas, card, text, border;
    bool operator==(const ThemeMiniatureColours&) const = default;
};

// A token value as a colour: six hex digits are opaque RRGGBB, eight are
// AARRGGBB, one leading "#" is dropped, blanks around are trimmed; anything
// else gives `fallback`. Never fails.
QColor parseMiniatureHex(const Json& value, const QColor& fallback);

// The colours of one compiled token map; the dark fallbacks only for "dark".
ThemeMiniatureColours miniatureColoursOf(const Json& tokens, const QString& variantCode);

// The colours of a package's variant, compiled once per (id, version when
// published or update time otherwise, variant) and kept. A package that
// does not compile or lacks the variant gets the fallback colours.
ThemeMiniatureColours miniatureColoursFor(const theme::ThemePackage& package, const QString& variantCode);
// How many packages were compiled for miniatures so far (tests).
int miniatureCompilationCount();

}  // namespace nuvra

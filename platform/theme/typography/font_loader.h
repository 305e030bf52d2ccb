#pragma once

#include "platform/theme/typography/text_style.h"

#include <QString>

#include <optional>

namespace nuvra::theme {

// Binds a text style to a font family that is not shipped with the program.
// Answers at once; nothing when the family's font cannot be had.
class FontLoader {
public:
    virtual ~FontLoader() = default;
    virtual std::optional<TextStyle> bind(const TextStyle& style, const QString& family) = 0;
};

// The loader used when a caller names none: a WebFontLoader over the
// application's font cache folder that downloads from NUVRA_FONT_BASE,
// unless replaced (tests).
FontLoader& defaultFontLoader();
// Replaces the default loader; nullptr restores the built-in one. The
// caller keeps ownership.
void setDefaultFontLoader(FontLoader* loader);

// `style` naming `family`. A family that is not bundled is passed through
// `loader` (the default one when null); when the loader fails, the plain
// style naming the family is kept. An empty family leaves the style alone.
TextStyle withFontFamily(const TextStyle& style, const QString& family, FontLoader* loader);

}  // namespace nuvra::theme

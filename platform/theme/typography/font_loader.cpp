/*
 * Puts a font family on a text style, going through a loader when the family is not bundled. The
 * loader is the caller's, else the replacement set by setDefaultFontLoader, else a WebFontLoader
 * created on first need.
 */
#include "platform/theme/typography/font_loader.h"

#include "platform/theme/typography/font_families.h"
#include "platform/theme/typography/web_font_loader.h"
#include "platform/theme/typography/web_font_source.h"

namespace nuvra::theme {
namespace {

FontLoader*& replacedLoader() {
    static FontLoader* loader = nullptr;
    return loader;
}

}  // namespace

FontLoader& defaultFontLoader() {
    // Looked up on each call, so a replacement takes effect at once, and one set early enough
    // keeps the web loader from being created.
    if (FontLoader* replaced = replacedLoader()) return *replaced;
    // Never destroyed: its network objects must not outlive the application object.
    static auto* loader = new WebFontLoader(WebFontLoader::defaultCacheFolder(), configuredFontBase());
    return *loader;
}

void setDefaultFontLoader(FontLoader* loader) { replacedLoader() = loader; }

TextStyle withFontFamily(const TextStyle& style, const QString& family, FontLoader* loader) {
    if (family.isEmpty()) return style;
    TextStyle plain = style;
    plain.fontFamily = family;
    // The copied style may have been bound to another family; the flag must not carry over to this
    // one.
    plain.boundToLoadedFont = false;
    if (isBundledFontFamily(family)) return plain;
    FontLoader& chosen = loader != nullptr ? *loader : defaultFontLoader();
    if (auto bound = chosen.bind(plain, family)) return *bound;
    return plain;
}

}  // namespace nuvra::theme

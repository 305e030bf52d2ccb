#pragma once

#include "platform/theme/typography/text_style.h"

#include <QFont>
#include <QString>

namespace nuvra::theme {

// Which families Qt can draw without a slow fallback search: installed on
// the system, bundled and registered, or loaded from the font cache.
// Needs a QGuiApplication.
class FontAvailability {
public:
    static bool isAvailable(const QString& family);
    static void markAvailable(const QString& family);
};

// The colour emoji family drawn after the text families, so emoji and
// symbols the text fonts lack never draw as boxes.
inline constexpr char kEmojiFontFamily[] = "Noto Color Emoji";

// `base` with the style's size, weight and letter spacing; the style's family
// when it is available, else its fallback family when that is, else base's
// families (a missing family would make Qt search every installed font);
// then the other bundled text families and the emoji family, where available.
QFont fontForStyle(const TextStyle& style, const QFont& base);

}  // namespace nuvra::theme

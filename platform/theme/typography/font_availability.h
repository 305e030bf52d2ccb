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

// `base` with the style's size, weight and letter spacing; the style's family
// only when it is available (a missing family would make Qt search every
// installed font).
QFont fontForStyle(const TextStyle& style, const QFont& base);

}  // namespace nuvra::theme

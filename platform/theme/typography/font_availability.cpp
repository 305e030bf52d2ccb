/*
 * Builds the QFont for a text style while naming only families known to be present. The known set
 * is filled from Qt's font list on first use and then grows through markAvailable; names are
 * case-folded on the way in and on lookup. fontForStyle consults it for the style's families and
 * for the fallbacks it appends.
 */
#include "platform/theme/typography/font_availability.h"

#include <QFontDatabase>
#include <QSet>

#include <cmath>

namespace nuvra::theme {
namespace {

QSet<QString>& knownFamilies() {
    // The initializer runs once; a thread that arrives while another is still filling the set
    // waits here for it to finish.
    static QSet<QString> families = [] {
        QSet<QString> out;
        for (const QString& family : QFontDatabase::families()) out.insert(family.toCaseFolded());
        return out;
    }();
    return families;
}

}  // namespace

bool FontAvailability::isAvailable(const QString& family) {
    return !family.isEmpty() && knownFamilies().contains(family.toCaseFolded());
}

void FontAvailability::markAvailable(const QString& family) {
    if (!family.isEmpty()) knownFamilies().insert(family.toCaseFolded());
}

QFont fontForStyle(const TextStyle& style, const QFont& base) {
    QFont font = base;
    QStringList families = base.families();
    if (families.isEmpty()) families = {base.family()};
    for (const auto& family : {style.fontFamily, style.fallbackFontFamily}) {
        if (family && FontAvailability::isAvailable(*family)) {
            // Replaces the base families instead of adding to them. With Cairo available, the list
            // becomes Cairo, then those of the fallbacks below that are available.
            families = {*family};
            break;
        }
    }
    // Characters the chosen family lacks come from the bundled text families
    // first ("#" or Latin letters in an Arabic font), and from the emoji family last.
    for (const char* fallback : {"Noto Sans Arabic", "Roboto", kEmojiFontFamily}) {
        const QString family = QString::fromLatin1(fallback);
        if (!families.contains(family) && FontAvailability::isAvailable(family)) families << family;
    }
    if (families != base.families()) font.setFamilies(families);
    // Pixel sizes are whole numbers of at least 1: 13.5 becomes 14, and 0.3 rounds to 0 and is
    // raised to 1. A size of zero or less keeps the base size.
    if (style.fontSize && *style.fontSize > 0) font.setPixelSize(std::max(1, int(std::lround(*style.fontSize))));
    if (style.fontWeight) font.setWeight(QFont::Weight(*style.fontWeight));
    if (style.letterSpacing) font.setLetterSpacing(QFont::AbsoluteSpacing, *style.letterSpacing);
    return font;
}

}  // namespace nuvra::theme

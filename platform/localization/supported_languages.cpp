/*
 * Defines the languages the interface offers and answers questions about a code's support and
 * direction.
 */
#include "platform/localization/supported_languages.h"

namespace nuvra {

const std::vector<SupportedLanguage>& supportedLanguages() {
    static const std::vector<SupportedLanguage> languages{
        {QStringLiteral("ar"), QStringLiteral("العربية"), Qt::RightToLeft},
        {QStringLiteral("en"), QStringLiteral("English"), Qt::LeftToRight},
        {QStringLiteral("ku"), QStringLiteral("کوردی"), Qt::RightToLeft},
        {QStringLiteral("tr"), QStringLiteral("Türkçe"), Qt::LeftToRight},
    };
    return languages;
}

// An exact, case-sensitive match: "AR" and "ar-IQ" are not supported.
bool isSupportedLanguage(const QString& code) {
    for (const auto& language : supportedLanguages()) {
        if (language.code == code) return true;
    }
    return false;
}

// Does not read the table above, so a new right-to-left language must be added in both places. Any
// other code, even an unknown one, counts as left-to-right.
Qt::LayoutDirection textDirectionOf(const QString& code) {
    return code == QLatin1String("ar") || code == QLatin1String("ku") ? Qt::RightToLeft : Qt::LeftToRight;
}

QString directionLabel(const QString& code) {
    return textDirectionOf(code) == Qt::RightToLeft ? QStringLiteral("RTL") : QStringLiteral("LTR");
}

}  // namespace nuvra

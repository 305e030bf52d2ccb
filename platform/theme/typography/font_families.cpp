/*
 * Chooses the font family for a UI language from a fixed list of supported names.
 * resolveFontFamilyForLanguage tries the user's choice, then the theme's entry for the language,
 * then the theme's "primary" map, and ends at a built-in default. Theme names pass through
 * supportedAt, so an unknown name in a theme counts as no answer and the search goes on.
 */
#include "platform/theme/typography/font_families.h"

#include "platform/theme/typography/token_numbers.h"

namespace nuvra::theme {
namespace {

// The value under `key` when it is a supported family.
std::optional<QString> supportedAt(const Json& map, const std::string& key) {
    // A missing key and an unsupported name both give nullopt, so callers cannot tell them apart
    // and simply move on.
    const Json* value = tokenMember(map, key.c_str());
    if (value == nullptr) return std::nullopt;
    const QString family = tokenText(*value);
    if (!isSupportedFontFamily(family)) return std::nullopt;
    return family;
}

}  // namespace

const QStringList& supportedFontFamilies() {
    static const QStringList families{QStringLiteral("Noto Sans Arabic"),
                                      QStringLiteral("Noto Naskh Arabic"),
                                      QStringLiteral("Cairo"),
                                      QStringLiteral("Tajawal"),
                                      QStringLiteral("Almarai"),
                                      QStringLiteral("Alexandria"),
                                      QStringLiteral("Changa"),
                                      QStringLiteral("Roboto")};
    return families;
}

// The match is exact and case-sensitive: "Roboto" is supported, "roboto" is not.
bool isSupportedFontFamily(const QString& family) { return supportedFontFamilies().contains(family); }

bool isBundledFontFamily(const QString& family) {
    // These names must also be in the supported list, or neither a user nor a theme could select
    // them.
    return family == u"Noto Sans Arabic" || family == u"Noto Naskh Arabic" || family == u"Roboto";
}

QString resolveFontFamilyForLanguage(const QString& languageCode, const Json& themeFontFamilies,
                                     const std::optional<QString>& userFontFamily) {
    if (userFontFamily && isSupportedFontFamily(*userFontFamily)) return *userFontFamily;

    const std::string language = languageCode.toStdString();
    if (const Json* perLanguage = tokenMember(themeFontFamilies, language.c_str());
        perLanguage != nullptr && perLanguage->is_object()) {
        // An unsupported name does not end the search: with "primary" set to "Comic Sans" and
        // "body" to "Tajawal", the result is Tajawal.
        for (const char* key : {"primary", "body", "default"}) {
            if (auto family = supportedAt(*perLanguage, key)) return *family;
        }
    }
    if (const Json* primary = tokenMember(themeFontFamilies, "primary"); primary != nullptr && primary->is_object()) {
        // The language's entry when there is one, else "default".
        const std::string key = tokenMember(*primary, language.c_str()) != nullptr ? language : "default";
        // Only one key is tried. If the language's entry is unsupported, "default" is not
        // consulted and the built-in default below applies.
        if (auto family = supportedAt(*primary, key)) return *family;
    }
    return defaultFontFamilyForLanguage(languageCode);
}

QString defaultFontFamilyForLanguage(const QString& languageCode) {
    // The codes are compared whole, so "en" matches but "en-US" would end at Noto Sans Arabic.
    if (languageCode == u"ku") return QStringLiteral("Noto Naskh Arabic");
    if (languageCode == u"en" || languageCode == u"tr") return QStringLiteral("Roboto");
    return QStringLiteral("Noto Sans Arabic");
}

}  // namespace nuvra::theme

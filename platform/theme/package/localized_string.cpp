/*
 * Wraps an ordered language map and picks a text by fallback: with just "tr" and "ku" stored,
 * asking for "de" returns whichever was inserted first.
 */
#include "platform/theme/package/localized_string.h"

#include "platform/theme/package/theme_json.h"

namespace nuvra::theme {

LocalizedString LocalizedString::fromJson(const Json& json) { return LocalizedString(themejson::textMap(json)); }

Json LocalizedString::toJson() const { return themejson::toJson(texts_); }

QString LocalizedString::get(const QString& language) const {
    for (const QString& key : {language, QStringLiteral("en"), QStringLiteral("ar")}) {
        if (const QString* text = texts_.find(key)) return *text;
    }
    // The check keeps begin() from being dereferenced on an empty map.
    return texts_.isEmpty() ? QString() : texts_.begin()->second;
}

}  // namespace nuvra::theme

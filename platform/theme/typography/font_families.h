#pragma once

#include "platform/common/json.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace nuvra::theme {

// The families a user may choose and a theme may select, in this order.
const QStringList& supportedFontFamilies();
bool isSupportedFontFamily(const QString& family);
// The families shipped with the program and set on styles by name; every
// other family goes through a font loader.
bool isBundledFontFamily(const QString& family);

// The family for a UI language: a supported user choice, else the theme's
// per-language or "primary" families, else the language default
// ("Noto Naskh Arabic" for ku, "Roboto" for en and tr, "Noto Sans Arabic"
// otherwise).
// The bundled family a language falls back on ("Noto Naskh Arabic" for ku,
// "Roboto" for en and tr, "Noto Sans Arabic" otherwise).
QString defaultFontFamilyForLanguage(const QString& languageCode);

QString resolveFontFamilyForLanguage(const QString& languageCode, const Json& themeFontFamilies = Json::object(),
                                     const std::optional<QString>& userFontFamily = std::nullopt);

}  // namespace nuvra::theme

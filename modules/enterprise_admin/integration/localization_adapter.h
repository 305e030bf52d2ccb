#pragma once

#include "platform/localization/translation_text.h"

#include <QLocale>
#include <QString>

#include <optional>

namespace nuvra {

// The module's translation namespace with a readable fallback for keys
// nothing translates.
class LocalizationAdapter {
public:
    static const QString kNamespace;  // "enterprise_admin"
    static const QString kKeyPrefix;  // "enterprise_admin."

    // Never fails.
    QString translate(const QString& key, const TranslationArgs& args = {},
                      const std::optional<QString>& fallback = std::nullopt) const;
};

namespace LocalizationAdapterExtension {

// The translation of `key` in the module's namespace.
QString eaTr(const QString& key, const TranslationArgs& args = {}, const std::optional<QString>& fallback = std::nullopt);
// The Arabic title in Arabic (else the English one); the English title
// otherwise (else the Arabic one).
QString resolveLocalizedTitle(const QLocale& locale, const QString& titleAr, const QString& titleEn);

}  // namespace LocalizationAdapterExtension

using LocalizationAdapterExtension::eaTr;

}  // namespace nuvra

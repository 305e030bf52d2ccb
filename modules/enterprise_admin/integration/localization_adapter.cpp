/*
 * Translates the module's keys and tells a real translation from a key that merely came back in
 * another form. What fails that check gives way to the caller's fallback and then to a label made
 * from the key. eaTr does the same through a temporary adapter, which has no state to keep.
 */
#include "modules/enterprise_admin/integration/localization_adapter.h"

#include "platform/localization/platform_localization_engine.h"
#include "platform/localization/translation_key_label.h"

namespace nuvra {

const QString LocalizationAdapter::kNamespace = QStringLiteral("enterprise_admin");
const QString LocalizationAdapter::kKeyPrefix = QStringLiteral("enterprise_admin.");

QString LocalizationAdapter::translate(const QString& key, const TranslationArgs& args,
                                       const std::optional<QString>& fallback) const {
    // "enterprise_admin.users.title" is looked up as "users.title", since the namespace is passed
    // separately. A key without the prefix goes through unchanged.
    const QString stripped = key.startsWith(kKeyPrefix) ? key.mid(kKeyPrefix.size()) : key;
    try {
        const QString answer = PlatformLocalizationEngine::translate(stripped, kNamespace, args);
        const QString label = translationKeyLabel(stripped);
        auto same = [&](const QString& other) { return answer.compare(other, Qt::CaseInsensitive) == 0; };
        // The engine answers a miss with the whole key humanized; that is no
        // translation either.
        const bool miss = same(humanizeTranslationKey(stripped));
        // Case is ignored here, so a translation that reads like the key or its label also yields
        // to the fallback.
        if (!answer.isEmpty() && !same(stripped) && !same(key) && !same(label) && !miss) return answer;
    } catch (...) {
        // Counts as a missing translation.
    }
    if (fallback && !fallback->isEmpty()) return *fallback;
    return translationKeyLabel(key);
}

namespace LocalizationAdapterExtension {

QString eaTr(const QString& key, const TranslationArgs& args, const std::optional<QString>& fallback) {
    return LocalizationAdapter().translate(key, args, fallback);
}

// Only the language of the locale counts, so ar_IQ and ar_EG choose alike. Two empty titles give
// an empty one.
QString resolveLocalizedTitle(const QLocale& locale, const QString& titleAr, const QString& titleEn) {
    const QString language = QLocale::languageToCode(locale.language()).toLower();
    if (language == QLatin1String("ar")) return titleAr.isEmpty() ? titleEn : titleAr;
    return titleEn.isEmpty() ? titleAr : titleEn;
}

}  // namespace LocalizationAdapterExtension

}  // namespace nuvra

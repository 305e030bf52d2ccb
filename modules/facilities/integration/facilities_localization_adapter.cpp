/*
 * Finds the text for a key in the facilities module. The runtime cache is searched through all
 * namespaces first, then the catalog, then the caller's fallback is used, and last a label made
 * from the key, so a lookup does not fail for want of a translation.
 */
#include "modules/facilities/integration/facilities_localization_adapter.h"

#include "platform/localization/platform_localization_engine.h"
#include "platform/localization/runtime_translation_cache.h"
#include "platform/localization/translation_key_label.h"
#include "platform/localization/translation_text.h"

#include <array>

namespace nuvra::facilities {

namespace {

const QString kPrefix = QStringLiteral("facilities.");
// Search order: the module's own texts win over the shared ones.
const std::array<QString, 3> kNamespaces = {QStringLiteral("facilities"), QStringLiteral("enterprise_admin"),
                                            QStringLiteral("platform")};

std::optional<QString> runtimeText(const QString& lookupKey) {
    const QString language = PlatformLocalizationEngine::currentLanguage();
    for (const QString& ns : kNamespaces) {
        if (const auto* entry = RuntimeTranslationCache::get(lookupKey, ns)) {
            const QString text = entry->getForLanguage(language);
            // An empty entry does not end the search; a later namespace may still have text.
            if (!text.isEmpty()) return text;
        }
    }
    return std::nullopt;
}

std::optional<QString> catalogText(const QString& lookupKey, const QString& key) {
    const QString label = LocalizationAdapter::keyLabel(lookupKey);
    const QString humanized = humanizeTranslationKey(lookupKey);
    for (const QString& ns : kNamespaces) {
        const QString candidate = PlatformLocalizationEngine::translate(lookupKey, ns);
        // Ignoring case also rejects real texts that merely repeat the key, such as "ECHO" for
        // "echo".
        const auto same = [&](const QString& other) { return candidate.compare(other, Qt::CaseInsensitive) == 0; };
        // The engine answers a miss with the key or its readable form.
        if (candidate.isEmpty() || same(lookupKey) || same(key) || same(label) || same(humanized)) continue;
        return candidate;
    }
    return std::nullopt;
}

}  // namespace

QString LocalizationAdapter::keyLabel(const QString& key) { return translationKeyLabel(key); }

QString LocalizationAdapter::translate(const QString& key, const std::optional<QString>& fallback) const {
    try {
        // Namespaces hold keys without the prefix, so "facilities.title" and "title" find the same
        // text.
        const QString lookupKey = key.startsWith(kPrefix) ? key.mid(kPrefix.size()) : key;
        if (auto text = runtimeText(lookupKey)) return *text;
        if (auto text = catalogText(lookupKey, key)) return *text;
    } catch (...) {
        // A broken cache or catalog counts as no translation.
    }
    // An empty fallback is passed over, so the label is shown instead of a blank.
    if (fallback && !fallback->isEmpty()) return *fallback;
    return keyLabel(key);
}

QString facTr(const QString& key, const std::optional<QString>& fallback) {
    return LocalizationAdapter().translate(key, fallback);
}

}  // namespace nuvra::facilities

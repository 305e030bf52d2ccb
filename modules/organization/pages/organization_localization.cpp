/*
 * Finds the text for a key in the localization engine and falls back to a label made from the key
 * when the answer says nothing new. The pages reach this through orgTr(), while unitTypeName()
 * passes unit type codes to codeName() in the same namespace.
 */
#include "modules/organization/pages/organization_localization.h"

#include "platform/localization/code_texts.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/localization/translation_key_label.h"
#include "platform/localization/translation_text.h"

namespace nuvra::organization {

const QString LocalizationAdapter::kNamespace = QStringLiteral("organization");
const QString LocalizationAdapter::kKeyPrefix = QStringLiteral("organization.");

QString LocalizationAdapter::defaultLabel(const QString& key) { return translationKeyLabel(key); }

QString LocalizationAdapter::translate(const QString& key) const {
    try {
        // The namespace is passed separately, so "organization.titleDepartments" is looked up as
        // "titleDepartments".
        const QString shortKey = key.startsWith(kKeyPrefix) ? key.mid(kKeyPrefix.size()) : key;
        const QString answer = PlatformLocalizationEngine::translate(shortKey, kNamespace);
        // Case is ignored, so the answer "titleunits" for "titleUnits" counts as a mere echo and
        // the label "titleUnits" is shown.
        auto same = [&](const QString& other) { return answer.compare(other, Qt::CaseInsensitive) == 0; };
        // The engine answers a miss with the key humanized: no translation either.
        const bool miss = same(humanizeTranslationKey(shortKey));
        if (!answer.isEmpty() && !same(shortKey) && !same(key) && !same(defaultLabel(shortKey)) && !miss) return answer;
    } catch (...) {
        // Counts as no translation.
    }
    return defaultLabel(key);
}

namespace LocalizationAdapterExtension {

// The adapter holds no state, so making one for each call is enough.
QString orgTr(const QString& key) { return LocalizationAdapter().translate(key); }

QString unitTypeName(const QString& type) { return codeName(QStringLiteral("unitType_"), type, LocalizationAdapter::kNamespace); }

}  // namespace LocalizationAdapterExtension

}  // namespace nuvra::organization

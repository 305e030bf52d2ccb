/*
 * Looks a toolbar text up in the translations first and falls back to fixed bilingual strings, so
 * the four known keys still have a text when no translation is found. An unknown key comes back
 * unchanged.
 */
#include "platform/design_system/components/workbench/toolbar_texts.h"

#include "platform/localization/platform_localization_engine.h"

namespace nuvra::design {

namespace {

QString builtIn(const QString& key) {
    if (key == u"filters") return QStringLiteral("التصفية / Filters");
    if (key == u"active_filters") return QStringLiteral("الفلاتر الفعالة / Active Filters");
    if (key == u"filter_clear") return QStringLiteral("مسح / Clear");
    if (key == u"filter_apply") return QStringLiteral("تطبيق / Apply");
    return key;
}

}  // namespace

QString toolbarText(const QString& key) {
    if (auto text = PlatformLocalizationEngine::findTranslation(key, u"platform")) return *text;
    return builtIn(key);
}

}  // namespace nuvra::design

/*
 * Decides which hub tab opens first and what each tab is called, with fixed Arabic titles to fall
 * back on when the translation is unusable.
 */
#include "platform/reporting/presentation/hub/hub_tab_rules.h"

#include "platform/localization/localization_extension.h"

#include <algorithm>

namespace nuvra::reporting::HubTabRules {

int clampedTab(int requested) { return std::clamp(requested, 0, 2); }

QString tabTitle(const std::function<QString()>& translate, const QString& key, const QString& fallback) {
    try {
        const QString text = translate();
        if (!text.isEmpty() && !text.contains(u"data_hub") && text != key) return text;
    } catch (...) {
    }
    return fallback;
}

QString hubTabTitle(int index) {
    struct Tab {
        const char* key;
        const char* fallback;
    };
    // The order must match the order in which the hub page adds its tabs.
    static const Tab tabs[] = {{"data_hub_tab_queries", "الاستعلامات"},
                               {"data_hub_tab_templates", "قوالب التقارير والتصميم"},
                               {"data_hub_tab_documents", "المستندات الصادرة (DMS)"}};
    if (index < 0 || index > 2) return {};
    const QString key = QString::fromLatin1(tabs[index].key);
    return tabTitle([&key] { return nuvra::tr(key, {}, u"platform.reporting"); }, key, QString::fromUtf8(tabs[index].fallback));
}

}  // namespace nuvra::reporting::HubTabRules

/*
 * Maps each view mode to its icon, key and label. The key is built from the mode's name, and the
 * label is found by trying that key in several translation namespaces in turn.
 */
#include "platform/design_system/components/workbench/view_mode_presentation.h"

#include "platform/localization/platform_localization_engine.h"

namespace nuvra::design {

QString viewModeIconName(NuvraWorkbenchViewMode mode) {
    switch (mode) {
    case NuvraWorkbenchViewMode::automatic: return QStringLiteral("sync_alt_rounded");
    case NuvraWorkbenchViewMode::table: return QStringLiteral("table_chart_outlined");
    case NuvraWorkbenchViewMode::cards: return QStringLiteral("grid_view_rounded");
    case NuvraWorkbenchViewMode::kanban: return QStringLiteral("view_kanban_outlined");
    case NuvraWorkbenchViewMode::calendar: return QStringLiteral("calendar_month_outlined");
    }
    // Reached by a value outside the enumerators, such as a cast integer. Leaving out a default
    // case lets the compiler warn about a new mode without an icon.
    return QStringLiteral("sync_alt_rounded");
}

QString viewModeKey(NuvraWorkbenchViewMode mode) { return QStringLiteral("view_mode_") + workbenchViewModeName(mode); }

QString viewModeLabel(NuvraWorkbenchViewMode mode) {
    const QString key = viewModeKey(mode);
    for (const QStringView ns : {u"platform", u"enterprise_admin", u"laboratory"}) {
        if (auto text = PlatformLocalizationEngine::findTranslation(key, ns)) return *text;
    }
    return PlatformLocalizationEngine::translate(key, u"laboratory");
}

}  // namespace nuvra::design

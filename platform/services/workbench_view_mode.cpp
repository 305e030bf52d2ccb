/*
 * Turns a view into its stored name and back; reading compares against the names that writing
 * gives, so the two stay in step.
 */
#include "platform/services/workbench_view_mode.h"

namespace nuvra {

QString workbenchViewModeName(NuvraWorkbenchViewMode mode) {
    switch (mode) {
    case NuvraWorkbenchViewMode::automatic: return QStringLiteral("auto");
    case NuvraWorkbenchViewMode::table: return QStringLiteral("table");
    case NuvraWorkbenchViewMode::cards: return QStringLiteral("cards");
    case NuvraWorkbenchViewMode::kanban: return QStringLiteral("kanban");
    case NuvraWorkbenchViewMode::calendar: return QStringLiteral("calendar");
    }
    // Reached only by a value outside the enumeration, such as a cast integer.
    return QStringLiteral("auto");
}

NuvraWorkbenchViewMode workbenchViewModeFromString(QStringView text) {
    // Automatic is not listed because the last return covers it; a view missing here would be
    // stored but read back as automatic.
    for (const auto mode : {NuvraWorkbenchViewMode::table, NuvraWorkbenchViewMode::cards, NuvraWorkbenchViewMode::kanban,
                            NuvraWorkbenchViewMode::calendar}) {
        if (text.compare(workbenchViewModeName(mode), Qt::CaseInsensitive) == 0) return mode;
    }
    return NuvraWorkbenchViewMode::automatic;
}

}  // namespace nuvra

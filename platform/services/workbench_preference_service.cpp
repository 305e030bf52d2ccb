/*
 * Keeps a workbench's view as one text per scope, reading and writing through the same keyFor, so
 * both calls must spell the scope alike.
 */
#include "platform/services/workbench_preference_service.h"

#include "platform/common/preference_store.h"

namespace nuvra {

QString WorkbenchPreferenceService::keyFor(const QString& scope) { return QStringLiteral("workbench.view_mode.") + scope; }

NuvraWorkbenchViewMode WorkbenchPreferenceService::getViewMode(const QString& scope) const {
    try {
        const std::optional<QString> stored = store_.getString(keyFor(scope));
        // A stored text that names no view also ends as automatic, through the fallback of
        // workbenchViewModeFromString.
        return stored ? workbenchViewModeFromString(*stored) : NuvraWorkbenchViewMode::automatic;
    } catch (const std::exception&) {
        return NuvraWorkbenchViewMode::automatic;
    }
}

void WorkbenchPreferenceService::setViewMode(NuvraWorkbenchViewMode mode, const QString& scope) const {
    try {
        if (mode == NuvraWorkbenchViewMode::automatic) {
            // A missing value already reads back as automatic, so "auto" is never written here.
            store_.remove(keyFor(scope));
        } else {
            store_.setString(keyFor(scope), workbenchViewModeName(mode));
        }
    } catch (const std::exception&) {
        // A view mode that cannot be kept is simply chosen again next time.
    }
}

}  // namespace nuvra

/*
 * Reads and writes the results hub's view mode through a WorkbenchPreferenceService built on the
 * held store for each call, with the scope fixed to kResultsScope.
 */
#include "modules/laboratory/presentation/hubs/lab_workbench_preference_service.h"

namespace nuvra::lab {

QCoro::Task<NuvraWorkbenchViewMode> LabWorkbenchPreferenceService::getViewMode() const {
    co_return WorkbenchPreferenceService(store_).getViewMode(QString::fromLatin1(kResultsScope));
}

QCoro::Task<> LabWorkbenchPreferenceService::setViewMode(NuvraWorkbenchViewMode mode) const {
    WorkbenchPreferenceService(store_).setViewMode(mode, QString::fromLatin1(kResultsScope));
    co_return;
}

}  // namespace nuvra::lab

#pragma once

#include "platform/services/workbench_preference_service.h"

#include <QCoro/QCoroTask>

namespace nuvra {
class PreferenceStore;
}

namespace nuvra::lab {

// The results hub's view mode, kept by the platform's workbench preferences
// under the scope "lab.results".
class LabWorkbenchPreferenceService {
public:
    static constexpr char kResultsScope[] = "lab.results";

    explicit LabWorkbenchPreferenceService(PreferenceStore& store) : store_(store) {}

    // Automatic when nothing is stored or the store fails.
    QCoro::Task<NuvraWorkbenchViewMode> getViewMode() const;
    QCoro::Task<NuvraWorkbenchViewMode> getResultsViewMode() const { return getViewMode(); }
    // Automatic removes the stored value; store failures are ignored.
    QCoro::Task<> setViewMode(NuvraWorkbenchViewMode mode) const;
    QCoro::Task<> setResultsViewMode(NuvraWorkbenchViewMode mode) const { return setViewMode(mode); }

private:
    PreferenceStore& store_;
};

}  // namespace nuvra::lab

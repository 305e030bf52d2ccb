#pragma once

#include "platform/services/workbench_view_mode.h"

#include <QString>

namespace nuvra {

class PreferenceStore;

// The chosen view of each workbench, under "workbench.view_mode." + scope.
class WorkbenchPreferenceService {
public:
    explicit WorkbenchPreferenceService(PreferenceStore& store) : store_(store) {}

    // Automatic when nothing is stored or the store fails.
    NuvraWorkbenchViewMode getViewMode(const QString& scope) const;
    // Automatic removes the value; store failures are ignored.
    void setViewMode(NuvraWorkbenchViewMode mode, const QString& scope) const;

    static QString keyFor(const QString& scope);

private:
    PreferenceStore& store_;
};

}  // namespace nuvra

#pragma once

#include "apps/common/startup/scaffold_builder.h"
#include "apps/common/startup/startup_steps.h"

#include <QCoro/QCoroTask>

namespace nuvra {

inline constexpr char kBootPreferenceWarning[] = "Boot preferences unavailable; using defaults: ";

// The application's title and code, as the runner records and logs them.
struct ApplicationDescription {
    QString code;
    QString title;
};

// Starts the application: bootstrap, bounded storage restores, the boot
// appearance preference, then the root view from `builder`.
QCoro::Task<> runNuvraApplication(ApplicationDescription application, ScaffoldBuilder builder, StartupSteps steps);

}  // namespace nuvra

#pragma once

#include "platform/theme/package/theme_metadata.h"

#include <QString>

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>
#include <vector>

namespace nuvra {

class ThemeStudioService;

// Every stored package of any status, one per id, as the studio pages list
// them; a failure comes back as its text instead of the list.
struct LoadedThemePackages {
    std::optional<std::vector<theme::ThemePackage>> packages;
    QString failure;
};
QCoro::Task<LoadedThemePackages> loadStudioPackages(std::shared_ptr<ThemeStudioService> studio);

}  // namespace nuvra

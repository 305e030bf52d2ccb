#pragma once

#include "modules/enterprise_admin/theme/models/theme_filter.h"
#include "modules/enterprise_admin/theme/models/theme_view_models.h"

#include <functional>
#include <vector>

namespace nuvra::theme_library {

// The query looks into name, description and code, lower-cased and untrimmed.
bool matchesFilter(const ThemeSummaryViewModel& entry, const ThemeFilter& filter);
bool matchesMarketplaceFilter(const ThemeMarketplaceItemViewModel& item, const ThemeFilter& filter);

// One key, greatest first; texts by UTF-16 code units, enums by position.
void applySort(std::vector<ThemeSummaryViewModel>& themes, const ThemeSort& sort);
// As the library, except that `updatedAt` compares names.
void applyMarketplaceSort(std::vector<ThemeMarketplaceItemViewModel>& items, const ThemeSort& sort);

// The eligible package of each built-in family: published, with a light and
// a dark variant, the greatest version text. Missing families do not depend
// on the filter.
ThemeLibraryResult buildLibrary(const std::vector<theme::ThemePackage>& packages, const ThemeFilter& filter,
                                const ThemeSort& sort, const std::function<int(const theme::ThemeMetadata&)>& assignmentCount);

std::vector<ThemeMarketplaceItemViewModel> buildMarketplace(const std::vector<theme::ThemePackage>& packages,
                                                            const ThemeFilter& filter, const ThemeSort& sort);

}  // namespace nuvra::theme_library

/*
 * Builds a changed copy of a filter, taking each field from its argument when given and from this
 * filter otherwise.
 */
#include "modules/enterprise_admin/theme/models/theme_filter.h"

namespace nuvra {

ThemeFilter ThemeFilter::copyWith(std::optional<QString> newQuery, std::optional<QSet<theme::ThemeCategory>> newCategories,
                                  std::optional<QSet<theme::ThemeStatus>> newStatuses,
                                  std::optional<bool> newOnlyInstalled) const {
    // Starts from a default filter, not from *this, so fields not assigned below keep their
    // defaults.
    ThemeFilter copy;
    copy.query = newQuery.value_or(query);
    copy.categories = newCategories.value_or(categories);
    copy.statuses = newStatuses.value_or(statuses);
    copy.onlyInstalled = newOnlyInstalled.value_or(onlyInstalled);
    return copy;
}

}  // namespace nuvra

/*
 * Turns the repository's packages into the lists shown in the library and in the marketplace. Both
 * paths build a view model per candidate, drop those the filter rejects and sort the rest. The
 * library reduces the packages to one per built-in family and reports families without an eligible
 * one, while the marketplace considers every package by itself. The functions keep no state and
 * work on what they are given.
 */
#include "modules/enterprise_admin/theme/services/theme_library_rules.h"

#include <algorithm>

namespace nuvra::theme_library {

namespace {

// The conditions are joined by "and", and an empty one lets everything through. Within a list one
// match is enough: an entry tagged "calm" and "blue" passes a filter for "blue" and "dark". Works
// on any entry type with these fields.
template <typename Entry>
bool matchesCommon(const Entry& entry, const ThemeFilter& filter) {
    if (!filter.query.isEmpty()) {
        const QString query = filter.query.toLower();
        if (!entry.name.toLower().contains(query) && !entry.description.toLower().contains(query) &&
            !entry.code.toLower().contains(query)) {
            return false;
        }
    }
    if (!filter.categories.isEmpty() && !filter.categories.contains(entry.category)) return false;
    if (!filter.statuses.isEmpty() && !filter.statuses.contains(entry.status)) return false;
    if (!filter.tags.isEmpty() &&
        std::none_of(entry.tags.begin(), entry.tags.end(), [&filter](const QString& tag) { return filter.tags.contains(tag); })) {
        return false;
    }
    return true;
}

// Compares character by character, not by number: "1.9.0" is greater than "1.10.0", because '9' is
// greater than '1' at the first difference.
int ordinal(const QString& a, const QString& b) { return a.compare(b, Qt::CaseSensitive); }

// Gives only the sign and needs nothing but `<`, so it serves dates, counts and enum positions
// alike, without a subtraction that could overflow.
template <typename T>
int byValue(T a, T b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

// Strictly greater goes first. Equal entries must yield false both ways, which std::stable_sort
// requires, and they then keep the order they came in.
template <typename Entry, typename Compare>
void sortDescending(std::vector<Entry>& entries, Compare compare) {
    std::stable_sort(entries.begin(), entries.end(), [&compare](const Entry& a, const Entry& b) { return compare(a, b) > 0; });
}

template <typename Entry>
int compareShared(const Entry& a, const Entry& b, ThemeSortField field) {
    switch (field) {
    case ThemeSortField::name: return ordinal(a.name, b.name);
    case ThemeSortField::version: return ordinal(a.version, b.version);
    // Ranks by the position in the enum, so reordering the enumerators changes the sort order.
    case ThemeSortField::status: return byValue(int(a.status), int(b.status));
    case ThemeSortField::category: return byValue(int(a.category), int(b.category));
    // These two depend on the entry type, so both callers handle them before calling here.
    case ThemeSortField::updatedAt:
    case ThemeSortField::installCount: break;
    }
    return 0;
}

}  // namespace

bool matchesFilter(const ThemeSummaryViewModel& entry, const ThemeFilter& filter) { return matchesCommon(entry, filter); }

bool matchesMarketplaceFilter(const ThemeMarketplaceItemViewModel& item, const ThemeFilter& filter) {
    return matchesCommon(item, filter) && (!filter.onlyInstalled || item.isInstalled);
}

// The library has no install count of its own; that sort field uses the number of assignments.
void applySort(std::vector<ThemeSummaryViewModel>& themes, const ThemeSort& sort) {
    sortDescending(themes, [&sort](const ThemeSummaryViewModel& a, const ThemeSummaryViewModel& b) {
        if (sort.field == ThemeSortField::updatedAt) return byValue(a.updatedAt, b.updatedAt);
        if (sort.field == ThemeSortField::installCount) return byValue(a.assignmentCount, b.assignmentCount);
        return compareShared(a, b, sort.field);
    });
}

void applyMarketplaceSort(std::vector<ThemeMarketplaceItemViewModel>& items, const ThemeSort& sort) {
    sortDescending(items, [&sort](const ThemeMarketplaceItemViewModel& a, const ThemeMarketplaceItemViewModel& b) {
        if (sort.field == ThemeSortField::updatedAt) return ordinal(a.name, b.name);
        if (sort.field == ThemeSortField::installCount) return byValue(a.installCount, b.installCount);
        return compareShared(a, b, sort.field);
    });
}

ThemeLibraryResult buildLibrary(const std::vector<theme::ThemePackage>& packages, const ThemeFilter& filter,
                                const ThemeSort& sort, const std::function<int(const theme::ThemeMetadata&)>& assignmentCount) {
    ThemeLibraryResult result;
    for (const QString& family : builtInThemeFamilies()) {
        const theme::ThemePackage* chosen = nullptr;
        for (const theme::ThemePackage& package : packages) {
            const theme::ThemeMetadata& m = package.metadata;
            // Eligibility is checked before versions are compared, so a draft "1.0.1" does not
            // hide a published "1.0.0".
            if (m.code != family || m.status != theme::ThemeStatus::published || !hasLightAndDarkVariants(m)) continue;
            // Points into `packages`, which stays unchanged during the call. Of two equal versions
            // the first one found stays.
            if (!chosen || ordinal(m.version, chosen->metadata.version) > 0) chosen = &package;
        }
        // Decided before the filter runs, so a family that is merely filtered out is not reported
        // as missing.
        if (!chosen) {
            result.missingFamilies.append(family);
            continue;
        }
        const ThemeSummaryViewModel summary = ThemeSummaryViewModel::fromPackage(
            *chosen, applicationTypeNumber(chosen->metadata.applicationType), assignmentCount(chosen->metadata));
        if (matchesFilter(summary, filter)) result.themes.push_back(summary);
    }
    applySort(result.themes, sort);
    return result;
}

// Nothing is grouped by family: two versions of one family give two items, and drafts are
// candidates too.
std::vector<ThemeMarketplaceItemViewModel> buildMarketplace(const std::vector<theme::ThemePackage>& packages,
                                                            const ThemeFilter& filter, const ThemeSort& sort) {
    std::vector<ThemeMarketplaceItemViewModel> items;
    for (const theme::ThemePackage& package : packages) {
        const bool installed = package.metadata.status == theme::ThemeStatus::published;
        auto item = ThemeMarketplaceItemViewModel::fromPackage(package, installed ? 42 : 0, installed);
        if (matchesMarketplaceFilter(item, filter)) items.push_back(std::move(item));
    }
    applyMarketplaceSort(items, sort);
    return items;
}

}  // namespace nuvra::theme_library

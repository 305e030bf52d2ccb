#pragma once

#include <QString>

#include <optional>

namespace nuvra::MyWorkLayoutRules {

inline constexpr double kWidePanel = 960;
inline constexpr double kAutoTable = 1050;
inline constexpr double kCollapseAbove = 32;
inline constexpr double kExpandAtMost = 8;

enum class ControlRowWidth { narrow, middle, wide };

// The overview panel never folds its control row at wide widths.
inline bool isWidePanel(double width) { return width >= kWidePanel; }
inline bool panelCollapsed(double width, bool headerCollapsed) { return !isWidePanel(width) && headerCollapsed; }
inline ControlRowWidth controlRowWidth(double width, double narrowBreakpoint) {
    if (width >= kWidePanel) return ControlRowWidth::wide;
    return width < narrowBreakpoint ? ControlRowWidth::narrow : ControlRowWidth::middle;
}
// The automatic view mode shows the table from this width, cards below.
inline bool autoShowsTable(double width) { return width >= kAutoTable; }
// The header's collapsed flag after a vertical scroll to `offset`; none
// when it stays, so the panel does not flicker between the two marks.
inline std::optional<bool> collapseAfterScroll(bool collapsed, double offset) {
    if (offset > kCollapseAbove && !collapsed) return true;
    if (offset <= kExpandAtMost && collapsed) return false;
    return std::nullopt;
}

// "APP", "LABORATORY" and "NATIVE_TASKS" are all the current application.
inline QString currentProviderValue(const std::optional<QString>& provider) {
    if (!provider) return QStringLiteral("ALL");
    if (*provider == QLatin1String("APP") || *provider == QLatin1String("LABORATORY") ||
        *provider == QLatin1String("NATIVE_TASKS"))
        return QStringLiteral("APP");
    if (*provider == QLatin1String("APPROVALS") || *provider == QLatin1String("WORKFLOW")) return *provider;
    return QStringLiteral("ALL");
}
// Completed, source, voided and sort each count once; scope, overdue and
// the search do not.
inline int activeFiltersCount(bool includeCompleted, const std::optional<QString>& provider, bool includeVoided,
                              const QString& sort) {
    return int(includeCompleted) + int(currentProviderValue(provider) != QLatin1String("ALL")) + int(includeVoided) +
           int(sort != QLatin1String("default"));
}

}  // namespace nuvra::MyWorkLayoutRules

#pragma once

#include "platform/design_system/support/control_theme.h"

#include <QString>
#include <Qt>

#include <optional>
#include <vector>

namespace nuvra::design {

enum class ToolbarArrangement { desktop, tablet, mobile };

// Desktop from `desktopBreakpoint` (the large breakpoint when none), tablet
// from the small breakpoint, mobile below.
ToolbarArrangement toolbarArrangementFor(double width, std::optional<double> desktopBreakpoint, const ControlTheme& theme);

// The single desktop row: the search box's widest width and the gaps.
struct DesktopToolbarMetrics {
    double searchMinWidth = 140;
    double searchMaxWidth = 200;
    double searchGap = 4;  // after the search box
    double itemGap = 4;    // between filters and between actions
};
DesktopToolbarMetrics desktopToolbarMetrics(double width, const ControlTheme& theme);

// What the width estimates need to know of one action.
struct ToolbarActionMeasure {
    bool isButton = false;  // a NuvraButton; anything else is a square control
    bool isPrimary = false;
    double labelWidth = 0;  // the button's label on one line in its label style
    bool hasIcon = false;
    bool isCompact = false;
    bool isIconOnly = false;
};

// The width of a button's label in the label style of its size at weight
// 600, with the theme's text scale, in `direction`.
double measureButtonLabel(const QString& label, bool compact, const ControlTheme& theme, Qt::LayoutDirection direction);

// Label + horizontal padding + the icon and its gap.
double buttonFullWidth(const ToolbarActionMeasure& action, const ControlTheme& theme);
// The selector's estimated width for `modeCount` modes.
double selectorEstimate(int modeCount);
// E: the actions with their gaps and the selector.
double estimateActionsWidth(const std::vector<ToolbarActionMeasure>& actions, int modeCount, const ControlTheme& theme);
// Tablet: whether the actions and the selector share the search box's row.
bool tabletActionsFitFirstRow(double width, double estimate, const ControlTheme& theme);

// Mobile: the first primary button, else the first action when it is a
// button, else none.
std::optional<int> mobilePrimaryIndex(const std::vector<ToolbarActionMeasure>& actions);
// Mobile: whether the primary action must shrink to its icon.
bool mobilePrimaryIconOnly(double width, const std::vector<ToolbarActionMeasure>& actions, int primary, int modeCount,
                           const ControlTheme& theme);

// The filter trigger shows its text up to this text scale.
bool filterTriggerShowsLabel(double textScale);

}  // namespace nuvra::design

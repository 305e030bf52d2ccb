/*
 * Turns a toolbar width, the theme and a few facts about each action into layout decisions,
 * without touching a widget. The width picks the arrangement first; desktop then reads its
 * metrics, tablet compares an estimated row width with the space, and mobile picks one action and
 * decides whether its label fits. Nothing is kept between calls, so equal input gives equal
 * decisions.
 */
#include "platform/design_system/components/workbench/toolbar_layout.h"

#include <QFontMetricsF>
#include <QTextLayout>

namespace nuvra::design {

ToolbarArrangement toolbarArrangementFor(double width, std::optional<double> desktopBreakpoint, const ControlTheme& theme) {
    if (width >= desktopBreakpoint.value_or(theme.breakpoints.lg)) return ToolbarArrangement::desktop;
    if (width >= theme.breakpoints.sm) return ToolbarArrangement::tablet;
    return ToolbarArrangement::mobile;
}

DesktopToolbarMetrics desktopToolbarMetrics(double width, const ControlTheme& theme) {
    const bool wide = width >= 1600;
    DesktopToolbarMetrics m;
    m.searchMaxWidth = wide ? 600 : width >= 1280 ? 300 : 200;
    m.searchGap = wide ? theme.spacing.md : theme.spacing.xs;
    m.itemGap = wide ? theme.spacing.sm : theme.spacing.xs;
    return m;
}

double measureButtonLabel(const QString& label, bool compact, const ControlTheme& theme, Qt::LayoutDirection direction) {
    QFont font = themeFont(theme, compact ? theme.type.labelMedium : theme.type.labelLarge, 600);
    // Rounds to the nearest whole pixel, so 14 px at scale 1.5 becomes 21. The lower bound of 1
    // matters because setPixelSize does not accept zero.
    font.setPixelSize(std::max(1, int(font.pixelSize() * theme.textScale + 0.5)));
    QTextLayout layout(label, font);
    QTextOption option;
    option.setTextDirection(direction);
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    return line.isValid() ? line.naturalTextWidth() : 0;
}

double buttonFullWidth(const ToolbarActionMeasure& action, const ControlTheme& theme) {
    double width = action.labelWidth + 2 * theme.spacing.md;
    if (action.hasIcon) width += action.isCompact ? 16 + theme.spacing.xs : 18 + theme.spacing.sm;
    return width;
}

double selectorEstimate(int modeCount) { return 40.0 * modeCount + 8; }

double estimateActionsWidth(const std::vector<ToolbarActionMeasure>& actions, int modeCount, const ControlTheme& theme) {
    double total = 0;
    for (const ToolbarActionMeasure& action : actions) {
        total += action.isButton ? buttonFullWidth(action, theme) : theme.density.controlHeight;
    }
    const auto n = double(actions.size());
    if (n > 1) total += (n - 1) * theme.spacing.sm;
    // One more gap parts the last action from the selector: a 48 px square and five modes give 48
    // + 8 + 208 = 264. Without actions the selector stands alone.
    if (n >= 1) total += theme.spacing.sm;
    return total + selectorEstimate(modeCount);
}

bool tabletActionsFitFirstRow(double width, double estimate, const ControlTheme& theme) {
    return width - (estimate + theme.spacing.sm) >= 200;
}

std::optional<int> mobilePrimaryIndex(const std::vector<ToolbarActionMeasure>& actions) {
    for (int i = 0; i < int(actions.size()); ++i) {
        if (actions[size_t(i)].isButton && actions[size_t(i)].isPrimary) return i;
    }
    // A button further back is not picked unless it is primary, so a square control in front means
    // no pick.
    if (!actions.empty() && actions.front().isButton) return 0;
    return std::nullopt;
}

bool mobilePrimaryIconOnly(double width, const std::vector<ToolbarActionMeasure>& actions, int primary, int modeCount,
                           const ControlTheme& theme) {
    const ToolbarActionMeasure& action = actions.at(size_t(primary));
    if (!action.hasIcon || action.isIconOnly) return false;
    // The other actions are counted as square controls with one gap each, even when they are
    // buttons with long labels.
    const double rest = double(actions.size()) - 1;
    const double left =
        width - rest * (theme.density.controlHeight + theme.spacing.xs) - (selectorEstimate(modeCount) + theme.spacing.xs);
    return buttonFullWidth(action, theme) > left;
}

bool filterTriggerShowsLabel(double textScale) { return textScale <= 1.3; }

}  // namespace nuvra::design

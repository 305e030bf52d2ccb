/*
 * Works out the layout of the collection visits page from plain values: widths, text scale,
 * visible panels, dates and a status. The functions keep no state and touch no widget, so each
 * result depends on the arguments alone. Panel slots pair a panel with a share of the width, and
 * the shares of a non-empty row add up to 100 when each panel is listed once.
 */
#include "modules/laboratory/presentation/collection_visits/collection_visits_layout.h"

#include <algorithm>
#include <cmath>

namespace nuvra::lab {

namespace {

bool holds(const std::vector<CollectionVisitsPanel>& visible, CollectionVisitsPanel panel) {
    return std::find(visible.begin(), visible.end(), panel) != visible.end();
}

}  // namespace

// Limits belong to the wider layout: 1200 is desktop, 1199 tablet, 700 tablet and 699 mobile. NaN
// fails both comparisons and gives mobile.
CollectionVisitsBodyLayout collectionVisitsBodyLayout(double width) {
    if (width >= 1200) return CollectionVisitsBodyLayout::desktop;
    if (width >= 700) return CollectionVisitsBodyLayout::tablet;
    return CollectionVisitsBodyLayout::mobile;
}

// With two or three panels the order on screen is fixed here, whatever order the toggles left in
// `visible`.
std::vector<CollectionVisitsPanelSlot> desktopPanelSlots(const std::vector<CollectionVisitsPanel>& visible) {
    using P = CollectionVisitsPanel;
    const bool u = holds(visible, P::unscheduled);
    const bool t = holds(visible, P::timeline);
    const bool l = holds(visible, P::locations);
    if (u && t && l) return {{P::unscheduled, 28}, {P::timeline, 44}, {P::locations, 28}};
    if (u && t) return {{P::unscheduled, 35}, {P::timeline, 65}};
    if (t && l) return {{P::timeline, 65}, {P::locations, 35}};
    if (u && l) return {{P::unscheduled, 50}, {P::locations, 50}};
    // Reached when no pair is shown: one panel gets the full 100, and an empty list stays empty.
    std::vector<CollectionVisitsPanelSlot> single;
    for (P panel : visible) single.push_back({panel, 100});
    return single;
}

std::vector<CollectionVisitsPanelSlot> tabletPanelSlots(const std::vector<CollectionVisitsPanel>& visible) {
    using P = CollectionVisitsPanel;
    // A tablet has room for two, so with all three visible the unscheduled panel is left out.
    if (visible.size() >= 3) return {{P::timeline, 55}, {P::locations, 45}};
    std::vector<CollectionVisitsPanelSlot> placed;
    // Two panels share equally and, unlike on the desktop, keep the order of `visible`.
    const int weight = visible.size() == 2 ? 50 : 100;
    for (P panel : visible) placed.push_back({panel, weight});
    return placed;
}

double clampedTextScale(double scale) {
    // Comes before the clamp, which would pass NaN through; infinity also gives 1, not 2.
    if (!std::isfinite(scale)) return 1;
    return std::clamp(scale, 1.0, 2.0);
}

// The needed width grows with the text: 1080 at scale 1, 1620 at 1.5, and 2160 from scale 2
// upwards.
bool collectionVisitsToolbarInOneRow(double width, double textScale) { return width >= 1080 * clampedTextScale(textScale); }

CollectionVisitsToolbarMetrics collectionVisitsToolbarMetrics(double width) {
    CollectionVisitsToolbarMetrics m;
    m.compact = width < 700;
    m.narrow = width < 560;
    m.padding = m.compact ? 8 : 24;
    // Stops at 0 for tiny widths. At 600 the padding is 8, so 584 remain and the search takes 260;
    // at 500 the layout is narrow and the search fills all 484.
    m.usable = std::max(0.0, width - 2 * m.padding);
    m.searchWidth = m.narrow ? m.usable : std::min(m.usable, 260.0);
    m.workGroupWidth = m.narrow ? m.usable : std::min(m.usable, 220.0);
    m.dateWidth = std::min(m.usable, 320.0);
    m.gap = m.compact ? 4 : 16;
    m.verticalPadding = m.compact ? 4 : 16;
    return m;
}

// An unbounded or undefined width counts as wide enough.
bool weekUsesMatrix(double width) { return !std::isfinite(width) || width >= 700; }

double visitCardHeight(double textScale) { return 232 * textScale; }

// Keeps cards at most 380 wide with gaps of 12: a width of 772 gives 784 / 392 = 2 columns, and
// 800 rounds up to 3. At least one column remains for any small width.
int visitCardColumns(double width) { return std::max(1, int(std::ceil((width + 12) / (380.0 + 12)))); }

WeekDayLook weekDayLook(const QDate& day, const QDate& selected, const QDate& today) {
    // Tested first, so today looks selected when it is the selected day.
    if (day == selected) return WeekDayLook::selected;
    if (day == today) return WeekDayLook::today;
    return WeekDayLook::other;
}

VisitStatusTone visitStatusTone(const QString& status) {
    // Makes the match independent of case, so "completed" gives success.
    const QString upper = status.toUpper();
    if (upper == QLatin1String("IN_PROGRESS")) return VisitStatusTone::info;
    if (upper == QLatin1String("COMPLETED")) return VisitStatusTone::success;
    if (upper == QLatin1String("SCHEDULED") || upper == QLatin1String("CONFIRMED")) return VisitStatusTone::primary;
    // Takes every other status, such as REQUESTED, CANCELLED or an empty one.
    return VisitStatusTone::warning;
}

}  // namespace nuvra::lab

/*
 * Derives the ribbon's tabs from the selection and works out how a strip showing an older list
 * moves to the new one. Nothing here keeps state: the caller holds the current list and index,
 * passes both to syncTabs with a freshly built list, and applies the answer.
 */
#include "nuvra_documents/src/ribbon/frame/ribbon_tab_model.h"

#include <algorithm>

namespace nuvra::documents {
namespace {

RibbonTabDefinition tab(const char* id, const char* labelKey, std::optional<ContextualScope> scope = std::nullopt) {
    return {QString::fromLatin1(id), QString::fromLatin1(labelKey), scope};
}

}  // namespace

QList<RibbonTabDefinition> buildVisibleTabs(const EditorSelectionState& selection) {
    QList<RibbonTabDefinition> tabs{tab("home", "tab_home"),     tab("insert", "tab_insert"), tab("layout", "tab_layout"),
                                    tab("review", "tab_review"), tab("view", "tab_view"),     tab("data", "tab_data")};
    // A chart wins over a table: a selection flagged as both gets the chart tab and no table tab.
    // An image tab can still follow either one.
    const bool isChart = selection.isReportObject && selection.reportObjectKind == QLatin1String("CHART");
    if (isChart) tabs.append(tab("contextual_chart", "tab_chart_tools", ContextualScope::chart));
    if (selection.isTable && !isChart) tabs.append(tab("contextual_table", "tab_table_tools", ContextualScope::table));
    if (selection.isImage) tabs.append(tab("contextual_image", "tab_image_tools", ContextualScope::image));
    return tabs;
}

bool areTabsIdentical(const QList<RibbonTabDefinition>& current, const QList<RibbonTabDefinition>& next) {
    return std::equal(current.begin(), current.end(), next.begin(), next.end(),
                      [](const RibbonTabDefinition& a, const RibbonTabDefinition& b) { return a.id == b.id; });
}

RibbonTabSync syncTabs(const QList<RibbonTabDefinition>& current, const QList<RibbonTabDefinition>& next, int selectedIndex) {
    if (areTabsIdentical(current, next)) return {false, selectedIndex};
    const auto contextual =
        std::find_if(next.begin(), next.end(), [](const RibbonTabDefinition& t) { return t.scope.has_value(); });
    // Contextual tabs follow the six main ones, so the first of them lands at index 6.
    if (contextual != next.end()) return {true, int(contextual - next.begin())};
    // Leaving a table while index 6 is selected gives six tabs, so the index becomes 5. The inner
    // max keeps the upper bound at 0 for an empty list, as std::clamp needs low <= high.
    return {true, std::clamp(selectedIndex, 0, std::max(0, int(next.size()) - 1))};
}

}  // namespace nuvra::documents

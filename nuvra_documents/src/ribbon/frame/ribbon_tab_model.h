#pragma once

#include "nuvra_documents/src/ribbon/ribbon_vocabulary.h"
#include "nuvra_documents/src/runtime/editor_selection_state.h"

#include <QList>
#include <QString>

#include <optional>

namespace nuvra::documents {

// One tab of the ribbon: its stable id, caption key and, for a contextual
// tab, the context it needs. What it shows is the ribbon's to build.
struct RibbonTabDefinition {
    QString id;
    QString labelKey;
    std::optional<ContextualScope> scope;

    friend bool operator==(const RibbonTabDefinition&, const RibbonTabDefinition&) = default;
};

// The six main tabs, then the chart, table and image tabs the selection calls for.
QList<RibbonTabDefinition> buildVisibleTabs(const EditorSelectionState& selection);

// Two lists are the same when their ids agree in order.
bool areTabsIdentical(const QList<RibbonTabDefinition>& current, const QList<RibbonTabDefinition>& next);

// What following the selection does to the tab strip.
struct RibbonTabSync {
    bool replaced = false;
    int selectedIndex = 0;
    friend bool operator==(const RibbonTabSync&, const RibbonTabSync&) = default;
};

// Same ids: nothing replaced, the index kept. Otherwise the first contextual
// tab of the new list is selected, else the index clamped to the new list.
RibbonTabSync syncTabs(const QList<RibbonTabDefinition>& current, const QList<RibbonTabDefinition>& next, int selectedIndex);

}  // namespace nuvra::documents

/*
 * Builds the chart tab as two groups of host buttons, one for object and binding actions and one
 * for previews. The constructor turns each table row into a button with hostActionButton, in table
 * order, and ribbonTabRow lays the groups out. A press runs the host callback named by the row's
 * member pointer and sends no document command of its own.
 */
#include "nuvra_documents/src/ribbon/tabs/ribbon_tab_contextual_chart.h"

#include "nuvra_documents/src/ribbon/controls/ribbon_group.h"
#include "nuvra_documents/src/ribbon/tabs/ribbon_host_buttons.h"
#include "nuvra_documents/src/ribbon/tabs/ribbon_tab_data.h"

namespace nuvra::documents {
namespace {

using Actions = DocumentStudioDataActions;
using Cap = StudioCapability;
using Icon = RibbonIcon;
constexpr auto kChart = ContextualScope::chart;

// The boolean marks an action that a read-only session turns off: editing the object and removing
// a binding stop there, while managing bindings stays available. A row whose callback the host
// left empty still shows its button, but disabled.
const RibbonHostAction kChartObjectActions[] = {
    {"act_edit_selected_object", Cap::dataObjectManage, Icon::manageBindings, true, &Actions::onEditSelectedObject, kChart},
    {"act_manage_bindings", Cap::dataObjectManage, Icon::manageBindings, false, &Actions::onManageBindings, kChart},
    {"act_remove_binding", Cap::dataObjectRemove, Icon::removeBinding, true, &Actions::onRemoveBinding, kChart},
};
const RibbonHostAction kChartPreviewActions[] = {
    {"act_preview_selected", Cap::dataPreviewSelected, Icon::previewSelected, false, &Actions::onPreviewSelected, kChart},
    {"act_refresh", Cap::dataRefresh, Icon::refresh, false, &Actions::onRefresh, kChart},
};

}  // namespace

RibbonTabContextualChart::RibbonTabContextualChart(DocumentStudioController& controller, const DocumentStudioDataActions& actions,
                                                   QWidget* parent)
    : QScrollArea(parent) {
    QList<QWidget*> objects;
    for (const RibbonHostAction& action : kChartObjectActions) objects.append(hostActionButton(controller, action, actions));
    QList<QWidget*> previews;
    for (const RibbonHostAction& action : kChartPreviewActions) previews.append(hostActionButton(controller, action, actions));
    ribbonTabRow(this, {new RibbonGroup(ribbonText("grp_document_objects"), objects),
                        new RibbonGroup(ribbonText("grp_preview_run"), previews)});
}

}  // namespace nuvra::documents

/*
 * Builds the Reports tab from a static table of groups and host actions, and holds the text and
 * layout helpers that the Home and Insert tabs use too. The constructor walks the table in order,
 * makes a button for each action, wraps the buttons of a group in a RibbonGroup and passes the
 * finished groups to ribbonTabRow. That helper turns the tab, itself a scroll area, into one
 * horizontal row. The tab adds no members and connects to no signal here, so its groups stay as
 * they were built.
 */
#include "nuvra_documents/src/ribbon/tabs/ribbon_tab_data.h"

#include "nuvra_documents/src/ribbon/controls/ribbon_group.h"
#include "nuvra_documents/src/ribbon/tabs/ribbon_host_buttons.h"
#include "platform/design_system/support/flush_layouts.h"

#include <QBoxLayout>
#include <QScrollBar>

namespace nuvra::documents {
namespace {

using Actions = DocumentStudioDataActions;
using Cap = StudioCapability;
using Icon = RibbonIcon;

// The caption is stored as a key and looked up when a tab is built, so the shared table holds no
// translated text.
struct DataGroup {
    const char* captionKey;
    std::vector<RibbonHostAction> actions;
};

// Built on the first call and shared by later tabs. The order of groups and actions here is their
// order on screen. Rows name their callback by pointer to member, so the table does not depend on
// one host's actions object.
const std::vector<DataGroup>& dataGroups() {
    static const std::vector<DataGroup> groups{
        {"grp_query_management",
         {{"act_query_management", Cap::queryManagement, Icon::dataSources, false, &Actions::onQueryManagement},
          {"act_query_create", Cap::queryCreate, Icon::queryCreate, true, &Actions::onCreateQuery},
          {"act_parameters", Cap::dataParameters, Icon::parameters, false, &Actions::onParameters}}},
        {"grp_data_insert",
         {{"act_insert_scalar", Cap::dataInsertField, Icon::insertField, true, &Actions::onInsertScalar},
          {"act_insert_field_group", Cap::dataInsertFieldGroup, Icon::insertFieldGroup, true, &Actions::onInsertFieldGroup},
          {"act_insert_dynamic_table", Cap::dataInsertTable, Icon::insertTable, true, &Actions::onInsertTable},
          {"act_insert_chart", Cap::dataInsertChart, Icon::insertChart, true, &Actions::onInsertChart},
          {"act_insert_kpi_card", Cap::dataInsertCard, Icon::insertCard, true, &Actions::onInsertKpiCard}}},
        {"grp_document_objects",
         {{"act_manage_bindings", Cap::dataObjectManage, Icon::manageBindings, false, &Actions::onManageBindings},
          {"act_remove_binding", Cap::dataObjectRemove, Icon::removeBinding, true, &Actions::onRemoveBinding}}},
        {"grp_preview_run",
         {{"act_preview_selected", Cap::dataPreviewSelected, Icon::previewSelected, false, &Actions::onPreviewSelected},
          {"act_preview_report", Cap::dataPreviewReport, Icon::previewReport, false, &Actions::onPreviewReport},
          {"act_refresh", Cap::dataRefresh, Icon::refresh, false, &Actions::onRefresh},
          {"act_validate_bindings", Cap::dataValidate, Icon::validate, false, &Actions::onValidateBindings},
          {"act_generate_document", Cap::dataGenerate, Icon::generate, false, &Actions::onGenerateDocument}}},
    };
    return groups;
}

}  // namespace

QString ribbonText(const char* key) { return DocumentStudioLocalizations::ribbon().text(QString::fromLatin1(key)); }

QWidget* ribbonTabRow(QScrollArea* area, const QList<QWidget*>& groups) {
    area->setObjectName(QStringLiteral("ribbonTab"));
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The direction comes from the ribbon's own table, not from the application, and child widgets
    // inherit it unless they set their own.
    area->setLayoutDirection(DocumentStudioLocalizations::ribbon().textDirection());
    auto* row = new QWidget;
    auto* layout = design::paddedRow(row, QMargins(4, 4, 4, 4), 6);
    for (QWidget* group : groups) layout->addWidget(group);
    // The stretch takes up spare width, which keeps the groups together at the start edge.
    layout->addStretch(1);
    area->setWidget(row);
    // As tall as its groups, with room for the scroll bar under them.
    row->ensurePolished();
    // Computed once: a row hint of 90 and a bar hint of 14 fix the height at 104, and groups
    // hidden later do not change it.
    area->setFixedHeight(row->sizeHint().height() + area->horizontalScrollBar()->sizeHint().height());
    return row;
}

RibbonTabData::RibbonTabData(DocumentStudioController& controller, const DocumentStudioDataActions& actions, QWidget* parent)
    : QScrollArea(parent) {
    QList<QWidget*> groups;
    for (const DataGroup& group : dataGroups()) {
        QList<QWidget*> buttons;
        for (const RibbonHostAction& action : group.actions) buttons.append(hostActionButton(controller, action, actions));
        groups.append(
            new RibbonGroup(DocumentStudioLocalizations::ribbon().text(QString::fromLatin1(group.captionKey)), buttons));
    }
    ribbonTabRow(this, groups);
}

}  // namespace nuvra::documents

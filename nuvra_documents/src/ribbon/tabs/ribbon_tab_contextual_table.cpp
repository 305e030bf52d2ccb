/*
 * Builds the table tab and keeps its shading picker and AutoFit group in step with the controller.
 * Most buttons are icon buttons that carry a fixed table command and look after their own visible
 * and enabled state. Three parts differ: the edit button calls the host, the shading picker builds
 * its command from the picked colour, and the AutoFit items have no command. The constructor lays
 * out the groups, connects to the controller's changed signal and calls present() once. After
 * that, present() runs on each change.
 */
#include "nuvra_documents/src/ribbon/tabs/ribbon_tab_contextual_table.h"

#include "nuvra_documents/src/ribbon/controls/ribbon_color_picker.h"
#include "nuvra_documents/src/ribbon/controls/ribbon_group.h"
#include "nuvra_documents/src/ribbon/controls/ribbon_icon_button.h"
#include "nuvra_documents/src/ribbon/ribbon_action_resolver.h"
#include "nuvra_documents/src/ribbon/tabs/ribbon_host_buttons.h"
#include "nuvra_documents/src/ribbon/tabs/ribbon_tab_data.h"
#include "nuvra_documents/src/runtime/studio_commands.h"

namespace nuvra::documents {
namespace {

using Cap = StudioCapability;
using Icon = RibbonIcon;
using Size = RibbonIconButton::Size;
using Table = StudioTableCommands;

// Gives the tab's items their common rules: they count as changes, so a read-only session rejects
// them, and the table scope hides them when the caret leaves the table.
RibbonActionItem tableToolItem(const char* key, Cap capability, Icon icon,
                               std::optional<StudioSemanticCommand> command = std::nullopt) {
    return ribbonItem(key, capability, icon, std::move(command), true, ContextualScope::table);
}

// Both the pick and present() build the item here, so the picker's visibility is resolved with the
// same capability and scope that the sent command carries.
RibbonActionItem shadingItem(const QString& color) {
    return tableToolItem("act_table_shading", Cap::tableShading, Icon::tableShading, Table::shading(color));
}

// An empty widget of fixed width that takes a slot in a ribbonColumn and so sets the two button
// rows apart.
QWidget* gap(int width) {
    auto* spacer = new QWidget;
    spacer->setFixedWidth(width);
    return spacer;
}

}  // namespace

RibbonTabContextualTable::RibbonTabContextualTable(DocumentStudioController& controller, const DocumentStudioDataActions& actions,
                                                   QWidget* parent)
    : QScrollArea(parent), controller_(&controller) {
    DocumentStudioController& c = controller;
    const auto small = [&c](RibbonActionItem item) { return new RibbonIconButton(c, std::move(item), Size::small); };
    const auto large = [&c](RibbonActionItem item) { return new RibbonIconButton(c, std::move(item), Size::large); };

    // Without the host's callback the press sends nothing, and the button stays enabled.
    RibbonActionItem edit = hostActionItem("act_edit_selected_object", Cap::dataObjectManage, Icon::manageBindings, true, true);
    // A host item does not start with the table scope, so it is set here; without it the button
    // would not follow the caret out of the table as its neighbours do.
    edit.scope = ContextualScope::table;
    // Clearing the predicate removes the item's own enabled test and leaves the general rules, so
    // read-only still disables the button.
    edit.isEnabled = {};
    // The callback is copied because `actions` is only a reference and may name a temporary that
    // is gone once the constructor returns.
    const DocumentStudioDataActions::Action onEdit = actions.onEditSelectedObject;
    RibbonIconButton::PressHandler pressEdit = [onEdit]() -> QCoro::Task<> {
        // A coroutine lambda reads its captures from the closure object, not from the coroutine
        // frame. This local lives in the frame, so the callable survives the wait even if the
        // handler is destroyed meanwhile, for example along with its button.
        const DocumentStudioDataActions::Action call = onEdit;
        if (call) co_await call();
    };

    // The picker is not an icon button, so a pick is executed here, with the colour placed in the
    // command. The task runs in choices_, a member of the tab. The guarded pointer drops a pick
    // made after the controller is gone.
    shading_ = new RibbonColorPicker(Icon::tableShading, ribbonText("act_table_shading"), [this](const QString& color) {
        if (controller_) choices_.start(RibbonActionExecutor::execute(*controller_, shadingItem(color)));
    });
    shading_->setObjectName(QStringLiteral("ribbon-act_table_shading"));
    // The group is kept in a member because present() shows or hides it as a whole, heading
    // included.
    autoFit_ = new RibbonGroup(ribbonText("grp_table_autofit"),
                               {large(tableToolItem("act_table_autofit_content", Cap::tableAutoFit, Icon::tableAutoFit)),
                                large(tableToolItem("act_table_autofit_page", Cap::tableAutoFit, Icon::tableAutoFit))});

    ribbonTabRow(
        this,
        {new RibbonGroup(ribbonText("grp_document_objects"), {new RibbonIconButton(c, edit, Size::large, pressEdit)}),
         new RibbonGroup(
             ribbonText("grp_table_rows_cols"),
             {ribbonColumn(
                 {ribbonRow(
                      {small(
                           tableToolItem("act_table_row_above", Cap::tableRowInsert, Icon::tableRowAbove, Table::insertRowAbove)),
                       small(
                           tableToolItem("act_table_row_below", Cap::tableRowInsert, Icon::tableRowBelow, Table::insertRowBelow)),
                       small(tableToolItem("act_table_col_left", Cap::tableColInsert, Icon::tableColLeft, Table::insertColLeft)),
                       small(tableToolItem("act_table_col_right", Cap::tableColInsert, Icon::tableColRight,
                                           Table::insertColRight))}),
                  gap(4),
                  ribbonRow(
                      {small(tableToolItem("act_table_del_row", Cap::tableRowDelete, Icon::tableDeleteRow, Table::deleteRow)),
                       small(tableToolItem("act_table_del_col", Cap::tableColDelete, Icon::tableDeleteCol, Table::deleteCol)),
                       small(tableToolItem("act_table_del_table", Cap::tableDelete, Icon::tableDeleteTable,
                                           Table::deleteTable))})})}),
         new RibbonGroup(ribbonText("grp_table_merge_split"),
                         {large(tableToolItem("act_table_merge", Cap::tableMergeCells, Icon::tableMerge, Table::mergeCells)),
                          large(tableToolItem("act_table_unmerge", Cap::tableMergeCells, Icon::tableUnmerge, Table::cancelMerge)),
                          ribbonColumn({small(tableToolItem("act_table_split_h", Cap::tableSplitCells, Icon::tableSplitHorizontal,
                                                            Table::splitHorizontal)),
                                        small(tableToolItem("act_table_split_v", Cap::tableSplitCells, Icon::tableSplitVertical,
                                                            Table::splitVertical))})}),
         new RibbonGroup(
             ribbonText("grp_table_alignment"),
             {ribbonColumn(
                 {ribbonRow({small(tableToolItem("act_table_align_top", Cap::tableVerticalAlign, Icon::tableVerticalAlignTop,
                                                 Table::verticalAlign(QStringLiteral("top")))),
                             small(tableToolItem("act_table_align_mid", Cap::tableVerticalAlign, Icon::tableVerticalAlignMiddle,
                                                 Table::verticalAlign(QStringLiteral("middle"))))}),
                  ribbonRow({small(tableToolItem("act_table_align_bot", Cap::tableVerticalAlign, Icon::tableVerticalAlignBottom,
                                                 Table::verticalAlign(QStringLiteral("bottom")))),
                             small(tableToolItem("act_table_header_row", Cap::tableHeaderRow, Icon::tableHeaderRow,
                                                 Table::headerRow))})})}),
         new RibbonGroup(
             ribbonText("grp_table_formatting"),
             {shading_, large(tableToolItem("act_table_borders", Cap::tableBorder, Icon::tableBorders, Table::borderType()))}),
         autoFit_});
    // The signal reports only later changes, so present() is also called directly for the first
    // state. Both must come after the layout: present() uses shading_ and autoFit_ without a null
    // check, and showing a widget that has no parent yet would open it as a window.
    connect(&controller, &DocumentStudioController::changed, this, &RibbonTabContextualTable::present);
    present();
}

// Updates the two parts that do not follow the controller by themselves.
void RibbonTabContextualTable::present() {
    if (!controller_) return;
    // Only the visible flag is used from this result, so the colour passed in never reaches the
    // document.
    const RibbonActionState shading = RibbonActionResolver::resolve(*controller_, shadingItem(QString()));
    shading_->setVisible(shading.visible);
    // No current colour: the bar stays clear; whether a pick applies is the executor's to decide.
    shading_->present(std::nullopt, !controller_->state().isReadOnly);
    // This goes by the feature set alone, not by the selection: where table AutoFit is not
    // supported the group stays hidden even with the caret in a table.
    autoFit_->setVisible(controller_->featureSet().supportsCapability(Cap::tableAutoFit));
}

}  // namespace nuvra::documents

/*
 * Builds the Insert tab, where some buttons send a fixed command and others first ask for a value.
 * A choice button starts with an item that has no command; pressing it runs a coroutine that shows
 * a palette or dialog and returns a complete item, or none when nothing was chosen. Three groups
 * are kept as members, because presentGroups shows or hides them by what the canvas supports, once
 * at construction and again on each changed signal.
 */
#include "nuvra_documents/src/ribbon/tabs/ribbon_tab_insert.h"

#include "nuvra_documents/src/ribbon/controls/ribbon_group.h"
#include "nuvra_documents/src/ribbon/controls/ribbon_icon_button.h"
#include "nuvra_documents/src/ribbon/controls/ribbon_palette.h"
#include "nuvra_documents/src/ribbon/tabs/insert_dialogs.h"
#include "nuvra_documents/src/ribbon/tabs/insert_rules.h"
#include "nuvra_documents/src/ribbon/tabs/ribbon_choice_button.h"
#include "nuvra_documents/src/ribbon/tabs/ribbon_picture_request.h"
#include "nuvra_documents/src/ribbon/tabs/ribbon_tab_data.h"
#include "nuvra_documents/src/runtime/studio_commands.h"

#include <QDate>

namespace nuvra::documents {
namespace {

using Cap = StudioCapability;
using Icon = RibbonIcon;
using Size = RibbonIconButton::Size;

// Has to name the capability of each button in the controls group. If one were left out and a
// canvas offered only that one, the whole group would stay hidden.
constexpr Cap kControlCapabilities[] = {Cap::controlTextInsert, Cap::controlSelectInsert, Cap::controlDateInsert,
                                        Cap::controlRadioInsert, Cap::controlCheckboxInsert};
constexpr int kVariableMenuWidth = 240;

// Returns no item when the grid is dismissed; a pick of 3 by 4 becomes the item of tableItem. The
// button is used only to open the palette and is not touched after the wait.
QCoro::Task<std::optional<RibbonActionItem>> pickTableSize(RibbonIconButton* button) {
    QCoro::Task<std::optional<TableGridSize>> picking = showTableGridPalette(button);
    const std::optional<TableGridSize> size = co_await std::move(picking);
    if (!size) co_return std::nullopt;
    co_return RibbonTabInsert::tableItem(*size);
}

// Shows the report variables by their translated names and sends the chosen one by its
// untranslated name. Entries are built in the order of reportVariableNames, which lets the
// returned index be looked up in the same list.
QCoro::Task<std::optional<RibbonActionItem>> pickVariable(RibbonIconButton* button) {
    // The menu stays open across the wait, and the tab may be destroyed meanwhile. The guarded
    // pointer then reads null, where a plain one would dangle.
    QPointer<RibbonIconButton> pressed(button);
    QList<RibbonPaletteEntry> entries;
    for (const QString& name : reportVariableNames())
        entries.append({QString(), DocumentStudioLocalizations::ribbon().text(QStringLiteral("var_") + name), QString(), false});
    const QString menuName = QStringLiteral("variableMenu");
    QCoro::Task<std::optional<int>> picking = showRibbonPalette(button, menuName, entries, kVariableMenuWidth);
    const std::optional<int> index = co_await std::move(picking);
    // The order matters: the index is read only once it is known to exist. A destroyed button or a
    // dismissed menu ends without an item.
    if (!pressed || !index || *index >= reportVariableNames().size()) co_return std::nullopt;
    // Takes the button's own item and fills in the command. Index 2, the third entry, sends
    // "issue_date".
    co_return withCommand(pressed->item(), StudioInsertCommands::variable(reportVariableNames()[*index]));
}

}  // namespace

// Static, so the size can be turned into an item without a tab; rows come first and columns
// second.
RibbonActionItem RibbonTabInsert::tableItem(TableGridSize size) {
    return ribbonItem("act_table", Cap::tableInsert, Icon::table, StudioInsertCommands::table(size.rows, size.columns));
}

// The members are initialised before the body, which controlButton relies on when it reads
// controller_.
RibbonTabInsert::RibbonTabInsert(DocumentStudioController& controller, QWidget* parent)
    : QScrollArea(parent), controller_(&controller) {
    DocumentStudioController& c = controller;
    const auto large = [&c](RibbonActionItem item) { return new RibbonIconButton(c, std::move(item), Size::large); };
    // The item is made without a command, because the data address, width and height are known
    // only after a picture has been picked.
    auto* image = ribbonChoiceButton(c, ribbonItem("act_image", Cap::imageInsert, Icon::image), Size::large,
                                     pictureChoice([](const StudioImagePickedResult& picture) {
                                         return StudioInsertCommands::image(picture.dataUrl, picture.width, picture.height);
                                     }));
    // The date of the press: a tab kept open past midnight inserts the new day.
    auto* date =
        ribbonChoiceButton(c, ribbonItem("act_date", Cap::dateInsert, Icon::date), Size::large,
                           [](RibbonIconButton* button) -> QCoro::Task<std::optional<RibbonActionItem>> {
                               co_return withCommand(button->item(), StudioInsertCommands::date(isoDate(QDate::currentDate())));
                           });
    // This group and the next two are stored because their visibility changes later. They must
    // exist before the first presentGroups call, which uses them unchecked.
    symbols_ =
        new RibbonGroup(ribbonText("grp_symbols"),
                        {ribbonChoiceButton(c, ribbonItem("act_formula", Cap::formulaInsert, Icon::formula), Size::large,
                                            commandDialogChoice(c, [](QWidget* parent) { return new FormulaDialog(parent); }))});
    variables_ = new RibbonGroup(
        ribbonText("grp_variables"),
        {ribbonChoiceButton(c, ribbonItem("act_variable", Cap::variableInsert, Icon::variable), Size::large, pickVariable)});
    controls_ = new RibbonGroup(
        ribbonText("grp_controls"),
        {ribbonColumn(
             {controlButton("act_control_text", Cap::controlTextInsert, Icon::controlText, QStringLiteral("text")),
              controlButton("act_control_select", Cap::controlSelectInsert, Icon::controlSelect, QStringLiteral("select"))}),
         ribbonColumn({controlButton("act_control_date", Cap::controlDateInsert, Icon::controlDate, QStringLiteral("date")),
                       controlButton("act_control_radio", Cap::controlRadioInsert, Icon::controlRadio, QStringLiteral("radio"))}),
         ribbonColumn({controlButton("act_control_checkbox", Cap::controlCheckboxInsert, Icon::controlCheckbox,
                                     QStringLiteral("checkbox"))})});
    // Groups appear in list order from the start edge. Those not stored in a member are never
    // hidden by presentGroups, even if their buttons are.
    ribbonTabRow(
        this,
        {new RibbonGroup(ribbonText("grp_tables"), {ribbonChoiceButton(c, ribbonItem("act_table", Cap::tableInsert, Icon::table),
                                                                       Size::large, pickTableSize)}),
         new RibbonGroup(ribbonText("grp_illustrations"), {image}),
         new RibbonGroup(
             ribbonText("grp_breaks_lines"),
             {large(ribbonItem("act_page_break", Cap::pageBreakInsert, Icon::pageBreak, StudioInsertCommands::pageBreak)),
              large(ribbonItem("act_separator", Cap::separatorInsert, Icon::separator, StudioInsertCommands::separator()))}),
         new RibbonGroup(ribbonText("grp_links_extras"),
                         {ribbonChoiceButton(c, ribbonItem("act_hyperlink", Cap::hyperlinkInsert, Icon::hyperlink), Size::large,
                                             commandDialogChoice(c, [](QWidget* parent) { return new HyperlinkDialog(parent); })),
                          date}),
         symbols_, variables_, controls_});
    connect(&controller, &DocumentStudioController::changed, this, &RibbonTabInsert::presentGroups);
    // Applies the features known now; the connection covers those that arrive later.
    presentGroups();
}

// Makes one form-control button whose dialog is built for the given kind. The kind is captured by
// value, since the dialog is created long after this call has returned. Two items share key and
// capability: one is shown on the button, the other is what the dialog's choice runs.
RibbonIconButton* RibbonTabInsert::controlButton(const char* key, StudioCapability capability, RibbonIcon icon,
                                                 const QString& kind) {
    DocumentStudioController& c = *controller_;
    // The control is sent with the form-control glyph whatever the button shows.
    RibbonChoice choose = commandDialogChoice(
        c, [kind](QWidget* parent) { return new ControlDialog(kind, parent); }, ribbonItem(key, capability, Icon::formControl));
    return ribbonChoiceButton(c, ribbonItem(key, capability, icon), Size::small, choose);
}

// Hides whole groups, caption included; the buttons inside are not handled here.
void RibbonTabInsert::presentGroups() {
    if (!controller_) return;
    const CanvasEngineFeatureSet& features = controller_->featureSet();
    symbols_->setVisible(features.supportsCapability(Cap::formulaInsert));
    variables_->setVisible(features.supportsCapability(Cap::variableInsert));
    // One supported control is enough: a canvas offering only the date control still shows the
    // group.
    controls_->setVisible(std::any_of(std::begin(kControlCapabilities), std::end(kControlCapabilities),
                                      [&features](Cap cap) { return features.supportsCapability(cap); }));
}

}  // namespace nuvra::documents

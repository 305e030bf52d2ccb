#include "nuvra_documents/src/ribbon/tabs/ribbon_tab_insert.h"

#include "nuvra_documents/src/ribbon/controls/ribbon_group.h"
#include "nuvra_documents/src/ribbon/controls/ribbon_icon_button.h"
#include "nuvra_documents/src/ribbon/controls/ribbon_palette.h"
#include "nuvra_documents/src/ribbon/document_studio_data_actions.h"
#include "nuvra_documents/src/ribbon/tabs/insert_dialogs.h"
#include "nuvra_documents/src/ribbon/tabs/insert_rules.h"
#include "nuvra_documents/src/ribbon/tabs/ribbon_choice_button.h"
#include "nuvra_documents/src/ribbon/tabs/ribbon_tab_data.h"
#include "nuvra_documents/src/runtime/studio_commands.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"

#include <QDate>

namespace nuvra::documents {
namespace {

using Cap = StudioCapability;
using Icon = RibbonIcon;
using Size = RibbonIconButton::Size;

RibbonActionItem insertItem(const char* key, Cap capability, Icon icon,
                            std::optional<StudioSemanticCommand> command = std::nullopt) {
    return {
        capability, std::move(command), icon, QString::fromLatin1(key), true, {}, RibbonVisibilityPolicy::hideIfUnsupported, {},
        {}};
}

constexpr Cap kControlCapabilities[] = {Cap::controlTextInsert, Cap::controlSelectInsert, Cap::controlDateInsert,
                                        Cap::controlRadioInsert, Cap::controlCheckboxInsert};
constexpr int kVariableMenuWidth = 240;

// A choice that is a command dialog: its command runs as the button's item.
RibbonChoice dialogChoice(DocumentStudioController& controller, std::function<StudioCommandDialog*(QWidget*)> build) {
    QPointer<DocumentStudioController> owner(&controller);
    return [owner, build](RibbonIconButton* button) -> QCoro::Task<std::optional<RibbonActionItem>> {
        QPointer<RibbonIconButton> pressed(button);
        QPointer<DocumentStudioController> studio = owner;
        const std::function<StudioCommandDialog*(QWidget*)> builder = build;
        if (!studio) co_return std::nullopt;
        QCoro::Task<std::optional<StudioSemanticCommand>> shown = showCommandDialog(button, *studio, builder);
        const std::optional<StudioSemanticCommand> command = co_await std::move(shown);
        if (!pressed || !command) co_return std::nullopt;
        co_return withCommand(pressed->item(), *command);
    };
}

QCoro::Task<std::optional<RibbonActionItem>> pickTableSize(RibbonIconButton* button) {
    QCoro::Task<std::optional<TableGridSize>> picking = showTableGridPalette(button);
    const std::optional<TableGridSize> size = co_await std::move(picking);
    if (!size) co_return std::nullopt;
    co_return RibbonTabInsert::tableItem(*size);
}

QCoro::Task<std::optional<RibbonActionItem>> pickVariable(RibbonIconButton* button) {
    QPointer<RibbonIconButton> pressed(button);
    QList<RibbonPaletteEntry> entries;
    for (const QString& name : reportVariableNames())
        entries.append({QString(), DocumentStudioLocalizations::ribbon().text(QStringLiteral("var_") + name), QString(), false});
    const QString menuName = QStringLiteral("variableMenu");
    QCoro::Task<std::optional<int>> picking = showRibbonPalette(button, menuName, entries, kVariableMenuWidth);
    const std::optional<int> index = co_await std::move(picking);
    if (!pressed || !index || *index >= reportVariableNames().size()) co_return std::nullopt;
    co_return withCommand(pressed->item(), StudioInsertCommands::variable(reportVariableNames()[*index]));
}

// The desktop picker yields no picture; a failure to ask is shown while the button is on screen.
QCoro::Task<> pickPicture(QWidget* shown) {
    QPointer<QWidget> context(shown);
    QString failure;
    try {
        QCoro::Task<std::optional<StudioImagePickedResult>> picking = pickImage();
        co_await std::move(picking);
    } catch (const std::exception& error) {
        failure = QString::fromUtf8(error.what());
    }
    if (!failure.isEmpty() && context && context->isVisible())
        design::NuvraSnackBar::show(context, design::NuvraSnackBarType::error, failure);
}

}  // namespace

RibbonActionItem RibbonTabInsert::tableItem(TableGridSize size) {
    return insertItem("act_table", Cap::tableInsert, Icon::table, StudioInsertCommands::table(size.rows, size.columns));
}

RibbonTabInsert::RibbonTabInsert(DocumentStudioController& controller, QWidget* parent)
    : QScrollArea(parent), controller_(&controller) {
    DocumentStudioController& c = controller;
    const auto large = [&c](RibbonActionItem item) { return new RibbonIconButton(c, std::move(item), Size::large); };
    auto* image = new RibbonIconButton(c, insertItem("act_image", Cap::imageInsert, Icon::image), Size::large,
                                       [this] { return pickPicture(this); });
    // The date of the press: a tab kept open past midnight inserts the new day.
    auto* date =
        ribbonChoiceButton(c, insertItem("act_date", Cap::dateInsert, Icon::date), Size::large,
                           [](RibbonIconButton* button) -> QCoro::Task<std::optional<RibbonActionItem>> {
                               co_return withCommand(button->item(), StudioInsertCommands::date(isoDate(QDate::currentDate())));
                           });
    symbols_ = new RibbonGroup(ribbonText("grp_symbols"),
                               {ribbonChoiceButton(c, insertItem("act_formula", Cap::formulaInsert, Icon::formula), Size::large,
                                                   dialogChoice(c, [](QWidget* parent) { return new FormulaDialog(parent); }))});
    variables_ = new RibbonGroup(
        ribbonText("grp_variables"),
        {ribbonChoiceButton(c, insertItem("act_variable", Cap::variableInsert, Icon::variable), Size::large, pickVariable)});
    controls_ = new RibbonGroup(
        ribbonText("grp_controls"),
        {ribbonColumn(
             {controlButton("act_control_text", Cap::controlTextInsert, Icon::controlText, QStringLiteral("text")),
              controlButton("act_control_select", Cap::controlSelectInsert, Icon::controlSelect, QStringLiteral("select"))}),
         ribbonColumn({controlButton("act_control_date", Cap::controlDateInsert, Icon::controlDate, QStringLiteral("date")),
                       controlButton("act_control_radio", Cap::controlRadioInsert, Icon::controlRadio, QStringLiteral("radio"))}),
         ribbonColumn({controlButton("act_control_checkbox", Cap::controlCheckboxInsert, Icon::controlCheckbox,
                                     QStringLiteral("checkbox"))})});
    ribbonTabRow(
        this,
        {new RibbonGroup(ribbonText("grp_tables"), {ribbonChoiceButton(c, insertItem("act_table", Cap::tableInsert, Icon::table),
                                                                       Size::large, pickTableSize)}),
         new RibbonGroup(ribbonText("grp_illustrations"), {image}),
         new RibbonGroup(
             ribbonText("grp_breaks_lines"),
             {large(insertItem("act_page_break", Cap::pageBreakInsert, Icon::pageBreak, StudioInsertCommands::pageBreak)),
              large(insertItem("act_separator", Cap::separatorInsert, Icon::separator, StudioInsertCommands::separator()))}),
         new RibbonGroup(ribbonText("grp_links_extras"),
                         {ribbonChoiceButton(c, insertItem("act_hyperlink", Cap::hyperlinkInsert, Icon::hyperlink), Size::large,
                                             dialogChoice(c, [](QWidget* parent) { return new HyperlinkDialog(parent); })),
                          date}),
         symbols_, variables_, controls_});
    connect(&controller, &DocumentStudioController::changed, this, &RibbonTabInsert::presentGroups);
    presentGroups();
}

RibbonIconButton* RibbonTabInsert::controlButton(const char* key, StudioCapability capability, RibbonIcon icon,
                                                 const QString& kind) {
    DocumentStudioController& c = *controller_;
    RibbonChoice ask = dialogChoice(c, [kind](QWidget* parent) { return new ControlDialog(kind, parent); });
    // The control is sent with the form-control glyph whatever the button shows.
    RibbonChoice choose = [ask](RibbonIconButton* button) -> QCoro::Task<std::optional<RibbonActionItem>> {
        const RibbonChoice asking = ask;
        QCoro::Task<std::optional<RibbonActionItem>> shown = asking(button);
        std::optional<RibbonActionItem> item = co_await std::move(shown);
        if (item) item->icon = RibbonIcon::formControl;
        co_return item;
    };
    return ribbonChoiceButton(c, insertItem(key, capability, icon), Size::small, choose);
}

void RibbonTabInsert::presentGroups() {
    if (!controller_) return;
    const CanvasEngineFeatureSet& features = controller_->featureSet();
    symbols_->setVisible(features.supportsCapability(Cap::formulaInsert));
    variables_->setVisible(features.supportsCapability(Cap::variableInsert));
    controls_->setVisible(std::any_of(std::begin(kControlCapabilities), std::end(kControlCapabilities),
                                      [&features](Cap cap) { return features.supportsCapability(cap); }));
}

}  // namespace nuvra::documents

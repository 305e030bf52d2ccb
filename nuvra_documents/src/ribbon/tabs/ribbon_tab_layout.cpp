/*
 * Builds the Layout tab's button groups and turns a press into a semantic command. Plain buttons
 * carry a fixed command in their item, while choice buttons start a coroutine that shows a palette
 * or dialog and yields a command, or nothing when there is no usable choice. Palette rows come
 * from the configuration or a fixed table, and the chosen row number indexes that same source, so
 * rows and choices must keep one order. Because the tab, the button or the controller can be
 * destroyed while a picker is open, code after a wait relies on guarded pointers, local copies or
 * static data.
 */
#include "nuvra_documents/src/ribbon/tabs/ribbon_tab_layout.h"

#include "nuvra_documents/src/presentation/show_studio_dialog.h"
#include "nuvra_documents/src/ribbon/controls/ribbon_group.h"
#include "nuvra_documents/src/ribbon/controls/ribbon_icon_button.h"
#include "nuvra_documents/src/ribbon/controls/ribbon_palette.h"
#include "nuvra_documents/src/ribbon/ribbon_action_resolver.h"
#include "nuvra_documents/src/ribbon/tabs/layout_dialogs.h"
#include "nuvra_documents/src/ribbon/tabs/page_setup_rules.h"
#include "nuvra_documents/src/ribbon/tabs/ribbon_choice_button.h"
#include "nuvra_documents/src/ribbon/tabs/ribbon_tab_data.h"
#include "nuvra_documents/src/runtime/studio_commands.h"

namespace nuvra::documents {
namespace {

using Cap = StudioCapability;
using Icon = RibbonIcon;
using Size = RibbonIconButton::Size;

constexpr int kPaperWidth = 240;
constexpr int kOrientationWidth = 240;
constexpr int kMarginWidth = 220;

// The value serves twice: it is compared with currentOrientation() to mark the current row, and it
// is sent as the direction argument. Changing it in one role changes the other.
struct Orientation {
    const char* value;
    const char* glyph;
    const char* titleKey;
    const char* descriptionKey;
};
// The position here is the palette's row number: picking row 1 sends "horizontal". Reordering the
// rows needs no other edit in the tab, since display and lookup both read this table.
constexpr Orientation kOrientations[] = {
    {"vertical", "crop_portrait", "opt_orientation_portrait", "desc_orientation_portrait"},
    {"horizontal", "crop_landscape", "opt_orientation_landscape", "desc_orientation_landscape"},
};

}  // namespace

// The controller pointer is set in the initializer list because choiceButton() dereferences it
// while the groups are being built.
RibbonTabLayout::RibbonTabLayout(DocumentStudioController& controller, DocumentStudioConfiguration configuration, QWidget* parent)
    : QScrollArea(parent), controller_(&controller), configuration_(std::move(configuration)) {
    // Captures the controller by reference, which is fine as the lambda is used just within this
    // constructor.
    const auto plain = [&controller](const char* key, Cap capability, Icon icon, StudioSemanticCommand command) {
        return new RibbonIconButton(controller, ribbonItem(key, capability, icon, std::move(command)), Size::large);
    };
    ribbonTabRow(
        this,
        {new RibbonGroup(
             ribbonText("grp_page_setup"),
             {choiceButton("act_margins", Cap::pageMargins, Icon::margins, &RibbonTabLayout::pickMargins),
              choiceButton("act_orientation", Cap::pageOrientation, Icon::orientation, &RibbonTabLayout::pickOrientation),
              choiceButton("act_size", Cap::pagePaperSize, Icon::paperSize, &RibbonTabLayout::pickPaper),
              plain("act_columns", Cap::pageColumns, Icon::columns, StudioLayoutCommands::columns())}),
         new RibbonGroup(
             ribbonText("grp_header_footer"),
             {plain("act_header", Cap::headerFooterEditing, Icon::header, StudioLayoutCommands::zone(QStringLiteral("header"))),
              plain("act_footer", Cap::headerFooterEditing, Icon::footer, StudioLayoutCommands::zone(QStringLiteral("footer"))),
              choiceButton("act_page_number", Cap::pageNumbering, Icon::pageNumber, &RibbonTabLayout::pickPageNumber)}),
         new RibbonGroup(ribbonText("grp_page_background"),
                         {choiceButton("act_watermark", Cap::pageWatermark, Icon::watermark, &RibbonTabLayout::pickWatermark)})});
}

// Binds one of the pick methods to a button. The member pointer lets palettes and dialogs share a
// single wait-and-check path. The controller must be alive when this is called.
RibbonIconButton* RibbonTabLayout::choiceButton(const char* key, StudioCapability capability, RibbonIcon icon, Pick pick) {
    return ribbonChoiceButton(*controller_, ribbonItem(key, capability, icon), Size::large,
                              [this, pick](RibbonIconButton* button) -> QCoro::Task<std::optional<RibbonActionItem>> {
                                  // Both guards are taken before the wait and live in the
                                  // coroutine frame. After the wait the code reads only locals,
                                  // not the lambda's captures or `this`.
                                  QPointer<RibbonTabLayout> self(this);
                                  QPointer<RibbonIconButton> pressed(button);
                                  QCoro::Task<std::optional<StudioSemanticCommand>> picking = (this->*pick)(button);
                                  const std::optional<StudioSemanticCommand> command = co_await std::move(picking);
                                  // An empty command means that nothing was chosen or the choice
                                  // was unusable. The guards come first because pressed is
                                  // dereferenced on the next line.
                                  if (!self || !pressed || !command) co_return std::nullopt;
                                  // The item is read from the button after the wait, so the
                                  // command is joined to the item the button holds at that moment.
                                  co_return withCommand(pressed->item(), *command);
                              });
}

// Appends rows in configuration order, which pickPaper() depends on. Without a controller, default
// stats are used to decide which row is current.
QList<RibbonPaletteEntry> RibbonTabLayout::paperEntries() const {
    QList<RibbonPaletteEntry> entries;
    const DocumentStats stats = controller_ ? controller_->stats() : DocumentStats{};
    for (const PaperDimension& paper : configuration_.paperSizes)
        entries.append({QStringLiteral("description"), paper.label, paperSubtitle(paper), isCurrentPaper(stats, paper)});
    return entries;
}

// Compares by value, so a row is marked only if currentOrientation() returns exactly the string
// stored in the table.
QList<RibbonPaletteEntry> RibbonTabLayout::orientationEntries() const {
    const QString current = currentOrientation(controller_ ? controller_->stats() : DocumentStats{});
    QList<RibbonPaletteEntry> entries;
    for (const Orientation& o : kOrientations)
        entries.append({QString::fromLatin1(o.glyph), ribbonText(o.titleKey), ribbonText(o.descriptionKey),
                        current == QLatin1String(o.value)});
    return entries;
}

// The current flag is false for every preset, so this palette opens with no row marked, whatever
// the document's margins are.
QList<RibbonPaletteEntry> RibbonTabLayout::marginEntries() const {
    QList<RibbonPaletteEntry> entries;
    for (const MarginPreset& preset : configuration_.marginPresets)
        entries.append({QString(), preset.label, marginSubtitle(preset), false});
    return entries;
}

// The presets are copied before the wait, so the index is resolved against the copy and no member
// is read once the palette has closed.
QCoro::Task<std::optional<StudioSemanticCommand>> RibbonTabLayout::pickMargins(RibbonIconButton* button) {
    const QList<MarginPreset> presets = configuration_.marginPresets;
    const std::optional<int> index =
        co_await showRibbonPalette(button, QStringLiteral("marginPalette"), marginEntries(), kMarginWidth);
    // The index is empty when the palette gives no choice. The bound check also covers an empty
    // preset list, where even row 0 is out of range.
    if (!index || *index >= presets.size()) co_return std::nullopt;
    co_return StudioLayoutCommands::paperMargin(presets[*index].toList());
}

// No copy is needed before the wait here, since the table is static and outlives the tab.
QCoro::Task<std::optional<StudioSemanticCommand>> RibbonTabLayout::pickOrientation(RibbonIconButton* button) {
    const std::optional<int> index =
        co_await showRibbonPalette(button, QStringLiteral("orientationPalette"), orientationEntries(), kOrientationWidth);
    // The cast keeps the comparison signed, as std::size() returns an unsigned type.
    if (!index || *index >= int(std::size(kOrientations))) co_return std::nullopt;
    co_return StudioLayoutCommands::paperDirection(QString::fromLatin1(kOrientations[*index].value));
}

// Follows the same copy-then-wait pattern as pickMargins(). Width and height are sent as
// configured and are not swapped when the document is in landscape.
QCoro::Task<std::optional<StudioSemanticCommand>> RibbonTabLayout::pickPaper(RibbonIconButton* button) {
    const QList<PaperDimension> sizes = configuration_.paperSizes;
    const std::optional<int> index =
        co_await showRibbonPalette(button, QStringLiteral("paperPalette"), paperEntries(), kPaperWidth);
    if (!index || *index >= sizes.size()) co_return std::nullopt;
    co_return StudioLayoutCommands::paperSize(sizes[*index].width, sizes[*index].height);
}

QCoro::Task<std::optional<StudioSemanticCommand>> RibbonTabLayout::pickPageNumber(RibbonIconButton* button) {
    // The guarded pointer turns null once the controller is destroyed, so it is checked before
    // being dereferenced for the dialog.
    if (!controller_) co_return std::nullopt;
    // The factory is a named local, so it stays alive in the coroutine frame for as long as the
    // dialog is awaited.
    const std::function<StudioCommandDialog*(QWidget*)> build = [](QWidget* parent) { return new PageNumberDialog(parent); };
    QCoro::Task<std::optional<StudioSemanticCommand>> shown = showCommandDialog(button, *controller_, build);
    co_return co_await std::move(shown);
}

// Passes on whatever command the dialog yields, so applying and removing a watermark share this
// path.
QCoro::Task<std::optional<StudioSemanticCommand>> RibbonTabLayout::pickWatermark(RibbonIconButton* button) {
    if (!controller_) co_return std::nullopt;
    const std::function<StudioCommandDialog*(QWidget*)> build = [](QWidget* parent) { return new WatermarkDialog(parent); };
    QCoro::Task<std::optional<StudioSemanticCommand>> shown = showCommandDialog(button, *controller_, build);
    co_return co_await std::move(shown);
}

}  // namespace nuvra::documents

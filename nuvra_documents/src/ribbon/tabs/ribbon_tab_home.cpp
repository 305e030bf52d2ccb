/*
 * Builds the Home tab and keeps its dropdowns and colour pickers in step with the selection. The
 * build methods create the groups and store the widgets that need refreshing; presentChoices then
 * pushes labels, current values and the enabled flag into them, once at construction and again on
 * each changed signal of the controller. In the other direction, a pick arrives as a list index or
 * a colour, is turned into a fresh action item, and is run by choose. Both directions share the
 * same lists, so an index is right only while the presented list and the list read by the callback
 * have the same order.
 */
#include "nuvra_documents/src/ribbon/tabs/ribbon_tab_home.h"

#include "nuvra_documents/src/ribbon/controls/ribbon_color_picker.h"
#include "nuvra_documents/src/ribbon/controls/ribbon_dropdown.h"
#include "nuvra_documents/src/ribbon/controls/ribbon_group.h"
#include "nuvra_documents/src/ribbon/controls/ribbon_icon_button.h"
#include "nuvra_documents/src/ribbon/ribbon_action_resolver.h"
#include "nuvra_documents/src/ribbon/tabs/font_family_match.h"
#include "nuvra_documents/src/ribbon/tabs/ribbon_import_export_group.h"
#include "nuvra_documents/src/ribbon/tabs/ribbon_tab_data.h"
#include "nuvra_documents/src/runtime/studio_commands.h"

#include <array>

namespace nuvra::documents {
namespace {

using Cap = StudioCapability;
using Icon = RibbonIcon;
using Selection = EditorSelectionState;
using Size = RibbonIconButton::Size;

// The position is both the dropdown row and the heading number: "second" sits at 2 and is shown as
// "Heading 2". Slot 0 is empty and stands for normal text, so inserting or reordering entries
// changes labels and commands together.
const std::array<std::optional<QString>, 7> kHeadingLevels{std::nullopt,
                                                           QStringLiteral("first"),
                                                           QStringLiteral("second"),
                                                           QStringLiteral("third"),
                                                           QStringLiteral("fourth"),
                                                           QStringLiteral("fifth"),
                                                           QStringLiteral("sixth")};

// Fills a whole action item from the parts that differ between buttons. Such an item is hidden
// where its capability is unsupported. The isEnabled rule stays empty here, and a caller that
// needs one sets it on the returned item, as the history group does.
RibbonActionItem item(const char* key, Cap capability, Icon icon, StudioSemanticCommand command,
                      std::function<bool(const Selection&)> isSelected = {}) {
    // Read before the command is moved from. The braced list below is evaluated left to right, so
    // asking the command there would read an object already emptied.
    const bool mutation = command.isMutation;
    return {capability,
            std::move(command),
            icon,
            QString::fromLatin1(key),
            mutation,
            {},
            RibbonVisibilityPolicy::hideIfUnsupported,
            std::move(isSelected),
            {}};
}

using TextField = SelectionValue<bool> EditorSelectionFormatting::*;

// One row per toggle, pairing the command it sends with the formatting field it reflects. The
// command is held by address and read only when the tab is built, so this table does not need the
// command objects to be initialised before it.
struct TextToggle {
    const char* key;
    Cap capability;
    Icon icon;
    const StudioSemanticCommand* command;
    TextField field;
};

const std::array<TextToggle, 6> kTextToggles{{
    {"act_bold", Cap::textBold, Icon::bold, &StudioTextCommands::bold, &EditorSelectionFormatting::bold},
    {"act_italic", Cap::textItalic, Icon::italic, &StudioTextCommands::italic, &EditorSelectionFormatting::italic},
    {"act_underline", Cap::textUnderline, Icon::underline, &StudioTextCommands::underline, &EditorSelectionFormatting::underline},
    {"act_strikeout", Cap::textStrikeout, Icon::strikeout, &StudioTextCommands::strikeout, &EditorSelectionFormatting::strikeout},
    {"act_superscript", Cap::textSuperscript, Icon::superscript, &StudioTextCommands::superscript,
     &EditorSelectionFormatting::superscript},
    {"act_subscript", Cap::textSubscript, Icon::subscript, &StudioTextCommands::subscript, &EditorSelectionFormatting::subscript},
}};

// Builds a predicate that is true when the selection's alignment equals one of the names exactly.
// The names are copied into a list held by the lambda, because the initializer list does not
// outlive the call. The justify button passes two names, so it lights for "justify" and for
// "alignment".
std::function<bool(const Selection&)> alignmentIs(std::initializer_list<const char*> names) {
    QStringList accepted;
    for (const char* name : names) accepted.append(QString::fromLatin1(name));
    return [accepted](const Selection& s) { return accepted.contains(s.alignment); };
}

// The wanted type is converted once and kept in the lambda, so each check is one exact comparison:
// the bullets button lights for "ul" and not for "ol".
std::function<bool(const Selection&)> listIs(const char* type) {
    const QString wanted = QString::fromLatin1(type);
    return [wanted](const Selection& s) { return s.listType == wanted; };
}

std::function<bool(const Selection&)> directionIs(const char* direction) {
    const QString wanted = QString::fromLatin1(direction);
    return [wanted](const Selection& s) { return s.direction == wanted; };
}

// Finds the level's position and uses it as the number, so "third" gives "Heading 3". The search
// starts at 1 because slot 0 holds no name. A level outside the array is returned as its own text.
QString headingLabel(const std::optional<QString>& level) {
    if (!level) return QStringLiteral("Normal Text");
    for (std::size_t i = 1; i < kHeadingLevels.size(); ++i) {
        if (kHeadingLevels[i] == level) return QStringLiteral("Heading %1").arg(i);
    }
    return *level;
}

QWidget* spacer(int width) {
    auto* gap = new QWidget;
    gap->setFixedWidth(width);
    return gap;
}

}  // namespace

// The controller and configuration are stored before the body runs, since the build methods and
// their callbacks read both. The groups must be built before presentChoices runs, because it uses
// the widget pointers they set without checking them.
RibbonTabHome::RibbonTabHome(DocumentStudioController& controller, DocumentStudioConfiguration configuration,
                             DocumentStudioDataActions actions, QWidget* parent)
    : QScrollArea(parent), controller_(&controller), configuration_(std::move(configuration)) {
    ribbonTabRow(this, {buildClipboardGroup(), buildFontGroup(), buildParagraphGroup(), buildStylesGroup(), buildHistoryGroup(),
                        new RibbonImportExportGroup(controller, std::move(actions))});
    connect(&controller, &DocumentStudioController::changed, this, &RibbonTabHome::presentChoices);
    // The signal reports only later changes, so this first call is what fills the dropdowns.
    presentChoices();
}

// These buttons are given the controller directly and no pointer to them is kept, so
// presentChoices has no part in their state.
QWidget* RibbonTabHome::buildClipboardGroup() {
    DocumentStudioController& c = *controller_;
    return new RibbonGroup(
        ribbonText("grp_clipboard"),
        {new RibbonIconButton(c, item("act_paste", Cap::clipboardPaste, Icon::paste, StudioEditCommands::paste), Size::large),
         ribbonColumn(
             {new RibbonIconButton(c, item("act_cut", Cap::clipboardCut, Icon::cut, StudioEditCommands::cut), Size::small),
              new RibbonIconButton(c, item("act_copy", Cap::clipboardCopy, Icon::copy, StudioEditCommands::copy), Size::small)}),
         new RibbonIconButton(
             c, item("act_format_painter", Cap::formatPainter, Icon::formatPainter, StudioEditCommands::formatPainter),
             Size::small)});
}

// Puts the dropdowns and size buttons in an upper row and the text toggles and colour pickers in a
// lower one. The dropdowns start without entries; presentChoices supplies them.
QWidget* RibbonTabHome::buildFontGroup() {
    DocumentStudioController& c = *controller_;
    fontFamily_ = new RibbonDropdown(120, [this](int index) {
        if (index >= shownFamilies_.size()) return;
        // Indexes the list last shown, not the configured one. With configured families A and B
        // and a selection in C, the dropdown shows C, A, B; index 1 is then A, while the
        // configuration would give B.
        RibbonActionItem chosen =
            item("grp_font", Cap::fontFamily, Icon::fontSizeAdd, StudioTextCommands::fontFamily(shownFamilies_[index]));
        choose(std::move(chosen));
    });
    fontFamily_->setObjectName(QStringLiteral("ribbon-font-family"));
    fontSize_ = new RibbonDropdown(56, [this](int index) {
        if (index >= configuration_.fontSizes.size()) return;
        choose(item("grp_font", Cap::fontSize, Icon::fontSizeAdd, StudioTextCommands::fontSize(configuration_.fontSizes[index])));
    });
    fontSize_->setObjectName(QStringLiteral("ribbon-font-size"));
    QList<QWidget*> toggles;
    for (const TextToggle& toggle : kTextToggles) {
        // The two lambdas below outlive the loop, so each keeps its own copy of the member
        // pointer.
        const TextField field = toggle.field;
        // The toggle gets two predicates. The first lights it when the value is present and true,
        // so a missing value counts as off; the second reports a mixed selection separately, which
        // a plain true or false could not express.
        toggles.append(
            new RibbonToggleButton(c,
                                   item(toggle.key, toggle.capability, toggle.icon, *toggle.command,
                                        [field](const Selection& s) { return (s.*field).value.value_or(false); }),
                                   [field](const Selection& s) { return (s.*field).state == SelectionValueState::mixed; }));
    }
    textColor_ = new RibbonColorPicker(Icon::textColor, ribbonText("act_text_color"), [this](const QString& color) {
        choose(item("act_text_color", Cap::textColor, Icon::textColor, StudioTextCommands::color(color)));
    });
    textColor_->setObjectName(QStringLiteral("ribbon-text-color"));
    highlight_ = new RibbonColorPicker(Icon::highlightColor, ribbonText("act_highlight_color"), [this](const QString& color) {
        choose(item("act_highlight_color", Cap::textHighlight, Icon::highlightColor, StudioTextCommands::highlight(color)));
    });
    highlight_->setObjectName(QStringLiteral("ribbon-highlight-color"));
    toggles << spacer(4) << textColor_ << highlight_;
    const auto small = [&c](RibbonActionItem i) { return new RibbonIconButton(c, std::move(i), Size::small); };
    return new RibbonGroup(
        ribbonText("grp_font"),
        {ribbonColumn(
            {ribbonRow(
                 {fontFamily_, fontSize_,
                  small(item("act_font_size_add", Cap::fontScale, Icon::fontSizeAdd, StudioTextCommands::fontSizeAdd)),
                  small(item("act_font_size_minus", Cap::fontScale, Icon::fontSizeMinus, StudioTextCommands::fontSizeMinus)),
                  small(item("act_clear_format", Cap::textClearFormat, Icon::clearFormat, StudioTextCommands::clearFormatting))}),
             ribbonRow(toggles)})});
}

// Holds toggles that reflect the selection, plain buttons that only send a command, and two
// widgets that presentChoices refreshes. Two items are better known by their command than by their
// key: act_sort sends bodyText, and act_formatting_marks sends the ruler command.
QWidget* RibbonTabHome::buildParagraphGroup() {
    DocumentStudioController& c = *controller_;
    const auto toggle = [&c](RibbonActionItem i) { return new RibbonToggleButton(c, std::move(i)); };
    const auto small = [&c](RibbonActionItem i) { return new RibbonIconButton(c, std::move(i), Size::small); };
    lineSpacing_ = new RibbonDropdown(64, [this](int index) {
        if (index >= configuration_.lineSpacings.size()) return;
        // The index can be used directly because presentChoices lists the configured spacings in
        // full and in the same order.
        choose(item("act_line_spacing", Cap::lineSpacing, Icon::lineSpacing,
                    StudioParagraphCommands::lineSpacing(configuration_.lineSpacings[index])));
    });
    lineSpacing_->setObjectName(QStringLiteral("ribbon-line-spacing"));
    // Sends the same highlight command as the picker in the font group, and presentChoices feeds
    // both from the same selection value. The two therefore show the same colour, and a change to
    // that command affects both.
    shading_ = new RibbonColorPicker(Icon::highlightColor, ribbonText("act_table_shading"), [this](const QString& color) {
        choose(item("act_table_shading", Cap::textHighlight, Icon::shading, StudioTextCommands::highlight(color)));
    });
    shading_->setObjectName(QStringLiteral("ribbon-shading"));
    auto* group = new RibbonGroup(
        ribbonText("grp_paragraph"),
        {ribbonColumn(
            {ribbonRow({toggle(item("act_bullets", Cap::listUnordered, Icon::listUnordered,
                                    StudioParagraphCommands::unorderedList, listIs("ul"))),
                        toggle(item("act_numbering", Cap::listOrdered, Icon::listOrdered, StudioParagraphCommands::orderedList,
                                    listIs("ol"))),
                        toggle(item("act_checklist", Cap::listChecklist, Icon::listChecklist, StudioParagraphCommands::checklist,
                                    [](const Selection& s) { return s.checklist.value_or(false); })),
                        new RibbonVerticalDivider,
                        small(item("act_indent_decrease", Cap::indentDecrease, Icon::indentDecrease,
                                   StudioParagraphCommands::indentDecrease)),
                        small(item("act_indent_increase", Cap::indentIncrease, Icon::indentIncrease,
                                   StudioParagraphCommands::indentIncrease)),
                        toggle(item("act_dir_ltr", Cap::textDirectionLtr, Icon::directionLtr,
                                    StudioParagraphCommands::directionLtr, directionIs("ltr"))),
                        toggle(item("act_dir_rtl", Cap::textDirectionRtl, Icon::directionRtl,
                                    StudioParagraphCommands::directionRtl, directionIs("rtl"))),
                        new RibbonVerticalDivider,
                        small(item("act_sort", Cap::headingStyles, Icon::sort, StudioParagraphCommands::bodyText)),
                        toggle(item("act_formatting_marks", Cap::viewRuler, Icon::formattingMarks, StudioViewCommands::ruler))}),
             ribbonRow(
                 {toggle(item("act_align_left", Cap::alignLeft, Icon::alignLeft, StudioParagraphCommands::alignLeft,
                              alignmentIs({"left"}))),
                  toggle(item("act_align_center", Cap::alignCenter, Icon::alignCenter, StudioParagraphCommands::alignCenter,
                              alignmentIs({"center"}))),
                  toggle(item("act_align_right", Cap::alignRight, Icon::alignRight, StudioParagraphCommands::alignRight,
                              alignmentIs({"right"}))),
                  toggle(item("act_align_justify", Cap::alignJustify, Icon::alignJustify, StudioParagraphCommands::alignJustify,
                              alignmentIs({"justify", "alignment"}))),
                  new RibbonVerticalDivider, lineSpacing_, new RibbonVerticalDivider, shading_,
                  // No scope: outside a table the controller refuses its table command.
                  small(item("act_table_borders", Cap::tableBorder, Icon::borders, StudioTableCommands::borderType()))})})});
    // Lists, indents and alignment read left to right in either language.
    group->setLayoutDirection(Qt::LeftToRight);
    return group;
}

// The heading dropdown lists the fixed levels of kHeadingLevels, unlike the other dropdowns, whose
// entries start from the configuration.
QWidget* RibbonTabHome::buildStylesGroup() {
    heading_ = new RibbonDropdown(110, [this](int index) {
        // The size is cast to int so that the comparison stays signed; valid rows are 0 to 6.
        if (index < 0 || index >= int(kHeadingLevels.size())) return;
        // "Normal Text" is none and sends nothing; the Normal paragraph button clears a heading.
        const std::optional<QString>& level = kHeadingLevels[index];
        if (!level) return;
        // Row 2 sends the heading command with "second". The name is sent, not the number or the
        // label.
        choose(item("grp_styles", Cap::headingStyles, Icon::header, StudioParagraphCommands::heading(*level)));
    });
    heading_->setObjectName(QStringLiteral("ribbon-heading"));
    return new RibbonGroup(ribbonText("grp_styles"), {heading_});
}

// Undo and redo depend on the selection state as well as on their capability. The rule has to be
// set before the item is moved into its button, and it reads the context it is given on each
// evaluation, so nothing is captured here.
QWidget* RibbonTabHome::buildHistoryGroup() {
    DocumentStudioController& c = *controller_;
    RibbonActionItem undo = item("act_undo", Cap::historyUndo, Icon::undo, StudioEditCommands::undo);
    undo.isEnabled = [](const RibbonActionContext& context) { return std::optional<bool>(context.selection.canUndo); };
    RibbonActionItem redo = item("act_redo", Cap::historyRedo, Icon::redo, StudioEditCommands::redo);
    redo.isEnabled = [](const RibbonActionContext& context) { return std::optional<bool>(context.selection.canRedo); };
    return new RibbonGroup(ribbonText("grp_history"), {new RibbonIconButton(c, std::move(undo), Size::small),
                                                       new RibbonIconButton(c, std::move(redo), Size::small)});
}

// Without a match the result is the configured list unchanged. A match already in the list is not
// added twice, so with A and B configured, B gives A, B, while C gives C, A, B.
QList<QString> RibbonTabHome::fontEntries(const std::optional<QString>& matched) const {
    QList<QString> entries = configuration_.fontFamilies;
    if (matched && !entries.contains(*matched)) entries.prepend(*matched);
    return entries;
}

// Rewrites all dropdowns and pickers from the current selection, whatever part of the state
// changed. It sends no command itself; commands leave through choose. Read-only state disables all
// of these widgets at once.
void RibbonTabHome::presentChoices() {
    // The guarded pointer turns null once the controller is destroyed, and the tab then keeps what
    // it last showed.
    if (!controller_) return;
    const Selection& s = controller_->selection();
    const bool enabled = !controller_->state().isReadOnly;

    // The same matched name goes to fontEntries and to indexOf below, so a family added to the
    // list is also the one marked as current.
    const std::optional<QString> family = matchFontFamily(s.fontFamily.value, configuration_.fontFamilies);
    // Stored in the member because the pick callback looks its index up there. It has to be the
    // very list whose labels are presented next.
    shownFamilies_ = fontEntries(family);
    const RibbonChoices<QString> families{{shownFamilies_.begin(), shownFamilies_.end()}, [](const QString& n) { return n; }};
    // The text is "(Mixed)" when the selection spans several families and "Font" otherwise.
    fontFamily_->present(families.labels(), families.indexOf(family),
                         s.fontFamily.state == SelectionValueState::mixed ? QStringLiteral("(Mixed)") : QStringLiteral("Font"),
                         enabled);

    // Only the label is rounded. A configured 10.5 reads "11", yet the lookup compares 10.5 and a
    // pick sends 10.5.
    const RibbonChoices<double> sizes{{configuration_.fontSizes.begin(), configuration_.fontSizes.end()},
                                      [](const double& size) { return QString::number(qRound(size)); }};
    fontSize_->present(sizes.labels(), sizes.indexOf(s.fontSize.value),
                       s.fontSize.state == SelectionValueState::mixed ? QStringLiteral("...") : QStringLiteral("Size"), enabled);

    const RibbonChoices<double> spacings{{configuration_.lineSpacings.begin(), configuration_.lineSpacings.end()},
                                         [](const double& spacing) { return lineSpacingLabel(spacing); }};
    // Line spacing is passed without a mixed state, so its text is the same in either case.
    lineSpacing_->present(spacings.labels(), spacings.indexOf(s.lineSpacing), QStringLiteral("1.0x"), enabled);

    // Uses the array that the pick callback indexes, in the same order, so labels and commands
    // cannot drift apart.
    const RibbonChoices<std::optional<QString>> headings{{kHeadingLevels.begin(), kHeadingLevels.end()}, headingLabel};
    heading_->present(headings.labels(), headings.indexOf(s.headingLevel), QStringLiteral("Heading"), enabled);

    textColor_->present(s.color.value, enabled);
    highlight_->present(s.highlight.value, enabled);
    shading_->present(s.highlight.value, enabled);
}

// Common end of the dropdown and colour callbacks. The item is taken by value and moved on, since
// it was built for this one pick. The task from execute is handed to choices_ instead of being
// awaited, so the callback gets no result back.
void RibbonTabHome::choose(RibbonActionItem chosen) {
    if (!controller_) return;
    choices_.start(RibbonActionExecutor::execute(*controller_, std::move(chosen)), QStringLiteral("ribbon choice"));
}

}  // namespace nuvra::documents

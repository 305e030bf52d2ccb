/*
 * Shows the calculated formulas of a definition as cards and turns edits into a changed
 * definition. setDefinition() loads the list and redraw() builds one card per formula. Adding,
 * editing and deleting each produce a new definition that goes through syncChanges(), which
 * reloads the list, redraws and then tells the owner. Cards refer to formulas by position, so
 * formulas_, cards_ and the layout have to be rebuilt together whenever the list changes.
 */
#include "platform/dynamic_builder/formula_panel/dynamic_formula_builder_panel.h"

#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/support/clear_layout.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/fixed_pitch_font.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/dynamic_builder/capability_panels/capability_panel_parts.h"
#include "platform/dynamic_builder/formula/formula_dependency_graph.h"
#include "platform/dynamic_builder/formula_panel/formula_editor_dialog.h"
#include "platform/dynamic_builder/formula_panel/formula_simulation_dialog.h"
#include "platform/dynamic_builder/presentation/builder_views.h"
#include "platform/dynamic_builder/presentation/dynamic_panel_header.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace nuvra::dynamic_builder {
namespace {

// The fill is written as #AARRGGBB, because the default colour name leaves out the alpha and the
// tint would turn solid.
QLabel* tinted(const QString& text, const QColor& color, const QColor& fill, QWidget* parent, bool bold = false) {
    auto* chip = views::label(text, parent, bold, color, 12);
    chip->setStyleSheet(
        QStringLiteral("QLabel { background: %1; border-radius: 6px; padding: 2px 8px; }").arg(fill.name(QColor::HexArgb)));
    return chip;
}

// Works on its own copy, so the theme colour passed in stays as it was. Alpha runs from 0 to 255;
// 128 is about half.
QColor withAlpha(QColor color, int alpha) {
    color.setAlpha(alpha);
    return color;
}

}  // namespace

// Builds the fixed parts: header, empty state and the layout for the cards. No formula is shown
// until setDefinition() runs, and redraw() relies on the three pointers set here.
DynamicFormulaBuilderPanel::DynamicFormulaBuilderPanel(ChangeAction onChanged, QWidget* parent)
    : DynamicBuilderPanel(parent), onChanged_(std::move(onChanged)) {
    QVBoxLayout* column = views::scrollingColumn(this, 8);
    QWidget* body = column->parentWidget();
    const auto theme = design::controlThemeFor(this);

    auto* leading = new QWidget(body);
    leading->setObjectName(QStringLiteral("formulaHeaderIcon"));
    leading->setAttribute(Qt::WA_StyledBackground);
    // The name selector keeps the background on this widget; a bare property would pass down to
    // the icon inside.
    leading->setStyleSheet(QStringLiteral("#formulaHeaderIcon { background: %1; border-radius: 8px; }")
                               .arg(withAlpha(theme.primary, 30).name(QColor::HexArgb)));
    auto* leadingLayout = design::paddedRow(leading, QMargins(8, 8, 8, 8));
    leadingLayout->addWidget(views::icon(QStringLiteral("calculate"), 24, theme.primary, leading));
    auto* add = panel_parts::addButton(
        views::text("btnAddCalculatedField"), [this] { openAddFormulaDialog(); }, body);
    header_ = new DynamicPanelHeader(views::text("formulaEngineTitle"), views::text("formulaEngineSubtitle"), leading, add, body);
    column->addWidget(views::raisedCard(header_));

    auto* emptyContent = new QWidget();
    auto* emptyColumn = new QVBoxLayout(emptyContent);
    emptyColumn->addWidget(views::icon(QStringLiteral("functions"), 56, withAlpha(theme.outline, 128), emptyContent), 0,
                           Qt::AlignHCenter);
    auto* emptyTitle = views::label(views::text("noFormulasDefined"), emptyContent, true, theme.onSurface);
    emptyTitle->setAlignment(Qt::AlignHCenter);
    emptyColumn->addWidget(emptyTitle);
    auto* emptyHint = views::label(views::text("noFormulasHint"), emptyContent, false, theme.muted);
    emptyHint->setAlignment(Qt::AlignHCenter);
    emptyHint->setWordWrap(true);
    emptyColumn->addWidget(emptyHint);
    empty_ = views::raisedCard(emptyContent);
    column->addWidget(empty_);
    list_ = views::listBelow(column);
}

// The comparison must come before definition_ is overwritten. The first call loads because nothing
// is held yet. A change of readOnly alone also rebuilds, since the cards have edit and delete
// buttons only when editing is allowed.
void DynamicFormulaBuilderPanel::setDefinition(const DynamicDefinitionDTO& definition, bool readOnly) {
    const bool reload = !definition_ || !(*definition_ == definition) || readOnly_ != readOnly;
    definition_ = definition;
    readOnly_ = readOnly;
    if (!reload) return;
    formulas_ = formula_list::load(definition);
    redraw();
}

// The new definition is stored before the owner is told. If the owner hands the same one back
// through setDefinition(), it compares equal and the cards are not built a second time.
void DynamicFormulaBuilderPanel::syncChanges(const DynamicDefinitionDTO& changed) {
    if (readOnly_) return;
    definition_ = changed;
    formulas_ = formula_list::load(changed);
    redraw();
    onChanged_(changed);
}

void DynamicFormulaBuilderPanel::redraw() {
    header_->setActionVisible(!readOnly_);
    empty_->setVisible(formulas_.isEmpty());
    // Widgets are deleted later and not at once, because a click on a card's delete button leads
    // here while that button is still handling the click.
    design::clearLayout(list_, design::TakenWidgets::hiddenUnparentedThenDeletedLater, design::NestedLayouts::emptied);
    // The entries hold plain pointers into the cards just taken out, so they must go with them.
    cards_.clear();
    for (qsizetype i = 0; i < formulas_.size(); ++i) list_->addWidget(buildFormulaCard(formulas_[i], i));
}

// Called in list order by redraw(), so cards_[i] describes formulas_[i]. The buttons capture the
// position by value, which holds until the next redraw replaces them.
QWidget* DynamicFormulaBuilderPanel::buildFormulaCard(const FormulaDefinitionDTO& formula, qsizetype position) {
    const auto theme = design::controlThemeFor(this);
    CardParts parts;
    auto* content = new QWidget();
    auto* column = new QVBoxLayout(content);
    column->setSpacing(8);

    auto* top = new QHBoxLayout();
    top->setSpacing(8);
    top->addWidget(tinted(formula.targetFieldCode, theme.primary, withAlpha(theme.primary, 28), content, true));
    if (!formula.unit.isEmpty()) {
        top->addWidget(views::label(QLatin1Char('(') + formula.unit + QLatin1Char(')'), content, false, theme.muted, 12));
    }
    parts.badge = formula.isVisible ? views::text("formulaVisibleBadge") : views::text("formulaHiddenBadge");
    auto* badge = new QWidget(content);
    badge->setObjectName(QStringLiteral("formulaVisibilityBadge"));
    badge->setAttribute(Qt::WA_StyledBackground);
    badge->setStyleSheet(QStringLiteral("#formulaVisibilityBadge { background: %1; border-radius: 6px; }")
                             .arg(formula.isVisible ? QStringLiteral("#E3F2FD") : QStringLiteral("#EEEEEE")));
    auto* badgeRow = design::paddedRow(badge, QMargins(6, 2, 8, 2), 4);
    const QColor badgeColor = formula.isVisible ? QColor(QStringLiteral("#1565C0")) : QColor(QStringLiteral("#616161"));
    badgeRow->addWidget(
        views::icon(formula.isVisible ? QStringLiteral("visibility") : QStringLiteral("visibility_off"), 14, badgeColor, badge));
    badgeRow->addWidget(views::label(parts.badge, badge, false, badgeColor, 12));
    top->addWidget(badge);
    top->addStretch(1);
    // Offered in read-only mode too, as a simulation does not go through syncChanges().
    parts.simulate = panel_parts::tintedIconButton(
        QStringLiteral("play_arrow"), theme.success, views::text("testFormulaSimulation"),
        [this, position] { openSimulation(position); }, content);
    top->addWidget(parts.simulate);
    // In read-only mode the edit and remove pointers stay null, which users of cards() must allow
    // for.
    if (!readOnly_) {
        parts.edit = panel_parts::iconButton(
            QStringLiteral("edit"), views::text("btnEdit"), [this, position] { openEditFormulaDialog(position); }, content);
        parts.remove = panel_parts::tintedIconButton(
            QStringLiteral("delete"), theme.danger, views::text("btn_delete"), [this, position] { deleteFormula(position); },
            content);
        top->addWidget(parts.edit);
        top->addWidget(parts.remove);
    }
    column->addLayout(top);

    // Printed from the tree, so spacing and brackets follow the printer and not what was once
    // typed.
    parts.expression = formula.expressionAst.toExpressionString();
    auto* expression = views::label(parts.expression, content, false, theme.onSurface, 0);
    QFont mono = nuvra::design::fixedPitchFont(QFont());
    mono.setPointSize(14);
    mono.setWeight(QFont::DemiBold);
    expression->setFont(mono);
    // In a right-to-left layout Qt mirrors AlignLeft to the right edge. Fixing the direction keeps
    // the formula reading from the left in an Arabic interface.
    expression->setLayoutDirection(Qt::LeftToRight);
    expression->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    expression->setStyleSheet(
        QStringLiteral("QLabel { border: 1px solid %1; border-radius: 6px; padding: 8px; }").arg(theme.border.name()));
    expression->setWordWrap(true);
    column->addWidget(expression);

    auto* dependencies = new QHBoxLayout();
    dependencies->setSpacing(6);
    dependencies->addWidget(views::label(views::text("dependencies") + QLatin1Char(':'), content, false, theme.muted, 12));
    // Taken from the tree and not from formula.dependencies, which the editor hands over empty.
    parts.dependencyChips = FormulaDependencyGraph::extractDependencies(formula.expressionAst);
    for (const QString& code : parts.dependencyChips) {
        dependencies->addWidget(tinted(code, theme.onSurface, withAlpha(theme.outline, 40), content));
    }
    dependencies->addStretch(1);
    column->addLayout(dependencies);

    auto* card = views::raisedCard(content);
    parts.card = card;
    // Appended once the card pointer is filled in, because the list stores a copy of the parts.
    cards_.append(parts);
    return card;
}

// Saving writes the dialog's list into the definition held at that moment, which may be newer than
// the one the dialog opened with. editor_ is a QPointer and turns null by itself when the dialog
// is destroyed.
void DynamicFormulaBuilderPanel::openAddFormulaDialog() {
    if (!definition_ || readOnly_) return;
    editor_ = FormulaEditorDialog::show(
        this, {.definition = *definition_, .formulas = formulas_, .onSave = [this](const formula_list::Formulas& list) {
                   if (definition_) syncChanges(formula_list::written(*definition_, list));
               }});
}

// Passing the formula is what makes the dialog an editor of an existing one. The position goes
// along so that saving knows which entry is meant. A position outside the list is ignored.
void DynamicFormulaBuilderPanel::openEditFormulaDialog(qsizetype position) {
    if (!definition_ || readOnly_ || position < 0 || position >= formulas_.size()) return;
    editor_ = FormulaEditorDialog::show(this, {.definition = *definition_,
                                               .formulas = formulas_,
                                               .formula = formulas_[position],
                                               .position = position,
                                               .onSave = [this](const formula_list::Formulas& list) {
                                                   if (definition_) syncChanges(formula_list::written(*definition_, list));
                                               }});
}

// Needs neither a definition nor write access, just a position inside the list.
void DynamicFormulaBuilderPanel::openSimulation(qsizetype position) {
    if (position < 0 || position >= formulas_.size()) return;
    simulation_ = FormulaSimulationDialog::show(this, formulas_[position]);
}

// Deletes without asking. The position is checked because this is public and the index may not
// come from a card on show.
void DynamicFormulaBuilderPanel::deleteFormula(qsizetype position) {
    if (!definition_ || readOnly_ || position < 0 || position >= formulas_.size()) return;
    syncChanges(formula_list::withoutFormula(*definition_, formulas_, position));
}

}  // namespace nuvra::dynamic_builder

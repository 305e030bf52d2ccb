/*
 * Edits one formula: target field, unit, visibility and expression, with a live check of the
 * expression. Taps on chips, drops and typing all change the expression field, and redraw() then
 * brings the reference chips, buttons and check line in line with the text. The visibility and
 * output type live in members, while target, unit and expression are read from their fields when
 * needed. save() parses the text, asks first if it has syntax issues, hands the updated formula
 * list to onSave and closes the dialog.
 */
#include "platform/dynamic_builder/formula_panel/formula_editor_dialog.h"

#include "platform/common/async.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/dialogs/dialog_task.h"
#include "platform/design_system/components/dialogs/nuvra_confirmation_dialog.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/components/toggles/nuvra_switch.h"
#include "platform/design_system/support/clear_layout.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/dynamic_builder/capability_panels/capability_panel_parts.h"
#include "platform/dynamic_builder/formula/formula_function.h"
#include "platform/dynamic_builder/formula/formula_parser.h"
#include "platform/dynamic_builder/formula_panel/formula_token_widgets.h"
#include "platform/dynamic_builder/presentation/builder_views.h"
#include "platform/dynamic_builder/presentation/text_field_read_only.h"
#include "platform/dynamic_builder/presentation/text_sync.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace nuvra::dynamic_builder {
namespace {

// Sets the chips of other formulas' results apart from field chips, which use the theme's primary
// colour.
const QColor kTeal(QStringLiteral("#00796B"));
// This red and the green below serve as text, icon and border colour of the check line, for a
// faulty and a sound formula.
const QColor kDarkRed(QStringLiteral("#B71C1C"));
const QColor kDarkGreen(QStringLiteral("#1B5E20"));

QFrame* divider(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    return line;
}

// Codes and expressions read from the left even when the interface runs right to left. The inner
// line edit may be absent and is then skipped.
void leftToRight(design::NuvraTextField* field) {
    field->setLayoutDirection(Qt::LeftToRight);
    if (QLineEdit* line = field->lineEdit()) {
        line->setLayoutDirection(Qt::LeftToRight);
        line->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
}

}  // namespace

// The argument has been moved into config_, so the body must read config_ and not config. The last
// step is a redraw, which needs the widgets built before it.
FormulaEditorDialog::FormulaEditorDialog(Config config, QWidget* parent) : QDialog(parent), config_(std::move(config)) {
    setModal(true);
    setMinimumWidth(660);
    resize(660, 720);
    const auto theme = design::controlThemeFor(this);
    // Whether a formula was passed decides between editing and creating; the position plays no
    // part in that.
    const bool editing = config_.formula.has_value();
    // For a new formula an empty record supplies blank texts. The values whose starting point is
    // not simply blank are chosen one by one below.
    const FormulaDefinitionDTO start = config_.formula.value_or(FormulaDefinitionDTO{});
    outputTypeValue_ = editing ? start.outputDataType : QStringLiteral("DECIMAL");
    isVisible_ = editing ? start.isVisible : true;
    // No widget here shows the description. It is carried along so that saving an edited formula
    // does not lose it.
    description_ = editing ? start.description : QString();

    auto* outer = design::paddedColumn(this, QMargins(20, 16, 20, 16));
    auto* titleRow = new QHBoxLayout();
    titleRow->addWidget(views::icon(QStringLiteral("functions"), 24, theme.primary, this));
    title_ = views::label(views::text(editing ? "editFormula" : "createFormula"), this, true, theme.onSurface,
                          theme.type.titleMedium.pixelSize);
    titleRow->addWidget(title_, 1);
    outer->addLayout(titleRow);
    setWindowTitle(title_->text());

    auto* scroll = design::makeFlatScrollArea(this);
    auto* body = new QWidget(scroll);
    auto* column = design::paddedColumn(body, QMargins(0, 8, 8, 8), 12);
    scroll->setWidget(body);
    outer->addWidget(scroll, 1);

    // Target row.
    auto* targetRow = new QHBoxLayout();
    // Each change of the target redraws, because the chips for other formulas and the check both
    // depend on the target.
    target_ = panel_parts::textField(
        views::text("targetFieldCode"), QStringLiteral("e.g. area, strength, ratio"), start.targetFieldCode,
        [this](const QString&) { redraw(); }, body);
    leftToRight(target_);
    targetRow->addWidget(target_, 1);
    // The picker exists only when the definition has fields to offer.
    if (!config_.definition.fields.isEmpty()) {
        picker_ = new QToolButton(body);
        picker_->setText(QStringLiteral("▾"));
        picker_->setToolTip(views::text("formulaPickFieldTooltip"));
        // The menu is the button's whole purpose, so it opens on the press. Its built-in arrow is
        // hidden below because the button text is an arrow already.
        picker_->setPopupMode(QToolButton::InstantPopup);
        picker_->setFixedSize(44, 48);
        picker_->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; }"));
        auto* menu = new QMenu(picker_);
        for (qsizetype i = 0; i < config_.definition.fields.size(); ++i) {
            const DynamicFieldDefinitionDTO& field = config_.definition.fields[i];
            // The action keeps the index and not a reference to the field; pickField() checks it
            // again and looks the field up.
            menu->addAction(
                field.fieldCode + QStringLiteral(" - ") + field.nameAr + QStringLiteral(" (") + field.dataType + QLatin1Char(')'),
                this, [this, i] { pickField(i); });
        }
        picker_->setMenu(menu);
        targetRow->addWidget(picker_, 0, Qt::AlignBottom);
    }
    column->addLayout(targetRow);

    // Unit and output type.
    unit_ = panel_parts::textField(views::text("unit"), QStringLiteral("e.g. MPa, mm², kN, %"), start.unit, {}, body);
    outputType_ = panel_parts::textField(views::text("outputDataType"), {}, outputTypeValue_, {}, body);
    // Display only: save() writes outputTypeValue_, so an edited formula keeps its type and a new
    // one gets DECIMAL.
    setTextFieldReadOnly(outputType_, true);
    column->addLayout(panel_parts::pairRow(unit_, outputType_));

    // Visibility.
    auto* visibility = new QFrame(body);
    visibility->setObjectName(QStringLiteral("formulaVisibility"));
    visibility->setStyleSheet(
        QStringLiteral("#formulaVisibility { border: 1px solid %1; border-radius: 8px; }").arg(theme.border.name()));
    auto* visibilityRow = new QHBoxLayout(visibility);
    visibleIcon_ = views::icon(QStringLiteral("visibility"), 22, theme.primary, visibility);
    visibilityRow->addWidget(visibleIcon_, 0, Qt::AlignTop);
    auto* visibilityTexts = new QVBoxLayout();
    visibilityTexts->addWidget(views::label(views::text("formulaVisibilityTitle"), visibility, true, theme.onSurface));
    auto* visibilityHint = views::label(views::text("formulaVisibilitySubtitle"), visibility, false, theme.muted, 12);
    visibilityHint->setWordWrap(true);
    visibilityTexts->addWidget(visibilityHint);
    visibilityRow->addLayout(visibilityTexts, 1);
    visible_ = new design::NuvraSwitch(visibility);
    // The switch only reports that a change is wanted. isVisible_ holds the state, and redraw()
    // sets the switch and its icon from it.
    connect(visible_, &design::NuvraSwitch::toggleRequested, this, [this](bool on) {
        isVisible_ = on;
        redraw();
    });
    visibilityRow->addWidget(visible_);
    column->addWidget(visibility);

    // Palettes.
    column->addWidget(divider(body));
    auto* fieldsHeading = new QHBoxLayout();
    fieldsHeading->addWidget(views::icon(QStringLiteral("data_object"), 18, theme.primary, body));
    auto* headingText = views::label(views::text("formulaFieldsPaletteTitle"), body, true, theme.primary);
    headingText->setWordWrap(true);
    fieldsHeading->addWidget(headingText, 1);
    column->addLayout(fieldsHeading);
    noFields_ = views::label(views::text("formulaNoFieldsYet"), body, false, theme.outline, 12);
    column->addWidget(noFields_);
    // Left empty here; redraw() fills it through rebuildReferenceChips(), since its content
    // changes with the target.
    referencePalette_ = new QWidget(body);
    referenceFlow_ = new design::FlowLayout(referencePalette_, 6, 6);
    column->addWidget(referencePalette_);

    column->addWidget(views::label(views::text("operatorsAndFunctions"), body, true, theme.onSurface));
    auto* operators = new QWidget(body);
    auto* operatorFlow = new design::FlowLayout(operators, 6, 6);
    // The operator and function chips and the drop zone share this action, so a tap and a drop end
    // in the same insertion.
    const auto tap = [this](const QString& token) { insertTokenIntoExpression(token); };
    for (const char* op : {"+", "-", "*", "/", "^", "(", ")"}) {
        const QString token = QString::fromLatin1(op);
        auto* chip = new FormulaTokenChip(token, {.title = token, .color = theme.secondary, .dragText = token}, tap, operators);
        operatorFlow->addWidget(chip);
        operatorChips_.append(chip);
    }
    for (const FormulaFunction& function : FormulaFunction::values()) {
        const QString name = function.code;
        // The chip's token includes the opening bracket, such as "MIN(", while its drag text is
        // the bare name.
        auto* chip = new FormulaTokenChip(name + QLatin1Char('('), {.title = name, .color = theme.primary, .dragText = name}, tap,
                                          operators);
        operatorFlow->addWidget(chip);
        operatorChips_.append(chip);
    }
    column->addWidget(operators);

    // Drop zone with the expression.
    dropZone_ = new FormulaDropZone(tap, body);
    auto* zone = design::paddedColumn(dropZone_, QMargins(10, 8, 10, 10));
    auto* zoneHeader = new QHBoxLayout();
    zoneHeader->addWidget(views::label(views::text("expressionPreview"), dropZone_, true, theme.onSurface), 1);
    deleteLast_ = new design::NuvraButton({.label = views::text("formulaDeleteLastToken"),
                                           .onPressed = [this] { deleteLastToken(); },
                                           .variant = design::NuvraButtonVariant::text,
                                           .icon = QStringLiteral("backspace"),
                                           .isCompact = true},
                                          dropZone_);
    clear_ = new design::NuvraButton({.label = views::text("formulaClearExpression"),
                                      .onPressed = [this] { clearExpression(); },
                                      .variant = design::NuvraButtonVariant::destructive,
                                      .icon = QStringLiteral("clear"),
                                      .isCompact = true},
                                     dropZone_);
    zoneHeader->addWidget(deleteLast_);
    zoneHeader->addWidget(clear_);
    zone->addLayout(zoneHeader);
    // An edited formula starts from its printed tree, because save() stores the tree and not the
    // typed text. Spacing may therefore differ from what was entered before.
    expression_ = panel_parts::textField(
        QStringLiteral("صيغة المعادلة الحسابية (أفلت أو اكتب هنا - LTR)"), QStringLiteral("مثال: load * 1000 / area"),
        editing ? start.expressionAst.toExpressionString() : QString(), [this](const QString&) { redraw(); }, dropZone_);
    leftToRight(expression_);
    // Drops go to the zone, so they follow the append rule and not the caret.
    if (QLineEdit* line = expression_->lineEdit()) line->setAcceptDrops(false);
    zone->addWidget(expression_);
    column->addWidget(dropZone_);

    // Check line.
    checkLine_ = new QWidget(body);
    checkLine_->setObjectName(QStringLiteral("formulaCheckLine"));
    checkLine_->setAttribute(Qt::WA_StyledBackground);
    auto* checkRow = design::paddedRow(checkLine_, QMargins(10, 6, 10, 6));
    checkIcon_ = views::icon(QStringLiteral("check_circle"), 18, kDarkGreen, checkLine_);
    checkRow->addWidget(checkIcon_, 0, Qt::AlignTop);
    check_ = views::label({}, checkLine_, true, kDarkGreen, 12);
    check_->setWordWrap(true);
    checkRow->addWidget(check_, 1);
    column->addWidget(checkLine_);
    column->addStretch(1);

    auto* footer = new QHBoxLayout();
    footer->addStretch(1);
    cancel_ = new design::NuvraButton(
        {.label = views::text("cancel"), .onPressed = [this] { reject(); }, .variant = design::NuvraButtonVariant::text}, this);
    // save() is a coroutine that may wait for a confirmation, so the click starts it and does not
    // wait for the result.
    save_ = new design::NuvraButton(
        {.label = views::text("saveFormula"), .onPressed = [this] { fireAndForget(save(), QStringLiteral("save formula")); }},
        this);
    footer->addWidget(cancel_);
    footer->addWidget(save_);
    outer->addLayout(footer);
    // Must stay last: it reads the expression field and sets the check line, which are among the
    // last widgets created.
    redraw();
}

// The parent is the top-level window of the context, not the panel itself. The caller gets the
// pointer without awaiting the dialog's task and should hold it in a QPointer, as the panel does.
FormulaEditorDialog* FormulaEditorDialog::show(QWidget* context, Config config) {
    auto* dialog = new FormulaEditorDialog(std::move(config), context ? context->window() : nullptr);
    fireAndForget(design::openDialog(dialog), QStringLiteral("formula editor"));
    return dialog;
}

QString FormulaEditorDialog::trimmedTarget() const { return target_->text().trimmed(); }

// Compares with the target as it is typed now, so a formula is not offered its own result. With
// formulas for area and ratio, typing area leaves ratio.
QStringList FormulaEditorDialog::otherTargets() const {
    QStringList targets;
    const QString target = trimmedTarget();
    for (const FormulaDefinitionDTO& formula : config_.formulas) {
        if (formula.targetFieldCode != target) targets << formula.targetFieldCode;
    }
    return targets;
}

// Rewrites the whole text with the token added, as formula_expression decides, so the caret
// position plays no part. The redraw is requested here and not left to the field's change
// callback.
void FormulaEditorDialog::insertTokenIntoExpression(const QString& token) {
    replaceText(expression_->lineEdit(), formula_expression::withToken(expression_->text(), token));
    redraw();
}

void FormulaEditorDialog::deleteLastToken() {
    replaceText(expression_->lineEdit(), formula_expression::withoutLastToken(expression_->text()));
    redraw();
}

// Takes effect without a question; the dialog still has to be saved before the stored formula
// changes.
void FormulaEditorDialog::clearExpression() {
    replaceText(expression_->lineEdit(), {});
    redraw();
}

// Fills in the code and, when the field has one, the unit. A field without a unit leaves a typed
// unit alone, and the output type does not follow the field.
void FormulaEditorDialog::pickField(qsizetype index) {
    if (index < 0 || index >= config_.definition.fields.size()) return;
    const DynamicFieldDefinitionDTO& field = config_.definition.fields[index];
    replaceText(target_->lineEdit(), field.fieldCode);
    if (!field.unit.isEmpty()) replaceText(unit_->lineEdit(), field.unit);
    redraw();
}

void FormulaEditorDialog::rebuildReferenceChips() {
    // Chips are deleted later because a tap on one of them leads here through
    // insertTokenIntoExpression() and redraw(), while that chip is still handling the tap.
    design::clearLayout(referenceFlow_, design::TakenWidgets::hiddenThenDeletedLater);
    // The list holds plain pointers to the chips just cleared, so it has to be emptied too.
    referenceChips_.clear();
    const auto theme = design::controlThemeFor(this);
    const auto tap = [this](const QString& token) { insertTokenIntoExpression(token); };
    for (const DynamicFieldDefinitionDTO& field : config_.definition.fields) {
        QString caption = field.nameAr;
        // A unit such as "10^12/L" reads left to right beside an Arabic name.
        if (!field.unit.isEmpty()) {
            // U+2066 opens a left-to-right isolate and U+2069 closes it. Both must be present, and
            // the round brackets stay outside so that they follow the direction of the caption.
            caption += QStringLiteral(" (") + QChar(0x2066) + field.unit + QChar(0x2069) + QLatin1Char(')');
        }
        auto* chip = new FormulaTokenChip(field.fieldCode,
                                          {.icon = QStringLiteral("code"),
                                           .title = field.fieldCode,
                                           .caption = caption,
                                           .color = theme.primary,
                                           .dragText = field.fieldCode},
                                          tap, referencePalette_);
        referenceFlow_->addWidget(chip);
        referenceChips_.append(chip);
    }
    for (const QString& target : otherTargets()) {
        // Title and token differ on purpose: the suffix is for the reader, while the bare code is
        // what goes into the expression.
        auto* chip = new FormulaTokenChip(target,
                                          {.icon = QStringLiteral("calculate"),
                                           .title = target + QLatin1Char(' ') + views::text("formulaComputedSuffix"),
                                           .color = kTeal,
                                           .dragText = target},
                                          tap, referencePalette_);
        referenceFlow_->addWidget(chip);
        referenceChips_.append(chip);
    }
}

// The one place that brings the widgets in line with the current state. Code that changes a text
// or isVisible_ calls it afterwards; it also refreshes currentCheck_.
void FormulaEditorDialog::redraw() {
    const auto theme = design::controlThemeFor(this);
    const bool hasFields = !config_.definition.fields.isEmpty();
    noFields_->setVisible(!hasFields);
    referencePalette_->setVisible(hasFields);
    if (hasFields) rebuildReferenceChips();

    visible_->setChecked(isVisible_);
    views::setIcon(visibleIcon_, isVisible_ ? QStringLiteral("visibility") : QStringLiteral("visibility_off"), 22,
                   isVisible_ ? theme.primary : theme.outline);

    // Blanks alone count as no expression, so there is nothing to delete or clear and both buttons
    // are hidden.
    const bool hasExpression = !expression_->text().trimmed().isEmpty();
    deleteLast_->setVisible(hasExpression);
    clear_->setVisible(hasExpression);

    // The names the expression may refer to: the definition's fields and the results of other
    // formulas. The target goes to the check separately.
    QStringList available;
    for (const DynamicFieldDefinitionDTO& field : config_.definition.fields) available << field.fieldCode;
    available << otherTargets();
    currentCheck_ = formula_expression::check(expression_->text(), target_->text(), available);
    using State = formula_expression::Check::State;
    checkLine_->setVisible(currentCheck_.state != State::none);
    // Syntax issues are kept apart from the state, so a formula whose state is not faulty still
    // turns red when it has some.
    const bool faulty = currentCheck_.state == State::faulty || !currentCheck_.syntaxIssues.isEmpty();
    const QColor ink = faulty ? kDarkRed : kDarkGreen;
    const QColor fill = faulty ? QColor(QStringLiteral("#FFEBEE")) : QColor(QStringLiteral("#E8F5E9"));
    checkLine_->setStyleSheet(QStringLiteral("#formulaCheckLine { background: %1; border: 1px solid %2; border-radius: 6px; }")
                                  .arg(fill.name(), ink.name()));
    views::setIcon(checkIcon_, faulty ? QStringLiteral("error") : QStringLiteral("check_circle"), 18, ink);
    // Issues come first, then the text of the check. One issue with a faulty state gives two
    // lines; one issue without it gives just the issue.
    QStringList lines = currentCheck_.syntaxIssues;
    // The sound line only stands for a formula without syntax issues.
    if (currentCheck_.state == State::faulty || currentCheck_.syntaxIssues.isEmpty()) lines << currentCheck_.text;
    check_->setText(lines.join(QLatin1Char('\n')));
    views::setLabelLook(check_, true, ink, 12);
}

// Runs straight through for clean or blank text and pauses only to confirm a formula with syntax
// issues. Refusing leaves the dialog open with its content.
QCoro::Task<> FormulaEditorDialog::save() {
    const QString target = trimmedTarget();
    // Without a target there is nothing to save under. saving_ stops a second press from asking
    // again while the question is open.
    if (target.isEmpty() || saving_) co_return;
    const QString text = expression_->text().trimmed();
    const FormulaParseResult parsed = FormulaParser::parseChecked(text);
    // Blank text skips the question and saves the tree the parser gives for it.
    if (!text.isEmpty() && !parsed.isClean()) {
        saving_ = true;
        // The dialog may be destroyed while the question is open. After the wait, self must be
        // tested before a member is touched, or the code would write into freed memory.
        QPointer<FormulaEditorDialog> self(this);
        QCoro::Task<std::optional<bool>> asked = design::NuvraConfirmationDialog::show(
            this, views::text("formulaSyntaxConfirmTitle"), views::text("formulaSyntaxConfirmMessage"),
            views::text("saveFormula"), views::text("cancel"), {.icon = QStringLiteral("warning"), .isDanger = true});
        const std::optional<bool> answer = co_await std::move(asked);
        if (!self) co_return;
        // Cleared before the answer is looked at, so that after a refusal the user can correct the
        // text and save again.
        saving_ = false;
        // A question closed without an answer counts as a refusal.
        if (!answer.value_or(false)) co_return;
    }
    FormulaDefinitionDTO formula;
    formula.targetFieldCode = target;
    // After a confirmed warning this is the tree the parser could make of the faulty text, so the
    // stored formula may print differently from what was typed.
    formula.expressionAst = parsed.tree;
    formula.dependencies.clear();
    formula.outputDataType = outputTypeValue_;
    formula.unit = unit_->text().trimmed();
    formula.description = description_.trimmed();
    formula.isVisible = isVisible_;
    // The callback gets the whole updated list, not just this formula. It runs before accept(), so
    // the panel has stored the change by the time the dialog closes.
    if (config_.onSave) config_.onSave(formula_list::saved(config_.formulas, config_.position, formula));
    accept();
}

}  // namespace nuvra::dynamic_builder

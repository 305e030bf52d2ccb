/*
 * Builds the table of result fields shown in a result panel. A list asks the controller for the
 * ordered codes and keeps one row widget per code, reusing it on later renders. Typing in a row
 * goes straight to the controller, on the preliminary or the final side. Nothing here listens for
 * controller changes, so the owner must call the list's render(), which reads values, units,
 * ranges and evaluations back into the rows. The arrangement is separate from the content: the
 * owner passes in a width, and the list switches its rows between a wide line and a compact stack.
 */
#include "modules/laboratory/presentation/result_detail/result_field_list.h"

#include "modules/laboratory/presentation/result_detail/result_detail_rules.h"
#include "modules/laboratory/presentation/result_detail/result_widgets.h"
#include "modules/laboratory/presentation/results/lab_evaluation_chip.h"
#include "modules/laboratory/presentation/results/lab_result_detail_controller.h"
#include "platform/design_system/support/component_tokens.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace nuvra::lab {

namespace {

// The column header and the wide rows both use these widths, so the value and evaluation columns
// line up only while the two sides share them.
constexpr int kValueWidth = 160;
constexpr int kEvalWidth = 155;
constexpr int kCompactEvalMinWidth = 100;

QLabel* iconLabel(const QString& name, int size, const QColor& color, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setPixmap(design::iconPixmap(name, size, color));
    label->setFixedSize(size, size);
    return label;
}

// Treats a code with no entry and a code with an empty unit alike: both give nullopt, so callers
// need a single test.
std::optional<QString> unitOf(const LabResultDetailController& controller, const QString& code) {
    const QString unit = controller.fieldUnits().value(code);
    if (unit.isEmpty()) return std::nullopt;
    return unit;
}

}  // namespace

// Creates every child widget once, then lets render() fill them and arrange() put them in a
// layout. Both the input and the calculated box exist in each row; visibility decides which one is
// seen.
ResultFieldRow::ResultFieldRow(LabResultDetailController& controller, ResultValueSide side, QString code, QWidget* parent)
    : QFrame(parent), controller_(controller), side_(side), code_(std::move(code)) {
    setObjectName(QStringLiteral("result_row_") + code_);
    const design::ControlTheme theme = design::controlThemeFor(parent);
    // Decided here for the life of the row. The colours, the lock badge and the choice between
    // input and box all follow from it, and render() does not work it out again.
    calculated_ = controller_.isCalculatedField(code_) || controller_.calculatedCodes().contains(code_);

    nameBlock_ = new QWidget(this);
    auto* nameColumn = design::flushColumn(nameBlock_, 2);
    auto* nameLine = new QHBoxLayout;
    nameLine->setSpacing(4);
    functionIcon_ = iconLabel(QStringLiteral("functions"), 16, theme.primary, nameBlock_);
    name_ = resultLabel({}, ResultTextStyle::bold, nameBlock_, calculated_ ? theme.primary : QColor());
    name_->setObjectName(QStringLiteral("result_field_name"));
    name_->setWordWrap(true);
    nameLine->addWidget(functionIcon_);
    nameLine->addWidget(name_, 1);
    nameColumn->addLayout(nameLine);
    calculatedBadge_ = new QWidget(nameBlock_);
    auto* badgeLine = design::flushRow(calculatedBadge_, 2);
    badgeLine->addWidget(iconLabel(QStringLiteral("lock"), 12, theme.primary, calculatedBadge_));
    badgeLine->addWidget(resultLabel(resultText("lbl_calculated"), ResultTextStyle::smallBold, calculatedBadge_, theme.primary));
    badgeLine->addStretch(1);
    nameColumn->addWidget(calculatedBadge_);
    formula_ = resultLabel({}, ResultTextStyle::muted, nameBlock_);
    formula_->setObjectName(QStringLiteral("result_formula"));
    formula_->setWordWrap(true);
    nameColumn->addWidget(formula_);
    functionIcon_->setVisible(calculated_);
    calculatedBadge_->setVisible(calculated_);

    rangeBox_ = resultPanelFrame(this, theme.surface, theme.outlineVariant, 6);
    auto* rangeLine = design::paddedRow(rangeBox_, QMargins(6, 2, 6, 2), 4);
    rangeLine->addWidget(iconLabel(QStringLiteral("tune"), 14, theme.textSecondary, rangeBox_));
    rangeText_ = new ResultElidedLabel(rangeBox_);
    rangeText_->setObjectName(QStringLiteral("result_range"));
    QFont rangeFont = rangeText_->font();
    rangeFont.setWeight(QFont::DemiBold);
    rangeText_->setFont(rangeFont);
    rangeLine->addWidget(rangeText_, 1);
    noRange_ = resultLabel(QStringLiteral("—"), ResultTextStyle::body, this, theme.outline);
    noRange_->setObjectName(QStringLiteral("result_no_range"));
    rangeCaption_ = resultLabel(resultText("lbl_reference_range_col") + QStringLiteral(": "), ResultTextStyle::small, this);

    input_ = new QLineEdit(this);
    input_->setObjectName(QStringLiteral("result_input_") + code_);
    input_->setPlaceholderText(
        resultText(side_ == ResultValueSide::preliminary ? "hint_enter_measurement" : "hint_enter_final_value"));
    input_->setFixedWidth(kValueWidth);
    // textEdited fires for typing by the user and not for setText(), so values that render()
    // writes into the input do not return to the controller as edits.
    connect(input_, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (side_ == ResultValueSide::preliminary) {
            controller_.setPreliminaryValue(code_, text);
        } else {
            controller_.setFinalValue(code_, text);
        }
    });

    // A theme without a primaryContainer colour falls back to primary, at the same 35 percent
    // opacity.
    calculatedBox_ =
        resultPanelFrame(this, design::withOpacity(theme.primaryContainer.value_or(theme.primary), 0.35), theme.primary, 6);
    calculatedBox_->setObjectName(QStringLiteral("result_calculated_box"));
    styleResultPanelFrame(calculatedBox_, design::withOpacity(theme.primaryContainer.value_or(theme.primary), 0.35),
                          theme.primary, 6);
    calculatedBox_->setFixedWidth(kValueWidth);
    auto* boxLine = design::paddedRow(calculatedBox_, QMargins(8, 4, 8, 4), 4);
    calculatedValue_ = resultLabel({}, ResultTextStyle::bold, calculatedBox_);
    calculatedValue_->setObjectName(QStringLiteral("result_calculated_value"));
    calculatedUnit_ = resultLabel({}, ResultTextStyle::small, calculatedBox_);
    boxLine->addWidget(calculatedValue_);
    boxLine->addWidget(calculatedUnit_);
    boxLine->addStretch(1);
    boxLine->addWidget(iconLabel(QStringLiteral("lock"), 14, theme.primary, calculatedBox_));
    input_->setVisible(!calculated_);
    calculatedBox_->setVisible(calculated_);

    evalSlot_ = new QWidget(this);
    auto* evalLine = design::flushRow(evalSlot_);
    // This stretch stays last in the slot; renderChip() inserts the chip at index 0, before it,
    // which keeps the chip at the leading edge.
    evalLine->addStretch(1);

    if (calculated_) {
        styleResultPanelFrame(this, design::withOpacity(theme.primary, 0.06), theme.primary);
    } else {
        styleResultPanelFrame(this, theme.surface, theme.outlineVariant);
    }
    render();
}

// Picks the value map by side, so rendering and chip logic can share one lookup without testing
// the side themselves.
QString ResultFieldRow::storedValue() const {
    return labFieldValue(side_ == ResultValueSide::preliminary ? controller_.preliminaryValues() : controller_.finalValues(),
                         code_);
}

// Returns the text on display, so a field without a value gives "--" and not an empty string.
QString ResultFieldRow::calculatedText() const { return calculatedValue_->text(); }

// Copies the controller's current state into the existing widgets. The range text must be set
// before arrange() runs at the end, because arrange() reads it to choose between the range box and
// the dash.
void ResultFieldRow::render() {
    const std::optional<QString> unit = unitOf(controller_, code_);
    const QString label = labFieldValue(controller_.fieldLabels(), code_);
    name_->setText(LabResultDetailController::cleanFieldName(label.isEmpty() ? code_ : label, unit));
    const QString expression = calculated_ ? controller_.getFormulaExpression(code_).value_or(QString()) : QString();
    formula_->setText(QStringLiteral("f(x) = ") + expression);
    // The label always holds at least the "f(x) = " prefix, so visibility has to depend on the
    // expression and not on the label's text.
    formula_->setVisible(!expression.isEmpty());

    const QString range = controller_.getReferenceRange(code_).value_or(QString());
    rangeText_->setFullText(range);

    const QString value = storedValue();
    // Rewriting an equal text would disturb the caret while the user types. When the text does
    // differ, setText() moves the caret to the end, so a focused input gets its old position back,
    // limited to the new length: caret 5 with the new value "12" becomes 2.
    if (input_->text() != value) {
        const QSignalBlocker blocker(input_);
        const int caret = input_->cursorPosition();
        input_->setText(value);
        if (input_->hasFocus()) input_->setCursorPosition(std::min(caret, int(value.size())));
    }
    input_->setEnabled(controller_.isEditable());
    // A calculated field without a value shows no made-up number.
    calculatedValue_->setText(value.isEmpty() ? QStringLiteral("--") : value);
    calculatedUnit_->setText(unit.value_or(QString()));
    calculatedUnit_->setVisible(unit.has_value());
    if (!unit) {
        input_->setToolTip({});
    } else {
        // Tooltips interpret text that looks like markup, so the unit is converted first and a
        // character such as "<" is shown literally.
        input_->setToolTip(Qt::convertFromPlainText(*unit));
    }

    renderChip();
    arrange();
}

// Works out what the chip should show as a tuple of status, manual flag and menu flag, with
// nullopt meaning no chip. The chip is replaced only when that tuple changes, not on every render.
void ResultFieldRow::renderChip() {
    const QString value = storedValue();
    const bool editable = controller_.isEditable();
    std::optional<std::tuple<int, bool, bool>> state;
    if (side_ == ResultValueSide::preliminary) {
        const LabEvaluationStatus::Value status = controller_.autoEvaluationOf(code_, false);
        // A preliminary chip marks deviations, so an expected status shows none. A calculated
        // field with a blank value shows none either, whatever status the controller reports.
        const bool hidden = (calculated_ && value.trimmed().isEmpty()) || status == LabEvaluationStatus::expected;
        if (!hidden) state = std::tuple{int(status), false, false};
    } else {
        const LabEvaluationStatus::Value status = controller_.evaluationOf(code_, true);
        const bool manual = controller_.isManualOutcome(code_);
        // A blank final value hides the chip. An expected one stays visible while editable, since
        // the chip carries the menu for choosing an outcome, and also when it was set by hand.
        // Expected, not manual and read-only gives no chip.
        const bool hidden = value.trimmed().isEmpty() || (status == LabEvaluationStatus::expected && !manual && !editable);
        if (!hidden) state = std::tuple{int(status), manual, editable};
    }
    // Equal states are not enough to stop here: if a chip is wanted but the guarded pointer has
    // become null, it must be built again.
    if (state == chipState_ && (chip_ || !state)) return;
    chipState_ = state;
    if (chip_) {
        // Deletion is deferred because this can run from the chip's own change callback, by way of
        // the controller and a new render. Hiding it first takes it out of the layout's space at
        // once.
        chip_->hide();
        chip_->deleteLater();
        chip_ = nullptr;
    }
    if (!state) return;
    const auto [status, manual, withMenu] = *state;
    LabEvaluationChip::ChangeCallback onChange;
    if (withMenu) {
        onChange = [this](std::optional<LabEvaluationStatus::Value> chosen) { controller_.setFinalOutcome(code_, chosen); };
    }
    chip_ = new LabEvaluationChip(LabEvaluationStatus::Value(status), manual, std::move(onChange), evalSlot_);
    if (side_ == ResultValueSide::final) chip_->setObjectName(QStringLiteral("final_eval_") + code_);
    static_cast<QHBoxLayout*>(evalSlot_->layout())->insertWidget(0, chip_);
}

// The constructor has already arranged the row as wide, so setCompact(false) on a new row returns
// at once. A real change clears arranged_ to force a new layout.
void ResultFieldRow::setCompact(bool compact) {
    if (arranged_ && compact == compact_) return;
    compact_ = compact;
    arranged_ = false;
    arrange();
}

// Visibility is updated on each call, while the layout is rebuilt only when arranged_ is false.
// Without a range, a wide row shows the dash to fill its column; a compact row shows neither dash
// nor caption.
void ResultFieldRow::arrange() {
    const bool hasRange = !rangeText_->fullText().isEmpty();
    rangeBox_->setVisible(hasRange);
    noRange_->setVisible(!hasRange && !compact_);
    rangeCaption_->setVisible(hasRange && compact_);
    if (arranged_) return;
    arranged_ = true;
    // A widget can hold one layout at a time, so the old one must go before a new one is
    // installed. Deleting it leaves the child widgets alive, still owned by the row, ready to be
    // added again.
    delete layout();
    const int gap = int(design::controlThemeFor(this).spacing.sm);
    auto* valueCell = new QHBoxLayout;
    valueCell->setSpacing(0);
    valueCell->addWidget(input_);
    valueCell->addWidget(calculatedBox_);
    if (compact_) {
        auto* column = design::paddedColumn(this, QMargins(gap, gap, gap, gap), gap / 2);
        column->addWidget(nameBlock_);
        auto* rangeLine = new QHBoxLayout;
        rangeLine->addWidget(rangeCaption_);
        rangeLine->addWidget(rangeBox_, 1);
        rangeLine->addWidget(noRange_);
        column->addLayout(rangeLine);
        auto* valueLine = new QHBoxLayout;
        valueLine->setSpacing(gap);
        valueLine->addLayout(valueCell);
        // Both limits are set because the wide branch's setFixedWidth() pins minimum and maximum
        // to 155. Setting only the minimum here would leave no defined way back to a 100 to 155
        // range.
        evalSlot_->setMinimumWidth(kCompactEvalMinWidth);
        evalSlot_->setMaximumWidth(kEvalWidth);
        valueLine->addWidget(evalSlot_, 1);
        valueLine->addStretch(0);
        column->addLayout(valueLine);
    } else {
        auto* line = design::paddedRow(this, QMargins(gap, gap, gap, gap), gap);
        line->addWidget(nameBlock_, 4);
        auto* rangeCell = new QHBoxLayout;
        rangeCell->addWidget(rangeCaption_);
        rangeCell->addWidget(rangeBox_);
        rangeCell->addWidget(noRange_);
        rangeCell->addStretch(1);
        line->addLayout(rangeCell, 3);
        line->addLayout(valueCell);
        evalSlot_->setFixedWidth(kEvalWidth);
        line->addWidget(evalSlot_);
    }
}

// Starts in the wide arrangement and renders once, so rows exist before any width is known.
ResultFieldList::ResultFieldList(LabResultDetailController& controller, ResultValueSide side, QWidget* parent)
    : QWidget(parent), controller_(controller), side_(side) {
    setObjectName(QStringLiteral("result_field_list"));
    const design::ControlTheme theme = design::controlThemeFor(parent);
    const int gap = int(theme.spacing.sm);
    auto* column = design::flushColumn(this, gap);
    header_ = new QWidget(this);
    header_->setObjectName(QStringLiteral("result_column_header"));
    auto* headerLine = design::paddedRow(header_, QMargins(gap, 0, gap, 0), gap);
    const auto headerLabel = [this](const char* key) {
        QLabel* label = resultLabel(resultText(key), ResultTextStyle::smallBold, header_);
        return label;
    };
    // The stretch factors 4 and 3, like the margins and spacing of this line, repeat those of the
    // wide row in arrange(). Change them together or the captions drift from their columns.
    headerLine->addWidget(headerLabel("col_field_name"), 4);
    headerLine->addWidget(headerLabel("lbl_reference_range_col"), 3);
    QLabel* valueHeader = headerLabel(side_ == ResultValueSide::preliminary ? "col_measured_value" : "tab_final_results");
    valueHeader->setFixedWidth(kValueWidth);
    headerLine->addWidget(valueHeader);
    QLabel* evalHeader = headerLabel("lbl_eval_column");
    evalHeader->setFixedWidth(kEvalWidth);
    headerLine->addWidget(evalHeader);
    column->addWidget(header_);
    rowsColumn_ = new QVBoxLayout;
    rowsColumn_->setSpacing(gap);
    column->addLayout(rowsColumn_);
    render();
}

// Creates rows for new codes and refreshes the known ones, so an input keeps its focus and caret
// across renders.
void ResultFieldList::render() {
    const QStringList codes = controller_.orderedFieldCodes();
    for (int i = 0; i < codes.size(); ++i) {
        ResultFieldRow* row = rows_.value(codes[i]);
        if (!row) {
            row = new ResultFieldRow(controller_, side_, codes[i], this);
            row->setCompact(compact_);
            rows_.insert(codes[i], row);
        } else {
            row->render();
        }
        // A new row has index -1 and is inserted here too. If the order goes from A, B to B, A,
        // then B moves to index 0 and A is already at 1 when its turn comes.
        if (rowsColumn_->indexOf(row) != i) {
            rowsColumn_->removeWidget(row);
            rowsColumn_->insertWidget(i, row);
        }
    }
    const bool hasValues =
        (side_ == ResultValueSide::preliminary ? controller_.preliminaryValues() : controller_.finalValues()).size() > 0;
    header_->setVisible(!compact_ && hasValues && !codes.isEmpty());
}

// Acts only when the width crosses the limit, so ordinary resizing costs one comparison. The final
// render() is needed because the header's visibility also depends on compact_.
void ResultFieldList::setAvailableWidth(int width) {
    const bool compact = !resultRowsAreWide(width);
    if (compact == compact_) return;
    compact_ = compact;
    for (ResultFieldRow* row : std::as_const(rows_)) row->setCompact(compact);
    render();
}

}  // namespace nuvra::lab

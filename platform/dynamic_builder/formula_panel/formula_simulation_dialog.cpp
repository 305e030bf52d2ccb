/*
 * Shows one formula with an input for each field it refers to and recalculates as the user types.
 * The constructor finds the references, gives each the value 10 and builds the widgets. An edit
 * then stores the converted number in the value map and calls calculate(), which keeps the outcome
 * and has the result box redrawn. The formula itself is a private copy that the calculation only
 * reads.
 */
#include "platform/dynamic_builder/formula_panel/formula_simulation_dialog.h"

#include "platform/common/async.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/dialogs/dialog_task.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/fixed_pitch_font.h"
#include "platform/dynamic_builder/capability_panels/capability_panel_parts.h"
#include "platform/dynamic_builder/formula/formula_dependency_graph.h"
#include "platform/dynamic_builder/formula_panel/formula_simulation.h"
#include "platform/dynamic_builder/presentation/builder_views.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace nuvra::dynamic_builder {

// The parameter is moved into formula_ first, so everything after it, the reference search
// included, reads the member and not the emptied argument.
FormulaSimulationDialog::FormulaSimulationDialog(FormulaDefinitionDTO formula, QWidget* parent)
    : QDialog(parent),
      formula_(std::move(formula)),
      references_(FormulaDependencyGraph::extractDependencies(formula_.expressionAst)) {
    setFixedWidth(460);
    const auto theme = design::controlThemeFor(this);
    const QString title = views::text("testFormula") + QStringLiteral(": ") + formula_.targetFieldCode;
    auto* column = panel_parts::editorDialogColumn(this, title, 10);
    column->addWidget(views::label(title, this, true, theme.onSurface, theme.type.titleMedium.pixelSize));
    auto* expression =
        views::label(views::text("expressionPreview") + QStringLiteral(": ") + formula_.expressionAst.toExpressionString(), this,
                     false, theme.onSurface);
    QFont mono = nuvra::design::fixedPitchFont(QFont());
    mono.setWeight(QFont::DemiBold);
    expression->setFont(mono);
    expression->setWordWrap(true);
    column->addWidget(expression);
    auto* divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    column->addWidget(divider);

    for (const QString& code : references_) {
        // The starting value is set here and shown as "10" in the box below; the two have to
        // agree, or the first result would not match what the inputs show.
        values_.insert(code, 10.0);
        auto* box = panel_parts::textField(
            code, {}, QStringLiteral("10"),
            [this, code](const QString& text) {
                values_.insert(code, formula_simulation::inputValue(text));
                calculate();
            },
            this);
        inputs_.insert(code, box);
        column->addWidget(box);
    }

    resultBox_ = new QWidget(this);
    // The style sheet set in redrawResult() selects by this name, which keeps the frame and fill
    // off the labels inside the box.
    resultBox_->setObjectName(QStringLiteral("simulationResult"));
    // Lets a plain widget paint the border and rounded corners of its style sheet.
    resultBox_->setAttribute(Qt::WA_StyledBackground);
    auto* resultColumn = new QVBoxLayout(resultBox_);
    resultTitle_ = views::label(views::text("calculatedResult"), resultBox_, true);
    result_ = views::label({}, resultBox_, true, {}, 18);
    result_->setObjectName(QStringLiteral("simulationResultText"));
    result_->setWordWrap(true);
    resultColumn->addWidget(resultTitle_);
    resultColumn->addWidget(result_);
    column->addWidget(resultBox_);

    auto* footer = new QHBoxLayout();
    footer->addStretch(1);
    close_ = new design::NuvraButton(
        {.label = views::text("close"), .onPressed = [this] { reject(); }, .variant = design::NuvraButtonVariant::text}, this);
    footer->addWidget(close_);
    column->addLayout(footer);
    // Comes last, since drawing the result needs the box and both labels to exist.
    calculate();
}

// Returns at once while the dialog is opened by a task of its own, so the caller goes on without
// waiting for it to close. The context's window becomes the parent; without a context there is
// none.
FormulaSimulationDialog* FormulaSimulationDialog::show(QWidget* context, FormulaDefinitionDTO formula) {
    auto* dialog = new FormulaSimulationDialog(std::move(formula), context ? context->window() : nullptr);
    fireAndForget(design::openDialog(dialog), QStringLiteral("formula simulation"));
    return dialog;
}

void FormulaSimulationDialog::calculate() {
    const formula_simulation::Outcome outcome = formula_simulation::calculate(formula_.expressionAst, values_);
    // Both members are replaced on each run, so an earlier error does not linger once the inputs
    // give a value again.
    value_ = outcome.value;
    error_ = outcome.error;
    redrawResult();
}

void FormulaSimulationDialog::redrawResult() {
    // No value (a division by zero, a missing input) shows "--" in red, like an error.
    const bool failed = error_ || !value_;
    const QColor ink = failed ? QColor(QStringLiteral("#C62828")) : QColor(QStringLiteral("#1B5E20"));
    const QColor fill = failed ? QColor(QStringLiteral("#FFEBEE")) : QColor(QStringLiteral("#E8F5E9"));
    resultBox_->setStyleSheet(QStringLiteral("#simulationResult { background: %1; border: 1px solid %2; border-radius: 8px; }")
                                  .arg(fill.name(), ink.name()));
    views::setLabelLook(resultTitle_, true, ink);
    views::setLabelLook(result_, true, ink, 18);
    // The error text stands alone. The other two cases end in the unit: "6.0000 MPa" with a value,
    // "-- MPa" without one.
    result_->setText(error_ ? *error_ : formula_simulation::resultText(value_, formula_.unit));
}

}  // namespace nuvra::dynamic_builder

/*
 * Offers the choice of what an empty table does and shows a text summary of the draft. The
 * constructor creates the widgets empty, and render() fills both the dropdown and the summary from
 * the shared draft. A choice is written to the draft first and then triggers context_.rerender().
 */
#include "platform/reporting/document_studio/binding/table_wizard/table_wizard_review_step.h"

#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/support/label_style.h"
#include "platform/reporting/document_studio/binding/presentation/binding_dialog_parts.h"
#include "platform/reporting/presentation/reporting_widget_parts.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

namespace nuvra::reporting {

using design::NuvraDropdown;

TableWizardReviewStep::TableWizardReviewStep(TableWizardStepContext context, QWidget* parent)
    : QWidget(parent), context_(std::move(context)) {
    // Refers to the member, not to the constructor's parameter, which has already been moved from.
    const PlatformDocumentStudioLocalizations& texts = context_.texts;
    auto* column = new QVBoxLayout(this);
    column->addWidget(makeBoldLabel(texts.text(QStringLiteral("table_step4"))));
    column->addWidget(design::makePlainLabel(texts.text(QStringLiteral("empty_behavior"))));
    // Created without options or callback; it becomes usable with the first render().
    emptyBehavior_ = new NuvraDropdown<TableEmptyBehavior>({}, [](TableEmptyBehavior b) { return wireText(b); });
    emptyBehavior_->setObjectName(QStringLiteral("table_empty_behavior_dropdown"));
    column->addWidget(emptyBehavior_);
    auto* box = new QFrame;
    box->setFrameShape(QFrame::StyledPanel);
    auto* boxColumn = new QVBoxLayout(box);
    boxColumn->addWidget(makeBoldLabel(texts.text(QStringLiteral("binding_summary"))));
    summary_ = design::makePlainLabel(QString());
    summary_->setObjectName(QStringLiteral("table_summary"));
    summary_->setWordWrap(true);
    boxColumn->addWidget(summary_);
    column->addWidget(box);
    column->addStretch();
}

// Rebuilds the options, value and summary from the draft on each call and keeps no state of its
// own between calls.
void TableWizardReviewStep::render() {
    const TableWizardDraft& draft = *context_.draft;
    NuvraDropdown<TableEmptyBehavior>::Params params;
    const std::pair<TableEmptyBehavior, const char*> choices[] = {{TableEmptyBehavior::showHeaders, "empty_show_headers"},
                                                                  {TableEmptyBehavior::placeholder, "empty_placeholder"},
                                                                  {TableEmptyBehavior::hide, "empty_hide"},
                                                                  {TableEmptyBehavior::error, "empty_error"}};
    // Pairs each behaviour with its translated label; the order of choices is the order in which
    // the options are passed on.
    for (const auto& [behavior, key] : choices)
        params.options.push_back({behavior, context_.texts.text(QString::fromLatin1(key))});
    params.value = draft.emptyBehavior;
    // Stays choosable while the table is written.
    params.onChanged = [this](TableEmptyBehavior behavior) {
        context_.draft->emptyBehavior = behavior;
        context_.rerender();
    };
    emptyBehavior_->setParams(std::move(params));
    QStringList lines;
    // Each summary line carries a text key and its arguments and is translated here. Two lines are
    // joined by one line break, and no lines give an empty label.
    for (const TableWizardSummaryLine& line : draft.summaryLines()) lines.append(context_.texts.text(line.key, line.args));
    summary_->setText(lines.join(QLatin1Char('\n')));
}

}  // namespace nuvra::reporting

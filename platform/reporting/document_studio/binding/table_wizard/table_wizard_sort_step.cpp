/*
 * Edits the draft's sort rule and its row limit. The constructor builds the controls and seeds the
 * limit text; render() then sets the switch, the visibility of the sort row and both dropdowns
 * from the draft. Switch and dropdown handlers write to the draft and ask for a rerender, whereas
 * typing a limit just stores the text. While the draft is submitting, the switch and the limit are
 * disabled and the dropdowns get no callback.
 */
#include "platform/reporting/document_studio/binding/table_wizard/table_wizard_sort_step.h"

#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/toggles/nuvra_switch.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/label_style.h"
#include "platform/reporting/document_studio/binding/presentation/binding_dialog_parts.h"
#include "platform/reporting/presentation/reporting_widget_parts.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace nuvra::reporting {

using design::NuvraDropdown;

// Leaves both dropdowns without options, so render() has to run before they offer a choice.
TableWizardSortStep::TableWizardSortStep(TableWizardStepContext context, QWidget* parent)
    : QWidget(parent), context_(std::move(context)) {
    const PlatformDocumentStudioLocalizations& texts = context_.texts;
    auto* column = new QVBoxLayout(this);
    column->addWidget(makeBoldLabel(texts.text(QStringLiteral("table_step3"))));

    auto* switchRow = new QHBoxLayout;
    auto* switchTexts = new QVBoxLayout;
    switchTexts->addWidget(design::makePlainLabel(texts.text(QStringLiteral("enable_sort"))));
    switchTexts->addWidget(makeMutedText(texts.text(QStringLiteral("enable_sort_description"))));
    switchRow->addLayout(switchTexts, 1);
    enableSort_ = new design::NuvraSwitch;
    enableSort_->setObjectName(QStringLiteral("table_enable_sort"));
    enableSort_->setAccessibleName(texts.text(QStringLiteral("enable_sort")));
    connect(enableSort_, &design::NuvraSwitch::toggleRequested, this, [this](bool on) {
        // Goes through the draft's setter instead of assigning the flag; the rerender then reads
        // sortEnabled back to set the switch and show or hide the sort row.
        context_.draft->setSortEnabled(on);
        context_.rerender();
    });
    switchRow->addWidget(enableSort_);
    column->addLayout(switchRow);

    // One container holds both dropdowns so that render() can show or hide them together.
    sortRow_ = new QWidget;
    auto* sortLayout = design::flushRow(sortRow_);
    sortField_ = new NuvraDropdown<QString>({}, [](const QString& key) { return key; });
    sortField_->setObjectName(QStringLiteral("table_sort_field_dropdown"));
    sortDirection_ = new NuvraDropdown<TableSortDirection>({}, [](TableSortDirection d) { return wireText(d); });
    sortDirection_->setObjectName(QStringLiteral("table_sort_direction_dropdown"));
    sortLayout->addWidget(sortField_, 1);
    sortLayout->addWidget(sortDirection_, 1);
    column->addWidget(sortRow_);

    column->addWidget(design::makePlainLabel(texts.text(QStringLiteral("row_limit"))));
    // Filled from the draft once. render() does not write this text again, so a rerender leaves
    // the cursor and a half-typed number alone.
    limit_ = new QLineEdit(context_.draft->limitText);
    limit_->setObjectName(QStringLiteral("table_limit_input"));
    limit_->setPlaceholderText(texts.text(QStringLiteral("row_limit_hint")));
    // A hint for on-screen keyboards, not a validator: other characters can still be entered and
    // reach limitText.
    limit_->setInputMethodHints(Qt::ImhDigitsOnly);
    connect(limit_, &QLineEdit::textEdited, this, [this](const QString& text) { context_.draft->limitText = text; });
    column->addWidget(limit_);
    column->addStretch();
}

// Reads the draft and changes widgets only; the draft is written in the callbacks set here and in
// the constructor.
void TableWizardSortStep::render() {
    const TableWizardDraft& draft = *context_.draft;
    const bool busy = draft.isSubmitting;
    enableSort_->setChecked(draft.sortEnabled);
    enableSort_->setEnabled(!busy);
    // Hides the row without clearing the stored field or direction here.
    sortRow_->setVisible(draft.sortEnabled);
    {
        NuvraDropdown<QString>::Params params;
        params.label = context_.texts.text(QStringLiteral("sort_field"));
        bool listed = false;
        // Offers just the selected columns, by field key. With a and b selected and a stored key
        // of c, listed stays false and the dropdown gets no value.
        for (const TableWizardColumnItem& item : draft.selectedColumns()) {
            params.options.push_back({item.fieldKey, item.fieldKey});
            listed = listed || item.fieldKey == draft.sortFieldKey;
        }
        // A deselected sort column shows nothing and stays the rule's field.
        if (listed) params.value = draft.sortFieldKey;
        // The callback captures this and fetches the draft when it runs, so it does not depend on
        // the local draft reference.
        if (!busy) {
            params.onChanged = [this](const QString& key) {
                context_.draft->sortFieldKey = key;
                context_.rerender();
            };
        }
        sortField_->setParams(std::move(params));
    }
    {
        NuvraDropdown<TableSortDirection>::Params params;
        params.label = context_.texts.text(QStringLiteral("sort_direction"));
        params.options = {{TableSortDirection::ascending, context_.texts.text(QStringLiteral("sort_asc"))},
                          {TableSortDirection::descending, context_.texts.text(QStringLiteral("sort_desc"))}};
        // Set without a check such as listed above, since the direction does not depend on the
        // columns.
        params.value = draft.sortDirection;
        if (!busy) {
            params.onChanged = [this](TableSortDirection direction) {
                context_.draft->sortDirection = direction;
                context_.rerender();
            };
        }
        sortDirection_->setParams(std::move(params));
    }
    // Just the enabled state follows the draft; the text belongs to whoever is typing.
    limit_->setEnabled(!busy);
}

}  // namespace nuvra::reporting

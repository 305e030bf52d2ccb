/*
 * Lets the user pick the saved query behind a table and name its data set and label. The
 * constructor builds three alternative areas: a loading notice, an empty-catalogue notice with a
 * retry button, and the form itself. render() shows exactly one of them, based on the controller's
 * catalogue and the draft. Picking a query updates the draft, reloads the columns and rerenders,
 * while the two text fields write to the draft as they are typed in.
 */
#include "platform/reporting/document_studio/binding/table_wizard/table_wizard_source_step.h"

#include "platform/common/async.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/label_style.h"
#include "platform/reporting/document_studio/binding/authoring/document_data_binding_controller.h"
#include "platform/reporting/document_studio/binding/presentation/binding_dialog_parts.h"
#include "platform/reporting/presentation/reporting_widget_parts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QVBoxLayout>

namespace nuvra::reporting {

using design::NuvraButton;
using design::NuvraButtonVariant;
using design::NuvraDropdown;

// Builds all areas up front; render() switches their visibility, so text fields survive a
// catalogue reload.
TableWizardSourceStep::TableWizardSourceStep(TableWizardStepContext context, QWidget* parent)
    : QWidget(parent), context_(std::move(context)) {
    const PlatformDocumentStudioLocalizations& texts = context_.texts;
    auto* column = new QVBoxLayout(this);

    loading_ = new QWidget;
    loading_->setObjectName(QStringLiteral("table_loading_queries"));
    auto* loadingRow = new QHBoxLayout(loading_);
    auto* spinner = new QProgressBar;
    // An equal minimum and maximum of 0 makes QProgressBar show a busy indicator instead of a
    // percentage.
    spinner->setRange(0, 0);
    spinner->setFixedWidth(48);
    loadingRow->addStretch();
    loadingRow->addWidget(spinner);
    loadingRow->addWidget(design::makePlainLabel(texts.text(QStringLiteral("loading_queries"))));
    loadingRow->addStretch();
    column->addWidget(loading_);

    emptyCatalogue_ = new QWidget;
    emptyCatalogue_->setObjectName(QStringLiteral("table_no_queries"));
    auto* emptyColumn = new QVBoxLayout(emptyCatalogue_);
    auto* emptyIcon = new design::IconView;
    emptyIcon->setIcon(QStringLiteral("inbox"), 32, design::controlThemeFor(this).textSecondary);
    emptyColumn->addWidget(emptyIcon, 0, Qt::AlignHCenter);
    QLabel* emptyText = makeMutedText(texts.text(QStringLiteral("no_queries_system")));
    emptyText->setAlignment(Qt::AlignCenter);
    emptyColumn->addWidget(emptyText);
    const QString retryLabel = texts.text(QStringLiteral("btn_retry"));
    // Starts the reload without waiting for it. This handler does not rerender, so the new state
    // appears when render() is next called.
    auto* retry = new NuvraButton(
        {.label = retryLabel,
         .onPressed = [this] { fireAndForget(context_.controller->reloadCatalogue(), QStringLiteral("table retry")); },
         .variant = NuvraButtonVariant::text,
         .icon = QStringLiteral("refresh")});
    retry->setObjectName(QStringLiteral("table_retry"));
    emptyColumn->addWidget(retry, 0, Qt::AlignHCenter);
    column->addWidget(emptyCatalogue_);

    content_ = new QWidget;
    auto* rows = design::flushColumn(content_);
    rows->addWidget(makeBoldLabel(texts.text(QStringLiteral("table_step1"))));
    rows->addWidget(design::makePlainLabel(texts.text(QStringLiteral("query_label"))));
    query_ = addQueryDropdown(rows, QStringLiteral("table_query_dropdown"));
    // Stands in for the dropdown when an edited table's stored query is missing; it shows the
    // stored reference and a warning.
    storedQuery_ = new QWidget;
    storedQuery_->setObjectName(QStringLiteral("table_stored_query"));
    auto* storedColumn = design::flushColumn(storedQuery_);
    storedQueryRef_ = design::makePlainLabel(QString());
    storedQueryRef_->setObjectName(QStringLiteral("table_stored_query_ref"));
    storedColumn->addWidget(storedQueryRef_);
    QLabel* changed = makeErrorText();
    changed->setObjectName(QStringLiteral("table_stored_query_warning"));
    changed->setText(texts.text(QStringLiteral("object_query_changed")));
    storedColumn->addWidget(changed);
    rows->addWidget(storedQuery_);

    rows->addWidget(design::makePlainLabel(texts.text(QStringLiteral("dataset_alias"))));
    // Seeded once from the draft; from then on typing writes to the draft and render() leaves the
    // text alone. The same holds for the table label below.
    sourceAlias_ = new QLineEdit(context_.draft->sourceAliasText);
    sourceAlias_->setObjectName(QStringLiteral("table_source_alias_input"));
    sourceAlias_->setPlaceholderText(QStringLiteral("primary"));
    connect(sourceAlias_, &QLineEdit::textEdited, this, [this](const QString& text) { context_.draft->sourceAliasText = text; });
    rows->addWidget(sourceAlias_);
    rows->addWidget(design::makePlainLabel(texts.text(QStringLiteral("table_display_label"))));
    tableLabel_ = new QLineEdit(context_.draft->tableLabelText);
    tableLabel_->setObjectName(QStringLiteral("table_label_input"));
    tableLabel_->setPlaceholderText(texts.text(QStringLiteral("table_default_label")));
    connect(tableLabel_, &QLineEdit::textEdited, this, [this](const QString& text) { context_.draft->tableLabelText = text; });
    rows->addWidget(tableLabel_);
    column->addWidget(content_);
    column->addStretch();
}

// Takes its state from both the controller and the draft, and writes to neither while rendering.
void TableWizardSourceStep::render() {
    const TableWizardDraft& draft = *context_.draft;
    const DocumentStudioAuthoringCatalogue& catalogue = context_.controller->catalogue();
    const bool loading = context_.controller->isCatalogueLoading();
    // Counts for an existing binding only; a new table with an empty catalogue gets the empty
    // notice instead.
    const bool storedMissing = draft.editing && draft.storedQueryMissing;
    loading_->setVisible(loading);
    // Loading wins over both other areas. Once loaded, an empty catalogue shows this notice unless
    // a stored query is missing; in that case the form opens, so that the stored reference and its
    // warning can be seen.
    emptyCatalogue_->setVisible(!loading && catalogue.sources.isEmpty() && !storedMissing);
    content_->setVisible(!loading && (!catalogue.sources.isEmpty() || storedMissing));
    query_->setVisible(!storedMissing);
    storedQuery_->setVisible(storedMissing);
    storedQueryRef_->setText(draft.queryRef.value_or(QString()));

    NuvraDropdown<QString>::Params params;
    for (const StatisticalSavedQuerySource& source : catalogue.sources) {
        // The two-argument arg() fills both places in one pass, so a percent sign followed by a
        // digit in the query's name is not taken for a placeholder. Name Sales with code S1 gives
        // "Sales (S1)".
        params.options.push_back({source.savedQueryRef, QStringLiteral("%1 (%2)").arg(
                                                            savedQueryName(source, context_.texts.languageCode()), source.code)});
    }
    // The optional is tested before it is dereferenced; a draft without a query counts as not
    // listed.
    const bool listed = draft.queryRef && catalogue.getSource(*draft.queryRef);
    // An absent or unlisted reference makes the dropdown show the first source. The check for an
    // empty catalogue guards first(), which needs at least one element.
    if (!catalogue.sources.isEmpty()) params.value = listed ? *draft.queryRef : catalogue.sources.first().savedQueryRef;
    // An existing binding keeps its query: when editing, as when submitting, the dropdown gets no
    // callback.
    if (!draft.editing && !draft.isSubmitting) {
        params.onChanged = [this](const QString& ref) {
            // Stored before reloadColumns(), which takes no argument and so cannot be told the new
            // query directly. The rerender comes last, after the reload has been requested.
            context_.draft->queryRef = ref;
            context_.reloadColumns();
            context_.rerender();
        };
    }
    query_->setParams(std::move(params));
    // The aliases stay editable for an existing binding and are locked just while submitting.
    for (QLineEdit* edit : {sourceAlias_, tableLabel_}) edit->setEnabled(!draft.isSubmitting);
}

}  // namespace nuvra::reporting

/*
 * Runs the dialog that inserts or edits a table binding in four steps: source, columns, sort and
 * review. One draft holds the state that the steps share through a context, and a step asks for a
 * redraw through that context's callbacks. The controller's change signal updates the draft and
 * redraws too, so render is the one place where the draft becomes visible. The last Next starts an
 * asynchronous write that closes the dialog on success or shows an error banner on failure.
 * Following the controller stops once the dialog finishes.
 */
#include "platform/reporting/document_studio/binding/table_wizard/document_studio_table_binding_wizard.h"

#include "platform/common/async.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/dialogs/dialog_task.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/reporting/document_studio/binding/authoring/document_data_binding_controller.h"
#include "platform/reporting/document_studio/binding/authoring/document_studio_table_wizard_mutator.h"
#include "platform/reporting/document_studio/binding/presentation/binding_dialog_parts.h"
#include "platform/reporting/document_studio/binding/presentation/studio_dialog_direction.h"
#include "platform/reporting/document_studio/binding/table_wizard/table_wizard_columns_step.h"
#include "platform/reporting/document_studio/binding/table_wizard/table_wizard_review_step.h"
#include "platform/reporting/document_studio/binding/table_wizard/table_wizard_sort_step.h"
#include "platform/reporting/document_studio/binding/table_wizard/table_wizard_source_step.h"
#include "platform/reporting/document_studio/binding/table_wizard/table_wizard_step_indicator.h"
#include "platform/reporting/presentation/reporting_widget_parts.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace nuvra::reporting {

using design::NuvraButton;
using design::NuvraButtonVariant;

DocumentStudioTableBindingWizard::DocumentStudioTableBindingWizard(
    const PlatformDocumentStudioLocalizations& texts, DocumentDataBindingController& controller,
    std::optional<documents::DocumentStudioReportBinding> existingBinding, std::optional<QString> initialQueryRef,
    QWidget* parent)
    : QDialog(parent), texts_(texts), controller_(&controller), existing_(std::move(existingBinding)) {
    setObjectName(QStringLiteral("document-studio-table-wizard"));
    applyStudioDirection(this, texts_);
    setWindowTitle(texts_.text(isEditing() ? QStringLiteral("table_edit_title") : QStringLiteral("table_insert_title")));
    setMaximumSize(680, 760);
    resize(680, 720);
    // The draft is filled before the steps are made, since they receive a pointer to it and render
    // reads it at the end of the constructor.
    draft_ = DocumentStudioTableWizardMutator::startDraft(*controller_, existing_, initialQueryRef, texts_.languageCode());

    auto* column = design::paddedColumn(this, QMargins(24, 24, 24, 24));
    QLabel* title = makeBoldLabel(windowTitle());
    title->setObjectName(QStringLiteral("table_title"));
    column->addLayout(makeDialogHeader(this, QStringLiteral("table_chart"), title, texts_.text(QStringLiteral("btn_close")),
                                       QStringLiteral("table_close")));
    indicator_ = new TableWizardStepIndicator(texts_);
    column->addWidget(indicator_);
    column->addWidget(makeDialogDivider());

    // The context points into this wizard and its callbacks capture it, so the steps must not
    // outlive it. They are placed in its layout below, which makes them its children.
    const TableWizardStepContext context{.draft = &draft_,
                                         .controller = controller_,
                                         .texts = texts_,
                                         .rerender = [this] { render(); },
                                         .reloadColumns = [this] { reloadColumns(); }};
    source_ = new TableWizardSourceStep(context);
    columns_ = new TableWizardColumnsStep(context);
    sort_ = new TableWizardSortStep(context);
    review_ = new TableWizardReviewStep(context);
    auto* body = new QWidget;
    auto* bodyColumn = design::flushColumn(body);
    // A column of the steps with only the current one shown, not a stacked
    // widget: a stack answers the scroll area's height-for-width with its
    // tallest page, so a short step scrolled as far as the columns step.
    steps_ = {source_, columns_, sort_, review_};
    for (QWidget* step : steps_) bodyColumn->addWidget(step);
    banner_ = new QFrame;
    banner_->setObjectName(QStringLiteral("table_error_banner"));
    auto* bannerRow = new QHBoxLayout(banner_);
    auto* bannerIcon = new design::IconView;
    bannerIcon->setIcon(QStringLiteral("error_outline"), 18, design::controlThemeFor(this).error);
    bannerText_ = makeErrorText();
    bannerText_->setObjectName(QStringLiteral("table_error_text"));
    bannerText_->setWordWrap(true);
    bannerRow->addWidget(bannerIcon);
    bannerRow->addWidget(bannerText_, 1);
    // The banner sits inside the scrolled body under the steps, so it follows whichever step is
    // visible.
    bodyColumn->addWidget(banner_);
    bodyColumn->addStretch();
    QScrollArea* scroll = makePlainScroll(body);
    scroll->setObjectName(QStringLiteral("table_step_scroll"));
    column->addWidget(scroll, 1);
    column->addWidget(makeDialogDivider());

    auto* footer = new QHBoxLayout;
    cancel_ = new NuvraButton({.label = texts_.text(QStringLiteral("btn_cancel")), .variant = NuvraButtonVariant::text});
    cancel_->setObjectName(QStringLiteral("table_cancel"));
    previous_ = new NuvraButton({.label = texts_.text(QStringLiteral("btn_previous")), .variant = NuvraButtonVariant::outlined});
    previous_->setObjectName(QStringLiteral("table_previous"));
    next_ = new NuvraButton({.label = texts_.text(QStringLiteral("btn_next"))});
    next_->setObjectName(QStringLiteral("table_wizard_next_button"));
    footer->addWidget(cancel_);
    footer->addStretch();
    footer->addWidget(previous_);
    footer->addWidget(next_);
    column->addLayout(footer);

    // Finishing stops the updates at once, even if the dialog object lives on for a while.
    connect(this, &QDialog::finished, this, &DocumentStudioTableBindingWizard::dispose);
    listening_ = connect(controller_, &DocumentDataBindingController::changed, this,
                         &DocumentStudioTableBindingWizard::onControllerChanged);
    // A load already under way is not started again; its result arrives through the changed signal
    // connected above, which is why the connection comes first.
    if (!controller_->isCatalogueLoaded() && !controller_->isCatalogueLoading()) {
        fireAndForget(controller_->ensureCatalogueLoaded(), QStringLiteral("table wizard catalogue"));
    }
    render();
    // After the first frame the wizard follows what the catalogue shows.
    QTimer::singleShot(0, this, &DocumentStudioTableBindingWizard::onControllerChanged);
}

DocumentStudioTableBindingWizard::~DocumentStudioTableBindingWizard() { dispose(); }

// Runs on finish and again in the destructor. Disconnecting clears the handle, so the second call
// does nothing.
void DocumentStudioTableBindingWizard::dispose() { disconnect(listening_); }

void DocumentStudioTableBindingWizard::reloadColumns() {
    draft_.columns =
        DocumentStudioTableWizardMutator::loadColumnsFromSchema(*controller_, existing_, texts_.languageCode(), draft_.queryRef);
    // A sort field already chosen is kept; only an unset one takes the first column, and with no
    // columns it stays unset.
    if (!draft_.sortFieldKey && !draft_.columns.isEmpty()) draft_.sortFieldKey = draft_.columns.front().fieldKey;
}

void DocumentStudioTableBindingWizard::onControllerChanged() {
    // The handle tests false after dispose, which stops the delayed first call from changing the
    // draft of a finished dialog.
    if (!listening_) return;
    DocumentStudioTableWizardMutator::followCatalogue(draft_, *controller_, existing_, texts_.languageCode());
    render();
}

std::optional<QString> DocumentStudioTableBindingWizard::bannerText() const {
    if (!draft_.errorKey) return std::nullopt;
    return tableWizardBannerText(*draft_.errorKey, texts_.languageCode());
}

// Redraws the whole dialog from the draft. It can be called at any time after construction, so
// code that changes the draft needs only to call it afterwards.
void DocumentStudioTableBindingWizard::render() {
    const bool busy = draft_.isSubmitting;
    indicator_->render(draft_.currentStep);
    for (int i = 0; i < steps_.size(); ++i) steps_[i]->setVisible(i == draft_.currentStep);
    // Hidden steps are redrawn too, so a choice made in one step is already in place when another
    // is shown.
    source_->render();
    columns_->render();
    sort_->render();
    review_->render();
    const std::optional<QString> banner = bannerText();
    bannerText_->setText(banner.value_or(QString()));
    banner_->setVisible(banner.has_value());

    previous_->setVisible(draft_.currentStep >= 1);
    // While a write runs Previous gets an empty handler, so the user cannot leave the step being
    // submitted.
    previous_->setParams(previous_->params().copyWith(
        {.onPressed = busy ? std::function<void()>() : std::function<void()>([this] { goPrevious(); })}));
    const bool last = draft_.currentStep >= TableWizardDraft::kLastStep;
    // Before the last step the label is Next. On the last step it is the save text when editing an
    // existing binding and the insert text otherwise.
    const QString nextLabel = texts_.text(!last         ? QStringLiteral("btn_next")
                                          : isEditing() ? QStringLiteral("btn_save_changes")
                                                        : QStringLiteral("btn_insert_table"));
    next_->setParams(next_->params().copyWith({.label = nextLabel}));
    // Both actions are set again on each redraw, so they follow the busy state together.
    setDialogActions(
        cancel_, next_, busy, [this] { reject(); }, [this] { goNext(); });
}

void DocumentStudioTableBindingWizard::goNext() {
    // The draft decides what Next means: it either answers submit or has dealt with the step
    // itself, and then a redraw shows the outcome.
    if (draft_.next() == TableWizardNext::submit) {
        fireAndForget(submit(), QStringLiteral("table wizard submit"));
        return;
    }
    render();
}

void DocumentStudioTableBindingWizard::goPrevious() {
    draft_.previous();
    render();
}

QCoro::Task<> DocumentStudioTableBindingWizard::submit() {
    // Clears the message of an earlier attempt, so a retry does not start under an old error.
    draft_.errorKey.reset();
    if (const std::optional<QString> problem = draft_.submitProblem()) {
        draft_.errorKey = problem;
        render();
        co_return;
    }
    // Set and drawn before the wait, so the buttons already show the busy state while the write is
    // in progress.
    draft_.isSubmitting = true;
    render();
    // The dialog can be closed or destroyed during the wait, and the guarded pointer turns null in
    // the second case.
    QPointer<DocumentStudioTableBindingWizard> self = this;
    auto writing = DocumentStudioTableWizardMutator::submit(*controller_, existing_, draft_, texts_.languageCode());
    const std::optional<QString> failure = co_await writing;
    // The pointer is tested first, since isVisible may not be called on a destroyed wizard. A
    // dialog closed meanwhile keeps the result it closed with, and a late success does not accept
    // it.
    if (!self || !isVisible()) co_return;
    if (!failure) {
        accept();
        co_return;
    }
    // On failure the dialog stays open with the user's draft intact, and clearing the busy flag
    // before the redraw makes another attempt possible.
    draft_.errorKey = failure;
    draft_.isSubmitting = false;
    render();
}

QCoro::Task<bool> DocumentStudioTableBindingWizard::show(QWidget* context, DocumentDataBindingController& controller,
                                                         std::optional<documents::DocumentStudioReportBinding> existingBinding,
                                                         std::optional<QString> initialQueryRef) {
    // A null context gives a dialog without a parent; otherwise the parent is the context's
    // top-level window.
    auto* wizard = new DocumentStudioTableBindingWizard(PlatformDocumentStudioLocalizations::current(), controller,
                                                        std::move(existingBinding), std::move(initialQueryRef),
                                                        context ? context->window() : nullptr);
    const int result = co_await design::openDialog(wizard);
    // Cancel goes through reject and gives false; a successful submit accepts the dialog and gives
    // true.
    co_return result == QDialog::Accepted;
}

}  // namespace nuvra::reporting

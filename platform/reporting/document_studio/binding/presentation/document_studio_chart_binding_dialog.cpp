/*
 * Puts a chart form beside a live preview and writes the chosen chart through a form controller
 * that holds the choice. Widget handlers pass each choice to that controller; its changed signal
 * brings control back to render(), which reads the whole state again and hands it to the dropdown,
 * the sections and the preview. Window resizes run through followWindowWidth(), which swaps the
 * layout when the breakpoint is crossed and then renders as well. Closing or destroying the dialog
 * runs dispose(), after which rendering and layout changes stop. show() wraps all this in an
 * awaitable call with a yes or no result.
 */
#include "platform/reporting/document_studio/binding/presentation/document_studio_chart_binding_dialog.h"

#include "platform/common/async.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/dialogs/dialog_task.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/label_style.h"
#include "platform/reporting/document_studio/binding/authoring/document_data_binding_controller.h"
#include "platform/reporting/document_studio/binding/authoring/document_studio_chart_binding_controller.h"
#include "platform/reporting/document_studio/binding/presentation/binding_dialog_parts.h"
#include "platform/reporting/document_studio/binding/presentation/document_studio_chart_fields_section.h"
#include "platform/reporting/document_studio/binding/presentation/document_studio_chart_options_section.h"
#include "platform/reporting/document_studio/binding/presentation/document_studio_chart_preview_panel.h"
#include "platform/reporting/document_studio/binding/presentation/document_studio_chart_type_gallery.h"
#include "platform/reporting/document_studio/binding/presentation/studio_dialog_direction.h"
#include "platform/reporting/presentation/reporting_widget_parts.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

namespace nuvra::reporting {

using design::NuvraButton;
using design::NuvraButtonVariant;
using design::NuvraDropdown;

// The bound is inclusive: 1100 gives two panes, 1099 a single column.
bool chartDialogIsWide(int windowWidth) { return windowWidth >= kChartDialogTwoPaneWidth; }

// Builds every widget before the first connection to the form and the first render(), because
// render() touches all of them. editing_ is read in the initialiser list, before existingBinding
// is moved into the form controller.
DocumentStudioChartBindingDialog::DocumentStudioChartBindingDialog(
    const PlatformDocumentStudioLocalizations& texts, DocumentDataBindingController& controller,
    std::optional<documents::DocumentStudioReportBinding> existingBinding, std::optional<QString> initialQueryRef, Clock& clock,
    QWidget* parent)
    : QDialog(parent), texts_(texts), controller_(&controller), editing_(existingBinding.has_value()) {
    setObjectName(QStringLiteral("document-studio-chart-dialog"));
    applyStudioDirection(this, texts_);
    setWindowTitle(texts_.text(editing_ ? QStringLiteral("chart_edit_title") : QStringLiteral("chart_insert_title")));
    form_ = new DocumentStudioChartBindingController(controller, std::move(existingBinding), std::move(initialQueryRef), this);

    // Has no parent yet; applyLayout() at the end of the constructor places it in a scroll area or
    // in the column, which then owns it.
    formPane_ = new QWidget;
    auto* rows = new QVBoxLayout(formPane_);
    rows->addWidget(makeMutedText(texts_.text(QStringLiteral("chart_insert_description"))));
    query_ = addQueryDropdown(rows, QStringLiteral("chart-query"));
    alias_ = addLabelledField(rows, texts_.text(QStringLiteral("dataset_alias")), form_->sourceAliasController().text,
                              QStringLiteral("chart-dataset-alias"));
    label_ = addLabelledField(rows, texts_.text(QStringLiteral("display_label")), form_->labelController().text,
                              QStringLiteral("chart-display-label"));
    label_->setPlaceholderText(texts_.text(QStringLiteral("chart_default_label")));
    // Typing reaches the form's texts; the draft takes them at the next rebuild.
    connect(alias_, &QLineEdit::textEdited, this, [this](const QString& text) { form_->sourceAliasController().text = text; });
    // textEdited fires for the user's own edits and not for setText(), so text set from code stays
    // in the field and does not reach the form.
    connect(label_, &QLineEdit::textEdited, this, [this](const QString& text) { form_->labelController().text = text; });
    rows->addWidget(makeBoldLabel(texts_.text(QStringLiteral("chart_type"))));
    gallery_ = new DocumentStudioChartTypeGallery(texts_);
    rows->addWidget(gallery_);
    fields_ = new DocumentStudioChartFieldsSection(texts_);
    rows->addWidget(fields_);
    options_ = new DocumentStudioChartOptionsSection(texts_);
    rows->addWidget(options_);
    noQueries_ = makeMutedText(texts_.text(QStringLiteral("chart_no_compatible_queries")));
    noQueries_->setObjectName(QStringLiteral("chart-no-queries"));
    rows->addWidget(noQueries_);
    error_ = makeErrorText();
    error_->setObjectName(QStringLiteral("chart-error"));
    rows->addWidget(error_);
    rows->addStretch();

    // Starts from whatever draft the form can build at this point; later drafts come from
    // render(). The clock passed in does the debounce timing, so tests can move time by hand.
    preview_ = new DocumentStudioChartPreviewPanel(
        texts_, controller, form_->buildDraft(texts_.text(QStringLiteral("chart_default_label")), texts_.languageCode()),
        kPreviewDebounce, clock);
    formScroll_ = makePlainScroll();
    previewScroll_ = makePlainScroll();
    // The preview keeps 400 pixels and has stretch 0, so extra width goes to the form, which has
    // stretch 1.
    previewScroll_->setFixedWidth(400);
    twoPane_ = new QWidget;
    auto* sideBySide = design::flushRow(twoPane_);
    sideBySide->addWidget(formScroll_, 1);
    sideBySide->addWidget(previewScroll_, 0);
    columnScroll_ = makePlainScroll();
    column_ = new QWidget;
    // Gives column_ the vertical layout that applyLayout() fetches and casts.
    design::flushColumn(column_);
    columnScroll_->setWidget(column_);

    auto* outer = new QVBoxLayout(this);
    QLabel* title = makeBoldLabel(windowTitle());
    title->setObjectName(QStringLiteral("chart-dialog-title"));
    outer->addWidget(title);
    // Both containers sit in the outer layout with the same stretch. applyLayout() hides one of
    // them, and a hidden widget takes no space, so the other fills the area.
    outer->addWidget(twoPane_, 1);
    outer->addWidget(columnScroll_, 1);
    cancel_ = new NuvraButton({.label = texts_.text(QStringLiteral("btn_cancel")), .variant = NuvraButtonVariant::text});
    cancel_->setObjectName(QStringLiteral("chart-cancel"));
    submit_ =
        new NuvraButton({.label = texts_.text(editing_ ? QStringLiteral("btn_save_changes") : QStringLiteral("btn_insert_chart")),
                         .variant = NuvraButtonVariant::primary,
                         .icon = QStringLiteral("insert_chart")});
    submit_->setObjectName(QStringLiteral("chart-submit"));
    outer->addLayout(makeTrailingRow({cancel_, submit_}));

    connect(form_, &DocumentStudioChartBindingController::changed, this, &DocumentStudioChartBindingDialog::render);
    // finished is emitted on accept and on reject alike, so one connection covers both ways of
    // closing.
    connect(this, &QDialog::finished, this, &DocumentStudioChartBindingDialog::dispose);
    // The window's resize events are not delivered to the dialog, so a filter has to watch for
    // them. Qt drops the filter by itself when the dialog is destroyed.
    if (parentWidget()) parentWidget()->window()->installEventFilter(this);
    // Must be set before applyLayout(): followWindowWidth() compares against it to decide whether
    // the layout has to change.
    wide_ = chartDialogIsWide(windowWidth());
    applyLayout(wide_);
    render();
}

// Covers a dialog deleted without having been closed; after a normal close the call returns at
// once.
DocumentStudioChartBindingDialog::~DocumentStudioChartBindingDialog() { dispose(); }

// Raises the flag first, so that render() and followWindowWidth() turn back from here on. The form
// is disconnected before its own dispose(), so a change signalled during that call cannot reach
// render().
void DocumentStudioChartBindingDialog::dispose() {
    if (disposed_) return;
    disposed_ = true;
    disconnect(form_, nullptr, this, nullptr);
    form_->dispose();
}

// Measures the top-level window around the parent, not the parent widget itself, which may be a
// narrow panel. Without a parent the dialog measures itself.
int DocumentStudioChartBindingDialog::windowWidth() const {
    const QWidget* host = parentWidget() ? parentWidget()->window() : this;
    return host->width();
}

void DocumentStudioChartBindingDialog::applyLayout(bool wide) {
    // The same widgets move between the two layouts, so typed text and scroll positions survive.
    for (QScrollArea* scroll : {formScroll_, previewScroll_}) {
        // takeWidget() gives the pane back without deleting it. On the first call, and when coming
        // from the single column, the scroll areas are empty and this is skipped.
        if (scroll->widget()) scroll->takeWidget();
    }
    auto* stacked = static_cast<QVBoxLayout*>(column_->layout());
    // removeWidget() detaches from the layout without deleting, and does nothing for a widget the
    // layout does not hold, so the same steps serve both directions and the first call.
    stacked->removeWidget(preview_);
    stacked->removeWidget(formPane_);
    if (wide) {
        formScroll_->setWidget(formPane_);
        previewScroll_->setWidget(preview_);
    } else {
        // Order matters here: the preview is added first and so stands above the form.
        stacked->addWidget(preview_);
        stacked->addWidget(formPane_);
    }
    twoPane_->setVisible(wide);
    columnScroll_->setVisible(!wide);
    // The limit has to change before the size, since resize() is clamped to the maximum. Going
    // from narrow to wide, a resize to 1108 by 790 under the old limit of 688 would stop at 688.
    setMaximumSize(wide ? 1060 + 48 : 640 + 48, 650 + 140);
    resize(wide ? 1060 + 48 : 640 + 48, 650 + 140);
}

// Swaps the layout only when the width crosses the breakpoint, but renders each time. wide_ is
// stored before applyLayout() because the resize in there can come back through resizeEvent();
// that inner call then finds nothing to swap and the recursion ends.
void DocumentStudioChartBindingDialog::followWindowWidth() {
    if (disposed_) return;
    const bool wide = chartDialogIsWide(windowWidth());
    if (wide != wide_) {
        wide_ = wide;
        applyLayout(wide);
    }
    render();
}

void DocumentStudioChartBindingDialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    followWindowWidth();
}

// Merely observes the window: the event goes on to the base class, so the window still handles its
// own resize.
bool DocumentStudioChartBindingDialog::eventFilter(QObject* watched, QEvent* event) {
    // The layout follows the window the dialog stands over.
    if (event->type() == QEvent::Resize && parentWidget() && watched == parentWidget()->window()) followWindowWidth();
    return QDialog::eventFilter(watched, event);
}

// Safe to repeat, as it derives everything from the form. alias_ and label_ get only their enabled
// state here, so a render does not overwrite what is being typed.
void DocumentStudioChartBindingDialog::render() {
    if (disposed_) return;
    const bool busy = form_->isSubmitting();
    const QString language = texts_.languageCode();
    const QList<StatisticalSavedQuerySource> sources = form_->compatibleSources();
    {
        NuvraDropdown<QString>::Params params;
        params.label = texts_.text(QStringLiteral("query_label"));
        for (const StatisticalSavedQuerySource& source : sources) {
            params.options.push_back({source.savedQueryRef, savedQueryName(source, language)});
            // If the form's query is not among the compatible sources, no option matches and the
            // value stays at its default.
            if (source.savedQueryRef == form_->queryRef()) params.value = source.savedQueryRef;
        }
        // Without a handler the dropdown offers no change. That holds during a submit and for the
        // whole edit of an existing binding, whose query stays fixed.
        if (!busy && !editing_) params.onChanged = [this](const QString& ref) { form_->setQueryRef(ref); };
        query_->setParams(std::move(params));
    }
    alias_->setEnabled(!busy);
    label_->setEnabled(!busy);
    gallery_->setParams(form_->chartType(), !busy, [this](const QString& type) { form_->setChartType(type); });

    ChartFieldsParams fields;
    fields.fields = form_->fields();
    fields.dimensionField = form_->dimensionField();
    fields.selectedMeasures = form_->selectedMeasures();
    fields.aggregations = form_->measureAggregations();
    fields.chartType = form_->chartType();
    fields.enabled = !busy;
    fields.onDimensionChosen = [this](const QString& code) { form_->setDimensionField(code); };
    fields.onMeasureToggled = [this](const QString& code, bool on) { form_->toggleMeasure(code, on); };
    fields.onAggregationChosen = [this](const QString& code, const QString& value) { form_->setMeasureAggregation(code, value); };
    fields_->setParams(std::move(fields));

    ChartOptionsParams options;
    DocumentStudioChartBindingController& f = *form_;
    options.chartType = f.chartType();
    options.enabled = !busy;
    // These are addresses of the form's own text objects, not copies, so typed text can land in
    // the form without a setter call. They stay valid as long as form_ does.
    options.subtitle = &f.subtitleController();
    options.xAxisTitle = &f.xAxisTitleController();
    options.yAxisTitle = &f.yAxisTitleController();
    options.palette = &f.paletteController();
    options.showLegend = f.showLegend();
    options.legendPosition = f.legendPosition();
    options.showLabels = f.showLabels();
    options.showGrid = f.showGrid();
    options.labelRotation = f.labelRotation();
    options.sortingDirection = f.sortingDirection();
    options.topN = f.topN();
    options.lineSmooth = f.lineSmooth();
    options.barRadius = f.barRadius();
    options.fontSize = f.fontSize();
    options.setShowLegend = [this](bool on) { form_->setShowLegend(on); };
    options.setShowLabels = [this](bool on) { form_->setShowLabels(on); };
    options.setShowGrid = [this](bool on) { form_->setShowGrid(on); };
    options.setLineSmooth = [this](bool on) { form_->setLineSmooth(on); };
    options.setLegendPosition = [this](const QString& value) { form_->setLegendPosition(value); };
    options.setLabelRotation = [this](const QString& value) { form_->setLabelRotation(value); };
    options.setSortingDirection = [this](const QString& value) { form_->setSortingDirection(value); };
    options.setTopN = [this](std::optional<int> n) { form_->setTopN(n); };
    options.setBarRadius = [this](double radius) { form_->setBarRadius(radius); };
    options.setFontSize = [this](int size) { form_->setFontSize(size); };
    options_->setParams(std::move(options));

    noQueries_->setVisible(sources.isEmpty());
    const std::optional<QString>& errorKey = form_->errorKey();
    // The form reports a localization key, not a sentence; it becomes text here, in the dialog's
    // language.
    error_->setText(errorKey ? texts_.text(*errorKey) : QString());
    error_->setVisible(errorKey.has_value());

    // Cancel goes through reject() and so through finished to dispose(). The submit coroutine is
    // started detached, since a click handler cannot await it.
    setDialogActions(
        cancel_, submit_, busy, [this] { reject(); }, [this] { fireAndForget(handleSubmit(), QStringLiteral("chart submit")); });

    // The type is passed on its own so that the preview's glyph changes at once, while the draft
    // waits for the debounce. Sending an unchanged draft again, as after a resize, causes no new
    // drawing.
    preview_->setChartType(form_->chartType());
    preview_->setDraft(form_->buildDraft(texts_.text(QStringLiteral("chart_default_label")), language));
}

// The dialog may be cancelled or deleted while the write is under way. self turns null on deletion
// and is tested before isVisible() touches the object; a dialog already closed is hidden and keeps
// its rejected result. When submit() yields false the dialog stays open.
QCoro::Task<> DocumentStudioChartBindingDialog::handleSubmit() {
    QPointer<DocumentStudioChartBindingDialog> self = this;
    auto submitting = form_->submit(texts_.text(QStringLiteral("chart_default_label")), texts_.languageCode());
    const bool written = co_await submitting;
    if (written && self && isVisible()) accept();
}

// The new dialog's parent is the context's top-level window, whose width then decides the layout.
// controller is held by reference, so it must outlive the awaited dialog.
QCoro::Task<bool> DocumentStudioChartBindingDialog::show(QWidget* context, DocumentDataBindingController& controller,
                                                         std::optional<documents::DocumentStudioReportBinding> existingBinding,
                                                         std::optional<QString> initialQueryRef, Clock* clock) {
    auto* dialog = new DocumentStudioChartBindingDialog(
        PlatformDocumentStudioLocalizations::current(), controller, std::move(existingBinding), std::move(initialQueryRef),
        clock ? *clock : SystemClock::instance(), context ? context->window() : nullptr);
    const int result = co_await design::openDialog(dialog);
    co_return result == QDialog::Accepted;
}

}  // namespace nuvra::reporting

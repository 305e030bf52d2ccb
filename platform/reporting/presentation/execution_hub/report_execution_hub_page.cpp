/*
 * Draws the report hub from one controller's state: a searchable list of reports beside the chosen
 * report's details, parameters and results. The widgets are built once in the constructor; after
 * that every controller change runs render(), which copies the state into them. User actions go
 * the other way, to the controller, and their effect on reports, period and results comes back
 * through its changed signal. Actions that wait for a dialog, a download or the repository are
 * coroutines that hold a QPointer to the page and check it before touching the page again.
 */
#include "platform/reporting/presentation/execution_hub/report_execution_hub_page.h"

#include "platform/common/async.h"
#include "platform/common/error_text.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/cards/nuvra_empty_state.h"
#include "platform/design_system/components/details/nuvra_date_dialog.h"
#include "platform/design_system/components/dialogs/dialog_task.h"
#include "platform/design_system/components/dialogs/nuvra_confirmation_dialog.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/feedback/nuvra_spinner.h"
#include "platform/design_system/support/clear_layout.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/icons.h"
#include "platform/design_system/support/label_style.h"
#include "platform/external/platform_file_viewer.h"
#include "platform/localization/localization_extension.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/reporting/document_studio/binding/presentation/document_studio_save_dialog.h"
#include "platform/reporting/presentation/execution_hub/report_execution_hub_rules.h"
#include "platform/reporting/presentation/execution_hub/report_projection_cards.h"
#include "platform/reporting/presentation/execution_hub/runnable_report_cards.h"
#include "platform/reporting/presentation/pane_divider.h"
#include "platform/reporting/presentation/raised_card_parts.h"
#include "platform/reporting/presentation/reporting_widget_parts.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace nuvra::reporting {

namespace rules = ReportExecutionHubRules;
using design::NuvraButton;
using design::NuvraButtonParams;
using design::NuvraButtonVariant;

namespace {

// Looks a key up in the translation scope shared by the hub's own texts; error codes from the
// controller pass through here too, so each code must also be a key in that scope.
QString hubText(const QString& key) { return nuvra::tr(key, {}, u"platform.reporting.query_management"); }

// The language of the user interface. It is separate from the state's language, which is the one
// chosen for the report in the combo box.
QString displayLanguage() { return PlatformLocalizationEngine::currentLanguage(); }

// The MIME type of .docx files, handed over with the bytes when a generated document is
// downloaded.
const QString kDocxType = QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.document");

// Creates a button with a name but no label or handler. It stays blank until a render gives it its
// parameters, so a button added here also needs a line in render() or renderDetail().
NuvraButton* hubButton(const QString& objectName, QWidget* parent) {
    auto* button = new NuvraButton({}, parent);
    button->setObjectName(objectName);
    return button;
}

// Label, icon and variant every render (the language may have changed);
// no handler disables the button.
void setHubButton(NuvraButton* button, const QString& labelKey, const QString& icon, NuvraButtonVariant variant,
                  std::function<void()> onPressed, bool loading = false, const QString& suffix = {}) {
    // The parameters are built from scratch and replace the previous set, so whatever a caller
    // leaves out returns to its default; a loading flag from an earlier render cannot linger.
    NuvraButtonParams params;
    params.label = hubText(labelKey) + suffix;
    params.icon = icon;
    params.variant = variant;
    params.onPressed = std::move(onPressed);
    params.isLoading = loading;
    button->setParams(std::move(params));
}

// A row of `items` that wraps when the pane is narrow; they move into it.
QWidget* wrappingRow(std::initializer_list<QWidget*> items, QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* flow = new design::FlowLayout(row);
    flow->setContentsMargins(0, 0, 0, 0);
    for (QWidget* item : items) flow->addWidget(item);
    return row;
}

// A wrapped line in the placeholder colour.
QLabel* mutedLine(const QString& text, QWidget* parent) {
    QLabel* label = design::makePlainLabel(text, parent);
    label->setWordWrap(true);
    // A palette role is used instead of a fixed colour, so the line follows the palette of its
    // surroundings.
    label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

// The raised card of a detail section around `content`.
design::NuvraCard* sectionCard(QWidget* content, const QString& objectName, QWidget* parent) {
    auto* card = new design::NuvraCard(content, {.style = {.variant = design::NuvraCardVariant::raised}}, parent);
    card->setObjectName(objectName);
    return card;
}

// The day chosen in a date dialog over `days`; none when it was dismissed or
// its page went meanwhile.
QCoro::Task<std::optional<QDate>> pickDay(rules::PickerDays days, QString objectName, QWidget* page) {
    // The event loop keeps running while the dialog is open, so the page, and the dialog that is
    // its child, can both be destroyed before the wait ends. The guards turn null in that case.
    QPointer<QWidget> self(page);
    // The fourth argument is true only when the interface language is Arabic.
    QPointer<design::NuvraDateDialog> dialog =
        new design::NuvraDateDialog(days.initial, days.first, days.last, displayLanguage() == QLatin1String("ar"), page);
    dialog->setObjectName(objectName);
    auto opened = design::openDialog(dialog);
    const int code = co_await std::move(opened);
    // The result code alone is not enough: the dialog must still exist because its date is read
    // next, and the page must exist because the caller goes on to use it.
    if (code != QDialog::Accepted || !dialog || !self) co_return std::nullopt;
    co_return dialog->selectedDate();
}

// Places a widget in the middle of a new host, which becomes its parent, so the child may be
// passed in without one. Callers get the host back, and the object names they set belong to it and
// not to the child.
QWidget* centred(QWidget* child, QWidget* parent) {
    auto* host = new QWidget(parent);
    auto* column = new QVBoxLayout(host);
    column->addWidget(child, 0, Qt::AlignCenter);
    child->setParent(host);
    return host;
}

}  // namespace

// Builds the whole widget tree before listening to the controller. The controller is a child of
// the page and starts loading as soon as it is created, so its state may already have moved on by
// the time the widgets are ready.
ReportExecutionHubPage::ReportExecutionHubPage(ReportExecutionHubInputs inputs, QWidget* parent)
    : QWidget(parent), inputs_(std::move(inputs)) {
    setObjectName(QStringLiteral("report-execution-hub"));
    const auto repository = repositoryOrDefault(inputs_.repository);
    controller_ = new ReportExecutionHubController(inputs_.tenantId, inputs_.facilityId, repository,
                                                   inputs_.clock ? *inputs_.clock : SystemClock::instance(), this);
    const design::ControlTheme theme = design::controlThemeFor(this);
    auto* column = new QVBoxLayout(this);

    auto* toolbar = new QHBoxLayout;
    auto* mark = new design::IconView(this);
    mark->setIcon(QStringLiteral("assessment"), 24, theme.primary);
    toolbar->addWidget(mark);
    QLabel* title = design::makePlainLabel(hubText(QStringLiteral("report_hub_title")), this);
    title->setObjectName(QStringLiteral("report-hub-title"));
    QFont heading = title->font();
    design::scaleFontSize(heading, 1.4);
    title->setFont(heading);
    toolbar->addWidget(title);
    search_ = new QLineEdit(this);
    search_->setObjectName(QStringLiteral("report-hub-search"));
    search_->setPlaceholderText(hubText(QStringLiteral("report_hub_search")));
    search_->addAction(design::themedIcon(QStringLiteral("search"), 18, theme.textSecondary), QLineEdit::LeadingPosition);
    // textEdited is emitted for typing and not for setText(), so a render that writes the search
    // text back does not start another search.
    connect(search_, &QLineEdit::textEdited, this, [this](const QString& text) { controller_->setSearch(text); });
    toolbar->addWidget(search_, 1);
    refresh_ = hubButton(QStringLiteral("report-hub-refresh"), this);
    toolbar->addWidget(refresh_);
    column->addLayout(toolbar);

    banner_ = makeErrorBanner(QStringLiteral("report-hub-error"), bannerText_, this);
    column->addWidget(banner_);

    body_ = new QStackedWidget(this);
    loadingView_ = centred(new design::NuvraSpinner(32), body_);
    loadingView_->setObjectName(QStringLiteral("report-hub-loading"));
    const QString emptyTitle = hubText(QStringLiteral("report_hub_empty"));
    const QString emptyMessage = hubText(QStringLiteral("report_hub_empty_desc"));
    emptyView_ =
        new design::NuvraEmptyState({.title = emptyTitle, .message = emptyMessage, .icon = QStringLiteral("assessment")}, body_);
    emptyView_->setObjectName(QStringLiteral("report-hub-empty"));

    contentView_ = new QWidget(body_);
    auto* panes = design::flushRow(contentView_, 0);
    listPane_ = new QStackedWidget(contentView_);
    list_ = new RunnableReportCardList(listPane_);
    connect(list_->delegate(), &RunnableReportCardDelegate::hitAreaTriggered, this, [this](int row, const QString&) {
        // The row comes from the view and is checked against the list as it is now. selectReport()
        // takes the summary by value, so the running coroutine keeps its own copy when a later
        // render replaces the cards.
        const auto& reports = list_->cards()->reports();
        if (row >= 0 && row < reports.size()) fireAndForget(controller_->selectReport(reports[row]));
    });
    const QString noMatchTitle = hubText(QStringLiteral("report_hub_no_matches"));
    const QString noMatchMessage = hubText(QStringLiteral("report_hub_no_matches_desc"));
    noMatches_ = new design::NuvraEmptyState(
        {.title = noMatchTitle, .message = noMatchMessage, .icon = QStringLiteral("search_off")}, listPane_);
    noMatches_->setObjectName(QStringLiteral("report-hub-no-matches"));
    listPane_->addWidget(list_);
    listPane_->addWidget(noMatches_);
    panes->addWidget(listPane_);
    divider_ = makePaneDivider(theme.border, contentView_);
    panes->addWidget(divider_);
    detailPane_ = new QStackedWidget(contentView_);
    detailPane_->setObjectName(QStringLiteral("report-hub-detail"));
    detailLoading_ = centred(new design::NuvraSpinner(28), detailPane_);
    detailLoading_->setObjectName(QStringLiteral("report-hub-detail-loading"));
    // Has no parent yet; centred() gives it one on the next line.
    QLabel* prompt = design::makePlainLabel(hubText(QStringLiteral("report_hub_select_report")));
    selectPrompt_ = centred(prompt, detailPane_);
    selectPrompt_->setObjectName(QStringLiteral("report-hub-select-report"));
    auto* scroll = design::makeFlatScrollArea(detailPane_, QStringLiteral("report-hub-detail-body"));
    auto* detailBody = new QWidget;
    // The body gets its layout before it is handed to the scroll area, because QScrollArea needs
    // the layout in place when setWidget() is called. setWidget() also takes ownership of the
    // body.
    buildDetail(detailBody);
    scroll->setWidget(detailBody);
    detailScroll_ = scroll;
    // The three pages of the detail pane: waiting, nothing chosen, and the report itself.
    // renderDetail() picks one of them.
    for (QWidget* page : {detailLoading_, selectPrompt_, detailScroll_}) detailPane_->addWidget(page);
    panes->addWidget(detailPane_, 1);
    for (QWidget* view : {loadingView_, emptyView_, contentView_}) body_->addWidget(view);
    column->addWidget(body_, 1);

    // Connected last, since render() uses nearly every widget made above and would meet null
    // pointers if a change arrived sooner.
    connect(controller_, &ReportExecutionHubController::changed, this, &ReportExecutionHubPage::render);
    // Draws whatever state the controller has reached by now; changes made before the connection
    // were not seen by the page.
    render();
}

// The controller is a child object and is deleted only later, by the QObject base, when this
// class's members are already gone. Disposing of it first stops late answers from changing state
// and signalling a page that is half destroyed.
ReportExecutionHubPage::~ReportExecutionHubPage() { controller_->dispose(); }

// Creates the detail widgets once, mostly empty; renderDetail() fills them for each report. It
// must run before the first render.
void ReportExecutionHubPage::buildDetail(QWidget* host) {
    auto* column = new QVBoxLayout(host);
    column->setSpacing(12);
    auto* header = new QHBoxLayout;
    back_ = hubButton(QStringLiteral("report-hub-back"), host);
    header->addWidget(back_);
    name_ = design::makePlainLabel({}, host);
    name_->setObjectName(QStringLiteral("report-hub-detail-name"));
    name_->setWordWrap(true);
    QFont headline = name_->font();
    design::scaleFontSize(headline, 1.6);
    name_->setFont(headline);
    header->addWidget(name_, 1);
    column->addLayout(header);
    description_ = mutedLine({}, host);
    description_->setObjectName(QStringLiteral("report-hub-detail-description"));
    column->addWidget(description_);

    boundQuery_ = hubButton(QStringLiteral("report-hub-bound-query"), host);
    studio_ = hubButton(QStringLiteral("report-hub-open-studio"), host);
    rename_ = hubButton(QStringLiteral("report-hub-rename"), host);
    delete_ = hubButton(QStringLiteral("report-hub-delete"), host);
    column->addWidget(wrappingRow({boundQuery_, studio_, rename_, delete_}, host));

    auto* parameters = new QWidget;
    auto* parameterColumn = design::flushColumn(parameters);
    parameterColumn->addWidget(makeBoldLabel(hubText(QStringLiteral("report_hub_parameters")), parameters));
    parameterColumn->addWidget(mutedLine(hubText(QStringLiteral("report_hub_parameters_hint")), parameters));
    from_ = hubButton(QStringLiteral("report-hub-from"), parameters);
    to_ = hubButton(QStringLiteral("report-hub-to"), parameters);
    language_ = new QComboBox(parameters);
    language_->setObjectName(QStringLiteral("report-hub-language"));
    // activated fires when the user picks an entry, not when code sets the index, so
    // renderDetail() can select the current language without calling back here. The item data
    // carries the language code; the visible text is only its upper-case form.
    connect(language_, &QComboBox::activated, this, [this](int index) {
        if (index >= 0) controller_->setLanguage(language_->itemData(index).toString());
    });
    parameterColumn->addWidget(wrappingRow({from_, to_, language_}, parameters));
    parameterCard_ = sectionCard(parameters, QStringLiteral("report-hub-parameters"), host);
    column->addWidget(parameterCard_);

    auto* run = new QHBoxLayout;
    preview_ = hubButton(QStringLiteral("report-hub-preview"), host);
    generate_ = hubButton(QStringLiteral("report-hub-generate"), host);
    // Both buttons have the same stretch and share the row equally. When preview is hidden for a
    // report without bound queries, generate takes the full width.
    run->addWidget(preview_, 1);
    run->addWidget(generate_, 1);
    column->addLayout(run);

    auto* generated = new QWidget;
    auto* generatedColumn = design::flushColumn(generated);
    auto* generatedTitleRow = new QHBoxLayout;
    auto* check = new design::IconView(generated);
    check->setIcon(QStringLiteral("check_circle"), 22, design::controlThemeFor(this).success);
    generatedTitleRow->addWidget(check);
    generatedTitleRow->addWidget(makeBoldLabel(hubText(QStringLiteral("report_hub_generated")), generated), 1);
    generatedColumn->addLayout(generatedTitleRow);
    generatedSubtitle_ = design::makePlainLabel({}, generated);
    generatedSubtitle_->setObjectName(QStringLiteral("report-hub-generated-subtitle"));
    generatedColumn->addWidget(generatedSubtitle_);
    openPdf_ = hubButton(QStringLiteral("report-hub-open-pdf"), generated);
    downloadDocx_ = hubButton(QStringLiteral("report-hub-download-docx"), generated);
    generatedColumn->addWidget(wrappingRow({openPdf_, downloadDocx_}, generated));
    generatedCard_ = sectionCard(generated, QStringLiteral("report-hub-generated"), host);
    column->addWidget(generatedCard_);

    previewHeading_ = makeBoldLabel(hubText(QStringLiteral("report_hub_preview_results")), host);
    previewHeading_->setObjectName(QStringLiteral("report-hub-preview-results"));
    column->addWidget(previewHeading_);
    // A layout that holds nothing but the preview cards, so renderProjections() can empty it
    // without removing the heading or anything else in the column.
    projections_ = new QVBoxLayout;
    projections_->setSpacing(8);
    column->addLayout(projections_);
    // Takes up the spare height, which keeps the sections together at the top when the report has
    // little to show.
    column->addStretch(1);
}

QWidget* ReportExecutionHubPage::shownBody() const { return body_->currentWidget(); }

QWidget* ReportExecutionHubPage::shownDetail() const { return detailPane_->currentWidget(); }

// isHidden() reads the pane's own flag, which applyWidths() sets. isVisible() would also be false
// whenever the page or one of its parents is not on screen, whatever the layout had decided.
bool ReportExecutionHubPage::listShown() const { return shownBody() == contentView_ && !listPane_->isHidden(); }

bool ReportExecutionHubPage::detailShown() const { return shownBody() == contentView_ && !detailPane_->isHidden(); }

// Brings every widget in line with the controller's state. It runs on each change, so it has to
// give the same result when repeated and must not disturb what the user is typing or choosing.
void ReportExecutionHubPage::render() {
    const ReportExecutionHubState& state = controller_->state();
    // Written only when the texts differ, because setText() moves the cursor to the end and would
    // do so after every keystroke. The blocker keeps the edit's signals quiet while the state's
    // text goes in.
    if (search_->text() != state.search) {
        const QSignalBlocker blocker(search_);
        search_->setText(state.search);
    }
    NuvraButtonParams refresh;
    refresh.icon = QStringLiteral("refresh");
    refresh.isIconOnly = true;
    refresh.variant = NuvraButtonVariant::text;
    refresh.tooltip = hubText(QStringLiteral("btn_retry"));
    // Without a handler the button is disabled, so a second load cannot be started from here while
    // one is running.
    if (!state.loading) refresh.onPressed = [this] { fireAndForget(controller_->load()); };
    refresh_->setParams(std::move(refresh));

    banner_->setVisible(state.errorCode.has_value());
    // The state carries an error as a translation key, not as finished text.
    if (state.errorCode) bannerText_->setText(hubText(*state.errorCode));

    // Loading comes first and covers reports kept from an earlier load. The empty view then looks
    // at the full list, not the filtered one: with five reports and a search that matches none,
    // the content view stays and only the list pane switches to its no-matches message.
    if (state.loading) {
        body_->setCurrentWidget(loadingView_);
    } else if (state.reports.isEmpty()) {
        body_->setCurrentWidget(emptyView_);
    } else {
        body_->setCurrentWidget(contentView_);
    }
    const QList<RunnableReportSummary> visible = state.visibleReports();
    list_->cards()->setReports(visible, displayLanguage());
    listPane_->setCurrentWidget(visible.isEmpty() ? noMatches_ : static_cast<QWidget*>(list_));
    // Has to come before applyWidths(), which has the last word on whether the back button and the
    // panes are visible.
    renderDetail(state);
    applyWidths();
}

// Fills the detail pane. The two early returns leave old texts in the report widgets, which does
// no harm because another page of the stack covers them and the next report overwrites them.
void ReportExecutionHubPage::renderDetail(const ReportExecutionHubState& state) {
    if (state.loadingDetail) {
        detailPane_->setCurrentWidget(detailLoading_);
        return;
    }
    if (!state.detail) {
        detailPane_->setCurrentWidget(selectPrompt_);
        return;
    }
    detailPane_->setCurrentWidget(detailScroll_);
    const RunnableReportDetail& detail = *state.detail;
    const QString language = displayLanguage();
    // Decides which parts apply. A report with no bound query has no period or language to set,
    // nothing to preview and no query to open, so the query button, the parameter card and the
    // preview button are hidden while generate stays.
    const bool bound = rules::boundQueryCount(detail.boundQueryCount) > 0;
    NuvraButtonParams back;
    // Back points towards the start of the reading direction, so the arrow is swapped in
    // right-to-left layouts.
    back.icon = layoutDirection() == Qt::RightToLeft ? QStringLiteral("arrow_forward") : QStringLiteral("arrow_back");
    back.isIconOnly = true;
    back.variant = NuvraButtonVariant::text;
    back.onPressed = [this] { controller_->clearSelection(); };
    back_->setParams(std::move(back));
    name_->setText(detail.summary.localizedName(language));
    // Repeated on every render, since the layout direction can change while the page is open.
    for (QLabel* label : {name_, description_}) design::alignToStartEdge(label, this);
    const QString description = detail.summary.localizedDescription(language);
    description_->setText(description);
    description_->setVisible(!description.isEmpty());

    // Copied out of the state. The handlers below also capture the identifier by value, because
    // they outlive this render while the state they came from may be replaced.
    const RunnableReportSummary summary = detail.summary;
    setHubButton(boundQuery_, QStringLiteral("data_hub_view_bound_query"), QStringLiteral("manage_search"),
                 NuvraButtonVariant::text, [this, uuid = summary.reportUuid] {
                     if (inputs_.onNavigateToQuery) inputs_.onNavigateToQuery(uuid);
                 });
    boundQuery_->setVisible(bound);
    setHubButton(studio_, QStringLiteral("report_hub_open_studio"), QStringLiteral("edit"), NuvraButtonVariant::outlined,
                 [this, uuid = summary.reportUuid] {
                     if (inputs_.onOpenStudio) inputs_.onOpenStudio(uuid);
                 });
    setHubButton(rename_, QStringLiteral("report_hub_rename"), QStringLiteral("drive_file_rename_outline"),
                 NuvraButtonVariant::outlined, [this] { fireAndForget(rename()); });
    setHubButton(delete_, QStringLiteral("report_hub_delete"), QStringLiteral("delete"), NuvraButtonVariant::outlined,
                 [this] { fireAndForget(remove()); });
    for (NuvraButton* button : {studio_, rename_, delete_}) button->setVisible(inputs_.canEditTemplates);

    parameterCard_->setVisible(bound);
    // The chosen day is part of the button's label, after a colon, so the label must be set again
    // whenever the period changes.
    setHubButton(
        from_, QStringLiteral("report_hub_from"), QStringLiteral("calendar_today"), NuvraButtonVariant::outlined,
        [this] { fireAndForget(pickFrom()); }, false, QStringLiteral(": ") + rules::localDateText(state.dateFrom));
    setHubButton(
        to_, QStringLiteral("report_hub_to"), QStringLiteral("event"), NuvraButtonVariant::outlined,
        [this] { fireAndForget(pickTo()); }, false, QStringLiteral(": ") + rules::localDateText(state.dateTo));
    const QStringList choices = rules::languageChoices(detail.supportedLanguages, state.language);
    // Collects the codes the combo box holds now, to compare them with the wanted ones. A render
    // caused by something else then leaves the entries, and a popup that may be open, untouched.
    QStringList shown;
    for (int i = 0; i < language_->count(); ++i) shown << language_->itemData(i).toString();
    // Clearing, adding and selecting all change the current index; the blocker stays in force to
    // the end of this function and silences the signals for it.
    const QSignalBlocker blocker(language_);
    if (shown != choices) {
        language_->clear();
        // A code such as "en" is shown as "EN" but stored unchanged, and the stored form is what
        // goes to setLanguage().
        for (const QString& code : choices) language_->addItem(code.toUpper(), code);
    }
    // indexOf() gives -1 for a language that is not among the choices, which leaves the combo box
    // without a selection.
    language_->setCurrentIndex(int(choices.indexOf(state.language)));

    // Preview and generation exclude each other. While generating is set, preview gets an empty
    // handler and is disabled, and generate shows its loading state; while previewing is set it is
    // the other way round.
    const auto previewing = [this] { fireAndForget(controller_->preview()); };
    setHubButton(preview_, QStringLiteral("report_hub_preview"), QStringLiteral("visibility"), NuvraButtonVariant::outlined,
                 state.generating ? std::function<void()>() : previewing, state.previewing);
    preview_->setVisible(bound);
    const auto generating = [this] { fireAndForget(controller_->generate()); };
    setHubButton(generate_, QStringLiteral("report_hub_generate_pdf"), QStringLiteral("picture_as_pdf"),
                 NuvraButtonVariant::primary, state.previewing ? std::function<void()>() : generating, state.generating);

    // The card exists only for a finished generation, so it disappears again as soon as the state
    // no longer holds one.
    generatedCard_->setVisible(state.generation.has_value());
    if (state.generation) {
        generatedSubtitle_->setText(rules::generatedSubtitle(rules::boundQueryCount(detail.boundQueryCount),
                                                             state.generation->rowCount, state.generation->durationMs,
                                                             hubText(QStringLiteral("report_hub_rows"))));
    }
    setHubButton(openPdf_, QStringLiteral("report_hub_open_pdf"), QStringLiteral("picture_as_pdf"), NuvraButtonVariant::outlined,
                 [this] { fireAndForget(openGenerated(QStringLiteral("pdf"))); });
    setHubButton(downloadDocx_, QStringLiteral("report_hub_download_docx"), QStringLiteral("description"),
                 NuvraButtonVariant::outlined, [this] { fireAndForget(openGenerated(QStringLiteral("docx"))); });
    renderProjections(state);
}

// Rebuilds the preview cards only when the projections differ from those on screen. Renders also
// come from typing in the search field or resizing dates, and remaking the cards each time would
// be wasted work.
void ReportExecutionHubPage::renderProjections(const ReportExecutionHubState& state) {
    previewHeading_->setVisible(state.preview.has_value());
    // Two missing previews count as the same. If just one is missing, the first comparison fails
    // and the second is never evaluated, so neither optional is read while empty.
    const bool same = state.preview.has_value() == shownPreview_.has_value() &&
                      (!state.preview || sameProjections(*state.preview, *shownPreview_));
    if (same) return;
    design::clearLayout(projections_, design::TakenWidgets::deletedLater);
    // Stored before the return below, so that a removed preview is remembered as well. Otherwise
    // the next render would compare against cards that are already gone.
    shownPreview_ = state.preview;
    if (!state.preview) return;
    for (const ReportPreviewProjection& projection : state.preview->projections)
        projections_->addWidget(makeProjectionCard(projection, detailScroll_));
}

// Chooses between list and detail side by side and one pane at a time. It depends on both the
// width and the state, so it runs after a resize and at the end of every render.
void ReportExecutionHubPage::applyWidths() {
    // Falls back to the page's own width while the content view has none.
    const int width = contentView_->width() > 0 ? contentView_->width() : this->width();
    const bool two = rules::showsTwoPanes(width, int(design::controlThemeFor(this).breakpoints.lg));
    const bool detailSet = controller_->state().detail.has_value();
    // With two panes the list is always in reach, so the way back is needed only in the narrow
    // layout.
    back_->setVisible(!two);
    if (two) {
        listPane_->setFixedWidth(rules::kListPaneWidth);
        listPane_->show();
        divider_->show();
        detailPane_->show();
        return;
    }
    // setFixedWidth() pins both the minimum and the maximum. Both must be released, or the list
    // would keep its two-pane width after the page becomes narrow.
    listPane_->setMinimumWidth(0);
    listPane_->setMaximumWidth(QWIDGETSIZE_MAX);
    divider_->hide();
    // Exactly one pane is visible here: the detail once the state holds one, otherwise the list.
    // Clearing the selection through the back button therefore brings the list back.
    listPane_->setVisible(!detailSet);
    detailPane_->setVisible(detailSet);
}

void ReportExecutionHubPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Crossing the breakpoint does not change the controller's state, so no render would follow by
    // itself.
    applyWidths();
}

void ReportExecutionHubPage::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Button labels, report names and the back arrow depend on language and direction but not on
    // the controller, which sends no signal for such a change.
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::LayoutDirectionChange) render();
}

// Shows a brief message over the page, as an error or as a success.
void ReportExecutionHubPage::notify(const QString& text, bool error) {
    design::NuvraSnackBar::show(this, error ? design::NuvraSnackBarType::error : design::NuvraSnackBarType::success, text);
}

QCoro::Task<> ReportExecutionHubPage::pickFrom() {
    QPointer<ReportExecutionHubPage> self(this);
    // A copy, not a reference, because the controller can replace its state while the dialog is
    // open.
    const ReportExecutionHubState state = controller_->state();
    auto picking = pickDay(rules::startPickerDays(state.dateFrom, state.dateTo), QStringLiteral("report-hub-from-dialog"), this);
    const std::optional<QDate> day = co_await std::move(picking);
    if (!day || !self) co_return;
    // The other end of the period is read again after the wait instead of from the copy above, so
    // a change made meanwhile is kept.
    self->controller_->setPeriod(rules::startOfLocalDay(*day), self->controller_->state().dateTo);
}

QCoro::Task<> ReportExecutionHubPage::pickTo() {
    QPointer<ReportExecutionHubPage> self(this);
    const ReportExecutionHubState state = controller_->state();
    auto picking = pickDay(rules::endPickerDays(state.dateFrom, state.dateTo, inputs_.clock->now()),
                           QStringLiteral("report-hub-to-dialog"), this);
    const std::optional<QDate> day = co_await std::move(picking);
    if (!day || !self) co_return;
    // The end is the close of the chosen day and the start is the opening of its day, so picking
    // the same day for both covers that whole day.
    self->controller_->setPeriod(self->controller_->state().dateFrom, rules::endOfLocalDay(*day));
}

// The format is taken by value because it is read again after the download, when the caller's
// string may be gone.
QCoro::Task<> ReportExecutionHubPage::openGenerated(QString format) {
    QPointer<ReportExecutionHubPage> self(this);
    auto downloading = controller_->downloadGenerated(format);
    const std::optional<QByteArray> bytes = co_await std::move(downloading);
    // Without bytes the banner tells why.
    if (!bytes) co_return;
    std::exception_ptr failure;
    try {
        // Everything other than "pdf" is saved as a .docx file, so a further format would need a
        // branch of its own.
        if (format == QLatin1String("pdf")) {
            auto viewing = PlatformFileViewer::viewPdf(*bytes, QStringLiteral("report.pdf"));
            co_await viewing;
        } else {
            auto saving = PlatformFileViewer::download(*bytes, QStringLiteral("report.docx"), kDocxType);
            co_await saving;
        }
    } catch (...) {
        // Opening or saving can throw. The exception is kept and shown after the handler, and only
        // if the page still exists; otherwise it is dropped.
        failure = std::current_exception();
    }
    if (failure && self) self->notify(errorText(failure), true);
}

QCoro::Task<> ReportExecutionHubPage::rename() {
    if (!controller_->state().detail) co_return;
    QPointer<ReportExecutionHubPage> self(this);
    // The summary is copied before the dialog opens, so the new name goes to the report the user
    // was asked about even if another one is selected in the meantime.
    const RunnableReportSummary summary = controller_->state().detail->summary;
    const QString language = displayLanguage();
    auto asking = DocumentStudioSaveDialog::show(this, summary.localizedName(language), summary.localizedDescription(language),
                                                 QStringLiteral("rename_object_title"));
    const std::optional<DocumentStudioSaveDetails> details = co_await std::move(asking);
    // Covers a dismissed dialog as well as a page that has gone. The page is checked again after
    // the rename, since that is a second wait.
    if (!details || !self) co_return;
    auto renaming = self->controller_->renameReport(summary, details->name, details->description);
    const bool renamed = co_await std::move(renaming);
    if (!self) co_return;
    self->notify(hubText(renamed ? QStringLiteral("report_hub_renamed") : QStringLiteral("report_hub_rename_failed")), !renamed);
}

QCoro::Task<> ReportExecutionHubPage::remove() {
    if (!controller_->state().detail) co_return;
    QPointer<ReportExecutionHubPage> self(this);
    // Copied for the same reason as in rename(): the report named in the question must be the one
    // that is deleted.
    const RunnableReportSummary summary = controller_->state().detail->summary;
    const QString title = hubText(QStringLiteral("report_hub_delete_title"));
    const QString message =
        nuvra::tr(u"report_hub_delete_confirm", {{QStringLiteral("name"), summary.localizedName(displayLanguage())}},
                  u"platform.reporting.query_management");
    const QString confirm = hubText(QStringLiteral("report_hub_delete"));
    const QString cancel = nuvra::tr(u"btn_cancel", {}, u"platform");
    auto asking = design::NuvraConfirmationDialog::show(this, title, message, confirm, cancel, {.isDanger = true});
    const std::optional<bool> answer = co_await std::move(asking);
    // The answer can be yes, no or absent. Comparing with true lets only an explicit yes through:
    // an empty optional and false both differ from true and end the coroutine here.
    if (answer != true || !self) co_return;
    auto deleting = self->controller_->deleteReport(summary);
    const bool deleted = co_await std::move(deleting);
    if (!self) co_return;
    self->notify(hubText(deleted ? QStringLiteral("report_hub_deleted") : QStringLiteral("report_hub_delete_failed")), !deleted);
}

}  // namespace nuvra::reporting

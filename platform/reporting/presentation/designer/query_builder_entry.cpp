/*
 * Shows the state of the entry controller as one of three views in a stacked widget: a spinner
 * while loading, a panel with one action when there is nothing to design with, or the designer
 * page for the chosen source. Choices, retries and a new launch context go to the controller, and
 * render(), connected to its stateChanged signal, reads the state afresh and picks the view. A
 * standing page is kept while its key, made from the source code, the saved query id and the
 * template code, stays the same. The launch context and the callbacks live in inputs_ and are read
 * when a view is built or a button is pressed. The header choices and the notice are built along
 * with a page, and only when no saved query is being edited.
 */
#include "platform/reporting/presentation/designer/query_builder_entry.h"

#include "platform/common/async.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/cards/nuvra_empty_state.h"
#include "platform/design_system/components/feedback/nuvra_spinner.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/label_style.h"
#include "platform/localization/localization_extension.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/reporting/presentation/designer/semantic_query_designer_page.h"
#include "platform/reporting/presentation/filter_editor/filter_editor_rules.h"
#include "platform/reporting/presentation/query_builder/query_entry_rules.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QStackedWidget>

namespace nuvra::reporting {

namespace {

QString entryText(QStringView key) { return FilterEditorRules::builderText(key); }

// The source's entity count fills the count placeholder of the translated kind text, and that text
// is then joined to the source's own label for the given language.
QString optionLabel(const StatisticalDataSourceDescriptor& source, const QString& language) {
    const QString kind =
        nuvra::tr(QueryEntryRules::sourceKindKey(source), {{QStringLiteral("count"), QString::number(source.entityCount)}},
                  u"platform.reporting.query_builder");
    return QueryEntryRules::sourceOptionLabel(source, language, kind);
}

// A source is identified by its three codes together. Labels, descriptions and counts are left
// out, so a source whose texts differ still matches its entry in the list.
bool sameSource(const StatisticalDataSourceDescriptor& a, const StatisticalDataSourceDescriptor& b) {
    return a.code == b.code && a.applicationCode == b.applicationCode && a.semanticModelCode == b.semanticModelCode;
}

}  // namespace

// The controller is a child of this widget, so Qt deletes it after the destructor body has run.
// The service moves into the controller, while the inputs stay here because every new page is
// filled from them.
QueryBuilderEntry::QueryBuilderEntry(QueryBuilderEntryService service, QueryBuilderEntryInputs inputs, QWidget* parent)
    : QWidget(parent), inputs_(std::move(inputs)), controller_(new QueryBuilderEntryController(std::move(service), this)) {
    setObjectName(QStringLiteral("query-builder-entry"));
    auto* column = design::flushColumn(this);
    stack_ = new QStackedWidget(this);
    column->addWidget(stack_);
    auto* waiting = new QWidget(stack_);
    (new QVBoxLayout(waiting))->addWidget(new design::NuvraSpinner(32, waiting), 0, Qt::AlignCenter);
    // The waiting view has to be added first, since render() shows it by index 0. Pages are added
    // behind it and removed again, which leaves that index unchanged.
    stack_->addWidget(waiting);
    panel_ = new design::NuvraEmptyState({}, stack_);
    panel_->setObjectName(QStringLiteral("query-builder-entry-panel"));
    stack_->addWidget(panel_);
    // Connected before initialize() starts, so that a state change made while it runs already
    // reaches render(). The direct render() call below covers the state as it stands without
    // waiting for a signal.
    connect(controller_, &QueryBuilderEntryController::stateChanged, this, &QueryBuilderEntry::render);
    fireAndForget(controller_->initialize(inputs_.launchContext), QStringLiteral("query builder entry"));
    render();
}

// The signal is cut before dispose(), so nothing emitted from then on can call render() on a
// widget that is being torn down. The controller still exists at this point because child objects
// are deleted later, in the base class destructor.
QueryBuilderEntry::~QueryBuilderEntry() {
    disconnect(controller_, nullptr, this, nullptr);
    controller_->dispose();
}

// The new context is stored before the controller starts, because render() and showPage() take the
// query id, names and code from inputs_. Without a title the earlier one stays. A title reaches
// the screen only through the next page that showPage() builds.
void QueryBuilderEntry::setLaunchContext(std::optional<QueryEditorLaunchContext> context, std::optional<QString> title) {
    inputs_.launchContext = std::move(context);
    if (title) inputs_.title = *title;
    fireAndForget(controller_->initialize(inputs_.launchContext), QStringLiteral("query builder entry"));
}

// Gives the position of the first source in the list with the same codes as the selected one. The
// result is empty when nothing is selected or the selected source is not in the list, so callers
// must test it before indexing.
std::optional<qsizetype> QueryBuilderEntry::selectedIndex(const QueryBuilderEntryState& state) const {
    if (!state.selectedSource) return std::nullopt;
    for (qsizetype i = 0; i < state.sources.size(); ++i)
        if (sameSource(state.sources[i], *state.selectedSource)) return i;
    return std::nullopt;
}

// Order matters here: loading is handled first, then a ready state that has both a source and a
// starting query, and whatever remains becomes a panel. A ready state lacking either of the two
// therefore ends in the panel as well. The state is held through a shared pointer for the whole
// call, so it stays valid even if the controller moves on to another one.
void QueryBuilderEntry::render() {
    const std::shared_ptr<const QueryBuilderEntryState> state = controller_->state();
    if (state->status == QueryBuilderEntryStatus::loading) {
        dropPage();
        stack_->setCurrentIndex(0);
        return;
    }
    if (state->status == QueryBuilderEntryStatus::ready && state->selectedSource && state->initialBinding) {
        const QString key = QueryEntryRules::designerPageKey(
            state->selectedSource->code, inputs_.launchContext ? std::optional<QString>(inputs_.launchContext->id) : std::nullopt,
            state->selectedQueryTemplateCode);
        // The page survives state changes that leave its key alone, which keeps the user's unsaved
        // work. The second test covers a page destroyed elsewhere, since the QPointer is then null
        // while the key is still set.
        if (key != pageKey_ || !page_) showPage(*state, key);
        return;
    }
    dropPage();
    showPanel(*state);
}

// After removeWidget() the stack remains the page's parent, so the page is still freed if the
// entry goes away before the deferred deletion runs. Hiding it at once takes it off the screen,
// and clearing the key makes the next ready state build a new page even for the same choice.
void QueryBuilderEntry::dropPage() {
    // The page may be the one whose control asked for the change.
    if (page_) {
        stack_->removeWidget(page_);
        page_->hide();
        page_->deleteLater();
        page_ = nullptr;
    }
    pageKey_.clear();
}

void QueryBuilderEntry::showPanel(const QueryBuilderEntryState& state) {
    // The launch context is read when the button is pressed, not when the panel is built, so a
    // retry uses the latest one set.
    const auto retry = [this] { fireAndForget(controller_->initialize(inputs_.launchContext), QStringLiteral("entry retry")); };
    design::NuvraEmptyStateParams params;
    switch (state.status) {
    case QueryBuilderEntryStatus::sourceUnavailable:
        params = {.title = entryText(u"report_query_source_unavailable"),
                  .message = entryText(u"report_query_source_unavailable"),
                  .icon = QStringLiteral("error_outline"),
                  .actionLabel = entryText(u"btn_cancel"),
                  .onAction = [this] {
                      // The callback is copied before it is called, so the callable stays alive
                      // even if the host destroys this entry from within it. An unset callback
                      // makes the button do nothing.
                      if (const auto cancel = inputs_.onCancel) cancel();
                  }};
        break;
    case QueryBuilderEntryStatus::empty:
        params = {.title = entryText(u"report_query_no_data_sources"),
                  .message = entryText(u"report_query_no_data_sources"),
                  .icon = QStringLiteral("dataset"),
                  .actionLabel = entryText(u"btn_retry"),
                  .onAction = retry};
        break;
    // Takes in a failed load and also a ready state without a source or a starting query, which
    // render() passes on to here.
    default:
        params = {.title = entryText(u"report_query_load_failed"),
                  .message = entryText(u"report_query_load_failed"),
                  .icon = QStringLiteral("cloud_off"),
                  .actionLabel = entryText(u"btn_retry"),
                  .onAction = retry};
    }
    panel_->setParams(std::move(params));
    stack_->setCurrentWidget(panel_);
}

// Needs both selectedSource and initialBinding to be set, as they are dereferenced unchecked;
// render() tests them before calling.
void QueryBuilderEntry::showPage(const QueryBuilderEntryState& state, const QString& key) {
    // This clears pageKey_, so `key` must not refer to that field. render() passes a local string,
    // which is still intact when it is stored further down.
    dropPage();
    const StatisticalDataSourceDescriptor& source = *state.selectedSource;
    SemanticQueryDesignerPageInputs page;
    page.service = std::shared_ptr<SemanticQueryWorkspaceService>(controller_->service().createWorkspaceService());
    page.dataSource = source;
    page.initialBinding = *state.initialBinding;
    page.applicationCode = source.applicationCode;
    page.semanticModelCode = source.semanticModelCode;
    // Editing a saved query and starting a new one part here. With a context the page gets the
    // stored identity, revision and names, and its code is locked. Without one it gets the source
    // and template choices, provided there is a source to list.
    if (const auto& context = inputs_.launchContext) {
        page.savedQueryId = context->id;
        page.initialRevision = context->revision;
        page.initialCode = context->code;
        // A language missing from the stored names leaves the page's initial name for it untouched
        // instead of setting it to a blank text.
        if (context->name.contains(QStringLiteral("ar"))) page.initialNameAr = context->name.value(QStringLiteral("ar"));
        if (context->name.contains(QStringLiteral("en"))) page.initialNameEn = context->name.value(QStringLiteral("en"));
        page.codeLocked = true;
    } else if (!state.sources.isEmpty()) {
        page.headerExtra = buildHeaderExtra(state);
        page.notice = buildNotice(state);
    }
    page.title = inputs_.title;
    page.onClose = inputs_.onClose;
    page.onApplied = inputs_.onApplied;
    page.onCancel = inputs_.onCancel;
    page.clock = inputs_.clock;
    page_ = new SemanticQueryDesignerPage(std::move(page), stack_);
    pageKey_ = key;
    stack_->addWidget(page_);
    stack_->setCurrentWidget(page_);
}

// Builds the choices shown in the page's header from one state. The widget has no parent yet; it
// is handed over through the page's inputs. Its controls keep no reference to `state`, which is
// only guaranteed to last for the current render().
QWidget* QueryBuilderEntry::buildHeaderExtra(const QueryBuilderEntryState& state) {
    const design::ControlTheme theme = design::controlThemeFor(this);
    const QString language = PlatformLocalizationEngine::currentLanguage();
    auto* extra = new QWidget;
    auto* flow = new design::FlowLayout(extra, int(theme.spacing.sm), int(theme.spacing.sm));
    flow->setCentredAcross(true);
    flow->setContentsMargins(0, 0, 0, 0);

    using SourceDropdown = design::NuvraDropdown<qsizetype>;
    SourceDropdown::Params sources;
    sources.label = entryText(u"report_query_data_source");
    sources.icon = QStringLiteral("dataset");
    // The option's value is the position in this state's source list, not a code. That is why the
    // handler below checks it against the list as it is when the choice is made.
    for (qsizetype i = 0; i < state.sources.size(); ++i) sources.options.push_back({i, optionLabel(state.sources[i], language)});
    const std::optional<qsizetype> selected = selectedIndex(state);
    sources.value = selected;
    sources.onChanged = [this, selected](const qsizetype& index) {
        const auto now = controller_->state();
        // A choice is dropped while loading, when it repeats the source selected at build time, or
        // when the list has since become shorter. For example, with two sources and index 1
        // selected, choosing 1 does nothing and choosing 0 loads the first source.
        if (now->status == QueryBuilderEntryStatus::loading || index == selected || index >= now->sources.size()) return;
        fireAndForget(controller_->selectDataSource(now->sources[index]), QStringLiteral("entry source"));
    };
    auto* sourceBox = new SourceDropdown(
        std::move(sources), [](const qsizetype& index) { return QString::number(index); }, extra);
    sourceBox->setObjectName(QStringLiteral("query-builder-data-source-selector"));
    sourceBox->setFixedWidth(320);
    flow->addWidget(sourceBox);

    auto* info = new design::IconView(extra);
    info->setObjectName(QStringLiteral("query-builder-data-source-info"));
    info->setIcon(QStringLiteral("info_outline"), 20, theme.muted);
    const StatisticalDataSourceDescriptor* source = selected ? &state.sources[*selected] : nullptr;
    // The tooltip is the source's description, if it has one, then a line break and a hint. The
    // hint for several tables appears only for a selected multi-table source; with no selection
    // the general one is used.
    QString tip = source ? QueryEntryRules::localizedValue(source->description, language, QString()) : QString();
    if (!tip.isEmpty()) tip += QLatin1Char('\n');
    tip += entryText(source && QueryEntryRules::isMultiTable(*source) ? u"report_query_manifest_query_hint"
                                                                      : u"report_query_data_source_hint");
    info->setToolTip(tip);
    flow->addWidget(info);

    if (!state.queryTemplates.isEmpty()) {
        design::NuvraDropdown<QString>::Params templates;
        templates.label = entryText(u"report_query_start_from");
        templates.icon = QStringLiteral("auto_awesome");
        templates.options.push_back({QString(), entryText(u"report_query_blank_query")});
        for (const StatisticalQueryTemplate& queryTemplate : state.queryTemplates)
            templates.options.push_back(
                {queryTemplate.code, QueryEntryRules::localizedValue(queryTemplate.labels, language, queryTemplate.code)});
        // Without a selected template the value equals that of the blank entry pushed first, so
        // the dropdown shows the blank query as chosen.
        templates.value = state.selectedQueryTemplateCode.value_or(QString());
        templates.onChanged = [this](const QString& code) { controller_->selectQueryTemplate(code); };
        auto* templateBox = new design::NuvraDropdown<QString>(
            std::move(templates), [](const QString& code) { return code; }, extra);
        templateBox->setObjectName(QStringLiteral("query-builder-template-selector"));
        templateBox->setFixedWidth(220);
        flow->addWidget(templateBox);
    }
    return extra;
}

// Returns null when the rules offer no other source for the present selection, and the page then
// gets no notice. Otherwise the frame explains the limit and carries a button that switches to the
// offered source.
QWidget* QueryBuilderEntry::buildNotice(const QueryBuilderEntryState& state) {
    const std::optional<qsizetype> offered = QueryEntryRules::noticeSourceIndex(state.sources, selectedIndex(state));
    if (!offered) return nullptr;
    const design::ControlTheme theme = design::controlThemeFor(this);
    auto* notice = new QFrame;
    notice->setObjectName(QStringLiteral("query-builder-single-table-notice"));
    // The selector names this frame so that the border and background do not spread to the icon,
    // label and button inside it. It must stay the same as the object name set just above.
    notice->setStyleSheet(QStringLiteral("#query-builder-single-table-notice { border: 1px solid %1; border-radius: %2px; "
                                         "background: %3; }")
                              .arg(theme.border.name())
                              .arg(theme.radius.md)
                              .arg(theme.cardBackground.name()));
    auto* line = new QHBoxLayout(notice);
    const int md = int(theme.spacing.md);
    line->setContentsMargins(md, int(theme.spacing.sm), md, int(theme.spacing.sm));
    auto* icon = new design::IconView(notice);
    icon->setIcon(QStringLiteral("account_tree"), 20, theme.primary);
    line->addWidget(icon);
    auto* text = design::makePlainLabel(entryText(u"report_query_single_table_notice"), notice);
    text->setWordWrap(true);
    line->addWidget(text, 1);
    // Copied because the button outlives the state passed in here. The click then selects exactly
    // the source that was offered, whatever the list holds by that time.
    const StatisticalDataSourceDescriptor target = state.sources[*offered];
    auto* use = new design::NuvraButton({.label = entryText(u"report_query_use_multi_table"),
                                         .onPressed =
                                             [this, target] {
                                                 // Ignores a press that arrives while a load is
                                                 // already under way, so one switch does not start on
                                                 // top of another.
                                                 if (controller_->state()->status == QueryBuilderEntryStatus::loading) return;
                                                 fireAndForget(controller_->selectDataSource(target),
                                                               QStringLiteral("entry multi-table source"));
                                             },
                                         .variant = design::NuvraButtonVariant::text,
                                         .icon = QStringLiteral("link")},
                                        notice);
    use->setObjectName(QStringLiteral("query-builder-use-multi-table"));
    line->addWidget(use);
    return notice;
}

}  // namespace nuvra::reporting

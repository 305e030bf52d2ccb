/*
 * Runs the worklist page where tests are found, started and given results. Tab, search text,
 * period, sort and paging are the page's state; handlers change them and start load(), which
 * builds one query from them and stores the answer in page_ or error_. render() then derives the
 * tabs, the visible face, the pager and the ticker hold from those fields, so a change of state
 * shows after the next render() or load(). Answers are matched by sequence_, and the widget
 * callbacks hold a QPointer because they may run after the page is gone.
 */
#include "modules/laboratory/presentation/execution/lab_execution_workbench_page.h"

#include "modules/laboratory/contracts/errors/lab_domain_exception.h"
#include "modules/laboratory/contracts/errors/lab_error_text.h"
#include "modules/laboratory/presentation/execution/lab_elapsed_ticker.h"
#include "modules/laboratory/presentation/execution/lab_execution_cells.h"
#include "modules/laboratory/presentation/execution/lab_execution_navigation.h"
#include "modules/laboratory/presentation/execution/lab_execution_presentation.h"
#include "modules/laboratory/presentation/execution/lab_execution_test_card.h"
#include "modules/laboratory/presentation/execution/lab_test_elapsed_label.h"
#include "modules/laboratory/presentation/hubs/lab_hub_date_filter.h"
#include "modules/laboratory/presentation/hubs/lab_pager_params.h"
#include "modules/laboratory/presentation/hubs/lab_record_scanner.h"
#include "modules/laboratory/presentation/hubs/lab_table_column.h"
#include "platform/common/async.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/feedback/nuvra_spinner.h"
#include "platform/design_system/components/inputs/nuvra_search_box.h"
#include "platform/design_system/components/navigation/nuvra_pagination.h"
#include "platform/design_system/components/tables/table_layout_store.h"
#include "platform/design_system/components/views/nuvra_responsive_card_grid.h"
#include "platform/design_system/components/workbench/filter_trigger.h"
#include "platform/design_system/components/workbench/nuvra_filter_sheet.h"
#include "platform/design_system/components/workbench/nuvra_view_mode_selector.h"
#include "platform/design_system/components/workbench/nuvra_workbench_toolbar.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/plain_text_label.h"
#include "platform/localization/localization_extension.h"
#include "platform/services/workbench_preference_service.h"
#include "platform/tasks/contracts/task_launcher.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableView>
#include <QVBoxLayout>

namespace nuvra::lab {

namespace {

using namespace std::chrono_literals;
using design::NuvraTableCell;
using Column = design::NuvraTableColumn<LaboratoryTestDTO>;

// Key under which the view mode is both read and saved; changing it would lose the stored choices.
constexpr char kViewScope[] = "lab.execution";
// Page width from which automatic mode picks the table: 900 gives the table, 899 the cards.
constexpr int kWideFrom = 900;
// Room for two lines of names, the status lines, the facts and two lines of chips.
constexpr double kCardHeight = 300;

Column column(const char* id, const char* headerKey, double flex, bool sortable,
              std::function<NuvraTableCell(const LaboratoryTestDTO&)> cell) {
    Column c = labTableColumn<LaboratoryTestDTO>(id, labTr(headerKey), flex, design::NuvraTableAlignment::start, std::move(cell));
    c.sortable = sortable;
    return c;
}

}  // namespace

// The order matters: build() creates the widgets that later steps fill, the initial search and tab
// go in quietly, and the one load() at the end picks them all up.
LabExecutionWorkbenchPage::LabExecutionWorkbenchPage(LabExecutionWorkbenchInputs inputs, QWidget* parent)
    : QWidget(parent),
      context_(LabExecutionContext::of(inputs.tenantId, inputs.userId, inputs.facilityId, inputs.tests, inputs.results)),
      preferences_(inputs.preferences ? inputs.preferences : design::SharedPrefsTableLayoutStore::preferenceStore()),
      clock_(inputs.clock ? inputs.clock : &SystemClock::instance()),
      highlight_(LabExecutionHighlight::of(inputs.highlightSampleBarcode, inputs.highlightRequestNumber)) {
    setObjectName(QStringLiteral("lab.execution"));
    build();
    const QString search = inputs.search.value_or(QString()).trimmed();
    if (!search.isEmpty()) {
        appliedSearch_ = search;
        // Without the blocker, setting the text could reach onSearchChanged and schedule a second
        // load after the one below.
        const QSignalBlocker quiet(search_->lineEdit());
        search_->lineEdit()->setText(search);
    }
    if (!highlight_.isEmpty()) {
        highlighting_ = true;
        QPointer<LabExecutionWorkbenchPage> self(this);
        // The highlight lasts 4 seconds from construction, not from the first answer: if the tests
        // arrive after 1 second, it shows for about 3. Its end is a plain render() with no new
        // request.
        highlightCall_ = clock_->callAfter(4s, this, [self] {
            if (!self) return;
            self->highlightCall_ = 0;
            self->highlighting_ = false;
            self->render();
        });
    }
    {
        const QSignalBlocker quiet(tabs_);
        tabs_->setCurrentIndex(int(inputs.initialTab));
    }
    // Connected after build() and the initial tab, both of which can change the current index, so
    // neither starts a load. From here on a tab change goes back to page 1, since the old number
    // belonged to another list.
    connect(tabs_, &QTabBar::currentChanged, this, [this] {
        pageNumber_ = 1;
        fireAndForget(load(), QStringLiteral("lab.execution tab"));
    });
    // build() has already rendered with the default mode; the saved one shows with the render()
    // inside the load() below.
    if (preferences_) viewMode_ = WorkbenchPreferenceService(*preferences_).getViewMode(QString::fromLatin1(kViewScope));
    connect(&LabElapsedTicker::instance(), &LabElapsedTicker::tick, this, [this] {
        // The ticker is shared, so it may beat for others while this page has no hold or shows
        // another face.
        if (!tickerHold_ || face_ != Face::table) return;
        QAbstractItemModel* model = table_->view()->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            // View rows may be ordered differently from rows(), hence sourceRowAt. Rows whose time
            // stands still are skipped; for the others dataChanged makes the view read the cells
            // again, and the status cell is computed from the clock's current time.
            if (!labElapsedLabelTicks(table_->rows()[table_->sourceRowAt(row)])) continue;
            emit model->dataChanged(model->index(row, 0), model->index(row, model->columnCount() - 1));
        }
    });
    fireAndForget(load(), QStringLiteral("lab.execution load"));
}

// An id of 0 means that no call is pending. The callbacks set their id back to 0 when they run, so
// what is cancelled here is still waiting.
LabExecutionWorkbenchPage::~LabExecutionWorkbenchPage() {
    if (debounce_) clock_->cancelCall(debounce_);
    if (highlightCall_) clock_->cancelCall(highlightCall_);
}

LabExecutionTab LabExecutionWorkbenchPage::tab() const { return labExecutionTabAt(tabs_->currentIndex()); }

bool LabExecutionWorkbenchPage::isHighlighted(const LaboratoryTestDTO& test) const {
    return highlighting_ && highlight_.matches(test);
}

QWidget* LabExecutionWorkbenchPage::retryButton() const { return retry_; }

// Creates the widgets once; later changes go through render(). The last line already calls it, so
// the widgets that render() touches must exist by then.
void LabExecutionWorkbenchPage::build() {
    auto* column = design::flushColumn(this, 8);
    QPointer<LabExecutionWorkbenchPage> self(this);

    tabs_ = new QTabBar(this);
    tabs_->setObjectName(QStringLiteral("lab.execution.tabs"));
    tabs_->setExpanding(false);
    tabs_->setUsesScrollButtons(true);
    tabs_->setDrawBase(false);
    for (int i = 0; i < kLabExecutionTabCount; ++i) tabs_->addTab(labTr(labExecutionTabLabelKey(labExecutionTabAt(i))));
    column->addWidget(tabs_);

    design::NuvraSearchBoxParams searchParams;
    searchParams.hint = labTr("hint_search_tests");
    searchParams.onChanged = [self](const QString& text) {
        if (self) self->onSearchChanged(text);
    };
    searchParams.onClear = [self] {
        if (!self) return;
        self->search_->lineEdit()->clear();
        self->onSearchChanged(QString());
    };
    searchParams.onScan = [self] {
        if (self) fireAndForget(self->scanSearch(), QStringLiteral("lab.execution scan"));
    };
    searchParams.scanTooltip = nuvra::tr("idv_scanner_action_scan");
    search_ = new design::NuvraSearchBox(std::move(searchParams));
    search_->setObjectName(QStringLiteral("lab.execution.search"));

    dateFilter_ = new LabHubDateFilter(period_, [self](LabHubDatePeriod period) {
        if (self) self->onDatePeriodChanged(period);
    });
    design::NuvraIconButtonParams refreshParams;
    refreshParams.icon = QStringLiteral("refresh");
    refreshParams.tooltip = labTr("action_refresh");
    refreshParams.variant = design::NuvraIconButtonVariant::outlined;
    refreshParams.onPressed = [self] {
        if (self) fireAndForget(self->load(), QStringLiteral("lab.execution refresh"));
    };
    auto* refresh = new design::NuvraIconButton(std::move(refreshParams));
    refresh->setObjectName(QStringLiteral("lab.execution.refresh"));
    viewSelector_ = new design::NuvraViewModeSelector(
        {viewMode_,
         [self](NuvraWorkbenchViewMode mode) {
             if (self) self->onViewModeChanged(mode);
         },
         {NuvraWorkbenchViewMode::table, NuvraWorkbenchViewMode::cards, NuvraWorkbenchViewMode::automatic}});

    design::NuvraWorkbenchToolbarParams toolbarParams;
    toolbarParams.searchBox = search_;
    toolbarParams.filters = {dateFilter_};
    toolbarParams.actions = {refresh};
    toolbarParams.viewModeSelector = viewSelector_;
    // Resets the period alone and leaves search text and tab as they are. This matches the count
    // in render(): 0 for all, 1 for a chosen period.
    toolbarParams.onClearFilters = [self] {
        if (self) self->onDatePeriodChanged(LabHubDatePeriod::all);
    };
    toolbar_ = new design::NuvraWorkbenchToolbar(std::move(toolbarParams), this);
    column->addWidget(toolbar_);

    content_ = new QStackedWidget(this);
    column->addWidget(content_, 1);
    spinner_ = new QWidget;
    auto* spinnerColumn = new QVBoxLayout(spinner_);
    spinnerColumn->addWidget(new design::NuvraSpinner(32), 0, Qt::AlignCenter);

    const design::ControlTheme theme = design::controlThemeFor(this);
    errorBox_ = new QWidget;
    errorBox_->setObjectName(QStringLiteral("lab.execution.error"));
    auto* errorColumn = new QVBoxLayout(errorBox_);
    errorColumn->addStretch();
    errorLabel_ = design::plainText(new QLabel(errorBox_), design::TextWrap::words);
    errorLabel_->setAlignment(Qt::AlignCenter);
    errorLabel_->setStyleSheet(QStringLiteral("color:%1;").arg(theme.error.name()));
    errorColumn->addWidget(errorLabel_);
    design::NuvraButtonParams retryParams;
    retryParams.label = labTr("action_retry");
    retryParams.onPressed = [self] {
        if (self) fireAndForget(self->load(), QStringLiteral("lab.execution retry"));
    };
    retry_ = new design::NuvraButton(std::move(retryParams), errorBox_);
    errorColumn->addWidget(retry_, 0, Qt::AlignCenter);
    errorColumn->addStretch();

    emptyLabel_ = new QLabel(labTr("msg_no_tests_found"));
    emptyLabel_->setObjectName(QStringLiteral("lab.execution.empty"));
    emptyLabel_->setAlignment(Qt::AlignCenter);
    emptyLabel_->setStyleSheet(QStringLiteral("color:%1;").arg(theme.textSecondary.name()));

    table_ = new LabExecutionTestsTable();
    table_->setObjectName(QStringLiteral("lab.execution.table"));

    cardsScroll_ = design::makeFlatScrollArea();
    design::NuvraResponsiveCardGridParams<LaboratoryTestDTO> gridParams;
    // cardsScroll_ does the scrolling, so the grid must not scroll as well. renderCards repeats
    // both flags because it hands over a fresh set of params.
    gridParams.scrollable = false;
    gridParams.takesScrollGestures = false;
    grid_ = new design::NuvraResponsiveCardGrid(std::move(gridParams));
    grid_->setObjectName(QStringLiteral("lab.execution.cards"));
    cardsScroll_->setWidget(grid_);

    // The faces were created without a parent, and the stack takes them over here. renderContent
    // picks them by pointer, so their order has no effect.
    for (QWidget* face : {spinner_, errorBox_, static_cast<QWidget*>(emptyLabel_), static_cast<QWidget*>(table_),
                          static_cast<QWidget*>(cardsScroll_)}) {
        content_->addWidget(face);
    }
    pager_ = new design::NuvraPagination({}, this);
    pager_->setObjectName(QStringLiteral("lab.execution.pager"));
    column->addWidget(pager_);
    render();
}

// Each call takes a new sequence number, and an answer is dropped once a later call has started:
// if a search and then a tab change run as 4 and 5, the answer to 4 is ignored even if it comes
// last. A dropped call leaves loading_ alone, so the spinner stays until 5 is answered.
QCoro::Task<> LabExecutionWorkbenchPage::load() {
    const int sequence = ++sequence_;
    loading_ = true;
    error_.reset();
    render();
    LabTestsPageQuery query;
    query.facilityId = context_.facilityId;
    if (const auto bounds = PlatformDateRangeResolver::resolve(period_, *clock_)) {
        query.dateFrom = bounds->isoDateFrom();
        query.dateTo = bounds->isoDateTo();
    }
    const LabExecutionTabQuery filter = labExecutionTabQuery(tab());
    query.status = filter.status;
    query.overdue = filter.overdue;
    if (!appliedSearch_.isEmpty()) query.search = appliedSearch_;
    query.ordering = labExecutionOrdering(sort_);
    query.page = pageNumber_;
    query.pageSize = pageSize_;
    QPointer<LabExecutionWorkbenchPage> self(this);
    // The local shared_ptr keeps the repository alive across the wait, even if the page and its
    // context_ are destroyed meanwhile.
    const std::shared_ptr<ILaboratoryTestRepository> tests = context_.tests;
    std::optional<LabTestsPage> answer;
    std::exception_ptr failure;
    try {
        auto call = tests->fetchLaboratoryTestsPage(std::move(query), context_.tenantId);
        answer = co_await std::move(call);
    } catch (...) {
        failure = std::current_exception();
    }
    // self must be tested first: once the page is gone, reading sequence_ would touch freed
    // memory.
    if (!self || sequence != sequence_) co_return;
    loading_ = false;
    if (failure) {
        // page_ is kept on failure, so the tabs go on showing the counts of the last good answer
        // next to the error.
        error_ = LabErrorText::message(failure, QStringLiteral("msg_tests_load_failed"));
    } else {
        page_ = std::move(answer);
    }
    render();
}

void LabExecutionWorkbenchPage::loadSoon() { fireAndForget(load(), QStringLiteral("lab.execution load")); }

// Works through currentChanged, which resets the page number and loads; choosing the tab that is
// already current does nothing.
void LabExecutionWorkbenchPage::selectTab(LabExecutionTab tab) { tabs_->setCurrentIndex(int(tab)); }

// Waits for a pause of 350 ms in typing: "a" at 0 ms and "ab" at 200 ms cancel the first timer and
// load once, at 550 ms. appliedSearch_ is set right away, so a load started in between, say by a
// tab change, already uses the new text.
void LabExecutionWorkbenchPage::onSearchChanged(const QString& text) {
    appliedSearch_ = text;
    pageNumber_ = 1;
    if (debounce_) clock_->cancelCall(debounce_);
    QPointer<LabExecutionWorkbenchPage> self(this);
    debounce_ = clock_->callAfter(350ms, this, [self] {
        if (!self) return;
        self->debounce_ = 0;
        self->loadSoon();
    });
}

void LabExecutionWorkbenchPage::onDatePeriodChanged(LabHubDatePeriod period) {
    period_ = period;
    pageNumber_ = 1;
    loadSoon();
}

void LabExecutionWorkbenchPage::onSortChanged(std::optional<design::NuvraTableSort> sort) {
    sort_ = std::move(sort);
    pageNumber_ = 1;
    loadSoon();
}

void LabExecutionWorkbenchPage::onPageChanged(int page) {
    pageNumber_ = page;
    loadSoon();
}

// Going back to page 1 avoids a page that no longer exists: 60 tests at 20 a page have a page 3,
// but at 50 a page they end at 2. The search, period and sort handlers reset it too.
void LabExecutionWorkbenchPage::onPageSizeChanged(int size) {
    pageSize_ = size;
    pageNumber_ = 1;
    loadSoon();
}

// Needs no load, since table and cards show the same page_. Without a preference store the choice
// lasts as long as the page.
void LabExecutionWorkbenchPage::onViewModeChanged(NuvraWorkbenchViewMode mode) {
    viewMode_ = mode;
    if (preferences_) WorkbenchPreferenceService(*preferences_).setViewMode(mode, QString::fromLatin1(kViewScope));
    render();
}

QCoro::Task<> LabExecutionWorkbenchPage::scanSearch() {
    return labScanIntoSearch(this, [this](const QString& code) {
        // The search matches codes people read (sample barcodes, request numbers),
        // so the label's display code goes in, whichever record it names.
        search_->lineEdit()->setText(code);
        onSearchChanged(code);
    });
}

// Takes the test by value because the coroutine still needs it after the wait, when the caller's
// copy may be gone. starting_ allows one request per test at a time: a second click on the same id
// returns at once, while another test can be started in parallel.
QCoro::Task<> LabExecutionWorkbenchPage::startExecution(LaboratoryTestDTO test) {
    if (starting_.contains(test.id)) co_return;
    starting_.insert(test.id);
    QPointer<LabExecutionWorkbenchPage> self(this);
    const LabExecutionContext context = context_;
    std::exception_ptr failure;
    try {
        auto call = context.tests->startExecution(context.facilityId, test.id, context.tenantId);
        co_await std::move(call);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self) co_return;
    // Removed on failure as well, so the user can try again.
    starting_.remove(test.id);
    if (failure) {
        design::NuvraSnackBar::show(this, design::NuvraSnackBarType::error,
                                    LabErrorText::message(failure, QStringLiteral("msg_execution_start_failed")));
        co_return;
    }
    design::NuvraSnackBar::show(this, design::NuvraSnackBarType::success, labTr("msg_execution_started"));
    loadSoon();
}

// Opens the editor with the stored result set, or with a draft when there is none. An empty or
// absent resultSetUuid skips the request.
QCoro::Task<> LabExecutionWorkbenchPage::openResultsEditor(LaboratoryTestDTO test) {
    QPointer<LabExecutionWorkbenchPage> self(this);
    const LabExecutionContext context = context_;
    std::optional<LabResultSetDTO> set;
    std::exception_ptr failure;
    const QString stored = test.resultSetUuid.value_or(QString());
    if (!stored.isEmpty()) {
        // A stored set that turns out not to exist is no error: set stays empty and a draft is
        // opened. Other exceptions are shown to the user and the editor stays closed.
        try {
            auto call = context.results->getResultSetDetail(context.facilityId, stored, context.tenantId);
            set = co_await std::move(call);
        } catch (const LabNotFoundException&) {
        } catch (...) {
            failure = std::current_exception();
        }
    }
    if (!self) co_return;
    if (failure) {
        design::NuvraSnackBar::show(this, design::NuvraSnackBarType::error,
                                    LabErrorText::message(failure, QStringLiteral("msg_results_editor_open_failed")));
        co_return;
    }
    labOpenResultEntry(this, {set.value_or(labDraftResultSet(test)), test.id, labTestDisplayName(test), test}, context_);
}

void LabExecutionWorkbenchPage::openDetail(const LaboratoryTestDTO& test) { labOpenExecutionDetail(this, test, context_); }

void LabExecutionWorkbenchPage::assignTask(const LaboratoryTestDTO& test) {
    const QString title = labTr("task_execute_test") + QLatin1Char(' ') + test.laboratoryTestCode;
    fireAndForget(TaskLauncher::assignResource(this, title, QStringLiteral("laboratory.test"), test.id),
                  QStringLiteral("lab.execution assign task"));
}

// The status decides: ready gives start, in progress gives result entry, completed gives the view
// of the result. Other statuses give no action, and a card then has no main button. Entering and
// viewing open the same editor.
std::optional<design::NuvraRowAction> LabExecutionWorkbenchPage::primaryAction(const LaboratoryTestDTO& test) {
    QPointer<LabExecutionWorkbenchPage> self(this);
    // Turns a member coroutine into a click handler. It copies the test, so a click acts on the
    // test as it was when the row was built, and does nothing once the page is gone.
    const auto act = [self, test](auto method) {
        return [self, test, method] {
            if (self) fireAndForget(((*self).*method)(test), QStringLiteral("lab.execution action"));
        };
    };
    const auto action = [&act](const char* id, const char* labelKey, const char* glyph, design::NuvraButtonVariant variant,
                               auto method) {
        return design::NuvraRowAction{
            QString::fromLatin1(id), labTr(labelKey), QString::fromLatin1(glyph), variant, false, act(method)};
    };
    using Variant = design::NuvraButtonVariant;
    switch (test.status) {
    case LabTestStatus::readyForExecution:
        return action("start", "action_start_execution", "play_arrow", Variant::primary,
                      &LabExecutionWorkbenchPage::startExecution);
    case LabTestStatus::inProgress:
        return action("enter_results", "action_enter_results", "edit_note", Variant::primary,
                      &LabExecutionWorkbenchPage::openResultsEditor);
    case LabTestStatus::completed:
        return action("view_result", "action_view_result", "checklist", Variant::outlined,
                      &LabExecutionWorkbenchPage::openResultsEditor);
    default: return std::nullopt;
    }
}

// Details is offered for any test, so the list is not empty and the cards get their more button.
// The right to assign tasks is checked when the list is built, not at the click.
QList<design::NuvraRowAction> LabExecutionWorkbenchPage::menuActions(const LaboratoryTestDTO& test) {
    QPointer<LabExecutionWorkbenchPage> self(this);
    QList<design::NuvraRowAction> actions{{QStringLiteral("details"), labTr("action_details"), QStringLiteral("info_outline"),
                                           design::NuvraButtonVariant::text, false, [self, test] {
                                               if (self) self->openDetail(test);
                                           }}};
    if (labCanAssignTask()) {
        actions.append({QStringLiteral("assign_task"), labTr("btn_assign_task"), QStringLiteral("assignment"),
                        design::NuvraButtonVariant::text, false, [self, test] {
                            if (self) self->assignTask(test);
                        }});
    }
    return actions;
}

bool LabExecutionWorkbenchPage::useTable() const {
    if (viewMode_ == NuvraWorkbenchViewMode::table) return true;
    if (viewMode_ == NuvraWorkbenchViewMode::cards) return false;
    return width() >= kWideFrom;
}

// Brings the widgets in line with the state and sends no request. renderContent must run before
// refreshTicking, which reads the face_ it sets.
void LabExecutionWorkbenchPage::render() {
    renderTabs();
    dateFilter_->setSelected(period_);
    design::NuvraViewModeSelectorParams selector = viewSelector_->selectorParams();
    selector.selected = viewMode_;
    viewSelector_->setSelectorParams(std::move(selector));
    toolbar_->filterTrigger()->setActiveCount(period_ == LabHubDatePeriod::all ? 0 : 1);
    renderContent();
    renderPager();
    refreshTicking();
}

// Counts appear with the first answer and stay during reloads, because page_ is kept until the
// next one. A count of 12 adds " (12)" to the label.
void LabExecutionWorkbenchPage::renderTabs() {
    for (int i = 0; i < kLabExecutionTabCount; ++i) {
        const LabExecutionTab each = labExecutionTabAt(i);
        QString label = labTr(labExecutionTabLabelKey(each));
        if (page_) label += QStringLiteral(" (") + QString::number(labExecutionTabCount(each, *page_)) + QLatin1Char(')');
        tabs_->setTabText(i, label);
    }
}

// The order of the checks is their priority. page_ may still hold old rows while loading or after
// a failure, so both are tested before it.
void LabExecutionWorkbenchPage::renderContent() {
    if (loading_) {
        face_ = Face::loading;
        content_->setCurrentWidget(spinner_);
        return;
    }
    if (error_) {
        face_ = Face::failed;
        errorLabel_->setText(*error_);
        content_->setCurrentWidget(errorBox_);
        return;
    }
    if (!page_ || page_->tests.empty()) {
        face_ = Face::empty;
        content_->setCurrentWidget(emptyLabel_);
        return;
    }
    const QList<LaboratoryTestDTO> rows(page_->tests.begin(), page_->tests.end());
    if (useTable()) {
        face_ = Face::table;
        renderTable(rows);
        content_->setCurrentWidget(table_);
        return;
    }
    face_ = Face::cards;
    renderCards(rows);
    content_->setCurrentWidget(cardsScroll_);
}

void LabExecutionWorkbenchPage::renderTable(const QList<LaboratoryTestDTO>& rows) {
    QPointer<LabExecutionWorkbenchPage> self(this);
    // The status cells capture this pointer and not the page, so the clock must live as long as
    // the table.
    Clock* clock = clock_;
    design::NuvraDataTableParams<LaboratoryTestDTO> params;
    params.tableId = QStringLiteral("lab.execution_tests");
    params.rows = rows;
    params.columns = {
        column("test", "col_test", 2.8, true, [](const LaboratoryTestDTO& t) { return labTestNameCell(t); }),
        column("code", "col_test_code", 2.0, true,
               [](const LaboratoryTestDTO& t) { return labWeightedTextCell(t.laboratoryTestCode, 600); }),
        column("request", "col_request_number", 2.2, true,
               [](const LaboratoryTestDTO& t) { return labWeightedTextCell(t.requestNumber, 500); }),
        column("samples", "lbl_sample_ids", 2.2, false,
               [](const LaboratoryTestDTO& t) { return labSampleIdsCell(t.sampleBarcodes, 2); }),
        column("status", "col_status", 1.8, true,
               [clock](const LaboratoryTestDTO& t) { return labTestStatusCell(t, clock->now()); }),
    };
    params.sort = sort_;
    // Sorting covers the whole list and not just the rows shown: a header click comes back through
    // onSortChanged, which asks for page 1 in the new order.
    params.sortMode = design::NuvraTableSortMode::server;
    params.onSortChanged = [self](std::optional<design::NuvraTableSort> sort) {
        if (self) self->onSortChanged(std::move(sort));
    };
    params.onRowTap = [self](const LaboratoryTestDTO& t) {
        if (self) self->openDetail(t);
    };
    params.primaryActionBuilder = [self](const LaboratoryTestDTO& t) -> std::optional<design::NuvraRowAction> {
        return self ? self->primaryAction(t) : std::nullopt;
    };
    params.overflowActionsBuilder = [self](const LaboratoryTestDTO& t) -> std::optional<QList<design::NuvraRowAction>> {
        if (!self) return std::nullopt;
        return self->menuActions(t);
    };
    params.isRowHighlighted = [self](const LaboratoryTestDTO& t) { return self && self->isHighlighted(t); };
    params.minTableWidth = 900;
    params.compact = true;
    params.actionsColumnWidth = design::NuvraColumnWidth::fixed(230);
    table_->setParams(std::move(params));
}

void LabExecutionWorkbenchPage::renderCards(const QList<LaboratoryTestDTO>& rows) {
    QPointer<LabExecutionWorkbenchPage> self(this);
    design::NuvraResponsiveCardGridParams<LaboratoryTestDTO> params;
    params.items.assign(rows.begin(), rows.end());
    params.itemBuilder = [self](QWidget* parent, const LaboratoryTestDTO& t) -> QWidget* {
        LabExecutionTestCardParams card;
        card.test = t;
        card.primaryAction = self->primaryAction(t);
        card.menuActions = self->menuActions(t);
        card.highlighted = self->isHighlighted(t);
        card.onTap = [self, t] {
            if (self) self->openDetail(t);
        };
        return new LabExecutionTestCard(std::move(card), parent);
    };
    params.itemHeight = kCardHeight;
    params.scrollable = false;
    params.takesScrollGestures = false;
    grid_->setParams(std::move(params));
}

// Hidden while loading, after a failure and for a count of 0. The early return also protects the
// reads of page_ below, which is empty until the first answer.
void LabExecutionWorkbenchPage::renderPager() {
    const bool shown = !loading_ && !error_ && page_ && page_->count >= 1;
    pager_->setVisible(shown);
    if (!shown) return;
    QPointer<LabExecutionWorkbenchPage> self(this);
    pager_->setParams(labPagerParams(
        int(labExecutionShownPage(pageNumber_, page_->totalPages)), int(labExecutionTotalPages(page_->totalPages)),
        int(page_->count), int(pageSize_),
        [self](int page) {
            if (self) self->onPageChanged(page);
        },
        [self](int size) {
            if (self) self->onPageSizeChanged(size);
        },
        labTr("lbl_items_per_page")));
}

// Holds the shared ticker while the table shows a test whose time is running, and lets it go
// otherwise. As render() ends here, a reload releases the hold with the spinner and takes it again
// with the rows.
void LabExecutionWorkbenchPage::refreshTicking() {
    const bool ticking =
        face_ == Face::table && page_ && std::any_of(page_->tests.begin(), page_->tests.end(), &labElapsedLabelTicks);
    if (ticking && !tickerHold_) tickerHold_ = std::make_unique<LabElapsedTickerHold>();
    if (!ticking) tickerHold_.reset();
}

void LabExecutionWorkbenchPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (viewMode_ != NuvraWorkbenchViewMode::automatic) return;
    // Renders again when the width crosses the limit: from 950 to 850 the table gives way to
    // cards, from 1200 to 950 nothing happens. Spinner, error and empty text do not depend on the
    // width, and the next render() measures it anyway.
    if ((face_ == Face::table || face_ == Face::cards) && (face_ == Face::table) != useTable()) render();
}

}  // namespace nuvra::lab

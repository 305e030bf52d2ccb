/*
 * Builds the screen that lists laboratory result sets, one server page at a time, as a sortable
 * table or as cards, and carries out what a user can do with a row. Control runs in a loop: tabs,
 * search, filters and pager call the controller, it emits changed, and render() copies its state
 * back into the widgets and picks the face to show. The sort order and the current face are held
 * here instead of in the controller. Report actions are coroutines that may resume after the page
 * is closed, so they hold the page through a QPointer and test it before using it again.
 */
#include "modules/laboratory/presentation/results_hub/lab_results_hub_page.h"

#include "modules/laboratory/presentation/hubs/lab_hub_frame.h"
#include "platform/design_system/support/fixed_pitch_font.h"

#include "modules/laboratory/contracts/errors/lab_error_text.h"
#include "modules/laboratory/presentation/execution/lab_execution_navigation.h"
#include "modules/laboratory/presentation/execution/lab_sample_id_chips.h"
#include "modules/laboratory/presentation/hubs/lab_hub_date_filter.h"
#include "modules/laboratory/presentation/hubs/lab_record_scanner.h"
#include "modules/laboratory/presentation/hubs/lab_table_column.h"
#include "modules/laboratory/presentation/result_detail/lab_result_detail_screen.h"
#include "modules/laboratory/presentation/result_detail/result_detail_rules.h"
#include "modules/laboratory/presentation/result_detail/result_status_badge.h"
#include "modules/laboratory/presentation/result_detail/result_widgets.h"
#include "modules/laboratory/presentation/results_hub/lab_result_report_actions.h"
#include "modules/laboratory/presentation/shell/state/lab_shell_state.h"
#include "platform/common/async.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/cards/nuvra_empty_state.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/feedback/nuvra_spinner.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/inputs/nuvra_search_box.h"
#include "platform/design_system/components/navigation/nuvra_pagination.h"
#include "platform/design_system/components/views/nuvra_responsive_card_grid.h"
#include "platform/design_system/components/workbench/filter_trigger.h"
#include "platform/design_system/components/workbench/nuvra_filter_sheet.h"
#include "platform/design_system/components/workbench/nuvra_view_mode_selector.h"
#include "platform/design_system/components/workbench/nuvra_workbench_toolbar.h"
#include "platform/design_system/support/fixed_pitch_font.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/external/platform_file_viewer.h"
#include "platform/localization/localization_extension.h"
#include "platform/tasks/contracts/task_launcher.h"

#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

namespace nuvra::lab {

namespace {

using Cell = design::NuvraTableCell;
using Column = design::NuvraTableColumn<LabResultSetDTO>;
using namespace std::chrono_literals;

// Page width in pixels where the automatic view mode switches looks. The resize handler counts 900
// as wide enough for the table and 899 as too narrow, and render() hands the same limit to
// labHubShowsTable, so both places must keep using this constant.
constexpr int kTableFromWidth = 900;
const QString kWordType = QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.document");

QString dashIfEmpty(const QString& text) { return text.isEmpty() ? QStringLiteral("—") : text; }

// Builds the file name for a viewed or saved report. A missing document code and an empty one are
// treated alike: code "R-12" with ".pdf" gives "R-12.pdf", no code gives "report.pdf". The
// extension must bring its own dot.
QString fileNameOf(const LabResultSetDTO& set, const char* extension) {
    const QString code = set.documentCode.value_or(QString());
    return (code.isEmpty() ? QStringLiteral("report") : code) + QLatin1String(extension);
}

// Sort key of the status column. It follows the declaration order of the enum instead of the
// translated label, so the order is the same in every language; reordering the enum values changes
// how the table sorts.
int statusOrder(LabResultStatus::Value status) { return int(status); }

// Draws text in the theme's primary colour so that it reads as a link; the cell has no click
// handling of its own, the row tap does that. Text and font are captured by value because painting
// happens long after this function has returned.
Cell linkCell(const QString& text, bool mono) {
    QFont font = mono ? nuvra::design::fixedPitchFont() : QFont();
    font.setPixelSize(14);
    font.setWeight(mono ? QFont::Bold : QFont::Normal);
    const QFontMetricsF metrics(font);
    return Cell::painted(
        [text, font](QPainter& painter, const QRectF& rect, const design::ControlTheme& theme) {
            // The painter is handed in by the caller, so font and pen are put back afterwards;
            // otherwise they could carry over into whatever is drawn next.
            painter.save();
            painter.setFont(font);
            painter.setPen(theme.primary);
            // Alignment follows the layout direction, so text starts at the right edge in
            // right-to-left languages. Text wider than the cell is cut with an ellipsis instead of
            // running into the next column.
            painter.drawText(rect, int(Qt::AlignVCenter | Qt::AlignLeading),
                             painter.fontMetrics().elidedText(text, Qt::ElideRight, int(rect.width())));
            painter.restore();
        },
        QSizeF(metrics.horizontalAdvance(text) + 8, metrics.height()));
}

// Makes the status pill. Label and tone both come from the wire string of the status, and the look
// is worked out per theme inside a lambda, so the colours are resolved at paint time and follow
// the theme in use then.
Cell statusCell(const LabResultSetDTO& set) {
    const QString code = LabResultStatus::toWireString(set.status);
    const auto look = [code](const design::ControlTheme& theme) {
        return resultTintedPillLook(resultText(resultStatusLabelKey(code)), resultStatusToneColor(resultStatusTone(code), theme));
    };
    // The same look serves twice: with the painter's theme for drawing, and with the default theme
    // for the preferred size, which is needed before any painter exists.
    return Cell::painted(
        [look](QPainter& painter, const QRectF& rect, const design::ControlTheme& theme) {
            paintLabStatusPill(painter, rect, look(theme), painter.font());
        },
        labStatusPillSize(look(design::controlThemeFor(nullptr)), QFont()));
}

// Wraps labTableColumn with a translated title and start alignment. Leaving out sortValue makes
// the column unsortable, as the sample column does.
Column column(const char* id, const char* key, double flex, std::function<Cell(const LabResultSetDTO&)> cell,
              std::function<std::optional<design::NuvraSortValue>(const LabResultSetDTO&)> sortValue = {}) {
    Column c = labTableColumn<LabResultSetDTO>(id, resultText(key), flex, design::NuvraTableAlignment::start, std::move(cell));
    // Must be read before the next line moves sortValue away, since a moved-from function can no
    // longer be relied on to tell whether one was given.
    c.sortable = bool(sortValue);
    c.sortValue = std::move(sortValue);
    return c;
}

}  // namespace

// Creates the controller first because the widgets take their starting values from it, then builds
// the widgets, and only then connects changed and starts loading, so that render() never meets a
// widget that has not been built.
LabResultsHubPage::LabResultsHubPage(LabResultsHubPageInputs inputs, QWidget* parent)
    : QWidget(parent), inputs_(std::move(inputs)) {
    setObjectName(QStringLiteral("lab.results"));
    controller_ =
        std::make_unique<LabResultsHubController>(inputs_.tenantId, inputs_.facilityId, inputs_.initialStatus, inputs_.services);
    // The widget callbacks below capture this raw pointer, so controller_ must stay the same
    // object for as long as the page's widgets can call back.
    LabResultsHubController* hub = controller_.get();
    auto* column = design::flushColumn(this);

    tabs_ = new QTabBar(this);
    tabs_->setObjectName(QStringLiteral("lab.results.tabs"));
    tabs_->setExpanding(false);
    tabs_->setUsesScrollButtons(true);
    // The order of the keys is a contract with labResultsTabStatus(), which maps by index: the
    // third key, index 2, has to be the ready-for-review tab. Adding or moving a tab means
    // changing that mapping too.
    for (const char* key : {"tab_all", "tab_drafts", "tab_ready_for_review", "tab_verified", "tab_approved"}) {
        tabs_->addTab(resultText(key));
    }
    // Set before currentChanged is connected, so that choosing the starting tab is not reported to
    // the controller as a user's tab change.
    tabs_->setCurrentIndex(hub->tab());
    connect(tabs_, &QTabBar::currentChanged, this, [hub](int tab) { hub->onTabChanged(tab); });
    column->addWidget(tabs_);

    design::NuvraSearchBoxParams searchParams;
    searchParams.hint = resultText("hint_search_results");
    searchParams.onChanged = [hub](const QString& text) { hub->onSearchChanged(text); };
    // Clearing is passed on as a search for empty text, which takes the same path through the
    // controller as typing does.
    searchParams.onClear = [hub] { hub->onSearchChanged(QString()); };
    searchParams.onScan = [this] { fireAndForget(scanIntoSearch(), QStringLiteral("lab.results scan")); };
    searchParams.scanTooltip = nuvra::tr("idv_scanner_action_scan");
    search_ = new design::NuvraSearchBox(std::move(searchParams));
    search_->setObjectName(QStringLiteral("lab.results.search"));
    dateFilter_ = new LabHubDateFilter(hub->datePeriod(), [hub](LabHubDatePeriod p) { hub->onDatePeriodChanged(p); });
    // Starts without options; render() supplies them along with the selection. This function only
    // turns a code into its label, and any code other than the two named ones, the empty one
    // included, reads as all stages.
    stageDropdown_ = new design::NuvraDropdown<QString>({}, [](const QString& code) {
        if (code == u"PRELIMINARY") return resultText("opt_preliminary");
        if (code == u"FINAL") return resultText("opt_final");
        return resultText("opt_all_stages");
    });
    stageDropdown_->setObjectName(QStringLiteral("lab.results.stage"));
    auto* refresh = labHubRefreshButton(QStringLiteral("lab.results.refresh"), resultText("action_refresh"),
                                        [hub] { fireAndForget(hub->loadResults(), QStringLiteral("lab.results refresh")); });
    viewSelector_ = labHubViewSelector(hub->viewMode(), [hub](NuvraWorkbenchViewMode mode) { hub->setViewMode(mode); });
    toolbar_ = labHubToolbar(
        search_, {dateFilter_, stageDropdown_}, {refresh}, viewSelector_, hub->activeFilterCount(),
        [hub] { hub->clearFilters(); }, this);
    column->addWidget(toolbar_);

    // Holds the four faces of the page: spinner, error, table and cards. render() brings exactly
    // one of them to the front.
    content_ = new QStackedWidget(this);
    column->addWidget(content_, 1);
    spinner_ = labHubSpinnerFace();
    errorState_ = new design::NuvraEmptyState({});
    errorState_->setObjectName(QStringLiteral("lab.results.error"));
    const design::NuvraEmptyStateParams empty{resultText("empty_results_title"), resultText("empty_results_desc"),
                                              QStringLiteral("science")};
    // A second stack inside the table face, so that having no rows swaps the table for the empty
    // notice without leaving that face.
    tableFace_ = new QStackedWidget;
    emptyTable_ = new design::NuvraEmptyState(empty);
    emptyTable_->setObjectName(QStringLiteral("lab.results.empty"));
    table_ = new LabResultsTable();
    table_->setObjectName(QStringLiteral("lab.results.table"));
    tableFace_->addWidget(emptyTable_);
    tableFace_->addWidget(table_);

    // In the card look the cards and their pager scroll as one column.
    emptyCards_ = new design::NuvraEmptyState(empty);
    const LabHubCardsFace cards = buildLabHubCardsFace<LabResultSetDTO>(QStringLiteral("lab.results.cards"), emptyCards_);
    cardsScroll_ = cards.scroll;
    grid_ = cards.grid;
    cardsPager_ = cards.pager;
    // The casts give each entry the type QWidget*, which the braced list needs because its element
    // type is deduced and must be the same for all entries.
    for (QWidget* face :
         {spinner_, static_cast<QWidget*>(errorState_), static_cast<QWidget*>(tableFace_), static_cast<QWidget*>(cardsScroll_)}) {
        content_->addWidget(face);
    }

    // Connected before the two loads start, so a change they signal straight away is drawn as
    // well.
    connect(hub, &LabResultsHubController::changed, this, &LabResultsHubPage::render);
    fireAndForget(hub->loadViewModePreference(), QStringLiteral("lab.results view mode"));
    fireAndForget(hub->loadResults(), QStringLiteral("lab.results load"));
    // Draws the controller's present state at once instead of waiting for its first signal; this
    // also fills the stage dropdown for the first time.
    render();
}

// Runs dispose() while the page is still whole. The controller is destroyed after this body
// together with the other members, and the child widgets go later still, in the base class
// destructor.
LabResultsHubPage::~LabResultsHubPage() { controller_->dispose(); }

// Hands the scanner a callback that puts the scanned code into the search box and then starts the
// search, as if the user had typed it.
QCoro::Task<> LabResultsHubPage::scanIntoSearch() {
    return labScanIntoSearch(this, [this](const QString& code) {
        QLineEdit* edit = search_->lineEdit();
        {
            // setText() would otherwise emit textChanged. With the signals held back, the scanned
            // code reaches the controller through the one explicit call below.
            const QSignalBlocker quiet(edit);
            edit->setText(code);
        }
        controller_->onSearchChanged(code);
    });
}

// Assigning needs all three capabilities: creating tasks, assigning them and viewing results.
// Where the page is not inside a laboratory shell there is nothing to ask, and the answer is no.
bool LabResultsHubPage::canAssignTask() const {
    const LabShellState* shell = LabShellScope::of(this);
    return shell && shell->hasCapability(QStringLiteral("assignments.task.create")) &&
           shell->hasCapability(QStringLiteral("assignments.task.assign")) &&
           shell->hasCapability(QStringLiteral("laboratory.result.view"));
}

// Bundles the row callbacks shared by table and cards. Each one holds the page through a QPointer
// because the copies stored in rows, menus and cards may be called after the page is gone. The
// bundle is built anew on each render that shows rows, so a changed capability takes effect with
// the next one.
LabResultActions LabResultsHubPage::actions() {
    const QPointer<LabResultsHubPage> self(this);
    LabResultActions a;
    a.open = [self](const LabResultSetDTO& set) {
        if (self) self->openDetailScreen(set);
    };
    // Without the right to assign, the callback stays empty. The row menu tests for that and
    // leaves out its entry, so this is the switch that hides the action.
    if (canAssignTask()) {
        a.assign = [self](const LabResultSetDTO& set) {
            if (self) self->assignTask(set);
        };
    }
    a.createReport = [self](const LabResultSetDTO& set) {
        if (self) fireAndForget(self->handleCreateReport(set), QStringLiteral("lab.results report"));
    };
    a.viewReport = [self](const LabResultSetDTO& set) {
        if (self) fireAndForget(self->handleViewReport(set), QStringLiteral("lab.results view report"));
    };
    a.printReport = a.viewReport;  // printing is done from the system viewer
    a.downloadWord = [self](const LabResultSetDTO& set) {
        if (self) fireAndForget(self->handleDownloadWord(set), QStringLiteral("lab.results word"));
    };
    return a;
}

// Opens the details in one of two ways: through the shell's navigation when there is a shell,
// otherwise by building the screen here and pushing it. Both ways must carry the same facts about
// the result set, so a new field has to be added to each.
void LabResultsHubPage::openDetailScreen(const LabResultSetDTO& set) {
    const QString testUuid = set.laboratoryTestUuid.value_or(QString());
    // testNameAr wins whenever it is present, then testNameEn. With neither the name is empty, and
    // the checks below then leave the display name unset instead of passing an empty one.
    const QString name = set.testNameAr ? *set.testNameAr : set.testNameEn.value_or(QString());
    if (LabShellState* shell = LabShellScope::of(this)) {
        QVariantMap args{{QStringLiteral("resultSet"), QVariant::fromValue(set)}, {QStringLiteral("testUuid"), testUuid}};
        // Optional facts are added only when known, so the receiver can tell a missing key from an
        // empty value. Several sample codes become one string: "A1" and "A2" are sent as "A1 /
        // A2".
        if (set.testNameAr || set.testNameEn) args.insert(QStringLiteral("testDisplayName"), name);
        if (set.requestNumber) args.insert(QStringLiteral("requestNumber"), *set.requestNumber);
        if (!set.sampleCodes.isEmpty()) args.insert(QStringLiteral("sampleCode"), set.sampleCodes.join(QStringLiteral(" / ")));
        shell->navigateTo(QStringLiteral("lab.results.detail"), args);
        return;
    }
    LabResultDetailScreenInputs inputs;
    inputs.resultSet = set;
    inputs.testUuid = testUuid;
    if (set.testNameAr || set.testNameEn) inputs.testDisplayName = name;
    inputs.requestNumber = set.requestNumber;
    if (!set.sampleCodes.isEmpty()) inputs.sampleCode = set.sampleCodes.join(QStringLiteral(" / "));
    // The pushed screen shares the controller's repository instead of getting one of its own.
    inputs.resultRepository = controller_->repository();
    inputs.tenantId = inputs_.tenantId;
    inputs.currentUserId = inputs_.userId;
    inputs.facilityId = inputs_.facilityId;
    auto* screen = new LabResultDetailScreen(std::move(inputs));
    // The connection below lasts until the page's QObject base is destroyed, which is after the
    // controller_ member has gone. The lambda therefore checks the controller itself and does not
    // rely on the page as context.
    const QPointer<LabResultsHubController> hub(controller_.get());
    // Back from the pushed screen: load again.
    connect(screen, &QObject::destroyed, this, [hub] {
        if (hub) fireAndForget(hub->loadResults(), QStringLiteral("lab.results reload"));
    });
    labPushScreen(this, screen, name);
}

// Starts a task tied to the result set by its id; the title is only for people to read. It names
// the test code, or the request number if there is no code. With neither, trimmed() removes the
// space left after the fixed text.
void LabResultsHubPage::assignTask(const LabResultSetDTO& set) {
    const QString reference = set.laboratoryTestCode.value_or(set.requestNumber.value_or(QString()));
    const QString title = (resultText("task_follow_result") + QLatin1Char(' ') + reference).trimmed();
    fireAndForget(TaskLauncher::assignResource(this, title, QStringLiteral("laboratory.result_set"), set.id),
                  QStringLiteral("lab.results assign"));
}

// Joins a heading for the failed action with a message drawn from the exception, for example
// "heading: message". It uses the page as the snack bar's anchor, so callers must first make sure
// the page still exists.
void LabResultsHubPage::showReportFailure(const char* key, const std::exception_ptr& failure) {
    design::NuvraSnackBar::show(
        this, design::NuvraSnackBarType::error,
        resultText(key) + QStringLiteral(": ") + LabErrorText::message(failure, QStringLiteral("msg_result_action_failed")));
}

// Has the server generate a report for the row, then reloads the list. The set is taken by value
// so that the coroutine owns its copy: the row it came from may be replaced while the request is
// running.
QCoro::Task<> LabResultsHubPage::handleCreateReport(LabResultSetDTO set) {
    const QPointer<LabResultsHubPage> self(this);
    design::NuvraSnackBar::show(this, design::NuvraSnackBarType::info, resultText("msg_report_generating"), {nullptr, 2000ms});
    // This local share keeps the repository alive until the request ends, even if the page and its
    // controller are destroyed in the meantime.
    const std::shared_ptr<ILabResultRepository> repository = controller_->repository();
    Json answer;
    std::exception_ptr failure;
    try {
        auto generate = repository->generateReport(inputs_.facilityId, set.id, inputs_.tenantId);
        answer = co_await generate;
    } catch (...) {
        // Only stored here. It is shown further down, once it is certain that there is still a
        // page to show it on.
        failure = std::current_exception();
    }
    // First point after the wait where the page may be gone; no member may be touched above this
    // line once the coroutine has resumed.
    if (!self) co_return;
    if (failure) {
        showReportFailure("err_report_generate_failed", failure);
        co_return;
    }
    // The number is optional in the message. is_object() comes first so that value() is not called
    // on an array or null, and a number sent as 17 instead of "17" is ignored; the report still
    // counts as generated.
    const QString number = answer.is_object() && answer.value("document_number", Json()).is_string()
                               ? QString::fromStdString(answer.at("document_number").get<std::string>())
                               : QString();
    design::NuvraSnackBar::show(this, design::NuvraSnackBarType::success,
                                resultText("msg_report_generated") + QLatin1Char(' ') + number);
    // Fetches the rows again now that the report exists, since the buttons and menu entries of a
    // row are worked out from its data.
    co_await controller_->loadResults();
}

// Downloads the report as PDF and passes it to the platform's viewer. A row without a document id
// ends here with no message. The set is a copy, for the same reason as in handleCreateReport().
QCoro::Task<> LabResultsHubPage::handleViewReport(LabResultSetDTO set) {
    const QString document = set.documentUuid.value_or(QString());
    if (document.isEmpty()) co_return;
    const QPointer<LabResultsHubPage> self(this);
    design::NuvraSnackBar::show(this, design::NuvraSnackBarType::info, resultText("msg_report_opening"), {nullptr, 1000ms});
    const std::shared_ptr<ILabResultRepository> repository = controller_->repository();
    std::exception_ptr failure;
    try {
        auto download = repository->downloadReportDocumentPdf(document, inputs_.tenantId);
        const QByteArray bytes = co_await download;
        // Uses nothing but the coroutine's own data, so the file still opens if the user has left
        // the page during the download.
        auto view = PlatformFileViewer::viewPdf(bytes, fileNameOf(set, ".pdf"));
        co_await view;
    } catch (...) {
        failure = std::current_exception();
    }
    // A failure is reported only while the page exists; after that it is dropped.
    if (failure && self) {
        showReportFailure("err_report_view_failed", failure);
    }
}

// Same course as handleViewReport(), but fetches the Word form and saves it instead of opening it.
// The outcome has three cases: an exception shows the error, a returned value shows success, and
// an answer without a value ends with no further message.
QCoro::Task<> LabResultsHubPage::handleDownloadWord(LabResultSetDTO set) {
    const QString document = set.documentUuid.value_or(QString());
    if (document.isEmpty()) co_return;
    const QPointer<LabResultsHubPage> self(this);
    design::NuvraSnackBar::show(this, design::NuvraSnackBarType::info, resultText("msg_report_docx_downloading"),
                                {nullptr, 1000ms});
    const std::shared_ptr<ILabResultRepository> repository = controller_->repository();
    std::optional<QString> saved;
    std::exception_ptr failure;
    try {
        auto download = repository->downloadReportDocumentDocx(document, inputs_.tenantId);
        const QByteArray bytes = co_await download;
        auto save = PlatformFileViewer::download(bytes, fileNameOf(set, ".docx"), kWordType);
        saved = co_await save;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self) co_return;
    if (failure) {
        showReportFailure("err_report_view_failed", failure);
    } else if (saved) {
        design::NuvraSnackBar::show(this, design::NuvraSnackBarType::success, resultText("msg_report_docx_download_success"));
    }
}

// Builds the complete table description from the rows given. Nothing is kept from the previous
// one, so whatever must outlast a render has to live in the page or the controller.
design::NuvraDataTableParams<LabResultSetDTO> LabResultsHubPage::tableParams(const QList<LabResultSetDTO>& rows) {
    LabResultsHubController& hub = *controller_;
    const QPointer<LabResultsHubController> h(&hub);
    const LabResultActions a = actions();
    design::NuvraDataTableParams<LabResultSetDTO> params;
    params.tableId = QStringLiteral("lab.results");
    params.rows = rows;
    // Sort values use the raw text, not the dash shown for missing data, so rows without a value
    // sort as empty text.
    params.columns = {
        column(
            "code", "col_test_code", 1.6,
            [](const LabResultSetDTO& s) { return linkCell(dashIfEmpty(s.laboratoryTestCode.value_or(QString())), true); },
            [](const LabResultSetDTO& s) { return design::NuvraSortValue(s.laboratoryTestCode.value_or(QString())); }),
        column(
            "test", "col_test", 3.6, [](const LabResultSetDTO& s) { return linkCell(dashIfEmpty(labResultTestName(s)), false); },
            [](const LabResultSetDTO& s) { return design::NuvraSortValue(labResultTestName(s)); }),
        column(
            "request", "col_request_number", 1.8,
            [](const LabResultSetDTO& s) { return Cell::plain(dashIfEmpty(s.requestNumber.value_or(QString()))); },
            [](const LabResultSetDTO& s) { return design::NuvraSortValue(s.requestNumber.value_or(QString())); }),
        column("sample", "lbl_sample_ids", 2.4,
               [](const LabResultSetDTO& s) {
                   // Worked out once and captured by value, then used for both painting and
                   // measuring. The limit of 3 appears in both calls and must be changed in both,
                   // or the measured width will not fit the chips drawn.
                   const QStringList ids = labResultSampleIds(s);
                   return Cell::painted(
                       [ids](QPainter& painter, const QRectF& rect, const design::ControlTheme& theme) {
                           paintLabSampleIdChips(painter, rect, ids, 3, theme);
                       },
                       labSampleIdChipsSize(ids, 3, QFont()));
               }),
        column("status", "col_status", 1.7, &statusCell,
               [](const LabResultSetDTO& s) { return design::NuvraSortValue(double(statusOrder(s.status))); }),
    };
    // Kept in the page because these parameters are rebuilt on every render; without it each
    // reload would lose the user's sorting.
    params.sort = sort_;
    // Sorting is done on the rows at hand and asks nothing of the server. With 60 results at 25 a
    // page, sorting by code orders the 25 shown and brings in none from the other pages.
    params.sortMode = design::NuvraTableSortMode::client;
    const QPointer<LabResultsHubPage> self(this);
    // Stores the new order and renders again, which feeds it back through params.sort. No reload
    // is needed.
    params.onSortChanged = [self](std::optional<design::NuvraTableSort> sort) {
        if (!self) return;
        self->sort_ = std::move(sort);
        self->render();
    };
    params.onRowTap = a.open;
    // The row's report actions: the first offered as the row's button, the
    // others with the details and assign entries in its menu.
    params.primaryActionBuilder = [a](const LabResultSetDTO& s) -> std::optional<design::NuvraRowAction> {
        const LabResultReportActions report = LabResultReportActions::of(s);
        // Creating comes before viewing. A row that allows both gets the create button here, and
        // its view entry moves to the menu; a row that allows neither has no button.
        if (report.canCreateReport) {
            return design::NuvraRowAction{QStringLiteral("create_report"),
                                          resultText(report.createLabelKey),
                                          QStringLiteral("note_add"),
                                          design::NuvraButtonVariant::primary,
                                          false,
                                          [a, s] { a.createReport(s); }};
        }
        if (report.canViewReport) {
            return design::NuvraRowAction{QStringLiteral("view_report"),
                                          resultText(report.viewLabelKey),
                                          QStringLiteral("picture_as_pdf"),
                                          design::NuvraButtonVariant::outlined,
                                          false,
                                          [a, s] { a.viewReport(s); }};
        }
        return std::nullopt;
    };
    // Complements the button above. A row that can only be viewed has View as its button and Word
    // and Details in the menu; one that also allows creating has View, Word and Details there.
    // Details is added in every case, so the menu is never empty.
    params.overflowActionsBuilder = [a](const LabResultSetDTO& s) -> std::optional<QList<design::NuvraRowAction>> {
        const LabResultReportActions report = LabResultReportActions::of(s);
        QList<design::NuvraRowAction> entries;
        if (report.canCreateReport && report.canViewReport) {
            entries.append({QStringLiteral("view_report"), resultText(report.viewLabelKey), QStringLiteral("picture_as_pdf"),
                            design::NuvraButtonVariant::text, false, [a, s] { a.viewReport(s); }});
        }
        if (report.canViewReport) {
            entries.append({QStringLiteral("download_word"), QStringLiteral("Word"), QStringLiteral("description"),
                            design::NuvraButtonVariant::text, false, [a, s] { a.downloadWord(s); }});
        }
        entries.append({QStringLiteral("details"), resultText("btn_view_details"), QStringLiteral("info"),
                        design::NuvraButtonVariant::text, false, [a, s] { a.open(s); }});
        if (a.assign) {
            entries.append({QStringLiteral("assign_task"), resultText("btn_assign_task"), QStringLiteral("assignment_ind"),
                            design::NuvraButtonVariant::text, false, [a, s] { a.assign(s); }});
        }
        return entries;
    };
    // The total is the controller's count, not the number of rows passed in: the period filter may
    // leave 4 rows on a page while the pager still has to cover all 60 results.
    setLabHubTablePaging(params, &hub, hub.page(), hub.pageSize(), int(hub.totalCount()));
    params.minTableWidth = 1000;
    params.actionsColumnWidth = design::NuvraColumnWidth::flex(3.0);
    return params;
}

// Brings all widgets in line with the controller. It runs on each changed signal, after a sort and
// on some resizes, so it must be repeatable and must not set off new controller calls. Loading is
// tested before error, and error before rows; the first that applies decides the face.
void LabResultsHubPage::render() {
    LabResultsHubController& hub = *controller_;
    // Follows a tab change that did not come from the tab bar. Signals are blocked so that the
    // correction does not return through onTabChanged() as if the user had clicked.
    if (tabs_->currentIndex() != hub.tab()) {
        const QSignalBlocker blocker(tabs_);
        tabs_->setCurrentIndex(hub.tab());
    }
    dateFilter_->setSelected(hub.datePeriod());
    const QPointer<LabResultsHubController> h(&hub);
    // The controller stores "all stages" as no value while the dropdown needs a code, so the empty
    // code stands for it in both directions: no value selects the first entry, and picking that
    // entry sends no value back. "FINAL" passes through unchanged.
    stageDropdown_->setParams({resultText("th_stage"),
                               hub.stageCode().value_or(QString()),
                               {{QString(), resultText("opt_all_stages")},
                                {QStringLiteral("PRELIMINARY"), resultText("opt_preliminary")},
                                {QStringLiteral("FINAL"), resultText("opt_final")}},
                               [h](const QString& code) {
                                   if (h) h->onStageChanged(code.isEmpty() ? std::nullopt : std::optional<QString>(code));
                               },
                               resultText("hint_filter_stage"),
                               QString(),
                               design::NuvraDropdownStyle::filter});
    // Reads the current parameters, changes the selection and writes them back, so that the other
    // settings made at construction are kept.
    design::NuvraViewModeSelectorParams selector = viewSelector_->selectorParams();
    selector.selected = hub.viewMode();
    viewSelector_->setSelectorParams(std::move(selector));
    toolbar_->filterTrigger()->setActiveCount(hub.activeFilterCount());

    // Returns before the rows are touched, so table and cards keep their earlier content behind
    // the spinner until the load has ended.
    if (hub.isLoading()) {
        face_ = Face::loading;
        content_->setCurrentWidget(spinner_);
        return;
    }
    if (hub.errorText()) {
        face_ = Face::error;
        errorState_->setParams(
            {resultText("lbl_error"), *hub.errorText(), QStringLiteral("error_outline"), resultText("btn_retry"), [h] {
                 if (h) fireAndForget(h->loadResults(), QStringLiteral("lab.results retry"));
             }});
        content_->setCurrentWidget(errorState_);
        return;
    }
    // The page's rows after the period filter. The list can be empty although the server page was
    // not, in which case the empty notice appears.
    const QList<LabResultSetDTO> rows = hub.filteredItems();
    const NuvraWorkbenchViewMode mode = hub.viewMode();
    const bool useTable = labHubShowsTable(mode, width(), kTableFromWidth);
    if (useTable) {
        face_ = Face::table;
        tableFace_->setCurrentWidget(rows.isEmpty() ? static_cast<QWidget*>(emptyTable_) : table_);
        // Skipped when there are no rows, because the empty notice covers the table then.
        if (!rows.isEmpty()) table_->setParams(tableParams(rows));
        content_->setCurrentWidget(tableFace_);
        return;
    }
    face_ = Face::cards;
    // Notice and grid take turns inside the same scroll area, which leaves the pager below them in
    // place.
    emptyCards_->setVisible(rows.isEmpty());
    grid_->setVisible(!rows.isEmpty());
    const LabResultActions a = actions();
    grid_->setItems(labHubCards<LabResultSetDTO>(rows, [a](QWidget* parent, const LabResultSetDTO& set) {
        return static_cast<QWidget*>(new LabResultCard(set, a, parent));
    }));
    // Depends on the total, not on the rows shown. If the period filter empties page 1 of 3, the
    // pager stays visible and the user can still move on to page 2.
    cardsPager_->setVisible(hub.totalCount() >= 1);
    cardsPager_->setParams(labHubPagerParams(&hub, hub.page(), int(hub.totalPages()), int(hub.totalCount()), hub.pageSize(),
                                             resultText("lbl_items_per_page")));
    content_->setCurrentWidget(cardsScroll_);
}

// Renders again only when the automatic mode has to change its look. Shrinking from 1000 to 850
// with the table shown crosses the limit and switches to cards; going from 1000 to 950 does
// nothing. Spinner and error do not depend on the width, and a view mode chosen by the user is
// left alone.
void LabResultsHubPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if ((face_ == Face::table || face_ == Face::cards) && controller_->viewMode() == NuvraWorkbenchViewMode::automatic &&
        (face_ == Face::table) != (width() >= kTableFromWidth)) {
        render();
    }
}

}  // namespace nuvra::lab

/*
 * Holds the tab, filters, page and rows of the results hub and reloads them when a setting
 * changes. The handlers store the new setting and start loadResults, which shows a cached page at
 * once and then replaces it with the repository's answer. Loads may overlap, so a generation
 * counter lets only the newest one touch the shown state. The view mode takes a separate path
 * through the preference store and causes no load. Views learn of changes through changed(), which
 * is no longer emitted after dispose.
 */
#include "modules/laboratory/presentation/results_hub/lab_results_hub_controller.h"

#include "modules/laboratory/contracts/errors/lab_error_text.h"
#include "modules/laboratory/infrastructure/repositories/api_lab_result_repository.h"
#include "modules/laboratory/presentation/hubs/lab_hub_setting.h"
#include "modules/laboratory/presentation/hubs/lab_workbench_preference_service.h"
#include "platform/cache/stale_while_revalidate.h"
#include "platform/common/async.h"
#include "platform/common/preference_store.h"
#include "platform/design_system/components/tables/table_layout_store.h"
#include "platform/services/workbench_preference_service.h"

#include <QPointer>

namespace nuvra::lab {

namespace {

// What the cache keeps of one page.
struct CachedResultsPage {
    QList<LabResultSetDTO> items;
    qint64 totalPages = 1;
    qint64 totalCount = 0;
};

// The order is the tab order: index 0 belongs to tab 1, because tab 0 stands for no status filter.
constexpr LabResultStatus::Value kTabStatuses[] = {LabResultStatus::draft, LabResultStatus::readyForReview,
                                                   LabResultStatus::verified, LabResultStatus::approved};

}  // namespace

// Tab 3 reads index 2, verified. Tab 0 and numbers out of range give no status, which means
// unfiltered.
std::optional<LabResultStatus::Value> labResultsTabStatus(int tab) {
    if (tab < 1 || tab > 4) return std::nullopt;
    return kTabStatuses[tab - 1];
}

// The reverse of labResultsTabStatus; a status that has no tab of its own falls back to tab 0.
int labResultsTabFor(std::optional<LabResultStatus::Value> status) {
    if (!status) return 0;
    for (int i = 0; i < 4; ++i) {
        if (kTabStatuses[i] == *status) return i + 1;
    }
    return 0;
}

// Services left empty are replaced by the defaults. A clock passed in is kept as a plain pointer
// and must outlive the controller, since dispose may still cancel a call on it.
LabResultsHubController::LabResultsHubController(QString tenantId, QString facilityId,
                                                 std::optional<LabResultStatus::Value> initialStatus,
                                                 LabResultsHubServices services, QObject* parent)
    : QObject(parent),
      repository_(services.repository ? std::move(services.repository) : std::make_shared<ApiLabResultRepository>()),
      preferences_(services.preferences ? std::move(services.preferences)
                                        : design::SharedPrefsTableLayoutStore::preferenceStore()),
      clock_(services.clock ? services.clock : &SystemClock::instance()),
      tenantId_(std::move(tenantId)),
      facilityId_(std::move(facilityId)),
      tab_(labResultsTabFor(initialStatus)) {}

LabResultsHubController::~LabResultsHubController() { dispose(); }

// Can run more than once, as the destructor calls it too. Cancelling the delayed search keeps it
// from starting a load afterwards; loads already under way check disposed_ when they resume.
void LabResultsHubController::dispose() {
    if (disposed_) return;
    disposed_ = true;
    if (debounce_) clock_->cancelCall(*debounce_);
    debounce_.reset();
}

void LabResultsHubController::notify() {
    if (!disposed_) emit changed();
}

std::optional<QString> LabResultsHubController::selectedStatus() const {
    const std::optional<LabResultStatus::Value> status = labResultsTabStatus(tab_);
    if (!status) return std::nullopt;
    return LabResultStatus::toWireString(*status);
}

// The key has to name every setting that shapes the request. A new filter missing here would show
// rows cached under another filter's value.
QString LabResultsHubController::cacheKey() const {
    return StaleWhileRevalidate::key(QStringLiteral("lab.results"),
                                     {tenantId_, facilityId_, qint64(page_), qint64(pageSize_), selectedStatus(), stageCode_,
                                      labHubDatePeriodName(datePeriod_), searchText_});
}

// Counts stage and date period only, so the result lies between 0 and 2; tab and search text are
// not included.
int LabResultsHubController::activeFilterCount() const {
    return int(stageCode_.has_value()) + int(datePeriod_ != LabHubDatePeriod::all);
}

// Works on the loaded page only, so fewer rows than the page size can remain while totalCount_
// keeps the repository's number.
QList<LabResultSetDTO> LabResultsHubController::filteredItems() const {
    if (datePeriod_ == LabHubDatePeriod::all) return items_;
    QList<LabResultSetDTO> shown;
    for (const LabResultSetDTO& item : items_) {
        if (PlatformDateRangeResolver::isWithinPeriod(item.createdAt, datePeriod_, *clock_)) shown.append(item);
    }
    return shown;
}

QCoro::Task<> LabResultsHubController::loadResults() {
    if (disposed_) co_return;
    // Raising the counter makes every load still waiting an outdated one.
    const int generation = ++loadGeneration_;
    // The key is taken before the wait, because the filters may change until the answer arrives.
    const QString key = cacheKey();
    const std::optional<CachedResultsPage> cached = StaleWhileRevalidate::peek<CachedResultsPage>(key);
    if (cached) {
        items_ = cached->items;
        totalCount_ = cached->totalCount;
        totalPages_ = cached->totalPages;
    }
    // The loading state shows only when there are no cached rows to display meanwhile.
    loading_ = !cached;
    error_.reset();
    notify();

    LabResultSetsPageQuery query;
    query.facilityId = facilityId_;
    query.page = page_;
    query.pageSize = pageSize_;
    if (!searchText_.isEmpty()) query.search = searchText_;
    query.stageCode = stageCode_;
    query.status = selectedStatus();
    if (const auto bounds = PlatformDateRangeResolver::resolve(datePeriod_, *clock_)) {
        query.dateFrom = bounds->isoDateFrom();
        query.dateTo = bounds->isoDateTo();
    }
    // The local pointer keeps the repository alive across the wait even if the controller is
    // deleted, which the QPointer below detects.
    const std::shared_ptr<ILabResultRepository> repository = repository_;
    const QPointer<LabResultsHubController> self(this);
    std::optional<PaginationResponse<LabResultSetDTO>> answer;
    std::exception_ptr failure;
    try {
        auto fetch = repository->fetchResultSetsPage(std::move(query), tenantId_);
        answer = co_await fetch;
    } catch (...) {
        failure = std::current_exception();
    }
    // Stored before the check below: an overtaken answer is still right for its own key. This step
    // uses only locals, so it also works when the controller is gone.
    if (answer) {
        StaleWhileRevalidate::store(key, CachedResultsPage{QList<LabResultSetDTO>(answer->items.begin(), answer->items.end()),
                                                           answer->totalPages, answer->totalCount});
    }
    // Only the newest load changes what is shown.
    if (!self || self->disposed_ || self->loadGeneration_ != generation) co_return;
    if (answer) {
        items_ = QList<LabResultSetDTO>(answer->items.begin(), answer->items.end());
        totalCount_ = answer->totalCount;
        // An empty result may report 0 pages; the shown count stays at least 1.
        totalPages_ = std::max<qint64>(1, answer->totalPages);
    } else if (!cached) {
        error_ = LabErrorText::message(failure, QStringLiteral("msg_results_load_failed"));
    }
    loading_ = false;
    notify();
}

QCoro::Task<> LabResultsHubController::loadViewModePreference() {
    if (disposed_ || !preferences_) co_return;
    QPointer<LabResultsHubController> self(this);
    // The preference service works on a reference to the store, so this copy keeps the store alive
    // during the wait.
    const std::shared_ptr<PreferenceStore> store = preferences_;
    auto reading = LabWorkbenchPreferenceService(*store).getResultsViewMode();
    const NuvraWorkbenchViewMode stored = co_await std::move(reading);
    // self is tested first, because reading a member of a deleted controller would be invalid. An
    // unchanged mode sends no signal.
    if (!self || disposed_ || stored == viewMode_) co_return;
    viewMode_ = stored;
    notify();
}

void LabResultsHubController::setViewMode(NuvraWorkbenchViewMode mode) {
    if (!adoptHubSetting(disposed_, viewMode_, mode)) return;
    // The view hears of the change before saving starts, so switching does not wait for the store.
    notify();
    if (preferences_) fireAndForget(LabWorkbenchPreferenceService(*preferences_).setResultsViewMode(mode));
}

// A changed filter gives a different list in which the old page may not exist: page 7 of all
// results could lie beyond a draft list of two pages.
void LabResultsHubController::reloadFromFirstPage() {
    page_ = 1;
    fireAndForget(loadResults(), QStringLiteral("lab.results load"));
}

void LabResultsHubController::onTabChanged(int tab) {
    if (!adoptHubSetting(disposed_, tab_, tab)) return;
    reloadFromFirstPage();
}

void LabResultsHubController::onSearchChanged(const QString& text) {
    if (disposed_) return;
    // The text is adopted at once and only the load is delayed, so a reload started by another
    // setting meanwhile already searches for it. Each further change cancels the waiting call and
    // starts the delay anew.
    searchText_ = text.trimmed();
    notify();
    if (debounce_) clock_->cancelCall(*debounce_);
    debounce_ = clock_->callAfter(std::chrono::milliseconds(kSearchDebounceMs), this, [this] {
        // The call has run, so its handle is dropped before anything could try to cancel it.
        debounce_.reset();
        reloadFromFirstPage();
    });
}

void LabResultsHubController::onDatePeriodChanged(LabHubDatePeriod period) {
    if (disposed_) return;
    datePeriod_ = period;
    reloadFromFirstPage();
}

void LabResultsHubController::onStageChanged(std::optional<QString> stageCode) {
    if (disposed_) return;
    stageCode_ = std::move(stageCode);
    reloadFromFirstPage();
}

void LabResultsHubController::clearFilters() {
    if (disposed_) return;
    datePeriod_ = LabHubDatePeriod::all;
    stageCode_.reset();
    reloadFromFirstPage();
}

void LabResultsHubController::onPageChanged(int page) {
    if (disposed_) return;
    // Pages count from 1, and smaller numbers are raised to 1. There is no check against
    // totalPages_ here.
    page_ = std::max(1, page);
    fireAndForget(loadResults(), QStringLiteral("lab.results page"));
}

void LabResultsHubController::onPageSizeChanged(int size) {
    if (disposed_ || size < 1) return;
    pageSize_ = size;
    fireAndForget(loadResults(), QStringLiteral("lab.results page size"));
}

}  // namespace nuvra::lab

/*
 * Holds the requests hub's state: it fetches a facility's list through the repository, keeps the
 * full answer in requests_, and derives the visible rows on demand. Reading goes requests_, then
 * filteredRequests(), then paginatedRequests(), so a filter, sort or page change just alters a
 * field and calls notify(). A changed date period, facility or tenant also starts loadRequests(),
 * which shows a cached answer first and replaces it when the fetch returns. A generation counter
 * and the captured tenant and facility decide whether a late answer still counts. After dispose()
 * the setters do nothing and notify() emits nothing.
 */
#include "modules/laboratory/presentation/requests_hub/lab_requests_hub_controller.h"

#include "modules/laboratory/infrastructure/repositories/api_lab_request_repository.h"
#include "modules/laboratory/presentation/hubs/lab_hub_setting.h"
#include "platform/cache/stale_while_revalidate.h"
#include "platform/common/async.h"
#include "platform/common/preference_store.h"
#include "platform/design_system/components/tables/table_layout_store.h"
#include "platform/services/workbench_preference_service.h"

#include <QPointer>

#include <algorithm>

namespace nuvra::lab {

namespace {

// An empty id counts as missing, just like an absent one.
bool present(const std::optional<QString>& id) { return id && !id->isEmpty(); }

// Lowers the field but not the needle, so callers must pass a needle that is already lower case.
bool contains(const QString& field, const QString& needle) { return field.toLower().contains(needle); }

// The dereferenced value is a plain QString, which picks the overload above; an absent field never
// matches.
bool contains(const std::optional<QString>& field, const QString& needle) { return field && contains(*field, needle); }

// Tries the request's own fields first and looks through its tests if none of them match. The
// customer is matched by the name labRequestCustomerName() yields, so an organization without a
// name can be found by its id.
bool matchesSearch(const LaboratoryRequestDTO& request, const QString& needle) {
    if (contains(request.requestNumber, needle) || contains(labRequestCustomerName(request), needle) ||
        contains(request.projectName, needle) || contains(request.incomingReferenceNumber, needle)) {
        return true;
    }
    return std::any_of(request.items.begin(), request.items.end(), [&](const LabRequestItemDTO& item) {
        return contains(item.testNameAr, needle) || contains(item.testNameEn, needle) ||
               contains(item.laboratoryTestCode, needle);
    });
}

}  // namespace

// With neither a name nor an id the result is an empty string, which searching and sorting take as
// it is.
QString labRequestCustomerName(const LaboratoryRequestDTO& request) {
    if (!request.customerOrganizationName.isEmpty()) return request.customerOrganizationName;
    return request.customerOrganizationUuid.value_or(QString());
}

// paginatedRequests() also relies on the nullopt for an unlisted column id: it then leaves the
// rows in their loaded order.
std::optional<design::NuvraSortValue> labRequestSortValue(const LaboratoryRequestDTO& request, const QString& columnId) {
    if (columnId == QLatin1String("request_number")) return request.requestNumber;
    if (columnId == QLatin1String("requester_context")) return labRequestCustomerName(request);
    if (columnId == QLatin1String("delivery_mode")) return request.sampleDeliveryMode;
    if (columnId == QLatin1String("status")) return request.intakeStatus;
    if (columnId == QLatin1String("date")) return request.createdAt;
    return std::nullopt;
}

// A null repository, preference store or clock in services is replaced by the default one, so
// tests can pass in just what they need. Nothing is loaded here; the owner has to call
// loadRequests() and loadViewModePreference().
LabRequestsHubController::LabRequestsHubController(std::optional<QString> facilityId, LabRequestStatusFilter initialStatusFilter,
                                                   std::optional<QString> tenantId, std::optional<QString> userId,
                                                   LabRequestsHubServices services, QObject* parent)
    : QObject(parent),
      repository_(services.repository ? std::move(services.repository) : std::make_shared<ApiLabRequestRepository>()),
      preferences_(services.preferences ? std::move(services.preferences)
                                        : design::SharedPrefsTableLayoutStore::preferenceStore()),
      clock_(services.clock ? services.clock : &SystemClock::instance()),
      tenantId_(std::move(tenantId)),
      facilityId_(std::move(facilityId)),
      userId_(std::move(userId)),
      statusFilter_(initialStatusFilter) {}

LabRequestsHubController::~LabRequestsHubController() { dispose(); }

bool LabRequestsHubController::hasContext() const { return present(facilityId_) && present(tenantId_); }

void LabRequestsHubController::notify() {
    if (!disposed_) emit changed();
}

// Names everything that shapes an answer, so lists of different tenants, facilities, users,
// periods or searches never share an entry. Status, delivery mode, sort and page are left out
// because they act on the client.
QString LabRequestsHubController::cacheKey() const {
    return StaleWhileRevalidate::key(QStringLiteral("lab.requests"),
                                     {tenantId_, facilityId_, userId_, labHubDatePeriodName(datePeriod_), searchQuery_});
}

// Runs up to the fetch before the caller gets control back, so cached rows and the loading flag
// are in place at once. Everything after the await must first pass the check in current, as the
// controller may be gone or have moved on.
QCoro::Task<> LabRequestsHubController::loadRequests() {
    if (disposed_) co_return;
    // Without a facility and tenant there is nothing to ask for, so the old list is cleared and
    // the page told once.
    if (!hasContext()) {
        requests_.clear();
        loading_ = false;
        error_.reset();
        notify();
        co_return;
    }
    // Raising the counter first makes every load still in flight outdated. The key is taken now
    // because searchQuery_ and userId_ can change during the fetch without starting a new load,
    // and the answer must be stored under the question that was asked.
    const int generation = ++loadGeneration_;
    const QString key = cacheKey();
    const std::optional<std::vector<LaboratoryRequestDTO>> cached =
        StaleWhileRevalidate::peek<std::vector<LaboratoryRequestDTO>>(key);
    if (cached) requests_ = QList<LaboratoryRequestDTO>(cached->begin(), cached->end());
    // The loading state shows just when there is no cached answer. In that case requests_ keeps
    // its former rows until the fetch succeeds.
    loading_ = !cached;
    error_.reset();
    notify();

    LabWorkbenchQuery query;
    query.facilityId = *facilityId_;
    if (!searchQuery_.isEmpty()) query.search = searchQuery_;
    if (const auto bounds = PlatformDateRangeResolver::resolve(datePeriod_, *clock_)) {
        query.dateFrom = bounds->isoDateFrom();
        query.dateTo = bounds->isoDateTo();
    }
    // Copies that live in the coroutine's frame, so they outlast the wait even if the controller
    // does not, and can be compared with the members afterwards.
    const QString tenant = *tenantId_;
    const QString facility = *facilityId_;
    const std::shared_ptr<ILabRequestRepository> repository = repository_;
    QPointer<LabRequestsHubController> self(this);
    // An answer counts only for the newest load, and only while the
    // tenant and facility it was asked for are still this hub's.
    const auto current = [self, generation, tenant, facility] {
        return self && !self->disposed_ && self->loadGeneration_ == generation && self->tenantId_ == tenant &&
               self->facilityId_ == facility;
    };
    std::vector<LaboratoryRequestDTO> answer;
    // The failure is just noted here, so that success and failure pass the same check below and an
    // outdated load reports neither.
    bool failed = false;
    try {
        auto fetch = repository->fetchProviderWorkbenchRequests(std::move(query), tenant);
        answer = co_await fetch;
    } catch (const std::exception&) {
        failed = true;
    }
    if (!current()) co_return;
    if (failed) {
        loading_ = false;
        // With cached rows on screen the error stays unset and reloadFailed is emitted instead,
        // which keeps the list visible.
        if (!cached) error_ = QString::fromLatin1(kLoadFailed);
        notify();
        // A slot connected to changed may have disposed the controller during notify(), hence the
        // second look at disposed_.
        if (cached && !disposed_) emit reloadFailed();
        co_return;
    }
    StaleWhileRevalidate::store(key, answer);
    requests_ = QList<LaboratoryRequestDTO>(answer.begin(), answer.end());
    loading_ = false;
    // A fresh answer may order or count its rows differently, so the view returns to the first
    // page.
    currentPage_ = 1;
    notify();
}

QCoro::Task<> LabRequestsHubController::loadViewModePreference() {
    if (disposed_ || !preferences_) co_return;
    const NuvraWorkbenchViewMode stored =
        WorkbenchPreferenceService(*preferences_).getViewMode(QString::fromLatin1(kViewModeScope));
    if (!adoptHubSetting(disposed_, viewMode_, stored)) co_return;
    notify();
}

QCoro::Task<> LabRequestsHubController::setViewMode(NuvraWorkbenchViewMode mode) {
    if (!adoptHubSetting(disposed_, viewMode_, mode)) co_return;
    notify();
    if (preferences_) WorkbenchPreferenceService(*preferences_).setViewMode(mode, QString::fromLatin1(kViewModeScope));
}

// Compares before the moves overwrite the old ids. A new user alone changes cacheKey() for the
// next load but starts none.
void LabRequestsHubController::updateContext(std::optional<QString> facilityId, std::optional<QString> tenantId,
                                             std::optional<QString> userId) {
    if (disposed_) return;
    const bool moved = facilityId != facilityId_ || tenantId != tenantId_;
    facilityId_ = std::move(facilityId);
    tenantId_ = std::move(tenantId);
    userId_ = std::move(userId);
    if (moved) {
        fireAndForget(loadRequests(), QStringLiteral("lab.requests reload"));
    }
}

void LabRequestsHubController::onSearchChanged(const QString& text) {
    if (disposed_) return;
    // Each keystroke cancels the pending call, so the query changes after 350 ms without typing.
    if (debounce_) clock_->cancelCall(*debounce_);
    debounce_ = clock_->callAfter(std::chrono::milliseconds(kSearchDebounceMs), this, [this, text] {
        // The id is spent once the call runs; clearing it keeps dispose() and the next keystroke
        // from cancelling a finished call.
        debounce_.reset();
        if (disposed_) return;
        const QString trimmed = text.trimmed();
        // Comparing the trimmed text means that an added blank neither resets the page nor signals
        // a change.
        if (trimmed == searchQuery_) return;
        searchQuery_ = trimmed;
        currentPage_ = 1;
        notify();
    });
}

// Needs no notify() of its own, since loadRequests() signals as it starts, with or without a
// context.
void LabRequestsHubController::onDatePeriodChanged(LabHubDatePeriod period) {
    if (!adoptHubSetting(disposed_, datePeriod_, period)) return;
    currentPage_ = 1;
    fireAndForget(loadRequests(), QStringLiteral("lab.requests reload"));
}

void LabRequestsHubController::onStatusFilterChanged(LabRequestStatusFilter filter) {
    if (!adoptHubSetting(disposed_, statusFilter_, filter)) return;
    currentPage_ = 1;
    notify();
}

void LabRequestsHubController::onDeliveryModeFilterChanged(LabDeliveryModeFilter filter) {
    if (!adoptHubSetting(disposed_, deliveryFilter_, filter)) return;
    currentPage_ = 1;
    notify();
}

// Keeps the current page, and signals even when the same sort is set again.
void LabRequestsHubController::onSortChanged(std::optional<design::NuvraTableSort> sort) {
    if (disposed_) return;
    sort_ = std::move(sort);
    notify();
}

void LabRequestsHubController::onPageChanged(int page) {
    if (disposed_ || page <= 0) return;
    // Clamps to the filtered list: with 23 rows of 10, page 5 becomes page 3.
    const int clamped = std::min(page, totalPages());
    if (clamped == currentPage_) return;
    currentPage_ = clamped;
    notify();
}

void LabRequestsHubController::onPageSizeChanged(int size) {
    if (disposed_ || size <= 0 || size == pageSize_) return;
    pageSize_ = size;
    currentPage_ = 1;
    notify();
}

// Leaves the search text alone. The period is part of the query, so resetting it needs a reload;
// status and delivery mode just need a signal.
void LabRequestsHubController::resetFilters() {
    if (disposed_) return;
    if (datePeriod_ == LabHubDatePeriod::all && statusFilter_ == LabRequestStatusFilter::all &&
        deliveryFilter_ == LabDeliveryModeFilter::all) {
        return;
    }
    const bool reload = datePeriod_ != LabHubDatePeriod::all;
    datePeriod_ = LabHubDatePeriod::all;
    statusFilter_ = LabRequestStatusFilter::all;
    deliveryFilter_ = LabDeliveryModeFilter::all;
    currentPage_ = 1;
    if (reload) {
        fireAndForget(loadRequests(), QStringLiteral("lab.requests reload"));
    } else {
        notify();
    }
}

// Looks through the whole loaded list, including rows the filters hide, before asking the back
// end. A missing context and a failed fetch both give nullopt. No member is touched after the
// await, and requestId is taken by value so that it lives as long as the coroutine.
QCoro::Task<std::optional<LaboratoryRequestDTO>> LabRequestsHubController::resolveRequestByUuid(QString requestId) {
    for (const LaboratoryRequestDTO& request : requests_) {
        if (request.id == requestId) co_return request;
    }
    if (!hasContext()) co_return std::nullopt;
    const std::shared_ptr<ILabRequestRepository> repository = repository_;
    try {
        auto detail = repository->fetchLaboratoryRequestDetail(*facilityId_, requestId, *tenantId_);
        LaboratoryRequestDTO found = co_await detail;
        co_return found;
    } catch (const std::exception&) {
        co_return std::nullopt;
    }
}

// May be called more than once, and the destructor calls it too. The flag is what a pending load
// checks when its answer arrives.
void LabRequestsHubController::dispose() {
    if (disposed_) return;
    disposed_ = true;
    if (debounce_) clock_->cancelCall(*debounce_);
    debounce_.reset();
}

// Filters can shrink the list below the stored page, so the stored number is clamped on reading.
int LabRequestsHubController::currentPage() const { return std::min(currentPage_, totalPages()); }

// Applies the period here as well as in the query, so cached or older rows already obey it while a
// new answer is on its way. Without bounds no row is dropped for its date.
QList<LaboratoryRequestDTO> LabRequestsHubController::filteredRequests() const {
    const QString needle = searchQuery_.toLower();
    const std::optional<DateRangeFilterBounds> bounds = PlatformDateRangeResolver::resolve(datePeriod_, *clock_);
    QList<LaboratoryRequestDTO> kept;
    for (const LaboratoryRequestDTO& request : requests_) {
        if (bounds && !PlatformDateRangeResolver::isWithinBounds(request.createdAt, *bounds)) continue;
        if (!LabRequestStatusPresentationMapper::matchesStatusFilter(request, statusFilter_)) continue;
        if (!LabRequestStatusPresentationMapper::matchesDeliveryModeFilter(request, deliveryFilter_)) continue;
        if (!needle.isEmpty() && !matchesSearch(request, needle)) continue;
        kept.push_back(request);
    }
    return kept;
}

// Filters the whole list anew on every call, as do totalPages() and currentPage(), which build on
// it.
int LabRequestsHubController::totalFilteredCount() const { return int(filteredRequests().size()); }

int LabRequestsHubController::totalPages() const {
    const int count = totalFilteredCount();
    // Rounds up: 23 rows of 10 give (23 + 9) / 10 = 3. An empty list still has one page, which
    // keeps the page number at 1 or above.
    return count == 0 ? 1 : (count + pageSize_ - 1) / pageSize_;
}

QList<LaboratoryRequestDTO> LabRequestsHubController::paginatedRequests() const {
    QList<LaboratoryRequestDTO> rows = filteredRequests();
    if (rows.isEmpty()) return {};
    if (sort_ && labRequestSortValue(rows.front(), sort_->columnId).has_value()) {
        const design::NuvraTableSort sort = *sort_;
        // Sorts before cutting, so the order spans all pages. The stable sort leaves rows with
        // equal keys in their loaded order.
        std::stable_sort(rows.begin(), rows.end(), [&sort](const LaboratoryRequestDTO& a, const LaboratoryRequestDTO& b) {
            return design::compareSortValues(labRequestSortValue(a, sort.columnId), labRequestSortValue(b, sort.columnId),
                                             sort.direction) < 0;
        });
    }
    const int count = int(rows.size());
    const int pages = (count + pageSize_ - 1) / pageSize_;
    const int page = std::min(currentPage_, pages);
    const int start = (page - 1) * pageSize_;
    if (start >= count) return {};
    // The last page may be short: page 3 of 23 rows starts at 20 and takes min(23, 30) - 20 = 3
    // rows.
    return rows.mid(start, std::min(count, page * pageSize_) - start);
}

// The date period does not count as a filter here, although resetFilters() clears it.
bool LabRequestsHubController::isFiltered() const {
    return !searchQuery_.isEmpty() || statusFilter_ != LabRequestStatusFilter::all ||
           deliveryFilter_ != LabDeliveryModeFilter::all;
}

}  // namespace nuvra::lab

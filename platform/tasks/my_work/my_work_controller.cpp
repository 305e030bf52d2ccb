/*
 * Holds the state of a My Work page and keeps its page model in step with the service. A filter
 * change updates the members first and then calls load(), which reads them, may show a cached
 * snapshot, asks the service and emits changed(). Saved views feed the same members, and a
 * repeating timer compares fingerprints to decide on a reload. Several loads may overlap, so a
 * generation counter lets only the newest write its answer. The controller can be destroyed or
 * disposed of during a wait, so code that touches members afterwards checks for that first.
 */
#include "platform/tasks/my_work/my_work_controller.h"

#include "platform/cache/platform_cache_manager.h"
#include "platform/cache/stale_while_revalidate.h"
#include "platform/common/async.h"
#include "platform/common/error_text.h"
#include "platform/identity/platform_identity_runtime.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/services/workbench_preference_service.h"
#include "platform/tasks/my_work/my_work_application_context.h"
#include "platform/tasks/my_work/my_work_errors.h"
#include "platform/tasks/my_work/my_work_json.h"

#include <QLocale>
#include <QPointer>
#include <QTimeZone>

namespace nuvra {
namespace {

// invalidateCache() matches this same text followed by '|', so the two must change together.
const QString kCacheScope = QStringLiteral("tasks.my_work");

bool isJsonTrue(const Json& filters, std::string_view key) { return my_work_json::flag(filters, key); }

}  // namespace

// The accepted sort values. setSort() ignores any other, applyFilters() turns it into "default",
// and load() leaves the query's sort unset for "default".
const QStringList& MyWorkController::sortKeys() {
    static const QStringList keys{QStringLiteral("default"), QStringLiteral("activity"), QStringLiteral("due"),
                                  QStringLiteral("priority"), QStringLiteral("created")};
    return keys;
}

// The services sit in shared pointers so that a waiting coroutine can hold its own copy and
// outlive the controller. Members are initialized in the order of their declaration, so clock_
// must be declared before calendarAnchor_, which reads it.
MyWorkController::MyWorkController(MyWorkConfig config, TaskSavedViewService savedViews, MyWorkService service, Options options,
                                   QObject* parent)
    : QObject(parent),
      config_(std::move(config)),
      savedViewService_(std::make_shared<TaskSavedViewService>(std::move(savedViews))),
      service_(std::make_shared<MyWorkService>(std::move(service))),
      clock_(options.clock != nullptr ? options.clock : &SystemClock::instance()),
      preferences_(options.preferences ? std::move(options.preferences) : std::make_shared<MemoryPreferenceStore>()),
      calendarAnchor_(clock_->now().toLocalTime()) {}

MyWorkController::~MyWorkController() { dispose(); }

// Also run by the destructor, so a second call must do nothing. Loads already under way are not
// stopped; they find disposed_ set when they resume and drop their answer.
void MyWorkController::dispose() {
    if (disposed_) return;
    disposed_ = true;
    if (searchDebounce_) clock_->cancelCall(*searchDebounce_);
    if (pollTimer_) clock_->cancelCall(*pollTimer_);
    searchDebounce_.reset();
    pollTimer_.reset();
}

void MyWorkController::notify() {
    if (!disposed_) emit changed();
}

// Drops the snapshots of every user, workspace and page, because the prefix ends before those
// parts of the key.
void MyWorkController::invalidateCache() {
    PlatformCacheManager::instance().invalidateWhere(
        [](const QString& key) { return key.startsWith(QLatin1String("tasks.my_work|")); });
}

// Without both a tenant and a user there is no scope, and load() then neither reads nor stores a
// snapshot, so one person's items cannot show up for another. The organization, facility and
// application may be empty but keep their place: user u1, tenant t1 and facility f1 alone give
// "u1|t1||f1|".
std::optional<QString> MyWorkController::defaultCacheScope() {
    const PlatformIdentityRuntime& runtime = PlatformIdentityRuntime::instance();
    const auto& context = runtime.currentContext();
    if (!context || context->execution.tenantId.isEmpty()) return std::nullopt;
    const std::optional<QString>& user = runtime.activeUserId();
    if (!user || user->isEmpty()) return std::nullopt;
    return QStringList{*user, context->execution.tenantId, context->execution.organizationId, context->execution.facilityId,
                       MyWorkApplicationContext::current().value_or(QString())}
        .join(QLatin1Char('|'));
}

// The key has to cover whatever changes the answer; a filter added to the query but not here would
// bring up the snapshot of a different list. Kanban is part of it because it asks for a larger
// page than the list does.
std::optional<QString> MyWorkController::snapshotKey(bool calendarOn, int page) const {
    const std::optional<QString> cacheScope = defaultCacheScope();
    if (!cacheScope) return std::nullopt;
    // The range counts only in calendar mode. Elsewhere a range left over from the calendar would
    // spread equal lists over several keys.
    const auto utc = [calendarOn](const std::optional<QDateTime>& moment) -> CacheKeyPart {
        if (!calendarOn || !moment) return std::nullopt;
        return MyWorkService::utcText(*moment);
    };
    return StaleWhileRevalidate::key(
        kCacheScope,
        {*cacheScope, config_.workspaceKey, provider_, search_, scope_, overdueOnly_, includeCompleted_, includeVoided_, sort_,
         utc(calendarRangeStart_), utc(calendarRangeEnd_), calendarOn, viewMode_ == NuvraWorkbenchViewMode::kanban, page});
}

QCoro::Task<> MyWorkController::init() {
    QPointer<MyWorkController> self(this);
    restoreViewMode();
    // A QCoro task starts running when it is made, so the page and the saved views are asked for
    // side by side, and the page need not wait for the views.
    QCoro::Task<> first = load();
    QCoro::Task<bool> listing = loadSavedViews(true);
    const bool applied = co_await std::move(listing);
    if (!self) co_return;
    // The default view changed the filters after the first load had read them. This load takes a
    // newer generation, so a late answer to the first is dropped.
    if (applied) {
        QCoro::Task<> reload = load(false, 1);
        co_await std::move(reload);
    }
    // Polling begins only once the first load has ended as well, whether its answer was used or
    // not.
    co_await std::move(first);
    if (!self || disposed_) co_return;
    startPolling();
}

// `fresh` drops the stored snapshot instead of showing it; without `page` the current page is
// loaded again.
QCoro::Task<> MyWorkController::load(bool fresh, std::optional<int> page) {
    // Say a load with number 4 is waiting when number 5 starts: when 4 resumes it sees 5 and
    // returns without touching isLoading_, which by then belongs to 5.
    const int generation = ++loadGeneration_;
    isLoading_ = true;
    error_ = nullptr;
    contextRequired_ = false;
    const bool calendarOn = viewMode_ == NuvraWorkbenchViewMode::calendar;
    // Must come before the key is built, since the key and the query both read the range.
    if (calendarOn) ensureCalendarRangeInitialized();
    // The calendar is bounded by its dates and always asks for page 1.
    const int target = calendarOn ? 1 : page.value_or(currentPage_);
    const std::optional<QString> key = snapshotKey(calendarOn, target);
    if (fresh && key) PlatformCacheManager::instance().invalidate(*key);
    bool snapshotShown = false;
    if (!fresh && key) {
        // A snapshot fills the page at once, but isLoading_ stays true because the service is
        // still asked.
        if (std::optional<MyWorkPageModel> snapshot = StaleWhileRevalidate::peek<MyWorkPageModel>(*key)) {
            pageModel_ = std::move(*snapshot);
            currentPage_ = pageModel_.page;
            hasLoaded_ = true;
            snapshotShown = true;
        }
    }
    notify();

    MyWorkQuery query;
    if (calendarOn) {
        query.dueFrom = calendarRangeStart_;
        query.dueTo = calendarRangeEnd_;
    }
    query.includeCompleted = includeCompleted_;
    query.includeVoided = includeVoided_;
    query.overdueOnly = overdueOnly_;
    query.includeUnscheduled = calendarOn;
    query.page = target;
    // The condition groups as (calendarOn || kanban) ? 200 : 50, so only the remaining modes use
    // pages of 50.
    query.pageSize = calendarOn || viewMode_ == NuvraWorkbenchViewMode::kanban ? 200 : 50;
    query.provider = provider_;
    query.scope = scope_;
    query.search = search_;
    if (sort_ != QLatin1String("default")) query.sort = sort_;

    // From here on the controller may vanish during the wait. The QPointer notices that, and the
    // local service pointer keeps the service alive until the call is over.
    QPointer<MyWorkController> self(this);
    std::shared_ptr<MyWorkService> service = service_;
    std::exception_ptr failure;
    bool needsContext = false;
    try {
        QCoro::Task<MyWorkPageModel> asking = service->getMyWork(std::move(query));
        MyWorkPageModel answer = co_await std::move(asking);
        if (!self || disposed_ || generation != loadGeneration_) co_return;
        pageModel_ = std::move(answer);
        // Takes the page named in the answer, which need not be the one asked for.
        currentPage_ = pageModel_.page;
        isLoading_ = false;
        hasLoaded_ = true;
        // The key was built before the wait and so fits the query that was sent. Building it now
        // could file the answer under the wrong search, since setSearch() changes search_ at once
        // but loads later.
        if (key) StaleWhileRevalidate::store(*key, pageModel_);
    } catch (const MyWorkContextRequiredException&) {
        failure = std::current_exception();
        needsContext = true;
    } catch (...) {
        failure = std::current_exception();
    }
    // Failures need the same check as answers: an outdated one must not put its error over a newer
    // load.
    if (!self || disposed_ || generation != loadGeneration_) co_return;
    if (failure) {
        isLoading_ = false;
        // A missing context is reported even over a snapshot. Any other failure stays silent when
        // a snapshot is on show and becomes error_ only when there is none.
        if (needsContext) {
            contextRequired_ = true;
            error_ = failure;
        } else if (!snapshotShown) {
            error_ = failure;
        }
    }
    notify();
}

// Asks whether anything changed without fetching the page. Failures are swallowed and leave the
// state as it was, so the next poll simply tries again.
QCoro::Task<> MyWorkController::checkFingerprint() {
    if (disposed_) co_return;
    QPointer<MyWorkController> self(this);
    std::shared_ptr<MyWorkService> service = service_;
    bool changedEtag = false;
    try {
        QCoro::Task<std::optional<Json>> asking = service->getFingerprint(etag_);
        const std::optional<Json> answer = co_await std::move(asking);
        if (!self || disposed_ || !answer) co_return;
        std::optional<QString> newEtag;
        if (const Json* etag = findMember(*answer, "etag"); etag != nullptr && !etag->is_null()) {
            newEtag = my_work_json::textForm(*etag);
        }
        qint64 unread = 0;
        if (const Json* count = findMember(*answer, "unread_notifications_count"); count != nullptr) {
            // A count that is present but not a number, null included, discards the whole answer.
            // etag_ is still untouched here, so a change of etag is not lost and is noticed by a
            // later check.
            if (!count->is_number()) co_return;
            unread = count->is_number_float() ? qint64(count->get<double>()) : count->get<qint64>();
        }
        // Compared before etag_ is overwritten. The first etag has nothing to differ from: none to
        // "a" only notifies, while "a" to "b" reloads. An answer without an etag clears it, so the
        // next one counts as the first again.
        changedEtag = etag_ && newEtag && *etag_ != *newEtag;
        etag_ = newEtag;
        unreadNotificationsCount_ = unread;
    } catch (...) {
        co_return;
    }
    if (!self || disposed_) co_return;
    if (changedEtag) {
        // Fresh, because the snapshot is now known to be outdated, and without a page, so the
        // person stays on the current one. load() notifies by itself, which also announces the new
        // unread count.
        QCoro::Task<> reload = load(true);
        co_await std::move(reload);
    } else {
        notify();
    }
}

void MyWorkController::startPolling() {
    // Cancelling the old timer keeps a second chain of polls from running beside the first.
    if (pollTimer_) clock_->cancelCall(*pollTimer_);
    pollTimer_.reset();
    schedulePoll();
}

void MyWorkController::schedulePoll() {
    if (disposed_) return;
    pollTimer_ = clock_->callAfter(kPollInterval, this, [this] {
        // The timer fires once, so its handle is cleared and the next call is set up before the
        // check starts. A slow or failing check therefore cannot end the polling.
        pollTimer_.reset();
        schedulePoll();
        fireAndForget(checkFingerprint(), QStringLiteral("my work fingerprint"));
    });
}

void MyWorkController::pausePolling() {
    if (pollTimer_) clock_->cancelCall(*pollTimer_);
    pollTimer_.reset();
}

// Checks at once as well, instead of leaving the page outdated for another full interval.
void MyWorkController::resumePolling() {
    if (disposed_) return;
    startPolling();
    fireAndForget(checkFingerprint(), QStringLiteral("my work fingerprint"));
}

void MyWorkController::ensureCalendarRangeInitialized() {
    // A range already chosen is kept; the anchor and range mode matter here only while one end is
    // unset.
    if (calendarRangeStart_ && calendarRangeEnd_) return;
    // The same first weekday as the board on show, so the first load asks
    // for exactly the days the person sees.
    const int firstDay = design::calendar::resolveFirstDayOfWeek(QLocale(PlatformLocalizationEngine::currentLanguage()));
    const design::NuvraCalendarVisibleGrid grid =
        design::calendar::computeVisibleGrid(calendarAnchor_, firstDay, calendarRangeMode_, QTimeZone::systemTimeZone());
    calendarRangeStart_ = grid.rangeStart;
    calendarRangeEnd_ = grid.rangeEnd;
}

void MyWorkController::storeViewMode(NuvraWorkbenchViewMode mode) const {
    WorkbenchPreferenceService(*preferences_).setViewMode(mode, config_.workspaceKey);
}

QCoro::Task<> MyWorkController::setViewMode(NuvraWorkbenchViewMode mode) {
    // Cleared even when the mode stays the same: the person has now chosen it, so
    // restoreViewMode() may apply the stored preference again.
    viewModeFromSavedView_ = false;
    if (mode == viewMode_) co_return;
    const bool wasCalendar = viewMode_ == NuvraWorkbenchViewMode::calendar;
    const bool willBeCalendar = mode == NuvraWorkbenchViewMode::calendar;
    viewMode_ = mode;
    if (willBeCalendar) ensureCalendarRangeInitialized();
    notify();
    // Entering or leaving the calendar adds or drops the date range of the query, so the items
    // must be fetched again. The load is not awaited, and the mode is stored without waiting for
    // its answer.
    if (wasCalendar != willBeCalendar) fireAndForget(load(false, 1), QStringLiteral("my work load"));
    storeViewMode(mode);
}

void MyWorkController::restoreViewMode() {
    const NuvraWorkbenchViewMode stored = WorkbenchPreferenceService(*preferences_).getViewMode(config_.workspaceKey);
    // A mode set by a saved view wins over the stored preference.
    if (disposed_ || viewModeFromSavedView_) return;
    // Worked out before viewMode_ is overwritten, as it needs the old mode to see that the
    // calendar is being entered.
    const bool calendarOn = stored == NuvraWorkbenchViewMode::calendar && viewMode_ != NuvraWorkbenchViewMode::calendar;
    viewMode_ = stored;
    if (calendarOn) {
        ensureCalendarRangeInitialized();
        fireAndForget(load(false, 1), QStringLiteral("my work load"));
    } else {
        notify();
    }
}

QCoro::Task<> MyWorkController::setSort(QString sort) {
    if (!sortKeys().contains(sort)) co_return;
    activeSavedViewUuid_.reset();
    sort_ = sort;
    QCoro::Task<> loading = load(false, 1);
    co_await std::move(loading);
}

// The common path of the filter setters: the active saved view no longer describes the filters, so
// its mark goes, and the changed list starts at page 1.
QCoro::Task<> MyWorkController::refilter(std::function<void()> set) {
    activeSavedViewUuid_.reset();
    set();
    QCoro::Task<> loading = load(false, 1);
    co_await std::move(loading);
}

QCoro::Task<> MyWorkController::setProvider(std::optional<QString> provider) {
    return refilter([this, provider] { provider_ = provider; });
}
QCoro::Task<> MyWorkController::setScope(QString scope) {
    return refilter([this, scope] { scope_ = scope; });
}
QCoro::Task<> MyWorkController::setOverdueOnly(bool on) {
    return refilter([this, on] { overdueOnly_ = on; });
}
QCoro::Task<> MyWorkController::setIncludeVoided(bool on) {
    return refilter([this, on] { includeVoided_ = on; });
}
QCoro::Task<> MyWorkController::setIncludeCompleted(bool on) {
    return refilter([this, on] { includeCompleted_ = on; });
}

// Each call replaces the waiting one, so typing "a" and then "ab" within the delay causes one
// load, for "ab". search_ itself changes at once, and a load started for another reason already
// uses it.
void MyWorkController::setSearch(const QString& text) {
    search_ = text.trimmed();
    if (searchDebounce_) clock_->cancelCall(*searchDebounce_);
    searchDebounce_ = clock_->callAfter(kSearchDebounce, this, [this] {
        searchDebounce_.reset();
        fireAndForget(load(false, 1), QStringLiteral("my work search"));
    });
}

QCoro::Task<> MyWorkController::setCalendarRange(QDateTime start, QDateTime end, QDateTime anchor,
                                                 design::NuvraCalendarRangeMode mode) {
    // All four are set before load() runs, so the key and the query see one consistent range.
    calendarRangeStart_ = start;
    calendarRangeEnd_ = end;
    calendarAnchor_ = anchor;
    calendarRangeMode_ = mode;
    QCoro::Task<> loading = load(false, 1);
    co_await std::move(loading);
}

// The view mode and calendar range are not filters and stay as they are.
QCoro::Task<> MyWorkController::clearFilters() {
    provider_.reset();
    search_.clear();
    scope_ = QStringLiteral("ALL");
    overdueOnly_ = includeCompleted_ = includeVoided_ = false;
    sort_ = QStringLiteral("default");
    activeSavedViewUuid_.reset();
    currentPage_ = 1;
    QCoro::Task<> loading = load(false, 1);
    co_await std::move(loading);
}

QCoro::Task<> MyWorkController::reconfigure(MyWorkConfig config) {
    // Compared before the move below, which empties `config`. With the same workspace the new
    // settings are kept without a reload.
    const bool sameWorkspace = config.workspaceKey == config_.workspaceKey;
    config_ = std::move(config);
    if (sameWorkspace) co_return;
    restoreViewMode();
    QCoro::Task<> loading = load(false, 1);
    co_await std::move(loading);
}

// The sort order does not count as a filter here, although currentFilters() saves it.
bool MyWorkController::hasActiveFilters() const {
    return (provider_ && !provider_->isEmpty()) || !search_.isEmpty() || scope_ != QLatin1String("ALL") || overdueOnly_ ||
           includeCompleted_ || includeVoided_;
}

// Uses the facets of the answer when it has them, else builds them from the summary; facet fields
// not copied here keep their defaults.
MyWorkFacetsModel MyWorkController::facets() const {
    if (pageModel_.facets) return *pageModel_.facets;
    const MyWorkSummaryModel& summary = pageModel_.summary;
    MyWorkFacetsModel made;
    made.total = summary.total;
    made.overdue = summary.overdue;
    made.byProvider = summary.byProvider;
    made.byType = summary.byType;
    return made;
}

// Writes only what differs from the defaults: provider APP with overdue on gives
// {"provider":"APP","overdue_only":true}. applyFilters() reads the same key names, so a new filter
// needs adding to both.
Json MyWorkController::currentFilters() const {
    Json filters = Json::object();
    if (provider_ && !provider_->isEmpty()) filters["provider"] = toStdString(*provider_);
    if (!search_.isEmpty()) filters["search"] = toStdString(search_);
    if (scope_ != QLatin1String("ALL")) filters["scope"] = toStdString(scope_);
    if (sort_ != QLatin1String("default")) filters["sort"] = toStdString(sort_);
    if (overdueOnly_) filters["overdue_only"] = true;
    if (includeCompleted_) filters["include_completed"] = true;
    if (includeVoided_) filters["include_voided"] = true;
    return filters;
}

// Replaces all filters rather than merging, so a key the view lacks goes back to its default. It
// does not load; the caller does that.
void MyWorkController::applyFilters(const Json& filters) {
    const QString provider = my_work_json::text(filters, "provider");
    provider_ = provider.isEmpty() ? std::nullopt : std::optional(provider);
    search_ = my_work_json::text(filters, "search");
    scope_ = my_work_json::text(filters, "scope", QStringLiteral("ALL"));
    const QString sort = my_work_json::text(filters, "sort");
    sort_ = sortKeys().contains(sort) ? sort : QStringLiteral("default");
    overdueOnly_ = isJsonTrue(filters, "overdue_only");
    includeCompleted_ = isJsonTrue(filters, "include_completed");
    includeVoided_ = isJsonTrue(filters, "include_voided");
}

void MyWorkController::applyView(const TaskSavedViewModel& view) {
    applyFilters(view.filters);
    activeSavedViewUuid_ = view.uuid;
    currentPage_ = 1;
    // A view saved without a mode leaves the current one alone.
    if (view.viewMode.isEmpty()) return;
    viewModeFromSavedView_ = true;
    viewMode_ = workbenchViewModeFromString(view.viewMode);
    if (viewMode_ == NuvraWorkbenchViewMode::calendar) ensureCalendarRangeInitialized();
}

// True means a default view was applied and the caller must load the page again. If the listing
// fails, the previous views stay.
QCoro::Task<bool> MyWorkController::loadSavedViews(bool applyDefault) {
    QPointer<MyWorkController> self(this);
    std::shared_ptr<TaskSavedViewService> service = savedViewService_;
    bool applied = false;
    try {
        QCoro::Task<std::vector<TaskSavedViewModel>> listing = service->list(config_.workspaceKey);
        std::vector<TaskSavedViewModel> views = co_await std::move(listing);
        if (!self || disposed_) co_return false;
        savedViews_ = std::move(views);
        if (applyDefault) {
            for (const TaskSavedViewModel& view : savedViews_) {
                if (!view.isDefault) continue;
                applyView(view);
                applied = true;
                // Only the first view marked as default is applied, even if the list holds
                // several.
                break;
            }
        }
    } catch (...) {
        applied = false;
    }
    if (!self || disposed_) co_return false;
    notify();
    co_return applied;
}

QCoro::Task<> MyWorkController::applySavedView(TaskSavedViewModel view) {
    applyView(view);
    QCoro::Task<> loading = load(false, 1);
    co_await std::move(loading);
}

// Gives the error text on failure and nothing on success, or when the controller is gone by the
// time the removal ends.
QCoro::Task<std::optional<QString>> MyWorkController::deleteSavedView(TaskSavedViewModel view) {
    QPointer<MyWorkController> self(this);
    std::shared_ptr<TaskSavedViewService> service = savedViewService_;
    try {
        QCoro::Task<> removing = service->remove(view.uuid);
        co_await std::move(removing);
    } catch (const std::exception& error) {
        co_return errorText(error);
    }
    if (!self || disposed_) co_return std::nullopt;
    // Done before the list is read again, so that the next changed() does not show a deleted view
    // as active.
    if (activeSavedViewUuid_ == view.uuid) activeSavedViewUuid_.reset();
    QCoro::Task<bool> listing = loadSavedViews();
    co_await std::move(listing);
    co_return std::nullopt;
}

QCoro::Task<std::optional<QString>> MyWorkController::setDefaultSavedView(TaskSavedViewModel view, bool isDefault) {
    QPointer<MyWorkController> self(this);
    std::shared_ptr<TaskSavedViewService> service = savedViewService_;
    try {
        QCoro::Task<TaskSavedViewModel> setting = service->setDefault(view.uuid, isDefault);
        co_await std::move(setting);
    } catch (const std::exception& error) {
        co_return errorText(error);
    }
    if (!self || disposed_) co_return std::nullopt;
    QCoro::Task<bool> listing = loadSavedViews();
    co_await std::move(listing);
    co_return std::nullopt;
}

QCoro::Task<std::optional<QString>> MyWorkController::saveCurrentView(QString name, bool isDefault) {
    QPointer<MyWorkController> self(this);
    std::shared_ptr<TaskSavedViewService> service = savedViewService_;
    // Automatic is saved as no mode at all, which applyView() reads as keeping the current one.
    const QString mode = viewMode_ == NuvraWorkbenchViewMode::automatic ? QString() : workbenchViewModeName(viewMode_);
    TaskSavedViewModel created;
    try {
        // The filters are collected before the wait, so the view holds what was set when saving
        // began.
        QCoro::Task<TaskSavedViewModel> creating = service->create(currentFilters(), isDefault, name, mode, config_.workspaceKey);
        created = co_await std::move(creating);
    } catch (const std::exception& error) {
        co_return errorText(error);
    }
    if (!self || disposed_) co_return std::nullopt;
    activeSavedViewUuid_ = created.uuid;
    QCoro::Task<bool> listing = loadSavedViews();
    co_await std::move(listing);
    co_return std::nullopt;
}

}  // namespace nuvra

/*
 * Loads the visits and work groups of one facility, holds the user's filters and view choices, and
 * derives the lists the hub shows. Visits come from the cache first, if there are any, and then
 * from the repository; takeVisits stores them with their facts, and notify derives a new snapshot
 * and emits changed(). The setters change one field and end in notify as well, so listeners read
 * one consistent snapshot. Loads may overlap: a generation counter and the stored scope let only
 * the newest one write its answer.
 */
#include "modules/laboratory/presentation/collection_visits/collection_visits_hub_controller.h"

#include "modules/laboratory/infrastructure/repositories/api_collection_visit_repository.h"
#include "modules/work_groups/data/work_group_facade_service.h"
#include "platform/cache/stale_while_revalidate.h"
#include "platform/common/placeholder_ids.h"

#include <QHash>
#include <QLoggingCategory>
#include <QPointer>

#include <algorithm>

Q_LOGGING_CATEGORY(lcCollectionVisitsHub, "nuvra.laboratory.collection_visits")

namespace nuvra::lab {

namespace {

// Returns the trimmed id, so the same id with blanks around it leads to the same scope and cache
// key.
std::optional<QString> usableId(const std::optional<QString>& id) {
    if (!id) return std::nullopt;
    const QString trimmed = id->trimmed();
    if (isMissingOrPlaceholderId(trimmed)) return std::nullopt;
    return trimmed;
}

// A repeated uuid keeps its first position but takes the last record: A1, B, A2 becomes A2, B.
// Visits without a uuid are dropped.
CollectionVisits distinctByUuid(const std::vector<CollectionVisitRequestDTO>& answer) {
    CollectionVisits visits;
    QHash<QString, qsizetype> positions;
    for (const CollectionVisitRequestDTO& visit : answer) {
        if (visit.uuid.isEmpty()) continue;
        const auto found = positions.constFind(visit.uuid);
        if (found != positions.constEnd()) {
            visits[*found] = visit;
            continue;
        }
        positions.insert(visit.uuid, visits.size());
        visits.append(visit);
    }
    return visits;
}

// An exception_ptr can be read only by throwing it again. The pointer must not be null; the
// catch-all covers types outside std::exception.
std::string errorTextOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace

// visits and facts are matched by index, so both must come from the same takeVisits call. The
// checks in the loop narrow step by step: a visit in selectedDateVisits is also in scheduledVisits
// and filteredVisits.
CollectionVisitsSnapshot deriveCollectionVisits(const CollectionVisits& visits, const std::vector<CollectionVisitFacts>& facts,
                                                const QString& search, const QString& workGroup, const QDate& selectedDate) {
    CollectionVisitsSnapshot s;
    // operator[] creates the entry, so each hour from 8 to 18 has a list even when no visit falls
    // into it.
    for (int hour = 8; hour <= 18; ++hour) s.hourlyVisitsMap[hour];
    const QStringList words = visitSearchWords(search);
    std::vector<qsizetype> kept;
    kept.reserve(size_t(visits.size()));
    for (qsizetype i = 0; i < visits.size() && size_t(i) < facts.size(); ++i) {
        const CollectionVisitRequestDTO& visit = visits[i];
        const CollectionVisitFacts& fact = facts[size_t(i)];
        if (!visitInWorkGroup(visit, workGroup)) continue;
        if (!words.isEmpty() && !visitTextHoldsWords(fact.searchText, words)) continue;
        // Indexes are kept and not copies, because the sort below needs the facts that belong to
        // each visit.
        kept.push_back(i);
        s.filteredVisits.append(visit);
        if (fact.unscheduled) s.unscheduledVisits.append(visit);
        // A visit in neither status group stays in filteredVisits and in visitsNewestFirst.
        if (!fact.scheduled) continue;
        s.scheduledVisits.append(visit);
        if (!fact.localStart || fact.localStart->date() != selectedDate) continue;
        s.selectedDateVisits.append(visit);
        // Only the hour counts: 07:59 is early, 18:59 still goes into the slot for 18, and 19:00
        // is late.
        const int hour = fact.localStart->time().hour();
        if (hour < 8)
            s.earlyVisits.append(visit);
        else if (hour > 18)
            s.lateVisits.append(visit);
        else
            s.hourlyVisitsMap[hour].append(visit);
    }
    std::stable_sort(kept.begin(), kept.end(), [&](qsizetype a, qsizetype b) {
        return newerFirst(facts[size_t(a)].sortTime, facts[size_t(b)].sortTime, visits[a].visitNumber, visits[b].visitNumber);
    });
    s.visitsNewestFirst.reserve(qsizetype(kept.size()));
    for (qsizetype i : kept) s.visitsNewestFirst.append(visits[i]);
    return s;
}

// selectedDate_ reads clock_ during initialization, and members are initialized in the order of
// their declaration, so clock_ has to be declared before it.
CollectionVisitsHubController::CollectionVisitsHubController(CollectionVisitsHubServices services, QObject* parent)
    : QObject(parent),
      repository_(services.repository ? std::move(services.repository) : std::make_shared<ApiCollectionVisitRepository>()),
      workGroupService_(services.workGroupService ? std::move(services.workGroupService)
                                                  : std::make_shared<WorkGroupFacadeService>()),
      loadWorkGroups_(std::move(services.loadWorkGroups)),
      clock_(services.clock ? services.clock : &SystemClock::instance()),
      selectedDate_(clock_->now().toLocalTime()) {
    if (!loadWorkGroups_) {
        std::shared_ptr<WorkGroupFacadeService> service = workGroupService_;
        // Captures the shared pointer and not `this`, so the loader keeps the service alive by
        // itself.
        loadWorkGroups_ = [service](QString tenantId, QString facilityId) {
            WorkGroupListOptions options;
            options.facilityId = facilityId;
            options.facilityOnly = true;
            return service->getWorkGroups(std::move(tenantId), std::move(options));
        };
    }
    // Derived directly and not through notify, so construction emits no signal.
    snapshot_ = deriveCollectionVisits({}, {}, search_, selectedWorkGroup_, selectedDate_.date());
}

CollectionVisitsHubController::~CollectionVisitsHubController() { dispose(); }

// May be called more than once, and the destructor calls it again. The new generation makes a
// running load stop at its next check, and the flag silences notify.
void CollectionVisitsHubController::dispose() {
    disposed_ = true;
    ++loadGeneration_;
}

QString CollectionVisitsHubController::cacheKey(const QString& tenantId, const QString& facilityId) {
    return StaleWhileRevalidate::key(QString::fromLatin1(kCacheScope), {tenantId, facilityId});
}

void CollectionVisitsHubController::notify() {
    if (disposed_) return;
    // The snapshot must be replaced before the signal, because slots connected directly read it
    // during the emit.
    snapshot_ = deriveCollectionVisits(visits_, facts_, search_, selectedWorkGroup_, selectedDate_.date());
    emit changed();
}

// Replaces visits_ and facts_ together; changing one without the other would pair visits with the
// wrong facts.
void CollectionVisitsHubController::takeVisits(CollectionVisits visits) {
    visits_ = std::move(visits);
    facts_.clear();
    facts_.reserve(size_t(visits_.size()));
    for (const CollectionVisitRequestDTO& visit : visits_) facts_.push_back(collectionVisitFacts(visit, statusLabelResolver_));
}

void CollectionVisitsHubController::setStatusLabelResolver(std::function<QString(const QString&)> resolver) {
    statusLabelResolver_ = std::move(resolver);
    // The search texts contain the status labels, so the facts are built again. The by-value
    // parameter takes the list out of visits_ before it is assigned back, and there is no notify
    // here.
    takeVisits(std::move(visits_));
}

// The ids are taken by value because the coroutine goes on after the caller's expression has
// ended, when references could dangle.
QCoro::Task<> CollectionVisitsHubController::loadData(std::optional<QString> facilityId, std::optional<QString> tenantId) {
    if (disposed_) co_return;
    // Counted up before the ids are checked, so a call without a usable context also makes an
    // older running load drop its answer.
    const int generation = ++loadGeneration_;
    const auto facility = usableId(facilityId);
    const auto tenant = usableId(tenantId);
    if (!facility || !tenant) {
        scope_.reset();
        loading_ = false;
        errorCode_ = QString::fromLatin1(kContextUnavailable);
        notify();
        co_return;
    }
    scope_ = std::make_pair(*tenant, *facility);
    const QString key = cacheKey(*tenant, *facility);
    const std::optional<CachedAnswer> cached = StaleWhileRevalidate::peek<CachedAnswer>(key);
    if (cached) {
        takeVisits(cached->visits);
        teams_ = cached->teams;
    }
    // With a cached answer the lists are shown at once and the fetch runs without the loading
    // state.
    loading_ = !cached;
    errorCode_.reset();
    notify();

    QPointer<CollectionVisitsHubController> self(this);
    // The controller may be destroyed during an await, so `self` is tested before any member is
    // read. The scope check rejects an answer for a tenant or facility that is no longer the
    // current one.
    const auto current = [self, generation, tenant, facility] {
        return self && !self->disposed_ && self->loadGeneration_ == generation && self->scope_ &&
               self->scope_->first == *tenant && self->scope_->second == *facility;
    };
    // Both are sent before either is awaited.
    std::shared_ptr<ICollectionVisitRepository> repository = repository_;
    auto visitsCall = repository->fetchCollectionVisits(LabVisitScope{*tenant, *facility}, kClosedWithinDays);
    auto groupsCall = loadWorkGroups_(*tenant, *facility);
    std::vector<WorkGroupDTO> groups;
    // A failure here is only logged and leaves the group list empty; the visits are still awaited
    // and shown.
    try {
        groups = co_await std::move(groupsCall);
    } catch (...) {
        qCWarning(lcCollectionVisitsHub).noquote() << QStringLiteral("[COLLECTION_VISITS_HUB] Failed to load workgroups: ") +
                                                          QString::fromStdString(errorTextOf(std::current_exception()));
        groups.clear();
    }
    bool failed = false;
    std::vector<CollectionVisitRequestDTO> answer;
    try {
        answer = co_await std::move(visitsCall);
    } catch (...) {
        // Only noted here, so that a late failure passes the same check below as a late answer.
        failed = true;
    }
    // No member is touched between the first await and this line, because `this` may be gone by
    // then.
    if (!current()) co_return;
    if (failed) {
        loading_ = false;
        // If cached visits are on screen they stay there and no error is set.
        if (!cached) errorCode_ = QString::fromLatin1(kLoadFailed);
        notify();
        co_return;
    }
    std::vector<WorkGroupDTO> kept;
    for (WorkGroupDTO& group : groups) {
        if (group.status != WorkGroupStatus::archived) kept.push_back(std::move(group));
    }
    teams_ = std::move(kept);
    takeVisits(distinctByUuid(answer));
    // Without this the filter would stay on a group that the new list no longer offers.
    if (selectedWorkGroup_ != QLatin1String(kAllWorkGroups) &&
        std::none_of(teams_.begin(), teams_.end(), [this](const WorkGroupDTO& g) { return g.uuid == selectedWorkGroup_; })) {
        selectedWorkGroup_ = QString::fromLatin1(kAllWorkGroups);
    }
    // Stored after archived groups and duplicates are removed, so a later load can show the cached
    // answer as it is.
    StaleWhileRevalidate::store(key, CachedAnswer{teams_, visits_});
    loading_ = false;
    errorCode_.reset();
    notify();
}

void CollectionVisitsHubController::setSearch(const QString& text) {
    search_ = text;
    notify();
}

void CollectionVisitsHubController::setSelectedWorkGroup(const QString& workGroup) {
    selectedWorkGroup_ = workGroup;
    notify();
}

void CollectionVisitsHubController::setSelectedDate(const QDateTime& date) {
    selectedDate_ = date;
    notify();
}

void CollectionVisitsHubController::today() { setSelectedDate(clock_->now().toLocalTime()); }

void CollectionVisitsHubController::nextDay() {
    // Moves the calendar date and keeps the time of day, where adding 24 hours could drift at a
    // clock change.
    setSelectedDate(QDateTime(selectedDate_.date().addDays(1), selectedDate_.time(), selectedDate_.timeSpec()));
}

void CollectionVisitsHubController::previousDay() {
    setSelectedDate(QDateTime(selectedDate_.date().addDays(-1), selectedDate_.time(), selectedDate_.timeSpec()));
}

void CollectionVisitsHubController::setTimelineViewMode(CollectionVisitsTimelineViewMode mode) {
    timelineViewMode_ = mode;
    notify();
}

void CollectionVisitsHubController::setMobileActivePanel(CollectionVisitsPanel panel) {
    mobileActivePanel_ = panel;
    notify();
}

// The last visible panel cannot be hidden. A panel shown again goes to the end, so visiblePanels_
// holds the order of showing, which the tablet layout keeps.
void CollectionVisitsHubController::togglePanelVisibility(CollectionVisitsPanel panel) {
    const auto found = std::find(visiblePanels_.begin(), visiblePanels_.end(), panel);
    if (found == visiblePanels_.end())
        visiblePanels_.push_back(panel);
    else if (visiblePanels_.size() > 1)
        visiblePanels_.erase(found);
    notify();
}

void CollectionVisitsHubController::setViewMode(CollectionVisitsViewMode mode) {
    // Unlike the other setters, this one emits nothing when the value is unchanged.
    if (mode == viewMode_) return;
    viewMode_ = mode;
    notify();
}

}  // namespace nuvra::lab

/*
 * Holds the state behind a planning page for collection visits and tells listeners when it has
 * changed. A load or a setter updates the plain fields, the derived lists are rebuilt from them
 * into one snapshot, and `changed` lets a view read that snapshot through const references. Visits
 * and their facts form a pair that feeds deriveCollectionVisits together with the search text, the
 * work group and the selected date. Loads are coroutines that can overlap, so a generation number,
 * the scope of the newest load and a disposed flag are kept beside the data.
 */
#pragma once

#include "modules/laboratory/contracts/collection_visits/collection_visit_repository.h"
#include "modules/laboratory/presentation/collection_visits/collection_visit_rules.h"
#include "modules/laboratory/presentation/collection_visits/collection_visits_modes.h"
#include "modules/work_groups/data/work_group_records.h"
#include "platform/common/clock.h"

#include <QCoro/QCoroTask>

#include <QObject>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace nuvra {
// A forward declaration is enough here, because the header handles the service through shared_ptr
// and never calls it.
class WorkGroupFacadeService;
}

namespace nuvra::lab {

using CollectionVisitsWorkGroupLoader =
    std::function<QCoro::Task<std::vector<WorkGroupDTO>>(QString tenantId, QString facilityId)>;

struct CollectionVisitsHubServices {
    std::shared_ptr<ICollectionVisitRepository> repository{};    // none: the REST repository
    std::shared_ptr<WorkGroupFacadeService> workGroupService{};  // none: the REST service
    CollectionVisitsWorkGroupLoader loadWorkGroups{};            // none: the service's facility listing
    // A plain pointer without ownership: a clock passed in must outlive the controller that keeps
    // it.
    Clock* clock = nullptr;                                      // none: the system clock
};

// Every derived list of one notification, computed once.
struct CollectionVisitsSnapshot {
    CollectionVisits filteredVisits;
    CollectionVisits scheduledVisits;
    CollectionVisits unscheduledVisits;
    // Holds the whole selected day, so a visit in earlyVisits, lateVisits or an hour bin appears
    // here as well.
    CollectionVisits selectedDateVisits;
    CollectionVisits visitsNewestFirst;
    CollectionVisits earlyVisits;
    CollectionVisits lateVisits;
    // Keyed by the hour the visit starts in: 08:45 goes to 8 and 18:59 to 18, while 07:59 belongs
    // to earlyVisits and 19:00 to lateVisits.
    std::map<int, CollectionVisits> hourlyVisitsMap;  // 8 to 18, always all eleven
};

// The visits the search words and the work group let through, with their
// derived lists; `facts` runs beside `visits`.
CollectionVisitsSnapshot deriveCollectionVisits(const CollectionVisits& visits, const std::vector<CollectionVisitFacts>& facts,
                                                const QString& search, const QString& workGroup, const QDate& selectedDate);

// The state of the collection visits planning hub: the facility's visits and
// work groups (the cached answer first), filters, the selected date, view
// modes and panels. `changed` follows every change; `snapshot` holds the
// derived lists of the latest one.
class CollectionVisitsHubController final : public QObject {
    Q_OBJECT

public:
    // The filter's starting value, and the one it falls back to when a successful load no longer
    // brings the chosen group.
    static constexpr char kAllWorkGroups[] = "ALL";
    // Set when a tenant or facility id is absent, blank or a default placeholder; nothing is
    // requested then.
    static constexpr char kContextUnavailable[] = "CONTEXT_UNAVAILABLE";
    // Set when the visits can't be fetched and no cached answer is on screen; with a cached answer
    // the old visits stay and no error shows.
    static constexpr char kLoadFailed[] = "LOAD_FAILED";
    static constexpr char kCacheScope[] = "lab.collection_visits";
    static constexpr int kClosedWithinDays = 90;

    explicit CollectionVisitsHubController(CollectionVisitsHubServices services = {}, QObject* parent = nullptr);
    ~CollectionVisitsHubController() override;

    // The facility comes first here, while cacheKey and the work group loader take the tenant
    // first. Both are strings, so swapped arguments still compile.
    QCoro::Task<> loadData(std::optional<QString> facilityId, std::optional<QString> tenantId);

    void setSearch(const QString& text);
    void setSelectedWorkGroup(const QString& workGroup);
    void setSelectedDate(const QDateTime& date);
    void today();
    // Moves the date by one day and keeps the time of day, so 10:00 stays 10:00.
    void nextDay();
    void previousDay();
    void setTimelineViewMode(CollectionVisitsTimelineViewMode mode);
    void setMobileActivePanel(CollectionVisitsPanel panel);
    // Hiding removes the panel and showing appends it at the end, so the order can change. The
    // last visible panel can't be hidden, yet that call still emits `changed`.
    void togglePanelVisibility(CollectionVisitsPanel panel);
    // Setting the current mode again emits nothing, unlike setSearch and setTimelineViewMode,
    // which notify even for an equal value.
    void setViewMode(CollectionVisitsViewMode mode);
    void setStatusLabelResolver(std::function<QString(const QString&)> resolver);
    // Stops notifying; answers still in flight are dropped.
    void dispose();

    // The reference shows the controller's live snapshot, so a caller that must keep a list across
    // a later change has to copy it.
    const CollectionVisitsSnapshot& snapshot() const { return snapshot_; }
    const CollectionVisits& filteredVisits() const { return snapshot_.filteredVisits; }
    const CollectionVisits& scheduledVisits() const { return snapshot_.scheduledVisits; }
    const CollectionVisits& unscheduledVisits() const { return snapshot_.unscheduledVisits; }
    const CollectionVisits& selectedDateVisits() const { return snapshot_.selectedDateVisits; }
    const CollectionVisits& visitsNewestFirst() const { return snapshot_.visitsNewestFirst; }
    const CollectionVisits& earlyVisits() const { return snapshot_.earlyVisits; }
    const CollectionVisits& lateVisits() const { return snapshot_.lateVisits; }
    const std::map<int, CollectionVisits>& hourlyVisitsMap() const { return snapshot_.hourlyVisitsMap; }

    const std::shared_ptr<ICollectionVisitRepository>& repository() const { return repository_; }
    const std::shared_ptr<WorkGroupFacadeService>& workGroupService() const { return workGroupService_; }
    const CollectionVisits& visits() const { return visits_; }
    const std::vector<WorkGroupDTO>& teams() const { return teams_; }
    bool isLoading() const { return loading_; }
    const std::optional<QString>& errorCode() const { return errorCode_; }
    const QString& search() const { return search_; }
    const QString& selectedWorkGroup() const { return selectedWorkGroup_; }
    const QDateTime& selectedDate() const { return selectedDate_; }
    CollectionVisitsTimelineViewMode timelineViewMode() const { return timelineViewMode_; }
    const std::vector<CollectionVisitsPanel>& visiblePanels() const { return visiblePanels_; }
    CollectionVisitsPanel mobileActivePanel() const { return mobileActivePanel_; }
    CollectionVisitsViewMode viewMode() const { return viewMode_; }
    const Clock& clock() const { return *clock_; }

    static QString cacheKey(const QString& tenantId, const QString& facilityId);

signals:
    void changed();

private:
    // Teams and visits travel as one value, so both can be put back on screen in a single step.
    struct CachedAnswer {
        std::vector<WorkGroupDTO> teams;
        CollectionVisits visits;
    };

    void notify();
    void takeVisits(CollectionVisits visits);

    std::shared_ptr<ICollectionVisitRepository> repository_;
    std::shared_ptr<WorkGroupFacadeService> workGroupService_;
    CollectionVisitsWorkGroupLoader loadWorkGroups_;
    Clock* clock_;
    CollectionVisits visits_;
    // Entry i belongs to visits_[i]. The two must change together, or a visit would be filtered by
    // another one's facts.
    std::vector<CollectionVisitFacts> facts_;
    std::vector<WorkGroupDTO> teams_;
    // Starts true, so a page built before the first loadData shows waiting and not an empty list.
    bool loading_ = true;
    std::optional<QString> errorCode_;
    QString search_;
    QString selectedWorkGroup_ = QString::fromLatin1(kAllWorkGroups);
    QDateTime selectedDate_;
    CollectionVisitsTimelineViewMode timelineViewMode_ = CollectionVisitsTimelineViewMode::day;
    std::vector<CollectionVisitsPanel> visiblePanels_{CollectionVisitsPanel::unscheduled, CollectionVisitsPanel::timeline,
                                                      CollectionVisitsPanel::locations};
    CollectionVisitsPanel mobileActivePanel_ = CollectionVisitsPanel::timeline;
    CollectionVisitsViewMode viewMode_ = CollectionVisitsViewMode::calendar;
    std::function<QString(const QString&)> statusLabelResolver_;
    CollectionVisitsSnapshot snapshot_;
    // Tells a resumed load whether a newer one has started: with two loads in flight, the first
    // one's answer is dropped even if it arrives last.
    int loadGeneration_ = 0;
    std::optional<std::pair<QString, QString>> scope_;  // tenant and facility of the newest load
    bool disposed_ = false;
};

}  // namespace nuvra::lab

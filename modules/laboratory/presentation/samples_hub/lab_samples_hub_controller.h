/*
 * Turns filter, paging and search input into requests for one page of samples and publishes the
 * result through signals. A setter changes the query and starts a reload; loadData can show a
 * cached answer for the same key before the fresh one arrives. Sample actions share one running
 * flag, so a second is refused while the first waits, and a success reloads the page. Facility and
 * tenant ids have no field of their own, so the caller passes the current ones with each call.
 */
#pragma once

#include "modules/laboratory/contracts/errors/lab_failure.h"
#include "modules/laboratory/contracts/samples/lab_sample_repository.h"
#include "modules/laboratory/presentation/hubs/lab_hub_date_period.h"
#include "modules/laboratory/presentation/hubs/lab_hub_services.h"
#include "modules/laboratory/presentation/samples/lab_sample_action_outcome.h"
#include "modules/laboratory/presentation/samples_hub/lab_sample_status_filter.h"
#include "platform/common/clock.h"
#include "platform/services/workbench_view_mode.h"

#include <QCoro/QCoroTask>

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <exception>
#include <memory>
#include <optional>

namespace nuvra {
class PreferenceStore;
}

namespace nuvra::lab {

enum class SamplesHubTab { receivedRegistry, fieldCollections };
// loadFailed is reported when a load fails with no cached answer to show; missingExecutionContext
// when an id is blank, in which case no request is sent.
enum class LabSamplesHubError { loadFailed, missingExecutionContext };

using LabSamplesHubServices = LabHubServices<ILabSampleRepository>;

// What one samples request cached: the page and the ready tasks with it.
struct LabSamplesHubCachedAnswer {
    qint64 page = 1;
    qint64 pages = 1;
    std::vector<FieldCollectionReceptionTaskDTO> readyTasks;
    std::vector<LabSampleDTO> samples;
    // Counts the matches of the whole query, not the length of `samples`: a page holding 1 sample
    // can carry a total of 40.
    qint64 total = 0;
};

// Has three outcomes to tell apart: success with a result, failure with an error, and a refusal
// because another action runs, which has neither. Test `success` before reading `result`.
struct LabSampleBulkAcceptOutcome {
    std::exception_ptr error{};
    std::optional<LabSampleBulkAcceptResultDTO> result{};
    bool success = false;
};

// The state behind the samples hub: the page of samples with the tasks
// ready for reception (the last cached answer first), filters, paging, the
// selection for bulk acceptance and the single-sample actions. `changed`
// follows every change the page must show.
class LabSamplesHubController final : public QObject {
    Q_OBJECT

public:
    // The wait restarts with each key: keys at 0, 100 and 200 ms send one request at 550 ms.
    static constexpr int kSearchDebounceMs = 350;
    // View modes are stored under this scope, so a changed value would leave modes saved earlier
    // unread.
    static constexpr char kViewModeScope[] = "laboratory.samples";
    static constexpr char kCacheScope[] = "lab.samples";

    LabSamplesHubController(LabSampleStatusFilter initialStatusFilter, LabSamplesHubServices services = {},
                            QObject* parent = nullptr);
    ~LabSamplesHubController() override;

    QCoro::Task<> loadPreference();
    // The ids are taken by value because a coroutine's frame keeps its parameters across
    // suspensions, where a reference could dangle.
    QCoro::Task<> loadData(QString facilityId, QString tenantId);
    void setTab(SamplesHubTab tab);
    void setGroupByRequest(bool grouped);
    void setViewMode(NuvraWorkbenchViewMode mode);
    // Choosing the filter already set sends no request.
    void setStatusFilter(LabSampleStatusFilter filter, const QString& facilityId, const QString& tenantId);
    void setDatePeriod(LabHubDatePeriod period, const QString& facilityId, const QString& tenantId);
    void setPage(int page, const QString& facilityId, const QString& tenantId);
    void setPageSize(int pageSize, const QString& facilityId, const QString& tenantId);
    void onSearchChanged(const QString& text, const QString& facilityId, const QString& tenantId);
    void setSearchImmediate(const QString& text, const QString& facilityId, const QString& tenantId);
    // A blank id is ignored. An id that is not on the page is accepted and stays until the next
    // load prunes the selection.
    void toggleSampleSelection(const QString& sampleUuid);
    // Adds the missing samples when the group is partly selected and removes the group when it is
    // fully selected. With s1 selected, toggling s1 and s4 gives both; toggling again gives none.
    void toggleGroupSelection(const QList<LabSampleDTO>& samples);
    void clearSelection();

    // A blank id, the user's included, ends in missingContext without a request.
    QCoro::Task<LabSampleActionOutcome> acceptSample(QString facilityId, QString sampleUuid, QString tenantId, QString userId);
    QCoro::Task<LabSampleActionOutcome> rejectSample(QString facilityId, QString sampleUuid, QString tenantId, QString userId,
                                                     QString reason);
    QCoro::Task<LabSampleActionOutcome> retainSample(QString facilityId, QString sampleUuid, QString tenantId, QString userId,
                                                     QString storageLocation, QString retentionUntil,
                                                     std::optional<QString> notes);
    QCoro::Task<LabSampleActionOutcome> consumeSample(QString facilityId, QString sampleUuid, QString tenantId, QString userId,
                                                      bool destructiveAuthorization, std::optional<QString> notes);
    QCoro::Task<LabSampleActionOutcome> disposeSample(QString facilityId, QString sampleUuid, QString tenantId, QString userId,
                                                      QString reason, std::optional<QString> documentReference,
                                                      std::optional<QString> notes);
    // Shares the running flag with the single-sample actions. The selection is cleared on success
    // only, so a failed attempt can be repeated with the same samples.
    QCoro::Task<LabSampleBulkAcceptOutcome> bulkAcceptSamples(QString facilityId, std::optional<QString> notes,
                                                              std::optional<QString> requestUuid,
                                                              std::optional<QStringList> sampleUuids, QString tenantId);
    // Actions started afterwards end in the disposed outcome.
    void dispose();

    const std::shared_ptr<ILabSampleRepository>& repository() const { return repository_; }
    SamplesHubTab activeTab() const { return activeTab_; }
    QList<LabSampleDTO> samples() const { return samples_; }
    QList<FieldCollectionReceptionTaskDTO> readyTasks() const { return readyTasks_; }
    const QString& searchText() const { return searchText_; }
    LabHubDatePeriod datePeriod() const { return datePeriod_; }
    LabSampleStatusFilter statusFilter() const { return statusFilter_; }
    NuvraWorkbenchViewMode viewMode() const { return viewMode_; }
    bool groupByRequest() const { return groupByRequest_; }
    QStringList selectedSampleIds() const { return selection_; }
    bool isLoading() const { return loading_; }
    bool isActionRunning() const { return actionRunning_; }
    const std::optional<LabSamplesHubError>& loadError() const { return loadError_; }
    const std::optional<LabFailure>& lastFailure() const { return lastFailure_; }
    int page() const { return page_; }
    int pageSize() const { return pageSize_; }
    int totalCount() const { return totalCount_; }
    int totalPages() const { return totalPages_; }
    bool isDisposed() const { return disposed_; }
    const Clock& clock() const { return *clock_; }

    // The cache key of a load for these ids under the current filters.
    QString cacheKey(const QString& facilityId, const QString& tenantId) const;

signals:
    void changed();
    // Only these samples of the page changed (their data or whether they are
    // chosen), and perhaps the selection; the rest of the state stayed.
    void samplesChanged(const QList<LabSampleDTO>& samples);
    // Only whether an action runs changed.
    void actionRunningChanged();

private:
    using Call = std::function<QCoro::Task<>(ILabSampleRepository&, QString facility, QString sample, QString tenant)>;

    void notify();
    void setActionRunning(bool running);
    // Emits samplesChanged when the page kept its samples in their order and
    // nothing else changed since `before`, else changed.
    void announce(const QList<LabSampleDTO>& before, const QStringList& selectionBefore, bool restChanged);
    // Returns nothing to await, so a setter comes back before its answer does; callers learn of
    // the result through the signals.
    void reload(const QString& facilityId, const QString& tenantId);
    void applySearch(const QString& text, const QString& facilityId, const QString& tenantId);
    // Common path of the single-sample actions; `call` supplies the repository request that
    // differs between them.
    QCoro::Task<LabSampleActionOutcome> runAction(QString facilityId, QString sampleUuid, QString tenantId, QString userId,
                                                  Call call);
    // Drops selected ids that are not on the loaded page or whose sample is no longer received,
    // since only received samples can be accepted in bulk.
    void keepReceivedOfPage();

    std::shared_ptr<ILabSampleRepository> repository_;
    std::shared_ptr<PreferenceStore> preferences_;
    // A plain pointer does not extend the clock's life, so the clock must outlive this controller.
    Clock* clock_;
    SamplesHubTab activeTab_ = SamplesHubTab::receivedRegistry;
    QList<LabSampleDTO> samples_;
    QList<FieldCollectionReceptionTaskDTO> readyTasks_;
    QString searchText_;
    LabHubDatePeriod datePeriod_ = LabHubDatePeriod::all;
    LabSampleStatusFilter statusFilter_;
    NuvraWorkbenchViewMode viewMode_ = NuvraWorkbenchViewMode::automatic;
    bool groupByRequest_ = true;
    QStringList selection_;
    bool loading_ = false;
    bool actionRunning_ = false;
    std::optional<LabSamplesHubError> loadError_;
    std::optional<LabFailure> lastFailure_;
    int page_ = 1;
    int pageSize_ = 25;
    int totalCount_ = 0;
    int totalPages_ = 1;
    // Tells the newest load from older ones, so a late answer or error of a superseded load cannot
    // overwrite the current page.
    int loadGeneration_ = 0;
    // The cache key of the query whose answer the samples are.
    QString shownKey_;
    // Holds the id of the pending search call, so that the next key can replace it; empty when
    // none waits.
    std::optional<Clock::CallId> searchDebounce_;
    bool disposed_ = false;
};

}  // namespace nuvra::lab

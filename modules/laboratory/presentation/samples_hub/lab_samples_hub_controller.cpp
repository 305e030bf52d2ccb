/*
 * Holds the state of the samples hub: the shown page, the filters, the selection and whether an
 * action runs. Setters that affect the query start loadData(), which shows a cached answer at once
 * when there is one and then replaces it with the repository's. Sample actions go through
 * runAction(), which lets one run at a time and reloads afterwards. Listeners get changed() for a
 * full render, or samplesChanged() when only some samples or the selection differ. Coroutines
 * check after waiting that the controller still exists and is not disposed.
 */
#include "modules/laboratory/presentation/samples_hub/lab_samples_hub_controller.h"

#include "modules/laboratory/contracts/errors/lab_error_text.h"
#include "modules/laboratory/infrastructure/repositories/api_lab_sample_repository.h"
#include "modules/laboratory/presentation/hubs/lab_hub_setting.h"
#include "platform/cache/stale_while_revalidate.h"
#include "platform/common/async.h"
#include "platform/common/preference_store.h"
#include "platform/design_system/components/tables/table_layout_store.h"
#include "platform/services/workbench_preference_service.h"

#include <QPointer>
#include <QSet>

#include <algorithm>
#include <tuple>

namespace nuvra::lab {

namespace {

bool sameTasks(const QList<FieldCollectionReceptionTaskDTO>& a, const QList<FieldCollectionReceptionTaskDTO>& b) {
    // Lists that share their storage are equal without a look at the items. Otherwise both length
    // and order count, and tasks are compared by their JSON form.
    return a.isSharedWith(b) || std::equal(a.begin(), a.end(), b.begin(), b.end(),
                                           [](const FieldCollectionReceptionTaskDTO& x,
                                              const FieldCollectionReceptionTaskDTO& y) { return x.toJson() == y.toJson(); });
}

// Text of blanks only becomes none, so " ok " gives "ok" and "  " gives no value.
std::optional<QString> trimmedOrNone(const std::optional<QString>& text) {
    if (!text) return std::nullopt;
    const QString trimmed = text->trimmed();
    if (trimmed.isEmpty()) return std::nullopt;
    return trimmed;
}

}  // namespace

// Services left empty get the application's defaults. The clock is held as a plain pointer, so one
// that is passed in must outlive the controller, whose destructor may still cancel a call on it.
LabSamplesHubController::LabSamplesHubController(LabSampleStatusFilter initialStatusFilter, LabSamplesHubServices services,
                                                 QObject* parent)
    : QObject(parent),
      repository_(services.repository ? std::move(services.repository) : std::make_shared<ApiLabSampleRepository>()),
      preferences_(services.preferences ? std::move(services.preferences)
                                        : design::SharedPrefsTableLayoutStore::preferenceStore()),
      clock_(services.clock ? services.clock : &SystemClock::instance()),
      statusFilter_(initialStatusFilter) {}

LabSamplesHubController::~LabSamplesHubController() { dispose(); }

void LabSamplesHubController::notify() {
    if (!disposed_) emit changed();
}

// The flag is set before the signal so that listeners read the new value.
void LabSamplesHubController::setActionRunning(bool running) {
    actionRunning_ = running;
    if (!disposed_) emit actionRunningChanged();
}

// Picks the smallest signal that covers a change. The caller passes copies taken before it changed
// samples_ or selection_, and restChanged for everything outside these two. If the selection goes
// from A to A and B on a page A, B, C, only B is sent.
void LabSamplesHubController::announce(const QList<LabSampleDTO>& before, const QStringList& selectionBefore, bool restChanged) {
    if (disposed_) return;
    // The same uuids in the same places are needed for the comparison by index below; a sample
    // added, removed or moved leads to a full render.
    const bool sameOrder = std::equal(before.begin(), before.end(), samples_.begin(), samples_.end(),
                                      [](const LabSampleDTO& a, const LabSampleDTO& b) { return a.uuid == b.uuid; });
    if (restChanged || !sameOrder) {
        emit changed();
        return;
    }
    // After a mere selection change the list is compared with itself, and this shared storage
    // saves comparing every sample.
    const bool sameSamples = before.isSharedWith(samples_);
    const QSet<QString> chosenBefore(selectionBefore.begin(), selectionBefore.end());
    const QSet<QString> chosenNow(selection_.begin(), selection_.end());
    QList<LabSampleDTO> touched;
    for (qsizetype i = 0; i < samples_.size(); ++i) {
        const LabSampleDTO& now = samples_[i];
        if ((!sameSamples && !(before[i] == now)) || chosenBefore.contains(now.uuid) != chosenNow.contains(now.uuid))
            touched.push_back(now);
    }
    // The list may be empty: a change in the selection's order, or of an id not on the page,
    // touches no row but still has to be announced.
    if (!touched.isEmpty() || selectionBefore != selection_) emit samplesChanged(touched);
}

// Contains whatever shapes the answer, so each page, size, period, search and status has its own
// entry. Grouping, selection and view mode are left out because they only affect the display.
QString LabSamplesHubController::cacheKey(const QString& facilityId, const QString& tenantId) const {
    return StaleWhileRevalidate::key(QString::fromLatin1(kCacheScope),
                                     {tenantId.trimmed(), facilityId.trimmed(), page_, pageSize_,
                                      labHubDatePeriodName(datePeriod_), searchText_, labSampleStatusFilterName(statusFilter_)});
}

QCoro::Task<> LabSamplesHubController::loadPreference() {
    if (disposed_ || !preferences_) co_return;
    const NuvraWorkbenchViewMode stored =
        WorkbenchPreferenceService(*preferences_).getViewMode(QString::fromLatin1(kViewModeScope));
    if (disposed_) co_return;
    // Set directly and not through setViewMode(), which would write the value just read back to
    // the store.
    viewMode_ = stored;
    notify();
}

// Loads in two steps: the cached answer, if any, is shown first, then the page and the reception
// tasks are fetched and shown together. A later call makes this one stale, and a stale call drops
// its answer without touching the state.
QCoro::Task<> LabSamplesHubController::loadData(QString facilityId, QString tenantId) {
    if (disposed_) co_return;
    // Counted up before the context is checked, so a call without facility or tenant also
    // invalidates loads still under way.
    const int generation = ++loadGeneration_;
    const QString facility = facilityId.trimmed();
    const QString tenant = tenantId.trimmed();
    if (facility.isEmpty() || tenant.isEmpty()) {
        loading_ = false;
        loadError_ = LabSamplesHubError::missingExecutionContext;
        notify();
        co_return;
    }
    // Built before the cached answer may change page_, so it stands for the page asked for even if
    // the answer names another.
    const QString key = cacheKey(facility, tenant);
    const std::optional<LabSamplesHubCachedAnswer> cached = StaleWhileRevalidate::peek<LabSamplesHubCachedAnswer>(key);
    // Everything a load may change, to tell a reload's few changed samples from a new page.
    const auto rest = [this] { return std::tuple(totalCount_, totalPages_, page_, loading_, loadError_); };
    QList<LabSampleDTO> samplesBefore = samples_;
    QStringList selectionBefore = selection_;
    QList<FieldCollectionReceptionTaskDTO> tasksBefore = readyTasks_;
    auto restBefore = rest();
    // The same key means the same query is already shown, so single rows may be updated. Another
    // key means a new page or filter, which needs a full render.
    bool reloading = key == shownKey_;
    if (cached) {
        samples_ = QList<LabSampleDTO>(cached->samples.begin(), cached->samples.end());
        totalCount_ = int(cached->total);
        totalPages_ = int(cached->pages);
        page_ = int(cached->page);
        readyTasks_ = QList<FieldCollectionReceptionTaskDTO>(cached->readyTasks.begin(), cached->readyTasks.end());
        shownKey_ = key;
    }
    // With a cached answer on show, the refresh runs without the loading state.
    loading_ = !cached;
    loadError_.reset();
    if (reloading) {
        announce(samplesBefore, selectionBefore, rest() != restBefore || !sameTasks(tasksBefore, readyTasks_));
    } else {
        // Also makes a new filter, page or search visible, as the setters that reload do not
        // notify on their own.
        notify();
    }

    LabSamplesPageQuery query;
    query.facilityId = facility;
    query.page = page_;
    query.pageSize = pageSize_;
    // A period without bounds leaves both dates of the query unset.
    if (const auto bounds = PlatformDateRangeResolver::resolve(datePeriod_, *clock_)) {
        query.dateFrom = bounds->isoDateFrom();
        query.dateTo = bounds->isoDateTo();
    }
    if (!searchText_.isEmpty()) query.search = searchText_;
    query.stage = labSampleStageValue(statusFilter_);

    // The controller may be destroyed during an await. The guarded pointer reveals that, and the
    // copied shared pointer keeps the repository alive until both calls are done.
    QPointer<LabSamplesHubController> self(this);
    const std::shared_ptr<ILabSampleRepository> repository = repository_;
    const auto current = [self, generation] { return self && !self->disposed_ && self->loadGeneration_ == generation; };
    // Both are sent before either is awaited.
    auto pageCall = repository->fetchFacilitySamplesPage(std::move(query), tenant);
    auto tasksCall = repository->fetchTasksReadyForReception(facility, tenant);
    bool failed = false;
    PaginationResponse<LabSampleDTO> page;
    std::vector<FieldCollectionReceptionTaskDTO> tasks;
    // Each call has its own try block, so the second is awaited even if the first has failed. One
    // failure is enough to discard both answers.
    try {
        page = co_await pageCall;
    } catch (...) {
        failed = true;
    }
    try {
        tasks = co_await tasksCall;
    } catch (...) {
        failed = true;
    }
    // Has to come before any member is used, and before the failure is handled, so that an
    // outdated load cannot report an error over a newer one.
    if (!current()) co_return;
    if (failed) {
        loading_ = false;
        // With a cached answer the samples stay on show and the failed refresh sets no error.
        if (!cached) loadError_ = LabSamplesHubError::loadFailed;
        notify();
        co_return;
    }
    // Taken again, because the selection may have changed during the awaits; the copies from the
    // start would announce those changes a second time.
    samplesBefore = samples_;
    selectionBefore = selection_;
    tasksBefore = readyTasks_;
    restBefore = rest();
    reloading = key == shownKey_;
    samples_ = QList<LabSampleDTO>(page.items.begin(), page.items.end());
    // Needs the new samples_ in place, since it checks the selection against them.
    keepReceivedOfPage();
    totalCount_ = int(page.totalCount);
    totalPages_ = int(page.totalPages);
    page_ = int(page.page);
    readyTasks_ = QList<FieldCollectionReceptionTaskDTO>(tasks.begin(), tasks.end());
    shownKey_ = key;
    StaleWhileRevalidate::store(key, LabSamplesHubCachedAnswer{page.page, page.totalPages, tasks, page.items, page.totalCount});
    loading_ = false;
    loadError_.reset();
    if (reloading) {
        announce(samplesBefore, selectionBefore, rest() != restBefore || !sameTasks(tasksBefore, readyTasks_));
    } else {
        notify();
    }
}

// Drops selected ids that are not on the page or whose sample is no longer received, keeping the
// order of the rest. With A and B selected, and B now in another status, A alone remains.
void LabSamplesHubController::keepReceivedOfPage() {
    QStringList kept;
    for (const QString& id : selection_) {
        const bool received = std::any_of(samples_.begin(), samples_.end(), [&id](const LabSampleDTO& s) {
            return s.uuid == id && s.status == LabSampleStatus::received;
        });
        if (received) kept.push_back(id);
    }
    selection_ = kept;
}

// Starts the load without waiting for it; callers learn the result from the signals.
void LabSamplesHubController::reload(const QString& facilityId, const QString& tenantId) {
    fireAndForget(loadData(facilityId, tenantId), QStringLiteral("lab.samples load"));
}

void LabSamplesHubController::setTab(SamplesHubTab tab) {
    if (!adoptHubSetting(disposed_, activeTab_, tab)) return;
    notify();
}

void LabSamplesHubController::setGroupByRequest(bool grouped) {
    if (!adoptHubSetting(disposed_, groupByRequest_, grouped)) return;
    notify();
}

void LabSamplesHubController::setViewMode(NuvraWorkbenchViewMode mode) {
    if (!adoptHubSetting(disposed_, viewMode_, mode)) return;
    notify();
    // Written after the notification, so the view changes first. Without a store the mode still
    // applies to this controller.
    if (preferences_) WorkbenchPreferenceService(*preferences_).setViewMode(mode, QString::fromLatin1(kViewModeScope));
}

void LabSamplesHubController::setStatusFilter(LabSampleStatusFilter filter, const QString& facilityId, const QString& tenantId) {
    if (!adoptHubSetting(disposed_, statusFilter_, filter)) return;
    // Another filter gives another set of pages, in which the present page number may not exist.
    // The period, page size and search start over for the same reason.
    page_ = 1;
    reload(facilityId, tenantId);
}

void LabSamplesHubController::setDatePeriod(LabHubDatePeriod period, const QString& facilityId, const QString& tenantId) {
    if (!adoptHubSetting(disposed_, datePeriod_, period)) return;
    page_ = 1;
    reload(facilityId, tenantId);
}

void LabSamplesHubController::setPage(int page, const QString& facilityId, const QString& tenantId) {
    if (!adoptHubSetting(disposed_, page_, page)) return;
    reload(facilityId, tenantId);
}

void LabSamplesHubController::setPageSize(int pageSize, const QString& facilityId, const QString& tenantId) {
    if (!adoptHubSetting(disposed_, pageSize_, pageSize)) return;
    page_ = 1;
    reload(facilityId, tenantId);
}

// Does not compare with the former text, so searching for the same text again reloads.
void LabSamplesHubController::applySearch(const QString& text, const QString& facilityId, const QString& tenantId) {
    searchText_ = text.trimmed();
    page_ = 1;
    reload(facilityId, tenantId);
}

// Waits for a pause in typing: "a" and then "ab" within the delay cause one load, for "ab". The
// facility and tenant are those of the last keystroke.
void LabSamplesHubController::onSearchChanged(const QString& text, const QString& facilityId, const QString& tenantId) {
    if (disposed_) return;
    if (searchDebounce_) clock_->cancelCall(*searchDebounce_);
    searchDebounce_ = clock_->callAfter(std::chrono::milliseconds(kSearchDebounceMs), this, [this, text, facilityId, tenantId] {
        // The call has fired, so its handle is dropped and not cancelled later.
        searchDebounce_.reset();
        if (!disposed_) applySearch(text, facilityId, tenantId);
    });
}

void LabSamplesHubController::setSearchImmediate(const QString& text, const QString& facilityId, const QString& tenantId) {
    if (disposed_) return;
    // Without this, a search still waiting from earlier typing would run afterwards and replace
    // this text.
    if (searchDebounce_) clock_->cancelCall(*searchDebounce_);
    searchDebounce_.reset();
    applySearch(text, facilityId, tenantId);
}

void LabSamplesHubController::toggleSampleSelection(const QString& sampleUuid) {
    if (disposed_ || sampleUuid.isEmpty()) return;
    const QStringList before = selection_;
    // removeOne() returns false when the id was not selected, in which case it is added at the
    // end.
    if (!selection_.removeOne(sampleUuid)) selection_.push_back(sampleUuid);
    announce(samples_, before, false);
}

// Works like a header checkbox. With A of A, B and C selected, B and C are added; a second call
// finds all three selected and removes them. Ids outside the given samples keep their state.
void LabSamplesHubController::toggleGroupSelection(const QList<LabSampleDTO>& samples) {
    if (disposed_ || samples.isEmpty()) return;
    QStringList ids;
    for (const LabSampleDTO& sample : samples) {
        if (!sample.uuid.isEmpty() && !ids.contains(sample.uuid)) ids.push_back(sample.uuid);
    }
    // True as well when no sample had a usable uuid, but then the loop has nothing to remove and
    // nothing is announced.
    const bool allSelected = std::all_of(ids.begin(), ids.end(), [this](const QString& id) { return selection_.contains(id); });
    const QStringList before = selection_;
    for (const QString& id : ids) {
        if (allSelected) {
            selection_.removeOne(id);
        } else if (!selection_.contains(id)) {
            selection_.push_back(id);
        }
    }
    announce(samples_, before, false);
}

void LabSamplesHubController::clearSelection() {
    if (disposed_ || selection_.isEmpty()) return;
    const QStringList before = selection_;
    selection_.clear();
    announce(samples_, before, false);
}

// The shared course of the single-sample actions: check, mark as running, call, reload, unmark.
// The parameters are taken by value because the coroutine outlives the caller's arguments; its
// copy of call also keeps the captured values alive while the inner coroutine runs.
QCoro::Task<LabSampleActionOutcome> LabSamplesHubController::runAction(QString facilityId, QString sampleUuid, QString tenantId,
                                                                       QString userId, Call call) {
    if (disposed_) co_return LabSampleActionOutcome::disposed;
    const QString tenant = tenantId.trimmed();
    const QString facility = facilityId.trimmed();
    const QString sample = sampleUuid.trimmed();
    // The user id must be given for an action to start, but it is not passed on to the call.
    if (tenant.isEmpty() || facility.isEmpty() || sample.isEmpty() || userId.trimmed().isEmpty()) {
        co_return LabSampleActionOutcome::missingContext;
    }
    // Checked after the context, so a call lacking an id reports missingContext even while another
    // action runs. Neither case clears the last failure.
    if (actionRunning_) co_return LabSampleActionOutcome::alreadyRunning;
    lastFailure_.reset();
    setActionRunning(true);
    QPointer<LabSamplesHubController> self(this);
    const std::shared_ptr<ILabSampleRepository> repository = repository_;
    std::exception_ptr error;
    try {
        co_await call(*repository, facility, sample, tenant);
    } catch (...) {
        // Kept beyond the catch block so that the check for a disposed controller comes before any
        // member is written.
        error = std::current_exception();
    }
    if (!self || self->disposed_) co_return LabSampleActionOutcome::disposed;
    if (error) {
        lastFailure_ = LabErrorText::describe(error, QStringLiteral("msg_sample_action_failed"));
        setActionRunning(false);
        co_return LabSampleActionOutcome::failed;
    }
    // The action still counts as running during the reload, so it ends only once the sample's new
    // status had its chance to arrive. A failed reload does not change the outcome.
    co_await loadData(facility, tenant);
    // The call itself went through, so the outcome stays succeeded even if the controller went
    // away during the reload.
    if (!self || self->disposed_) co_return LabSampleActionOutcome::succeeded;
    setActionRunning(false);
    co_return LabSampleActionOutcome::succeeded;
}

QCoro::Task<LabSampleActionOutcome> LabSamplesHubController::acceptSample(QString facilityId, QString sampleUuid,
                                                                          QString tenantId, QString userId) {
    return runAction(std::move(facilityId), std::move(sampleUuid), std::move(tenantId), std::move(userId),
                     [](ILabSampleRepository& r, QString facility, QString sample, QString tenant) -> QCoro::Task<> {
                         co_await r.acceptSample(facility, sample, std::nullopt, tenant);
                     });
}

QCoro::Task<LabSampleActionOutcome> LabSamplesHubController::rejectSample(QString facilityId, QString sampleUuid,
                                                                          QString tenantId, QString userId, QString reason) {
    return runAction(
        std::move(facilityId), std::move(sampleUuid), std::move(tenantId), std::move(userId),
        [reason = reason.trimmed()](ILabSampleRepository& r, QString facility, QString sample, QString tenant) -> QCoro::Task<> {
            co_await r.rejectSample(facility, sample, reason, tenant);
        });
}

QCoro::Task<LabSampleActionOutcome> LabSamplesHubController::retainSample(QString facilityId, QString sampleUuid,
                                                                          QString tenantId, QString userId,
                                                                          QString storageLocation, QString retentionUntil,
                                                                          std::optional<QString> notes) {
    // Cleaned before the call starts: location and date are trimmed, and blank notes are passed as
    // none.
    LabSampleRetention retention{storageLocation.trimmed(), retentionUntil.trimmed(), trimmedOrNone(notes)};
    return runAction(std::move(facilityId), std::move(sampleUuid), std::move(tenantId), std::move(userId),
                     [retention](ILabSampleRepository& r, QString facility, QString sample, QString tenant) -> QCoro::Task<> {
                         co_await r.retainSample(facility, sample, retention, tenant);
                     });
}

QCoro::Task<LabSampleActionOutcome> LabSamplesHubController::consumeSample(QString facilityId, QString sampleUuid,
                                                                           QString tenantId, QString userId,
                                                                           bool destructiveAuthorization,
                                                                           std::optional<QString> notes) {
    return runAction(std::move(facilityId), std::move(sampleUuid), std::move(tenantId), std::move(userId),
                     [destructiveAuthorization, notes = trimmedOrNone(notes)](ILabSampleRepository& r, QString facility,
                                                                              QString sample, QString tenant) -> QCoro::Task<> {
                         co_await r.consumeSample(facility, sample, destructiveAuthorization, notes, tenant);
                     });
}

QCoro::Task<LabSampleActionOutcome> LabSamplesHubController::disposeSample(QString facilityId, QString sampleUuid,
                                                                           QString tenantId, QString userId, QString reason,
                                                                           std::optional<QString> documentReference,
                                                                           std::optional<QString> notes) {
    // The reason is always sent as trimmed text, while a blank document reference or blank notes
    // become none.
    LabSampleDisposal disposal{reason.trimmed(), trimmedOrNone(documentReference), trimmedOrNone(notes)};
    return runAction(std::move(facilityId), std::move(sampleUuid), std::move(tenantId), std::move(userId),
                     [disposal](ILabSampleRepository& r, QString facility, QString sample, QString tenant) -> QCoro::Task<> {
                         co_await r.disposeSample(facility, sample, disposal, tenant);
                     });
}

// Accepts many samples in one call, chosen by uuids or by request. It follows its own course
// instead of runAction(): the ids are used as given, and the error is handed back in the outcome
// rather than stored in lastFailure_.
QCoro::Task<LabSampleBulkAcceptOutcome> LabSamplesHubController::bulkAcceptSamples(QString facilityId,
                                                                                   std::optional<QString> notes,
                                                                                   std::optional<QString> requestUuid,
                                                                                   std::optional<QStringList> sampleUuids,
                                                                                   QString tenantId) {
    // While disposed or busy, the answer is an untouched outcome and no request is sent.
    if (disposed_ || actionRunning_) co_return LabSampleBulkAcceptOutcome{};
    setActionRunning(true);
    QPointer<LabSamplesHubController> self(this);
    const std::shared_ptr<ILabSampleRepository> repository = repository_;
    LabBulkAcceptSelection selection{std::move(sampleUuids), std::move(requestUuid), std::move(notes)};
    LabSampleBulkAcceptOutcome outcome;
    try {
        outcome.result = co_await repository->bulkAcceptSamples(facilityId, std::move(selection), tenantId);
        outcome.success = true;
    } catch (...) {
        outcome.error = std::current_exception();
    }
    if (!self || self->disposed_) co_return outcome;
    // A failure leaves the selection as it was, so the same samples can be tried again.
    if (!outcome.success) {
        setActionRunning(false);
        co_return outcome;
    }
    // The accepted samples leave the selection in place; the reload brings their new status.
    const QStringList chosenBefore = selection_;
    // Empties the whole selection, including samples that were not part of this call. The copy
    // above lets announce() find the rows that lose their mark.
    selection_.clear();
    // Unlike in runAction(), the running state ends before the reload, so the controls are free
    // while the new page is fetched.
    setActionRunning(false);
    announce(samples_, chosenBefore, false);
    co_await loadData(facilityId, tenantId);
    co_return outcome;
}

// May be called early by the owner and runs again from the destructor, where the first check makes
// it do nothing.
void LabSamplesHubController::dispose() {
    if (disposed_) return;
    // Set first, as the coroutines still waiting look at it when they resume and then leave the
    // state alone.
    disposed_ = true;
    // A search still waiting for its delay is dropped rather than run.
    if (searchDebounce_) clock_->cancelCall(*searchDebounce_);
    searchDebounce_.reset();
    disconnect(this, &LabSamplesHubController::changed, nullptr, nullptr);
    disconnect(this, &LabSamplesHubController::actionRunningChanged, nullptr, nullptr);
}

}  // namespace nuvra::lab

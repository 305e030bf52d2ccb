/*
 * Declares the state and operations behind one My Work page, from filters and saved views to
 * polling and the calendar range. An accepted filter change starts a load, and its answer replaces
 * the page model that the getters hand to the view; changed() tells the view to read them again.
 * Saved views write into the same filter fields as the setters, so both end up in the same kind of
 * request. Between loads, a fingerprint poll compares etags and reloads the list when they differ.
 * init() restores the stored view mode, applies a default saved view and starts the polling.
 */
#pragma once

#include "platform/common/clock.h"
#include "platform/common/preference_store.h"
#include "platform/design_system/components/calendar/calendar_grid.h"
#include "platform/services/workbench_view_mode.h"
#include "platform/tasks/my_work/my_work_config.h"
#include "platform/tasks/my_work/my_work_records.h"
#include "platform/tasks/my_work/my_work_service.h"
#include "platform/tasks/my_work/task_saved_view_service.h"

#include <QCoro/QCoroTask>

#include <QDateTime>
#include <QObject>
#include <QString>

#include <exception>
#include <memory>
#include <optional>
#include <vector>

namespace nuvra {

struct MyWorkControllerOptions {
    // Kept as a raw pointer, so a clock passed in has to outlive the controller.
    Clock* clock = nullptr;                        // the system clock when null
    std::shared_ptr<PreferenceStore> preferences;  // the view mode per workspace; in memory when null
};

// Everything one My Work page shows and filters by. Loads go through a
// snapshot cache keyed by the filters, the view and the signed-in context;
// only the newest load applies its answer. Emits changed() on every visible
// change; after dispose() it emits nothing and drops late answers.
class MyWorkController : public QObject {
    Q_OBJECT
public:
    using Options = MyWorkControllerOptions;

    // Counted from the latest text: five texts 60 ms apart end in one request that carries the
    // fifth.
    static constexpr std::chrono::milliseconds kSearchDebounce{350};
    static constexpr std::chrono::milliseconds kPollInterval{45000};
    static const QStringList& sortKeys();

    MyWorkController(MyWorkConfig config, TaskSavedViewService savedViews, MyWorkService service, Options options = {},
                     QObject* parent = nullptr);
    ~MyWorkController() override;

    QCoro::Task<> init();
    // When a snapshot exists, a failed plain load keeps showing it and leaves error() empty. With
    // fresh the snapshot is dropped before the request, so the same failure reaches error().
    QCoro::Task<> load(bool fresh = false, std::optional<int> page = std::nullopt);
    // Reloads only when an etag is already known and the answer brings a different one; the first
    // etag is just remembered.
    QCoro::Task<> checkFingerprint();
    void pausePolling();
    void resumePolling();
    void dispose();

    // A mode chosen here is written to the preferences, unlike one that comes with a saved view.
    // Switching to the calendar loads, because it asks for a due range; switching to kanban keeps
    // the items already there.
    QCoro::Task<> setViewMode(NuvraWorkbenchViewMode mode);
    // An unknown key such as "newest" is ignored: the sort stays as it was and no request goes
    // out.
    QCoro::Task<> setSort(QString sort);
    QCoro::Task<> setProvider(std::optional<QString> provider);
    QCoro::Task<> setScope(QString scope);
    QCoro::Task<> setOverdueOnly(bool on);
    QCoro::Task<> setIncludeVoided(bool on);
    QCoro::Task<> setIncludeCompleted(bool on);
    // search() returns the trimmed text at once, while the load and its changed() wait for the
    // debounce.
    void setSearch(const QString& text);
    QCoro::Task<> setCalendarRange(QDateTime start, QDateTime end, QDateTime anchor, design::NuvraCalendarRangeMode mode);
    QCoro::Task<> clearFilters();
    QCoro::Task<> reconfigure(MyWorkConfig config);

    // Saved views: failures come back as their text, success as nothing.
    QCoro::Task<bool> loadSavedViews(bool applyDefault = false);
    // Filters the view does not name go back to their defaults, so nothing of an earlier view
    // lingers.
    QCoro::Task<> applySavedView(TaskSavedViewModel view);
    QCoro::Task<std::optional<QString>> deleteSavedView(TaskSavedViewModel view);
    QCoro::Task<std::optional<QString>> setDefaultSavedView(TaskSavedViewModel view, bool isDefault);
    // On success the new view becomes the active one and the list of views is fetched again.
    QCoro::Task<std::optional<QString>> saveCurrentView(QString name, bool isDefault);

    bool hasActiveFilters() const;
    MyWorkFacetsModel facets() const;
    // The filters as a saved view stores them; defaults are left out.
    Json currentFilters() const;

    // Forgets every cached inbox answer of every user and context.
    static void invalidateCache();
    // The cache key of a load; none without a signed-in user and tenant.
    std::optional<QString> snapshotKey(bool calendarOn, int page) const;
    static std::optional<QString> defaultCacheScope();

    const MyWorkConfig& config() const { return config_; }
    const MyWorkPageModel& pageModel() const { return pageModel_; }
    bool isLoading() const { return isLoading_; }
    bool hasLoaded() const { return hasLoaded_; }
    const std::exception_ptr& error() const { return error_; }
    bool contextRequired() const { return contextRequired_; }
    const QString& scope() const { return scope_; }
    bool overdueOnly() const { return overdueOnly_; }
    bool includeCompleted() const { return includeCompleted_; }
    bool includeVoided() const { return includeVoided_; }
    const std::optional<QString>& provider() const { return provider_; }
    const QString& sort() const { return sort_; }
    const QString& search() const { return search_; }
    int currentPage() const { return currentPage_; }
    NuvraWorkbenchViewMode viewMode() const { return viewMode_; }
    const std::vector<TaskSavedViewModel>& savedViews() const { return savedViews_; }
    const std::optional<QString>& activeSavedViewUuid() const { return activeSavedViewUuid_; }
    const QDateTime& calendarAnchor() const { return calendarAnchor_; }
    design::NuvraCalendarRangeMode calendarRangeMode() const { return calendarRangeMode_; }
    const std::optional<QDateTime>& calendarRangeStart() const { return calendarRangeStart_; }
    const std::optional<QDateTime>& calendarRangeEnd() const { return calendarRangeEnd_; }
    const std::optional<QString>& etag() const { return etag_; }
    qint64 unreadNotificationsCount() const { return unreadNotificationsCount_; }

signals:
    void changed();

private:
    void notify();
    QCoro::Task<> refilter(std::function<void()> set);
    void restoreViewMode();
    void ensureCalendarRangeInitialized();
    void applyFilters(const Json& filters);
    void applyView(const TaskSavedViewModel& view);
    void startPolling();
    void schedulePoll();
    void storeViewMode(NuvraWorkbenchViewMode mode) const;

    MyWorkConfig config_;
    std::shared_ptr<TaskSavedViewService> savedViewService_;
    std::shared_ptr<MyWorkService> service_;
    Clock* clock_;
    std::shared_ptr<PreferenceStore> preferences_;

    MyWorkPageModel pageModel_;
    // True from the start, so a page drawn before the first load reads as loading and not as
    // empty.
    bool isLoading_ = true;
    bool hasLoaded_ = false;
    std::exception_ptr error_;
    bool contextRequired_ = false;
    QString scope_ = QStringLiteral("ALL");
    bool overdueOnly_ = false;
    bool includeCompleted_ = false;
    bool includeVoided_ = false;
    std::optional<QString> provider_;
    // This value is not sent with a request and not stored in a saved view.
    QString sort_ = QStringLiteral("default");
    QString search_;
    int currentPage_ = 1;
    // Saved to a view as an empty view_mode, so a view made in this mode names none.
    NuvraWorkbenchViewMode viewMode_ = NuvraWorkbenchViewMode::automatic;
    std::vector<TaskSavedViewModel> savedViews_;
    std::optional<QString> activeSavedViewUuid_;
    QDateTime calendarAnchor_;
    design::NuvraCalendarRangeMode calendarRangeMode_ = design::NuvraCalendarRangeMode::month;
    // Both ends stay unset until the calendar first needs them; from then on they are part of the
    // snapshot key.
    std::optional<QDateTime> calendarRangeStart_;
    std::optional<QDateTime> calendarRangeEnd_;
    // Sent as If-None-Match by the next poll; without a value that header is left out.
    std::optional<QString> etag_;
    qint64 unreadNotificationsCount_ = 0;

    bool disposed_ = false;
    int loadGeneration_ = 0;
    bool viewModeFromSavedView_ = false;
    std::optional<Clock::CallId> searchDebounce_;
    std::optional<Clock::CallId> pollTimer_;
};

}  // namespace nuvra

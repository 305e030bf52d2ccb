/*
 * Holds the filter, page and selection of one list and reloads when the filter changes. Ordering,
 * paging, filter updates and debounced searches replace filter_ and start load() without waiting
 * for it; load() numbers itself and applies its answer if no newer load has begun. A bulk action
 * awaits its handler, clears the selection and then reloads. Construction loads nothing, so the
 * owner starts the first load. Changes to the loading state or the selection reach views through
 * changed().
 */
#pragma once

#include "platform/common/async.h"
#include "platform/common/clock.h"
#include "platform/common/error_text.h"
#include "platform/controllers/registry_controller_base.h"
#include "platform/registry/base_registry_filter.h"
#include "platform/registry/debouncer.h"
#include "platform/registry/registry_export_service.h"
#include "platform/registry/registry_result.h"
#include "platform/registry/selection_controller.h"
#include "platform/services/telemetry_service.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <chrono>
#include <exception>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

namespace nuvra {

// The values a filter copy replaces; the rest stays as it was.
struct RegistryFilterChange {
    std::optional<int> page;
    // nullopt keeps the filter's value, while an empty string replaces it.
    std::optional<QString> search;
    std::optional<QString> ordering;
};

// The list state of one registry page: loads pages through `loader`, keeps
// the selection, debounces searches and runs bulk actions.
template <typename T, typename F>
requires std::is_base_of_v<BaseRegistryFilter, F>
class RegistryController : public RegistryControllerBase {
public:
    using Loader = std::function<QCoro::Task<RegistryResult<T>>(F)>;
    using BulkActionHandler = std::function<QCoro::Task<>(QString action, QStringList ids)>;
    using FilterCopier = std::function<F(const F&, const RegistryFilterChange&)>;

    static constexpr std::chrono::milliseconds kSearchDelay{400};

    RegistryController(BulkActionHandler bulkActionHandler, F initialFilter, FilterCopier filterCopier, Loader loader,
                       QString scope, Clock* clock = nullptr, QObject* parent = nullptr)
        : RegistryControllerBase(parent),
          bulkActionHandler_(std::move(bulkActionHandler)),
          filterCopier_(std::move(filterCopier)),
          loader_(std::move(loader)),
          scope_(std::move(scope)),
          debouncer_(new Debouncer(kSearchDelay, clock, this)),
          filter_(std::move(initialFilter)) {
        connect(selection_, &SelectionController::changed, this, &RegistryControllerBase::changed);
        TelemetryService::instance().trackScreen(scope_);
    }
    // Must come before the members go: the selection and the debouncer are child objects, deleted
    // later by the QObject destructor, and a waiting search refers to filter_ and loader_.
    ~RegistryController() override { dispose(); }

    const F& filter() const { return filter_; }
    const RegistryResult<T>& result() const { return result_; }
    bool isLoading() const { return isLoading_; }
    bool hasError() const { return hasError_; }
    const QString& errorMessage() const { return errorMessage_; }
    const QString& scope() const { return scope_; }
    SelectionController& selection() const { return *selection_; }
    bool isEmpty() const { return result_.items.empty(); }
    int selectedCount() const { return selection_->selectedCount(); }
    bool isSearchPending() const { return debouncer_->isPending(); }

    // Never fails: a failure shows in hasError/errorMessage and keeps the
    // last page. When loads overlap only the newest one's answer applies.
    QCoro::Task<> load() {
        QPointer<RegistryControllerBase> self(this);
        // With loads 1 and 2 running, the answer of 1 finds generation_ at 2 and is dropped,
        // failure included; isLoading_ stays true until 2 ends.
        const quint64 generation = ++generation_;
        isLoading_ = true;
        hasError_ = false;
        emit changed();
        std::optional<RegistryResult<T>> page;
        QString failure;
        try {
            // Called inside the try so that a loader that throws before giving a task is caught
            // too. It gets its own copy of the filter, so later changes do not reach a running
            // load.
            auto loading = loader_(filter_);
            page = co_await std::move(loading);
        } catch (...) {
            failure = withoutAnyExceptionPrefix(errorText(std::current_exception()));
        }
        // self is tested first because generation_ is gone with the controller.
        if (!self || generation != generation_) co_return;
        if (page) {
            result_ = std::move(*page);
        } else {
            hasError_ = true;
            errorMessage_ = failure;
        }
        isLoading_ = false;
        emit changed();
    }

    void applyOrdering(std::optional<QString> ordering) {
        // No ordering is passed as an empty string, since nullopt would keep the old one. After
        // "-name", applyOrdering(nullopt) gives "" on page 1.
        filter_ = filterCopier_(filter_, RegistryFilterChange{1, std::nullopt, ordering.value_or(QString())});
        startLoad();
    }

    void changePage(int page) {
        filter_ = filterCopier_(filter_, RegistryFilterChange{page, std::nullopt, std::nullopt});
        startLoad();
    }

    void updateFilter(F filter) {
        filter_ = std::move(filter);
        startLoad();
    }

    void onSearchChanged(const QString& text) {
        debouncer_->run([this, text] {
            TelemetryService::instance().trackSearch(scope_, text);
            // Built from filter_ as it is when the delay ends, so an ordering chosen meanwhile is
            // kept.
            filter_ = filterCopier_(filter_, RegistryFilterChange{1, text, std::nullopt});
            startLoad();
        });
    }

    // An empty selection sends nothing. A failing handler reaches the caller
    // and leaves the selection and the page as they were.
    QCoro::Task<> performBulkAction(QString action) {
        QPointer<RegistryControllerBase> self(this);
        const int count = selectedCount();
        TelemetryService::instance().trackBulkAction(scope_, action, count);
        if (count == 0) co_return;
        // A copy taken before the wait, so selection changes during it do not alter what is sent.
        const QStringList ids = selection_->selectedItems();
        auto acting = bulkActionHandler_(std::move(action), ids);
        co_await std::move(acting);
        if (!self) co_return;
        selection_->clear();
        auto reloading = load();
        // A failed reload shows in hasError() and does not fail the action.
        co_await std::move(reloading);
    }

    QString exportSelectedJson(const std::function<QString(const T&)>& idOf, const std::function<Json(const T&)>& toJson) const {
        std::vector<T> chosen;
        // Walks the page, not the selection: the output has page order and leaves out ids chosen
        // on other pages.
        for (const T& item : result_.items) {
            if (selection_->isSelected(idOf(item))) chosen.push_back(item);
        }
        return RegistryExportService::instance().toJsonString(chosen, toJson, scope_);
    }

    // Stops listening to the selection and drops a search still waiting.
    void dispose() {
        // Loads already running go on. The destructor calls this again, so it must bear repeating.
        disconnect(selection_, nullptr, this, nullptr);
        debouncer_->cancel();
    }

private:
    void startLoad() { fireAndForget(load(), QStringLiteral("registry load")); }

    BulkActionHandler bulkActionHandler_;
    FilterCopier filterCopier_;
    Loader loader_;
    QString scope_;
    SelectionController* selection_ = new SelectionController(this);
    Debouncer* debouncer_;
    F filter_;
    RegistryResult<T> result_ = RegistryResult<T>::empty();
    // True before the first load, so a view can tell waiting from an empty list.
    bool isLoading_ = true;
    bool hasError_ = false;
    QString errorMessage_;
    quint64 generation_ = 0;
};

}  // namespace nuvra

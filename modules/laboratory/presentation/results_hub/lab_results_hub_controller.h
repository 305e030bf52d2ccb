#pragma once

#include "modules/laboratory/contracts/results/lab_result_repositories.h"
#include "modules/laboratory/presentation/hubs/lab_hub_date_period.h"
#include "modules/laboratory/presentation/hubs/lab_hub_services.h"
#include "platform/common/clock.h"
#include "platform/services/workbench_view_mode.h"

#include <QCoro/QCoroTask>

#include <QList>
#include <QObject>

#include <memory>
#include <optional>

namespace nuvra {
class PreferenceStore;
}

namespace nuvra::lab {

using LabResultsHubServices = LabHubServices<ILabResultRepository>;

// The result status of a hub tab: none for tab 0, then draft, ready for
// review, verified and approved.
std::optional<LabResultStatus::Value> labResultsTabStatus(int tab);
int labResultsTabFor(std::optional<LabResultStatus::Value> status);

// The results hub's state: one server page of result sets for the tab,
// stage, period and search, the last page fetched for the same filters
// shown at once. Only the newest load changes the rows, the loading flag
// and the error; every answer is still cached under its own key.
class LabResultsHubController final : public QObject {
    Q_OBJECT

public:
    static constexpr int kSearchDebounceMs = 350;
    static constexpr char kViewModeScope[] = "lab.results";

    LabResultsHubController(QString tenantId, QString facilityId, std::optional<LabResultStatus::Value> initialStatus,
                            LabResultsHubServices services = {}, QObject* parent = nullptr);
    ~LabResultsHubController() override;

    QCoro::Task<> loadResults();
    QCoro::Task<> loadViewModePreference();
    void setViewMode(NuvraWorkbenchViewMode mode);
    void onTabChanged(int tab);
    void onSearchChanged(const QString& text);
    void onDatePeriodChanged(LabHubDatePeriod period);
    void onStageChanged(std::optional<QString> stageCode);
    void clearFilters();
    void onPageChanged(int page);
    void onPageSizeChanged(int size);
    void dispose();

    int tab() const { return tab_; }
    std::optional<QString> selectedStatus() const;
    const QString& searchText() const { return searchText_; }
    const std::optional<QString>& stageCode() const { return stageCode_; }
    LabHubDatePeriod datePeriod() const { return datePeriod_; }
    int page() const { return page_; }
    int pageSize() const { return pageSize_; }
    qint64 totalCount() const { return totalCount_; }
    qint64 totalPages() const { return totalPages_; }
    const QList<LabResultSetDTO>& items() const { return items_; }
    // The page's rows whose created date lies in the period.
    QList<LabResultSetDTO> filteredItems() const;
    bool isLoading() const { return loading_; }
    const std::optional<QString>& errorText() const { return error_; }
    NuvraWorkbenchViewMode viewMode() const { return viewMode_; }
    int activeFilterCount() const;
    QString cacheKey() const;
    const QString& tenantId() const { return tenantId_; }
    const QString& facilityId() const { return facilityId_; }
    const std::shared_ptr<ILabResultRepository>& repository() const { return repository_; }

signals:
    void changed();

private:
    void notify();
    void reloadFromFirstPage();

    std::shared_ptr<ILabResultRepository> repository_;
    std::shared_ptr<PreferenceStore> preferences_;
    Clock* clock_;
    QString tenantId_;
    QString facilityId_;
    int tab_ = 0;
    QString searchText_;
    std::optional<QString> stageCode_;
    LabHubDatePeriod datePeriod_ = LabHubDatePeriod::all;
    int page_ = 1;
    int pageSize_ = 25;
    qint64 totalCount_ = 0;
    qint64 totalPages_ = 1;
    QList<LabResultSetDTO> items_;
    bool loading_ = false;
    std::optional<QString> error_;
    NuvraWorkbenchViewMode viewMode_ = NuvraWorkbenchViewMode::automatic;
    std::optional<Clock::CallId> debounce_;
    int loadGeneration_ = 0;
    bool disposed_ = false;
};

}  // namespace nuvra::lab

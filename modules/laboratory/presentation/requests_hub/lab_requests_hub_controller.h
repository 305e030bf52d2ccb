#pragma once

#include "modules/laboratory/contracts/requests/lab_request_repository.h"
#include "modules/laboratory/presentation/hubs/lab_hub_date_period.h"
#include "modules/laboratory/presentation/hubs/lab_hub_services.h"
#include "modules/laboratory/presentation/request_status/lab_request_status_presentation_mapper.h"
#include "platform/common/clock.h"
#include "platform/design_system/components/tables/table_sort.h"
#include "platform/services/workbench_view_mode.h"

#include <QCoro/QCoroTask>

#include <QList>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

namespace nuvra {
class PreferenceStore;
}

namespace nuvra::lab {

using LabRequestsHubServices = LabHubServices<ILabRequestRepository>;

// The client sort key of a requests-table column; none for a column that
// does not sort.
std::optional<design::NuvraSortValue> labRequestSortValue(const LaboratoryRequestDTO& request, const QString& columnId);
// The customer name a request shows: the organization's name, else its id.
QString labRequestCustomerName(const LaboratoryRequestDTO& request);

// The state behind the requests hub: loads the facility's requests (the
// last cached answer first), filters, sorts and pages them on the client
// and keeps the hub's view mode. `changed` follows every change the page
// must show.
class LabRequestsHubController final : public QObject {
    Q_OBJECT

public:
    static constexpr int kSearchDebounceMs = 350;
    static constexpr char kLoadFailed[] = "LOAD_REQUESTS_FAILED";
    static constexpr char kViewModeScope[] = "laboratory.requests";

    LabRequestsHubController(std::optional<QString> facilityId, LabRequestStatusFilter initialStatusFilter,
                             std::optional<QString> tenantId, std::optional<QString> userId, LabRequestsHubServices services = {},
                             QObject* parent = nullptr);
    ~LabRequestsHubController() override;

    QCoro::Task<> loadRequests();
    QCoro::Task<> loadViewModePreference();
    QCoro::Task<> setViewMode(NuvraWorkbenchViewMode mode);
    void updateContext(std::optional<QString> facilityId, std::optional<QString> tenantId, std::optional<QString> userId);
    void onSearchChanged(const QString& text);
    void onDatePeriodChanged(LabHubDatePeriod period);
    void onStatusFilterChanged(LabRequestStatusFilter filter);
    void onDeliveryModeFilterChanged(LabDeliveryModeFilter filter);
    void onSortChanged(std::optional<design::NuvraTableSort> sort);
    void onPageChanged(int page);
    void onPageSizeChanged(int size);
    void resetFilters();
    QCoro::Task<std::optional<LaboratoryRequestDTO>> resolveRequestByUuid(QString requestId);
    void dispose();

    const QList<LaboratoryRequestDTO>& requests() const { return requests_; }
    bool isLoading() const { return loading_; }
    const std::optional<QString>& error() const { return error_; }
    NuvraWorkbenchViewMode viewMode() const { return viewMode_; }
    const QString& searchQuery() const { return searchQuery_; }
    LabHubDatePeriod datePeriod() const { return datePeriod_; }
    LabRequestStatusFilter statusFilter() const { return statusFilter_; }
    LabDeliveryModeFilter deliveryModeFilter() const { return deliveryFilter_; }
    const std::optional<design::NuvraTableSort>& sort() const { return sort_; }
    // Never beyond the pages there are.
    int currentPage() const;
    int pageSize() const { return pageSize_; }
    bool isDisposed() const { return disposed_; }
    const std::optional<QString>& facilityId() const { return facilityId_; }
    const std::optional<QString>& tenantId() const { return tenantId_; }

    QList<LaboratoryRequestDTO> filteredRequests() const;
    int totalFilteredCount() const;
    int totalPages() const;
    // The filtered list in the sort's order, cut to the current page.
    QList<LaboratoryRequestDTO> paginatedRequests() const;
    bool isFiltered() const;
    // The cache key of the next load.
    QString cacheKey() const;

signals:
    void changed();
    // A reload failed while a cached list stays on screen.
    void reloadFailed();

private:
    void notify();
    bool hasContext() const;

    std::shared_ptr<ILabRequestRepository> repository_;
    std::shared_ptr<PreferenceStore> preferences_;
    Clock* clock_;
    std::optional<QString> tenantId_;
    std::optional<QString> facilityId_;
    std::optional<QString> userId_;
    QList<LaboratoryRequestDTO> requests_;
    bool loading_ = false;
    std::optional<QString> error_;
    NuvraWorkbenchViewMode viewMode_ = NuvraWorkbenchViewMode::automatic;
    QString searchQuery_;
    LabHubDatePeriod datePeriod_ = LabHubDatePeriod::all;
    LabRequestStatusFilter statusFilter_;
    LabDeliveryModeFilter deliveryFilter_ = LabDeliveryModeFilter::all;
    std::optional<design::NuvraTableSort> sort_;
    int currentPage_ = 1;
    int pageSize_ = 10;
    std::optional<Clock::CallId> debounce_;
    int loadGeneration_ = 0;
    bool disposed_ = false;
};

}  // namespace nuvra::lab

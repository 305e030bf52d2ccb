#pragma once

#include "modules/enterprise_admin/security/models/enterprise_role_dto.h"
#include "modules/enterprise_admin/security/models/membership_models.h"
#include "modules/facilities/models/facility_dto.h"

#include <QObject>
#include <QString>
#include "modules/enterprise_admin/security/presentation/registry_page_load.h"

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace nuvra {

class FacilityService;
class SecurityService;

// What the memberships controller talks to.
struct MembershipsControllerDependencies {
    SecurityService* security = nullptr;          // the facade's when null
    std::shared_ptr<FacilityService> facilities;  // a new one when null
    std::function<QString()> organizationId;      // the facade's identity when unset
};

// The memberships registry's state and logic: facilities and roles, the
// filtered page of memberships with its counters, and the selected
// membership with its audit. Every change emits changed(), except the
// facility and role loads.
class EnterpriseMembershipsController : public QObject {
    Q_OBJECT
public:
    using Dependencies = MembershipsControllerDependencies;

    explicit EnterpriseMembershipsController(Dependencies dependencies = {}, QObject* parent = nullptr);
    ~EnterpriseMembershipsController() override;

    bool isLoading() const { return page_.isLoading; }
    // True until the first load has ended: only then does the page show
    // nothing but its spinner.
    bool isFirstLoad() const { return !page_.loadedOnce; }
    const std::optional<QString>& errorMessage() const { return page_.errorMessage; }
    const std::vector<FacilityMembershipDTO>& memberships() const { return page_.rows; }
    const MembershipSummaryDTO& summary() const { return page_.summary; }
    const std::vector<FacilityDTO>& facilities() const { return facilities_; }
    const std::vector<EnterpriseRoleDTO>& roles() const { return roles_; }
    const std::optional<QString>& facilityFilter() const { return facilityFilter_; }
    const std::optional<QString>& roleFilter() const { return roleFilter_; }
    const std::optional<QString>& statusFilter() const { return statusFilter_; }
    const QString& searchQuery() const { return searchQuery_; }
    bool hasFilters() const;
    qint64 currentPage() const { return currentPage_; }
    qint64 pageSize() const { return pageSize_; }
    qint64 totalCount() const { return page_.totalCount; }
    qint64 totalPages() const { return page_.totalPages; }
    const std::optional<FacilityMembershipDTO>& selectedMembership() const { return drawer_.selected; }
    const std::vector<MembershipAuditEventDTO>& auditEvents() const { return drawer_.auditEvents; }
    bool isAuditLoading() const { return drawer_.isAuditLoading; }

    QCoro::Task<> loadInitialData();
    // Only the newest of overlapping refreshes writes its answers.
    QCoro::Task<> refreshData();

    // The setters start a refresh and return at once; an empty value is none.
    void setStatusFilter(std::optional<QString> status);
    // A status tile: clears the filter when it already holds `status`.
    void toggleStatusFilter(const QString& status);
    void setRoleFilter(std::optional<QString> roleCode);
    void setFacilityFilter(std::optional<QString> facilityId);
    void setSearchQuery(QString text);
    void clearFilters();
    void setPage(qint64 page);
    void setPageSize(qint64 size);

    QCoro::Task<> openDrawer(FacilityMembershipDTO membership);
    void closeDrawer();

    // No confirmation; a failure only sets errorMessage().
    QCoro::Task<bool> changeStatus(QString membershipId, QString targetStatus);

signals:
    void changed();

private:
    QCoro::Task<> loadFacilitiesSafe();
    QCoro::Task<> loadRolesSafe();
    void restart();
    QString organizationId() const;

    SecurityService* security_;
    std::shared_ptr<FacilityService> facilityService_;
    std::function<QString()> organizationId_;

    registry_kit::RegistryDrawerState<FacilityMembershipDTO, MembershipAuditEventDTO> drawer_;
    registry_kit::RegistryPageState<FacilityMembershipDTO, MembershipSummaryDTO> page_;
    std::vector<FacilityDTO> facilities_;
    std::vector<EnterpriseRoleDTO> roles_;
    std::optional<QString> facilityFilter_;
    std::optional<QString> roleFilter_;
    std::optional<QString> statusFilter_;
    QString searchQuery_;
    qint64 currentPage_ = 1;
    qint64 pageSize_ = 10;
};

}  // namespace nuvra

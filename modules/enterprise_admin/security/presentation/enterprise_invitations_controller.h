#pragma once

#include "modules/enterprise_admin/security/models/enterprise_role_dto.h"
#include "modules/enterprise_admin/security/models/invitation_models.h"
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

// What the invitations controller talks to.
struct InvitationsControllerDependencies {
    SecurityService* security = nullptr;          // the facade's when null
    std::shared_ptr<FacilityService> facilities;  // a new one when null
    std::function<QString()> organizationId;      // the facade's identity when unset
};

// The invitations registry's state and logic: facilities and roles, the
// filtered page of invitations with its counts, and the selected
// invitation with its audit. Every change emits changed().
class EnterpriseInvitationsController : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 kExpiringSoonHours = 48;

    using Dependencies = InvitationsControllerDependencies;

    explicit EnterpriseInvitationsController(Dependencies dependencies = {}, QObject* parent = nullptr);
    ~EnterpriseInvitationsController() override;

    bool isLoading() const { return page_.isLoading; }
    // True until the first load has ended: only then does the page show
    // nothing but its spinner.
    bool isFirstLoad() const { return !page_.loadedOnce; }
    const std::optional<QString>& errorMessage() const { return page_.errorMessage; }
    const std::optional<QString>& facilitiesError() const { return facilitiesError_; }
    const std::vector<FacilityInvitationDTO>& invitations() const { return page_.rows; }
    const InvitationSummaryDTO& summary() const { return page_.summary; }
    const std::vector<FacilityDTO>& facilities() const { return facilities_; }
    const std::vector<EnterpriseRoleDTO>& roles() const { return roles_; }
    const std::optional<QString>& facilityFilter() const { return facilityFilter_; }
    const std::optional<QString>& roleFilter() const { return roleFilter_; }
    const std::optional<QString>& statusFilter() const { return statusFilter_; }
    const QString& searchQuery() const { return searchQuery_; }
    bool expiringSoonOnly() const { return expiringSoonOnly_; }
    bool hasFilters() const;
    qint64 currentPage() const { return currentPage_; }
    qint64 pageSize() const { return pageSize_; }
    qint64 totalCount() const { return page_.totalCount; }
    qint64 totalPages() const { return page_.totalPages; }
    const std::optional<FacilityInvitationDTO>& selectedInvitation() const { return drawer_.selected; }
    const std::vector<InvitationAuditEventDTO>& auditEvents() const { return drawer_.auditEvents; }
    bool isAuditLoading() const { return drawer_.isAuditLoading; }
    bool hasActiveFacilities() const;
    QString organizationId() const;
    SecurityService& security() const { return *security_; }

    QCoro::Task<> loadInitialData();
    // Only the newest of overlapping refreshes writes its answers.
    QCoro::Task<> refreshData();

    // The setters start a refresh and return at once; an empty value is none.
    void setStatusFilter(std::optional<QString> status);
    void setRoleFilter(std::optional<QString> roleCode);
    void setFacilityFilter(std::optional<QString> facilityId);
    void setSearchQuery(QString text);
    void setExpiringSoonFilter();
    void clearFilters();
    void setPage(qint64 page);
    void setPageSize(qint64 size);

    QCoro::Task<> openDrawer(FacilityInvitationDTO invitation);
    void closeDrawer();

    QCoro::Task<bool> resendInvitation(QString id);
    QCoro::Task<bool> extendInvitation(QString id);
    QCoro::Task<bool> revokeInvitation(QString id);
    QCoro::Task<bool> archiveInvitation(QString id);

signals:
    void changed();

private:
    using Action = std::function<QCoro::Task<FacilityInvitationDTO>(SecurityService&, QString)>;
    QCoro::Task<> loadFacilitiesSafe();
    QCoro::Task<> loadRolesSafe();
    QCoro::Task<bool> runAction(QString id, Action action);
    void restart();

    SecurityService* security_;
    std::shared_ptr<FacilityService> facilityService_;
    std::function<QString()> organizationId_;

    registry_kit::RegistryDrawerState<FacilityInvitationDTO, InvitationAuditEventDTO> drawer_;
    registry_kit::RegistryPageState<FacilityInvitationDTO, InvitationSummaryDTO> page_;
    std::optional<QString> facilitiesError_;
    std::vector<FacilityDTO> facilities_;
    std::vector<EnterpriseRoleDTO> roles_;
    std::optional<QString> facilityFilter_;
    std::optional<QString> roleFilter_;
    std::optional<QString> statusFilter_;
    QString searchQuery_;
    bool expiringSoonOnly_ = false;
    qint64 currentPage_ = 1;
    qint64 pageSize_ = 10;
};

}  // namespace nuvra

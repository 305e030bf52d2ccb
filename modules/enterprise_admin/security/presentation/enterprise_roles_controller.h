#pragma once

#include "modules/enterprise_admin/security/models/enterprise_role_dto.h"
#include "modules/enterprise_admin/security/models/role_records.h"
#include "modules/enterprise_admin/security/presentation/registry_page_load.h"

#include <QObject>
#include <QString>

#include <QCoro/QCoroTask>

#include <optional>
#include <vector>

namespace nuvra {

class SecurityService;

// The roles registry's state: one page of the organization's security roles
// with the filters that chose it, the organization-wide counts, and the role
// shown in the drawer with its audit history. Every change emits changed().
class EnterpriseRolesController : public QObject {
    Q_OBJECT
public:
    // `service`: the facade's when null.
    explicit EnterpriseRolesController(SecurityService* service = nullptr, QObject* parent = nullptr);

    bool isLoading() const { return isLoading_; }
    const std::optional<QString>& error() const { return error_; }
    const std::vector<EnterpriseRoleDTO>& roles() const { return roles_; }
    const RoleSummaryDTO& summary() const { return summary_; }
    const QString& searchQuery() const { return searchQuery_; }
    const std::optional<bool>& isSystemFilter() const { return isSystemFilter_; }
    const std::optional<bool>& isActiveFilter() const { return isActiveFilter_; }
    bool hasFilters() const { return !searchQuery_.isEmpty() || isSystemFilter_ || isActiveFilter_; }
    qint64 currentPage() const { return currentPage_; }
    qint64 pageSize() const { return pageSize_; }
    qint64 totalCount() const { return totalCount_; }
    qint64 totalPages() const { return totalPages_; }
    const std::optional<EnterpriseRoleDTO>& selected() const { return drawer_.selected; }
    const std::vector<RoleAuditEventDTO>& auditEvents() const { return drawer_.auditEvents; }
    bool isAuditLoading() const { return drawer_.isAuditLoading; }
    SecurityService& service() const { return *service_; }

    QCoro::Task<> loadInitialData();
    // Overlapping refreshes: only the newest writes what it read.
    QCoro::Task<> refreshData();

    // Each setter goes back to page 1 (but setPage) and starts a refresh.
    void setSearchQuery(QString text);
    void setIsSystemFilter(std::optional<bool> value);
    void setIsActiveFilter(std::optional<bool> value);
    void clearFilters();
    void setPage(qint64 page);
    void setPageSize(qint64 size);

    QCoro::Task<> openDrawer(EnterpriseRoleDTO role);
    void closeDrawer();
    // False on failure, with the failure's text in error().
    QCoro::Task<bool> deleteSecurityRole(QString roleId);

signals:
    void changed();

private:
    void reload();

    SecurityService* service_;
    bool isLoading_ = true;
    std::optional<QString> error_;
    std::vector<EnterpriseRoleDTO> roles_;
    RoleSummaryDTO summary_;
    QString searchQuery_;
    std::optional<bool> isSystemFilter_;
    std::optional<bool> isActiveFilter_;
    qint64 currentPage_ = 1;
    qint64 pageSize_ = 10;
    qint64 totalCount_ = 0;
    qint64 totalPages_ = 1;
    registry_kit::RegistryDrawerState<EnterpriseRoleDTO, RoleAuditEventDTO> drawer_;
    quint64 refreshGeneration_ = 0;
};

}  // namespace nuvra

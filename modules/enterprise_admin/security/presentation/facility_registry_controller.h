#pragma once

#include "modules/enterprise_admin/security/models/enterprise_role_dto.h"
#include "modules/enterprise_admin/security/presentation/registry_page_load.h"
#include "modules/facilities/models/facility_dto.h"

#include <QObject>
#include <QString>

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace nuvra {

class FacilityService;
class SecurityService;

// What a registry of the organization's facilities talks to.
struct FacilityRegistryDependencies {
    SecurityService* security = nullptr;          // the facade's when null
    std::shared_ptr<FacilityService> facilities;  // a new one when null
    std::function<QString()> organizationId;      // the facade's identity when unset
};

// What the invitations and memberships controllers hold alike: the
// organization's facilities and roles, the facility, role, status and
// search filters, and the page asked for. Every change emits changed().
class FacilityRegistryController : public QObject {
    Q_OBJECT
public:
    using Dependencies = FacilityRegistryDependencies;

    ~FacilityRegistryController() override;

    const std::vector<FacilityDTO>& facilities() const { return facilities_; }
    const std::vector<EnterpriseRoleDTO>& roles() const { return roles_; }
    const std::optional<QString>& facilityFilter() const { return facilityFilter_; }
    const std::optional<QString>& roleFilter() const { return roleFilter_; }
    const std::optional<QString>& statusFilter() const { return statusFilter_; }
    const QString& searchQuery() const { return searchQuery_; }
    qint64 currentPage() const { return currentPage_; }
    qint64 pageSize() const { return pageSize_; }
    virtual qint64 totalPages() const = 0;
    QString organizationId() const;
    SecurityService& security() const { return *security_; }

    // Only the newest of overlapping refreshes writes its answers.
    virtual QCoro::Task<> refreshData() = 0;

    // The setters start a refresh and return at once; an empty value is none.
    void setRoleFilter(std::optional<QString> roleCode);
    void setFacilityFilter(std::optional<QString> facilityId);
    void setSearchQuery(QString text);
    void setPage(qint64 page);
    void setPageSize(qint64 size);

signals:
    void changed();

protected:
    // `name` names the refreshes in the log ("<name> refresh").
    FacilityRegistryController(FacilityRegistryDependencies dependencies, QString name, QObject* parent);

    bool hasSharedFilters() const;
    void clearSharedFilters();
    // Back to the first page with the filters as they are now.
    void restart();
    // The organization's facilities into facilities(); the failure's text
    // when they cannot be read (those shown stay).
    QCoro::Task<std::optional<QString>> loadFacilities();
    // The roles into roles(); false when they cannot be read (or the
    // controller went meanwhile).
    QCoro::Task<bool> loadRoles();

    SecurityService* security_;
    std::optional<QString> statusFilter_;

private:
    std::shared_ptr<FacilityService> facilityService_;
    std::function<QString()> organizationId_;
    QString name_;
    std::vector<FacilityDTO> facilities_;
    std::vector<EnterpriseRoleDTO> roles_;
    std::optional<QString> facilityFilter_;
    std::optional<QString> roleFilter_;
    QString searchQuery_;
    qint64 currentPage_ = 1;
    qint64 pageSize_ = 10;
};

// The filtered page of `Row`s with its `Summary` figures, and the row whose
// drawer is open with its `Event` trail.
template <typename Row, typename Summary, typename Event>
class FacilityRegistryControllerOf : public FacilityRegistryController {
public:
    bool isLoading() const { return page_.isLoading; }
    // True until the first load has ended: only then does the page show
    // nothing but its spinner.
    bool isFirstLoad() const { return !page_.loadedOnce; }
    const std::optional<QString>& errorMessage() const { return page_.errorMessage; }
    const Summary& summary() const { return page_.summary; }
    qint64 totalCount() const { return page_.totalCount; }
    qint64 totalPages() const override { return page_.totalPages; }
    const std::vector<Event>& auditEvents() const { return drawer_.auditEvents; }
    bool isAuditLoading() const { return drawer_.isAuditLoading; }
    const std::optional<Row>& selected() const { return drawer_.selected; }

    // Selects `row` and loads its audit trail.
    QCoro::Task<> openDrawer(Row row) {
        return registry_kit::openDrawerNewestWins<FacilityRegistryControllerOf, Row, Event>(
            this, &FacilityRegistryControllerOf::drawer_, std::move(row), fetchAudit_);
    }

    void closeDrawer() {
        registry_kit::closeDrawer(drawer_);
        emit changed();
    }

protected:
    // `fetchAudit` reads one row's audit trail.
    FacilityRegistryControllerOf(FacilityRegistryDependencies dependencies, QString name, QObject* parent,
                                 registry_kit::AuditFetch<Event> fetchAudit)
        : FacilityRegistryController(std::move(dependencies), std::move(name), parent), fetchAudit_(std::move(fetchAudit)) {}

    // Runs `change` on the row `id`. A failure becomes the page's error; the
    // changed row replaces the one in the drawer, then the page refreshes.
    QCoro::Task<bool> changeRow(QString id, std::function<QCoro::Task<Row>()> change) {
        QPointer<FacilityRegistryControllerOf> self(this);
        std::optional<Row> updated;
        try {
            auto changing = change();
            updated = co_await std::move(changing);
        } catch (const std::exception& error) {
            if (!self) co_return false;
            page_.errorMessage = errorText(error);
            emit changed();
            co_return false;
        }
        if (!self) co_return true;
        if (drawer_.selected && drawer_.selected->id == id) {
            drawer_.selected = std::move(*updated);
            emit changed();
        }
        auto refreshing = refreshData();
        co_await std::move(refreshing);
        co_return true;
    }

    registry_kit::RegistryDrawerState<Row, Event> drawer_;
    registry_kit::RegistryPageState<Row, Summary> page_;

private:
    registry_kit::AuditFetch<Event> fetchAudit_;
};

}  // namespace nuvra

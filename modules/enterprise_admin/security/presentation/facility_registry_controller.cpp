/*
 * Keeps the filters and page number of a registry and turns each accepted change into a refresh
 * that the derived class carries out. A filter setter stores its value, goes back to page one and
 * starts refreshData() without waiting for it. The two loaders fill the facility and role lists
 * and report a std::exception through their return value. Both hold a QPointer across the await,
 * because the controller may be destroyed while a request runs.
 */
#include "modules/enterprise_admin/security/presentation/facility_registry_controller.h"

#include "modules/enterprise_admin/integration/enterprise_admin_facade.h"
#include "modules/enterprise_admin/security/presentation/optional_text.h"
#include "modules/enterprise_admin/security/services/security_service.h"
#include "modules/facilities/models/facility_filter.h"
#include "modules/facilities/services/facility_service.h"
#include "platform/common/async.h"
#include "platform/common/error_text.h"

#include <QPointer>

namespace nuvra {

using security_text::noneWhenEmpty;

// A security service passed in is not owned and must outlive the controller, while the facility
// service is shared.
FacilityRegistryController::FacilityRegistryController(FacilityRegistryDependencies dependencies, QString name, QObject* parent)
    : QObject(parent),
      security_(dependencies.security ? dependencies.security : &EnterpriseAdminFacade::instance().security()),
      facilityService_(dependencies.facilities ? std::move(dependencies.facilities) : std::make_shared<FacilityService>()),
      organizationId_(std::move(dependencies.organizationId)),
      name_(std::move(name)) {}

FacilityRegistryController::~FacilityRegistryController() = default;

QString FacilityRegistryController::organizationId() const {
    // Asked afresh on each call, so the next load sees a change of organization.
    return organizationId_ ? organizationId_() : EnterpriseAdminFacade::instance().identity().currentOrganizationId();
}

bool FacilityRegistryController::hasSharedFilters() const {
    return !searchQuery_.isEmpty() || facilityFilter_ || roleFilter_ || statusFilter_;
}

void FacilityRegistryController::clearSharedFilters() {
    // Only the fields are reset; the reload and the return to page one are left to restart().
    searchQuery_.clear();
    facilityFilter_.reset();
    roleFilter_.reset();
    statusFilter_.reset();
}

void FacilityRegistryController::restart() {
    // The old page may not exist under the new filters: from page 5, a filter that leaves 12 rows
    // at 10 a page has only 2 pages.
    currentPage_ = 1;
    fireAndForget(refreshData(), name_ + QStringLiteral(" refresh"));
}

void FacilityRegistryController::setRoleFilter(std::optional<QString> roleCode) {
    roleFilter_ = noneWhenEmpty(std::move(roleCode));
    restart();
}

void FacilityRegistryController::setFacilityFilter(std::optional<QString> facilityId) {
    facilityFilter_ = noneWhenEmpty(std::move(facilityId));
    restart();
}

void FacilityRegistryController::setSearchQuery(QString text) {
    searchQuery_ = std::move(text);
    restart();
}

void FacilityRegistryController::setPage(qint64 page) {
    // The bound comes from the derived class's totalPages(); while that is 0, every page is
    // refused.
    if (page < 1 || page > totalPages()) return;
    currentPage_ = page;
    fireAndForget(refreshData(), name_ + QStringLiteral(" page"));
}

void FacilityRegistryController::setPageSize(qint64 size) {
    if (size == pageSize_ || size < 1) return;
    pageSize_ = size;
    restart();
}

QCoro::Task<std::optional<QString>> FacilityRegistryController::loadFacilities() {
    QPointer<FacilityRegistryController> self(this);
    // This copy keeps the service alive until the request ends, even if the controller goes first.
    const auto service = facilityService_;
    FacilityFilter filter = FacilityFilter::firstPage(100);
    filter.mode = RegistryMode::global;
    if (const QString organization = organizationId(); !organization.isEmpty()) filter.organizationId = organization;
    try {
        auto loading = service->load(filter);
        RegistryResult<FacilityDTO> result = co_await std::move(loading);
        // If the controller has gone, the facilities are dropped and the result is still nullopt,
        // so a caller must check its own pointer before touching members.
        if (self) facilities_ = std::move(result.items);
    } catch (const std::exception& error) {
        co_return errorText(error);
    }
    co_return std::nullopt;
}

QCoro::Task<bool> FacilityRegistryController::loadRoles() {
    QPointer<FacilityRegistryController> self(this);
    try {
        auto loading = security_->getRoles();
        std::vector<EnterpriseRoleDTO> roles = co_await std::move(loading);
        if (!self) co_return false;
        roles_ = std::move(roles);
    } catch (const std::exception&) {
        co_return false;
    }
    co_return true;
}

}  // namespace nuvra

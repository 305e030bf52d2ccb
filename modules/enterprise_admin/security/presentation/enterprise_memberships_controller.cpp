#include "modules/enterprise_admin/security/presentation/enterprise_memberships_controller.h"

#include "modules/enterprise_admin/integration/enterprise_admin_facade.h"
#include "modules/enterprise_admin/security/presentation/optional_text.h"
#include "modules/enterprise_admin/security/services/security_service.h"
#include "modules/facilities/models/facility_filter.h"
#include "modules/facilities/services/facility_service.h"
#include "platform/common/async.h"
#include "platform/common/error_text.h"

#include <QPointer>

namespace nuvra {

namespace {

using security_text::noneWhenEmpty;

}  // namespace

EnterpriseMembershipsController::EnterpriseMembershipsController(Dependencies dependencies, QObject* parent)
    : QObject(parent),
      security_(dependencies.security ? dependencies.security : &EnterpriseAdminFacade::instance().security()),
      facilityService_(dependencies.facilities ? std::move(dependencies.facilities) : std::make_shared<FacilityService>()),
      organizationId_(std::move(dependencies.organizationId)) {}

EnterpriseMembershipsController::~EnterpriseMembershipsController() = default;

QString EnterpriseMembershipsController::organizationId() const {
    return organizationId_ ? organizationId_() : EnterpriseAdminFacade::instance().identity().currentOrganizationId();
}

bool EnterpriseMembershipsController::hasFilters() const {
    return !searchQuery_.isEmpty() || facilityFilter_ || roleFilter_ || statusFilter_;
}

QCoro::Task<> EnterpriseMembershipsController::loadInitialData() {
    page_.isLoading = true;
    page_.errorMessage.reset();
    emit changed();
    auto loadingFacilities = loadFacilitiesSafe();
    auto loadingRoles = loadRolesSafe();
    auto refreshing = refreshData();
    co_await std::move(loadingFacilities);
    co_await std::move(loadingRoles);
    co_await std::move(refreshing);
}

QCoro::Task<> EnterpriseMembershipsController::loadFacilitiesSafe() {
    QPointer<EnterpriseMembershipsController> self(this);
    const auto service = facilityService_;
    FacilityFilter filter = FacilityFilter::firstPage(100);
    filter.mode = RegistryMode::global;
    if (const QString organization = organizationId(); !organization.isEmpty()) filter.organizationId = organization;
    try {
        auto loading = service->load(filter);
        RegistryResult<FacilityDTO> result = co_await std::move(loading);
        if (self) facilities_ = std::move(result.items);
    } catch (const std::exception&) {
        // The facility filter then offers only "all facilities".
    }
}

QCoro::Task<> EnterpriseMembershipsController::loadRolesSafe() {
    QPointer<EnterpriseMembershipsController> self(this);
    try {
        auto loading = security_->getRoles();
        std::vector<EnterpriseRoleDTO> roles = co_await std::move(loading);
        if (self) roles_ = std::move(roles);
    } catch (const std::exception&) {
        // The role filter then offers only the fixed codes.
    }
}

QCoro::Task<> EnterpriseMembershipsController::refreshData() {
    return registry_kit::refreshNewestWins<EnterpriseMembershipsController, FacilityMembershipDTO, MembershipSummaryDTO>(
        this, &EnterpriseMembershipsController::page_,
        [this] {
            return security_->getMembershipsPaginated(facilityFilter_, pageSize_, searchQuery_, currentPage_, roleFilter_,
                                                      statusFilter_);
        },
        [this] { return security_->getMembershipSummary(facilityFilter_); });
}

void EnterpriseMembershipsController::restart() {
    currentPage_ = 1;
    fireAndForget(refreshData(), QStringLiteral("memberships refresh"));
}

void EnterpriseMembershipsController::setStatusFilter(std::optional<QString> status) {
    statusFilter_ = noneWhenEmpty(std::move(status));
    restart();
}

void EnterpriseMembershipsController::toggleStatusFilter(const QString& status) {
    setStatusFilter(statusFilter_ == status ? std::nullopt : std::optional<QString>(status));
}

void EnterpriseMembershipsController::setRoleFilter(std::optional<QString> roleCode) {
    roleFilter_ = noneWhenEmpty(std::move(roleCode));
    restart();
}

void EnterpriseMembershipsController::setFacilityFilter(std::optional<QString> facilityId) {
    facilityFilter_ = noneWhenEmpty(std::move(facilityId));
    restart();
}

void EnterpriseMembershipsController::setSearchQuery(QString text) {
    searchQuery_ = std::move(text);
    restart();
}

void EnterpriseMembershipsController::clearFilters() {
    searchQuery_.clear();
    facilityFilter_.reset();
    roleFilter_.reset();
    statusFilter_.reset();
    restart();
}

void EnterpriseMembershipsController::setPage(qint64 page) {
    if (page < 1 || page > page_.totalPages) return;
    currentPage_ = page;
    fireAndForget(refreshData(), QStringLiteral("memberships page"));
}

void EnterpriseMembershipsController::setPageSize(qint64 size) {
    if (size == pageSize_ || size < 1) return;
    pageSize_ = size;
    restart();
}

QCoro::Task<> EnterpriseMembershipsController::openDrawer(FacilityMembershipDTO membership) {
    return registry_kit::openDrawerNewestWins<EnterpriseMembershipsController, FacilityMembershipDTO, MembershipAuditEventDTO>(
        this, &EnterpriseMembershipsController::drawer_, std::move(membership),
        [this](const QString& id) { return security_->getMembershipAudit(id); });
}

void EnterpriseMembershipsController::closeDrawer() {
    registry_kit::closeDrawer(drawer_);
    emit changed();
}

QCoro::Task<bool> EnterpriseMembershipsController::changeStatus(QString membershipId, QString targetStatus) {
    QPointer<EnterpriseMembershipsController> self(this);
    std::optional<FacilityMembershipDTO> updated;
    try {
        auto changing = security_->changeMembershipStatus(membershipId, std::move(targetStatus));
        updated = co_await std::move(changing);
    } catch (const std::exception& error) {
        if (!self) co_return false;
        page_.errorMessage = errorText(error);
        emit changed();
        co_return false;
    }
    if (!self) co_return true;
    if (drawer_.selected && drawer_.selected->id == membershipId) {
        drawer_.selected = std::move(*updated);
        emit changed();
    }
    auto refreshing = refreshData();
    co_await std::move(refreshing);
    co_return true;
}

}  // namespace nuvra

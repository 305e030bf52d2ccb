/*
 * Drives the memberships list: each filter change is stored and then restarts the load, which
 * fetches the page of rows and the counters with the filters held at that moment. The counters
 * depend on the facility alone, so status, role and search narrow the rows but not the tiles.
 * Paging, selection and the shared filters come from the base class.
 */
#include "modules/enterprise_admin/security/presentation/enterprise_memberships_controller.h"

#include "modules/enterprise_admin/security/presentation/optional_text.h"
#include "modules/enterprise_admin/security/services/security_service.h"

namespace nuvra {

// The base class gets this callback before the object is fully built, so it reads security_ only
// when called.
EnterpriseMembershipsController::EnterpriseMembershipsController(Dependencies dependencies, QObject* parent)
    : FacilityRegistryControllerOf(std::move(dependencies), QStringLiteral("memberships"), parent,
                                   [this](const QString& id) { return security_->getMembershipAudit(id); }) {}

QCoro::Task<> EnterpriseMembershipsController::loadInitialData() {
    page_.isLoading = true;
    page_.errorMessage.reset();
    emit changed();
    // Facilities or roles that cannot be read leave their filter at "all"
    // (the roles at the fixed codes).
    auto loadingFacilities = loadFacilities();
    // All three loads are started before the first await, so none waits for another to finish.
    auto loadingRoles = loadRoles();
    auto refreshing = refreshData();
    co_await std::move(loadingFacilities);
    co_await std::move(loadingRoles);
    co_await std::move(refreshing);
}

QCoro::Task<> EnterpriseMembershipsController::refreshData() {
    return registry_kit::refreshNewestWins<EnterpriseMembershipsController, FacilityMembershipDTO, MembershipSummaryDTO>(
        this, &EnterpriseMembershipsController::page_,
        [this] {
            return security_->getMembershipsPaginated(facilityFilter(), pageSize(), searchQuery(), currentPage(), roleFilter(),
                                                      statusFilter_);
        },
        [this] { return security_->getMembershipSummary(facilityFilter()); });
}

void EnterpriseMembershipsController::setStatusFilter(std::optional<QString> status) {
    // An empty text becomes no filter, so both spellings behave alike.
    statusFilter_ = security_text::noneWhenEmpty(std::move(status));
    restart();
}

void EnterpriseMembershipsController::toggleStatusFilter(const QString& status) {
    setStatusFilter(statusFilter_ == status ? std::nullopt : std::optional<QString>(status));
}

void EnterpriseMembershipsController::clearFilters() {
    clearSharedFilters();
    restart();
}

QCoro::Task<bool> EnterpriseMembershipsController::changeStatus(QString membershipId, QString targetStatus) {
    // The id is copied into the callback, not moved, because changeRow() needs it as well.
    return changeRow(membershipId, [this, membershipId, targetStatus = std::move(targetStatus)] {
        return security_->changeMembershipStatus(membershipId, targetStatus);
    });
}

}  // namespace nuvra

/*
 * Fetches one filtered page of roles and then the summary counts, and announces each new state
 * through changed(). Setters alter the query fields at once and start a refresh in the background,
 * while loading, deleting and drawer opening are tasks a caller can await. Each refresh takes a
 * number from a shared counter, and after every wait it goes on only if that number is still the
 * newest. A guarded pointer lets a coroutine notice that the controller was destroyed while it
 * waited.
 */
#include "modules/enterprise_admin/security/presentation/enterprise_roles_controller.h"

#include "modules/enterprise_admin/integration/enterprise_admin_facade.h"
#include "modules/enterprise_admin/security/services/security_service.h"
#include "platform/common/async.h"
#include "platform/common/error_text.h"

#include <QPointer>

namespace nuvra {

EnterpriseRolesController::EnterpriseRolesController(SecurityService* service, QObject* parent)
    : QObject(parent), service_(service ? service : &EnterpriseAdminFacade::instance().security()) {}

QCoro::Task<> EnterpriseRolesController::loadInitialData() {
    QPointer<EnterpriseRolesController> self(this);
    isLoading_ = true;
    error_.reset();
    emit changed();
    auto refreshing = refreshData();
    co_await std::move(refreshing);
    // A newer refresh may have taken over; the spinner still ends here.
    if (self && isLoading_) {
        // An overtaken refresh returns without touching isLoading_, so the flag can still be set
        // at this point. After an ordinary refresh it is already false and no extra signal goes
        // out.
        isLoading_ = false;
        emit changed();
    }
}

QCoro::Task<> EnterpriseRolesController::refreshData() {
    QPointer<EnterpriseRolesController> self(this);
    const quint64 generation = ++refreshGeneration_;
    // Tests self first, so refreshGeneration_ is not read from a destroyed controller.
    const auto current = [&] { return self && generation == refreshGeneration_; };
    try {
        const std::optional<QString> search = searchQuery_.isEmpty() ? std::nullopt : std::optional<QString>(searchQuery_);
        auto paging = service_->getRolesPaginated(isActiveFilter_, isSystemFilter_, currentPage_, pageSize_, search);
        PaginationResponse<EnterpriseRoleDTO> page = co_await std::move(paging);
        if (!current()) co_return;
        // Stored before the summary is requested, so a failing summary leaves the new rows in
        // place beside the error.
        roles_ = std::move(page.items);
        totalCount_ = page.totalCount;
        totalPages_ = page.totalPages;
        auto counting = service_->getRoleSummary();
        RoleSummaryDTO summary = co_await std::move(counting);
        if (!current()) co_return;
        summary_ = summary;
        error_.reset();
    } catch (const std::exception& failure) {
        if (!current()) co_return;
        error_ = errorText(failure);
    }
    isLoading_ = false;
    emit changed();
}

void EnterpriseRolesController::reload() { fireAndForget(refreshData(), QStringLiteral("roles refresh")); }

void EnterpriseRolesController::setSearchQuery(QString text) {
    searchQuery_ = std::move(text);
    currentPage_ = 1;
    reload();
}

void EnterpriseRolesController::setIsSystemFilter(std::optional<bool> value) {
    isSystemFilter_ = value;
    currentPage_ = 1;
    reload();
}

void EnterpriseRolesController::setIsActiveFilter(std::optional<bool> value) {
    isActiveFilter_ = value;
    currentPage_ = 1;
    reload();
}

void EnterpriseRolesController::clearFilters() {
    searchQuery_.clear();
    isSystemFilter_.reset();
    isActiveFilter_.reset();
    currentPage_ = 1;
    reload();
}

void EnterpriseRolesController::setPage(qint64 page) {
    // With 3 pages, 3 is accepted, while 0 and 4 are ignored without a request.
    if (page < 1 || page > totalPages_) return;
    currentPage_ = page;
    reload();
}

void EnterpriseRolesController::setPageSize(qint64 size) {
    if (size == pageSize_ || size < 1) return;
    pageSize_ = size;
    // A page number means other rows at another size: page 3 starts at row 21 with 10 per page,
    // but at row 41 with 20.
    currentPage_ = 1;
    reload();
}

QCoro::Task<> EnterpriseRolesController::openDrawer(EnterpriseRoleDTO role) {
    return registry_kit::openDrawerNewestWins<EnterpriseRolesController, EnterpriseRoleDTO, RoleAuditEventDTO>(
        this, &EnterpriseRolesController::drawer_, std::move(role),
        [service = service_](const QString& id) { return service->getRoleAudit(id); });
}

void EnterpriseRolesController::closeDrawer() {
    registry_kit::closeDrawer(drawer_);
    emit changed();
}

QCoro::Task<bool> EnterpriseRolesController::deleteSecurityRole(QString roleId) {
    QPointer<EnterpriseRolesController> self(this);
    try {
        auto deleting = service_->deleteSecurityRole(roleId);
        co_await std::move(deleting);
    } catch (const std::exception& failure) {
        if (!self) co_return false;
        error_ = errorText(failure);
        emit changed();
        co_return false;
    }
    // The deletion has already succeeded, so the result is true even though no state is left to
    // update.
    if (!self) co_return true;
    if (drawer_.selected && drawer_.selected->id == roleId) closeDrawer();
    auto refreshing = refreshData();
    // A failed refresh ends up in error_ and does not change the result, which speaks for the
    // deletion alone.
    co_await std::move(refreshing);
    co_return true;
}

}  // namespace nuvra

#include "modules/enterprise_admin/security/presentation/enterprise_invitations_controller.h"

#include "modules/enterprise_admin/integration/enterprise_admin_facade.h"
#include "modules/enterprise_admin/security/presentation/optional_text.h"
#include "modules/enterprise_admin/security/services/security_service.h"
#include "modules/facilities/models/facility_filter.h"
#include "modules/facilities/services/facility_service.h"
#include "platform/common/async.h"
#include "platform/common/error_text.h"

#include <QPointer>

#include <algorithm>

namespace nuvra {

namespace {

using security_text::noneWhenEmpty;

}  // namespace

EnterpriseInvitationsController::EnterpriseInvitationsController(Dependencies dependencies, QObject* parent)
    : QObject(parent),
      security_(dependencies.security ? dependencies.security : &EnterpriseAdminFacade::instance().security()),
      facilityService_(dependencies.facilities ? std::move(dependencies.facilities) : std::make_shared<FacilityService>()),
      organizationId_(std::move(dependencies.organizationId)) {}

EnterpriseInvitationsController::~EnterpriseInvitationsController() = default;

QString EnterpriseInvitationsController::organizationId() const {
    return organizationId_ ? organizationId_() : EnterpriseAdminFacade::instance().identity().currentOrganizationId();
}

bool EnterpriseInvitationsController::hasActiveFacilities() const {
    return std::any_of(facilities_.begin(), facilities_.end(),
                       [](const FacilityDTO& f) { return f.status.toUpper() == QLatin1String("ACTIVE"); });
}

bool EnterpriseInvitationsController::hasFilters() const {
    return !searchQuery_.isEmpty() || facilityFilter_ || roleFilter_ || statusFilter_ || expiringSoonOnly_;
}

QCoro::Task<> EnterpriseInvitationsController::loadInitialData() {
    QPointer<EnterpriseInvitationsController> self(this);
    page_.isLoading = true;
    page_.errorMessage.reset();
    facilitiesError_.reset();
    emit changed();
    auto loadingFacilities = loadFacilitiesSafe();
    co_await std::move(loadingFacilities);
    if (!self) co_return;
    if (facilitiesError_) {
        page_.errorMessage = facilitiesError_;
        page_.isLoading = false;
        page_.loadedOnce = true;
        emit changed();
        co_return;
    }
    if (!hasActiveFacilities()) {
        page_.rows.clear();
        page_.summary = {};
        page_.isLoading = false;
        page_.loadedOnce = true;
        emit changed();
        co_return;
    }
    auto loadingRoles = loadRolesSafe();
    auto refreshing = refreshData();
    co_await std::move(loadingRoles);
    co_await std::move(refreshing);
}

QCoro::Task<> EnterpriseInvitationsController::loadFacilitiesSafe() {
    QPointer<EnterpriseInvitationsController> self(this);
    const auto service = facilityService_;
    FacilityFilter filter = FacilityFilter::firstPage(100);
    filter.mode = RegistryMode::global;
    if (const QString organization = organizationId(); !organization.isEmpty()) filter.organizationId = organization;
    try {
        auto loading = service->load(filter);
        RegistryResult<FacilityDTO> result = co_await std::move(loading);
        if (!self) co_return;
        facilities_ = std::move(result.items);
        facilitiesError_.reset();
    } catch (const std::exception& error) {
        if (self) facilitiesError_ = errorText(error);
    }
}

QCoro::Task<> EnterpriseInvitationsController::loadRolesSafe() {
    QPointer<EnterpriseInvitationsController> self(this);
    try {
        auto loading = security_->getRoles();
        std::vector<EnterpriseRoleDTO> roles = co_await std::move(loading);
        if (!self) co_return;
        roles_ = std::move(roles);
        emit changed();
    } catch (const std::exception&) {
        // The role filter then offers only "all roles".
    }
}

QCoro::Task<> EnterpriseInvitationsController::refreshData() {
    return registry_kit::refreshNewestWins<EnterpriseInvitationsController, FacilityInvitationDTO, InvitationSummaryDTO>(
        this, &EnterpriseInvitationsController::page_,
        [this] {
            const std::optional<qint64> hours = expiringSoonOnly_ ? std::optional<qint64>(kExpiringSoonHours) : std::nullopt;
            return security_->getInvitationsPaginated(hours, facilityFilter_, currentPage_, pageSize_, roleFilter_, searchQuery_,
                                                      statusFilter_);
        },
        [this] { return security_->getInvitationSummary(facilityFilter_); });
}

void EnterpriseInvitationsController::restart() {
    currentPage_ = 1;
    fireAndForget(refreshData(), QStringLiteral("invitations refresh"));
}

void EnterpriseInvitationsController::setStatusFilter(std::optional<QString> status) {
    statusFilter_ = noneWhenEmpty(std::move(status));
    expiringSoonOnly_ = false;
    restart();
}

void EnterpriseInvitationsController::setRoleFilter(std::optional<QString> roleCode) {
    roleFilter_ = noneWhenEmpty(std::move(roleCode));
    restart();
}

void EnterpriseInvitationsController::setFacilityFilter(std::optional<QString> facilityId) {
    facilityFilter_ = noneWhenEmpty(std::move(facilityId));
    restart();
}

void EnterpriseInvitationsController::setSearchQuery(QString text) {
    searchQuery_ = std::move(text);
    restart();
}

void EnterpriseInvitationsController::setExpiringSoonFilter() {
    statusFilter_ = QStringLiteral("PENDING");
    expiringSoonOnly_ = true;
    restart();
}

void EnterpriseInvitationsController::clearFilters() {
    searchQuery_.clear();
    facilityFilter_.reset();
    roleFilter_.reset();
    statusFilter_.reset();
    expiringSoonOnly_ = false;
    restart();
}

void EnterpriseInvitationsController::setPage(qint64 page) {
    if (page < 1 || page > page_.totalPages) return;
    currentPage_ = page;
    fireAndForget(refreshData(), QStringLiteral("invitations page"));
}

void EnterpriseInvitationsController::setPageSize(qint64 size) {
    if (size == pageSize_ || size < 1) return;
    pageSize_ = size;
    restart();
}

QCoro::Task<> EnterpriseInvitationsController::openDrawer(FacilityInvitationDTO invitation) {
    return registry_kit::openDrawerNewestWins<EnterpriseInvitationsController, FacilityInvitationDTO, InvitationAuditEventDTO>(
        this, &EnterpriseInvitationsController::drawer_, std::move(invitation),
        [this](const QString& id) { return security_->getInvitationAudit(id); });
}

void EnterpriseInvitationsController::closeDrawer() {
    registry_kit::closeDrawer(drawer_);
    emit changed();
}

QCoro::Task<bool> EnterpriseInvitationsController::runAction(QString id, Action action) {
    QPointer<EnterpriseInvitationsController> self(this);
    std::optional<FacilityInvitationDTO> updated;
    try {
        auto running = action(*security_, id);
        updated = co_await std::move(running);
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

QCoro::Task<bool> EnterpriseInvitationsController::resendInvitation(QString id) {
    return runAction(std::move(id), [](SecurityService& s, QString i) { return s.resendInvitation(std::move(i)); });
}

QCoro::Task<bool> EnterpriseInvitationsController::extendInvitation(QString id) {
    return runAction(std::move(id), [](SecurityService& s, QString i) { return s.extendInvitation(std::move(i)); });
}

QCoro::Task<bool> EnterpriseInvitationsController::revokeInvitation(QString id) {
    return runAction(std::move(id), [](SecurityService& s, QString i) { return s.revokeInvitation(std::move(i)); });
}

QCoro::Task<bool> EnterpriseInvitationsController::archiveInvitation(QString id) {
    return runAction(std::move(id), [](SecurityService& s, QString i) { return s.archiveInvitation(std::move(i)); });
}

}  // namespace nuvra

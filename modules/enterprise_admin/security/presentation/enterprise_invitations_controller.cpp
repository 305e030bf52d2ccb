/*
 * Loads the invitations registry in two stages and turns filter choices and row actions into calls
 * on the security service. The first load waits for the facilities, stops there on a failure or
 * when none is active, and otherwise fetches roles and invitations together. Filter setters change
 * the state first and then call restart(), while row actions share runAction(), which hands the
 * work to changeRow().
 */
#include "modules/enterprise_admin/security/presentation/enterprise_invitations_controller.h"

#include "modules/enterprise_admin/integration/enterprise_admin_facade.h"
#include "modules/enterprise_admin/security/presentation/optional_text.h"
#include "modules/enterprise_admin/security/services/security_service.h"
#include "platform/common/async.h"

#include <QPointer>

#include <algorithm>

namespace nuvra {

namespace {

using security_text::noneWhenEmpty;

}  // namespace

// The lambda just captures this here and reads security_ when it is run, so it can be made before
// the base is built.
EnterpriseInvitationsController::EnterpriseInvitationsController(Dependencies dependencies, QObject* parent)
    : FacilityRegistryControllerOf(std::move(dependencies), QStringLiteral("invitations"), parent,
                                   [this](const QString& id) { return security_->getInvitationAudit(id); }) {}

// The comparison ignores case, so "active" and "ACTIVE" both count; an empty list gives false.
bool EnterpriseInvitationsController::hasActiveFacilities() const {
    return std::any_of(facilities().begin(), facilities().end(),
                       [](const FacilityDTO& f) { return f.status.toUpper() == QLatin1String("ACTIVE"); });
}

bool EnterpriseInvitationsController::hasFilters() const { return hasSharedFilters() || expiringSoonOnly_; }

QCoro::Task<> EnterpriseInvitationsController::loadInitialData() {
    // The controller can be destroyed during an await; the guard then turns null and the coroutine
    // ends without touching members.
    QPointer<EnterpriseInvitationsController> self(this);
    page_.isLoading = true;
    page_.errorMessage.reset();
    facilitiesError_.reset();
    emit changed();
    auto loadingFacilities = loadFacilitiesSafe();
    co_await std::move(loadingFacilities);
    if (!self) co_return;
    // The failure becomes the page's error and no invitation request is sent. Rows from an earlier
    // load are left as they are.
    if (facilitiesError_) {
        page_.errorMessage = facilitiesError_;
        page_.isLoading = false;
        page_.loadedOnce = true;
        emit changed();
        co_return;
    }
    // This is a normal outcome, not an error. Rows and counts are cleared so that none remain from
    // an earlier load.
    if (!hasActiveFacilities()) {
        page_.rows.clear();
        page_.summary = {};
        page_.isLoading = false;
        page_.loadedOnce = true;
        emit changed();
        co_return;
    }
    // Both tasks start before the first await, so their requests overlap.
    auto loadingRoles = loadRolesSafe();
    auto refreshing = refreshData();
    co_await std::move(loadingRoles);
    co_await std::move(refreshing);
}

QCoro::Task<> EnterpriseInvitationsController::loadFacilitiesSafe() {
    QPointer<EnterpriseInvitationsController> self(this);
    auto loading = loadFacilities();
    std::optional<QString> failure = co_await std::move(loading);
    // Success stores an empty optional, which also clears an older error.
    if (self) facilitiesError_ = std::move(failure);
}

QCoro::Task<> EnterpriseInvitationsController::loadRolesSafe() {
    QPointer<EnterpriseInvitationsController> self(this);
    // Without them the role filter offers only "all roles".
    auto loading = loadRoles();
    const bool loaded = co_await std::move(loading);
    if (self && loaded) emit changed();
}

// The rows follow all the filters, the counts just the facility.
QCoro::Task<> EnterpriseInvitationsController::refreshData() {
    return registry_kit::refreshNewestWins<EnterpriseInvitationsController, FacilityInvitationDTO, InvitationSummaryDTO>(
        this, &EnterpriseInvitationsController::page_,
        [this] {
            const std::optional<qint64> hours = expiringSoonOnly_ ? std::optional<qint64>(kExpiringSoonHours) : std::nullopt;
            return security_->getInvitationsPaginated(hours, facilityFilter(), currentPage(), pageSize(), roleFilter(),
                                                      searchQuery(), statusFilter_);
        },
        [this] { return security_->getInvitationSummary(facilityFilter()); });
}

void EnterpriseInvitationsController::setStatusFilter(std::optional<QString> status) {
    statusFilter_ = noneWhenEmpty(std::move(status));
    expiringSoonOnly_ = false;
    restart();
}

// Sets the status directly, because setStatusFilter() would clear the expiring-soon flag again.
void EnterpriseInvitationsController::setExpiringSoonFilter() {
    statusFilter_ = QStringLiteral("PENDING");
    expiringSoonOnly_ = true;
    restart();
}

void EnterpriseInvitationsController::clearFilters() {
    clearSharedFilters();
    expiringSoonOnly_ = false;
    restart();
}

// The lambda keeps its own copies of id and action, since the returned task can outlive this call.
QCoro::Task<bool> EnterpriseInvitationsController::runAction(QString id, Action action) {
    return changeRow(id, [this, id, action = std::move(action)] { return action(*security_, id); });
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

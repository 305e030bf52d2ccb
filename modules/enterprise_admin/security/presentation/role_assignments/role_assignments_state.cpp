/*
 * Holds what two views of role assignments show and do: the roles of one user, or the holders of
 * one role, as params_.subject says. Loads and sends are coroutines that look after each wait
 * whether the object still lives. A successful send starts loadData again, so the list comes from
 * the service and is never edited in place. Views read the fields again on changed().
 */
#include "modules/enterprise_admin/security/presentation/role_assignments/role_assignments_state.h"

#include "modules/enterprise_admin/integration/identity_adapter.h"
#include "modules/enterprise_admin/security/presentation/role_assignments/role_assignment_rules.h"
#include "modules/enterprise_admin/security/presentation/role_assignments/role_assignment_texts.h"
#include "modules/enterprise_admin/security/repositories/refusal_text.h"
#include "modules/enterprise_admin/security/services/security_service.h"
#include "platform/network/http_exception.h"

#include <QPointer>

namespace nuvra {

using design::NuvraSnackBarType;
using namespace role_assignments;

RoleAssignmentsState::RoleAssignmentsState(SecurityService& security, const IdentityAdapter& identity, Params params,
                                           QObject* parent)
    : QObject(parent), security_(security), identity_(identity), params_(std::move(params)), scopeType_(kFacility) {
    // Only a user brings a default facility. The roles count as loading from the start for a user,
    // so a view does not take the empty list for an answer before loadData has run.
    if (params_.subject == Subject::user) scopeId_ = params_.defaultFacilityId;
    rolesLoading_ = params_.subject == Subject::user;
}

void RoleAssignmentsState::selectRole(const QString& roleId) {
    selectedRoleId_ = roleId;
    emit changed();
}

void RoleAssignmentsState::setFormOpen(bool open) {
    formOpen_ = open;
    emit changed();
}

// An empty level falls back to the facility. For a user the organization level takes the current
// organization and the facility level the default facility again. In all other cases the id is
// cleared, because an id of the old level means nothing at the new one.
void RoleAssignmentsState::changeScopeType(const QString& scopeType) {
    scopeType_ = scopeType.isEmpty() ? kFacility : scopeType;
    if (params_.subject == Subject::role) {
        scopeId_.reset();
    } else if (scopeType_ == kOrganization) {
        scopeId_ = effectiveOrganizationId();
    } else if (scopeType_ == kFacility) {
        scopeId_ = params_.defaultFacilityId;
    } else {
        scopeId_.reset();
    }
    emit changed();
}

void RoleAssignmentsState::setScopeId(std::optional<QString> scopeId) {
    scopeId_ = std::move(scopeId);
    emit changed();
}

// An account already chosen is dropped without a changed().
void RoleAssignmentsState::addAccount(const UserAccountLookupItem& account) {
    for (const UserAccountLookupItem& chosen : selectedAccounts_) {
        if (chosen.uuid == account.uuid) return;
    }
    selectedAccounts_.push_back(account);
    emit changed();
}

void RoleAssignmentsState::removeAccount(const QString& accountId) {
    std::erase_if(selectedAccounts_, [&](const UserAccountLookupItem& chosen) { return chosen.uuid == accountId; });
    emit changed();
}

QString RoleAssignmentsState::effectiveOrganizationId() const { return identity_.currentOrganizationId(); }

QString RoleAssignmentsState::effectiveOrganizationName() const {
    return role_assignments::effectiveOrganizationName(identity_.activeOrganizationName(), identity_.availableOrganizations());
}

bool RoleAssignmentsState::mayAssignPlatformScope() const {
    // Without a loaded context the answer is no.
    const auto& context = identity_.currentContext();
    return context && role_assignments::mayAssignPlatformScope(context->authorization);
}

QCoro::Task<> RoleAssignmentsState::loadData() {
    QPointer<RoleAssignmentsState> self(this);
    // With two loads under way, numbered 1 and 2, the answer to 1 finds loadGeneration_ at 2 and
    // is dropped, even if it comes last.
    const quint64 generation = ++loadGeneration_;
    loadStatus_ = LoadStatus::loading;
    emit changed();
    if (params_.subject == Subject::user) fireAndForget(loadRoles(), QStringLiteral("security roles"));
    std::optional<QString> roleId;
    std::optional<QString> userId;
    (params_.subject == Subject::user ? userId : roleId) = params_.subjectId;
    std::vector<UserRoleAssignmentDTO> answer;
    bool failed = false;
    try {
        auto loading = security_.getUserRoleAssignments(roleId, userId);
        answer = co_await std::move(loading);
    } catch (const std::exception&) {
        failed = true;
    }
    // `self` has to be tested first, as reading loadGeneration_ needs a living object.
    if (!self || generation != loadGeneration_) co_return;
    // After a failure the answer is empty, so old rows do not stay beside a failed status.
    assignments_ = std::move(answer);
    loadStatus_ = failed ? LoadStatus::failed : LoadStatus::loaded;
    emit changed();
}

QCoro::Task<> RoleAssignmentsState::loadRoles() {
    QPointer<RoleAssignmentsState> self(this);
    const quint64 generation = ++rolesGeneration_;
    std::vector<EnterpriseRoleDTO> answer;
    bool failed = false;
    try {
        auto loading = security_.getRoles();
        answer = co_await std::move(loading);
    } catch (const std::exception&) {
        failed = true;
    }
    if (!self || generation != rolesGeneration_) co_return;
    rolesFailed_ = failed;
    // Unlike the assignments, roles loaded earlier survive a failure. The first role is
    // preselected only while none is chosen, so a reload keeps the user's choice.
    if (!failed) {
        roles_ = std::move(answer);
        if (!roles_.empty() && !selectedRoleId_) selectedRoleId_ = roles_.front().id;
    }
    rolesLoading_ = false;
    emit changed();
}

// Shared by the single and the bulk assignment. False means that the send failed, already reported
// here, or that the object is gone; the caller must then touch no member. On success no changed()
// is emitted here, as the caller's loadData does that.
template <typename Send>
QCoro::Task<bool> RoleAssignmentsState::sendAssignment(Send send) {
    QPointer<RoleAssignmentsState> self(this);
    assigning_ = true;
    emit changed();
    std::optional<QString> failure;
    try {
        auto sending = send();
        co_await std::move(sending);
    } catch (const std::exception& error) {
        failure = withServerMessage(texts::assignFailed(), error);
    }
    if (!self) co_return false;
    assigning_ = false;
    if (failure) {
        emit changed();
        toast(NuvraSnackBarType::error, *failure);
        co_return false;
    }
    formOpen_ = false;
    // The sent id has been used up; the level and the role stay for the next assignment.
    scopeId_.reset();
    co_return true;
}

QCoro::Task<> RoleAssignmentsState::assignRole() {
    if (!selectedRoleId_ || assigning_) co_return;
    if (scopeType_ == kFacility && scopeId_.value_or(QString()).isEmpty()) {
        toast(NuvraSnackBarType::warning, texts::needFacility());
        co_return;
    }
    if (scopeType_ == kOrganization) {
        // Taken afresh at each send, so the organization is the current one even if it changed
        // since the level was chosen.
        scopeId_ = effectiveOrganizationId();
        if (scopeId_->isEmpty()) {
            toast(NuvraSnackBarType::error, texts::noOrganization());
            co_return;
        }
    }
    if (scopeType_ == kUnit && scopeId_.value_or(QString()).isEmpty()) {
        toast(NuvraSnackBarType::warning, texts::needUnit());
        co_return;
    }
    const std::optional<EnterpriseRoleDTO> role = roleWithId(roles_, *selectedRoleId_);
    if (!role) {
        toast(NuvraSnackBarType::error, texts::roleNotFound());
        co_return;
    }
    // The lambda may capture by reference: this coroutine is suspended, with `role` in its frame,
    // until the send has ended.
    auto sending =
        sendAssignment([&] { return security_.assignUserRole(assignmentFor(params_.subjectId, *role, scopeType_, scopeId_)); });
    if (!co_await std::move(sending)) co_return;
    fireAndForget(loadData(), QStringLiteral("role assignments"));
    emit assigned();
    toast(NuvraSnackBarType::success, texts::assigned());
}

// Revokes one id after another and stops at the first failure. If the second of three fails, the
// first stays revoked and the third is not sent.
QCoro::Task<> RoleAssignmentsState::revokeIds(QStringList ids) {
    QPointer<RoleAssignmentsState> self(this);
    bool failed = false;
    for (const QString& id : ids) {
        if (id.isEmpty()) continue;
        try {
            auto revoking = security_.revokeUserRoleAssignment(id);
            co_await std::move(revoking);
        } catch (const std::exception&) {
            failed = true;
        }
        if (!self) co_return;
        if (failed) break;
    }
    // After a failure a user's list is loaded again, since some ids may be gone already; a role's
    // list is left as it was.
    if (!failed || params_.subject == Subject::user) fireAndForget(loadData(), QStringLiteral("role assignments"));
    if (failed) {
        toast(NuvraSnackBarType::error, texts::revokeFailed());
    } else {
        toast(NuvraSnackBarType::success, texts::revoked());
    }
}

QCoro::Task<> RoleAssignmentsState::bulkAssign() {
    if (selectedAccounts_.empty() || assigning_) co_return;
    // The organization is not filled in here as in assignRole, so it needs an id like the facility
    // and the unit.
    const bool noId = scopeId_.value_or(QString()).isEmpty();
    if (scopeType_ == kFacility && noId) {
        toast(NuvraSnackBarType::warning, texts::needFacility());
        co_return;
    }
    if (scopeType_ == kOrganization && noId) {
        toast(NuvraSnackBarType::warning, texts::needOrganization());
        co_return;
    }
    if (scopeType_ == kUnit && noId) {
        toast(NuvraSnackBarType::warning, texts::needUnit());
        co_return;
    }
    QStringList userIds;
    for (const UserAccountLookupItem& account : selectedAccounts_) userIds.append(account.uuid);
    auto sending = sendAssignment(
        [&] { return security_.bulkAssignUserRoles(bulkRequestFor(userIds, params_.subjectId, scopeType_, scopeId_)); });
    if (!co_await std::move(sending)) co_return;
    // Reached only after success, so a failed send keeps the accounts for another try.
    selectedAccounts_.clear();
    fireAndForget(loadData(), QStringLiteral("role holders"));
    emit assigned();
    toast(NuvraSnackBarType::success, texts::bulkAssigned());
}

}  // namespace nuvra

/*
 * Turns the current RoleAssignmentsState into a widget, either a list of roles with grouped
 * assignments or a list of a role's holders. Both builders test in the same order, loading,
 * failed, empty and then rows, so the assignments are read only when no load is running or failed.
 * The result is a snapshot of the state and of `now`, so the caller builds a new one when either
 * changes. Revoke and retry go back to the state as tasks that nobody here waits for.
 */
#include "modules/enterprise_admin/security/presentation/role_assignments/assignment_lists.h"

#include "modules/enterprise_admin/security/presentation/role_assignments/assignment_view_parts.h"
#include "modules/enterprise_admin/security/presentation/role_assignments/role_assignment_rules.h"
#include "modules/enterprise_admin/security/presentation/role_assignments/role_assignment_texts.h"
#include "modules/enterprise_admin/security/presentation/role_assignments/role_assignments_state.h"
#include "platform/common/async.h"
#include "platform/design_system/components/feedback/nuvra_spinner.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"

#include <QPointer>
#include <QVBoxLayout>

namespace nuvra::role_assignments {

namespace {

// Both lists use this while loading, so the object name is the same in either place.
QWidget* progress(QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* column = design::paddedColumn(box, QMargins(0, 24, 0, 24));
    column->addWidget(new design::NuvraSpinner(28, box), 0, Qt::AlignHCenter);
    box->setObjectName(QStringLiteral("assignmentListProgress"));
    return box;
}

// Rows separated by thin lines.
QWidget* rows(const std::vector<QWidget*>& made, QWidget* box) {
    // Sets the layout of `box`, which must not have one yet. A divider goes before each row but
    // the first, so three rows get two dividers and one row gets none.
    auto* column = design::flushColumn(box, 0);
    for (size_t i = 0; i < made.size(); ++i) {
        if (i > 0) column->addWidget(divider(box));
        column->addWidget(made[i]);
    }
    return box;
}

}  // namespace

// Shows one row per group from groupAssignments, with the group's first assignment supplying name,
// code, scope and expiry.
QWidget* userAssignmentList(RoleAssignmentsState& state, const QDateTime& now, QWidget* parent) {
    // The callbacks live in widgets that may outlast the state; the QPointer turns null when the
    // state is destroyed, and a press then does nothing.
    QPointer<RoleAssignmentsState> guarded(&state);
    if (state.loadStatus() == RoleAssignmentsState::LoadStatus::loading) return progress(parent);
    if (state.loadStatus() == RoleAssignmentsState::LoadStatus::failed) {
        return listMessage(QStringLiteral("gpp_bad"), design::controlThemeFor(parent).error, texts::listFailed(), parent,
                           texts::retry(), [guarded] {
                               if (guarded) fireAndForget(guarded->loadData(), QStringLiteral("role assignments"));
                           });
    }
    const std::vector<AssignmentGroup> groups = groupAssignments(state.assignments());
    if (groups.empty()) return listMessage(QStringLiteral("shield"), std::nullopt, texts::listEmpty(), parent);
    auto* box = new QWidget(parent);
    box->setObjectName(QStringLiteral("userAssignmentList"));
    std::vector<QWidget*> made;
    for (const AssignmentGroup& group : groups) {
        AssignmentRowParams row;
        row.leading = avatar({}, QStringLiteral("security"), box);
        row.title = group.first.roleName;
        row.code = group.first.roleCode;
        row.scopeText = scopeLabel(group.first);
        row.expired = isExpired(group.first, now);
        row.revokeTooltip = texts::revokeRole();
        // Copies the ids because `groups` ends with this function. One press revokes the whole
        // group: a row standing for three assignments passes three ids in a single call.
        row.onRevoke = [guarded, ids = group.ids] {
            if (guarded) fireAndForget(guarded->revokeIds(ids), QStringLiteral("role revoke"));
        };
        made.push_back(assignmentRow(std::move(row), box));
    }
    return rows(made, box);
}

// Differs from the user list in making one row per assignment, without grouping, and in offering
// no retry after a failed load.
QWidget* roleHolderList(RoleAssignmentsState& state, const QDateTime& now, QWidget* parent) {
    QPointer<RoleAssignmentsState> guarded(&state);
    if (state.loadStatus() == RoleAssignmentsState::LoadStatus::loading) return progress(parent);
    if (state.loadStatus() == RoleAssignmentsState::LoadStatus::failed) {
        return listMessage(QStringLiteral("error_outline"), design::controlThemeFor(parent).error, texts::holdersFailed(),
                           parent);
    }
    // Emptiness is judged on what validAssignments returns, so the empty message can appear even
    // when the state's own list has entries.
    const std::vector<UserRoleAssignmentDTO> holders = validAssignments(state.assignments());
    if (holders.empty()) return listMessage(QStringLiteral("people"), std::nullopt, texts::holdersEmpty(), parent);
    auto* box = new QWidget(parent);
    box->setObjectName(QStringLiteral("roleHolderList"));
    std::vector<QWidget*> made;
    for (const UserRoleAssignmentDTO& holder : holders) {
        // A display name of nothing but spaces counts as missing and gives way to the user name.
        // Otherwise it is trimmed, so " Ada " is shown as "Ada"; the user name is used as it
        // stands.
        const QString name = holder.userDisplayName.trimmed().isEmpty() ? holder.userName : holder.userDisplayName.trimmed();
        AssignmentRowParams row;
        // Here the avatar gets a letter and no icon, the reverse of the user list.
        row.leading = avatar(avatarLetter(name, QStringLiteral("U")), {}, box);
        row.title = name;
        row.scopeText = scopeLabel(holder);
        row.expired = isExpired(holder, now);
        row.revokeTooltip = texts::revokeHolding();
        // The id is copied by value, since `holders` is gone by the time the button can be
        // pressed.
        row.onRevoke = [guarded, id = holder.id] {
            if (guarded) fireAndForget(guarded->revokeIds({id}), QStringLiteral("role revoke"));
        };
        made.push_back(assignmentRow(std::move(row), box));
    }
    return rows(made, box);
}

}  // namespace nuvra::role_assignments

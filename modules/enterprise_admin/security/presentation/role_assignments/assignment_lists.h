#pragma once

#include <QDateTime>

class QWidget;

namespace nuvra {

class RoleAssignmentsState;

namespace role_assignments {

// The person's assignments, grouped by role and scope, each group with one
// revoke button for all its records; progress, failure with retry, or empty.
QWidget* userAssignmentList(RoleAssignmentsState& state, const QDateTime& now, QWidget* parent);

// The holders of a role, one row per valid holding; progress, failure
// (no retry) or empty.
QWidget* roleHolderList(RoleAssignmentsState& state, const QDateTime& now, QWidget* parent);

}  // namespace role_assignments
}  // namespace nuvra

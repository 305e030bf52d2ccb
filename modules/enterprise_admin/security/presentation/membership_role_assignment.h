#pragma once

#include "modules/enterprise_admin/security/models/membership_models.h"

#include <QVariantMap>

#include <QCoro/QCoroTask>

class QWidget;

namespace nuvra {

// The role page's arguments for a member: the user account id (the person
// id when the membership carries none), the member's name and facility.
QVariantMap userRolesArgumentsFor(const FacilityMembershipDTO& membership);

// Inside the enterprise frame: stores the arguments on the facade's
// navigation adapter and opens "enterprise.security.user_roles" there
// (answers false: nothing to reload). Outside it: pushes the role page as a
// full page and completes when it closes (answers true: reload).
QCoro::Task<bool> openUserRoles(QWidget* origin, FacilityMembershipDTO membership);

}  // namespace nuvra

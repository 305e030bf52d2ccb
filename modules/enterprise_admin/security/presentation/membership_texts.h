#pragma once

#include "modules/enterprise_admin/security/models/enterprise_role_dto.h"
#include "modules/enterprise_admin/security/models/membership_models.h"

#include <QString>

#include <vector>

namespace nuvra::membership_texts {

struct RoleOption {
    QString code;  // empty: every role
    QString label;
};

// The role filter: "all", the four fixed codes, then the catalogue roles
// whose code is not one of those already offered.
std::vector<RoleOption> roleOptions(const std::vector<EnterpriseRoleDTO>& catalogue);
// Whether role names are wanted in Arabic: the interface language is "ar".
bool rolesInArabic();
// "Direct Administrative Creation" or "Accepted Invitation (id)".
QString sourceText(const FacilityMembershipDTO& membership);
// The date part of `createdAt`, "—" when there is none.
QString joinedDate(const FacilityMembershipDTO& membership);
// The avatar letter: the name's first letter upper-cased, "?" when empty.
QString initial(const QString& personName);
// "ACTIVE" when currently active, else the status upper-cased, "—" when empty.
QString securityStatus(const FacilityMembershipDTO& membership);

}  // namespace nuvra::membership_texts
